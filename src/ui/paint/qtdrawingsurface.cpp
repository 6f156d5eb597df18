#include "ui/paint/qtdrawingsurface.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ui/look/qtencoding.h"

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

// The pixels the painter sets for every triangle whose corners lie in a box of TinyBox x
// TinyBox pixels, with and without a fill: a mesh of millions of triangles drawn into a window
// has mostly such triangles, and setting their few pixels costs far less than a stroke each.
// The table is the painter's own drawing of each shape, once: aliased rasterization of
// whole-pixel corners does not change when the shape moves by whole pixels.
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

// The pixels one shape sets in the pen and in the fill, within the window; fill is empty for a
// shape drawn without a fill.
struct TinyPixels {
    std::uint64_t pen = 0;
    std::uint64_t fill = 0;
};

constexpr std::size_t TinyShapes = TinyBox * TinyBox * TinyBox * TinyBox * TinyBox * TinyBox;

// Each shape without and with a fill.
using TinyTable = std::array<std::array<TinyPixels, 2>, TinyShapes>;

// Draws every shape in a pen, and again with a fill, each in a cell of its own on one image,
// and reads back its pixels.
TinyTable drawTinyShapes()
{
    TinyTable table{};
    constexpr int Margin = 4;
    constexpr int Cell = TinyBox + 2 * Margin;
    constexpr int CellsARow = 64;
    constexpr int Rows = static_cast<int>(TinyShapes / CellsARow);
    static_assert(TinyShapes % CellsARow == 0, "the shapes fill the rows");
    const QRgb background = qRgb(0, 0, 0);
    const QRgb pen = qRgb(255, 255, 255);
    const QRgb fill = qRgb(0, 255, 0);
    for (const bool filled : {false, true}) {
        QImage image(CellsARow * Cell, Rows * Cell, QImage::Format_RGB32);
        image.fill(background);
        std::vector<std::array<QPoint, 3>> shapes(TinyShapes);
        for (std::size_t key = 0; key < TinyShapes; ++key) {
            const QPoint cell(static_cast<int>(key % CellsARow) * Cell + Margin,
                              static_cast<int>(key / CellsARow) * Cell + Margin);
            std::size_t rest = key;
            for (QPoint &corner : shapes[key]) {
                const int place = static_cast<int>(rest % (TinyBox * TinyBox));
                rest /= TinyBox * TinyBox;
                corner = cell + QPoint(place % TinyBox, place / TinyBox);
            }
        }
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(onePixelPen(WhiteColour));
            painter.setBrush(filled ? QBrush(QColor(fill)) : QBrush(Qt::NoBrush));
            for (const auto &corners : shapes) {
                painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
            }
        }
        for (std::size_t key = 0; key < TinyShapes; ++key) {
            const auto &corners = shapes[key];
            const int cellLeft = static_cast<int>(key % CellsARow) * Cell;
            const int cellTop = static_cast<int>(key / CellsARow) * Cell;
            const int left = std::min({corners[0].x(), corners[1].x(), corners[2].x()}) - 1;
            const int top = std::min({corners[0].y(), corners[1].y(), corners[2].y()}) - 1;
            TinyPixels &pixels = table[key][filled ? 1 : 0];
            for (int y = cellTop; y < cellTop + Cell; ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = cellLeft; x < cellLeft + Cell; ++x) {
                    const QRgb pixel = line[x];
                    if (pixel == background) {
                        continue;
                    }
                    const int dx = x - left;
                    const int dy = y - top;
                    if (dx < 0 || dy < 0 || dx >= Window || dy >= Window ||
                        (pixel != pen && pixel != fill)) {
                        pixels.pen = NotTabled;
                    } else if (pixels.pen != NotTabled) {
                        (pixel == pen ? pixels.pen : pixels.fill) |= std::uint64_t{1}
                                                                     << (dy * Window + dx);
                    }
                }
            }
        }
    }
    return table;
}

const TinyTable &tinyShapes()
{
    static const TinyTable table = drawTinyShapes();
    return table;
}

