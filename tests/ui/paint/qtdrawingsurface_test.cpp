// The QPainter canvas the control graphic and the difference map draw on, and the mesh picture
// drawn with it: outlines, fills, lines and texts on whole pixels, and the small triangles of a
// large mesh on the very pixels the painter's own drawing gives.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "jobgenerator.h"
#include "ui/imagepixels.h"
#include "ui/look/qtencoding.h"
#include "ui/look/qtlook.h"
#include "ui/paint/graphicpictures.h"
#include "ui/paint/qtdrawingsurface.h"

namespace kubato::test {
namespace {

class QtDrawingSurfaceTest : public ::testing::Test {
protected:
    QtDrawingSurfaceTest() : image(60, 40, QImage::Format_RGB32)
    {
        image.fill(QColor(192, 192, 192));
    }

    // Draws through the canvas as the window does: in the window's font.
    template <class Draw> void draw(Draw drawing)
    {
        QPainter painter(&image);
        painter.setFont(msSansSerif(8));
        QtDrawingSurface surface(painter);
        drawing(surface);
    }

    QImage image;
};

TEST_F(QtDrawingSurfaceTest, FilledRectangleLeavesOutItsRightAndBottomEdges)
{
    draw([](DrawingSurface &s) {
        s.fillRect(2, 3, 6, 8, YellowColour);
        s.fillRect(20, 5, 20, 9, NavyColour); // empty: no width
        s.fillRect(30, 9, 34, 5, NavyColour); // empty: bottom above top
    });
    const struct {
        PixelPoint at;
        Rgb colour;
    } probes[] = {
        {{2, 3}, YellowColour},  {{5, 7}, YellowColour},  {{6, 7}, SilverColour},
        {{5, 8}, SilverColour},  {{1, 3}, SilverColour},  {{2, 2}, SilverColour},
        {{20, 6}, SilverColour}, {{31, 6}, SilverColour},
    };
    for (const auto &p : probes) {
        SCOPED_TRACE(std::to_string(p.at.x) + "," + std::to_string(p.at.y));
        EXPECT_EQ(pixelAt(image, p.at), p.colour);
    }
}

TEST_F(QtDrawingSurfaceTest, PolygonIsOutlinedWithThePenAndFilledWithTheFill)
{
    draw([](DrawingSurface &s) {
        s.setPen(NavyColour);
        s.setFill(LightGreenColour);
        const PixelPoint filled[] = {{2, 2}, {20, 2}, {20, 20}, {2, 20}};
        s.polygon(filled);
        s.setPen(WhiteColour);
        s.setNoFill();
        const PixelPoint open[] = {{30, 2}, {50, 2}, {50, 20}, {30, 20}};
        s.polygon(open);
    });
    const struct {
        PixelPoint at;
        Rgb colour;
    } probes[] = {
        // every corner and the edges in the pen, exactly on the given pixels
        {{2, 2}, NavyColour},
        {{20, 2}, NavyColour},
        {{20, 20}, NavyColour},
        {{2, 20}, NavyColour},
        {{11, 2}, NavyColour},
        {{2, 11}, NavyColour},
        {{3, 3}, LightGreenColour},
        {{11, 11}, LightGreenColour},
        {{19, 19}, LightGreenColour},
        {{1, 11}, SilverColour},
        {{21, 11}, SilverColour},
        // without a fill the inside keeps what was there
        {{30, 2}, WhiteColour},
        {{50, 20}, WhiteColour},
        {{40, 11}, SilverColour},
    };
    for (const auto &p : probes) {
        SCOPED_TRACE(std::to_string(p.at.x) + "," + std::to_string(p.at.y));
        EXPECT_EQ(pixelAt(image, p.at), p.colour);
    }
}

// Many small triangles, as a large mesh has them, land on the very pixels the painter's own
// drawing gives: in both picture formats, outlined and filled, in two pens, with corners a few
// pixels apart or on one pixel, near and over the image's edges, and among larger triangles,
// small rectangles and lines drawn over them.
TEST(QtDrawingSurface, SmallTrianglesAsThePainterDrawsThem)
{
    const auto pen = [](Rgb colour) {
        QPen p(QColor(colour.red, colour.green, colour.blue));
        p.setWidth(0);
        p.setCapStyle(Qt::SquareCap);
        p.setJoinStyle(Qt::MiterJoin);
        return p;
    };
    std::mt19937 random(11);
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const int spread : {0, 1, 2, 3, 5}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(format)) + " spread " +
                         std::to_string(spread));
            std::uniform_int_distribution<int> x(-3, 63);
            std::uniform_int_distribution<int> y(-3, 43);
            std::uniform_int_distribution<int> step(0, spread);
            QImage drawn(60, 40, format);
            drawn.fill(format == QImage::Format_RGB32 ? silver() : QColor(Qt::transparent));
            QImage stroked = drawn.copy();
            QPainter painter(&stroked);
            painter.setRenderHint(QPainter::Antialiasing, false);
            QPainter surfacePainter(&drawn);
            QtDrawingSurface surface(surfacePainter);
            for (int t = 0; t < 3000; ++t) {
                const Rgb colour = t % 500 < 250 ? NavyColour : WhiteColour;
                surface.setPen(colour);
                painter.setPen(pen(colour));
                if (t % 1000 < 600) {
                    surface.setNoFill();
                    painter.setBrush(Qt::NoBrush);
                } else {
                    surface.setFill(LightGreenColour);
                    painter.setBrush(QColor(LightGreenColour.red, LightGreenColour.green,
                                            LightGreenColour.blue));
                }
                const int grow = t % 97 == 0 ? 20 : 1;
                const PixelPoint a{x(random), y(random)};
                const std::array<PixelPoint, 3> corners{
                    a, PixelPoint{a.x + grow * step(random), a.y - step(random)},
                    PixelPoint{a.x - step(random), a.y + grow * step(random)}};
                surface.polygon(corners);
                const std::array<QPoint, 3> points{QPoint(corners[0].x, corners[0].y),
                                                   QPoint(corners[1].x, corners[1].y),
                                                   QPoint(corners[2].x, corners[2].y)};
                painter.drawPolygon(points.data(), 3);
                if (t % 89 == 0) {
                    surface.fillRect(a.x, a.y, a.x + 2, a.y + 1, YellowColour);
                    painter.fillRect(
                        QRect(a.x, a.y, 2, 1),
                        QColor(YellowColour.red, YellowColour.green, YellowColour.blue));
                }
                if (t % 71 == 0) {
                    const std::array<PixelPoint, 2> line{a, PixelPoint{a.x + 3, a.y + 1}};
                    surface.polyline(line);
                    painter.drawLine(a.x, a.y, a.x + 3, a.y + 1);
                }
            }
            painter.end();
            surface.flush();
            surfacePainter.end();
            EXPECT_EQ(drawn, stroked);
        }
    }
}

