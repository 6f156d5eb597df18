/*
 * Writes and reads the fault list of the file checks. FaultReport writes the head, the rule and an
 * empty line before its first fault, then one line per fault. faultPlaceOf parses such a line back
 * into a line number and, where it can, a column range. The two local helpers consume a
 * string_view from the front, so each match leaves the rest of the line for the next step.
 */
#include "input/checkreport.h"

#include <charconv>
#include <string>

#include "common/cp1252.h"

namespace kubato {

void FaultReport::fault(long lineNumber, std::string_view message)
{
    if (!mHeadWritten) {
        mMessages.append(mHead);
        mMessages.append(mRule);
        mMessages.append("");
        mHeadWritten = true;
    }
    // The %s of appendf needs a zero-terminated string, which a string_view need not be.
    const std::string text(message);
    mMessages.appendf(" Zeile= %4li : %s ", lineNumber, text.c_str());
}

namespace {

// Skips blanks, then reads a number; false when none stands there.
template <class Number> bool readNumber(std::string_view &rest, Number &number)
{
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return false;
    }
    rest.remove_prefix(start);
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // A zero or negative number counts as none, so " Zeile=    0 : " gives no place.
    if (error != std::errc{} || number <= 0) {
        return false;
    }
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    return true;
}

bool skipWord(std::string_view &rest, std::string_view word)
{
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos || rest.substr(start, word.size()) != word) {
        return false;
    }
    rest.remove_prefix(start + word.size());
    return true;
}

} // namespace

std::optional<FaultPlace> faultPlaceOf(std::string_view messageLine)
{
    std::string_view rest = messageLine;
    FaultPlace place;
    if (!skipWord(rest, "Zeile=") || !readNumber(rest, place.line) || !skipWord(rest, ":")) {
        return std::nullopt;
    }
    int first = 0;
    int last = 0;
    // The columns are kept only when the whole "a - b" or "a + b" form parses with a <= b. "Spalte
    // 1 +  2" gives 1 and 2; any other message leaves both at 0 but still returns the line.
    if (skipWord(rest, "Fehler in Spalte") && readNumber(rest, first) &&
        (skipWord(rest, "-") || skipWord(rest, "+")) && readNumber(rest, last) && first <= last) {
        place.firstColumn = first;
        place.lastColumn = last;
    }
    return place;
}

void reportNoFile(TextList &messages)
{
    messages.append("");
    messages.append("   Keine Datei geöffnet"_cp);
    messages.append("");
}

} // namespace kubato
