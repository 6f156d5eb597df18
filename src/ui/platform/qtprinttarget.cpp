/*
 * Draws the print lists onto a QPrinter through one QPainter, in device pixels. The target owns
 * the printer. setFont may come before or after beginDocument, because the font is kept in mFont
 * and given to the painter when painting starts. Texts arrive as Windows-1252 bytes and are
 * converted for Qt on each call. Calls go beginDocument, then texts, lines, pictures and newPage,
 * then endDocument. The destructor ends a painter that is still active.
 */
#include "ui/platform/qtprinttarget.h"

#include <QFontMetrics>
#include <QImage>
#include <QPrinter>

#include <algorithm>

#include "ui/look/qtencoding.h"

namespace kubato {

QtPrintTarget::QtPrintTarget(std::unique_ptr<QPrinter> printer) : mPrinter(std::move(printer)) {}

QtPrintTarget::~QtPrintTarget()
{
    if (mPainter.isActive()) {
        mPainter.end();
    }
}

void QtPrintTarget::setJobName(std::string_view name)
{
    mPrinter->setDocName(fromCp1252(name));
}

void QtPrintTarget::setFont(std::string_view family, int pointSize)
{
    // The size is set in whole printer pixels, as the page layout reckons; a point size would
    // leave Qt a fractional pixel height.
    mFont = QFont(fromCp1252(family));
    // The point size becomes pixels through the printer's vertical resolution. The clamp keeps a
    // zero, negative or huge result a valid pixel size for Qt.
    const long long pixels = printerFontPixels(pointSize, verticalDpi());
    mFont.setPixelSize(static_cast<int>(std::clamp<long long>(pixels, 1, 100000)));
    // Before beginDocument the painter is inactive, and beginDocument applies mFont itself.
    if (mPainter.isActive()) {
        mPainter.setFont(mFont);
    }
}

int QtPrintTarget::verticalDpi() const
{
    return mPrinter->resolution();
}

int QtPrintTarget::pageWidth() const
{
    return static_cast<int>(mPrinter->pageRect(QPrinter::DevicePixel).width());
}

int QtPrintTarget::pageHeight() const
{
    return static_cast<int>(mPrinter->pageRect(QPrinter::DevicePixel).height());
}

int QtPrintTarget::textWidth(std::string_view text) const
{
    // Measured against the printer device, so widths come out in the same pixels as pageWidth and
    // textAt.
    return QFontMetrics(mFont, mPrinter.get()).horizontalAdvance(fromCp1252(text));
}

void QtPrintTarget::beginDocument()
{
    mPainter.begin(mPrinter.get());
    mPainter.setFont(mFont);
}

void QtPrintTarget::newPage()
{
    mPrinter->newPage();
}

void QtPrintTarget::textAt(int x, int y, std::string_view text)
{
    // y is the top of the text, but QPainter draws text from the baseline, so the font's ascent is
    // added.
    mPainter.drawText(x, y + mPainter.fontMetrics().ascent(), fromCp1252(text));
}

void QtPrintTarget::line(int x1, int y1, int x2, int y2)
{
    mPainter.drawLine(x1, y1, x2, y2);
}

void QtPrintTarget::picture(int x, int y, int width, int height,
                            std::span<const std::uint32_t> pixels, int pixelsWide)
{
    // No width, or fewer pixels than one row, draws nothing.
    if (pixelsWide <= 0 || pixels.size() < static_cast<std::size_t>(pixelsWide)) {
        return;
    }
    // Pixels past the last whole row are dropped: 10 pixels at 4 wide give 2 rows.
    const int rows = static_cast<int>(pixels.size() / static_cast<std::size_t>(pixelsWide));
    // The image wraps the caller's buffer without copying, so it is only used within this call.
    // Each pixel takes 4 bytes, so rows lie pixelsWide * 4 bytes apart.
    const QImage image(reinterpret_cast<const uchar *>(pixels.data()), pixelsWide, rows,
                       pixelsWide * 4, QImage::Format_RGB32);
    // Whole pixels scaled up stay sharp, as on the screen.
    mPainter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    mPainter.drawImage(QRect(x, y, width, height), image);
}

void QtPrintTarget::endDocument()
{
    mPainter.end();
}

} // namespace kubato
