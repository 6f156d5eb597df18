/*
 * Tests the DA30 and DA45 coordinate input. It covers the 80-column example blocks and their
 * sample files, the per-line rules and the message list they build, the lowest-height prefill, how
 * file bytes become check text, and the position name taken from a path. Every check goes through
 * checked, which also collects the points handed to a CoordinateReceiver and, for a text without
 * messages, requires as many collected points as pointCount says. firstFault and faultLine let the
 * rule tables compare only a one-line text's first fault line against the text it should read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1252.h"
#include "input/coordinatelist.h"
#include "support/reblines.h"
#include "support/testfiles.h"

namespace kubato {
namespace {

using test::line30;
using test::line45;

// Keeps the numbers of the points a check gives, as the run's point table does.
class PointRecorder final : public CoordinateReceiver {
public:
    // Only the point number is kept; the coordinates are dropped because the tests here only count
    // the points.
    void point(const PointNumber &number, double, double, double) override
    {
        numbers.push_back(number.str());
    }
    std::vector<std::string> numbers;
};

// Checks a text as the program does, with a receiver for its points, and holds to what the run
// relies on: a text that passes gives exactly PointCount points.
CoordinateCheck checked(std::string_view text, CoordinateType type)
{
    PointRecorder recorder;
    CoordinateCheck check = checkCoordinates(text, type, &recorder);
    // Equality is demanded only for a passing text: a faulty line may still be counted in
    // pointCount (five DA30 lines, three faulty, give 5), so no point total is promised then.
    if (check.messages.empty()) {
        EXPECT_EQ(static_cast<long>(recorder.numbers.size()), check.pointCount);
    }
    return check;
}

std::string firstFault(CoordinateType type, const std::string &line)
{
    const CoordinateCheck check = checked(line + "\r\n", type);
    return check.messages.empty() ? std::string() : std::string(check.messages.line(3));
}

std::string faultLine(int lineNumber, const char *message)
{
    char buffer[64];
    // Builds the line the check writes: the number right-aligned in four places, then the message
    // and one trailing blank. For example, 1 and "Fehler in Spalte   3 +  4" give " Zeile=    1 :
    // Fehler in Spalte   3 +  4 ".
    std::snprintf(buffer, sizeof buffer, " Zeile= %4i : %s ", lineNumber, message);
    return buffer;
}

TEST(CoordinateExampleBlocks, HaveTheirLinesOf80Columns)
{
    const auto da30 = coordinateExampleBlock(CoordinateType::DA30);
    const auto da45 = coordinateExampleBlock(CoordinateType::DA45);
    // ASSERT rather than EXPECT, so the later reads of da30[23] and da45[15] stay in range.
    ASSERT_EQ(da30.size(), 24u);
    ASSERT_EQ(da45.size(), 16u);
    for (const auto *block : {&da30, &da45}) {
        for (const auto &line : *block) {
            EXPECT_EQ(line.size(), 80u) << line;
        }
    }
    // rest80.substr(n) pads a heading of n characters to 80 columns; the 42-character title gets
    // 38 blanks.
    const std::string rest80(80, ' ');
    EXPECT_EQ(da30[0], "Datenart REB DA30 - Koordinatenverzeichnis" + rest80.substr(42));
    EXPECT_EQ(da45[0], "Datenart REB DA45 - Koordinatenverzeichnis" + rest80.substr(42));
    // Rows 1 and 2 form a column ruler, with tens in row 1 and units 1 to 0 in row 2.
    EXPECT_EQ(da30[1], "         1         2         3         4         5         6         7"
                       "         8");
    EXPECT_EQ(da30[2],
              "12345678901234567890123456789012345678901234567890123456789012345678901234567890");
    EXPECT_EQ(da30[3], rest80);
    EXPECT_EQ(da30[4],
              "DAKZ        Pktnr.                                    y m       x m       z m   ");
    EXPECT_EQ(da30[5],
              "==--        --------                              =======---=======---=======---");
    EXPECT_EQ(da45[4],
              "DA  Punkt     y m       x m       z m       Punkt     y m       x m       z m   ");
    EXPECT_EQ(da45[5],
              "==------- =======---=======---=======---  ------- =======---=======---=======---");
    EXPECT_EQ(da30[6], "Beispieldaten" + rest80.substr(13));
    // Row 7 is the first data row. The DA30 block holds 17 data rows with one point each, and the
    // DA45 block holds 9 rows with two points each.
    EXPECT_EQ(da30[7],
              "3023               1                                    2300     46700      9300");
    EXPECT_EQ(da30[23],
              "3025              17                                   35400     34600      7100");
    EXPECT_EQ(da45[7],
              "452300001       2300     46700      9300  2300002       9400     58600     10200");
    EXPECT_EQ(da45[15],
              "452500017      35400     34600      7100  2500018      24600     28700      7000");
}

TEST(CoordinateExampleBlocks, SampleFilesHoldTheirDataLines)
{
    const auto da30 = coordinateExampleBlock(CoordinateType::DA30);
    const auto da45 = coordinateExampleBlock(CoordinateType::DA45);
    // Each sample file is exactly its block's rows from row 7 on, ended as test::terminated ends
    // lines.
    EXPECT_EQ(test::readAll(test::examplePath("bsp.d30")),
              test::terminated({da30.begin() + 7, da30.end()}));
    EXPECT_EQ(test::readAll(test::examplePath("bsp.d45")),
              test::terminated({da45.begin() + 7, da45.end()}));
}

// The samples give 17 and 18 points, one per DA30 row and two per DA45 row. Both give the same
// lowest-height prefill of 3.000.
TEST(CoordinateCheck, SampleDataPasses)
{
    struct Case {
        const char *file;
        CoordinateType type;
        long count;
    };
    for (const Case &c :
         {Case{"bsp.d30", CoordinateType::DA30, 17}, Case{"bsp.d45", CoordinateType::DA45, 18}}) {
        SCOPED_TRACE(c.file);
        // The bytes go through coordinateTextFromFile first, as when the program opens a file, so
        // the check sees the text a run sees.
        const std::string text =
            coordinateTextFromFile(test::readAll(test::examplePath(c.file))).text;
        const CoordinateCheck check = checked(text, c.type);
        EXPECT_TRUE(check.messages.empty()) << check.messages.text();
        EXPECT_EQ(check.pointCount, c.count);
        EXPECT_EQ(kobhPrefill(check.lowestHeight), "3.000");
    }
}

// Each case breaks an otherwise valid DA30 line, and only the first broken rule is named, so a
// blank KZ plus a missing tail still reports 3 + 4. The type in 1-2 must read 30, so 31, 03 and a
// DA45 line all fail there. KZ 3-4 needs one non-blank, and the number 13-20 needs one. y, x and z
// need something in 54-60, 64-70 and 74-80, and a line cut at 70 fails at 74-80. Letters in a
// value name the whole field, 71-80.
TEST(CoordinateCheck, Da30RulesReportTheFirstBrokenRuleOnly)
{
    struct Case {
        const char *name;
        std::string line;
        const char *message;
    };
    const Case cases[] = {
        {"valid", line30(), nullptr},
        {"wrong type", line30().columns(1, 2, "31"), "Fehler in Spalte   1 +  2"},
        {"type 03", line30().columns(1, 2, "03"), "Fehler in Spalte   1 +  2"},
        {"empty line", "", "Fehler in Spalte   1 +  2"},
        {"blank KZ", line30().columns(3, 4, ""), "Fehler in Spalte   3 +  4"},
        {"blank KZ and more missing", line30().columns(3, 4, "").columns(13, 80, ""),
         "Fehler in Spalte   3 +  4"},
        {"one KZ character", line30().columns(3, 4, " 5"), nullptr},
        {"blank number", line30().columns(13, 20, ""), "Fehler in Spalte  13 - 20"},
        {"number in column 13 only", line30().columns(13, 20, "7"), nullptr},
        {"y only in 51-53", line30().columns(51, 60, "123"), "Fehler in Spalte  54 - 60"},
        {"blank x", line30().columns(61, 70, ""), "Fehler in Spalte  64 - 70"},
        {"z only in 71-73", line30().columns(71, 80, "123"), "Fehler in Spalte  74 - 80"},
        {"short line missing z", line30().str().substr(0, 70), "Fehler in Spalte  74 - 80"},
        {"letters in a value", line30().columns(71, 80, "     abcde"), "Fehler in Spalte  71 - 80"},
        {"DA45 line", line45(), "Fehler in Spalte   1 +  2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(firstFault(CoordinateType::DA30, c.line),
                  c.message ? faultLine(1, c.message) : std::string());
    }
}

// A DA45 line holds two points: the number in 3-9 and y, x, z in 11-20, 21-30, 31-40, then the
// number in 43-49 and values in 51-80. Nothing from column 41 on gives one point. A second number
// without its height fails at 71-80 and counts 1. A second height without its number fails at
// 43-49 and still counts 2. The second y and x may be blank. Unlike DA30, a short first y names
// its whole field, 11-20.
TEST(CoordinateCheck, Da45RulesIncludingAPartlyGivenSecondPoint)
{
    struct Case {
        const char *name;
        std::string line;
        const char *message;
        long count;
    };
    // The first 40 characters are exactly the first point with its type and number.
    const std::string onePoint = line45().str().substr(0, 40);
    const Case cases[] = {
        {"two points", line45(), nullptr, 2},
        {"one point, short line", onePoint, nullptr, 1},
        {"one point, blank-filled", line45().columns(41, 80, ""), nullptr, 1},
        {"wrong type", line45().columns(1, 2, "30"), "Fehler in Spalte   1 +  2", 2},
        {"blank number", line45().columns(3, 9, ""), "Fehler in Spalte   3 -  9", 2},
        {"y only in 11-16", line45().columns(11, 20, "123456"), "Fehler in Spalte  11 - 20", 2},
        {"blank x", line45().columns(21, 30, ""), "Fehler in Spalte  21 - 30", 2},
        {"blank z", line45().columns(31, 40, ""), "Fehler in Spalte  31 - 40", 2},
        {"second number without height", line45().columns(77, 80, ""), "Fehler in Spalte  71 - 80",
         1},
        {"second height without number", line45().columns(43, 49, ""), "Fehler in Spalte  43 - 49",
         2},
        {"second point's y and x are not checked", line45().columns(51, 70, ""), nullptr, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(firstFault(CoordinateType::DA45, c.line),
                  c.message ? faultLine(1, c.message) : std::string());
        // pointCount is checked on the bare line, without the CR LF that firstFault adds.
        EXPECT_EQ(checked(c.line, CoordinateType::DA45).pointCount, c.count);
    }
}

// A value field holds a number and nothing else: blanks, an optional sign, digits with at most
// one decimal point, blanks. Anything more is refused with the field's columns, after every
// other rule of the line, whose messages stay as they were; a field of blanks alone reads 0.
TEST(CoordinateCheck, AValueFieldHoldingMoreThanANumberIsRefused)
{
    struct Case {
        const char *name;
        CoordinateType type;
        std::string line;
        const char *message;
    };
    const auto da30 = CoordinateType::DA30;
    const auto da45 = CoordinateType::DA45;
    // The fields "2x200", "12a", "1e5", "  467  700", "2.30.0", a lone sign, a blank after the
    // sign, a tab and "9,300" are refused with the whole field's columns. "+2300.", "  -46700  ",
    // ".9300" and "9300.125" pass. Where another rule also fails, that rule's message comes first:
    // letters in x with z "1e308" report z's 71-80, and letters in y with a three-character x
    // report x's 64-70.
    const Case cases[] = {
        {"2x200 as y", da30, line30().columns(51, 60, "     2x200"), "Fehler in Spalte  51 - 60"},
        {"12a as x", da30, line30().columns(61, 70, "       12a"), "Fehler in Spalte  61 - 70"},
        {"1e5 as z", da30, line30().columns(71, 80, "       1e5"), "Fehler in Spalte  71 - 80"},
        {"two numbers in a field", da30, line30().columns(61, 70, "  467  700"),
         "Fehler in Spalte  61 - 70"},
        {"a second decimal point", da30, line30().columns(51, 60, "    2.30.0"),
         "Fehler in Spalte  51 - 60"},
        {"a sign alone", da30, line30().columns(51, 60, "     -    "), "Fehler in Spalte  51 - 60"},
        {"a blank after the sign", da30, line30().columns(51, 60, "    - 2300"),
         "Fehler in Spalte  51 - 60"},
        {"a tab before the number", da30, line30().columns(61, 70, "\t    46700"),
         "Fehler in Spalte  61 - 70"},
        {"a decimal comma", da30, line30().columns(71, 80, "     9,300"),
         "Fehler in Spalte  71 - 80"},
        {"every form of a number", da30,
         line30()
             .columns(51, 60, "    +2300.")
             .columns(61, 70, "  -46700  ")
             .columns(71, 80, "     .9300"),
         nullptr},
        {"decimals", da30, line30().columns(71, 80, "  9300.125"), nullptr},
        // the rules before it keep their messages
        {"letters in x, z beyond ten digits", da30,
         line30().columns(61, 70, "     abcde").columns(71, 80, "     1e308"),
         "Fehler in Spalte  71 - 80"},
        {"letters in y, x too short", da30,
         line30().columns(51, 60, "     abcde").columns(61, 70, "123"),
         "Fehler in Spalte  64 - 70"},
        {"first point's y", da45, line45().columns(11, 20, "     2x200"),
         "Fehler in Spalte  11 - 20"},
        {"first point's z", da45, line45().columns(31, 40, "      93a0"),
         "Fehler in Spalte  31 - 40"},
        {"second point's x", da45, line45().columns(61, 70, "       1e5"),
         "Fehler in Spalte  61 - 70"},
        {"second point's blank y still reads 0", da45, line45().columns(51, 60, ""), nullptr},
        {"letters in the first point, the second beyond ten digits", da45,
         line45().columns(21, 30, "       12a").columns(51, 60, "     1e308"),
         "Fehler in Spalte  51 - 60"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Same comparison as the rule tables, with the data type taken per case.
        EXPECT_EQ(firstFault(c.type, c.line), c.message ? faultLine(1, c.message) : std::string());
    }
}

TEST(CoordinateCheck, MessageListNamesEveryFaultyLine)
{
    const std::string text = test::terminated(
        {line30(), line30().columns(3, 4, ""), line30().str().substr(0, 60), line30(), "30"});
    const CoordinateCheck check = checked(text, CoordinateType::DA30);
    EXPECT_EQ(check.messages.lines(), std::vector<std::string>({
                                          " Koordinaten in Datei DA30 nicht korrekt!",
                                          " ----------------------------------------",
                                          "",
                                          " Zeile=    2 : Fehler in Spalte   3 +  4 ",
                                          " Zeile=    3 : Fehler in Spalte  64 - 70 ",
                                          " Zeile=    5 : Fehler in Spalte   3 +  4 ",
                                      }));
    // One point per line, whether the line is faulty or not.
    EXPECT_EQ(check.pointCount, 5);
}

TEST(CoordinateCheck, WrongDataTypeFailsEveryLine)
{
    const std::string text = test::readAll(test::examplePath("bsp.d45"));
    // Every one of the nine DA45 lines fails the DA30 type rule, yet each still counts one point.
    const CoordinateCheck check = checked(coordinateTextFromFile(text).text, CoordinateType::DA30);
    // The expected list is kept in a data file; CR LF is appended to the joined messages before
    // they are compared with the file.
    EXPECT_EQ(check.messages.text() + "\r\n",
              test::readAll(test::dataPath("check_da45_as_da30.txt")));
    EXPECT_EQ(check.pointCount, 9);
}

TEST(CoordinateCheck, NoTextIsReportedForBothTypes)
{
    for (const auto type : {CoordinateType::DA30, CoordinateType::DA45}) {
        // An empty text gives no points and three lines: blank, the no-file message in CP1252
        // through the _cp literal, blank.
        const CoordinateCheck check = checked("", type);
        EXPECT_EQ(check.messages.lines(),
                  std::vector<std::string>({"", std::string("   Keine Datei geöffnet"_cp), ""}));
        EXPECT_EQ(check.pointCount, 0);
    }
}

TEST(CoordinateCheck, LowestHeightInWholeMetres)
{
    struct Case {
        const char *name;
        CoordinateType type;
        std::vector<std::string> lines;
        const char *kobh;
    };
    // kobhPrefill prints the lowest z floored to whole metres, with three decimals. 98250 floors
    // to 98.000, -500 to -1.000, and 9999999 to 9999.000. DA30 reads z only from 74-80, so "1
    // 500" gives 500 and 0.000. A faulty line's z still counts. In DA45, "   1" leaves 77-80
    // blank, so the second point gives no height and 9.000 comes from the line's other z.
    const Case cases[] = {
        {"floor of the lowest",
         CoordinateType::DA30,
         {line30().columns(71, 80, "     98250"), line30().columns(71, 80, "    101250")},
         "98.000"},
        {"negative height",
         CoordinateType::DA30,
         {line30().columns(71, 80, "      -500")},
         "-1.000"},
        {"DA30 reads z from columns 74-80",
         CoordinateType::DA30,
         {line30().columns(71, 80, "1      500")},
         "0.000"},
        {"nothing below 9999 m",
         CoordinateType::DA30,
         {line30().columns(71, 80, "   9999999")},
         "9999.000"},
        {"faulty lines count too",
         CoordinateType::DA30,
         {line30(), line30().columns(1, 2, "xx").columns(71, 80, "      2000")},
         "2.000"},
        {"DA45 second point",
         CoordinateType::DA45,
         {line45().columns(71, 80, "      1500")},
         "1.000"},
        {"DA45 second height read only with columns 77-80",
         CoordinateType::DA45,
         {line45().columns(71, 80, "   1")},
         "9.000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CoordinateCheck check = checked(test::terminated(c.lines), c.type);
        EXPECT_EQ(kobhPrefill(check.lowestHeight), c.kobh);
    }
}

TEST(CoordinateOpening, DropsShortTrailingLinesOnly)
{
    const std::string full = line30();
    const std::string da45One = line45().str().substr(0, 40);
    struct Case {
        const char *name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A trailing line stays only with 80 or more characters, or when it is a DA45 first point of
    // 40 characters. Its 39-character cut goes, and so does a 40-character DA30 line. Short lines
    // before the last full line stay. CR LF, lone LF and lone CR each end a line. A UTF-8
    // byte-order mark is removed, and longer lines are kept whole.
    const Case cases[] = {
        {"last line of 79 characters", full + "\r\n" + full.substr(0, 79), {full}},
        {"empty last line", full + "\r\n\r\n", {full}},
        {"several short lines at the end", full + "\r\n30\r\n\r\n \r\n", {full}},
        {"short line in the middle stays",
         full.substr(0, 60) + "\r\n" + full,
         {full.substr(0, 60), full}},
        {"everything short", "30\r\n", {}},
        {"only empty lines", "\r\n\n\r", {}},
        {"nothing", "", {}},
        {"lone CR breaks", full + "\r30\r\r", {full}},
        {"one DA45 point without trailing blanks stays", full + "\n" + da45One, {full, da45One}},
        {"a 45 line of 39 characters goes", full + "\n" + da45One.substr(0, 39), {full}},
        {"a DA30 line of 40 characters goes", full + "\n" + full.substr(0, 40), {full}},
        {"short lines after the kept DA45 line go", da45One + "\r\n\r\n", {da45One}},
        {"longer lines stay whole", full + "xyz", {full + "xyz"}},
        {"UTF-8 byte-order mark", "\xef\xbb\xbf" + full + "\r\n", {full}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(coordinateTextFromFile(c.bytes).text, test::terminated(c.lines));
    }
}

TEST(CoordinateOpening, PositionNameFromTheFileName)
{
    struct Case {
        const char *path;
        const char *position;
    };
    // The name is the file name after the last / or \, cut at its first dot and then to six
    // characters: "gelaende" gives "gelaen". A dot in a directory cuts nothing, ".d30" gives an
    // empty name, and blanks stay.
    const Case cases[] = {
        {"/home/bau/gelaende.d30", "gelaen"},
        {"bsp.d30", "bsp"},
        {"c:\\daten\\mess.punkte.d30", "mess"},
        {"/daten/abc", "abc"},
        {"/a.b/punkte", "punkte"},
        {"/daten/.d30", ""},
        {"/daten/ab cd.d45", "ab cd"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(positionFromPath(c.path), c.position);
    }
}

} // namespace
} // namespace kubato
