/*
 * Tests the DA58 triangle-mesh input: the 80-column example block and its sample file, the
 * per-line rules, the message list, the horizon prefills taken from the lines' KZ fields,
 * faultPlaceOf reading a fault line back into line and columns, and how file bytes become text.
 * Every check goes through checked, which counts the triangles reported to a MeshReceiver. It
 * requires that count to equal triangleCount even for a faulty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1252.h"
#include "input/checkreport.h"
#include "input/trianglemesh.h"
#include "support/reblines.h"
#include "support/testfiles.h"

namespace kubato {
namespace {

// Counts the triangles of the lines a check gives, as the run's triangle table takes them.
class TriangleRecorder final : public MeshReceiver {
public:
    // A quadrilateral line counts as two triangles, any other line as one.
    void line(const MeshLine &line) override { triangles += line.quadrilateral ? 2 : 1; }
    long triangles = 0;
};

// Checks a text as the program does, with a receiver for its lines, and holds to what the run
// relies on: the lines give as many triangles as TriangleCount says, for a faulty text too.
TriangleCheck checked(std::string_view text)
{
    TriangleRecorder recorder;
    TriangleCheck check = checkTriangles(text, &recorder);
    EXPECT_EQ(recorder.triangles, check.triangleCount);
    return check;
}

TEST(TriangleExampleBlock, HasItsLinesOf80Columns)
{
    const auto block = triangleExampleBlock();
    // 22 rows; rows 7 to 21 are the data that bsp.d58 holds.
    ASSERT_EQ(block.size(), 22u);
    for (const auto &line : block) {
        EXPECT_EQ(line.size(), 80u) << line;
    }
    const std::string blanks(80, ' ');
    EXPECT_EQ(block[0], "Datenart REB DA58 - Dreiecksmaschen der Horizonte" + blanks.substr(49));
    EXPECT_EQ(block[3],
              "                lfd.   Punkt.1   Punkt.2   Punkt.3   Punkt.4" + blanks.substr(60));
    EXPECT_EQ(block[4],
              "DA     KZ       Nr.    Pkt.Nr    Pkt.Nr.   Pkt.Nr.   Pkt.Nr." + blanks.substr(60));
    EXPECT_EQ(block[5],
              "--     --       ----  --------  --------  --------  --------" + blanks.substr(60));
    EXPECT_EQ(block[7],
              "58     23          1   2300001   2300002   2300012   2300003" + blanks.substr(60));
    EXPECT_EQ(block[19],
              "58     25          6   2300005   2300006   2500017          " + blanks.substr(60));
    EXPECT_EQ(block[21],
              "58     25          8   2300007   2300009   2300008   2300001" + blanks.substr(60));
    EXPECT_EQ(test::readAll(test::examplePath("bsp.d58")),
              test::terminated({block.begin() + 7, block.end()}));
}

TEST(TriangleCheck, SampleDataPasses)
{
    const TriangleCheck check =
        checked(triangleTextFromFile(test::readAll(test::examplePath("bsp.d58"))).text);
    EXPECT_TRUE(check.messages.empty()) << check.messages.text();
    // 15 data lines give 29 triangles: 14 quadrilaterals and row 19, whose point 4 is blank.
    EXPECT_EQ(check.triangleCount, 29);
    EXPECT_EQ(check.kzo, "23");
    EXPECT_EQ(check.zdzo, "0");
    EXPECT_EQ(check.kzu, "25");
    EXPECT_EQ(check.zdzu, "0");
}

TEST(TriangleCheck, RulesReportTheFirstBrokenRuleOnly)
{
    struct Case {
        const char *name;
        std::string line;
        const char *message;
        long count;
    };
    // The type must be 58, KZ 8-9 needs a non-blank, and the number 17-20 needs one. Points 1 to 3
    // need something in 24-30, 34-40 and 44-50, so a point only in column 23 fails. Point 4 makes
    // a quadrilateral only from column 54 on; column 53 alone leaves a triangle. A faulty line
    // still counts its triangles, so an empty line counts 1 and a blank point 3 with point 4
    // counts 2.
    const Case cases[] = {
        {"valid triangle", test::line58().columns(8, 9, "23"), nullptr, 1},
        {"quadrilateral", test::line58().columns(8, 9, "23").p4("2300003"), nullptr, 2},
        {"point 4 only in column 53", test::line58().columns(8, 9, "23").columns(53, 53, "9"),
         nullptr, 1},
        {"point 4 in column 54", test::line58().columns(8, 9, "23").columns(54, 54, "9"), nullptr,
         2},
        {"wrong type", test::line58().columns(8, 9, "23").columns(1, 2, "59"),
         "Fehler in Spalte   1 +  2", 1},
        {"empty line", "", "Fehler in Spalte   1 +  2", 1},
        {"blank KZ", test::line58().columns(8, 9, "23").columns(8, 9, ""),
         "Fehler in Spalte   8 +  9", 1},
        {"blank number", test::line58().columns(8, 9, "23").columns(17, 20, ""),
         "Fehler in Spalte  17 - 20", 1},
        {"point 1 only in column 23", test::line58().columns(8, 9, "23").columns(23, 30, "5"),
         "Fehler in Spalte  24 - 30", 1},
        {"blank point 2", test::line58().columns(8, 9, "23").columns(33, 40, ""),
         "Fehler in Spalte  34 - 40", 1},
        {"blank point 3", test::line58().columns(8, 9, "23").p4("7").columns(41, 50, ""),
         "Fehler in Spalte  44 - 50", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TriangleCheck check = checked(c.line + "\r\n");
        if (c.message) {
            // Three heading lines, then the single fault line.
            ASSERT_EQ(check.messages.count(), 4u);
            EXPECT_EQ(check.messages.line(3), std::string(" Zeile=    1 : ") + c.message + " ");
        } else {
            EXPECT_TRUE(check.messages.empty()) << check.messages.text();
        }
        EXPECT_EQ(check.triangleCount, c.count);
    }
}

TEST(TriangleCheck, MessageListCountAndPrefillsOfAFaultyText)
{
    const std::string text =
        test::terminated({test::line58().columns(8, 9, "23"), "",
                          test::line58().columns(8, 9, "25").p4("77"),
                          test::line58().columns(8, 9, "25").columns(44, 50, "")}) +
        "\r\n";
    const TriangleCheck check = checked(text);
    EXPECT_EQ(check.messages.lines(), std::vector<std::string>({
                                          " Dreiecksdaten in Datei DA58 nicht korrekt!",
                                          " ------------------------------------------",
                                          "",
                                          " Zeile=    2 : Fehler in Spalte   1 +  2 ",
                                          " Zeile=    4 : Fehler in Spalte  44 - 50 ",
                                          " Zeile=    5 : Fehler in Spalte   1 +  2 ",
                                      }));
    EXPECT_EQ(check.triangleCount, 6);
    EXPECT_EQ(check.kzo, "23");
    // KZU is the last KZ that differs from the first; here that is the empty line's blank KZ,
    // which trims to "".
    EXPECT_EQ(check.kzu, "") << "the blank KZ of the empty line, without its blanks";
    EXPECT_EQ(check.zdzu, "0");
}

// The message window leads from a finding to its line: every fault line a check writes names
// its line and columns, and the other lines of the list name nothing.
TEST(FaultPlace, ReadsTheLinesAndColumnsTheCheckWrites)
{
    const std::string text =
        test::terminated({test::line58().columns(8, 9, "23"), "",
                          test::line58().columns(8, 9, "25").columns(44, 50, "")});
    const std::vector<std::string> messages = checked(text).messages.lines();
    ASSERT_EQ(messages.size(), 5U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(faultPlaceOf(messages[i])) << messages[i];
    }
    const auto first = faultPlaceOf(messages[3]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->line, 2);
    EXPECT_EQ(first->firstColumn, 1);
    EXPECT_EQ(first->lastColumn, 2);
    const auto second = faultPlaceOf(messages[4]);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->line, 3);
    EXPECT_EQ(second->firstColumn, 44);
    EXPECT_EQ(second->lastColumn, 50);

    // Line numbers wider than four places still parse. A line number without columns gives
    // firstColumn 0, while a missing or zero line number, or no line part at all, gives nothing.
    const auto wide = faultPlaceOf(" Zeile= 123456 : Fehler in Spalte  51 - 60 ");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->line, 123456);
    EXPECT_EQ(wide->firstColumn, 51);
    const auto other = faultPlaceOf(" Zeile=   17 : Punkt fehlt ");
    ASSERT_TRUE(other) << "another message still names its line";
    EXPECT_EQ(other->line, 17);
    EXPECT_EQ(other->firstColumn, 0);
    for (const char *broken :
         {" Zeile= : Fehler", " Zeile=   0 : Fehler in Spalte  1 - 2", "Zeile"}) {
        EXPECT_FALSE(faultPlaceOf(broken)) << broken;
    }
}

TEST(TriangleCheck, HorizonPrefills)
{
    struct Case {
        const char *name;
        std::vector<std::string> kz;
        const char *kzo, *zdzo, *kzu, *zdzu;
    };
    // KZO is the first line's KZ, and KZU is the last KZ whose value differs from it. KZs are
    // compared as numbers, so "5 " equals " 5" and "ab" reads as 0. With no second horizon, KZU is
    // "0" and ZDZU is empty; otherwise ZDZU is "0". The prefill text is the KZ trimmed, not its
    // number.
    const Case cases[] = {
        {"one horizon", {"23", "23"}, "23", "0", "0", ""},
        {"two horizons", {"23", "25", "25"}, "23", "0", "25", "0"},
        {"the last differing KZ wins", {"23", "25", "27"}, "23", "0", "27", "0"},
        {"back to the first KZ", {"23", "25", "23"}, "23", "0", "25", "0"},
        // A prefill is the KZ without its blanks, as the dialog takes it.
        {"single digit with its blank", {" 5", " 6"}, "5", "0", "6", "0"},
        {"KZ written left", {"5 ", " 5"}, "5", "0", "0", ""},
        {"negative single digit", {"-1", "23"}, "-1", "0", "23", "0"},
        {"letters read as 0", {"ab", " 0"}, "ab", "0", "0", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        for (const auto &kz : c.kz) {
            lines.push_back(test::line58().columns(8, 9, kz.c_str()));
        }
        const TriangleCheck check = checked(test::terminated(lines));
        EXPECT_EQ(check.kzo, c.kzo);
        EXPECT_EQ(check.zdzo, c.zdzo);
        EXPECT_EQ(check.kzu, c.kzu);
        EXPECT_EQ(check.zdzu, c.zdzu);
    }
}

TEST(TriangleCheck, NoText)
{
    // No text gives no lines and the same three-line no-file list as the coordinate check.
    const TriangleCheck check = checked("");
    EXPECT_FALSE(check.hasLines);
    EXPECT_EQ(check.messages.lines(),
              std::vector<std::string>({"", std::string("   Keine Datei geöffnet"_cp), ""}));
}

TEST(TriangleOpening, KeepsEveryLine)
{
    // Every line is kept, empty ones too. LF and lone CR become CR LF, and a last line without a
    // break gets one.
    EXPECT_EQ(triangleTextFromFile("a\nb\n\n").text, "a\r\nb\r\n\r\n");
    EXPECT_EQ(triangleTextFromFile("a\rb").text, "a\r\nb\r\n");
    EXPECT_EQ(triangleTextFromFile("").text, "");
}

} // namespace
} // namespace kubato