TEST_F(QtDrawingSurfaceTest, PolylineJoinsItsPointsWithThePenWithoutClosing)
{
    draw([](DrawingSurface &s) {
        s.setPen(WhiteColour);
        s.setFill(YellowColour);
        const PixelPoint points[] = {{5, 5}, {5, 20}, {25, 20}};
        s.polyline(points);
    });
    EXPECT_EQ(pixelAt(image, {5, 5}), WhiteColour);
    EXPECT_EQ(pixelAt(image, {5, 12}), WhiteColour);
    EXPECT_EQ(pixelAt(image, {25, 20}), WhiteColour);
    // neither filled nor closed
    EXPECT_EQ(pixelAt(image, {10, 15}), SilverColour);
    EXPECT_EQ(pixelAt(image, {15, 12}), SilverColour);
}

TEST_F(QtDrawingSurfaceTest, TextIsBlackAtItsTopLeftCornerOnItsFillOrTransparent)
{
    const std::string label = " 39.1 m ";
    const QFontMetrics metrics(msSansSerif(8));
    const int width = metrics.horizontalAdvance(fromCp1252(label));
    const int height = metrics.height();
    ASSERT_LT(10 + width, image.width());
    ASSERT_LT(4 + 2 * height, image.height());
    draw([&](DrawingSurface &s) {
        s.setPen(WhiteColour);
        s.setFill(YellowColour);
        s.text({10, 2}, label);
        s.setNoFill();
        s.text({10, 4 + height}, label);
        // the pen in force before the texts is back
        const PixelPoint line[] = {{0, 39}, {59, 39}};
        s.polyline(line);
    });
    const int bottom1 = 2 + height;
    // On the fill: the box from the corner over the text's advance and height is yellow where
    // no glyph covers it (the blanks at both ends), and nothing outside it is.
    EXPECT_EQ(pixelAt(image, {10, 2}), YellowColour);
    EXPECT_EQ(pixelAt(image, {10, bottom1 - 1}), YellowColour);
    EXPECT_EQ(pixelAt(image, {10 + width - 1, 2}), YellowColour);
    EXPECT_EQ(pixelAt(image, {10 + width - 1, bottom1 - 1}), YellowColour);
    EXPECT_EQ(pixelAt(image, {9, 2}), SilverColour);
    EXPECT_EQ(pixelAt(image, {10, 1}), SilverColour);
    EXPECT_EQ(pixelAt(image, {10 + width, 2}), SilverColour);
    EXPECT_EQ(pixelAt(image, {10, bottom1}), SilverColour);
    EXPECT_GT(countPixels(image, 10, 2, 10 + width, bottom1, isDark), 10);
    EXPECT_EQ(
        countPixels(image, 10, 2, 10 + width, bottom1, [](Rgb c) { return c == WhiteColour; }), 0);
    // Transparent: the silver shows around black glyphs.
    const int top2 = 4 + height;
    EXPECT_EQ(pixelAt(image, {10, top2}), SilverColour);
    EXPECT_EQ(countPixels(image, 10, top2, 10 + width, top2 + height,
                          [](Rgb c) { return c == YellowColour; }),
              0);
    EXPECT_GT(countPixels(image, 10, top2, 10 + width, top2 + height, isDark), 10);
    EXPECT_EQ(pixelAt(image, {30, 39}), WhiteColour);
}

