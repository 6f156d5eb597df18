#pragma once

// The message list as the file checks fill it: a head line, a rule and an empty line before
// the first faulty line, then one " Zeile= %4i : %s " line per faulty line.

#include <optional>
#include <string_view>

#include "common/textlist.h"

namespace kubato {

class FaultReport {
public:
    FaultReport(TextList &messages, std::string_view head, std::string_view rule)
        : mMessages(messages), mHead(head), mRule(rule)
    {}

    // Lists a faulty line (numbered from 1) with the message of the first rule it breaks.
    void fault(long lineNumber, std::string_view message);

private:
    TextList &mMessages;
    std::string_view mHead;
    std::string_view mRule;
    bool mHeadWritten = false;
};

// Where a message line of the list points to: " Zeile= 1234 : Fehler in Spalte  51 - 60 " names
// line 1234 and columns 51 to 60, "Spalte   1 +  2" columns 1 and 2. A line of another message
// names its line alone (columns 0); a line that is no fault line names nothing.
struct FaultPlace {
    long line = 0;
    int firstColumn = 0;
    int lastColumn = 0;
};
std::optional<FaultPlace> faultPlaceOf(std::string_view messageLine);

// The three lines for a check without any text: an empty line, "   Keine Datei geöffnet" and
// an empty line.
void reportNoFile(TextList &messages);

} // namespace kubato