// Sets the pixels of a mask in the window whose top left pixel is at.
void setPixels(std::uint64_t mask, QRgb colour, unsigned char *at, qsizetype bytesPerLine)
{
    for (int dy = 0; dy < Window && mask != 0; ++dy, mask >>= Window) {
        const auto row = mask & ((std::uint64_t{1} << Window) - 1);
        auto *line = reinterpret_cast<QRgb *>(at + dy * bytesPerLine);
        for (int dx = 0; dx < Window; ++dx) {
            if ((row >> dx) & 1U) {
                line[dx] = colour;
            }
        }
    }
}

// Tiny triangles are set on a layer, not on the painter's image: Qt documents writing the
// pixels of an image, but not of one a painter is active on. The layer never has a painter;
// it reaches the image through QPainter::drawImage a tile at a time, before anything else is
// drawn over the tile and when the surface is flushed, so the image gets its pixels in the
// order of the calls. Its pixels are opaque or fully transparent, so laid over the image they
// replace or keep its pixels exactly.
constexpr int Tile = 16;

// A shape's pixels lie at most this far beyond the box of its corners (the pen's own pixel and
// one more for its corners' rounding).
constexpr int StrokeMargin = 2;

QRect boxOf(std::span<const PixelPoint> points)
{
    const auto [minX, maxX] =
        std::minmax_element(points.begin(), points.end(),
                            [](const PixelPoint &a, const PixelPoint &b) { return a.x < b.x; });
    const auto [minY, maxY] =
        std::minmax_element(points.begin(), points.end(),
                            [](const PixelPoint &a, const PixelPoint &b) { return a.y < b.y; });
    return QRect(QPoint(minX->x, minY->y), QPoint(maxX->x, maxY->y))
        .adjusted(-StrokeMargin, -StrokeMargin, StrokeMargin, StrokeMargin);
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
        const auto *image = static_cast<const QImage *>(device);
        const bool wholePixels = image->format() == QImage::Format_RGB32 ||
                                 image->format() == QImage::Format_ARGB32_Premultiplied ||
                                 image->format() == QImage::Format_ARGB32;
        if (wholePixels && !mPainter.hasClipping() &&
            !mPainter.testRenderHint(QPainter::Antialiasing) && mPainter.transform().isIdentity() &&
            mPainter.compositionMode() == QPainter::CompositionMode_SourceOver) {
            mTiny = true;
            mCanvas = image->size();
            mPenPixel = qRgb(BlackColour.red, BlackColour.green, BlackColour.blue);
        }
    }
}

QtDrawingSurface::~QtDrawingSurface()
{
    flush();
}

void QtDrawingSurface::fillRect(int left, int top, int right, int bottom, Rgb colour)
{
    if (right <= left || bottom <= top) {
        return;
    }
    const QRect rect(left, top, right - left, bottom - top);
    flush(rect);
    mPainter.fillRect(rect, toColour(colour));
}

void QtDrawingSurface::setPen(Rgb colour)
{
    // A mesh sets the pen and fill of its horizon for every triangle: what is set is kept.
    if (colour == mPenColour) {
        return;
    }
    mPenColour = colour;
    mPen = onePixelPen(colour);
    mPainter.setPen(mPen);
    mPenPixel = qRgb(colour.red, colour.green, colour.blue);
}

void QtDrawingSurface::setFill(Rgb colour)
{
    if (mFillColour == colour) {
        return;
    }
    mFillColour = colour;
    mFillPixel = qRgb(colour.red, colour.green, colour.blue);
    mFill = QBrush(toColour(colour));
    mPainter.setBrush(mFill);
}

void QtDrawingSurface::setNoFill()
{
    if (!mFillColour) {
        return;
    }
    mFillColour.reset();
    mFill = QBrush(Qt::NoBrush);
    mPainter.setBrush(mFill);
}

void QtDrawingSurface::polygon(std::span<const PixelPoint> corners)
{
    if (corners.empty() || drawnAsTinyShape(corners)) {
        return;
    }
    flush(boxOf(corners));
    const QVarLengthArray<QPoint, 8> points = toQPoints(corners);
    mPainter.drawPolygon(points.constData(), static_cast<int>(points.size()));
}

