// The control-graphic window on the example job. The scene's draw commands are tested on their
// own (tests/graphic), the canvas it draws with in tests/ui/paint; here the pixels of the window
// must show what the scene asked for, at the places it named.

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QProcess>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "map/differencemap.h"
#include "map/maplegend.h"
#include "support/mapjob.h"
#include "support/qt/pdfprinter.h"
#include "support/recordingsurface.h"
#include "ui/graphic/grafikform.h"
#include "ui/imagepixels.h"
#include "ui/look/qtencoding.h"
#include "ui/paint/graphicpictures.h"
#include "ui/programfixture.h"

namespace kubato::test {
namespace {

using namespace Qt::StringLiterals;

std::string describe(Rgb c)
{
    return "(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
           std::to_string(c.blue) + ")";
}

// ---- the window ----

// The pixel at the centroid of a triangle, when it lies at least 3 pixels inside every edge:
// there neither an outline nor a rounding decides its colour.
std::optional<PixelPoint> clearCentre(const std::vector<PixelPoint> &c)
{
    if (c.size() != 3) {
        return std::nullopt;
    }
    const PixelPoint centre{(c[0].x + c[1].x + c[2].x) / 3, (c[0].y + c[1].y + c[2].y) / 3};
    for (std::size_t i = 0; i < 3; ++i) {
        const PixelPoint a = c[i];
        const PixelPoint b = c[(i + 1) % 3];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const double cross =
            double(b.x - a.x) * (centre.y - a.y) - double(b.y - a.y) * (centre.x - a.x);
        if (length == 0.0 || std::abs(cross) / length < 3.0) {
            return std::nullopt;
        }
    }
    return centre;
}

// Whether a pixel lies in the box of one of the texts, which are written over the meshes.
bool underText(const RecordingSurface &scene, const QFontMetrics &metrics, PixelPoint p)
{
    for (const auto &t : scene.texts) {
        const QRect box(t.topLeft.x, t.topLeft.y, metrics.horizontalAdvance(fromCp1252(t.text)),
                        metrics.height());
        if (box.adjusted(-1, -1, 1, 1).contains(p.x, p.y)) {
            return true;
        }
    }
    return false;
}

class GrafikFormTest : public ProgramFixture {
protected:
    TGrafikForm &form() { return windows.grafikForm(); }

