#pragma once

#include <QBrush>
#include <QImage>
#include <QPen>

#include <optional>
#include <vector>

#include "graphic/drawingsurface.h"

class QPainter;
class QRect;

namespace kubato {

// The drawing surface on a QPainter, pixel for pixel as the window canvas draws: no
// antialiasing of outlines, fills or glyphs, so every outline, fill and text box lands on
// whole pixels. Texts are written in the painter's font as it stands when the surface is made
// (the window's font).
//
// Tiny triangles on an image are held back on a layer of their own and reach the painter's
// image in batches (see flush()): the painter must stay active until the surface is flushed or
// gone, and whoever paints on the painter directly meanwhile flushes first.
class QtDrawingSurface : public DrawingSurface {
public:
    explicit QtDrawingSurface(QPainter &painter);
    // Draws what is still held back, so the painter must still be active.
    ~QtDrawingSurface() override;
    QtDrawingSurface(const QtDrawingSurface &) = delete;
    QtDrawingSurface &operator=(const QtDrawingSurface &) = delete;

    void fillRect(int left, int top, int right, int bottom, Rgb colour) override;
    void setPen(Rgb colour) override;
    void setFill(Rgb colour) override;
    void setNoFill() override;
    void polygon(std::span<const PixelPoint> corners) override;
    void polyline(std::span<const PixelPoint> points) override;
    void text(PixelPoint topLeft, std::string_view text) override;

    // Draws the tiny triangles still held back.
    void flush();

private:
    bool drawnAsTinyShape(std::span<const PixelPoint> corners);
    // Draws what is held back in the tiles that area meets, so that what is drawn next over
    // them lies on top.
    void flush(const QRect &area);
    void flushTile(std::size_t tile);

    QPainter &mPainter;
    Rgb mPenColour = BlackColour;
    std::optional<Rgb> mFillColour; // none: no fill
    QPen mPen;
    QBrush mFill;
    // While the painter draws on an image without clip, transformation or antialiasing, tiny
    // triangles are set pixel by pixel as the painter would draw them, on a layer of the
    // image's size, transparent where nothing is held back, in tiles of which a list tells
    // those holding pixels.
    bool mTiny = false;
    QSize mCanvas;
    QImage mLayer;
    int mTilesAcross = 0;
    std::vector<unsigned char> mTileHeld;
    std::vector<std::size_t> mHeldTiles;
    unsigned int mPenPixel = 0;
    unsigned int mFillPixel = 0;
};

} // namespace kubato
