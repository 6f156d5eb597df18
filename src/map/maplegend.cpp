/*
 * Draws the difference map's legend box and the frame that places the map beside it. The frame
 * narrows the drawing area to leave room at the right, lays out the plan and its dimension lines
 * over that narrower area, then draws the legend there. The legend stacks rows one lineHeight
 * high: three heading lines, one row per class from the most positive to the most negative, an
 * empty line, and four sample swatches. The swatches reuse the picture's hatch and marking
 * constants, so the legend matches the map pixel for pixel.
 */
#include "map/maplegend.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/cp1252.h"
#include "common/format.h"

namespace kubato {

namespace {

// In lines of text: the legend's width and the swatch's.
constexpr int WidthInLines = 17;
constexpr int SwatchInLines = 3;

enum class Swatch { UpperOnly, LowerOnly, Twice, ZeroLine };

// A level plane is named by its height with three decimals, any other side by its KZ number.
std::string sideName(const OverlaySide &side)
{
    return side.level ? format("Ebene %.3f", side.height) : format("KZ %d", side.kz);
}

// Hatch lines across a box at 45 degrees, rising to the right or falling, HatchSpacing apart
// as in the picture.
void hatch(DrawingSurface &surface, int left, int top, int width, int height, bool rising,
           Rgb colour)
{
    surface.setPen(colour);
    // offset is the x, relative to left, where a diagonal meets the bottom edge (rising) or the
    // top edge (falling); starting at -height lets lines that enter through the left edge be drawn
    // too.
    for (int offset = -height; offset < width; offset += HatchSpacing) {
        // The line through (left + offset, bottom) for rising, (left + offset, top) for
        // falling, clipped to the box.
        const int start = std::max(offset, 0);
        const int end = std::min(offset + height, width) - 1;
        // This happens only for offset == -height, where end is -1 and the line would touch just
        // the corner outside the box.
        if (start > end) {
            continue;
        }
        const int bottom = top + height - 1;
        const std::array<PixelPoint, 2> line =
            rising ? std::array<PixelPoint, 2>{{{left + start, bottom - (start - offset)},
                                                {left + end, bottom - (end - offset)}}}
                   : std::array<PixelPoint, 2>{{{left + start, top + (start - offset)},
                                                {left + end, top + (end - offset)}}};
        surface.polyline(line);
    }
}

void drawSwatch(DrawingSurface &surface, Swatch kind, int left, int top, int width, int height)
{
    // The zero-line sample lies on plain white; the others lie on the picture's one-horizon ground
    // so they look like the map's hatched pixels.
    surface.fillRect(left, top, left + width, top + height,
                     kind == Swatch::ZeroLine ? WhiteColour : OneHorizonGround);
    switch (kind) {
    case Swatch::UpperOnly:
        hatch(surface, left, top, width, height, true, UpperOnlyHatch);
        break;
    case Swatch::LowerOnly:
        hatch(surface, left, top, width, height, false, LowerOnlyHatch);
        break;
    case Swatch::Twice:
        // One dot every TwiceSpacing pixels in both directions from the top-left corner; each
        // fillRect is one pixel, so its right and bottom bounds are exclusive.
        for (int y = top; y < top + height; y += TwiceSpacing) {
            for (int x = left; x < left + width; x += TwiceSpacing) {
                surface.fillRect(x, y, x + 1, y + 1, TwiceMarking);
            }
        }
        break;
    case Swatch::ZeroLine: {
        surface.setPen(ZeroLineColour);
        // A horizontal line along the middle row of the swatch.
        const std::array<PixelPoint, 2> line{
            {{left, top + height / 2}, {left + width - 1, top + height / 2}}};
        surface.polyline(line);
        break;
    }
    }
}

void outline(DrawingSurface &surface, int left, int top, int width, int height)
{
    surface.setPen(BlackColour);
    // The right and bottom sides lie on width - 1 and height - 1, the box's last pixels, so the
    // outline sits on the edge of an area filled with the same bounds; the fifth point closes the
    // box.
    const std::array<PixelPoint, 5> box{{{left, top},
                                         {left + width - 1, top},
                                         {left + width - 1, top + height - 1},
                                         {left, top + height - 1},
                                         {left, top}}};
    surface.polyline(box);
}

} // namespace

int mapLegendWidth(int lineHeight)
{
    // Clamping to 1 keeps the width positive for a zero or negative line height.
    return WidthInLines * std::max(lineHeight, 1);
}

DrawingArea mapAreaBesideLegend(const DrawingArea &area, int lineHeight)
{
    // The legend plus one line of margin; with 16-pixel lines this is 288 pixels.
    const int legend = mapLegendWidth(lineHeight) + lineHeight;
    // With 16-pixel lines an area narrower than 576 pixels keeps its whole width for the map, and
    // the legend is drawn over the map's right part.
    if (area.width < 2 * legend) {
        return area;
    }
    return {area.left, area.top, area.width - legend, area.height};
}

void drawMapLegend(DrawingSurface &surface, const DifferenceMap &map, PixelPoint topLeft,
                   int lineHeight)
{
    const MapScale &scale = map.scale();
    const int line = std::max(lineHeight, 1);
    const int pad = line / 2;
    const int swatchWidth = SwatchInLines * line;
    // Swatches are two pixels shorter than a line and start one pixel down, leaving a gap between
    // rows.
    const int swatchHeight = std::max(line - 2, 1);
    const int classes = scale.classesPerSide();
    // Three heading lines, 2·classes + 1 class rows, one empty line and four sample rows; with 5
    // classes per side that is 19 rows.
    const int rows = 3 + (2 * classes + 1) + 1 + 4;
    const int width = mapLegendWidth(line);
    // Half a line of padding above and below the rows.
    const int height = rows * line + 2 * pad;
    surface.fillRect(topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height, WhiteColour);
    outline(surface, topLeft.x, topLeft.y, width, height);
    surface.setNoFill();

    const int x = topLeft.x + pad;
    int y = topLeft.y + pad;
    const OverlaySide &upper = map.meshes().upper().side;
    const OverlaySide &lower = map.meshes().lower().side;
    surface.text({x, y}, "Höhenunterschied in m"_cp);
    y += line;
    surface.text({x, y}, "oben - unten, Fall " + std::to_string(map.calcCase()));
    y += line;
    surface.text({x, y}, sideName(upper) + " - " + sideName(lower));
    y += line;
    const int textX = x + swatchWidth + pad;
    // From +classes down to -classes, so the largest positive difference is on top.
    for (int cls = classes; cls >= -classes; --cls) {
        surface.fillRect(x, y + 1, x + swatchWidth, y + 1 + swatchHeight, scale.colourOf(cls));
        outline(surface, x, y + 1, swatchWidth, swatchHeight);
        surface.setNoFill();
        surface.text({textX, y}, scale.label(cls));
        y += line;
    }
    // The empty line between the class rows and the samples.
    y += line;
    const std::array<std::pair<Swatch, std::string_view>, 4> marks{
        {{Swatch::UpperOnly, "nur oberer Horizont"_cp},
         {Swatch::LowerOnly, "nur unterer Horizont"_cp},
         {Swatch::Twice, "doppelt überdeckt"_cp},
         {Swatch::ZeroLine, "Nulllinie"_cp}}};
    for (const auto &[kind, text] : marks) {
        drawSwatch(surface, kind, x, y + 1, swatchWidth, swatchHeight);
        outline(surface, x, y + 1, swatchWidth, swatchHeight);
        surface.setNoFill();
        surface.text({textX, y}, text);
        y += line;
    }
}

void drawDifferenceMapFrame(DrawingSurface &surface, const DifferenceMap &map,
                            const DrawingArea &area, int lineHeight)
{
    // Without points there is no extent, so neither the dimensions nor the legend are drawn.
    if (!map.hasPoints()) {
        return;
    }
    const DrawingArea mapArea = mapAreaBesideLegend(area, lineHeight);
    // The placement is built for the narrower area, so the plan and its dimension lines fit beside
    // the legend.
    const Placement place(map.extent(), mapArea);
    drawDimensions(surface, place, mapArea, map.extent());
    // Both branches give the same x, the legend width plus one line in from the area's right edge;
    // the second covers the case where the map keeps the whole area.
    const int legendLeft = mapArea.width < area.width
                               ? mapArea.left + mapArea.width
                               : area.left + area.width - mapLegendWidth(lineHeight) - lineHeight;
    // The legend starts one line below the area's top.
    drawMapLegend(surface, map, {legendLeft, area.top + lineHeight}, lineHeight);
}

} // namespace kubato
