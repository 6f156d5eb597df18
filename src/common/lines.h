#pragma once

// The lines of a loaded text. The checks, the counts, the computation run and the control
// graphic all split texts here, so they all see the same lines: CR LF, a lone CR and a lone LF
// each end a line; a non-empty rest after the last break is a line of its own; a break at the
// very end adds no empty line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Whoever reads the lines of a REB text reads their fixed columns and fields too, and builds
// such lines for its examples.
#include "common/columnline.h"
#include "common/fields.h"
#include "common/fixedline.h"

namespace kubato {

// Walks the lines of a text without copying them.
class LineSplitter {
public:
    explicit LineSplitter(std::string_view text) : mText(text) {}
    // Gives the next line (without its break) and returns true, or returns false at the end.
    bool next(std::string_view &line);

private:
    std::string_view mText;
    std::size_t mPos = 0;
};

// The lines of a text, as views into it.
std::vector<std::string_view> splitLines(std::string_view text);

// The text cut at line starts into about equal portions, at most count of them, for reading
// a large text side by side: a CR LF stays whole, so the lines of the portions one after the
// other are the lines of the text. An empty text gives one empty portion.
std::vector<std::string_view> linePortions(std::string_view text, std::size_t count);

// How many lines a text has at most: its breaks (CR LF, LF or CR) and one more.
std::size_t mostLines(std::string_view text);

// A text in any line-break convention as the windows hold it: every line followed by CR LF.
// Splitting the result gives back exactly the same lines, an empty last line included.
std::string terminatedText(std::string_view text);
// The same for a text that is not needed afterwards: one that already ends every line with
// CR LF is given back as it is, without a copy.
std::string terminatedText(std::string &&text);

} // namespace kubato
