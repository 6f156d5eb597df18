/*
 * Tests reading LandXML text and turning it into the fixed-column coordinate and triangle texts.
 * Small string builders write a file in a known line layout, so that line numbers in the model and
 * in error messages can be counted by hand. readLandXml builds a model or an error, and
 * landXmlToReb converts the chosen surfaces. The results are compared with lines made by the
 * line45 and line58 helpers and with the two checkers. The tests cover unit scaling, point sharing
 * and renumbering, surface choice, XML features, error lines, and a round trip through the
 * calculation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calcjobs.h"
#include "common/cp1252.h"
#include "common/format.h"
#include "common/lines.h"
#include "exchange/landxml.h"
#include "input/coordinatelist.h"
#include "input/trianglemesh.h"
#include "jobgenerator.h"
#include "landxmlwriter.h"
#include "support/reblines.h"

namespace kubato {
namespace {

using test::line45;
using test::line58;

// A LandXML file around the given body (Units, Surfaces, ...), the root on line 2.
std::string landXml(const std::string &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n" +
           body + "</LandXML>\n";
}

std::string units(const std::string &system, const std::string &unit)
{
    return "<Units><" + system + " linearUnit=\"" + unit + "\"/></Units>\n";
}

// A TIN surface of the given points (id, "north east elevation") and faces.
std::string surface(const std::string &name,
                    const std::vector<std::pair<std::string, std::string>> &points,
                    const std::vector<std::string> &faces)
{
    std::string xml = "<Surface name=\"" + name + "\"><Definition surfType=\"TIN\"><Pnts>\n";
    for (const auto &[id, values] : points) {
        xml += "<P id=\"" + id + "\">" + values + "</P>\n";
    }
    xml += "</Pnts><Faces>\n";
    for (const std::string &f : faces) {
        // A face that already starts with "<" is written as given, so a caller can pass its own
        // element, for example one with attributes. Anything else is wrapped in a plain F element.
        xml += f.starts_with("<") ? f : "<F>" + f + "</F>";
        xml += "\n";
    }
    return xml + "</Faces></Definition></Surface>\n";
}

std::string surfaces(const std::string &inner)
{
    return "<Surfaces>\n" + inner + "</Surfaces>\n";
}

// The empty-error check is a non-fatal EXPECT, so conversion still runs on a failed read. That
// failure then shows up as a second finding in the calling test.
RebTexts convertAll(const std::string &xml)
{
    const LandXmlModel model = readLandXml(xml);
    EXPECT_EQ(model.error, "");
    // Indices 0..n-1 select every TIN surface, in the order in which the model holds them.
    std::vector<std::size_t> all;
    for (std::size_t k = 0; k < model.surfaces.size(); ++k) {
        all.push_back(k);
    }
    return landXmlToReb(model, all);
}

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    // Each line is copied out of its view, so the returned vector does not depend on the text it
    // was split from.
    for (const std::string_view line : splitLines(text)) {
        lines.emplace_back(line);
    }
    return lines;
}

// Three points as "north east elevation". The same list in several surfaces gives points with
// equal ids and equal coordinates.
const std::vector<std::pair<std::string, std::string>> kSquare = {
    {"1", "1000 2000 100"}, {"2", "1000 2010 101"}, {"3", "1010 2000 102"}};

TEST(LandXml, UnitsGiveWholeMillimetresWithNorthingAsX)
{
    struct Case {
        const char *system;
        const char *unit;
        const char *values; // north east elevation
        const char *y, *x, *z;
    };
    // Halves round away from zero and the result is whole millimetres. For example, east 1234.5675
    // m is 1234567.5 mm, giving y 1234568, and north -12.5 mm gives x -13. One inch is 25.4 mm, so
    // north 10 in is x 254, and elevation "1e2" shows that exponent notation is accepted.
    const Case cases[] = {
        {"Metric", "meter", "5432.1234 1234.5675 99.9996", "1234568", "5432123", "100000"},
        {"Metric", "millimeter", "-12.5 7.4 0.5", "7", "-13", "1"},
        {"Metric", "centimeter", "12.345 67.8 -9.99", "678", "123", "-100"},
        {"Metric", "kilometer", "1.5 0.25 0.001", "250000", "1500000", "1000"},
        {"Imperial", "foot", "1000 2000 100", "609600", "304800", "30480"},
        // The US survey foot is 1200/3937 m: 2000 ft are 609.6012 m.
        {"Imperial", "USSurveyFoot", "1000 2000 100", "609601", "304801", "30480"},
        {"Imperial", "inch", "10 -20 1e2", "-508", "254", "2540"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit);
        const RebTexts texts = convertAll(landXml(
            units(c.system, c.unit) +
            surfaces(surface("S", {{"7", c.values}, {"8", "0 0 0"}, {"9", "0 1 0"}}, {"7 8 9"}))));
        ASSERT_EQ(texts.error, "");
        // Only the first 40 columns are compared because a coordinate line holds two points. The
        // first point written is "7", the first in the file.
        const std::string first = linesOf(texts.coordinates).at(0);
        EXPECT_EQ(first.substr(0, 40),
                  line45().number("7").y(c.y).x(c.x).z(c.z).str().substr(0, 40));
    }
}

TEST(LandXml, TextsPassTheChecksInTheirFixedColumns)
{
    // Units after the surfaces and the faces before the points: the order of the elements
    // does not matter. The third point is unused, the invisible face skipped, the negative
    // reference taken by its absolute value.
    const std::string xml = landXml(
        "<Surfaces><Surface name=\"oben\"><Definition surfType=\"TIN\"><Faces>\n"
        "<F>-1 2 4</F>\n<F i=\"1\">1 2 3</F>\n</Faces><Pnts>\n<P id=\"1\">10 20 3</P>\n"
        "<P id=\"2\">10 30 3</P>\n<P id=\"3\">99 99 99</P>\n<P id=\"4\">20 20 4</P>\n"
        "</Pnts></Definition></Surface>\n" +
        surface("unten", {{"1", "10 20 3"}, {"2", "10 30 3"}, {"5", "20 20 1"}, {"6", "20 30 1"}},
                {"1 2 5", "2 5 6"}) +
        "</Surfaces>\n" + units("Metric", "meter"));
    // Five points are kept: 1, 2 and 4 from "oben" and 5 and 6 from "unten". Ids 1 and 2 appear in
    // both surfaces with the same coordinates and are written once. Three faces remain: "-1 2 4"
    // read as 1 2 4, plus the two faces of "unten".
    const RebTexts texts = convertAll(xml);
    ASSERT_EQ(texts.error, "");
    EXPECT_TRUE(texts.renumbered.empty());
    EXPECT_EQ(texts.pointCount, 5); // 1 and 2 are shared, 3 is unused
    EXPECT_EQ(texts.triangleCount, 3);
    const std::vector<std::string> coordinates = linesOf(texts.coordinates);
    // Five points at two per line give three lines. The last holds one point but is still 80
    // columns wide, as checked below.
    ASSERT_EQ(coordinates.size(), 3u);
    // Coordinates are swapped into the fixed columns. Point 1 has north 10 and east 20, so x is
    // 10000 and y is 20000 mm.
    EXPECT_EQ(coordinates[0], line45()
                                  .number("1")
                                  .y("20000")
                                  .x("10000")
                                  .z("3000")
                                  .number2("2")
                                  .y2("30000")
                                  .x2("10000")
                                  .z2("3000")
                                  .str());
    EXPECT_EQ(coordinates[1], line45()
                                  .number("4")
                                  .y("20000")
                                  .x("20000")
                                  .z("4000")
                                  .number2("5")
                                  .y2("20000")
                                  .x2("20000")
                                  .z2("1000")
                                  .str());
    EXPECT_EQ(coordinates[2].substr(0, 40),
              line45().number("6").y("30000").x("20000").z("1000").str().substr(0, 40));
    EXPECT_EQ(coordinates[2].size(), 80u);
    // Each surface gets its own kz value in file order: 1 for "oben" and 2 for "unten".
    EXPECT_EQ(linesOf(texts.triangles),
              (std::vector<std::string>{line58().kz("1").number("1").corners("1", "2", "4"),
                                        // (1 2 5) and (2 5 6) in a row: a quadrilateral
                                        line58().kz("2").number("1").corners("1", "2", "5", "6")}));
    EXPECT_TRUE(checkCoordinates(texts.coordinates, CoordinateType::DA45).messages.empty());
    const TriangleCheck triangles = checkTriangles(texts.triangles);
    EXPECT_TRUE(triangles.messages.empty());
    // The triangle checker reports the first surface's kz as kzo and the second's as kzu.
    EXPECT_EQ(triangles.kzo, "1");
    EXPECT_EQ(triangles.kzu, "2");
}

TEST(LandXml, IdsThatCannotBeNumbersRenumberAllPoints)
{
    struct Case {
        const char *name;
        std::string xml;
        std::vector<RenumberedPoint> table;
    };
    // Renumbering follows first use in the faces, not the order of the points. In the second case
    // the face "3 2 Ω1" makes 3 number 1 and Ω1 number 3. In the third case id 1 has different
    // coordinates in A and B, so B's point 1 gets a new number 4. Point 2 is identical in both
    // surfaces and keeps number 2.
    const Case cases[] = {
        {"id wider than 7 columns",
         surface("A", {{"P-100001", "0 0 0"}, {"2", "0 1 0"}, {"3", "1 0 0"}}, {"P-100001 2 3"}),
         {{"A", "P-100001", 1}, {"A", "2", 2}, {"A", "3", 3}}},
        {"id outside Windows-1252",
         surface("A", {{"Ω1", "0 0 0"}, {"2", "0 1 0"}, {"3", "1 0 0"}}, {"3 2 Ω1"}),
         {{"A", "3", 1}, {"A", "2", 2}, {"A", "Ω1", 3}}},
        // The same id at two places in two surfaces; the shared point 2 keeps one number.
        {"id at two places",
         surface("A", {{"1", "0 0 0"}, {"2", "0 1 0"}, {"3", "1 0 0"}}, {"1 2 3"}) +
             surface("B", {{"1", "0 0 -1"}, {"2", "0 1 0"}, {"4", "1 1 0"}}, {"1 2 4"}),
         {{"A", "1", 1},
          {"A", "2", 2},
          {"A", "3", 3},
          {"B", "1", 4},
          {"B", "2", 2},
          {"B", "4", 5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const RebTexts texts = convertAll(landXml(units("Metric", "meter") + surfaces(c.xml)));
        ASSERT_EQ(texts.error, "");
        ASSERT_EQ(texts.renumbered.size(), c.table.size());
        for (std::size_t k = 0; k < c.table.size(); ++k) {
            EXPECT_EQ(texts.renumbered[k].surface, c.table[k].surface);
            EXPECT_EQ(texts.renumbered[k].id, c.table[k].id);
            EXPECT_EQ(texts.renumbered[k].number, c.table[k].number);
        }
        EXPECT_TRUE(checkCoordinates(texts.coordinates, CoordinateType::DA45).messages.empty());
        EXPECT_TRUE(checkTriangles(texts.triangles).messages.empty());
    }
    // The table is semicolon-separated with a header line and one row per renumbered point, in
    // table order.
    const RebTexts texts = convertAll(landXml(units("Metric", "meter") + surfaces(cases[0].xml)));
    EXPECT_EQ(renumberingTable(texts.renumbered), "Fläche;ID;Nummer\nA;P-100001;1\nA;2;2\nA;3;3\n");
    // The triangles use the new numbers, not the original ids.
    EXPECT_EQ(linesOf(texts.triangles).at(0),
              line58().kz("1").number("1").corners("1", "2", "3").str());
}

TEST(LandXml, SurfacesAreChosenByNameAndNumberedInFileOrder)
{
    // The grid surface sits between TIN surfaces, so skipping it must not disturb the file order
    // of A, B and Ü.
    const std::string xml =
        landXml(units("Metric", "meter") +
                surfaces(surface("A", kSquare, {"1 2 3"}) +
                         "<Surface name=\"Raster\"><Definition surfType=\"grid\"/></Surface>\n" +
                         surface("B", kSquare, {"3 2 1"}) + surface("Ü", kSquare, {"2 3 1"})));
    const LandXmlModel model = readLandXml(xml);
    ASSERT_EQ(model.error, "");
    ASSERT_EQ(model.surfaces.size(), 3u); // the grid is no TIN
    EXPECT_TRUE(needsSurfaceChoice(model));
    EXPECT_EQ(surfaceNameList(model), "\"A\", \"B\", \"Ü\"");

    // The names are asked for as Ü then A, yet kz 1 goes to A and kz 2 to Ü, because numbering
    // follows the file, not the request.
    const SurfaceChoice choice = surfacesByName(model, {"Ü", "A"});
    ASSERT_EQ(choice.error, "");
    const RebTexts texts = landXmlToReb(model, choice.indices);
    EXPECT_EQ(linesOf(texts.triangles),
              (std::vector<std::string>{line58().kz("1").number("1").corners("1", "2", "3"),
                                        line58().kz("2").number("1").corners("2", "3", "1")}));

    // An unknown name fails the whole choice, even though A exists. The message lists every TIN
    // name, in the same form surfaceNameList gives.
    EXPECT_EQ(surfacesByName(model, {"A", "C"}).error,
              "Die Datei enthält keine TIN-Fläche \"C\"; sie enthält \"A\", \"B\", \"Ü\"."_cp);
}

// The points and faces of a model in short: "id=north,east,elevation@line" and the ids of
// each face's corners, surface after surface.
std::string describe(const LandXmlModel &model)
{
    std::string text;
    for (const LandXmlSurface &s : model.surfaces) {
        text += s.name + ":";
        for (std::size_t p = 0; p < s.points.size(); ++p) {
            const LandXmlPoint &point = s.points[p];
            // The "@" value is the stored line of the point, so the expected strings below also
            // check line counting.
            text += " " + std::string(s.id(p)) + "=" +
                    format("%g,%g,%g@%lu", point.north, point.east, point.elevation, point.line);
        }
        text += " |";
        for (const auto &face : s.faces) {
            text += " " + std::string(s.id(face[0])) + "," + std::string(s.id(face[1])) + "," +
                    std::string(s.id(face[2]));
        }
        text += "\n";
    }
    return text;
}

TEST(LandXml, XmlIsReadAsTheParserGivesIt)
{
    const std::string head = "<LandXML version=\"1.2\">\n" + units("Metric", "meter");
    const auto tin = [](const std::string &points, const std::string &faces) {
        return "<Surfaces><Surface name=\"A\"><Definition surfType=\"TIN\">\n<Pnts>\n" + points +
               "</Pnts>\n<Faces>\n" + faces + "</Faces></Definition></Surface></Surfaces>\n";
    };
    const std::string three = "<P id=\"1\">0 0 1</P>\n<P id=\"2\">0 1 2</P>\n"
                              "<P id=\"3\">1 0 3</P>\n";
    struct Case {
        const char *name;
        std::string xml;
        std::string model;
    };
    const Case cases[] = {
        // A lone CR and CR LF end a line each.
        {"comments, CDATA, references and line breaks",
         head +
             tin("<P id=\"1\">0 0 1</P><!-- <P id=\"9\">9 9 9</P> -->\r\n<P id=\"2\">0 1 "
                 "<!-- c -->2</P>\r\n<P id=\"3\"><![CDATA[1 0 3]]></P>\r<P id='4'>1&#32;1 4</P>\n",
                 "<F>1 2 3</F><?pi <F>2 3 9</F> ?>\n<F><![CDATA[2 3 4]]></F>\n<F>3 &#52; 1</F>\n"
                 "<F i=\"1\"/>\n") +
             "</LandXML>\n",
         "A: 1=0,0,1@5 2=0,1,2@6 3=1,0,3@7 4=1,1,4@8 | 1,2,3 2,3,4 3,4,1\n"},
        {"faces before their points",
         head + "<Surfaces><Surface name=\"A\"><Definition surfType=\"TIN\">\n<Faces>\n" +
             "<F>3 2 1</F>\n</Faces>\n<Pnts>\n" + three +
             "</Pnts>\n</Definition></Surface></Surfaces>\n</LandXML>\n",
         "A: 1=0,0,1@8 2=0,1,2@9 3=1,0,3@10 | 3,2,1\n"},
        // The text of a point goes on after an element inside it; a face inside a face is
        // taken on its own, and the outer one, which it ends, is not.
        {"nested and foreign elements",
         head +
             tin("<P id=\"1\">0 0<X/> 1</P>\n<Q>7 7 7</Q>\n<P id=\"2\">0 1 2</P>\n"
                 "<P id=\"3\">1 0 3</P>\n",
                 "<F>1 2 3<F>3 2 1</F></F>\n<Q/>\n<F>2 3 1</F>\n") +
             "</LandXML>\n",
         "A: 1=0,0,1@5 2=0,1,2@7 3=1,0,3@8 | 3,2,1 2,3,1\n"},
        {"declared entities",
         "<!DOCTYPE LandXML [<!ENTITY one \"1\">]>\n" + head + tin(three, "<F>&one; 2 3</F>\n") +
             "</LandXML>\n",
         "A: 1=0,0,1@6 2=0,1,2@7 3=1,0,3@8 | 1,2,3\n"},
        // Every face is then invisible but the one that says otherwise.
        {"declared attribute values",
         "<!DOCTYPE LandXML [<!ATTLIST F i CDATA \"1\">]>\n" + head +
             tin(three, "<F>1 2 3</F>\n<F i=\"0\">3 2 1</F>\n") + "</LandXML>\n",
         "A: 1=0,0,1@6 2=0,1,2@7 3=1,0,3@8 | 3,2,1\n"},
        // Two bytes of Latin-1 are two characters, which the model holds in UTF-8.
        {"another character set",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + head +
             tin(three + "<P id=\"\xc3\xa4\">1 1 1</P>\n", "<F>1 2 \xc3\xa4</F>\n") +
             "</LandXML>\n",
         "A: 1=0,0,1@6 2=0,1,2@7 3=1,0,3@8 \xc3\x83\xc2\xa4=1,1,1@9 | 1,2,\xc3\x83\xc2\xa4\n"},
    };
    // The call has no second argument, so it reads the file in one pass. Line numbers and values
    // must still match the single-reader layout counted above.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LandXmlModel model = readLandXml(c.xml);
        EXPECT_EQ(model.error, "");
        EXPECT_EQ(describe(model), c.model);
    }
}

TEST(LandXml, BadFilesAreToldWithTheirLine)
{
    const std::string meter = units("Metric", "meter");
    const auto one = [&](const std::string &points, const std::string &faces) {
        return landXml(meter + surfaces("<Surface name=\"S\"><Definition surfType=\"TIN\">\n"
                                        "<Pnts>\n" +
                                        points + "</Pnts>\n<Faces>\n" + faces +
                                        "</Faces></Definition></Surface>\n"));
    };
    const std::string points = "<P id=\"1\">0 0 0</P>\n<P id=\"2\">0 1 0</P>\n"
                               "<P id=\"3\">1 0 0</P>\n";
    struct Case {
        const char *name;
        std::string xml;
        std::string message; // Windows-1252
    };
    const Case cases[] = {
        {"not XML", "Dies ist keine XML-Datei.\n", "Zeile 1: Die Datei ist kein gültiges XML."},
        {"broken XML", landXml(meter + "<Surfaces>\n<Surface>\n</Surfaces>\n"),
         "Zeile 6: Die Datei ist kein gültiges XML (das schließende Element passt nicht)."},
        {"empty", "", "Zeile 1: Die Datei enthält kein XML-Element."},
        {"broken after a whole surface",
         landXml(meter + "<Surfaces>\n" + surface("S", kSquare, {"1 2 3"}) + "<Surface>\n"),
         "Zeile 13: Die Datei ist kein gültiges XML (das schließende Element passt nicht)."},
        {"other root", "<?xml version=\"1.0\"?>\n<kml/>\n",
         "Zeile 2: Die Datei ist keine LandXML-Datei (ihr äußerstes Element heißt \"kml\")."},
        {"no units", landXml(surfaces(surface("S", kSquare, {"1 2 3"}))),
         "Zeile 2: Die Datei nennt keine Einheiten (Units). Ohne sie wären die Koordinaten "
         "geraten; bitte die Datei mit Einheiten schreiben."},
        {"unknown unit", landXml(units("Imperial", "mile")),
         "Zeile 3: Die Längeneinheit \"mile\" von Imperial wird nicht unterstützt (Metric: "
         "millimeter, centimeter, meter, kilometer; Imperial: foot, USSurveyFoot, inch)."},
        {"no TIN surface", landXml(meter + surfaces("")),
         "Zeile 6: Die Datei enthält keine TIN-Fläche (Surface mit Definition "
         "surfType=\"TIN\")."},
        {"unknown point", one(points, "<F>1 2 3</F>\n<F>1 2 7</F>\n"),
         "Zeile 13: Das Dreieck nennt den Punkt \"7\", den die Fläche \"S\" nicht enthält."},
        {"not a number", one("<P id=\"1\">0 0 0</P>\n<P id=\"2\">0 1,5 0</P>\n", ""),
         "Zeile 8: \"1,5\" im Punkt \"2\" ist keine Zahl."},
        {"infinite", one("<P id=\"1\">0 0 inf</P>\n", ""),
         "Zeile 7: \"inf\" im Punkt \"1\" ist keine Zahl."},
        {"two values", one("<P id=\"1\">0 0</P>\n", ""),
         "Zeile 7: Der Punkt \"1\" hat 2 Werte statt drei (Nordwert Ostwert Höhe)."},
        {"id missing", one("<P>0 0 0</P>\n", ""), "Zeile 7: Der Punkt hat kein Attribut id."},
        {"id twice", one(points + "<P id=\"2\">5 5 5</P>\n", "<F>1 2 3</F>\n"),
         "Zeile 10: Die Punkt-ID \"2\" kommt in der Fläche \"S\" mehr als einmal vor."},
        {"four corners", one(points, "<F>1 2 3 1</F>\n"),
         "Zeile 12: Das Dreieck hat 4 Punkte statt drei."},
        {"too wide in millimetres",
         one(points + "<P id=\"4\">10000000.0005 0 0</P>\n", "<F>1 2 4</F>\n"),
         "Zeile 10: Ein Wert des Punkts \"4\" passt in Millimetern nicht in die 10 Stellen eines "
         "Wertfelds."},
        {"no visible face", one(points, "<F i=\"1\">1 2 3</F>\n"),
         "Zeile 5: Die gewählten Flächen haben kein sichtbares Dreieck."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LandXmlModel model = readLandXml(c.xml);
        std::string error = model.error;
        // A read error leaves no surfaces. Otherwise the single surface must fail during
        // conversion, and then no coordinate text may be written.
        if (!error.empty()) {
            EXPECT_TRUE(model.surfaces.empty());
        } else {
            EXPECT_EQ(model.surfaces.size(), 1u);
            const RebTexts texts = landXmlToReb(model, {0});
            EXPECT_EQ(texts.coordinates, "");
            error = texts.error;
        }
        // The expected messages are written in UTF-8 here, but the code under test returns
        // Windows-1252. They are converted before the comparison.
        EXPECT_EQ(error, utf8ToCp1252(c.message));
    }
}

TEST(LandXml, GeneratedJobRoundTripGivesTheSameVolumeAndLists)
{
    const GeneratedJob job = generateJob({12, CoordinateType::DA45, 7, JobKind::Aligned});
    // The job's own coordinate and triangle texts are written out as LandXML and read back. A
    // lossless round trip needs no renumbering and gives the same point and triangle counts.
    const RebTexts texts =
        convertAll(landXmlOfJob(job.coordinates, CoordinateType::DA45, job.triangles));
    ASSERT_EQ(texts.error, "");
    EXPECT_TRUE(texts.renumbered.empty());
    EXPECT_EQ(texts.pointCount, job.pointCount);
    EXPECT_EQ(texts.triangleCount, job.triangleCount);

    const FieldTexts fields = test::fieldTexts("100", "50", "10", "job", "1", "0", "2", "0");
    test::RecordingMessageBox box;
    // Both runs use the same field texts and message box, so any difference in the outcome can
    // only come from the coordinate and triangle texts.
    const RunOutcome reb =
        test::runJob({"reb", job.coordinates, CoordinateType::DA45, job.triangles, fields}, box);
    const RunOutcome xml = test::runJob(
        {"xml", texts.coordinates, CoordinateType::DA45, texts.triangles, fields}, box);
    EXPECT_NE(reb.TotalVolume, 0.0);
    // The volumes are compared exactly, not within a tolerance, so the millimetre values must come
    // back unchanged.
    EXPECT_EQ(xml.TotalVolume, reb.TotalVolume);
    EXPECT_EQ(xml.VolLabel, reb.VolLabel);
    // The faces of a quadrilateral line come back as that line, so even the running numbers
    // and the identifiers of the triangles are the same.
    EXPECT_EQ(xml.protocol.text(), reb.protocol.text());
    EXPECT_EQ(xml.result.text(), reb.result.text());
}

} // namespace
} // namespace kubato
