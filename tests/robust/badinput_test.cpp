// Bad input files through the Workbench (as the windows drive it) and through kubato-cli, in
// one suite for each way a file can end: unreadable, refused by its check, accepted and
// computed, or accepted by its check but stopped by the DA57/DA59 dialog. Each row is one file
// of the coordinate or the triangle window; the suites tell what the user is told (a message
// box, the message list, a count, or the DA57/DA59 error line), that the file is left as it
// was, and that a refused or unreadable file changes nothing of the job but what the check
// itself always does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/cp1252.h"
#include "common/format.h"
#include "common/lines.h"
#include "job/filereading.h"
#include "job/workbench.h"
#include "support/clirun.h"
#include "support/examplejob.h"
#include "support/portdoubles.h"
#include "support/reblines.h"
#include "support/testfiles.h"

namespace kubato {
namespace {

using test::CliResult;
using test::kubatoCli;

std::string example(const std::string &name)
{
    return test::readAll(test::examplePath(name));
}

// The text with every CR LF replaced.
std::string withBreaks(const std::string &text, const std::vector<std::string> &breaks)
{
    std::string out;
    std::size_t i = 0;
    for (const auto line : splitLines(text)) {
        out += line;
        out += breaks[i++ % breaks.size()];
    }
    return out;
}

std::string trimmed(std::string_view field)
{
    std::string out;
    for (const char c : field) {
        if (c != ' ') {
            out += c;
        }
    }
    return out;
}

// A point of the DA45 example as the texts of its fields.
struct PointTexts {
    std::string number, y, x, z;
};

std::vector<PointTexts> examplePoints()
{
    std::vector<PointTexts> points;
    const std::string text = example("bsp.d45");
    for (const auto raw : splitLines(text)) {
        const FixedLine line(raw);
        points.push_back({trimmed(line.columns(3, 9)), trimmed(line.columns(11, 20)),
                          trimmed(line.columns(21, 30)), trimmed(line.columns(31, 40))});
        if (!line.blank(43, 49)) {
            points.push_back({trimmed(line.columns(43, 49)), trimmed(line.columns(51, 60)),
                              trimmed(line.columns(61, 70)), trimmed(line.columns(71, 80))});
        }
    }
    return points;
}

// The 18 points of the DA45 example written as a DA30 file, each point passed through edit
// first; the KZ in columns 3-4 is kz.
std::string exampleAsDa30(const std::function<void(PointTexts &)> &edit, std::string_view kz = "23")
{
    std::vector<std::string> lines;
    for (PointTexts p : examplePoints()) {
        edit(p);
        lines.push_back(test::line30().kz(kz).number(p.number).y(p.y).x(p.x).z(p.z));
    }
    return test::terminated(lines);
}

// The DA58 example with every point number passed through rename.
std::string exampleDa58Renamed(const std::function<std::string(std::string)> &rename)
{
    std::vector<std::string> lines;
    const std::string text = example("bsp.d58");
    for (const auto raw : splitLines(text)) {
        const FixedLine line(raw);
        const std::string p4 = trimmed(line.columns(54, 60));
        lines.push_back(test::da58Line(
            std::stoi(trimmed(line.columns(8, 9))), std::stoi(trimmed(line.columns(17, 20))),
            rename(trimmed(line.columns(23, 30))), rename(trimmed(line.columns(33, 40))),
            rename(trimmed(line.columns(43, 50))), p4.empty() ? std::string() : rename(p4)));
    }
    return test::terminated(lines);
}

// The point numbers of the example with an umlaut: 2300001 becomes Bühl001 (Windows-1252).
std::string umlautNumber(std::string number)
{
    return std::string("Bühl"_cp) + number.substr(4);
}

// The point numbers of the example beginning with "Ã¤" (Windows-1252): 2300001 becomes Ã¤00001.
std::string aTildeNumber(std::string number)
{
    return "\xC3\xA4" + number.substr(2);
}

std::string faultLine(long line, const char *message)
{
    return format(" Zeile= %4li : %s ", line, message);
}

const std::vector<std::string> kNoFile = {"", std::string("   Keine Datei geöffnet"_cp), ""};

std::vector<std::string> coordinateHead(const char *type, long line, const char *message)
{
    return {format(" Koordinaten in Datei %s nicht korrekt!", type),
            " ----------------------------------------", "", faultLine(line, message)};
}

std::vector<std::string> triangleHead(long line, const char *message)
{
    return {" Dreiecksdaten in Datei DA58 nicht korrekt!",
            " ------------------------------------------", "", faultLine(line, message)};
}

std::string emptyLines()
{
    std::string s;
    for (int i = 0; i < 1000000; ++i) {
        s += "\r\n";
    }
    return s;
}

// Everything a check may leave changed or unchanged, to compare a job before and after.
struct JobState {
    MainWindowState main;
    long PointCount = 0, TriangleCount = 0;
    bool CoordinatesReady = false, TrianglesReady = false, ControlValuesReady = false;
    CoordinateType type = CoordinateType::DA30;
    std::string coordinateText, coordinateCaption, coordinatePath;
    std::string triangleText, triangleCaption, trianglePath;
    std::string acceptedCoordinates, acceptedTriangles;
    long acceptedPoints = 0, acceptedTriangleCount = 0;
    FieldTexts fields;
    std::string errLabel57;
    TextList protocol, result;

