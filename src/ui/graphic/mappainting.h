#pragma once

// The difference map painted with Qt: the sampled picture (src/map) over the drawing area,
// then its dimension lines and legend through the graphic's drawing surface. Needs only
// QtGui, so kubato-cli paints the same picture offscreen.

#include <QImage>
#include <QSize>

#include <string>

#include "graphic/placement.h"

class QFont;
class QPainter;

namespace kubato {

class DifferenceMap;

// Paints the map into the drawing area of a painter whose font is set.
void paintDifferenceMap(QPainter &painter, const DifferenceMap &map, const DrawingArea &area);

// The whole picture as an image of the given size on the graphic's silver background, texts
// in the font given.
QImage differenceMapImage(const DifferenceMap &map, QSize size, const QFont &font);

// Writes the picture as a PNG file; false when the file cannot be written.
bool writeDifferenceMapPng(const DifferenceMap &map, QSize size, const std::string &path);

} // namespace kubato
