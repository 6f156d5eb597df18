/*
 * Exercises Workbench's window state step by step. Opening a file sets a caption and the position
 * field. A check fills counts and fields, and lights the file's lamp only when the file is
 * accepted. Accepting the control values lights the third lamp and, once both files are accepted,
 * enables start; a later check of either file takes both back until the values are accepted again.
 * Reset keeps the counts, the data type and the position but forgets every acceptance. The last
 * test checks that opening a LandXML file in both windows at once ends as opening it in each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/lines.h"
#include "job/workbench.h"
#include "landxmlwriter.h"
#include "support/examplejob.h"

namespace kubato {
namespace {

// A job with the sample files copied into a temporary directory.
class WorkbenchTest : public ::testing::Test {
protected:
    WorkbenchTest()
    {
        // Captions and labels show these paths lowered. The position field takes the name before
        // the first dot, lowered, so Bsp.D45 puts bsp there and Mess.Punkte.d30 below puts mess.
        const test::ExampleJobFiles example = test::writeExampleJob(dir, "Bsp.D45", "Bsp.D58");
        coords = example.coordinates;
        triangles = example.triangles;
        // A single line with 46 in column 1. Its check fails with four messages and counts one
        // point, and its name makes the position falsch.
        faultyCoords = dir.write("falsch.d45", ColumnLine().at(1, "46").str());
    }

    void acceptCoordinates(const std::string &path)
    {
        // The sample coordinates are DA45 and a fresh Workbench starts on DA30, under which the
        // same file fails with twelve messages, so the type is chosen before opening.
        bench.setCoordinateType(CoordinateType::DA45);
        ASSERT_TRUE(bench.openCoordinateFile(path).ok);
        ASSERT_TRUE(bench.checkCoordinates().accepted);
    }
    void acceptTriangles()
    {
        ASSERT_TRUE(bench.openTriangleFile(triangles).ok);
        ASSERT_TRUE(bench.checkTriangles().accepted);
    }
    void acceptAll() { test::acceptJob(bench, coords, triangles); }
    // Captions, Label30 and Label58 hold the path with its ASCII letters lowered, so the
    // expectations go through this.
    std::string lower(const std::string &path) { return lowerAsciiLetters(path); }

    test::TempDir dir;
    std::string coords, triangles, faultyCoords;
    Workbench bench;
};

TEST_F(WorkbenchTest, FreshStart)
{
    const MainWindowState &m = bench.main();
    EXPECT_FALSE(m.SBtnAmp30 || m.SBtnAmp58 || m.SBtnAmp57);
    EXPECT_FALSE(m.BtnDa57 || m.BtnStart || m.BtnGrafik || m.BtnProto || m.BtnErg);
    for (const auto *label : {&m.Label30, &m.Label58, &m.Label57, &m.Label59, &m.VolLabel,
                              &m.BerDreiSText, &m.ErrLabel}) {
        EXPECT_EQ(*label, "");
    }
    EXPECT_EQ(bench.coordinateCaption(), "  DA30/DA45");
    EXPECT_EQ(bench.triangleCaption(), "  DA58");
    EXPECT_EQ(bench.coordinateType(), CoordinateType::DA30);
    // The eight field texts run KOBH, KWYX, KWZ, POS, KZO, ZDZO, KZU, ZDZU, as Label57 and Label59
    // print them; only the first three start with values.
    EXPECT_EQ(bench.fields(), FieldTexts({"200", "50", "5", "", "", "", "", ""}));
    EXPECT_FALSE(bench.CoordinatesReady() || bench.TrianglesReady() || bench.ControlValuesReady());
}

TEST_F(WorkbenchTest, OpeningSetsCaptionAndPositionOnly)
{
    // Opening a coordinate file fills the caption and POS, but the coordinate text stays empty and
    // no lamp lights. Opening the triangle file below does show its text.
    const std::string path = dir.write("Mess.Punkte.d30", "3023\r\n");
    ASSERT_TRUE(bench.openCoordinateFile(path).ok);
    EXPECT_EQ(bench.coordinateCaption(), " KUBATO 5.1     " + lower(path));
    EXPECT_EQ(bench.field(Field::POS), "mess");
    EXPECT_EQ(bench.coordinateText(), "");
    EXPECT_FALSE(bench.main().SBtnAmp30);

    ASSERT_TRUE(bench.openTriangleFile(triangles).ok);
    EXPECT_EQ(bench.triangleCaption(), " KUBATO 5.1     " + lower(triangles));
    EXPECT_EQ(bench.triangleText(), test::readAll(triangles));
}

TEST_F(WorkbenchTest, UnreadableFileLeavesAnEmptyViewAndTheOldCaption)
{
    ASSERT_TRUE(bench.openCoordinateFile(coords).ok);
    const std::string caption = bench.coordinateCaption();
    // A directory as path fails with a message naming it. The view is emptied, but the caption and
    // position of the file opened before stay.
    const OpenOutcome outcome = bench.openCoordinateFile(dir.path());
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error,
              "Die Datei \"" + dir.path() +
                  "\" kann nicht gelesen werden: das ist ein Verzeichnis, keine Datei.");
    EXPECT_EQ(bench.coordinateText(), "");
    EXPECT_EQ(bench.coordinateCaption(), caption);
    EXPECT_EQ(bench.field(Field::POS), "bsp");

    ASSERT_TRUE(bench.openTriangleFile(triangles).ok);
    // A file that does not exist also fails and empties the triangle view.
    EXPECT_FALSE(bench.openTriangleFile(dir.path() + "/fehlt.d58").ok);
    EXPECT_EQ(bench.triangleText(), "");
}

TEST_F(WorkbenchTest, CoordinatesThenTriangles)
{
    acceptCoordinates(coords);
    EXPECT_TRUE(bench.main().SBtnAmp30);
    EXPECT_EQ(bench.main().Label30, " " + lower(coords));
    EXPECT_FALSE(bench.main().BtnDa57 || bench.main().BtnGrafik || bench.main().BtnStart);
    // The point count and KOBH come from the accepted coordinate file; Da57, graphics and start
    // wait for the triangles.
    EXPECT_EQ(bench.PointCount(), 18);
    EXPECT_EQ(bench.field(Field::KOBH), "3.000");

    acceptTriangles();
    EXPECT_TRUE(bench.main().SBtnAmp58);
    EXPECT_EQ(bench.main().Label58, " " + lower(triangles));
    EXPECT_TRUE(bench.main().BtnDa57 && bench.main().BtnGrafik);
    // Start still waits for the control values, although the triangle check filled the horizon
    // fields.
    EXPECT_FALSE(bench.main().BtnStart);
    EXPECT_EQ(bench.TriangleCount(), 29);
    EXPECT_EQ(bench.fields(), FieldTexts({"3.000", "50", "5", "bsp", "23", "0", "25", "0"}));
}

TEST_F(WorkbenchTest, CheckOutcomeCarriesTheCountBox)
{
    bench.setCoordinateType(CoordinateType::DA45);
    ASSERT_TRUE(bench.openCoordinateFile(coords).ok);
    const CheckOutcome c = bench.checkCoordinates();
    EXPECT_EQ(c.countCaption, "Anzahl Koordinaten in DA30/45");
    EXPECT_EQ(c.countText, "18");
    ASSERT_TRUE(bench.openTriangleFile(triangles).ok);
    const CheckOutcome t = bench.checkTriangles();
    EXPECT_EQ(t.countCaption, "Anzahl Dreiecke in DA58");
    EXPECT_EQ(t.countText, "29");
}

TEST_F(WorkbenchTest, NewCheckTakesTheControlValuesBack)
{
    acceptAll();
    EXPECT_TRUE(bench.main().SBtnAmp57);
    EXPECT_EQ(bench.main().Label57, " KOBH=3.000, KWYX=50.000, KWZ=5.000");

    // Checking the same file again clears the third lamp, both labels and start.
    // ControlValuesReady stays true, so accepting the values once more is all that start needs.
    acceptCoordinates(coords);
    EXPECT_FALSE(bench.main().SBtnAmp57);
    EXPECT_EQ(bench.main().Label57, "");
    EXPECT_EQ(bench.main().Label59, "");
    EXPECT_FALSE(bench.main().BtnStart);
    EXPECT_TRUE(bench.ControlValuesReady());

    EXPECT_EQ(bench.acceptControlValues().outcome, ControlValuesCheck::Outcome::Accepted);
    EXPECT_TRUE(bench.main().BtnStart);
}

// The lamp stays with the file last accepted; the start button waits for the values to be
// confirmed again.
TEST_F(WorkbenchTest, FailedCoordinateCheckKeepsTheLampAndTakesStartBack)
{
    acceptAll();
    ASSERT_TRUE(bench.openCoordinateFile(faultyCoords).ok);
    const CheckOutcome outcome = bench.checkCoordinates();
    EXPECT_FALSE(outcome.accepted);
    // The faulty file leaves four messages and its one point in PointCount. The lamp, Label30,
    // KOBH and the accepted coordinates still describe the sample file.
    EXPECT_EQ(bench.messages().count(), 4u);
    EXPECT_TRUE(bench.main().SBtnAmp30);
    EXPECT_EQ(bench.main().Label30, " " + lower(coords));
    EXPECT_FALSE(bench.main().BtnStart);
    EXPECT_FALSE(bench.main().SBtnAmp57);
    EXPECT_EQ(bench.main().Label57, "");
    EXPECT_EQ(bench.main().Label59, "");
    EXPECT_EQ(bench.field(Field::KOBH), "3.000");
    EXPECT_EQ(bench.PointCount(), 1);
    // The run keeps to the text that was accepted.
    EXPECT_EQ(bench.acceptedCoordinates().text.str(), test::readAll(coords));
    EXPECT_EQ(bench.acceptedCoordinates().pointCount, 18);

    // Accepting again brings start back. Label59 takes the position from the faulty file's name,
    // printed right-aligned in ten columns after Pos=.
    EXPECT_EQ(bench.acceptControlValues().outcome, ControlValuesCheck::Outcome::Accepted);
    EXPECT_TRUE(bench.main().BtnStart);
    EXPECT_EQ(bench.main().Label59.substr(0, 15), " Pos=    falsch");
}

TEST_F(WorkbenchTest, FailedTriangleCheckStillSetsCountAndHorizons)
{
    acceptAll();
    // Two lines whose column 8 holds 31 and 32. The check fails yet sets the count, KZO and KZU
    // from them, while the accepted triangles keep 29.
    bench.setTriangleText(std::string("58     31          1   2300001   2300002\n") +
                          ColumnLine().at(1, "58").at(8, "32").str());
    EXPECT_FALSE(bench.checkTriangles().accepted);
    EXPECT_EQ(bench.TriangleCount(), 2);
    EXPECT_EQ(bench.field(Field::KZO), "31");
    EXPECT_EQ(bench.field(Field::KZU), "32");
    EXPECT_TRUE(bench.main().SBtnAmp58);
    EXPECT_FALSE(bench.main().SBtnAmp57 || bench.main().BtnStart);
    EXPECT_EQ(bench.acceptedTriangles().triangleCount, 29);

    // An empty text also fails, but leaves the count and the horizons as the previous check set
    // them.
    bench.setTriangleText("");
    EXPECT_FALSE(bench.checkTriangles().accepted);
    EXPECT_EQ(bench.TriangleCount(), 2);
    EXPECT_EQ(bench.field(Field::KZO), "31");
}

TEST_F(WorkbenchTest, SecondCheckStartsFromAnEmptyMessageList)
{
    ASSERT_TRUE(bench.openCoordinateFile(faultyCoords).ok);
    EXPECT_FALSE(bench.checkCoordinates().accepted);
    bench.setCoordinateType(CoordinateType::DA45);
    ASSERT_TRUE(bench.openCoordinateFile(coords).ok);
    EXPECT_TRUE(bench.checkCoordinates().accepted);
    // The list holds only the latest check's messages, so the accepted second check leaves it
    // empty.
    EXPECT_TRUE(bench.messages().empty());
}

TEST_F(WorkbenchTest, CheckWithoutTextListsNoFile)
{
    const CheckOutcome outcome = bench.checkCoordinates();
    EXPECT_FALSE(outcome.accepted);
    EXPECT_EQ(bench.messages().line(1), "   Keine Datei geöffnet"_cp);
    EXPECT_FALSE(bench.checkTriangles().accepted);
    EXPECT_EQ(bench.messages().count(), 3u);
}

TEST_F(WorkbenchTest, ControlValuesDialog)
{
    acceptCoordinates(coords);
    acceptTriangles();
    // A negative KOBH names KOBH as the failing field and sets errLabel57, which survives closing
    // the dialog.
    bench.setField(Field::KOBH, "-5");
    EXPECT_EQ(bench.acceptControlValues().failingField, Field::KOBH);
    EXPECT_EQ(bench.errLabel57(), "KOBH-Wert darf nicht negativ sein");
    EXPECT_FALSE(bench.main().SBtnAmp57);
    bench.controlValuesDialogClosed();
    EXPECT_EQ(bench.errLabel57(), "KOBH-Wert darf nicht negativ sein");

    // A decimal comma is taken: 3,5 passes and is written back as 3.5. With KZU 0 an empty ZDZU is
    // reported missing; ZDZU 0 then gives NoCase and clears errLabel57 without lighting the lamp.
    bench.setField(Field::KOBH, "3,5");
    bench.setField(Field::ZDZU, "");
    bench.setField(Field::KZU, "0");
    EXPECT_EQ(bench.acceptControlValues().message, "z,dz-unten-Wert fehlt ( NN-Höhe > 0.0 )"_cp);
    bench.setField(Field::ZDZU, "0");
    EXPECT_EQ(bench.acceptControlValues().outcome, ControlValuesCheck::Outcome::NoCase);
    EXPECT_EQ(bench.field(Field::KOBH), "3.5");
    EXPECT_EQ(bench.errLabel57(), "");
    EXPECT_FALSE(bench.main().SBtnAmp57);

    // 120,25 with KZU 0 gives calculation case 2. Label59 prints POS right-aligned in ten columns
    // and each zdz with three decimals.
    bench.setField(Field::ZDZU, "120,25");
    EXPECT_EQ(bench.acceptControlValues().calcCase, 2);
    EXPECT_EQ(bench.main().Label59, " Pos=       bsp, KZ=23, zdz=0.000,  KZ= 0, zdz=120.250");
    EXPECT_TRUE(bench.main().BtnStart);

    // POS keeps at most ten characters, so abcdefghijklmn becomes abcdefghij.
    bench.setField(Field::POS, "abcdefghijklmn");
    EXPECT_EQ(bench.field(Field::POS), "abcdefghij");
}

TEST_F(WorkbenchTest, ControlValuesWithoutBothFilesLightTheLampOnly)
{
    acceptCoordinates(coords);
    bench.setField(Field::POS, "p");
    bench.setField(Field::KZO, "1");
    bench.setField(Field::ZDZO, "0");
    bench.setField(Field::KZU, "2");
    bench.setField(Field::ZDZU, "0");
    // The values are accepted and the lamp lights with only the coordinates checked; start also
    // needs accepted triangles.
    EXPECT_EQ(bench.acceptControlValues().outcome, ControlValuesCheck::Outcome::Accepted);
    EXPECT_TRUE(bench.main().SBtnAmp57);
    EXPECT_FALSE(bench.main().BtnStart);
}

TEST_F(WorkbenchTest, ResetKeepsCountsChoiceAndPosition)
{
    acceptAll();
    bench.reset();
    const MainWindowState &m = bench.main();
    EXPECT_FALSE(m.SBtnAmp30 || m.SBtnAmp58 || m.SBtnAmp57);
    EXPECT_FALSE(m.BtnDa57 || m.BtnStart || m.BtnGrafik || m.BtnProto || m.BtnErg);
    EXPECT_EQ(m.Label30 + m.Label58 + m.Label57 + m.Label59 + m.VolLabel + m.BerDreiSText +
                  m.ErrLabel,
              "");
    // Reset restores KOBH, KWYX and KWZ to 200, 50 and 5 and sets ZDZO and ZDZU to 0.0. It keeps
    // POS, the DA45 choice and both counts, while the captions lose their path.
    EXPECT_EQ(bench.fields(), FieldTexts({"200", "50", "5", "bsp", "", "0.0", "", "0.0"}));
    EXPECT_EQ(bench.coordinateCaption(), " KUBATO 5.1");
    EXPECT_EQ(bench.triangleCaption(), " KUBATO 5.1");
    EXPECT_EQ(bench.coordinateText(), "");
    EXPECT_EQ(bench.triangleText(), "");
    EXPECT_EQ(bench.coordinateType(), CoordinateType::DA45);
    EXPECT_EQ(bench.PointCount(), 18);
    EXPECT_EQ(bench.TriangleCount(), 29);
    EXPECT_FALSE(bench.CoordinatesReady() || bench.TrianglesReady() || bench.ControlValuesReady());

    // A triangle file accepted before the reset no longer counts.
    acceptCoordinates(coords);
    // Da57 and graphics stay off because reset dropped the triangle acceptance, although the
    // triangle count survived.
    EXPECT_FALSE(bench.main().BtnDa57);
    EXPECT_FALSE(bench.main().BtnGrafik);
}

TEST_F(WorkbenchTest, WrongRadioButtonLeavesTheLampAsItWas)
{
    bench.setCoordinateType(CoordinateType::DA30);
    ASSERT_TRUE(bench.openCoordinateFile(coords).ok);
    // The DA30 choice rejects the DA45 sample with twelve messages, and the lamp stays off.
    EXPECT_FALSE(bench.checkCoordinates().accepted);
    EXPECT_EQ(bench.messages().count(), 12u);
    EXPECT_FALSE(bench.main().SBtnAmp30);
}

// kubato-cli opens a LandXML file in both windows with one conversion; the Workbench ends as
// after opening the file in the coordinate window and then in the triangle window, and as
// empty as they leave it when the file cannot be converted.
TEST_F(WorkbenchTest, LandXmlOpenedInBothWindowsAtOnceAsInEachOfThem)
{
    // A LandXML file built from the sample job's texts carries two surfaces for the cases to
    // choose from.
    const std::string xml =
        dir.write("gelaende.xml", landXmlOfJob(test::readAll(coords), CoordinateType::DA45,
                                               test::readAll(triangles)));
    const LandXmlModel model = readLandXmlFile(xml).model;
    ASSERT_EQ(model.surfaces.size(), 2u);
    struct Case {
        const char *name;
        const LandXmlModel &model;
        std::vector<std::size_t> chosen;
    };
    const LandXmlModel none;
    const Case cases[] = {
        {"both surfaces", model, {1, 0}},
        {"one surface", model, {1}},
        {"nothing to convert", none, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Workbench each;
        Workbench both;
        // Both Workbenches first show the sample texts, so a conversion that cannot be done has
        // something to empty.
        for (Workbench *b : {&each, &both}) {
            ASSERT_TRUE(b->openCoordinateFile(coords).ok);
            ASSERT_TRUE(b->openTriangleFile(triangles).ok);
        }
        // each converts once per window, and both converts once for the two windows. Their
        // outcomes, texts, captions, type and fields must then agree.
        const OpenOutcome coordinates = each.openCoordinateLandXml(xml, c.model, c.chosen);
        const OpenOutcome triangleOutcome = each.openTriangleLandXml(xml, c.model, c.chosen);
        const LandXmlConversion conversion =
            both.openLandXml(xml, c.model, c.chosen, LandXmlWindows::Both);
        for (const OpenOutcome &one : {coordinates, triangleOutcome}) {
            EXPECT_EQ(conversion.opened.ok, one.ok);
            EXPECT_EQ(conversion.opened.error, one.error);
            EXPECT_EQ(conversion.opened.notice, one.notice);
        }
        EXPECT_EQ(both.coordinateText(), each.coordinateText());
        EXPECT_EQ(both.coordinateType(), each.coordinateType());
        EXPECT_EQ(both.coordinateCaption(), each.coordinateCaption());
        EXPECT_EQ(both.triangleText(), each.triangleText());
        EXPECT_EQ(both.triangleCaption(), each.triangleCaption());
        EXPECT_EQ(both.fields(), each.fields());
        // The conversion's own texts come back empty in every case.
        EXPECT_EQ(conversion.texts.coordinates, "");
        EXPECT_EQ(conversion.texts.triangles, "");
        if (!c.chosen.empty()) {
            EXPECT_TRUE(conversion.opened.ok);
            EXPECT_NE(both.triangleText(), "");
            // surfacesByKz holds one entry for each chosen surface.
            EXPECT_EQ(conversion.surfacesByKz.size(), c.chosen.size());
        }
    }
}

} // namespace
} // namespace kubato
