#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "common/cp1252.h"
#include "job/prismexport.h"
#include "job/workbench.h"
#include "support/examplejob.h"
#include "support/portdoubles.h"
#include "support/reblines.h"
#include "support/recordingobserver.h"

namespace kubato {
namespace {

// The example job accepted in a workbench, with files in a temporary directory.
class WorkbenchRunTest : public ::testing::Test {
protected:
    WorkbenchRunTest()
    {
        const test::ExampleJobFiles example = test::writeExampleJob(dir);
        coords = example.coordinates;
        triangles = example.triangles;
        // the same mesh with a corner that the coordinates lack
        std::string missing = test::readAll(triangles);
        missing.replace(missing.find("2300012"), 7, "2399999");
        missingTriangles = dir.write("fehlt.d58", missing);
    }

    test::TempDir dir;
    std::string coords, triangles, missingTriangles;
    Workbench bench;
    test::RecordingMessageBox box;
    test::FixedClock clock;
};

TEST_F(WorkbenchRunTest, RunEndsInTheComputedState)
{
    test::acceptJob(bench, coords, triangles);
    test::RecordingObserver observer;
    bool statusLineMatched = true;
    observer.onStatus = [&](std::string_view text) {
        statusLineMatched = statusLineMatched && bench.main().BerDreiSText == text;
    };
    bench.start(box, clock, &observer);

    const MainWindowState &m = bench.main();
    EXPECT_EQ(m.VolLabel, " Volumen = 2805.297 m3");
    EXPECT_EQ(m.ErrLabel, "");
    EXPECT_EQ(m.BerDreiSText, " 29 Dreieck(e) berechnet ");
    EXPECT_TRUE(m.BtnErg && m.BtnProto && m.BtnGrafik && m.BtnStart);
    // The golden files hold the lists as they are copied, with a break after the last line.
    EXPECT_EQ(bench.protocol().text() + "\r\n",
              test::readAll(test::dataPath("calc/example_case1.protocol.txt")));
    EXPECT_EQ(bench.result().text() + "\r\n",
              test::readAll(test::dataPath("calc/example_case1.result.txt")));
    EXPECT_TRUE(box.shown.empty());

    ASSERT_EQ(observer.texts.size(), 7u);
    EXPECT_EQ(observer.texts.front(), "1/6  DA59 Überprüfen und Fallunterscheidung"_cp);
    EXPECT_EQ(observer.texts.back(), " 29 Dreieck(e) berechnet ");
    EXPECT_TRUE(statusLineMatched);

    // a second run gives the same lists, not a second copy after the first
    const TextList protocol = bench.protocol();
    const TextList result = bench.result();
    bench.start(box, clock);
    EXPECT_EQ(bench.protocol(), protocol);
    EXPECT_EQ(bench.result(), result);
}

// Texts typed into the dialog and cancelled stay in its fields but reach no run: the run takes
// the values as the last OK accepted them, which Label57 and Label59 show.
TEST_F(WorkbenchRunTest, FieldsEditedAndCancelledReachNoRun)
{
    test::acceptJob(bench, coords, triangles);
    const MainWindowState accepted = bench.main();
    const FieldTexts acceptedFields = bench.fields();
    // a case-0 KZ, another reference height and position, a control value out of range
    const std::pair<Field, const char *> edits[] = {
        {Field::KZU, "0"}, {Field::KOBH, "1"}, {Field::POS, "fehler"}, {Field::KWYX, "-1"}};
    for (const auto &[field, text] : edits) {
        bench.setField(field, text);
    }
    bench.controlValuesDialogClosed();
    EXPECT_EQ(bench.acceptedFields(), acceptedFields);
    ASSERT_TRUE(bench.main().BtnStart);
    bench.start(box, clock);
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(bench.main().VolLabel, " Volumen = 2805.297 m3");
    EXPECT_EQ(bench.main().Label57, accepted.Label57);
    EXPECT_EQ(bench.main().Label59, accepted.Label59);
    EXPECT_EQ(bench.protocol().text() + "\r\n",
              test::readAll(test::dataPath("calc/example_case1.protocol.txt")));
    EXPECT_EQ(bench.result().text() + "\r\n",
              test::readAll(test::dataPath("calc/example_case1.result.txt")));
    // the dialog shows the edits at its next showing
    for (const auto &[field, text] : edits) {
        EXPECT_EQ(bench.field(field), text);
    }

    // An OK that ends in the box of a job without a case accepts nothing either.
    bench.setField(Field::KOBH, "3");
    bench.setField(Field::POS, "bsp");
    bench.setField(Field::KWYX, "50");
    bench.setField(Field::ZDZU, "0");
    ASSERT_EQ(bench.acceptControlValues().outcome, ControlValuesCheck::Outcome::NoCase);
    EXPECT_EQ(bench.acceptedFields(), acceptedFields);
    bench.start(box, clock);
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(bench.main().VolLabel, " Volumen = 2805.297 m3");

    bench.reset();
    EXPECT_EQ(bench.acceptedFields(), FieldTexts{});
}

TEST_F(WorkbenchRunTest, MissingCoordinatesSetErrLabelUntilTheNextRun)
{
    test::acceptJob(bench, coords, missingTriangles);
    bench.start(box, clock);
    EXPECT_EQ(bench.main().ErrLabel,
              " Berechnung fehlerhaft !    Koordinaten teilweise nicht gefunden,   Protokoll "
              "ansehen,    Dateien  richtig gewählt ??"_cp);

    test::acceptJob(bench, coords, triangles);
    test::RecordingObserver observer;
    bool errLabelEmpty = true;
    observer.onStatus = [&](std::string_view) {
        errLabelEmpty = errLabelEmpty && bench.main().ErrLabel.empty();
    };
    bench.start(box, clock, &observer);
    EXPECT_TRUE(errLabelEmpty);
    EXPECT_EQ(bench.main().ErrLabel, "");
}

// The start button stays enabled when a new text is opened or edited but not checked, or the
// data type is switched after acceptance; a check, failed or not, takes it back with the third
// lamp until the values are confirmed again. Either way the run computes the texts that Label30
// and Label58 name.
TEST_F(WorkbenchRunTest, RunComputesTheAcceptedTexts)
{
    test::acceptJob(bench, coords, triangles);
    bench.start(box, clock);
    const TextList protocol = bench.protocol();
    const TextList result = bench.result();

    struct Step {
        const char *name;
        std::function<void()> change;
        bool takesStartBack;
    };
    // named so that opening it prefills the same position name
    const std::string faulty = dir.write("bsp.txt", "45\r\n");
    const Step steps[] = {
        {"new coordinates opened, not checked",
         [&] { ASSERT_TRUE(bench.openCoordinateFile(triangles).ok); }, false},
        {"new coordinates failed their check",
         [&] {
             ASSERT_TRUE(bench.openCoordinateFile(faulty).ok);
             ASSERT_FALSE(bench.checkCoordinates().accepted);
         },
         true},
        {"data type switched", [&] { bench.setCoordinateType(CoordinateType::DA30); }, false},
        {"triangle text edited, window cancelled",
         [&] { bench.setTriangleText(test::da58Line(23, 1, "2300001", "2300002", "9")); }, false},
        {"new triangles opened, not checked",
         [&] { ASSERT_TRUE(bench.openTriangleFile(missingTriangles).ok); }, false},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(bench.main().BtnStart, !step.takesStartBack);
        EXPECT_EQ(bench.main().SBtnAmp57, !step.takesStartBack);
        if (step.takesStartBack) {
            ASSERT_EQ(bench.acceptControlValues().outcome, ControlValuesCheck::Outcome::Accepted);
        }
        ASSERT_TRUE(bench.main().BtnStart);
        bench.start(box, clock);
        EXPECT_EQ(bench.protocol().lines(), protocol.lines());
        EXPECT_EQ(bench.result().lines(), result.lines());
        EXPECT_EQ(bench.main().ErrLabel, "");
    }
}

// What works on the run's job after it (the horizon comparison) reads the job the run
// computed, whatever was opened since, and nothing before the first run or after a reset.
TEST_F(WorkbenchRunTest, TheLastRunKeepsItsJob)
{
    EXPECT_EQ(bench.lastRun(), nullptr);
    test::acceptJob(bench, coords, triangles);
    bench.start(box, clock);
    const double totalVolume = bench.TotalVolume();
    ASSERT_TRUE(bench.openTriangleFile(missingTriangles).ok);
    ASSERT_TRUE(bench.checkTriangles().accepted);

    const RunRecord *run = bench.lastRun();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->calcCase, 1);
    EXPECT_EQ(run->date.year, clock.today().year);
    EXPECT_EQ(run->TotalVolume, totalVolume);
    EXPECT_EQ(static_cast<long>(run->tables.points->size()), bench.PointCount());
    const HorizonComparison comparison = compareRun(*run);
    EXPECT_NEAR(comparison.upper.planArea, 1335.015, 5e-4);
    EXPECT_NEAR(comparison.lower.planArea, 1055.385, 5e-4);
    EXPECT_NEAR(comparison.volumeDifference(), run->TotalVolume, 1e-9 * comparison.upper.volume);

