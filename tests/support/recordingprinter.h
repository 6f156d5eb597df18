#pragma once

// A printer that records what a page layout prints, one readable line per call:
//     job [ KUBATO 5.1]
//     font Courier New 8
//     begin / newPage / end
//     text 200,186 [Programm  KUBATO 5.1]      (the text as Windows-1252 bytes)
//     line 200,375 4592,375
// and a print dialog that hands such printers out. Texts are measured as a monospaced font
// would be: 0.6 of the font's pixel height per character, unless a test sets its own
// character width or makes the printer unable to measure.

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printdialog.h"
#include "platform/printtarget.h"

namespace kubato::test {
std::string textCall(long long x, long long y, std::string_view text);
std::string lineCall(long long x1, long long y1, long long x2, long long y2);

// Copies of a printer share what they record, so that a print dialog can hand one to the
// program, which ends it when the job is done, and keep another for the test.
class RecordingPrinter : public PrintTarget {
public:
    // The printable area of A4 paper at 600 dots per inch unless told otherwise, as Qt gives
    // it for a PDF file.
    explicit RecordingPrinter(int dpi = 600, int width = 4792, int height = 6851);

    void setJobName(std::string_view name) override;
    void setFont(std::string_view family, int pointSize) override;
    int verticalDpi() const override { return mDpi; }
    int pageWidth() const override { return mWidth; }
    int pageHeight() const override { return mHeight; }
    int textWidth(std::string_view text) const override;
    void beginDocument() override;
    void newPage() override;
    void textAt(int x, int y, std::string_view text) override;
    void line(int x1, int y1, int x2, int y2) override;
    // Recorded as "picture 200,400 4392x2745 of 1600x1000".
    void picture(int x, int y, int width, int height, std::span<const std::uint32_t> pixels,
                 int pixelsWide) override;
    void endDocument() override;

    const std::vector<std::string> &calls() const { return mRecord->calls; }
    // The pixels of the last picture printed, row by row, and its width.
    const std::vector<std::uint32_t> &lastPicture() const { return mRecord->picture; }
    int lastPictureWidth() const { return mRecord->pictureWidth; }
    // The calls between begin and end, split at every new page.
    std::vector<std::vector<std::string>> pages() const;
    // The calls that begin with the given word ("text", "line", ...).
    std::vector<std::string> only(std::string_view kind) const;

    bool measures = true;
    // Pixels per character in place of the font's own width, when above 0.
    int charWidth = 0;

private:
    struct Record {
        std::vector<std::string> calls;
        int fontPixels = -1;
        bool open = false;
        std::vector<std::uint32_t> picture;
        int pictureWidth = 0;
    };

    void record(std::string call, const char *what);

    int mDpi;
    int mWidth;
    int mHeight;
    std::shared_ptr<Record> mRecord = std::make_shared<Record>();
};

// Each choice is answered at once: cancelled, or a recording A4 printer at 600 dpi whose
// record stays here, one per print job.
class RecordingPrintDialog : public PrintDialog {
public:
    std::unique_ptr<PrintTarget> choosePrinter() override
    {
        ++calls;
        if (cancel) {
            return nullptr;
        }
        jobs.emplace_back();
        return std::make_unique<RecordingPrinter>(jobs.back());
    }

    bool cancel = false;
    int calls = 0;
    std::deque<RecordingPrinter> jobs;
};

} // namespace kubato::test
