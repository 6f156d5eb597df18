/*
 * Tests the command-line front end in-process: test::kubatoCli and mapCli run the commands and
 * return the exit code, stdout and stderr. The check commands print key=value lines. run prints
 * the result list and the volume, or writes its lists to files. map hands a DifferenceMap to a
 * picture writer. The exit codes the tests expect are 0 for success, 1 for refused input (faulty
 * files, field values, no case), 2 for bad calls and unreadable or unwritable files, and 3 when
 * run finds coordinates missing. Golden lists stored in Windows-1252 are turned into UTF-8 before
 * they are compared with stdout.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/lines.h"
#include "map/differencemap.h"
#include "support/clirun.h"
#include "support/mapjob.h"
#include "support/testfiles.h"

namespace kubato {
namespace {

using test::CliResult;
using test::kubatoCli;

// Each check command exits with 0, prints nothing on stderr, and prints the counts and field
// values a dialog would be filled with. POSEdit takes the file name without its extension.
TEST(Cli, ChecksTheExamples)
{
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const Case cases[] = {
        {{"check-coords", test::examplePath("bsp.d30")},
         "PointCount=17\nKOBHEdit=3.000\nPOSEdit=bsp\n"},
        {{"check-coords", "--da45", test::examplePath("bsp.d45")},
         "PointCount=18\nKOBHEdit=3.000\nPOSEdit=bsp\n"},
        {{"check-triangles", test::examplePath("bsp.d58")},
         "TriangleCount=29\nKZOEdit=23\nZDZOEdit=0\nKZUEdit=25\nZDZUEdit=0\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args[1]);
        const CliResult r = kubatoCli(c.args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

TEST(Cli, FaultyFilePrintsTheMessageListInUtf8)
{
    const test::TempDir dir;
    // An empty D30 file still exits with 1 and puts its message list on stdout, not stderr. It
    // ends with PointCount=0, and POSEdit=leer comes from the name "Leer.D30".
    const CliResult coords = kubatoCli({"check-coords", dir.write("Leer.D30", "")});
    EXPECT_EQ(coords.code, 1);
    EXPECT_EQ(coords.out, "\n   Keine Datei geöffnet\n\n\nPointCount=0\nPOSEdit=leer\n");

    const CliResult triangles =
        kubatoCli({"check-triangles", dir.write("x.d58", "58     5          1   1  2  3\r\n\r\n")});
    EXPECT_EQ(triangles.code, 1);
    EXPECT_EQ(triangles.out, " Dreiecksdaten in Datei DA58 nicht korrekt!\n"
                             " ------------------------------------------\n"
                             "\n"
                             " Zeile=    1 : Fehler in Spalte  34 - 40 \n"
                             " Zeile=    2 : Fehler in Spalte   1 +  2 \n"
                             "\n"
                             "TriangleCount=2\nKZOEdit=5\nZDZOEdit=0\nKZUEdit=\nZDZUEdit=0\n");
}

// Every case here exits with 2 and prints nothing on stdout. Only the start of stderr is compared,
// so text that may follow the message does not matter.
TEST(Cli, UnreadableFileAndBadCalls)
{
    const test::TempDir dir;
    struct Case {
        const char *name;
        std::vector<std::string> args;
        std::string errStart;
    };
    const Case cases[] = {
        {"missing file",
         {"check-coords", dir.path() + "/fehlt.d30"},
         "kubato-cli: Die Datei \"" + dir.path() +
             "/fehlt.d30\" kann nicht gelesen werden: Datei nicht gefunden.\n"},
        {"directory",
         {"check-triangles", dir.path()},
         "kubato-cli: Die Datei \"" + dir.path() +
             "\" kann nicht gelesen werden: das ist ein Verzeichnis, keine Datei.\n"},
        {"no command", {}, "kubato-cli: Es fehlt ein Befehl."},
        {"unknown command", {"rechne"}, "kubato-cli: Unbekannter Befehl \"rechne\"."},
        {"unknown option",
         {"check-coords", "--da31", "x"},
         "kubato-cli: Unbekannte Option \"--da31\"."},
        {"--da45 only for coordinates",
         {"check-triangles", "--da45", "x"},
         "kubato-cli: Unbekannte Option \"--da45\"."},
        {"no file", {"check-triangles"}, "kubato-cli: Es fehlt die Datei."},
        {"two files", {"check-coords", "a", "b"}, "kubato-cli: Bitte genau eine Datei angeben."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult r = kubatoCli(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        // If stderr is shorter than the expected start, substr returns all of it and the
        // comparison fails as it should.
        EXPECT_EQ(r.err.substr(0, c.errStart.size()), c.errStart);
    }
}

TEST(Cli, HelpAndFileNamesThatLookLikeOptions)
{
    // Help goes to stdout with exit code 0 and shows the usage of check-coords.
    const CliResult help = kubatoCli({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("check-coords DATEI [--da45]"), std::string::npos);

    const test::TempDir dir;
    // A file named "-x.d58" would be read as an option. After "--" it is taken as the file, and
    // the check succeeds on a copy of the example.
    const std::string path = dir.write("-x.d58", test::readAll(test::examplePath("bsp.d58")));
    EXPECT_EQ(kubatoCli({"check-triangles", "--", path}).code, 0);
}

// Each command takes its own options from the one table, and an option of the same name may
// mean another thing to another command.
TEST(Cli, EachCommandTakesItsOwnOptions)
{
    const std::string d45 = test::examplePath("bsp.d45");
    const std::string d58 = test::examplePath("bsp.d58");
    struct Case {
        const char *name;
        std::vector<std::string> args;
        int code;
        std::string errStart;
    };
    // The same option name is read differently by each command. For run, --da45 is a flag that may
    // stand last. For convert, it must be followed by a file name. "--" ends only the options of a
    // check command. An unknown command with --help still exits with 0, and an unknown option is
    // reported before the unknown command.
    const Case cases[] = {
        {"run takes no option of convert",
         {"run", "--coords", d45, "--da45", "--triangles", d58, "--da58", "x"},
         2,
         "kubato-cli: Unbekannte Option \"--da58\"."},
        {"convert takes no option of run",
         {"convert", "a.xml", "--coords", d45},
         2,
         "kubato-cli: Unbekannte Option \"--coords\"."},
        {"check-coords takes no option of run",
         {"check-coords", "--coords", d45},
         2,
         "kubato-cli: Unbekannte Option \"--coords\"."},
        {"--da45 of convert names a file",
         {"convert", "a.xml", "--da45"},
         2,
         "kubato-cli: Die Option \"--da45\" braucht einen Wert."},
        {"--da45 of run names the data type, as the last argument too",
         {"run", "--coords", d45, "--triangles", d58, "--date", "05.03.2024", "--da45"},
         0,
         ""},
        {"-- ends the options of a check only",
         {"run", "--coords", d45, "--da45", "--triangles", d58, "--"},
         2,
         "kubato-cli: Unbekannte Option \"--\"."},
        {"an unknown command asked for help", {"rechne", "--help"}, 0, ""},
        {"an unknown command's option is told first",
         {"rechne", "--da45", "x"},
         2,
         "kubato-cli: Unbekannte Option \"--da45\"."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult r = kubatoCli(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_EQ(r.err.substr(0, c.errStart.size()), c.errStart);
        if (c.code == 0) {
            EXPECT_EQ(r.err, "");
        }
    }
}

// The golden lists are found under the calc folder of the test data.
std::string goldenPath(const std::string &name)
{
    return test::dataPath("calc/" + name);
}

// The lines of a golden list in UTF-8, each followed by LF, as the command line prints them.
std::string utf8Lines(const std::string &goldenName)
{
    // The golden file is read as Windows-1252 bytes. Each line is converted on its own and ends
    // with LF, the form the command line prints.
    const std::string golden = test::readAll(goldenPath(goldenName));
    std::string text;
    for (const std::string_view line : splitLines(golden)) {
        text += cp1252ToUtf8(line);
        text += '\n';
    }
    return text;
}

// The fixed --date keeps the list header equal to the golden one, whatever day the test runs.
// Extra arguments are appended after the fixed ones.
std::vector<std::string> exampleRun(std::vector<std::string> more = {})
{
    std::vector<std::string> args = {"run",    "--coords",    test::examplePath("bsp.d45"),
                                     "--da45", "--triangles", test::examplePath("bsp.d58"),
                                     "--date", "05.03.2024"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(CliRun, ExampleJobPrintsResultListAndVolume)
{
    const CliResult r = kubatoCli(exampleRun());
    EXPECT_EQ(r.code, 0) << r.err;
    // Without --result, the result list goes to stdout and is followed by the volume line.
    EXPECT_EQ(r.out, utf8Lines("example_case1.result.txt") + " Volumen = 2805.297 m3\n");
    EXPECT_EQ(r.err, "");
}

TEST(CliRun, OptionsOverrideTheFieldsAsTyped)
{
    // the values of the golden job of case 3, typed with a decimal comma
    const CliResult r = kubatoCli(exampleRun({"--kobh", "2,5", "--kwyx", "40", "--kwz", "3",
                                              "--kzo", "0", "--zdzo", "12,5", "--zdzu", "0,2"}));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, utf8Lines("example_case3.result.txt") + " Volumen = 5431.440 m3\n");

    const CliResult pos = kubatoCli(exampleRun({"--pos", "Straße"}));
    EXPECT_EQ(pos.code, 0) << pos.err;
    EXPECT_NE(pos.out.find(" Ergebnisliste KUBATO - Position     Straße "), std::string::npos);

    // as long as the fields allow, counted in characters, not in the bytes of UTF-8
    const CliResult longest = kubatoCli(exampleRun(
        {"--pos", "Straßenbau", "--kzo", "23", "--kwyx", "99.999", "--kobh", "3.000000"}));
    EXPECT_EQ(longest.code, 0) << longest.err;
    EXPECT_NE(longest.out.find(" Position Straßenbau "), std::string::npos);
}

TEST(CliRun, ListsWrittenToFilesInBothEncodings)
{
    const test::TempDir dir;
    const std::string protocol = dir.path() + "/protokoll.txt";
    const std::string result = dir.path() + "/ergebnis.txt";

    // With both lists written to files, stdout keeps only the volume line. The files are in UTF-8
    // with LF, matching utf8Lines.
    const CliResult utf8 = kubatoCli(exampleRun({"--protocol", protocol, "--result", result}));
    EXPECT_EQ(utf8.code, 0) << utf8.err;
    EXPECT_EQ(utf8.out, " Volumen = 2805.297 m3\n");
    EXPECT_EQ(test::readAll(protocol), utf8Lines("example_case1.protocol.txt"));
    EXPECT_EQ(test::readAll(result), utf8Lines("example_case1.result.txt"));

    // Windows-1252 with CR LF between the lines, as the clipboard copy holds a list
    const CliResult cp1252 =
        kubatoCli(exampleRun({"--protocol", protocol, "--result", result, "--encoding", "cp1252"}));
    EXPECT_EQ(cp1252.code, 0) << cp1252.err;
    std::string golden = test::readAll(goldenPath("example_case1.protocol.txt"));
    // Dropping the last two bytes of the golden file removes its final CR LF: the cp1252 output
    // puts CR LF only between lines.
    EXPECT_EQ(test::readAll(protocol), golden.substr(0, golden.size() - 2));
    golden = test::readAll(goldenPath("example_case1.result.txt"));
    EXPECT_EQ(test::readAll(result), golden.substr(0, golden.size() - 2));

    // only the protocol to a file: the result list still goes to stdout
    const CliResult onlyProtocol = kubatoCli(exampleRun({"--protocol", protocol}));
    // With only --protocol given, the result list still appears on stdout, ahead of the volume
    // line.
    EXPECT_EQ(onlyProtocol.out, utf8Lines("example_case1.result.txt") + " Volumen = 2805.297 m3\n");
}

TEST(CliRun, MissingCoordinatesExitWithThree)
{
    // the DA30 example numbers its points 1 to 17; the mesh names the DA45 numbers
    const CliResult r = kubatoCli({"run", "--coords", test::examplePath("bsp.d30"), "--triangles",
                                   test::examplePath("bsp.d58")});
    // Exit code 3 means the run went through but points were missing. Only the tail of stdout is
    // compared: the separator, a zero volume and the warning.
    EXPECT_EQ(r.code, 3);
    const std::string tail = " ----------------------------------------------------------------"
                             "------------------\n"
                             " Volumen = 0.000 m3\n"
                             " Berechnung fehlerhaft !    Koordinaten teilweise nicht gefunden,   "
                             "Protokoll ansehen,    Dateien  richtig gewählt ??\n";
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
}

// Every refused input here exits with 1 and leaves stdout empty, with the messages on stderr. The
// check commands, by contrast, print their message lists on stdout.
TEST(CliRun, RefusedInputsExitWithOne)
{
    const test::TempDir dir;
    const std::string faulty = dir.write("x.d58", "58     5          1   1  2  3\r\n");
    struct Case {
        const char *name;
        std::vector<std::string> args;
        std::string err;
    };
    // bsp.d45 given without --da45 is read as DA30 and refused with the DA30 message list.
    const Case cases[] = {
        {"coordinates of the other type",
         {"run", "--coords", test::examplePath("bsp.d45"), "--triangles",
          test::examplePath("bsp.d58")},
         " Koordinaten in Datei DA30 nicht korrekt!\n"},
        {"faulty triangles",
         {"run", "--coords", test::examplePath("bsp.d45"), "--da45", "--triangles", faulty},
         " Dreiecksdaten in Datei DA58 nicht korrekt!\n"
         " ------------------------------------------\n"
         "\n"
         " Zeile=    1 : Fehler in Spalte  34 - 40 \n"},
        {"field", exampleRun({"--kobh", "-5"}), "KOBH-Wert darf nicht negativ sein\n"},
        {"field, umlaut", exampleRun({"--kwz", "25"}),
         "KWZ-Wert ist ungültig ( >=0.0 und <=20.0 )\n"},
        {"no case", exampleRun({"--kzo", "0", "--kzu", "0"}),
         "Keine Fallzuordnung möglich !! , KZ- und z,dz-Werte überprüfen\n"},
        // A text longer than the dialog's field would be cut there and run as another value.
        {"KZ of three digits", exampleRun({"--kzo", "100"}),
         "kubato-cli: Der Wert \"100\" von --kzo ist zu lang: höchstens 2 Zeichen.\n"},
        {"control value of seven characters", exampleRun({"--kwyx", "100.0001"}),
         "kubato-cli: Der Wert \"100.0001\" von --kwyx ist zu lang: höchstens 6 Zeichen.\n"},
        {"position of eleven characters", exampleRun({"--pos", "Straßenbau1"}),
         "kubato-cli: Der Wert \"Straßenbau1\" von --pos ist zu lang: höchstens 10 Zeichen.\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult r = kubatoCli(c.args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err);
    }

    // both files faulty: both message lists, the coordinates first
    const CliResult both = kubatoCli({"run", "--coords", test::examplePath("bsp.d45"),
                                      "--triangles", test::examplePath("bsp.d45")});
    EXPECT_EQ(both.code, 1);
    const std::size_t triangles = both.err.find(" Dreiecksdaten in Datei DA58 nicht korrekt!\n");
    ASSERT_NE(triangles, std::string::npos);
    EXPECT_EQ(both.err.find(" Koordinaten in Datei DA30 nicht korrekt!\n"), 0u);
    const std::string lastCoordinateLine = " Zeile=    9 : Fehler in Spalte   1 +  2 \n";
    ASSERT_GE(triangles, lastCoordinateLine.size());
    EXPECT_EQ(both.err.substr(triangles - lastCoordinateLine.size(), lastCoordinateLine.size()),
              lastCoordinateLine);
}

// Bad calls exit with 2 and print nothing on stdout. This includes a missing file option, a
// missing option value, a stray argument, a date that does not exist or is not in DD.MM.YYYY form,
// an unknown encoding, and files that cannot be read or written.
TEST(CliRun, BadCallsExitWithTwo)
{
    const test::TempDir dir;
    const std::string d45 = test::examplePath("bsp.d45");
    const std::string d58 = test::examplePath("bsp.d58");
    struct Case {
        const char *name;
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {"no coordinates", {"run", "--triangles", d58}, "kubato-cli: Es fehlt --coords DATEI."},
        {"no triangles", {"run", "--coords", d45}, "kubato-cli: Es fehlt --triangles DATEI."},
        {"value missing", exampleRun({"--kobh"}),
         "kubato-cli: Die Option \"--kobh\" braucht einen Wert."},
        {"unknown option", exampleRun({"--kobhx", "1"}),
         "kubato-cli: Unbekannte Option \"--kobhx\"."},
        {"stray argument", exampleRun({"1"}), "kubato-cli: Unerwartetes Argument \"1\"."},
        {"no such day", exampleRun({"--date", "31.02.2024"}),
         "kubato-cli: Ungültiges Datum \"31.02.2024\" (erwartet TT.MM.JJJJ)."},
        {"date written otherwise", exampleRun({"--date", "2024-03-05"}),
         "kubato-cli: Ungültiges Datum \"2024-03-05\" (erwartet TT.MM.JJJJ)."},
        {"encoding", exampleRun({"--encoding", "latin1"}),
         "kubato-cli: Unbekannte Kodierung \"latin1\" (erlaubt: utf-8, cp1252)."},
        {"unreadable triangles",
         {"run", "--coords", d45, "--da45", "--triangles", dir.path()},
         "kubato-cli: Die Datei \"" + dir.path() +
             "\" kann nicht gelesen werden: das ist ein Verzeichnis, keine Datei.\n"},
        {"unwritable result", exampleRun({"--result", dir.path()}),
         "kubato-cli: Die Datei \"" + dir.path() + "\" kann nicht geschrieben werden.\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult r = kubatoCli(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err);
    }
}

TEST(CliRun, TodayIsTheRunDateUnlessGiven)
{
    std::vector<std::string> args = exampleRun();
    // Dropping the last two arguments removes "--date" and its value, so the run falls back to
    // today's date.
    args.resize(args.size() - 2);
    const CliResult r = kubatoCli(args);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r is the POSIX re-entrant form. The header must end with the local date formatted
    // as DD.MM.YYYY.
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%d.%m.%Y", &local);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              std::string(" Ergebnisliste KUBATO - Position        bsp                   ") + date);
}

TEST(CliRun, HelpNamesTheRunCommand)
{
    // Asked for help, run shows its own usage, including the encoding choice.
    const CliResult help = kubatoCli({"run", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("kubato-cli run --coords DATEI [--da45] --triangles DATEI"),
              std::string::npos);
    EXPECT_NE(help.out.find("[--encoding utf-8|cp1252]"), std::string::npos);
}

// The map command with a writer that records what it is handed instead of painting.
struct MapCall {
    int width = 0;
    int height = 0;
    std::string path;
    CalcCase calcCase = 0;
    double step = 0;
    long upperTriangles = 0;
};

// Runs runCli in-process with a writer that records its call instead of painting. The writer
// returns writes, so passing false acts out a picture that cannot be written.
CliResult mapCli(const std::vector<std::string> &args, std::vector<MapCall> &calls,
                 bool writes = true)
{
    std::ostringstream out, err;
    const MapImageWriter writer = [&](const DifferenceMap &map, int width, int height,
                                      const std::string &path) {
        calls.push_back({width, height, path, map.calcCase(), map.scale().step(),
                         static_cast<long>(map.meshes().upper().triangles.size())});
        return writes;
    };
    const int code = runCli(args, out, err, writer);
    return {code, out.str(), err.str()};
}

// The map job's files in a folder of their own, and where its picture goes.
struct MapFiles {
    test::TempDir dir;
    test::MapJob job = test::mapJob();
    std::string d30 = dir.write("karte.d30", job.coordinates);
    std::string d58 = dir.write("karte.d58", job.triangles);
    std::string png = dir.path() + "/karte.png";
};

TEST(CliMap, HandsTheJobsMapToTheWriter)
{
    const MapFiles files;
    const std::string &d30 = files.d30;
    const std::string &d58 = files.d58;
    const std::string &png = files.png;
    std::vector<MapCall> calls;
    CliResult r = mapCli({"map", "--coords", d30, "--triangles", d58, "--png", png}, calls);
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(calls.size(), 1u);
    // Without --width and --height the picture is 1600 by 1000 pixels.
    EXPECT_EQ(calls[0].width, 1600);
    EXPECT_EQ(calls[0].height, 1000);
    EXPECT_EQ(calls[0].path, png);
    EXPECT_EQ(calls[0].calcCase, 1);
    EXPECT_DOUBLE_EQ(calls[0].step, 0.2); // differences of -1 and +1 m
    EXPECT_EQ(calls[0].upperTriangles, 6);

    // The values as typed: case 2 against the level plane at 100.5 m.
    r = mapCli({"map", "--coords", d30, "--triangles", d58, "--kzu", "0", "--zdzu", "100,5",
                "--png", png, "--width", "800", "--height", "500"},
               calls);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(calls.back().calcCase, 2);
    EXPECT_EQ(calls.back().width, 800);
    EXPECT_EQ(calls.back().height, 500);

    // A file that cannot be written.
    r = mapCli({"map", "--coords", d30, "--triangles", d58, "--png", png}, calls, false);
    // A writer that reports failure turns into exit code 2 with the "cannot be written" message.
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "kubato-cli: Die Datei \"" + png + "\" kann nicht geschrieben werden.\n");
}

TEST(CliMap, RefusedCallsAndInputs)
{
    const MapFiles files;
    const std::string &d30 = files.d30;
    const std::string &d58 = files.d58;
    const std::string &png = files.png;
    const std::vector<std::string> base{"map", "--coords", d30, "--triangles", d58};
    const auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    struct Case {
        const char *name;
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    // Every refused case must stop before the writer is reached, so calls stays empty. The width
    // range runs from 100 to 8000 pixels. A picture path that names an input file is refused. "no
    // case" exits with 1 but prints no message whose start is checked here.
    const Case cases[] = {
        {"no picture", base, 2, "kubato-cli: Es fehlt --png DATEI."},
        {"width not a number", with({"--png", png, "--width", "breit"}), 2,
         "kubato-cli: Ungültige Bildgröße \"breit\" (erlaubt: 100 bis 8000 Pixel)."},
        {"height too large", with({"--png", png, "--height", "8001"}), 2,
         "kubato-cli: Ungültige Bildgröße \"8001\""},
        {"an option of run", with({"--png", png, "--protocol", "p.txt"}), 2,
         "kubato-cli: Unbekannte Option \"--protocol\"."},
        {"picture over an input file", with({"--png", d58}), 2,
         "kubato-cli: Die Datei \"" + d58 + "\" ist eine Eingabedatei"},
        {"no case", with({"--png", png, "--kzo", "0", "--kzu", "0"}), 1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MapCall> calls;
        const CliResult r = mapCli(c.args, calls);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err);
        EXPECT_TRUE(calls.empty());
    }
    // Without Qt there is no map to be had.
    const CliResult r = kubatoCli(with({"--png", png}));
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err,
              "kubato-cli: Die Differenzkarte braucht ein Programm mit Qt (KUBATO_UI=ON).\n");
}

} // namespace
} // namespace kubato