    explicit JobState(const Workbench &b)
        : main(b.main()), PointCount(b.PointCount()), TriangleCount(b.TriangleCount()),
          CoordinatesReady(b.CoordinatesReady()), TrianglesReady(b.TrianglesReady()),
          ControlValuesReady(b.ControlValuesReady()), type(b.coordinateType()),
          coordinateText(b.coordinateText()), coordinateCaption(b.coordinateCaption()),
          coordinatePath(b.coordinatePath()), triangleText(b.triangleText()),
          triangleCaption(b.triangleCaption()), trianglePath(b.trianglePath()),
          acceptedCoordinates(b.acceptedCoordinates().text.str()),
          acceptedTriangles(b.acceptedTriangles().text.str()),
          acceptedPoints(b.acceptedCoordinates().pointCount),
          acceptedTriangleCount(b.acceptedTriangles().triangleCount), fields(b.fields()),
          errLabel57(b.errLabel57()), protocol(b.protocol()), result(b.result())
    {}

    // Names the first member that differs, so that a failure says what changed.
    std::string differenceTo(const JobState &o) const
    {
        const MainWindowState &a = main, &b = o.main;
        const std::pair<const char *, bool> same[] = {
            {"lamps", a.SBtnAmp30 == b.SBtnAmp30 && a.SBtnAmp58 == b.SBtnAmp58 &&
                          a.SBtnAmp57 == b.SBtnAmp57},
            {"buttons", a.BtnDa57 == b.BtnDa57 && a.BtnStart == b.BtnStart &&
                            a.BtnGrafik == b.BtnGrafik && a.BtnProto == b.BtnProto &&
                            a.BtnErg == b.BtnErg},
            {"Label30/58", a.Label30 == b.Label30 && a.Label58 == b.Label58},
            {"Label57/59", a.Label57 == b.Label57 && a.Label59 == b.Label59},
            {"VolLabel/BerDreiSText/ErrLabel", a.VolLabel == b.VolLabel &&
                                                   a.BerDreiSText == b.BerDreiSText &&
                                                   a.ErrLabel == b.ErrLabel},
            {"counts", PointCount == o.PointCount && TriangleCount == o.TriangleCount},
            {"ready flags", CoordinatesReady == o.CoordinatesReady &&
                                TrianglesReady == o.TrianglesReady &&
                                ControlValuesReady == o.ControlValuesReady},
            {"coordinate window", type == o.type && coordinateText == o.coordinateText &&
                                      coordinateCaption == o.coordinateCaption &&
                                      coordinatePath == o.coordinatePath},
            {"triangle window", triangleText == o.triangleText &&
                                    triangleCaption == o.triangleCaption &&
                                    trianglePath == o.trianglePath},
            {"accepted texts", acceptedCoordinates == o.acceptedCoordinates &&
                                   acceptedTriangles == o.acceptedTriangles &&
                                   acceptedPoints == o.acceptedPoints &&
                                   acceptedTriangleCount == o.acceptedTriangleCount},
            {"fields", fields == o.fields && errLabel57 == o.errLabel57},
            {"lists", protocol == o.protocol && result == o.result},
        };
        for (const auto &[name, equal] : same) {
            if (!equal) {
                return name;
            }
        }
        return "";
    }
};

// The coordinate or the triangle window with its file, as the Workbench and kubato-cli take
// it; the job's other file is the example's.
struct FileWindow {
    // The job's coordinate type, as the coordinate window's radio buttons choose it.
    CoordinateType type;
    const char *fileName;
    const char *partnerName;
    OpenOutcome (Workbench::*open)(const std::string &);
    CheckOutcome (Workbench::*check)();
    OpenOutcome (Workbench::*openPartner)(const std::string &);
    CheckOutcome (Workbench::*checkPartner)();
    std::string JobState::*text;
    long JobState::*count;
    bool MainWindowState::*lamp;
    // The field that an accepted check prefills for the user to look at first, and what the
    // check of the example's file gives in the window.
    Field prefill;
    long exampleCount;
    const char *examplePrefill;
    // The fields that even a faulty text prefills, unless it is empty.
    std::vector<Field> prefilledByAFault;
    // kubato-cli: the check of the file and the name under which it prints the count, the
    // options that name the file and its partner in a run, and the run's further options.
    std::vector<std::string> checkCommand;
    const char *countName;
    const char *fileOption;
    const char *partnerOption;
    std::vector<std::string> runOptions;
};

FileWindow coordinateWindow(CoordinateType type, const std::vector<std::string> &typeOption)
{
    std::vector<std::string> check = {"check-coords"};
    check.insert(check.end(), typeOption.begin(), typeOption.end());
    return {
        .type = type,
        .fileName = "job.d45",
        .partnerName = "bsp.d58",
        .open = &Workbench::openCoordinateFile,
        .check = &Workbench::checkCoordinates,
        .openPartner = &Workbench::openTriangleFile,
        .checkPartner = &Workbench::checkTriangles,
        .text = &JobState::coordinateText,
        .count = &JobState::PointCount,
        .lamp = &MainWindowState::SBtnAmp30,
        .prefill = Field::KOBH,
        .exampleCount = 18,
        .examplePrefill = "3.000",
        .prefilledByAFault = {},
        .checkCommand = check,
        .countName = "PointCount=",
        .fileOption = "--coords",
        .partnerOption = "--triangles",
        .runOptions = typeOption,
    };
}

const FileWindow CoordinatesDa30 = coordinateWindow(CoordinateType::DA30, {});
const FileWindow CoordinatesDa45 = coordinateWindow(CoordinateType::DA45, {"--da45"});

// The example's coordinates are DA45.
const FileWindow Triangles{
    .type = CoordinateType::DA45,
    .fileName = "job.d58",
    .partnerName = "bsp.d45",
    .open = &Workbench::openTriangleFile,
    .check = &Workbench::checkTriangles,
    .openPartner = &Workbench::openCoordinateFile,
    .checkPartner = &Workbench::checkCoordinates,
    .text = &JobState::triangleText,
    .count = &JobState::TriangleCount,
    .lamp = &MainWindowState::SBtnAmp58,
    .prefill = Field::KZO,
    .exampleCount = 29,
    .examplePrefill = "23",
    .prefilledByAFault = {Field::KZO, Field::ZDZO, Field::KZU, Field::ZDZU},
    .checkCommand = {"check-triangles"},
    .countName = "TriangleCount=",
    .fileOption = "--triangles",
    .partnerOption = "--coords",
    .runOptions = {"--da45"},
};

// What the directory entry of a file tells, to see that nothing wrote to it or in its place.
struct FileStamp {
    bool exists = false;
    unsigned mode = 0;
    long long seconds = 0;
    long long nanoseconds = 0;
    // Of a directory.
    long entries = 0;

