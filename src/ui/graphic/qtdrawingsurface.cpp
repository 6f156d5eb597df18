#include "ui/graphic/qtdrawingsurface.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPoint>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdint>

#include "ui/platform/qtencoding.h"

namespace kubato {

namespace {

QColor toColour(Rgb colour)
{
    return {colour.red, colour.green, colour.blue};
}

// One pixel wide whatever the painter's transformation, and the last pixel of an open line
// drawn, so that a line closed back to its start leaves no gap at the corner.
QPen onePixelPen(Rgb colour)
{
    QPen pen(toColour(colour));
    pen.setWidth(0);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QVarLengthArray<QPoint, 8> toQPoints(std::span<const PixelPoint> points)
{
    QVarLengthArray<QPoint, 8> result;
    result.reserve(static_cast<qsizetype>(points.size()));
    for (const PixelPoint &p : points) {
        result.append(QPoint(p.x, p.y));
    }
    return result;
}

// The pixels the painter sets for the outline of every triangle whose corners lie in a box of
// TinyBox x TinyBox pixels: a mesh of millions of triangles drawn into a window has mostly
// such triangles, and setting their few pixels costs far less than a stroke each. The table
// is the painter's own drawing of each shape, once: outline rasterization of whole-pixel
// corners does not change when the shape moves by whole pixels.
constexpr int TinyBox = 4;
// A shape's pixels lie in the box widened by one pixel on each side: Window x Window bits,
// row after row, starting one pixel left of and above the box.
constexpr int Window = TinyBox + 2;
// Marks a shape that the painter draws beyond the window; it is left to the painter.
constexpr std::uint64_t NotTabled = std::uint64_t{1} << 63;

std::size_t shapeKey(std::span<const PixelPoint> corners, int left, int top)
{
    std::size_t key = 0;
    for (std::size_t i = corners.size(); i-- > 0;) {
        key = key * TinyBox * TinyBox +
              static_cast<std::size_t>((corners[i].y - top) * TinyBox + corners[i].x - left);
    }
    return key;
}

using TinyOutlines =
    std::array<std::uint64_t, TinyBox * TinyBox * TinyBox * TinyBox * TinyBox * TinyBox>;

TinyOutlines drawTinyOutlines()
{
    TinyOutlines table{};
    constexpr int Margin = 4;
    constexpr int Side = TinyBox + 2 * Margin;
    QImage image(Side, Side, QImage::Format_RGB32);
    for (std::size_t key = 0; key < table.size(); ++key) {
        std::array<QPoint, 3> corners;
        std::size_t rest = key;
        for (QPoint &corner : corners) {
            const int place = static_cast<int>(rest % (TinyBox * TinyBox));
            rest /= TinyBox * TinyBox;
            corner = QPoint(Margin + place % TinyBox, Margin + place / TinyBox);
        }
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(onePixelPen(WhiteColour));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
        }
        const int left = std::min({corners[0].x(), corners[1].x(), corners[2].x()}) - 1;
        const int top = std::min({corners[0].y(), corners[1].y(), corners[2].y()}) - 1;
        std::uint64_t mask = 0;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                if (image.pixel(x, y) == qRgb(0, 0, 0)) {
                    continue;
                }
                const int dx = x - left;
                const int dy = y - top;
                if (dx < 0 || dy < 0 || dx >= Window || dy >= Window) {
                    mask = NotTabled;
                } else if (mask != NotTabled) {
                    mask |= std::uint64_t{1} << (dy * Window + dx);
                }
            }
        }
        table[key] = mask;
    }
    return table;
}

const TinyOutlines &tinyOutlines()
{
    static const TinyOutlines table = drawTinyOutlines();
    return table;
}

} // namespace

