// The benchmark of large jobs: on synthetic jobs of about 10 000, 100 000 and 1 000 000
// points (two horizons sharing their boundary, about twice as many triangles as points) it
// times the computation run with the fast searches and, where that finishes in reasonable
// time, with the literal ones, checks that both give the same lists, and times kubato-cli run
// on the largest job against the floor of reading both files and splitting them into lines,
// with the peak memory of that run, and beside it the same run with the horizon comparison
// (--compare-json), with every prism written (--prisms), and kubato-cli convert of the same
// job written as LandXML. These jobs lay both horizons on one grid; run and comparison are also
// timed on a realistic job of the largest size, two surveys whose triangles cross. It also
// times the control graphic of the largest job and, in a build with Qt, its first picture and
// the difference map painted offscreen as the window paints them.
// Every time is given as wall-clock time and as processor time; the processor time is the
// steadier figure on a machine that other work shares.
//
//   kubato-bench [--cli PATH] [--dir DIR] [--repeat N] [--literal-up-to POINTS]
//                [--sizes N,N,...]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "calc/calcrun.h"
#include "childrun.h"
#include "common/fileread.h"
#include "common/lines.h"
#include "graphic/scene.h"
#include "jobgenerator.h"
#include "landxmlwriter.h"

#ifdef KUBATO_BENCH_PICTURES
#include <QFont>
#include <QGuiApplication>
#include <QImage>

#include "job/jobtables.h"
#include "map/differencemap.h"
#include "ui/look/qtlook.h"
#include "ui/paint/graphicpictures.h"
#endif

namespace {

using namespace kubato;
using namespace kubato::bench;

class SilentBox final : public MessageBox {
public:
    void show(std::string_view, std::string_view) override {}
};

class StatusRecorder final : public RunObserver {
public:
    void status(std::string_view text) override { texts.emplace_back(text); }
    std::vector<std::string> texts;
};

struct Job {
    long points = 0;
    long triangles = 0;
    GeneratedJob generated;
    RunInput input;
};

Job makeJob(long wantedPoints)
{
    Job job;
    job.generated =
        generateJob({sideForPoints(wantedPoints), CoordinateType::DA45, 1, JobKind::Aligned});
    job.points = job.generated.pointCount;
    job.triangles = job.generated.triangleCount;
    job.input.coordinateText = job.generated.coordinates;
    job.input.coordinateType = CoordinateType::DA45;
    job.input.triangleText = job.generated.triangles;
    job.input.params.POS = "bench";
    job.input.params.KZO = 1;
    job.input.params.KZU = 2;
    job.input.params.KOBH = 100.0;
    job.input.params.KWYX = 50.0;
    job.input.params.KWZ = 5.0;
    job.input.date = {1, 1, 2024};
    return job;
}

struct RunResult {
    Times times;
    RunOutcome outcome;
    std::vector<std::string> statusTexts;
};

RunResult runOnce(const Job &job, RunWay way)
{
    RunResult r;
    SilentBox box;
    StatusRecorder recorder;
    r.times = measure([&] { r.outcome = runCalculation(job.input, box, &recorder, way); });
    r.statusTexts = std::move(recorder.texts);
    return r;
}

bool sameRun(const RunResult &a, const RunResult &b)
{
    return a.outcome.protocol == b.outcome.protocol && a.outcome.result == b.outcome.result &&
           a.outcome.VolLabel == b.outcome.VolLabel && a.outcome.ErrLabel == b.outcome.ErrLabel &&
           a.statusTexts == b.statusTexts;
}

// A drawing surface that only counts the triangles drawn, so that the scene is timed without
// a window.
class CountingSurface final : public DrawingSurface {
public:
    void fillRect(int, int, int, int, Rgb) override {}
    void setPen(Rgb) override {}
    void setFill(Rgb) override {}
    void setNoFill() override {}
    void polygon(std::span<const PixelPoint> corners) override
    {
        polygons += corners.size() == 3 ? 1 : 0;
    }
    void polyline(std::span<const PixelPoint>) override {}
    void text(PixelPoint, std::string_view) override {}
    long polygons = 0;
};

// The calls of one kind, run again and again in turn with the others: their times, the peak
// memory of the largest and the exit code of the last.
struct TimedCalls {
    explicit TimedCalls(std::vector<std::string> calledWith) : args(std::move(calledWith)) {}

