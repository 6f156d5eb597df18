#include "graphic/placement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/cp1252.h"
#include "common/format.h"
#include "graphic/scene.h"

namespace kubato {

namespace {

// The drawn extent keeps 35 pixels from each edge in the direction that limits the scale.
constexpr int Margin = 70;

// Every pixel of a sound picture lies within the drawing area; this bound only keeps
// coordinates that read as infinite from overflowing the integer arithmetic.
constexpr double PixelLimit = 1.0e6;

// Pixels per metre that one direction allows, or nothing when the extent there is zero (or too
// small to give a finite scale) and so sets no limit. An area of Margin pixels or less allows no
// room at all.
std::optional<double> directionScale(int size, double delta)
{
    if (!(delta > 0.0)) {
        return std::nullopt;
    }
    const double scale = (std::max(size, Margin) - Margin) / delta;
    if (!std::isfinite(scale)) {
        return std::nullopt;
    }
    return scale;
}

double scaleFor(const Extent &extent, const DrawingArea &area)
{
    const std::optional<double> sy = directionScale(area.width, extent.dy());
    const std::optional<double> sx = directionScale(area.height, extent.dx());
    if (sy && sx) {
        return *sy < *sx ? *sy : *sx;
    }
    if (sy) {
        return *sy;
    }
    if (sx) {
        return *sx;
    }
    return 0.0;
}

} // namespace

int toPixel(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(value, -PixelLimit, PixelLimit));
}

Placement::Placement(const Extent &extent, const DrawingArea &area)
    : mExtent(extent), mLeft(area.left), mBottom(area.bottom()), mScale(scaleFor(extent, area)),
      mOxExact((area.width - extent.dy() * mScale) * 0.5),
      mOyExact((area.height - extent.dx() * mScale) * 0.5), mOx(toPixel(mOxExact)),
      mOy(toPixel(mOyExact))
{}

void drawDimensions(DrawingSurface &surface, const Placement &place, const DrawingArea &area,
                    const Extent &extent)
{
    const int left = area.left + place.ox();
    const int bottom = area.bottom() - place.oy();
    const int yLength = place.yLength();
    const int xLength = place.xLength();

    surface.setFill(SilverColour);
    surface.setPen(BlackColour);

    DrawDimensionLine(surface, left, bottom + 20, left + yLength, bottom + 20);
    surface.text({left + yLength - 5, bottom + 5}, "Y");
    surface.setFill(YellowColour);
    surface.text({left + yLength / 2 - 30, bottom + 15}, format(" %.1f m ", extent.dy()));
    surface.setFill(SilverColour);

    DrawDimensionLine(surface, left - 20, bottom - xLength, left - 20, bottom);
    surface.text({left - 15, bottom - xLength - 5}, "X");
    surface.setFill(YellowColour);
    surface.text({left - 30, bottom - xLength / 2}, format(" %.1f m ", extent.dx()));
}

} // namespace kubato
