/*
 * Records each print call as a text line in a record that copies of a printer share, and reports
 * wrong call order as gtest failures. Tests then read the record back whole, by page or by kind.
 * setFont must come before textWidth measures, and drawing must fall between beginDocument and
 * endDocument; breaking either adds a failure but the call is still answered or recorded.
 */
#include "support/recordingprinter.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "support/testfiles.h"

namespace kubato::test {
std::string textCall(long long x, long long y, std::string_view text)
{
    return format("text %lld,%lld [", x, y) + std::string(text) + "]";
}

std::string lineCall(long long x1, long long y1, long long x2, long long y2)
{
    return format("line %lld,%lld %lld,%lld", x1, y1, x2, y2);
}

RecordingPrinter::RecordingPrinter(int dpi, int width, int height)
    : mDpi(dpi), mWidth(width), mHeight(height)
{}

void RecordingPrinter::setJobName(std::string_view name)
{
    // Written straight to the calls rather than through record, so naming the job before
    // beginDocument is not a failure.
    mRecord->calls.push_back("job [" + std::string(name) + "]");
}

void RecordingPrinter::setFont(std::string_view family, int pointSize)
{
    // Kept in the shared record, so textWidth on any copy sees a font set through another.
    mRecord->fontPixels = static_cast<int>(printerFontPixels(pointSize, mDpi));
    mRecord->calls.push_back(
        format("font %.*s %d", static_cast<int>(family.size()), family.data(), pointSize));
}

int RecordingPrinter::textWidth(std::string_view text) const
{
    // With measures false, PrintTarget's own textWidth answers.
    if (!measures) {
        return PrintTarget::textWidth(text);
    }
    if (mRecord->fontPixels < 0) {
        ADD_FAILURE() << "a text is measured before the font is set";
    }
    // A 50-pixel font gives 50*3/5 = 30 pixels per character, so "abcd" measures 120. With no font
    // set, fontPixels is -1 and -1*3/5 truncates to 0, so every text measures 0.
    const int perChar = charWidth > 0 ? charWidth : mRecord->fontPixels * 3 / 5;
    return static_cast<int>(text.size()) * perChar;
}

void RecordingPrinter::beginDocument()
{
    mRecord->open = true;
    mRecord->calls.push_back("begin");
}

void RecordingPrinter::newPage()
{
    record("newPage", "newPage");
}

void RecordingPrinter::textAt(int x, int y, std::string_view text)
{
    record(textCall(x, y, text), "text");
}

void RecordingPrinter::line(int x1, int y1, int x2, int y2)
{
    record(lineCall(x1, y1, x2, y2), "line");
}

void RecordingPrinter::picture(int x, int y, int width, int height,
                               std::span<const std::uint32_t> pixels, int pixelsWide)
{
    // 1600000 pixels at 1600 wide give 1000 rows; a width of 0 or less gives 0 rows rather than a
    // division by zero.
    const long long rows = pixelsWide > 0 ? static_cast<long long>(pixels.size()) / pixelsWide : 0;
    record(format("picture %d,%d %dx%d of %dx%lld", x, y, width, height, pixelsWide, rows),
           "picture");
    // Only the last picture's pixels are kept; each call replaces the copy before.
    mRecord->picture.assign(pixels.begin(), pixels.end());
    mRecord->pictureWidth = pixelsWide;
}

void RecordingPrinter::endDocument()
{
    // end is recorded before the record closes, so it passes the open check itself.
    record("end", "end");
    mRecord->open = false;
}

void RecordingPrinter::record(std::string call, const char *what)
{
    if (!mRecord->open) {
        ADD_FAILURE() << what << " outside the document";
    }
    mRecord->calls.push_back(std::move(call));
}

std::vector<std::vector<std::string>> RecordingPrinter::pages() const
{
    std::vector<std::vector<std::string>> out;
    bool inside = false;
    for (const std::string &call : calls()) {
        // begin and newPage both start a page, so the first page opens at begin; job and font
        // calls made before begin, and anything after end, are left out.
        if (call == "begin" || call == "newPage") {
            out.emplace_back();
            inside = true;
        } else if (call == "end") {
            inside = false;
        } else if (inside) {
            out.back().push_back(call);
        }
    }
    return out;
}

std::vector<std::string> RecordingPrinter::only(std::string_view kind) const
{
    return linesOfKind(calls(), kind);
}

} // namespace kubato::test