    std::vector<std::string> args;
    std::vector<Times> times;
    long peakKilobytes = 0;
    int status = 0;

    void runOnce()
    {
        const ChildRun run = runChild(args);
        times.push_back(run.times);
        peakKilobytes = std::max(peakKilobytes, run.peakKilobytes);
        status = run.status;
    }
};

// The floor of any run: both files read and split into their lines.
Times readAndSplit(const std::string &coords, const std::string &triangles, long &lines)
{
    return measure([&] {
        lines = 0;
        for (const std::string *path : {&coords, &triangles}) {
            const FileContent file = readFile(*path);
            LineSplitter splitter(file.bytes);
            std::string_view line;
            while (splitter.next(line)) {
                ++lines;
            }
        }
    });
}

void writeFile(const std::string &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string grouped(long n)
{
    std::string digits = std::to_string(n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(static_cast<std::size_t>(i), " ");
    }
    return digits;
}

std::vector<long> parseSizes(const std::string &text)
{
    std::vector<long> sizes;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t comma = text.find(',', from);
        sizes.push_back(std::atol(text.substr(from, comma - from).c_str()));
        from = comma == std::string::npos ? text.size() : comma + 1;
    }
    return sizes;
}

struct Options {
    std::string cli = KUBATO_CLI_PATH;
    std::string dir;
    int repeat = 3;
    long literalUpTo = 150000;
    std::vector<long> sizes = {10000, 100000, 1000000};
};

bool parseOptions(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            return false;
        }
        const std::string value = argv[++i];
        if (arg == "--cli") {
            options.cli = value;
        } else if (arg == "--dir") {
            options.dir = value;
        } else if (arg == "--repeat") {
            options.repeat = std::max(1, std::atoi(value.c_str()));
        } else if (arg == "--literal-up-to") {
            options.literalUpTo = std::atol(value.c_str());
        } else if (arg == "--sizes") {
            options.sizes = parseSizes(value);
        } else {
            return false;
        }
    }
    return !options.sizes.empty();
}

std::vector<std::string> cliRunArgs(const Options &options, const std::string &coords,
                                    const std::string &triangles)
{
    return {options.cli,
            "run",
            "--coords",
            coords,
            "--da45",
            "--triangles",
            triangles,
            "--kzo",
            "1",
            "--kzu",
            "2",
            "--date",
            "01.01.2024",
            "--protocol",
            options.dir + "/protokoll.txt",
            "--result",
            options.dir + "/ergebnis.txt"};
}

std::vector<std::string> withComparison(const Options &options, std::vector<std::string> args)
{
    args.insert(args.end(), {"--compare-json", options.dir + "/vergleich.json"});
    return args;
}

// kubato-cli run with and without the comparison on one job, the calls in turn.
struct ComparedRuns {
    TimedCalls run;
    TimedCalls compare;
    double inputBytes = 0;
};

// The realistic job of about the wanted number of points, two surveys whose triangles cross:
// written to its own files and let go at once, so that it does not count in the peak memory
// of the programs forked from this one.
ComparedRuns realisticRuns(const Options &options, long wantedPoints, long &points,
                           long &triangleCount)
{
    const std::string coords = options.dir + "/real.d45";
    const std::string triangles = options.dir + "/real.d58";
    double inputBytes = 0;
    {
        const GeneratedJob job =
            generateJob({sideForPoints(wantedPoints), CoordinateType::DA45, 1, JobKind::Realistic});
        writeFile(coords, job.coordinates);
        writeFile(triangles, job.triangles);
        inputBytes = static_cast<double>(job.coordinates.size() + job.triangles.size());
        points = job.pointCount;
        triangleCount = job.triangleCount;
    }
    const std::vector<std::string> runArgs = cliRunArgs(options, coords, triangles);
    return {TimedCalls{runArgs}, TimedCalls{withComparison(options, runArgs)}, inputBytes};
}

