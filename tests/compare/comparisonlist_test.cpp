/*
 * Tests the two comparison outputs of a run: a text list and a JSON file of figures that compare
 * an upper and a lower horizon. The CLI tests run the example job through kubatoCli and match the
 * list against a stored golden file. They also check that adding the comparison leaves the printed
 * output and the protocol unchanged. Further tests cover cp1252 output with CRLF line ends, a
 * lower level plane, refused or unwritable targets, and a run with no case. The last test checks
 * the warning comparisonList appends when a horizon's triangles cover an area twice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/lines.h"
#include "compare/comparisonjson.h"
#include "compare/comparisonlist.h"
#include "support/clirun.h"
#include "support/examplejob.h"
#include "support/testfiles.h"

namespace kubato {
namespace {

using test::CliResult;
using test::kubatoCli;

// The fixed date keeps every output byte-comparable with the golden files. Options given in more
// go after the base arguments.
std::vector<std::string> exampleRun(const std::vector<std::string> &more)
{
    std::vector<std::string> args = {"run",    "--coords",    test::examplePath("bsp.d45"),
                                     "--da45", "--triangles", test::examplePath("bsp.d58"),
                                     "--date", "05.03.2024"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The keys of a JSON text in the order they stand.
std::vector<std::string> keysOf(const std::string &json)
{
    std::vector<std::string> keys;
    // Each step jumps past the closing quote of the current string to the next opening quote.
    // Every quoted string is taken as a key, which fits the figures file because its values are
    // numbers or objects. Example: in {"a": 1, "b": 2} the quotes at 1 and 3 give a, and the next
    // quote, at 8, starts b.
    for (std::size_t at = json.find('"'); at != std::string::npos;
         at = json.find('"', json.find('"', at + 1) + 1)) {
        // The length runs from just after the opening quote up to, but not including, the closing
        // quote.
        keys.push_back(json.substr(at + 1, json.find('"', at + 1) - at - 1));
    }
    return keys;
}

TEST(CompareCli, ExampleJobWritesTheListAndTheFigures)
{
    const test::TempDir dir;
    const std::string list = dir.path() + "/vergleich.txt";
    const std::string json = dir.path() + "/vergleich.json";
    // The plain and the compared run write separate protocol files so that the two can be compared
    // afterwards.
    const CliResult plain = kubatoCli(exampleRun({"--protocol", dir.path() + "/p1.txt"}));
    const CliResult compared = kubatoCli(exampleRun(
        {"--protocol", dir.path() + "/p2.txt", "--compare", list, "--compare-json", json}));
    ASSERT_EQ(compared.code, 0) << compared.err;

    // What kubato-cli run prints and writes stays as it is without the comparison.
    EXPECT_EQ(compared.out, plain.out);
    EXPECT_EQ(compared.err, plain.err);
    EXPECT_EQ(test::readAll(dir.path() + "/p2.txt"), test::readAll(dir.path() + "/p1.txt"));

    EXPECT_EQ(test::readAll(list), test::readAll(test::dataPath("compare/example.compare.txt")));

    const std::string figures = test::readAll(json);
    // kz, triangles, plan_area and double_covered_area appear twice because the upper and the
    // lower object each hold them. The check therefore fixes both nesting and order.
    EXPECT_EQ(keysOf(figures), (std::vector<std::string>{"case",
                                                         "kobhvol",
                                                         "total_volume",
                                                         "upper",
                                                         "kz",
                                                         "triangles",
                                                         "plan_area",
                                                         "double_covered_area",
                                                         "lower",
                                                         "kz",
                                                         "triangles",
                                                         "plan_area",
                                                         "double_covered_area",
                                                         "overlap_area",
                                                         "upper_only_area",
                                                         "lower_only_area",
                                                         "above_area",
                                                         "above_volume",
                                                         "below_area",
                                                         "below_volume",
                                                         "equal_area",
                                                         "upper_only_volume",
                                                         "lower_only_volume"}));
    // KZO 23 and KZU 25 are the defaults the triangle file gives.
    EXPECT_NE(figures.find("\"upper\": {\"kz\": 23, \"triangles\": 14, \"plan_area\": 1335.015,"),
              std::string::npos);
    EXPECT_NE(figures.find("\"lower\": {\"kz\": 25, \"triangles\": 15, \"plan_area\": 1055.385,"),
              std::string::npos);
    // Full precision: the shortest text that reads back to the run's double.
    EXPECT_NE(figures.find("\"total_volume\": 2805.297333333333,"), std::string::npos);
}

TEST(CompareCli, EncodingsAndLevelPlane)
{
    const test::TempDir dir;
    const std::string list = dir.path() + "/vergleich.txt";
    // --encoding cp1252 changes both the character set and the line ends of the list.
    ASSERT_EQ(kubatoCli(exampleRun({"--compare", list, "--encoding", "cp1252"})).code, 0);
    const std::string golden = test::readAll(test::dataPath("compare/example.compare.txt"));
    std::string expected;
    // The expected text is the golden file line by line, each line converted to cp1252 and joined
    // by CRLF, with no line end after the last line.
    for (const std::string_view line : splitLines(golden)) {
        expected += (expected.empty() ? "" : "\r\n") + utf8ToCp1252(line);
    }
    EXPECT_EQ(test::readAll(list), expected);

    const std::string json = dir.path() + "/eben.json";
    // KZ 0 with a height of 4.5 m turns the lower horizon into a level plane, giving case 2.
    ASSERT_EQ(kubatoCli(exampleRun({"--kzu", "0", "--zdzu", "4.5", "--compare-json", json})).code,
              0);
    const std::string figures = test::readAll(json);
    // The first 12 characters hold the case number, which the file opens with.
    EXPECT_EQ(figures.substr(0, 12), "{\"case\": 2, ");
    // A level lower horizon is written with its height instead of triangle counts and areas.
    EXPECT_NE(figures.find("\"lower\": {\"kz\": 0, \"height\": 4.5}, "), std::string::npos);
    // Both only-areas are 0 because the level plane counts as covering exactly where the upper
    // horizon lies.
    EXPECT_NE(figures.find("\"upper_only_area\": 0, \"lower_only_area\": 0, "), std::string::npos);
}

TEST(CompareCli, RefusedTargetsAndNoCase)
{
    const test::TempDir dir;
    // The inputs are copies in the temporary directory, so a wrongly accepted target overwrites
    // only the copies. Each case then compares the copies with the originals.
    const std::string coords = dir.write("bsp.d45", test::readAll(test::examplePath("bsp.d45")));
    const std::string triangles = dir.write("bsp.d58", test::readAll(test::examplePath("bsp.d58")));
    const auto job = [&](const std::vector<std::string> &more) {
        std::vector<std::string> args = {"run",    "--coords",    coords,
                                         "--da45", "--triangles", triangles};
        args.insert(args.end(), more.begin(), more.end());
        return kubatoCli(args);
    };
    struct Case {
        const char *name;
        std::vector<std::string> options;
        int code;
        std::string err;
    };
    // Refused targets end with code 2. A job where both KZO and KZU are 0 decides no case and ends
    // with code 1.
    const Case cases[] = {
        {"list over the coordinates",
         {"--compare", coords},
         2,
         "ist eine Eingabedatei und wird nicht überschrieben"},
        {"figures over the triangles",
         {"--compare-json", triangles},
         2,
         "ist eine Eingabedatei und wird nicht überschrieben"},
        {"a directory", {"--compare", dir.path()}, 2, "kann nicht geschrieben werden"},
        {"a missing directory",
         {"--compare-json", dir.path() + "/fehlt/v.json"},
         2,
         "kann nicht geschrieben werden"},
        {"no case",
         {"--kzo", "0", "--kzu", "0", "--compare", dir.path() + "/v.txt"},
         1,
         "Keine Fallzuordnung"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult r = job(c.options);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_EQ(test::readAll(coords), test::readAll(test::examplePath("bsp.d45")));
        EXPECT_EQ(test::readAll(triangles), test::readAll(test::examplePath("bsp.d58")));
    }
    // After the no-case run no list file exists, so the target is not created before the case is
    // decided.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/v.txt"));
}

TEST(CompareList, WarnsOfAreasCoveredTwice)
{
    HorizonComparison c;
    c.calcCase = 1;
    c.upper.kz = 4;
    c.lower.kz = 6;
    c.upper.planArea = c.lower.planArea = 250;
    c.lower.doubleCoveredArea = 12.5;
    const std::vector<std::string> lines = comparisonList(c, "p", {1, 2, 2025}, 0).lines();
    // The warning takes two lines directly before the closing rule. It names the lower horizon's
    // KZ 6 and its 12.5 m2, written with three decimals.
    const std::vector<std::string> tail(lines.end() - 3, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        " Achtung: Dreiecke mit KZ 6 überdecken sich auf 12.500 m2; jede "
                        "Summe dieses"_cp.data(),
                        "          Horizonts zählt diese Fläche mehrfach."_cp.data(),
                        " ----------------------------------------------------------------"
                        "------------------"}));
}

} // namespace
} // namespace kubato