QtDrawingSurface::QtDrawingSurface(QPainter &painter)
    : mPainter(painter), mPen(onePixelPen(BlackColour)), mFill(Qt::NoBrush)
{
    mPainter.setRenderHint(QPainter::Antialiasing, false);
    // Glyphs without antialiasing, like the bitmap font the window names: a number written
    // again at the same corner then leaves the same pixels instead of growing bolder.
    mPainter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font = mPainter.font();
    font.setStyleStrategy(QFont::NoAntialias);
    mPainter.setFont(font);
    mPainter.setPen(mPen);
    mPainter.setBrush(mFill);
    mPainter.setBackgroundMode(Qt::TransparentMode);
    QPaintDevice *device = mPainter.device();
    if (device != nullptr && device->devType() == QInternal::Image) {
        auto *image = static_cast<QImage *>(device);
        const bool wholePixels = image->format() == QImage::Format_RGB32 ||
                                 image->format() == QImage::Format_ARGB32_Premultiplied ||
                                 image->format() == QImage::Format_ARGB32;
        // Not shared, so that its pixels are the ones the painter draws on.
        if (wholePixels && image->isDetached() && !mPainter.hasClipping() &&
            mPainter.transform().isIdentity() &&
            mPainter.compositionMode() == QPainter::CompositionMode_SourceOver) {
            mImage = image;
            mBits = image->bits();
            mPenPixel = qRgb(BlackColour.red, BlackColour.green, BlackColour.blue);
        }
    }
}

void QtDrawingSurface::fillRect(int left, int top, int right, int bottom, Rgb colour)
{
    if (right <= left || bottom <= top) {
        return;
    }
    mPainter.fillRect(QRect(left, top, right - left, bottom - top), toColour(colour));
}

void QtDrawingSurface::setPen(Rgb colour)
{
    mPen = onePixelPen(colour);
    mPainter.setPen(mPen);
    mPenPixel = qRgb(colour.red, colour.green, colour.blue);
}

void QtDrawingSurface::setFill(Rgb colour)
{
    mFill = QBrush(toColour(colour));
    mPainter.setBrush(mFill);
}

void QtDrawingSurface::setNoFill()
{
    mFill = QBrush(Qt::NoBrush);
    mPainter.setBrush(mFill);
}

void QtDrawingSurface::polygon(std::span<const PixelPoint> corners)
{
    if (corners.empty() || drawnAsTinyOutline(corners)) {
        return;
    }
    const QVarLengthArray<QPoint, 8> points = toQPoints(corners);
    mPainter.drawPolygon(points.constData(), static_cast<int>(points.size()));
}

bool QtDrawingSurface::drawnAsTinyOutline(std::span<const PixelPoint> corners)
{
    if (mImage == nullptr || corners.size() != 3 || mFill.style() != Qt::NoBrush) {
        return false;
    }
    const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
    const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    // Within the box, and the window around it within the image.
    if (maxX - minX >= TinyBox || maxY - minY >= TinyBox || minX < 1 || minY < 1 ||
        minX - 1 + Window > mImage->width() || minY - 1 + Window > mImage->height()) {
        return false;
    }
    const std::uint64_t mask = tinyOutlines()[shapeKey(corners, minX, minY)];
    if (mask == NotTabled) {
        return false;
    }
    for (int dy = 0; dy < Window; ++dy) {
        const auto row = (mask >> (dy * Window)) & ((std::uint64_t{1} << Window) - 1);
        if (row == 0) {
            continue;
        }
        auto *line = reinterpret_cast<QRgb *>(mBits + static_cast<qsizetype>(minY - 1 + dy) *
                                                          mImage->bytesPerLine()) +
                     (minX - 1);
        for (int dx = 0; dx < Window; ++dx) {
            if ((row >> dx) & 1U) {
                line[dx] = mPenPixel;
            }
        }
    }
    return true;
}

void QtDrawingSurface::polyline(std::span<const PixelPoint> points)
{
    if (points.empty()) {
        return;
    }
    const QVarLengthArray<QPoint, 8> qpoints = toQPoints(points);
    mPainter.drawPolyline(qpoints.constData(), static_cast<int>(qpoints.size()));
}

void QtDrawingSurface::text(PixelPoint topLeft, std::string_view text)
{
    // Texts are black whatever the pen; the fill, when set, paints the text's box.
    const bool opaque = mFill.style() != Qt::NoBrush;
    mPainter.setPen(QPen(Qt::black));
    mPainter.setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    if (opaque) {
        mPainter.setBackground(mFill);
    }
    // QPainter places a text by its baseline.
    const int baseline = topLeft.y + mPainter.fontMetrics().ascent();
    mPainter.drawText(QPoint(topLeft.x, baseline), fromCp1252(text));
    mPainter.setBackgroundMode(Qt::TransparentMode);
    mPainter.setPen(mPen);
}

} // namespace kubato