void printComparedRuns(const char *title, long points, long triangles, const Times &run,
                       const Times &compared, long peakKilobytes, long comparePeakKilobytes,
                       double inputBytes, int status)
{
    std::printf("\nkubato-cli run mit und ohne --compare-json, %s, %s Punkte, %s Dreiecke "
                "(Exit-Code %d):\n",
                title, grouped(points).c_str(), grouped(triangles).c_str(), status);
    std::printf("  %-36s Wand %7.3f s   CPU %7.3f s\n", "run", run.wall, run.cpu);
    std::printf("  %-36s Wand %7.3f s   CPU %7.3f s\n", "run --compare-json", compared.wall,
                compared.cpu);
    // "ä" takes two bytes of the field width.
    std::printf("  %-37s Wand %7.2f     CPU %7.2f\n", "Verhältnis", compared.wall / run.wall,
                compared.cpu / run.cpu);
    std::printf("  Spitzenspeicher run %.0f MB, mit Vergleich %.0f MB, Eingabedateien %.0f MB, "
                "Verhältnis %.2f und %.2f\n",
                static_cast<double>(peakKilobytes) / 1024.0,
                static_cast<double>(comparePeakKilobytes) / 1024.0, inputBytes / 1048576.0,
                static_cast<double>(peakKilobytes) * 1024.0 / inputBytes,
                static_cast<double>(comparePeakKilobytes) * 1024.0 / inputBytes);
}

struct SizeRow {
    Job job;
    Times fast;
    bool literalRun = false;
    Times literal;
    bool same = false;
};

} // namespace

#ifdef KUBATO_BENCH_PICTURES
// The window's pictures of the largest job, offscreen: the meshes of both horizons at the
// first showing of a window of 1280 x 900 pixels, and the difference map of 1600 x 1000
// pixels from the accepted texts (the tables filled from them, the map's model, the picture).
struct PictureTimes {
    Times meshes;
    Times tables;
    Times map;
};

PictureTimes timePictures(const Job &job, int repeat)
{
    int argc = 3;
    char name[] = "kubato-bench";
    char option[] = "-platform";
    char platform[] = "offscreen";
    char *argv[] = {name, option, platform, nullptr};
    QGuiApplication application(argc, argv);
    installFontSubstitutes();
    const QFont font = msSansSerif(8);
    std::vector<Times> meshes, tables, maps;
    for (int r = 0; r < repeat; ++r) {
        meshes.push_back(measure([&] {
            const QImage image = meshImage(
                {job.generated.coordinates, CoordinateType::DA45, job.generated.triangles},
                {HorizonChoice::Both, false}, QSize(1280, 900), {0, 41, 1280, 859}, font);
        }));
        // The tables as the checks fill them from the texts.
        JobTables filled;
        tables.push_back(measure([&] {
            filled = fillJobTables(job.generated.coordinates, CoordinateType::DA45,
                                   job.generated.triangles);
        }));
        maps.push_back(measure([&] {
            const DifferenceMap map(filled.points, filled.triangles->table, job.input.params, 1);
            const QImage image = differenceMapImage(map, QSize(1600, 1000), font);
        }));
    }
    return {best(meshes), best(tables), best(maps)};
}
#endif

