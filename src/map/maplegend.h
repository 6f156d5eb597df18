#pragma once

// The legend of the difference map, at the right edge of the drawing area: what is compared,
// one row per class with its colour and limits in metres, the hatches of the parts one horizon
// alone covers, the marking of the parts a horizon covers twice, and the zero line.

#include "graphic/drawingsurface.h"
#include "graphic/placement.h"
#include "map/differencemap.h"

namespace kubato {

// The width the legend takes, for texts whose lines are lineHeight pixels apart.
int mapLegendWidth(int lineHeight);

// The part of the drawing area left for the map when the legend takes its right edge; the
// whole area when there is no room for both.
DrawingArea mapAreaBesideLegend(const DrawingArea &area, int lineHeight);

// Draws the legend with its top-left corner at topLeft.
void drawMapLegend(DrawingSurface &surface, const DifferenceMap &map, PixelPoint topLeft,
                   int lineHeight);

// The map over the drawing area with the legend at its right edge and the dimension lines of
// the plan, as the control graphic shows it.
void drawDifferenceMapFrame(DrawingSurface &surface, const DifferenceMap &map,
                            const DrawingArea &area, int lineHeight);

} // namespace kubato