// A mesh large enough to be drawn in two portions side by side gives the very pixels of one
// walk through its text drawn by the painter alone (a clip keeps the surface from its table of
// small triangles), for every choice, in a large window and in one so small that most
// triangles come from the table.
TEST(MeshImage, TwoPortionsSideBySideGiveThePixelsOfOneWalk)
{
    const GeneratedJob job = generateJob({90, CoordinateType::DA45, 7, JobKind::Aligned});
    ASSERT_GT(job.triangles.size(), std::size_t{1} << 20);
    const GraphicTexts texts{job.coordinates, CoordinateType::DA45, job.triangles};
    const QFont font = msSansSerif(8);
    for (const QSize size : {QSize(900, 700), QSize(260, 200)}) {
        const DrawingArea area{0, 41, size.width(), size.height() - 41};
        for (const GraphicChoices choices : {GraphicChoices{HorizonChoice::Both, false},
                                             GraphicChoices{HorizonChoice::First, false},
                                             GraphicChoices{HorizonChoice::Second, true}}) {
            SCOPED_TRACE(std::to_string(size.width()) + " horizon " +
                         std::to_string(static_cast<int>(choices.horizon)));
            QImage walked(size, QImage::Format_RGB32);
            walked.fill(silver());
            {
                QPainter painter(&walked);
                painter.setFont(font);
                painter.setClipRect(walked.rect());
                QtDrawingSurface surface(painter);
                drawControlGraphic(surface, texts, area, choices);
            }
            EXPECT_EQ(meshImage(texts, choices, size, area, font), walked);
        }
    }
}

} // namespace
} // namespace kubato::test