    EXPECT_TRUE(bench.canCompareHorizons());

    bench.reset();
    EXPECT_EQ(bench.lastRun(), nullptr);
    EXPECT_FALSE(bench.canCompareHorizons());
}

// The tables the checks filled are the job's tables: the run reads them in place and leaves
// them as they were, its record keeps the very same ones, and a second start, the comparison and
// the prism file read them again instead of filling new ones from the texts.
TEST_F(WorkbenchRunTest, TheRunReadsTheCheckedTablesAndLeavesThemAsTheyWere)
{
    test::acceptJob(bench, coords, triangles);
    const JobTables accepted = bench.acceptedTables();
    const TTriangleTable before = accepted.triangles->table;
    const JobTables filled =
        fillJobTables(test::readAll(coords), CoordinateType::DA45, test::readAll(triangles));
    ASSERT_EQ(accepted.points->size(), filled.points->size());
    ASSERT_EQ(before.size(), filled.triangles->table.size());

    bench.start(box, clock);
    const TextList protocol = bench.protocol();
    const TextList result = bench.result();
    const RunRecord *run = bench.lastRun();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->tables.points, accepted.points);
    EXPECT_EQ(run->tables.triangles, accepted.triangles);
    EXPECT_EQ(bench.acceptedTables().points, accepted.points);
    EXPECT_EQ(bench.acceptedTables().triangles, accepted.triangles);
    ASSERT_EQ(accepted.triangles->table.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const TTriangle &now = accepted.triangles->table[i];
        EXPECT_TRUE(now.p1 == before[i].p1 && now.p2 == before[i].p2 && now.p3 == before[i].p3 &&
                    now.ident == before[i].ident);
    }