bool QtDrawingSurface::drawnAsTinyShape(std::span<const PixelPoint> corners)
{
    if (!mTiny || corners.size() != 3) {
        return false;
    }
    const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
    const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    // Within the box, and the window around it within the image.
    if (maxX - minX >= TinyBox || maxY - minY >= TinyBox || minX < 1 || minY < 1 ||
        minX - 1 + Window > mCanvas.width() || minY - 1 + Window > mCanvas.height()) {
        return false;
    }
    const TinyPixels &pixels = tinyShapes()[shapeKey(corners, minX, minY)][mFillColour ? 1 : 0];
    if (pixels.pen == NotTabled) {
        return false;
    }
    if (mLayer.isNull()) {
        mLayer = QImage(mCanvas, QImage::Format_ARGB32_Premultiplied);
        mLayer.fill(Qt::transparent);
        mTilesAcross = (mCanvas.width() + Tile - 1) / Tile;
        mTileHeld.assign(static_cast<std::size_t>(mTilesAcross) *
                             static_cast<std::size_t>((mCanvas.height() + Tile - 1) / Tile),
                         0);
    }
    const qsizetype bytesPerLine = mLayer.bytesPerLine();
    unsigned char *window = mLayer.bits() + static_cast<qsizetype>(minY - 1) * bytesPerLine +
                            static_cast<qsizetype>(minX - 1) * 4;
    if (mFillColour) {
        setPixels(pixels.fill, mFillPixel, window, bytesPerLine);
    }
    setPixels(pixels.pen, mPenPixel, window, bytesPerLine);
    // The window is smaller than a tile, so its corners name every tile it meets.
    for (const int y : {minY - 1, minY - 2 + Window}) {
        for (const int x : {minX - 1, minX - 2 + Window}) {
            const auto tile = static_cast<std::size_t>(y / Tile * mTilesAcross + x / Tile);
            if (!mTileHeld[tile]) {
                mTileHeld[tile] = 1;
                mHeldTiles.push_back(tile);
            }
        }
    }
    return true;
}

void QtDrawingSurface::flush()
{
    for (const std::size_t tile : mHeldTiles) {
        if (mTileHeld[tile]) {
            flushTile(tile);
        }
    }
    mHeldTiles.clear();
}

void QtDrawingSurface::flush(const QRect &area)
{
    if (mHeldTiles.empty()) {
        return;
    }
    const QRect within = area.intersected(QRect(QPoint(0, 0), mCanvas));
    if (within.isEmpty()) {
        return;
    }
    for (int row = within.top() / Tile; row <= within.bottom() / Tile; ++row) {
        for (int column = within.left() / Tile; column <= within.right() / Tile; ++column) {
            const auto tile = static_cast<std::size_t>(row * mTilesAcross + column);
            if (mTileHeld[tile]) {
                flushTile(tile);
            }
        }
    }
    // The list keeps the tiles flushed here until it outgrows the tiles there are.
    if (mHeldTiles.size() > 2 * mTileHeld.size()) {
        std::erase_if(mHeldTiles, [this](std::size_t tile) { return !mTileHeld[tile]; });
    }
}

void QtDrawingSurface::flushTile(std::size_t tile)
{
    const int column = static_cast<int>(tile % static_cast<std::size_t>(mTilesAcross));
    const int row = static_cast<int>(tile / static_cast<std::size_t>(mTilesAcross));
    const QRect rect =
        QRect(column * Tile, row * Tile, Tile, Tile).intersected(QRect(QPoint(0, 0), mCanvas));
    mPainter.drawImage(rect.topLeft(), mLayer, rect);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        std::memset(mLayer.scanLine(y) + static_cast<qsizetype>(rect.left()) * 4, 0,
                    static_cast<std::size_t>(rect.width()) * 4);
    }
    mTileHeld[tile] = 0;
}

void QtDrawingSurface::polyline(std::span<const PixelPoint> points)
{
    if (points.empty()) {
        return;
    }
    flush(boxOf(points));
    const QVarLengthArray<QPoint, 8> qpoints = toQPoints(points);
    mPainter.drawPolyline(qpoints.constData(), static_cast<int>(qpoints.size()));
}

void QtDrawingSurface::text(PixelPoint topLeft, std::string_view text)
{
    // A text's glyphs may reach beyond its box: whatever is held back goes first.
    flush();
    // Texts are black whatever the pen; the fill, when set, paints the text's box.
    const bool opaque = mFillColour.has_value();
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