    FileStamp() = default;
    explicit FileStamp(const std::string &path)
    {
        struct stat s {};
        exists = ::stat(path.c_str(), &s) == 0;
        if (exists) {
            mode = s.st_mode;
            seconds = s.st_mtim.tv_sec;
            nanoseconds = s.st_mtim.tv_nsec;
        }
        std::error_code ignored;
        if (std::filesystem::is_directory(path, ignored)) {
            entries = std::distance(std::filesystem::directory_iterator(path),
                                    std::filesystem::directory_iterator());
        }
    }
    bool operator==(const FileStamp &) const = default;
};

void PrintTo(const FileStamp &s, std::ostream *out)
{
    *out << (s.exists ? "" : "missing, ") << "mode " << std::oct << s.mode << std::dec
         << ", modified " << s.seconds << "." << s.nanoseconds << ", " << s.entries << " entries";
}

enum class Unreadable { Missing, Directory, Pipe, NoPermission };

// A file that cannot be read, under the window's file name.
std::string unreadableFile(const test::TempDir &dir, Unreadable kind, const std::string &name)
{
    const std::string path = dir.path() + "/" + name;
    switch (kind) {
    case Unreadable::Missing:
        return dir.path() + "/fehlt/" + name;
    case Unreadable::Directory:
        std::filesystem::create_directory(path);
        break;
    case Unreadable::Pipe:
        // Opening must not wait for a writer that never comes.
        ::mkfifo(path.c_str(), 0600);
        break;
    case Unreadable::NoPermission:
        dir.write(name, example("bsp.d45"));
        ::chmod(path.c_str(), 0200);
        break;
    }
    return path;
}

struct UnreadableRow {
    std::string name{};
    const FileWindow *window = nullptr;
    Unreadable kind = Unreadable::Missing;
    // In the message box.
    std::string reason{};
    // PointCount or TriangleCount after the check that finds no text.
    long count = 0;
};

struct RefusedRow {
    std::string name{};
    const FileWindow *window = nullptr;
    std::function<std::string()> bytes{};
    // PointCount or TriangleCount after the check.
    long count = 0;
    // The head of the message list, and how many of its lines name a faulty line.
    std::vector<std::string> head{};
    long faultLines = 0;
    // The count of kubato-cli's fresh job, where it differs.
    std::optional<long> freshCount{};
};

struct AcceptedRow {
    std::string name{};
    const FileWindow *window = nullptr;
    std::function<std::string()> bytes{};
    long count = 0;
    // KOBHEdit or KZOEdit as the check prefills it.
    std::string prefill{};
    // The exit code of kubato-cli run.
    int runExit = 0;
    // The run gives the volume of the example job.
    bool exampleVolume = false;
    // A text the protocol list of the run holds.
    std::string protocolHolds{};
    // The job's other file, where it is not the example's.
    std::function<std::string()> partner{};
    // The character set the file is read in, told by a notice where it is not Windows-1252.
    FileEncoding convertedFrom = FileEncoding::Windows1252;
};

struct DialogRefusedRow {
    std::string name{};
    const FileWindow *window = nullptr;
    std::function<std::string()> bytes{};
    long count = 0;
    std::string prefill{};
    // ErrLabel57 after OK, and kubato-cli's error.
    std::string message{};
};

void PrintTo(const UnreadableRow &row, std::ostream *out)
{
    *out << row.name;
}
void PrintTo(const RefusedRow &row, std::ostream *out)
{
    *out << row.name;
}
void PrintTo(const AcceptedRow &row, std::ostream *out)
{
    *out << row.name;
}
void PrintTo(const DialogRefusedRow &row, std::ostream *out)
{
    *out << row.name;
}

template <class Row> std::string testName(const ::testing::TestParamInfo<Row> &info)
{
    std::string name;
    for (const char ch : info.param.name) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

std::vector<UnreadableRow> unreadableRows()
{
    // The check then finds no text: a coordinate check counts 0, a triangle check keeps the
    // count of the example's check.
    return {
        {"missing file", &CoordinatesDa45, Unreadable::Missing, "Datei nicht gefunden", 0},
        {"a directory", &Triangles, Unreadable::Directory, "das ist ein Verzeichnis, keine Datei",
         29},
        {"a named pipe", &Triangles, Unreadable::Pipe,
         std::string("das ist keine gewöhnliche Datei"_cp), 29},
        {"no read permission", &CoordinatesDa45, Unreadable::NoPermission, "keine Leseberechtigung",
         0},
        {"no read permission DA58", &Triangles, Unreadable::NoPermission, "keine Leseberechtigung",
         29},
    };
}

std::vector<RefusedRow> refusedRows()
{
    const auto nothing = [] { return std::string(); };
    const auto d45 = [] { return example("bsp.d45"); };
    return {
        {.name = "empty file",
         .window = &CoordinatesDa45,
         .bytes = nothing,
         .count = 0,
         .head = kNoFile},
        // An empty triangle text leaves the count as the example's check set it; a fresh job's
        // stays 0.
        {.name = "empty file DA58",
         .window = &Triangles,
         .bytes = nothing,
         .count = 29,
         .head = kNoFile,
         .freshCount = 0},
        // Short lines at the end of a coordinate file go on opening, so nothing is left.
        {.name = "only line breaks",
         .window = &CoordinatesDa45,
         .bytes = [] { return std::string("\r\n\n\r\r\n\n"); },
         .count = 0,
         .head = kNoFile},
        {.name = "only line breaks DA58",
         .window = &Triangles,
         .bytes = [] { return std::string("\r\n\n\r"); },
         .count = 3,
         .head = triangleHead(1, "Fehler in Spalte   1 +  2"),
         .faultLines = 3},
        // Tab-separated lines are short, so at the end of a coordinate file they go on opening;
        // a tab is one character, not a blank.
        {.name = "tab-separated coordinates",
         .window = &CoordinatesDa30,
         .bytes =
             [] {
                 return std::string("30\t23\t1\t2300\t46700\t9300\r\n30\t23\t2\t9400\t58600"
                                    "\t10200\r\n");
             },
         .count = 0,
         .head = kNoFile},
        {.name = "tab-separated triangles",
         .window = &Triangles,
         .bytes =
             [] {
                 return std::string("58\t23\t1\t2300001\t2300002\t2300012\r\n"
                                    "58\t23\t2\t2300012\t2300003\t2300011\r\n");
             },
         .count = 2,
         .head = triangleHead(1, "Fehler in Spalte  34 - 40"),
         .faultLines = 2},
        // NUL is no blank: the point 4 columns count, so the line is a quadrilateral.
        {.name = "only NUL bytes",
         .window = &Triangles,
         .bytes = [] { return std::string(200, '\0'); },
         .count = 2,
         .head = triangleHead(1, "Fehler in Spalte   1 +  2"),
         .faultLines = 1},
        {.name = "a 10 MB line of letters",
         .window = &Triangles,
         .bytes = [] { return std::string(10'000'000, 'x'); },
         .count = 2,
         .head = triangleHead(1, "Fehler in Spalte   1 +  2"),
         .faultLines = 1},
        {.name = "1,000,000 empty lines",
         .window = &CoordinatesDa45,
         .bytes = emptyLines,
         .count = 0,
         .head = kNoFile},
        {.name = "1,000,000 empty lines DA58",
         .window = &Triangles,
         .bytes = emptyLines,
         .count = 1000000,
         .head = triangleHead(1, "Fehler in Spalte   1 +  2"),
         .faultLines = 1000000},
        // A value beyond what ten digits can write comes only from an exponent; it would make
        // every sum it touches meaningless.
        {.name = "1e308 as y",
         .window = &CoordinatesDa45,
         .bytes = [d45] { return d45().replace(10, 10, "     1e308"); },
         .count = 18,
         .head = coordinateHead("DA45", 1, "Fehler in Spalte  11 - 20"),
         .faultLines = 1},
        {.name = "1e999 as y of a second point",
         .window = &CoordinatesDa45,
         .bytes = [d45] { return d45().replace(82 * 3 + 50, 10, "     1e999"); },
         .count = 18,
         .head = coordinateHead("DA45", 4, "Fehler in Spalte  51 - 60"),
         .faultLines = 1},
        {.name = "1e308 as z",
         .window = &CoordinatesDa30,
         .bytes = [] { return exampleAsDa30([](PointTexts &p) { p.z = "1e308"; }); },
         .count = 18,
         .head = coordinateHead("DA30", 1, "Fehler in Spalte  71 - 80"),
         .faultLines = 18},
        // A value field that holds more than a number would be read as another value.
        {.name = "2x200 as y",
         .window = &CoordinatesDa30,
         .bytes =
             [] {
                 return exampleAsDa30([](PointTexts &p) {
                     if (p.number == "2300003") {
                         p.y = "2x200";
                     }
                 });
             },
         .count = 18,
         .head = coordinateHead("DA30", 3, "Fehler in Spalte  51 - 60"),
         .faultLines = 1},
        {.name = "12a as x of a second point",
         .window = &CoordinatesDa45,
         .bytes = [d45] { return d45().replace(82 * 2 + 60, 10, "       12a"); },
         .count = 18,
         .head = coordinateHead("DA45", 3, "Fehler in Spalte  61 - 70"),
         .faultLines = 1},
        {.name = "1e5 as z",
         .window = &CoordinatesDa45,
         .bytes = [d45] { return d45().replace(30, 10, "       1e5"); },
         .count = 18,
         .head = coordinateHead("DA45", 1, "Fehler in Spalte  31 - 40"),
         .faultLines = 1},
    };
}

// The example's file in another form: the check counts and prefills as for the example, and
// the run gives the example's volume.
AcceptedRow sameAsExample(std::string name, const FileWindow &window,
                          std::function<std::string()> bytes,
                          FileEncoding convertedFrom = FileEncoding::Windows1252)
{
    return {.name = std::move(name),
            .window = &window,
            .bytes = std::move(bytes),
            .count = window.exampleCount,
            .prefill = window.examplePrefill,
            .exampleVolume = true,
            .convertedFrom = convertedFrom};
}

std::vector<AcceptedRow> acceptedRows()
{
    const auto d45 = [] { return example("bsp.d45"); };
    const auto d58 = [] { return example("bsp.d58"); };
    return {
        sameAsExample("CR only", CoordinatesDa45, [d45] { return withBreaks(d45(), {"\r"}); }),
        sameAsExample("LF only", CoordinatesDa45, [d45] { return withBreaks(d45(), {"\n"}); }),
        sameAsExample("mixed breaks, none after the last line", CoordinatesDa45,
                      [d45] {
                          std::string s = withBreaks(d45(), {"\r\n", "\n", "\r"});
                          s.pop_back();
                          return s;
                      }),
        sameAsExample("mixed breaks DA58", Triangles,
                      [d58] {
                          return withBreaks(d58(), {"\n", "\r", "\r\n"});
                      }),
        sameAsExample(
            "UTF-8 byte-order mark", CoordinatesDa45, [d45] { return "\xEF\xBB\xBF" + d45(); },
            FileEncoding::Utf8),
        sameAsExample(
            "UTF-8 byte-order mark DA58", Triangles, [d58] { return "\xEF\xBB\xBF" + d58(); },
            FileEncoding::Utf8),
        // Both files saved as UTF-8: an umlaut takes one column, and the numbers still match.
        {.name = "UTF-8 umlauts in point numbers",
         .window = &CoordinatesDa30,
         .bytes =
             [] {
                 return cp1252ToUtf8(
                     exampleAsDa30([](PointTexts &p) { p.number = umlautNumber(p.number); }));
             },
         .count = 18,
         .prefill = "3.000",
         .exampleVolume = true,
         .partner = [] { return cp1252ToUtf8(exampleDa58Renamed(umlautNumber)); },
         .convertedFrom = FileEncoding::Utf8},
        // Windows-1252 whose only high bytes happen to form UTF-8: "Ã¤" is C3 A4, "ä" in UTF-8.
        // Read as UTF-8, every field after the number would move one column to the left.
        {.name = "Windows-1252 point numbers that read as UTF-8",
         .window = &CoordinatesDa30,
         .bytes =
             [] { return exampleAsDa30([](PointTexts &p) { p.number = aTildeNumber(p.number); }); },
         .count = 18,
         .prefill = "3.000",
         .exampleVolume = true,
         .partner = [] { return exampleDa58Renamed(aTildeNumber); }},
        // A one-digit KZ is written right-aligned; the dialog takes its prefill as it is.
        {.name = "one-digit KZ written right-aligned",
         .window = &Triangles,
         .bytes =
             [d58] {
                 std::string s = d58();
                 for (std::size_t i = 0; i + 80 <= s.size(); i += 82) {
                     s.replace(i + 7, 2, s.substr(i + 7, 2) == "23" ? " 1" : " 2");
                 }
                 return s;
             },
         .count = 29,
         .prefill = "1",
         .exampleVolume = true},
        // Tabs in columns that belong to no field change nothing.
        sameAsExample("tabs in unused columns", Triangles,
                      [d58] {
                          std::string s = d58();
                          for (std::size_t i = 0; i + 80 <= s.size(); i += 82) {
                              s.replace(i + 2, 5, "\t\t\t\t\t");
                          }
                          return s;
                      }),
        sameAsExample("NUL bytes in unused columns", CoordinatesDa45,
                      [d45] {
                          std::string s = d45();
                          for (std::size_t i = 0; i + 80 <= s.size(); i += 82) {
                              s[i + 9] = '\0';
                              s[i + 40] = '\0';
                          }
                          return s;
                      }),
        // Columns beyond 80 belong to no field.
        {.name = "a 10 MB line without a break",
         .window = &CoordinatesDa45,
         .bytes = [d45] { return d45().substr(0, 80) + std::string(10'000'000, '9'); },
         .count = 2,
         .prefill = "9.000",
         .runExit = 3},
        sameAsExample("1,000,000 empty lines after the example", CoordinatesDa45,
                      [d45] { return d45() + emptyLines(); }),
        // Eleven digits ending in column 60: the first one stands in column 50, which belongs
        // to no field.
        {.name = "99999999999 as y",
         .window = &CoordinatesDa30,
         .bytes =
             [] {
                 return exampleAsDa30([](PointTexts &p) {
                     if (p.number == "2300001") {
                         p.y = "99999999999";
                     }
                 });
             },
         .count = 18,
         .prefill = "3.000",
         .protocolHolds = "           |  max  | 9999999.999 |"},
        // The KZ of a coordinate line is only checked for blanks.
        sameAsExample("KZ -1 in a coordinate file", CoordinatesDa30,
                      [] { return exampleAsDa30([](PointTexts &) {}, "-1"); }),
        // Mirrored in y and x the prisms keep their areas and heights.
        sameAsExample("negative y and x", CoordinatesDa30,
                      [] {
                          return exampleAsDa30([](PointTexts &p) {
                              p.y = "-" + p.y;
                              p.x = "-" + p.x;
                          });
                      }),
        {.name = "y and x of 10 digits",
         .window = &CoordinatesDa30,
         .bytes =
             [] {
                 return exampleAsDa30([](PointTexts &p) {
                     p.y = std::to_string(1234500000 + std::stol(p.y));
                     p.x = std::to_string(9876500000 + std::stol(p.x));
                 });
             },
         .count = 18,
         .prefill = "3.000"},
    };
}

std::vector<DialogRefusedRow> dialogRefusedRows()
{
    return {
        // A negative KZ of a triangle line is refused by the DA57/DA59 dialog.
        {.name = "KZ -1 in a triangle file",
         .window = &Triangles,
         .bytes =
             [] {
                 std::string s = example("bsp.d58");
                 for (std::size_t i = 0; i < 7 * 82; i += 82) {
                     s.replace(i + 7, 2, "-1");
                 }
                 return s;
             },
         .count = 29,
         .prefill = "-1",
         .message = "KZ-oben-Wert darf nicht negativ sein"},
        {.name = "negative z",
         .window = &CoordinatesDa30,
         .bytes = [] { return exampleAsDa30([](PointTexts &p) { p.z = "-" + p.z; }); },
         .count = 18,
         .prefill = "-11.000",
         .message = "KOBH-Wert darf nicht negativ sein"},
        // The KOBH prefill takes the lowest height from columns 74-80, so of a 10-digit z only
        // the last seven digits count; the dialog refuses it either way.
        {.name = "z of 10 digits",
         .window = &CoordinatesDa30,
         .bytes =
             [] {
                 return exampleAsDa30(
                     [](PointTexts &p) { p.z = std::to_string(1234500000 + std::stol(p.z)); });
             },
         .count = 18,
         .prefill = "4503.000",
         .message = std::string("KOBH-Wert ist ungültig ( >=0.0 und <=2000.0 )"_cp)},
    };
}

// Every row starts from the example job, accepted and computed in a Workbench, with the
// coordinate type of the row's window chosen.
template <class Row> class BadInputTest : public ::testing::TestWithParam<Row> {
protected:
    BadInputTest() : window(*this->GetParam().window) {}

    void prepareExampleJob()
    {
        const test::ExampleJobFiles files = test::writeExampleJob(dir);
        ASSERT_NO_FATAL_FAILURE(test::acceptJob(bench, files.coordinates, files.triangles));
        bench.start(box, clock);
        exampleVolume = bench.main().VolLabel;
        bench.setCoordinateType(window.type);
    }

    // Writes the row's bytes as the window's file and opens it in the example job.
    void openRowFile()
    {
        bytes = this->GetParam().bytes();
        path = dir.write(window.fileName, bytes);
        before = FileStamp(path);
        ASSERT_NO_FATAL_FAILURE(prepareExampleJob());
        openOutcome = (bench.*window.open)(path);
        ASSERT_TRUE(openOutcome.ok);
    }

    std::string partnerPath() const { return dir.path() + "/" + window.partnerName; }

    std::vector<std::string> checkCall() const
    {
        std::vector<std::string> call = window.checkCommand;
        call.push_back(path);
        return call;
    }
    std::vector<std::string> runCall(const std::string &partner) const
    {
        std::vector<std::string> call = {
            "run", window.fileOption, path, window.partnerOption, partner, "--date", "05.03.2024"};
        call.insert(call.end(), window.runOptions.begin(), window.runOptions.end());
        return call;
    }

    // The check refuses the text: the message list begins with head and names faultLines
    // lines, and the job changes only as every check changes it.
    void expectRefusedCheck(long count, const std::vector<std::string> &head, long faultLines)
    {
        JobState expected(bench);
        EXPECT_FALSE((bench.*window.check)().accepted);
        const JobState checked(bench);
        EXPECT_EQ(checked.*window.count, count);
        const std::vector<std::string> messages = bench.messages().lines();
        ASSERT_GE(messages.size(), head.size());
        EXPECT_EQ(std::vector<std::string>(messages.begin(),
                                           messages.begin() + static_cast<long>(head.size())),
                  head);
        EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                                [](const std::string &m) { return m.starts_with(" Zeile="); }),
                  faultLines);
        // Every check takes the third lamp and the start button back.
        expected.main.SBtnAmp57 = false;
        expected.main.BtnStart = false;
        expected.main.Label57.clear();
        expected.main.Label59.clear();
        expected.main.VolLabel.clear();
        expected.main.BerDreiSText.clear();
        expected.*window.count = count;
        if (!(checked.*window.text).empty()) {
            for (const Field f : window.prefilledByAFault) {
                expected.fields[fieldIndex(f)] = bench.field(f);
            }
        }
        EXPECT_EQ(checked.differenceTo(expected), "");
    }

