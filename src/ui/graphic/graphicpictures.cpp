/*
 * Renders the two graphic pictures into images. meshImage draws the control graphic through a
 * QtDrawingSurface. paintDifferenceMap paints a sampled map, its frame and its legend into any
 * painter, and differenceMapImage and writeDifferenceMapPng build on it. Each image starts as an
 * RGB32 image filled silver, so every picture shares the same background.
 */
#include "ui/graphic/graphicpictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <memory>

#include "map/differencemap.h"
#include "map/maplegend.h"
#include "ui/graphic/qtdrawingsurface.h"
#include "ui/platform/qtencoding.h"
#include "ui/platform/qtlook.h"

namespace kubato {

QImage meshImage(const GraphicTexts &texts, const GraphicChoices &choices, QSize size,
                 const DrawingArea &area, const QFont &font)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(silver());
    QPainter painter(&picture);
    painter.setFont(font);
    QtDrawingSurface surface(painter);
    drawControlGraphic(surface, texts, area, choices);
    return picture;
}

void paintDifferenceMap(QPainter &painter, const DifferenceMap &map, const DrawingArea &area)
{
    // The legend's room is measured in lines of the painter's font, so the map area shrinks or
    // grows with the font.
    const int lineHeight = QFontMetrics(painter.font()).height();
    const DrawingArea mapArea = mapAreaBesideLegend(area, lineHeight);
    MapPixels pixels = renderDifferenceMap(map, mapArea);
    // The whole area is cleared before the map pixels go in; clearing afterwards would wipe out
    // the map.
    painter.fillRect(area.left, area.top, area.width, area.height,
                     QColor(SilverColour.red, SilverColour.green, SilverColour.blue));
    if (!pixels.pixels.empty()) {
        // This QImage wraps the pixel buffer without copying it, so `pixels` must outlive
        // drawImage; each row is width × 4 bytes of 32-bit pixels.
        const QImage picture(reinterpret_cast<const uchar *>(pixels.pixels.data()), pixels.width,
                             pixels.height, pixels.width * 4, QImage::Format_RGB32);
        painter.drawImage(mapArea.left, mapArea.top, picture);
    }
    QtDrawingSurface surface(painter);
    // Drawn last, so that the dimension lines and legend lie over the map.
    drawDifferenceMapFrame(surface, map, area, lineHeight);
}

QImage differenceMapImage(const DifferenceMap &map, QSize size, const QFont &font)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(silver());
    QPainter painter(&image);
    painter.setFont(font);
    paintDifferenceMap(painter, map, {0, 0, size.width(), size.height()});
    return image;
}

namespace {

// A command line without a desktop session gets Qt's notes about it (no runtime directory, no
// display); they say nothing about the picture, so only errors are passed on.
void errorsOnly(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        qt_message_output(type, context, message);
    }
}

} // namespace

bool writeDifferenceMapPng(const DifferenceMap &map, QSize size, const std::string &path)
{
    // The previous handler is restored before returning, whether or not the file was written.
    const QtMessageHandler previous = qInstallMessageHandler(errorsOnly);
    // A command-line program has no application object of its own; the fonts need one.
    std::unique_ptr<QGuiApplication> application;
    if (QGuiApplication::instance() == nullptr) {
        // These are static because QGuiApplication keeps referring to argc and argv for as long as
        // it exists.
        static int argc = 3;
        static char name[] = "kubato-cli";
        static char option[] = "-platform";
        static char platform[] = "offscreen";
        static char *argv[] = {name, option, platform, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
        installFontSubstitutes();
    }
    const QImage image = differenceMapImage(map, size, msSansSerif(8));
    const bool written = image.save(QString::fromStdString(path), "PNG");
    qInstallMessageHandler(previous);
    return written;
}

} // namespace kubato