    // Every reader of the run's job takes the tables from its record.
    const RunInput input = runInputOf(*run);
    EXPECT_EQ(input.pointTable, accepted.points);
    EXPECT_EQ(input.triangleTable, accepted.triangles);
    const HorizonComparison *comparison = bench.lastRunComparison();
    ASSERT_NE(comparison, nullptr);
    EXPECT_EQ(comparison->upper.triangles + comparison->lower.triangles,
              static_cast<long>(before.size()));
    EXPECT_EQ(bench.lastRunComparison(), comparison);
    std::ostringstream prisms;
    ASSERT_TRUE(writeRunPrisms(*run, prisms));
    const std::string csv = prisms.str();
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), static_cast<long>(before.size()) + 1);

    bench.start(box, clock);
    EXPECT_EQ(bench.protocol().lines(), protocol.lines());
    EXPECT_EQ(bench.result().lines(), result.lines());
    EXPECT_EQ(bench.lastRun()->tables.triangles, accepted.triangles);

    // A text checked after the run brings its own table; the record keeps the run's.
    ASSERT_TRUE(bench.openTriangleFile(missingTriangles).ok);
    ASSERT_TRUE(bench.checkTriangles().accepted);
    EXPECT_NE(bench.acceptedTables().triangles, accepted.triangles);
    EXPECT_EQ(bench.acceptedTables().points, accepted.points);
    EXPECT_EQ(bench.lastRun()->tables.triangles, accepted.triangles);
}