    void acceptExampleJob()
    {
        acceptCoordinates(coords45);
        acceptTriangles();
    }
    // Shown without its modal loop, so that a test can click and grab at leisure.
    void showForm()
    {
        form().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    }
    // The tick can only change while a single horizon is chosen.
    void choose(const char *radio, bool pointNumbers)
    {
        click(form(), "RBtn1");
        if (control<QCheckBox>(form(), "CBoxPNr")->isChecked() != pointNumbers) {
            click(form(), "CBoxPNr");
        }
        click(form(), radio);
    }
    QImage grabForm() { return form().grab().toImage(); }
    // The picture inside the drawing area; the tool bar shows the tick itself.
    QImage drawingOf(const QImage &image)
    {
        const DrawingArea area = form().drawingArea();
        return image.copy(area.left, area.top, area.width, area.height);
    }
    // What the scene draws for the window's area and choices.
    RecordingSurface recordScene()
    {
        RecordingSurface recorder;
        const AcceptedCoordinates &c = bench().acceptedCoordinates();
        drawControlGraphic(recorder, {c.text.str(), c.type, bench().acceptedTriangles().text.str()},
                           form().drawingArea(), form().choices());
        return recorder;
    }
};

TEST_F(GrafikFormTest, ToolBarHoldsItsControlsAtTheirPlaces)
{
    const struct {
        const char *name;
        QString caption;
        QRect geometry;
    } controls[] = {
        {"RBtnBeide", u"&Beide Horizonte"_s, {16, 12, 105, 17}},
        {"RBtn1", u"Horizont &1"_s, {120, 12, 97, 17}},
        {"RBtn2", u"Horizont &2"_s, {216, 12, 89, 17}},
        {"CBoxPNr", u"&Pkt.Nr."_s, {360, 12, 65, 17}},
        {"CloseBtn", u"&Schließen"_s, {448, 8, 75, 25}},
        {"RBtnDiff", u"&Differenz"_s, {544, 12, 77, 17}},
        {"DruckenBtn", u"D&rucken"_s, {640, 8, 75, 25}},
    };
    showForm();
    QWidget *panel = control<QWidget>(form(), "GrafikPanel");
    EXPECT_EQ(panel->geometry(), QRect(0, 0, form().width(), 41));
    for (const auto &c : controls) {
        SCOPED_TRACE(c.name);
        auto *button = control<QAbstractButton>(form(), c.name);
        EXPECT_EQ(button->text(), c.caption);
        EXPECT_EQ(button->geometry(), c.geometry);
        EXPECT_EQ(button->parentWidget(), panel);
        EXPECT_TRUE(button->isVisible());
    }
    const struct {
        const char *name;
        QRect geometry;
        int shadow;
    } bevels[] = {
        {"Bevel3", {8, 8, 313, 25}, QFrame::Sunken},
        {"Bevel2", {352, 8, 81, 25}, QFrame::Sunken},
        {"Bevel4", {536, 8, 89, 25}, QFrame::Sunken},
    };
    for (const auto &b : bevels) {
        SCOPED_TRACE(b.name);
        auto *frame = control<QFrame>(*panel, b.name);
        EXPECT_EQ(frame->geometry(), b.geometry);
        EXPECT_EQ(frame->frameShadow(), b.shadow);
    }
    EXPECT_TRUE(control<QRadioButton>(form(), "RBtnBeide")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(form(), "CBoxPNr")->isChecked());
    EXPECT_FALSE(control<QWidget>(form(), "ZeichneHorizont")->isVisible());
    EXPECT_EQ(control<QFrame>(form(), "Bevel1")->frameShadow(), QFrame::Raised);
}

TEST_F(GrafikFormTest, DrawingAreaFillsTheClientAreaBelowTheToolBar)
{
    showForm();
    const QSize sizes[] = {form().size(), {640, 480}, {300, 200}};
    for (const QSize &size : sizes) {
        SCOPED_TRACE(size.width());
        form().resize(size);
        QApplication::processEvents();
        const DrawingArea area = form().drawingArea();
        EXPECT_EQ(area.left, 0);
        EXPECT_EQ(area.top, 41);
        EXPECT_EQ(area.width, form().width());
        EXPECT_EQ(area.bottom(), form().height());
    }
}

// Made as small as it goes, the window still shows its whole tool bar above some drawing area.
TEST_F(GrafikFormTest, AtItsSmallestTheWholeToolBarStaysInSight)
{
    showForm();
    form().resize(100, 100);
    QApplication::processEvents();
    EXPECT_EQ(form().size(), form().minimumSize());
    for (const char *name :
         {"RBtnBeide", "RBtn1", "RBtn2", "CBoxPNr", "CloseBtn", "RBtnDiff", "DruckenBtn"}) {
        SCOPED_TRACE(name);
        const auto *button = control<QWidget>(form(), name);
        const QRect place(button->mapTo(&form(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(form().rect().contains(place));
    }
    EXPECT_GE(form().drawingArea().height, 100);
}

TEST_F(GrafikFormTest, OpensMaximisedAndKeepsItsChoicesBetweenOpenings)
{
    acceptExampleJob();
    inWindow<TGrafikForm>("BtnGrafik", [&](TGrafikForm *window) {
        EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
        click(*window, "RBtn2");
        click(*window, "CBoxPNr");
        click(*window, "CloseBtn");
        EXPECT_FALSE(window->isVisible());
    });
    inWindow<TGrafikForm>("BtnGrafik", [&](TGrafikForm *window) {
        EXPECT_TRUE(control<QRadioButton>(*window, "RBtn2")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(*window, "CBoxPNr")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(*window, "CBoxPNr")->isEnabled());
        EXPECT_EQ(window->choices().horizon, HorizonChoice::Second);
        EXPECT_TRUE(window->choices().pointNumbers);
        click(*window, "CloseBtn");
    });
}

// The points read for the first picture of an opening serve its other pictures; the next
// opening draws the coordinates accepted since.
TEST_F(GrafikFormTest, EveryOpeningDrawsTheCoordinatesAcceptedLast)
{
    acceptExampleJob();
    showForm();
    const QImage first = drawingOf(grabForm());
    click(form(), "RBtn1");
    click(form(), "RBtnBeide");
    EXPECT_EQ(drawingOf(grabForm()), first);
    form().hide();

    // The same points with y and x swapped: the picture is mirrored.
    std::string swapped = readAll(coords45);
    for (std::size_t line = 0; line < swapped.size();) {
        std::size_t end = swapped.find('\n', line);
        end = end == std::string::npos ? swapped.size() : end + 1;
        if (end - line >= 72) {
            for (const std::size_t from : {line + 10, line + 50}) {
                std::swap_ranges(swapped.begin() + static_cast<long>(from),
                                 swapped.begin() + static_cast<long>(from + 10),
                                 swapped.begin() + static_cast<long>(from + 10));
            }
        }
        line = end;
    }
    acceptCoordinates(dir.write("swapped.d45", swapped));
    ASSERT_EQ(bench().acceptedCoordinates().text.str(), swapped);
    showForm();
    const QImage mirrored = drawingOf(grabForm());
    EXPECT_NE(mirrored, first);
    const AcceptedCoordinates &c = bench().acceptedCoordinates();
    const QImage drawn =
        meshImage({c.text.str(), c.type, bench().acceptedTriangles().text.str()}, form().choices(),
                  form().size(), form().drawingArea(), form().font());
    // Inside the bevel frame, whose lines lie on the area's edges.
    const auto inside = [](const QImage &image) {
        return image.copy(1, 1, image.width() - 2, image.height() - 2)
            .convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(inside(mirrored), inside(drawingOf(drawn)));
}

TEST_F(GrafikFormTest, PointNumbersAreOfferedOnlyForASingleHorizon)
{
    acceptExampleJob();
    showForm();
    auto *numbers = control<QCheckBox>(form(), "CBoxPNr");
    EXPECT_FALSE(numbers->isEnabled());
    const struct {
        const char *click;
        bool enabled;
        bool ticked;
    } steps[] = {
        {"RBtn1", true, false}, {"CBoxPNr", true, true},  {"RBtnBeide", false, true},
        {"RBtn2", true, true},  {"CBoxPNr", true, false}, {"RBtnBeide", false, false},
        {"RBtn1", true, false},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.click);
        click(form(), s.click);
        EXPECT_EQ(numbers->isEnabled(), s.enabled);
        EXPECT_EQ(numbers->isChecked(), s.ticked);
        EXPECT_EQ(form().choices().pointNumbers, s.ticked);
    }
}

// Every drawing of a new choice happens inside its own begin and end of the wait cursor, and
// the arrow is back afterwards; a paint that changes nothing shows the kept picture and draws
// nothing.
TEST_F(GrafikFormTest, NewChoicesDrawUnderTheWaitCursorRepaintsDrawNothing)
{
    acceptExampleJob();
    showForm();
    struct PaintWatch : QObject {
        int paints = 0;
        int depthOutside = 0;
        const CountingWaitCursor *cursor = nullptr;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                ++paints;
                depthOutside += cursor->depth;
            }
            return false;
        }
    } watch;
    watch.cursor = &ports.waitCursor;
    form().installEventFilter(&watch);
    const int beginsBefore = ports.waitCursor.begins;
    for (const char *radio : {"RBtn1", "CBoxPNr", "RBtn2", "RBtnBeide"}) {
        SCOPED_TRACE(radio);
        const int begins = ports.waitCursor.begins;
        click(form(), radio);
        EXPECT_EQ(ports.waitCursor.begins, begins + 1);
        EXPECT_EQ(ports.waitCursor.depth, 0);
    }
    const QImage before = grabForm();
    const int drawings = ports.waitCursor.begins;
    for (int i = 0; i < 3; ++i) {
        form().update();
        QApplication::processEvents();
        form().repaint();
    }
    form().removeEventFilter(&watch);
    EXPECT_EQ(ports.waitCursor.begins, drawings);
    EXPECT_GT(watch.paints, 4);
    EXPECT_EQ(watch.depthOutside, 0);
    EXPECT_EQ(ports.waitCursor.begins - beginsBefore, 4);
    EXPECT_EQ(grabForm(), before);
    // A new size draws anew.
    form().resize(form().width() - 40, form().height() - 30);
    QApplication::processEvents();
    form().repaint();
    EXPECT_EQ(ports.waitCursor.begins, drawings + 1);
}

// The example job: two horizons (KZ 23 and 25) over 18 points, 39.1 m by 45.3 m.
TEST_F(GrafikFormTest, ExampleJobIsDrawnInTheColoursOfEachChoice)
{
    acceptExampleJob();
    showForm();
    const struct {
        const char *radio;
        bool filled;
        Rgb lastPen; // the pen of the triangles drawn last
    } cases[] = {
        {"RBtnBeide", false, WhiteColour},
        {"RBtn1", true, NavyColour},
        {"RBtn2", true, WhiteColour},
    };
    const QFontMetrics metrics(form().font());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.radio);
        choose(c.radio, false);
        const QImage image = grabForm();
        const RecordingSurface scene = recordScene();
        const DrawingArea area = form().drawingArea();

        // the area inside the bevel is silver
        EXPECT_EQ(pixelAt(image, {area.left + 2, area.top + 2}), SilverColour);
        EXPECT_EQ(pixelAt(image, {area.left + area.width - 3, area.bottom() - 3}), SilverColour);

        int meshTriangles = 0;
        int centresProbed = 0;
        for (const auto &p : scene.polygons) {
            if (p.pen == BlackColour) {
                continue; // an arrowhead of the dimension lines
            }
            ++meshTriangles;
            EXPECT_EQ(p.fill.has_value(), c.filled);
            const std::optional<PixelPoint> centre = clearCentre(p.corners);
            if (centre && !underText(scene, metrics, *centre)) {
                ++centresProbed;
                EXPECT_EQ(pixelAt(image, *centre), c.filled ? LightGreenColour : SilverColour)
                    << describe(pixelAt(image, *centre)) << " at " << centre->x << "," << centre->y;
            }
        }
        EXPECT_GT(meshTriangles, 0);
        EXPECT_GE(centresProbed, meshTriangles / 2);

        // The corners of the triangles drawn last are in their pen. (With both horizons the
        // white lines of the second pass close to the navy corners of the first.)
        const RecordingSurface::Polygon &last = scene.polygons.at(std::size_t(meshTriangles) - 1);
        for (const PixelPoint &corner : last.corners) {
            if (underText(scene, metrics, corner)) {
                continue;
            }
            EXPECT_EQ(pixelAt(image, corner), c.lastPen)
                << describe(pixelAt(image, corner)) << " at " << corner.x << "," << corner.y;
        }
        if (std::string(c.radio) == "RBtnBeide") {
            const RecordingSurface::Polygon &first = scene.polygons.front();
            EXPECT_EQ(first.pen, NavyColour);
            EXPECT_EQ(pixelAt(image, first.corners[0]), NavyColour);
        }

        // the extents in metres on yellow, the blank before the number showing the box
        int labels = 0;
        for (const auto &t : scene.texts) {
            if (t.fill != YellowColour) {
                continue;
            }
            ++labels;
            SCOPED_TRACE(t.text);
            const int width = metrics.horizontalAdvance(fromCp1252(t.text));
            EXPECT_EQ(pixelAt(image, t.topLeft), YellowColour);
            EXPECT_GT(countPixels(image, t.topLeft.x, t.topLeft.y, t.topLeft.x + width,
                                  t.topLeft.y + metrics.height(), isDark),
                      10);
        }
        EXPECT_EQ(labels, 2);
    }
}

TEST_F(GrafikFormTest, PointNumbersAreWrittenAtTheCornersOfASingleHorizonOnly)
{
    acceptExampleJob();
    showForm();
    for (const char *radio : {"RBtnBeide", "RBtn1", "RBtn2"}) {
        SCOPED_TRACE(radio);
        choose(radio, false);
        const QImage plain = grabForm();
        choose(radio, true);
        const QImage numbered = grabForm();
        const RecordingSurface scene = recordScene();
        if (std::string(radio) == "RBtnBeide") {
            EXPECT_EQ(scene.texts.size(), 4u); // only the dimension texts
            EXPECT_EQ(drawingOf(numbered), drawingOf(plain));
            continue;
        }
        int numbers = 0;
        for (const auto &t : scene.texts) {
            if (t.fill.has_value()) {
                continue;
            }
            ++numbers;
            // a seven-digit number right of and below its corner, black on the picture
            const int width = QFontMetrics(form().font()).horizontalAdvance(fromCp1252(t.text));
            EXPECT_GT(countPixels(numbered, t.topLeft.x, t.topLeft.y, t.topLeft.x + width,
                                  t.topLeft.y + 12, isDark),
                      countPixels(plain, t.topLeft.x, t.topLeft.y, t.topLeft.x + width,
                                  t.topLeft.y + 12, isDark))
                << t.text;
        }
        EXPECT_GT(numbers, 0);
        EXPECT_NE(drawingOf(numbered), drawingOf(plain));
    }
}

TEST_F(GrafikFormTest, WithoutAcceptedTextsOnlyTheAreaIsDrawn)
{
    showForm();
    click(form(), "RBtn1");
    const QImage image = grabForm();
    const DrawingArea area = form().drawingArea();
    EXPECT_EQ(countPixels(image, area.left + 1, area.top + 1, area.left + area.width - 1,
                          area.bottom() - 1, [](Rgb c) { return c != SilverColour; }),
              0);
}

// ---- the difference map ----

// The map job (tests/support/mapjob.h) run in case 1: KZ 1 over KZ 2, left half 1 m below,
// right half 1 m above, a strip of the upper horizon alone.
class DifferenzTest : public GrafikFormTest {
protected:
    void runMapJob()
    {
        const MapJob job = mapJob();
        triangles = dir.write("karte.d58", job.triangles);
        acceptCoordinates(dir.write("karte.d30", job.coordinates), false);
        acceptTriangles();
        acceptControlValues();
        click(main(), "BtnStart");
        ASSERT_NE(bench().lastRun(), nullptr);
    }
    // Waits for the map drawn beside the window's thread.
    void waitForMap()
    {
        QElapsedTimer clock;
        clock.start();
        while (form().mapPending() && clock.elapsed() < 20000) {
            QTest::qWait(5);
        }
        ASSERT_FALSE(form().mapPending());
        QApplication::processEvents();
    }
    // Where the map places a plan point in the window.
    PixelPoint mapPixel(double y, double x)
    {
        const DrawingArea area =
            mapAreaBesideLegend(form().drawingArea(), QFontMetrics(form().font()).height());
        const Extent extent{0, 24, 0, 10}; // the job's points
        return Placement(extent, area).pixel({{}, y, x});
    }
};

TEST_F(DifferenzTest, OfferedAfterARunInCasesOneToThreeOnly)
{
    auto *diff = control<QRadioButton>(form(), "RBtnDiff");
    const MapJob job = mapJob();
    triangles = dir.write("karte.d58", job.triangles);
    acceptCoordinates(dir.write("karte.d30", job.coordinates), false);
    acceptTriangles();
    acceptControlValues();
    showForm();
    EXPECT_FALSE(diff->isEnabled()); // no run yet
    form().hide();
    click(main(), "BtnStart");
    showForm();
    EXPECT_TRUE(diff->isEnabled());
    click(form(), "RBtnDiff");
    EXPECT_TRUE(form().differenceChosen());
    EXPECT_FALSE(control<QCheckBox>(form(), "CBoxPNr")->isEnabled());
    waitForMap();
    form().hide();
    // A new job begins: no run, no map, and the meshes are chosen again.
    click(main(), "SBtnRadi");
    showForm();
    EXPECT_FALSE(diff->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(form(), "RBtnBeide")->isChecked());
}

TEST_F(DifferenzTest, HalvesOnOppositeSidesStripHatchedLegendFitsTheData)
{
    runMapJob();
    showForm();
    click(form(), "RBtn1");
    const QImage meshes = grabForm();
    click(form(), "RBtnDiff");
    // Until the map is ready the picture before it stays.
    EXPECT_TRUE(form().mapPending());
    EXPECT_EQ(drawingOf(grabForm()), drawingOf(meshes));
    waitForMap();
    const QImage image = grabForm();

    const MapScale scale = MapScale::forRange(-1.0, 1.0);
    EXPECT_EQ(pixelAt(image, mapPixel(3, 2)), scale.colourOf(-5));
    EXPECT_EQ(pixelAt(image, mapPixel(13, 2)), scale.colourOf(5));
    const PixelPoint stripLow = mapPixel(20.5, 9.5);
    const PixelPoint stripHigh = mapPixel(23.5, 0.5);
    const auto count = [&](Rgb colour) {
        return countPixels(image, stripLow.x, stripLow.y, stripHigh.x, stripHigh.y,
                           [&](Rgb c) { return c == colour; });
    };
    EXPECT_GT(count(UpperOnlyHatch), 20);
    EXPECT_GT(count(OneHorizonGround), 100);
    EXPECT_EQ(count(LowerOnlyHatch), 0);
    EXPECT_EQ(count(scale.colourOf(5)), 0);

    // The legend at the right edge, on white, with the colours of the outermost classes
    // the data reaches, and dark text beside them.
    const DrawingArea area = form().drawingArea();
    const int legendLeft = area.left + area.width -
                           mapLegendWidth(QFontMetrics(form().font()).height()) -
                           QFontMetrics(form().font()).height();
    const auto inLegend = [&](auto test) {
        return countPixels(image, legendLeft, area.top, area.left + area.width - 1,
                           area.top + area.height / 2, test);
    };
    for (const int cls : {5, 0, -5}) {
        SCOPED_TRACE(cls);
        EXPECT_GT(inLegend([&](Rgb c) { return c == scale.colourOf(cls); }), 50);
    }
    EXPECT_GT(inLegend([](Rgb c) { return c == UpperOnlyHatch; }), 5);
    EXPECT_GT(inLegend([](Rgb c) { return c == LowerOnlyHatch; }), 5);
    EXPECT_GT(inLegend(isDark), 500);

    // Shown again, the kept map costs nothing.
    const int drawings = ports.waitCursor.begins;
    form().repaint();
    EXPECT_EQ(ports.waitCursor.begins, drawings);
    EXPECT_FALSE(form().mapPending());
    EXPECT_EQ(grabForm(), image);
}

TEST_F(DifferenzTest, PrintsThePictureUnderItsHead)
{
    runMapJob();
    showForm();
    click(form(), "RBtnDiff");
    waitForMap();
    ports.printDialog.cancel = false;
    click(form(), "DruckenBtn");
    ASSERT_EQ(ports.printDialog.jobs.size(), 1u);
    const RecordingPrinter &printer = ports.printDialog.jobs.front();
    const std::vector<std::string> texts = printer.only("text");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_NE(texts[0].find("KUBATO 5.1 - Kontrollgrafik: Differenz"), std::string::npos);
    EXPECT_NE(texts[1].find("Position: "), std::string::npos);
    EXPECT_NE(texts[2].find("Datum: "), std::string::npos);
    EXPECT_NE(texts[3].find("Fall: 1"), std::string::npos);
    const std::vector<std::string> pictures = printer.only("picture");
    ASSERT_EQ(pictures.size(), 1u);
    // The whole width of the page, below the head.
    EXPECT_EQ(pictures[0].rfind("picture 0,", 0), 0u) << pictures[0];
    const MapScale scale = MapScale::forRange(-1.0, 1.0);
    const auto has = [&](Rgb colour) {
        const std::uint32_t argb =
            0xff000000u |
            static_cast<std::uint32_t>(colour.red << 16 | colour.green << 8 | colour.blue);
        return std::find(printer.lastPicture().begin(), printer.lastPicture().end(), argb) !=
               printer.lastPicture().end();
    };
    EXPECT_TRUE(has(scale.colourOf(5)));
    EXPECT_TRUE(has(scale.colourOf(-5)));
    EXPECT_TRUE(has(UpperOnlyHatch));

    // The meshes print the same way, a cancelled dialog prints nothing.
    click(form(), "RBtn2");
    click(form(), "DruckenBtn");
    ASSERT_EQ(ports.printDialog.jobs.size(), 2u);
    EXPECT_NE(ports.printDialog.jobs.back().only("text")[0].find("Horizont 2"), std::string::npos);
    ports.printDialog.cancel = true;
    click(form(), "DruckenBtn");
    EXPECT_EQ(ports.printDialog.jobs.size(), 2u);
}

// Through Qt to a PDF file: one page, the head readable as text, the map as a picture that
// fills the page's width.
TEST_F(DifferenzTest, PrintsTheMapToAPdfPage)
{
    runMapJob();
    const QString pdf = QString::fromStdString(dir.path() + "/karte.pdf");
    PdfPrintDialog dialog(pdf);
    TGrafikForm window(bench(), ports.waitCursor, dialog, ports.clock);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    click(window, "RBtnDiff");
    click(window, "DruckenBtn");

    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {pdf, u"-"_s});
    ASSERT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) missing?";
    ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_EQ(text.count(u'\f'), 1);
    for (const QString &expected :
         {u"KUBATO 5.1 - Kontrollgrafik: Differenz"_s, u"Position:"_s, u"Datum:"_s, u"Fall: 1"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    QProcess images;
    images.start(u"pdfimages"_s, {u"-list"_s, pdf});
    ASSERT_TRUE(images.waitForFinished(30000));
    const QStringList rows = QString::fromUtf8(images.readAllStandardOutput()).split(u'\n');
    ASSERT_GE(rows.size(), 3);
    EXPECT_TRUE(rows[2].simplified().startsWith(u"1 0 image 1000 "_s)) << rows[2].toStdString();
}

} // namespace
} // namespace kubato::test
