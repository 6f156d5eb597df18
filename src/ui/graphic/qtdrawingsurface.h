#pragma once

#include <QBrush>
#include <QPen>

#include <optional>

#include "graphic/drawingsurface.h"

class QImage;
class QPainter;

namespace kubato {

// The drawing surface on a QPainter, pixel for pixel as the window canvas draws: no
// antialiasing of outlines, fills or glyphs, so every outline, fill and text box lands on
// whole pixels. Texts are written in the painter's font as it stands when the surface is made
// (the window's font).
class QtDrawingSurface : public DrawingSurface {
public:
    explicit QtDrawingSurface(QPainter &painter);

    void fillRect(int left, int top, int right, int bottom, Rgb colour) override;
    void setPen(Rgb colour) override;
    void setFill(Rgb colour) override;
    void setNoFill() override;
    void polygon(std::span<const PixelPoint> corners) override;
    void polyline(std::span<const PixelPoint> points) override;
    void text(PixelPoint topLeft, std::string_view text) override;

private:
    bool drawnAsTinyShape(std::span<const PixelPoint> corners);

    QPainter &mPainter;
    Rgb mPenColour = BlackColour;
    std::optional<Rgb> mFillColour; // none: no fill
    QPen mPen;
    QBrush mFill;
    // The painter's image while the painter draws on it without clip, transformation or
    // antialiasing in a format of whole 32-bit pixels: then tiny triangles are set pixel by
    // pixel as the painter would draw them.
    QImage *mImage = nullptr;
    unsigned char *mBits = nullptr;
    unsigned int mPenPixel = 0;
    unsigned int mFillPixel = 0;
};

} // namespace kubato