int main(int argc, char **argv)
{
    Options options;
    const bool help = argc > 1 && std::string(argv[1]) == "--help";
    if (help || !parseOptions(argc, argv, options)) {
        std::cerr << "Aufruf: kubato-bench [--cli PFAD] [--dir VERZEICHNIS] [--repeat N]\n"
                     "                    [--literal-up-to PUNKTE] [--sizes N,N,...]\n"
                     "  --repeat N               schnelle Läufe und Aufrufe je Größe (3)\n"
                     "  --literal-up-to PUNKTE   wörtlicher Lauf bis zu dieser Größe (150000)\n"
                     "  --sizes N,N,...          Auftragsgrößen in Punkten\n"
                     "                           (10000,100000,1000000)\n";
        return help ? 0 : 2;
    }
    namespace fs = std::filesystem;
    const bool ownDir = options.dir.empty();
    if (ownDir) {
        options.dir =
            (fs::temp_directory_path() / ("kubato-bench-" + std::to_string(getpid()))).string();
    }
    fs::create_directories(options.dir);

    std::vector<SizeRow> rows;
    for (const long size : options.sizes) {
        SizeRow row;
        std::cerr << "Auftrag mit etwa " << grouped(size) << " Punkten ..." << std::endl;
        row.job = makeJob(size);
        std::vector<Times> fastTimes;
        RunResult fastRun;
        for (int r = 0; r < options.repeat; ++r) {
            fastRun = runOnce(row.job, RunWay::Fast);
            fastTimes.push_back(fastRun.times);
        }
        row.fast = best(fastTimes);
        if (row.job.points <= options.literalUpTo) {
            std::cerr << "  wörtlicher Lauf (" << grouped(row.job.points) << " Punkte) ..."
                      << std::endl;
            const RunResult literalRun = runOnce(row.job, RunWay::Literal);
            row.literalRun = true;
            row.literal = literalRun.times;
            row.same = sameRun(fastRun, literalRun);
        }
        rows.push_back(std::move(row));
    }

    // The control graphic of the largest job with both horizons, as a window of 1280 x 900
    // pixels draws it on every paint.
    const Job &drawn = rows.back().job;
    std::vector<Times> sceneTimes;
    long polygons = 0;
    for (int r = 0; r < options.repeat; ++r) {
        CountingSurface surface;
        sceneTimes.push_back(measure([&] {
            drawControlGraphic(
                surface,
                {drawn.generated.coordinates, CoordinateType::DA45, drawn.generated.triangles},
                {0, 41, 1280, 859}, {HorizonChoice::Both, false});
        }));
        polygons = surface.polygons;
    }
    const Times scene = best(sceneTimes);
#ifdef KUBATO_BENCH_PICTURES
    std::cerr << "Bilder der Kontrollgrafik ..." << std::endl;
    const PictureTimes pictures = timePictures(drawn, options.repeat);
#endif

    // kubato-cli run on the largest job, against reading and splitting its two files.
    const Job &largest = rows.back().job;
    const std::string coords = options.dir + "/job.d45";
    const std::string triangles = options.dir + "/job.d58";
    writeFile(coords, largest.generated.coordinates);
    writeFile(triangles, largest.generated.triangles);
    const double inputBytes = static_cast<double>(largest.generated.coordinates.size() +
                                                  largest.generated.triangles.size());
    std::cerr << "kubato-cli run (" << grouped(largest.points) << " Punkte) ..." << std::endl;
    std::vector<Times> floorTimes;
    long lines = 0;
    const std::vector<std::string> runArgs = cliRunArgs(options, coords, triangles);
    const std::vector<std::string> compareArgs = withComparison(options, runArgs);
    std::vector<std::string> prismArgs = runArgs;
    prismArgs.insert(prismArgs.end(), {"--prisms", options.dir + "/prismen.csv"});
    // The same job as a LandXML file, converted back to REB files.
    const std::string landXml = options.dir + "/job.xml";
    // Written and let go at once: the programs run below are forked from this one, and what it
    // holds would count in their peak memory until they start.
    std::size_t xmlBytes = 0;
    {
        const std::string xmlText = landXmlOfJob(largest.generated.coordinates,
                                                 CoordinateType::DA45, largest.generated.triangles);
        writeFile(landXml, xmlText);
        xmlBytes = xmlText.size();
    }
    const std::vector<std::string> convertArgs = {options.cli,
                                                  "convert",
                                                  landXml,
                                                  "--da45",
                                                  options.dir + "/umgewandelt.d45",
                                                  "--da58",
                                                  options.dir + "/umgewandelt.d58"};
    TimedCalls runCalls{runArgs}, compareCalls{compareArgs}, convertCalls{convertArgs},
        prismCalls{prismArgs};
    for (int r = 0; r < options.repeat; ++r) {
        floorTimes.push_back(readAndSplit(coords, triangles, lines));
        // The calls in turn, so that all meet the same load.
        for (TimedCalls *calls : {&runCalls, &compareCalls, &convertCalls, &prismCalls}) {
            calls->runOnce();
        }
    }
    // The same calls on the realistic job of the largest size, whose horizons cross.
    std::cerr << "kubato-cli run mit und ohne --compare-json, realistischer Auftrag ..."
              << std::endl;
    long realPoints = 0;
    long realTriangles = 0;
    ComparedRuns real = realisticRuns(options, options.sizes.back(), realPoints, realTriangles);
    for (int r = 0; r < options.repeat; ++r) {
        real.run.runOnce();
        real.compare.runOnce();
    }
    const Times floor = best(floorTimes);
    const Times cli = best(runCalls.times);
    const Times compared = best(compareCalls.times);
    const Times convert = best(convertCalls.times);
    const Times prisms = best(prismCalls.times);
    const long peakKilobytes = runCalls.peakKilobytes;
    const long comparePeakKilobytes = compareCalls.peakKilobytes;
    const long convertPeakKilobytes = convertCalls.peakKilobytes;
    const int cliStatus = runCalls.status;
    const int compareStatus = compareCalls.status;
    const int convertStatus = convertCalls.status;
    const int prismStatus = prismCalls.status;

    std::printf("KUBATO – Laufzeiten großer Aufträge (DA45 + DA58, erzeugt; bestes von %d "
                "schnellen Läufen)\n\n",
                options.repeat);
    // "ö" takes two bytes of the field width.
    std::printf("%11s %11s | %22s | %23s | %15s | %s\n", "Punkte", "Dreiecke",
                "schnell: Wand / CPU", "wörtlich: Wand / CPU", "Faktor Wand/CPU", "Listen");
    for (const SizeRow &row : rows) {
        std::printf("%11s %11s | %9.3f s %9.3f s | ", grouped(row.job.points).c_str(),
                    grouped(row.job.triangles).c_str(), row.fast.wall, row.fast.cpu);
        if (row.literalRun) {
            std::printf("%9.1f s %9.1f s | %7.0f %7.0f | %s\n", row.literal.wall, row.literal.cpu,
                        row.literal.wall / row.fast.wall, row.literal.cpu / row.fast.cpu,
                        row.same ? "gleich" : "VERSCHIEDEN");
        } else {
            std::printf("%22s | %15s | %s\n", "nicht gerechnet", "", "");
        }
    }
    std::printf("\n");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::printf("Wachstum schnell %s -> %s Punkte: Wand %.1f-fach, CPU %.1f-fach\n",
                    grouped(rows[i - 1].job.points).c_str(), grouped(rows[i].job.points).c_str(),
                    rows[i].fast.wall / rows[i - 1].fast.wall,
                    rows[i].fast.cpu / rows[i - 1].fast.cpu);
    }
    std::printf("\nKontrollgrafik, %s Punkte, beide Horizonte (%s Polygone gezeichnet, ohne "
                "Fenster): Wand %.3f s, CPU %.3f s\n",
                grouped(drawn.points).c_str(), grouped(polygons).c_str(), scene.wall, scene.cpu);
