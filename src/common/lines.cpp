#include "common/lines.h"

#include <algorithm>
#include <utility>

#include "common/fast/largememory.h"
#include "common/fast/wordscan.h"

namespace kubato {

bool LineSplitter::next(std::string_view &line)
{
    if (mPos >= mText.size()) {
        return false;
    }
    // A text of millions of lines is split several times (open, check, run), so the break is
    // looked for many bytes a step.
    const std::size_t brk = firstBreak(mText.data(), mPos, mText.size());
    if (brk >= mText.size()) {
        line = mText.substr(mPos);
        mPos = mText.size();
        return true;
    }
    line = mText.substr(mPos, brk - mPos);
    mPos = brk + 1;
    if (mText[brk] == '\r' && mPos < mText.size() && mText[mPos] == '\n') {
        ++mPos;
    }
    return true;
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    LineSplitter splitter(text);
    std::string_view line;
    while (splitter.next(line)) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string_view> linePortions(std::string_view text, std::size_t count)
{
    std::vector<std::string_view> out;
    std::string_view rest = text;
    for (std::size_t left = std::max<std::size_t>(count, 1); left > 1 && !rest.empty(); --left) {
        // The first line start at or after an even share of what is left.
        std::size_t at = rest.find_first_of("\r\n", rest.size() / left);
        if (at == std::string_view::npos) {
            break;
        }
        at += rest[at] == '\r' && at + 1 < rest.size() && rest[at + 1] == '\n' ? 2 : 1;
        out.push_back(rest.substr(0, at));
        rest.remove_prefix(at);
    }
    if (!rest.empty() || out.empty()) {
        out.push_back(rest);
    }
    return out;
}

std::size_t mostLines(std::string_view text)
{
    // A break is an LF, or a CR that no LF follows. Counted in blocks of at most 255 bytes
    // into a byte, which the compiler does many bytes a step.
    const char *c = text.data();
    const std::size_t size = text.size();
    std::size_t breaks = 0;
    for (std::size_t i = 0; i + 1 < size;) {
        const std::size_t end = std::min(size - 1, i + 255);
        unsigned char inBlock = 0;
        for (; i < end; ++i) {
            inBlock = static_cast<unsigned char>(
                inBlock + ((c[i] == '\n') | ((c[i] == '\r') & (c[i + 1] != '\n'))));
        }
        breaks += inBlock;
    }
    if (size > 0 && (c[size - 1] == '\n' || c[size - 1] == '\r')) {
        ++breaks;
    }
    return breaks + 1;
}

std::string terminatedText(std::string_view text)
{
    // Built in one pass without a list of the lines: a text of a million lines would
    // otherwise hold sixteen bytes more per line while it is copied.
    std::string out;
    reserveLarge(out, text.size() + 2, text.size() + 2);
    LineSplitter splitter(text);
    std::string_view line;
    while (splitter.next(line)) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::string terminatedText(std::string &&text)
{
    LineSplitter splitter(text);
    std::string_view line;
    bool terminated = true;
    while (terminated && splitter.next(line)) {
        const auto end = static_cast<std::size_t>(line.data() - text.data()) + line.size();
        terminated = text.compare(end, 2, "\r\n") == 0;
    }
    if (terminated) {
        return std::move(text);
    }
    return terminatedText(std::string_view(text));
}

} // namespace kubato