    // The check accepts the text, shows its count and prefills the window's first field.
    void expectAcceptedCheck(long count, const std::string &prefill)
    {
        const CheckOutcome checked = (bench.*window.check)();
        EXPECT_TRUE(checked.accepted);
        EXPECT_EQ(JobState(bench).*window.count, count);
        EXPECT_TRUE(bench.messages().empty());
        EXPECT_EQ(bench.field(window.prefill), prefill);
        EXPECT_EQ(checked.countText, std::to_string(count));
        EXPECT_TRUE(bench.main().*window.lamp);
        EXPECT_FALSE(bench.main().BtnStart);
    }

    // kubato-cli's check of the file: its exit code, on stderr nothing but the notice (a line
    // of its own) and the count; gives what it printed.
    std::string expectCliCheck(int code, long count, const std::string &notice = {}) const
    {
        const CliResult check = kubatoCli(checkCall());
        EXPECT_EQ(check.code, code);
        EXPECT_EQ(check.err, notice.empty() ? "" : "kubato-cli: Hinweis: " + notice + "\n");
        const std::string countLine = window.countName + std::to_string(count) + "\n";
        EXPECT_NE(check.out.find(countLine), std::string::npos) << check.out.substr(0, 400);
        return check.out;
    }

    // The file is left as it was, and nothing was created in its place.
    void expectFileUntouched() const
    {
        EXPECT_EQ(FileStamp(path), before);
        EXPECT_TRUE(test::readAll(path) == bytes);
    }