#ifdef KUBATO_BENCH_PICTURES
    std::printf(
        "\nBilder ohne Fenster, %s Punkte, neben kubato-cli run (Wand %.3f s, CPU %.3f s):\n",
        grouped(drawn.points).c_str(), cli.wall, cli.cpu);
    std::printf("  %-36s Wand %7.3f s   CPU %7.3f s\n", "Kontrollgrafik 1280x900, erstes Bild",
                pictures.meshes.wall, pictures.meshes.cpu);
    std::printf("  %-36s Wand %7.3f s   CPU %7.3f s\n", "Differenzkarte: Tabellen aus Texten",
                pictures.tables.wall, pictures.tables.cpu);
    std::printf("  %-36s Wand %7.3f s   CPU %7.3f s\n", "Differenzkarte 1600x1000: Modell+Bild",
                pictures.map.wall, pictures.map.cpu);
    std::printf("  %-36s Wand %7.3f s   CPU %7.3f s\n", "Differenzkarte zusammen",
                pictures.tables.wall + pictures.map.wall, pictures.tables.cpu + pictures.map.cpu);
#endif
    std::printf("\nkubato-cli run, %s Punkte, %s Dreiecke (Exit-Code %d):\n",
                grouped(largest.points).c_str(), grouped(largest.triangles).c_str(), cliStatus);
    const std::string floorLabel = "Lesen + Zerlegen (" + grouped(lines) + " Zeilen)";
    std::printf("  %-36s Wand %7.3f s   CPU %7.3f s\n", "Lauf", cli.wall, cli.cpu);
    std::printf("  %-36s Wand %7.3f s   CPU %7.3f s\n", floorLabel.c_str(), floor.wall, floor.cpu);
    // "ä" takes two bytes of the field width.
    std::printf("  %-37s Wand %7.1f     CPU %7.1f\n", "Verhältnis", cli.wall / floor.wall,
                cli.cpu / floor.cpu);
    std::printf("  Spitzenspeicher %.0f MB, Eingabedateien %.0f MB, Verhältnis %.2f\n",
                static_cast<double>(peakKilobytes) / 1024.0, inputBytes / 1048576.0,
                static_cast<double>(peakKilobytes) * 1024.0 / inputBytes);

    printComparedRuns("gemeinsames Raster", largest.points, largest.triangles, cli, compared,
                      peakKilobytes, comparePeakKilobytes, inputBytes, compareStatus);
    printComparedRuns("zwei unabhängige Aufnahmen", realPoints, realTriangles, best(real.run.times),
                      best(real.compare.times), real.run.peakKilobytes, real.compare.peakKilobytes,
                      real.inputBytes, std::max(real.run.status, real.compare.status));

    std::printf("\nkubato-cli convert der LandXML-Datei desselben Auftrags (%.0f MB) gegen run der "
                "REB-Dateien (Exit-Code %d):\n",
                static_cast<double>(xmlBytes) / 1048576.0, convertStatus);
    std::printf("  %-36s Wand %7.3f s   CPU %7.3f s\n", "run", cli.wall, cli.cpu);
    std::printf("  %-36s Wand %7.3f s   CPU %7.3f s\n", "convert", convert.wall, convert.cpu);
    // "ä" takes two bytes of the field width.
    std::printf("  %-37s Wand %7.2f     CPU %7.2f\n", "Verhältnis", convert.wall / cli.wall,
                convert.cpu / cli.cpu);
    std::printf("  Spitzenspeicher convert %.0f MB\n",
                static_cast<double>(convertPeakKilobytes) / 1024.0);
    std::printf("\nkubato-cli run mit und ohne --prisms, %s Prismen (Exit-Code %d):\n",
                grouped(largest.triangles).c_str(), prismStatus);
    std::printf("  %-36s Wand %7.3f s   CPU %7.3f s\n", "run", cli.wall, cli.cpu);
    std::printf("  %-36s Wand %7.3f s   CPU %7.3f s\n", "run --prisms", prisms.wall, prisms.cpu);
    std::printf("  %-36s Wand %7.2f     CPU %7.2f\n", "Mehrkosten / run",
                (prisms.wall - cli.wall) / cli.wall, (prisms.cpu - cli.cpu) / cli.cpu);

    bool allSame = true;
    for (const SizeRow &row : rows) {
        allSame = allSame && (!row.literalRun || row.same);
    }
    if (ownDir) {
        std::error_code ignored;
        fs::remove_all(options.dir, ignored);
    }
    return allSame && cliStatus == 0 && compareStatus == 0 && convertStatus == 0 &&
                   prismStatus == 0 && real.run.status == 0 && real.compare.status == 0
               ? 0
               : 1;
}
