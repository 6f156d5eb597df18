#pragma once

// The control graphic's pictures painted with Qt into images: the meshes as the scene
// (src/graphic) draws them, and the difference map, the sampled picture (src/map) over the
// drawing area with its dimension lines and legend. Needs only QtGui, so kubato-cli and the
// benchmark paint the same pictures offscreen.

#include <QImage>
#include <QSize>

#include <string>

#include "graphic/placement.h"
#include "graphic/scene.h"

#include <memory>

class QFont;
class QPainter;

namespace kubato {

class DifferenceMap;

// The meshes as the window shows them: an image of the window's size on the silver
// background with the scene drawn into the drawing area, texts in the font given; the points
// are read from the coordinate text unless their table is given.
QImage meshImage(const GraphicTexts &texts, const GraphicChoices &choices, QSize size,
                 const DrawingArea &area, const QFont &font,
                 std::shared_ptr<const GraphicPointTable> points = nullptr);

// Paints the map into the drawing area of a painter whose font is set.
void paintDifferenceMap(QPainter &painter, const DifferenceMap &map, const DrawingArea &area);

// The whole picture as an image of the given size on the graphic's silver background, texts
// in the font given.
QImage differenceMapImage(const DifferenceMap &map, QSize size, const QFont &font);

// Writes the picture as a PNG file; false when the file cannot be written.
bool writeDifferenceMapPng(const DifferenceMap &map, QSize size, const std::string &path);

} // namespace kubato
