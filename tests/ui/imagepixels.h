#pragma once

// Reading the pixels of a picture in the tests of the windows and of their canvas.

#include <QColor>
#include <QImage>

#include "graphic/drawingsurface.h"

namespace kubato::test {

inline Rgb pixelAt(const QImage &image, PixelPoint p)
{
    const QColor c = image.pixelColor(p.x, p.y);
    return {c.red(), c.green(), c.blue()};
}

inline bool isDark(Rgb c)
{
    return c.red + c.green + c.blue < 3 * 100;
}

// Counts the pixels of the box [left, right) x [top, bottom) that satisfy the test.
template <class Test>
int countPixels(const QImage &image, int left, int top, int right, int bottom, Test test)
{
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            count += test(pixelAt(image, {x, y})) ? 1 : 0;
        }
    }
    return count;
}

} // namespace kubato::test
