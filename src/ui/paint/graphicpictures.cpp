#include "ui/paint/graphicpictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <memory>
#include <utility>
#include <vector>

#include "common/fast/concurrency.h"
#include "map/differencemap.h"
#include "map/maplegend.h"
#include "ui/look/qtencoding.h"
#include "ui/look/qtlook.h"
#include "ui/paint/qtdrawingsurface.h"

namespace kubato {

namespace {

// Below this size of the triangle text a second thread costs more than it saves.
constexpr std::size_t SideBySideBytes = 1 << 20;

} // namespace

QImage meshImage(const GraphicTexts &texts, const GraphicChoices &choices, QSize size,
                 const DrawingArea &area, const QFont &font,
                 std::shared_ptr<const GraphicPointTable> points)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(silver());
    const ControlGraphic graphic(texts, area, choices, std::move(points));
    QPainter painter(&picture);
    painter.setFont(font);
    QtDrawingSurface surface(painter);
    graphic.drawBackground(surface);
    // A large mesh is drawn in two portions side by side: the second on a layer of its own,
    // transparent where it draws nothing, laid over the first.
    const std::vector<std::string_view> portions = texts.triangleText.size() >= SideBySideBytes
                                                       ? graphic.portions(2)
                                                       : std::vector<std::string_view>{};
    MeshState end;
    if (portions.size() == 2) {
        QImage layer;
        // The second portion begins where the walk through the first leaves the horizons.
        sideBySide(
            [&] {
                layer = QImage(size, QImage::Format_ARGB32_Premultiplied);
                layer.fill(Qt::transparent);
                const MeshState middle = graphic.stateAfter(portions[0], {});
                QPainter layerPainter(&layer);
                layerPainter.setFont(font);
                QtDrawingSurface layerSurface(layerPainter);
                end = graphic.drawMeshes(layerSurface, portions[1], middle);
            },
            [&] { graphic.drawMeshes(surface, portions[0], {}); });
        // The first portion is all on the picture before the layer goes over it.
        surface.flush();
        painter.drawImage(0, 0, layer);
    } else {
        end = graphic.drawMeshes(surface, texts.triangleText, {});
    }
    graphic.drawEnd(surface, end);
    // All drawn before the picture is handed on.
    surface.flush();
    painter.end();
    return picture;
}

void paintDifferenceMap(QPainter &painter, const DifferenceMap &map, const DrawingArea &area)
{
    const int lineHeight = QFontMetrics(painter.font()).height();
    const DrawingArea mapArea = mapAreaBesideLegend(area, lineHeight);
    MapPixels pixels = renderDifferenceMap(map, mapArea);
    painter.fillRect(area.left, area.top, area.width, area.height,
                     QColor(SilverColour.red, SilverColour.green, SilverColour.blue));
    if (!pixels.pixels.empty()) {
        const QImage picture(reinterpret_cast<const uchar *>(pixels.pixels.data()), pixels.width,
                             pixels.height, pixels.width * 4, QImage::Format_RGB32);
        painter.drawImage(mapArea.left, mapArea.top, picture);
    }
    QtDrawingSurface surface(painter);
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
    const QtMessageHandler previous = qInstallMessageHandler(errorsOnly);
    // A command-line program has no application object of its own; the fonts need one.
    std::unique_ptr<QGuiApplication> application;
    if (QGuiApplication::instance() == nullptr) {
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
