#include "common/lines.h"

#include <utility>

#include "common/largememory.h"
#include "common/wordscan.h"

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

std::string terminatedText(std::string_view text)
{
    // Built in one pass without a list of the lines: a text of a million lines would
    // otherwise hold sixteen bytes more per line while it is copied.
    std::string out;
    out.reserve(text.size() + 2);
    prefaultPages(out.data(), out.capacity());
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