    const FileWindow &window;
    test::TempDir dir;
    std::string bytes;
    std::string path;
    FileStamp before;
    Workbench bench;
    OpenOutcome openOutcome;
    std::string exampleVolume;
    test::RecordingMessageBox box;
    const test::FixedClock clock;
};

using UnreadableFile = BadInputTest<UnreadableRow>;
using RefusedFile = BadInputTest<RefusedRow>;
using AcceptedFile = BadInputTest<AcceptedRow>;
using DialogRefusedFile = BadInputTest<DialogRefusedRow>;

// The message box names the reason; the view is emptied and the check finds no text.
TEST_P(UnreadableFile, IsReportedAndChangesNothingElse)
{
    const UnreadableRow &row = GetParam();
    if (row.kind == Unreadable::NoPermission && ::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    path = unreadableFile(dir, row.kind, window.fileName);
    before = FileStamp(path);
    ASSERT_NO_FATAL_FAILURE(prepareExampleJob());
    const std::string message = unreadableFileMessage(path, row.reason);

    JobState expected(bench);
    const OpenOutcome opened = (bench.*window.open)(path);
    ASSERT_FALSE(opened.ok);
    EXPECT_EQ(opened.error, message);
    (expected.*window.text).clear();
    EXPECT_EQ(JobState(bench).differenceTo(expected), "");
    expectRefusedCheck(row.count, kNoFile, 0);

    const CliResult run = kubatoCli(runCall(partnerPath()));
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "kubato-cli: " + cp1252ToUtf8(message) + "\n");
    const CliResult check = kubatoCli(checkCall());
    EXPECT_EQ(check.code, 2);
    EXPECT_EQ(check.out, "");
    EXPECT_EQ(check.err, run.err);
    EXPECT_EQ(FileStamp(path), before);
}

// The message list names the faulty lines; kubato-cli prints it and ends with 1.
TEST_P(RefusedFile, IsListedAndChangesNothingElse)
{
    const RefusedRow &row = GetParam();
    ASSERT_NO_FATAL_FAILURE(openRowFile());
    expectRefusedCheck(row.count, row.head, row.faultLines);

    EXPECT_EQ(kubatoCli(runCall(partnerPath())).code, 1);
    std::string head;
    for (const auto &line : row.head) {
        head += cp1252ToUtf8(line) + "\n";
    }
    EXPECT_EQ(expectCliCheck(1, row.freshCount.value_or(row.count)).substr(0, head.size()), head);
    expectFileUntouched();
}

// The job then runs, in the Workbench and in kubato-cli, to the same volume.
TEST_P(AcceptedFile, RunsToTheSameVolumeInWorkbenchAndCli)
{
    const AcceptedRow &row = GetParam();
    ASSERT_NO_FATAL_FAILURE(openRowFile());
    const std::string notice = conversionNotice(path, row.convertedFrom);
    EXPECT_EQ(openOutcome.notice, notice);
    expectAcceptedCheck(row.count, row.prefill);
    const std::string partner =
        row.partner ? dir.write(window.partnerName, row.partner()) : partnerPath();
    ASSERT_TRUE((bench.*window.openPartner)(partner).ok);
    ASSERT_TRUE((bench.*window.checkPartner)().accepted);
    ASSERT_EQ(bench.acceptControlValues().outcome, ControlValuesCheck::Outcome::Accepted);
    EXPECT_EQ(bench.errLabel57(), "");
    ASSERT_TRUE(bench.main().BtnStart);
    bench.start(box, clock);
    EXPECT_EQ(bench.main().ErrLabel.empty(), row.runExit == 0);
    const std::string volume = bench.main().VolLabel;
    EXPECT_EQ(volume.find_first_of("ainf", 10), std::string::npos) << volume; // no nan, inf
    EXPECT_NE(bench.protocol().text().find(row.protocolHolds), std::string::npos);
    if (row.exampleVolume) {
        EXPECT_EQ(volume, exampleVolume);
    }

    const CliResult run = kubatoCli(runCall(partner));
    EXPECT_EQ(run.code, row.runExit);
    EXPECT_NE(run.out.find("\n" + volume + "\n"), std::string::npos) << run.out;
    if (notice.empty()) {
        EXPECT_EQ(run.err.find(path), std::string::npos) << run.err;
    } else {
        EXPECT_NE(run.err.find("kubato-cli: Hinweis: " + cp1252ToUtf8(notice) + "\n"),
                  std::string::npos)
            << run.err;
    }
    expectCliCheck(0, row.count, cp1252ToUtf8(notice));
    expectFileUntouched();
}

// The check accepts the file, but what it prefills the DA57/DA59 dialog refuses, in the
// Workbench and in kubato-cli alike.
TEST_P(DialogRefusedFile, StopsAtTheControlValues)
{
    const DialogRefusedRow &row = GetParam();
    ASSERT_NO_FATAL_FAILURE(openRowFile());
    expectAcceptedCheck(row.count, row.prefill);
    bench.acceptControlValues();
    EXPECT_EQ(bench.errLabel57(), row.message);

    const CliResult run = kubatoCli(runCall(partnerPath()));
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, cp1252ToUtf8(row.message) + "\n");
    expectCliCheck(0, row.count);
    expectFileUntouched();
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFile, ::testing::ValuesIn(unreadableRows()),
                         testName<UnreadableRow>);