// A check begun when a text is opened stands in for OK's check only while the text and the data
// type are those it checked. Each case drives one Workbench that begins the checks ahead and one
// that does not through the same steps; both must end alike, down to the run's lists.
TEST_F(WorkbenchRunTest, CheckBegunAheadEndsAsTheCheckAtOk)
{
    enum class Triangles { AsOpened, Edited, OtherFileOpened };
    struct Case {
        const char *name;
        CoordinateType openedAs;  // the data type chosen when the coordinates were opened
        CoordinateType checkedAs; // the one chosen at OK
        Triangles triangleText = Triangles::AsOpened;
        int checks = 1;
    };
    const Case cases[] = {
        {"nothing changed", CoordinateType::DA45, CoordinateType::DA45},
        {"data type switched after opening", CoordinateType::DA30, CoordinateType::DA45},
        {"the faulty type taken as chosen", CoordinateType::DA30, CoordinateType::DA30},
        {"triangle text edited after opening", CoordinateType::DA45, CoordinateType::DA45,
         Triangles::Edited},
        {"another file opened before OK", CoordinateType::DA45, CoordinateType::DA45,
         Triangles::OtherFileOpened},
        {"checked twice", CoordinateType::DA45, CoordinateType::DA45, Triangles::AsOpened, 2},
    };
    const std::string editedTriangles = test::readAll(missingTriangles);
    // Drives a Workbench through the case and keeps the message list of each check in lists.
    const auto drive = [&](Workbench &b, bool ahead, const Case &c, std::string &lists) {
        ASSERT_TRUE(b.openCoordinateFile(coords).ok);
        if (ahead) {
            b.checkCoordinatesAhead(c.openedAs);
        }
        b.setCoordinateType(c.checkedAs);
        for (int k = 0; k < c.checks; ++k) {
            b.checkCoordinates();
            lists += b.messages().text();
        }
        ASSERT_TRUE(b.openTriangleFile(triangles).ok);
        if (ahead) {
            b.checkTrianglesAhead();
        }
        if (c.triangleText == Triangles::Edited) {
            b.setTriangleText(editedTriangles);
        } else if (c.triangleText == Triangles::OtherFileOpened) {
            ASSERT_TRUE(b.openTriangleFile(missingTriangles).ok);
        }
        for (int k = 0; k < c.checks; ++k) {
            b.checkTriangles();
            lists += b.messages().text();
        }
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Workbench plain;
        Workbench ahead;
        std::string plainLists, aheadLists;
        drive(plain, false, c, plainLists);
        drive(ahead, true, c, aheadLists);
        EXPECT_EQ(aheadLists, plainLists);
        EXPECT_EQ(ahead.PointCount(), plain.PointCount());
        EXPECT_EQ(ahead.TriangleCount(), plain.TriangleCount());
        EXPECT_EQ(ahead.CoordinatesReady(), plain.CoordinatesReady());
        EXPECT_EQ(ahead.TrianglesReady(), plain.TrianglesReady());
        EXPECT_EQ(ahead.fields(), plain.fields());
        if (plain.CoordinatesReady() && plain.TrianglesReady()) {
            for (Workbench *b : {&plain, &ahead}) {
                ASSERT_EQ(b->acceptControlValues().outcome, ControlValuesCheck::Outcome::Accepted);
                b->start(box, clock);
            }
            EXPECT_EQ(ahead.protocol().text(), plain.protocol().text());
            EXPECT_EQ(ahead.result().text(), plain.result().text());
        }
    }
}

} // namespace
} // namespace kubato
