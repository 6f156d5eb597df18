/*
 * Tests the convert command, which turns LandXML TIN surfaces into DA45 and DA58 files, and the
 * prism CSV that run can write. exampleLandXml builds LandXML from the example job, and
 * threeSurfaces builds three one-triangle surfaces. The convert tests check the written files, the
 * KZ given to each surface, the renumbering table and the refusals. The prism test adds up the CSV
 * rows per KZ and compares them with the result list's sum lines, then checks that the CSV fully
 * replaces an older file and changes no list.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/format.h"
#include "common/lines.h"
#include "landxmlwriter.h"
#include "support/clirun.h"
#include "support/testfiles.h"

namespace kubato {
namespace {

using test::CliResult;
using test::kubatoCli;

std::string exampleLandXml()
{
    // The LandXML form of the example job, built from its DA45 coordinates and DA58 triangles.
    return landXmlOfJob(test::readAll(test::examplePath("bsp.d45")), CoordinateType::DA45,
                        test::readAll(test::examplePath("bsp.d58")));
}

std::string surfaceXml(const std::string &name, const std::string &firstId)
{
    // One TIN surface with points at three corners of the unit square and one face. firstId names
    // the first point, so the caller can give it an ID that is no point number.
    return "<Surface name=\"" + name + "\"><Definition surfType=\"TIN\"><Pnts><P id=\"" + firstId +
           "\">0 0 0</P><P id=\"2\">0 1 0</P><P id=\"3\">1 0 0</P></Pnts><Faces><F>" + firstId +
           " 2 3</F></Faces></Definition></Surface>";
}

std::string threeSurfaces()
{
    // Surfaces A and B share the IDs 1, 2 and 3. The third surface's "P-1000001" has to be
    // renumbered, which is where the CSV table comes from.
    return "<LandXML><Units><Metric linearUnit=\"meter\"/></Units><Surfaces>" +
           surfaceXml("A", "1") + surfaceXml("B", "1") +
           surfaceXml("Punkt-IDs zu lang", "P-1000001") + "</Surfaces></LandXML>";
}

TEST(CliConvert, ExampleAsLandXmlConvertsBackToTheSameVolume)
{
    const test::TempDir dir;
    const std::string xml = dir.write("gelaende.xml", exampleLandXml());
    const std::string d45 = dir.path() + "/gelaende.d45";
    const std::string d58 = dir.path() + "/gelaende.d58";
    const CliResult convert = kubatoCli({"convert", xml, "--da45", d45, "--da58", d58});
    EXPECT_EQ(convert.code, 0) << convert.err;
    // Each surface is given a KZ, and the line says which. The point and triangle counts of the
    // converted files follow.
    EXPECT_EQ(convert.out, "KZ 1=KZ 23\nKZ 2=KZ 25\nPointCount=17\nTriangleCount=29\n");
    EXPECT_EQ(convert.err, "");
    for (const std::string &file : {d45, d58}) {
        const std::string text = test::readAll(file);
        for (const std::string_view line : splitLines(text)) {
            // Every written line is 80 characters long, and each file ends with CR LF.
            EXPECT_EQ(line.size(), 80u);
        }
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    }
    // Reading the converted files gives the same volume as the example itself, so the round trip
    // loses nothing the calculation needs.
    const CliResult run = kubatoCli({"run", "--coords", d45, "--da45", "--triangles", d58, "--date",
                                     "05.03.2024", "--result", dir.path() + "/erg.txt"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, " Volumen = 2805.297 m3\n");
}

TEST(CliConvert, RenumberedPointsGetTheirTableBesideTheCoordinates)
{
    const test::TempDir dir;
    const std::string xml = dir.write("drei.xml", threeSurfaces());
    const CliResult r = kubatoCli({"convert", xml, "--da45", dir.path() + "/neu.d45", "--da58",
                                   dir.path() + "/neu.d58", "--surfaces", "Punkt-IDs zu lang,A"});
    EXPECT_EQ(r.code, 0) << r.err;
    // A keeps its IDs 1 to 3. The other surface's "P-1000001" becomes number 4, while its 2 and 3
    // keep their numbers. The table goes beside the DA45 file, named after its stem with
    // ".nummern.csv", and that path is reported on stderr.
    EXPECT_EQ(r.out, "KZ 1=A\nKZ 2=Punkt-IDs zu lang\nPointCount=4\nTriangleCount=2\n");
    const std::string table = dir.path() + "/neu.nummern.csv";
    EXPECT_NE(r.err.find(table), std::string::npos) << r.err;
    EXPECT_EQ(test::readAll(table), "Fläche;ID;Nummer\nA;1;1\nA;2;2\nA;3;3\n"
                                    "Punkt-IDs zu lang;P-1000001;4\nPunkt-IDs zu lang;2;2\n"
                                    "Punkt-IDs zu lang;3;3\n");
}

TEST(CliConvert, RefusedCallsAndFiles)
{
    const test::TempDir dir;
    const std::string three = dir.write("drei.xml", threeSurfaces());
    const std::string bad = dir.write("kaputt.xml", "<LandXML>\n<Units>\n</LandXML>\n");
    const std::string out = dir.path() + "/x.d45";
    struct Case {
        const char *name;
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    // Here the whole of stderr is compared. A path written with "/./" is still recognised as the
    // input file. Only the malformed XML exits with 1, and its message names the line where the
    // parse failed.
    const Case cases[] = {
        {"more than two surfaces",
         {"convert", three, "--da45", out},
         2,
         "kubato-cli: Die Datei enthält mehr als zwei TIN-Flächen (\"A\", \"B\", \"Punkt-IDs zu "
         "lang\"); bitte mit --surfaces NAME,NAME zwei davon wählen.\n"},
        {"unknown surface",
         {"convert", three, "--da45", out, "--surfaces", "A,C"},
         2,
         "kubato-cli: Die Datei enthält keine TIN-Fläche \"C\"; sie enthält \"A\", \"B\", "
         "\"Punkt-IDs zu "
         "lang\".\n"},
        {"three names",
         {"convert", three, "--da45", out, "--surfaces", "A,B,A"},
         2,
         "kubato-cli: Bitte höchstens zwei Flächen angeben.\nHilfe: kubato-cli --help\n"},
        {"no output",
         {"convert", three},
         2,
         "kubato-cli: Es fehlt --da45 DATEI oder --da58 DATEI.\nHilfe: kubato-cli --help\n"},
        {"output is the input",
         {"convert", three, "--da58", dir.path() + "/./drei.xml"},
         2,
         "kubato-cli: Die Datei \"" + dir.path() +
             "/./drei.xml\" ist eine Eingabedatei und wird nicht überschrieben.\n"},
        {"bad file",
         {"convert", bad, "--da45", out},
         1,
         "kubato-cli: Die LandXML-Datei \"" + bad +
             "\" kann nicht umgewandelt werden. Zeile 3: Die Datei ist kein gültiges XML (das "
             "schließende Element passt nicht).\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult r = kubatoCli(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err, c.err);
    }
    // After all the refusals, the input LandXML is unchanged.
    EXPECT_EQ(test::readAll(three), threeSurfaces());
}

// Splits a line at ';' (the prism file quotes no field of the example).
std::vector<std::string> fields(std::string_view line)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = line.find(';'); at != std::string_view::npos; at = line.find(';', from)) {
        parts.emplace_back(line.substr(from, at - from));
        from = at + 1;
    }
    parts.emplace_back(line.substr(from));
    return parts;
}

TEST(CliRun, PrismFileSumsPerHorizonAreTheResultListSums)
{
    const test::TempDir dir;
    const std::string prisms = dir.path() + "/prismen.csv";
    const std::string result = dir.path() + "/erg.txt";
    const CliResult r = kubatoCli({"run", "--coords", test::examplePath("bsp.d45"), "--da45",
                                   "--triangles", test::examplePath("bsp.d58"), "--date",
                                   "05.03.2024", "--result", result, "--prisms", prisms});
    EXPECT_EQ(r.code, 0) << r.err;

    // The first line is the header, so at least one data row must follow it.
    const std::string csv = test::readAll(prisms);
    const std::vector<std::string_view> lines = splitLines(csv);
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(lines[0], "KZ;Nr;Punkt 1;Punkt 2;Punkt 3;Grundfläche [m2];Deckfläche [m2];"
                        "mittlere Höhe [m];Volumen [m3]");
    struct Sums {
        double aGrund = 0, aDeck = 0, volumen = 0;
    };
    // Keyed by KZ, the std::map yields its sums in ascending KZ, the order the result list is
    // expected to hold its sum lines in.
    std::map<int, Sums> sums;
    std::vector<std::string> order;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = fields(lines[i]);
        ASSERT_EQ(f.size(), 9u) << lines[i];
        // Field 0 is the KZ. Fields 5, 6 and 8 are the base area, the top area and the volume, and
        // field 7, the mean height, is not summed.
        Sums &s = sums[std::stoi(f[0])];
        s.aGrund += std::stod(f[5]);
        s.aDeck += std::stod(f[6]);
        s.volumen += std::stod(f[8]);
        order.push_back(f[0] + " " + f[1] + " " + f[2] + " " + f[3] + " " + f[4]);
    }
    // The same prisms in the same order as the result list's lines.
    std::vector<std::string> listed;
    std::vector<std::string> sumLines;
    const std::string resultText = test::readAll(result);
    for (const std::string_view line : splitLines(resultText)) {
        const std::string text(line);
        if (text.starts_with(" Summen Bodenhorizont")) {
            sumLines.push_back(text);
        } else if (text.size() > 70 && text[2] >= '0' && text[2] <= '9' &&
                   text.find_first_not_of(" 0123456789") > 40) {
            char kz[8], number[8], p1[16], p2[16], p3[16];
            // The field widths 7 and 15 leave room for the terminating zero in the 8- and 16-byte
            // buffers.
            ASSERT_EQ(std::sscanf(text.c_str(), "%7s %7s %15s %15s %15s", kz, number, p1, p2, p3),
                      5);
            listed.push_back(std::string(kz) + " " + number + " " + p1 + " " + p2 + " " + p3);
        }
    }
    EXPECT_EQ(order, listed);
    ASSERT_EQ(sums.size(), 2u);
    std::vector<std::string> expected;
    for (const auto &[kz, s] : sums) {
        expected.push_back(
            format(" Summen Bodenhorizont %2i                       %12.3lf%12.3lf%12.3lf", kz,
                   s.aGrund, s.aDeck, s.volumen));
    }
    EXPECT_EQ(sumLines, expected);

    // The prism file changes no list.
    const std::string plain = dir.path() + "/erg-ohne.txt";
    ASSERT_EQ(kubatoCli({"run", "--coords", test::examplePath("bsp.d45"), "--da45", "--triangles",
                         test::examplePath("bsp.d58"), "--date", "05.03.2024", "--result", plain})
                  .code,
              0);
    // Writing the prism file must not change the result list.
    EXPECT_EQ(test::readAll(result), test::readAll(plain));

    // Written over a longer file, nothing of the old one stays behind it.
    const std::string over = dir.path() + "/alt.csv";
    // The old file is three times as long and filled with 'x'. Afterwards it must equal the CSV
    // exactly, so it was truncated. This run has no --date, which shows the CSV does not depend on
    // the date.
    std::ofstream(over, std::ios::binary) << std::string(csv.size() * 3, 'x');
    EXPECT_EQ(kubatoCli({"run", "--coords", test::examplePath("bsp.d45"), "--da45", "--triangles",
                         test::examplePath("bsp.d58"), "--prisms", over})
                  .code,
              0);
    EXPECT_EQ(test::readAll(over), csv);

    // A prism path that names an input file is refused with 2, and the triangle file still begins
    // with "58".
    const CliResult refused =
        kubatoCli({"run", "--coords", test::examplePath("bsp.d45"), "--da45", "--triangles",
                   test::examplePath("bsp.d58"), "--prisms", test::examplePath("bsp.d58")});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(test::readAll(test::examplePath("bsp.d58")).substr(0, 2), "58");
}

} // namespace
} // namespace kubato