INSTANTIATE_TEST_SUITE_P(Files, RefusedFile, ::testing::ValuesIn(refusedRows()),
                         testName<RefusedRow>);
INSTANTIATE_TEST_SUITE_P(Files, AcceptedFile, ::testing::ValuesIn(acceptedRows()),
                         testName<AcceptedRow>);
INSTANTIATE_TEST_SUITE_P(Files, DialogRefusedFile, ::testing::ValuesIn(dialogRefusedRows()),
                         testName<DialogRefusedRow>);

// kubato-cli writes lists only where asked; a list asked to go over an input file, under any
// spelling of its path, is refused before anything is read or written.
TEST(CliRunOutput, NeverOverwritesAnInputFile)
{
    const test::TempDir dir;
    const auto [coords, triangles] = test::writeExampleJob(dir);
    const std::string other = dir.path() + "/liste.txt";
    const struct {
        const char *option;
        std::string path;
    } cases[] = {
        {"--protocol", coords},
        {"--result", triangles},
        {"--result", dir.path() + "/./bsp.d45"},
        {"--protocol",
         dir.path() + "/../" + std::filesystem::path(dir.path()).filename().string() + "/bsp.d58"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const std::string otherOption =
            std::string_view(c.option) == "--result" ? "--protocol" : "--result";
        const CliResult r = kubatoCli({"run", "--coords", coords, "--da45", "--triangles",
                                       triangles, c.option, c.path, otherOption, other});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "kubato-cli: Die Datei \"" + c.path +
                             "\" ist eine Eingabedatei und wird nicht überschrieben.\n");
        EXPECT_TRUE(test::readAll(coords) == example("bsp.d45"));
        EXPECT_TRUE(test::readAll(triangles) == example("bsp.d58"));
        EXPECT_FALSE(std::filesystem::exists(other));
    }
}

} // namespace
} // namespace kubato
