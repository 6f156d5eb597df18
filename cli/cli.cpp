#include "cli.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "calc/pointchecks.h"
#include "calc/prismcsv.h"
#include "common/cp1252.h"
#include "common/fast/concurrency.h"
#include "common/filewrite.h"
#include "common/format.h"
#include "compare/comparisonjson.h"
#include "compare/comparisonlist.h"
#include "compare/horizoncomparison.h"
#include "job/workbench.h"
#include "map/differencemap.h"
#include "statusprogress.h"

namespace kubato {

namespace {

constexpr std::string_view kUsage =
    "Aufruf:\n"
    "  kubato-cli check-coords DATEI [--da45]\n"
    "      prüft eine Koordinatendatei (DA30, mit --da45 DA45) wie der OK-Knopf des\n"
    "      Koordinatenfensters und gibt PointCount, KOBHEdit und POSEdit aus.\n"
    "  kubato-cli check-triangles DATEI\n"
    "      prüft eine Dreiecksdatei DA58 und gibt TriangleCount sowie die Vorgaben\n"
    "      KZOEdit, ZDZOEdit, KZUEdit und ZDZUEdit aus.\n"
    "  kubato-cli run --coords DATEI [--da45] --triangles DATEI [--kobh T] [--kwyx T]\n"
    "                 [--kwz T] [--pos T] [--kzo T] [--zdzo T] [--kzu T] [--zdzu T]\n"
    "                 [--date TT.MM.JJJJ] [--protocol DATEI] [--result DATEI]\n"
    "                 [--encoding utf-8|cp1252] [--compare DATEI] [--compare-json DATEI]\n"
    "                 [--prisms DATEI]\n"
    "      rechnet einen Auftrag wie das Programm: prüft beide Dateien, nimmt die daraus\n"
    "      vorbelegten DA57/DA59-Felder, ersetzt sie durch die angegebenen Texte (wie\n"
    "      eingetippt, also auch 1,5), prüft sie wie der OK-Knopf und startet die\n"
    "      Berechnung mit dem heutigen Datum oder dem von --date. Die Protokoll-Liste geht\n"
    "      nach --protocol, die Ergebnisliste nach --result (UTF-8 mit LF; mit --encoding\n"
    "      cp1252 Windows-1252 mit CR LF wie in der Zwischenablage). Ausgabe: die\n"
    "      Ergebnisliste (ohne --result), die Volumenzeile und, falls gesetzt, der Fehlertext.\n"
    "      --compare schreibt den Horizontvergleich (Grundflächen, Volumen über und unter\n"
    "      dem unteren Horizont, Flächen ohne Gegenhorizont) als Liste in der Kodierung von\n"
    "      --encoding, --compare-json dieselben Zahlen als JSON für Skripte. --prisms\n"
    "      schreibt jedes berechnete Prisma in der Reihenfolge der Berechnung als Zeile\n"
    "      (KZ;Nr;Punkt 1;Punkt 2;Punkt 3;Grundfläche;Deckfläche;mittlere Höhe;Volumen,\n"
    "      UTF-8, Dezimalpunkt, volle Genauigkeit, mit Kopfzeile).\n"
    "  kubato-cli map --coords DATEI [--da45] --triangles DATEI [--kobh T] ... [--zdzu T]\n"
    "                 --png DATEI [--width 1600] [--height 1000]\n"
    "      prüft den Auftrag wie run und schreibt die Differenzkarte (Höhenunterschied\n"
    "      oberer - unterer Horizont in Klassen, Flächen nur eines Horizonts schraffiert,\n"
    "      doppelt überdeckte Flächen markiert, Legende) als PNG-Bild der angegebenen Größe\n"
    "      in Pixeln. Nur in einem Programm mit Qt (KUBATO_UI=ON).\n"
    "  kubato-cli convert DATEI.xml [--da45 DATEI] [--da58 DATEI] [--surfaces NAME,NAME]\n"
    "      wandelt die TIN-Flächen einer LandXML-1.2-Datei in eine Koordinatendatei DA45\n"
    "      und eine Dreiecksdatei DA58 (Windows-1252, CR LF, 80 Spalten); die Flächen\n"
    "      werden in der Reihenfolge der Datei zu den Horizonten KZ 1, 2. Bei mehr als zwei\n"
    "      Flächen wählt --surfaces die (eine oder zwei) Flächen nach ihrem Namen. Passen\n"
    "      nicht alle Punkt-IDs als Punktnummer, werden die Punkte neu nummeriert und die\n"
    "      Zuordnung steht in NAME.nummern.csv neben der DA45-Datei (sonst der DA58-Datei).\n"
    "  kubato-cli --help\n"
    "      zeigt diese Hilfe.\n"
    "\n"
    "Ergebnis der Prüfbefehle: Exit-Code 0, wenn die Datei in Ordnung ist; 1, wenn sie\n"
    "fehlerhafte Zeilen hat (die Meldungsliste wird ausgegeben, danach die Zählung); 2, wenn\n"
    "die Datei nicht gelesen werden kann oder der Aufruf falsch ist.\n"
    "Ergebnis von run: 0 nach einer Berechnung; 1, wenn eine Datei fehlerhafte Zeilen hat\n"
    "oder ein DA57/DA59-Wert nicht angenommen wird (die Meldungen stehen auf stderr); 2 bei\n"
    "falschem Aufruf oder einer Datei, die nicht gelesen oder geschrieben werden kann; 3, wenn\n"
    "die Berechnung Koordinaten nicht gefunden hat. map endet mit 0, wenn das Bild\n"
    "geschrieben ist, sonst wie run mit 1 oder 2.\n"
    "Ergebnis von convert: 0 nach dem Schreiben; 1, wenn die Datei nicht umgewandelt werden\n"
    "kann (die Meldung nennt die Zeile der Datei); 2 bei falschem Aufruf oder einer Datei,\n"
    "die nicht gelesen oder geschrieben werden kann.\n";

// Texts of the core are Windows-1252; the terminal gets UTF-8.
void printLine(std::ostream &out, std::string_view cp1252)
{
    out << cp1252ToUtf8(cp1252) << '\n';
}

void printValue(std::ostream &out, std::string_view key, std::string_view cp1252)
{
    out << key << '=' << cp1252ToUtf8(cp1252) << '\n';
}

int usageError(std::ostream &err, const std::string &problem)
{
    err << "kubato-cli: " << problem << "\n"
        << "Hilfe: kubato-cli --help\n";
    return 2;
}

int openFailed(std::ostream &err, const OpenOutcome &opened)
{
    err << "kubato-cli: " << cp1252ToUtf8(opened.error) << '\n';
    return 2;
}

// A file converted from another character set is told, since the columns the check names are
// those of the converted text.
void printNotice(std::ostream &err, const OpenOutcome &opened)
{
    if (!opened.notice.empty()) {
        err << "kubato-cli: Hinweis: " << cp1252ToUtf8(opened.notice) << '\n';
    }
}

// Prints the message list of a failed check and the empty line before the values.
void printMessages(std::ostream &out, const Workbench &bench)
{
    for (std::size_t i = 0; i < bench.messages().count(); ++i) {
        printLine(out, bench.messages().line(i));
    }
    out << '\n';
}

int checkCoords(const std::string &file, bool da45, std::ostream &out, std::ostream &err)
{
    Workbench bench;
    bench.setCoordinateType(da45 ? CoordinateType::DA45 : CoordinateType::DA30);
    const OpenOutcome opened = bench.openCoordinateFile(file);
    if (!opened.ok) {
        return openFailed(err, opened);
    }
    printNotice(err, opened);
    const CheckOutcome outcome = bench.checkCoordinates();
    if (!outcome.accepted) {
        printMessages(out, bench);
    }
    printValue(out, "PointCount", std::to_string(bench.PointCount()));
    if (outcome.accepted) {
        printValue(out, "KOBHEdit", bench.field(Field::KOBH));
    }
    printValue(out, "POSEdit", bench.field(Field::POS));
    return outcome.accepted ? 0 : 1;
}

int checkTriangles(const std::string &file, std::ostream &out, std::ostream &err)
{
    Workbench bench;
    const OpenOutcome opened = bench.openTriangleFile(file);
    if (!opened.ok) {
        return openFailed(err, opened);
    }
    printNotice(err, opened);
    const CheckOutcome outcome = bench.checkTriangles();
    if (!outcome.accepted) {
        printMessages(out, bench);
    }
    printValue(out, "TriangleCount", std::to_string(bench.TriangleCount()));
    for (const Field f : {Field::KZO, Field::ZDZO, Field::KZU, Field::ZDZU}) {
        printValue(out, fieldName(f), bench.field(f));
    }
    return outcome.accepted ? 0 : 1;
}

// --- run ---

struct ValueOption {
    std::string_view name;
    Field field;
};

constexpr ValueOption kFieldOptions[] = {
    {"--kobh", Field::KOBH}, {"--kwyx", Field::KWYX}, {"--kwz", Field::KWZ},
    {"--pos", Field::POS},   {"--kzo", Field::KZO},   {"--zdzo", Field::ZDZO},
    {"--kzu", Field::KZU},   {"--zdzu", Field::ZDZU},
};

struct RunOptions {
    std::string coords;
    std::string triangles;
    bool da45 = false;
    std::vector<std::pair<Field, std::string>> fields; // in the order given
    std::optional<Date> date;
    std::string protocolPath;
    std::string resultPath;
    std::string comparePath;
    std::string compareJsonPath;
    std::string prismsPath;
    bool cp1252 = false;
    // map only
    std::string pngPath;
    int width = 1600;
    int height = 1000;
};

class SystemClock final : public Clock {
public:
    Date today() const override
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
    }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(Date date) : mDate(date) {}
    Date today() const override { return mDate; }

private:
    Date mDate;
};

// The run shows a message box only when no case applies, which the check of the values
// before it has already refused; should it come, its text goes to stderr.
class StderrMessageBox final : public MessageBox {
public:
    explicit StderrMessageBox(std::ostream &err) : mErr(err) {}
    void show(std::string_view text, std::string_view caption) override
    {
        mErr << "kubato-cli: " << cp1252ToUtf8(caption) << ": " << cp1252ToUtf8(text) << '\n';
    }

private:
    std::ostream &mErr;
};

// Reads a date written DD.MM.YYYY; anything else, or a day the calendar lacks, gives nothing.
std::optional<Date> parseDate(std::string_view text)
{
    const auto digits = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return -1;
            }
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') {
        return std::nullopt;
    }
    const int day = digits(0, 2);
    const int month = digits(3, 2);
    const int year = digits(6, 4);
    if (day < 0 || month < 0 || year < 0) {
        return std::nullopt;
    }
    const std::chrono::year_month_day ymd{std::chrono::year(year),
                                          std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    if (!ymd.ok()) {
        return std::nullopt;
    }
    return Date{day, month, year};
}

// Parses the options of run; returns an exit code of 2 (after the message) or nothing.
std::optional<int> parseRunOptions(const std::vector<std::string> &args, RunOptions &options,
                                   std::ostream &out, std::ostream &err)
{
    const bool map = args[0] == "map";
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
        if (arg == "--da45") {
            options.da45 = true;
            continue;
        }
        if (arg.empty() || arg[0] != '-' || arg == "-") {
            return usageError(err, "Unerwartetes Argument \"" + arg + "\".");
        }
        const auto fieldOption = std::find_if(std::begin(kFieldOptions), std::end(kFieldOptions),
                                              [&](const ValueOption &o) { return o.name == arg; });
        const bool known = fieldOption != std::end(kFieldOptions) || arg == "--coords" ||
                           arg == "--triangles" ||
                           (map ? arg == "--png" || arg == "--width" || arg == "--height"
                                : arg == "--date" || arg == "--protocol" || arg == "--result" ||
                                      arg == "--encoding" || arg == "--compare" ||
                                      arg == "--compare-json" || arg == "--prisms");
        if (!known) {
            return usageError(err, "Unbekannte Option \"" + arg + "\".");
        }
        if (i + 1 >= args.size()) {
            return usageError(err, "Die Option \"" + arg + "\" braucht einen Wert.");
        }
        const std::string &value = args[++i];
        if (fieldOption != std::end(kFieldOptions)) {
            // The dialog's field takes no more characters than this; a longer text would be
            // cut and run as another value.
            const std::size_t most = fieldMaxLength(fieldOption->field);
            if (utf8ToCp1252(value).size() > most) {
                err << "kubato-cli: Der Wert \"" << value << "\" von " << arg
                    << " ist zu lang: höchstens " << most << " Zeichen.\n";
                return 1;
            }
            options.fields.emplace_back(fieldOption->field, value);
        } else if (arg == "--coords") {
            options.coords = value;
        } else if (arg == "--triangles") {
            options.triangles = value;
        } else if (arg == "--date") {
            options.date = parseDate(value);
            if (!options.date) {
                return usageError(err, "Ungültiges Datum \"" + value + "\" (erwartet TT.MM.JJJJ).");
            }
        } else if (arg == "--protocol") {
            options.protocolPath = value;
        } else if (arg == "--result") {
            options.resultPath = value;
        } else if (arg == "--compare") {
            options.comparePath = value;
        } else if (arg == "--compare-json") {
            options.compareJsonPath = value;
        } else if (arg == "--png") {
            options.pngPath = value;
        } else if (arg == "--width" || arg == "--height") {
            // Up to 8 000 pixels a side: the samples of both horizons take some 20 bytes a
            // pixel, 1.3 GB at the most.
            char *end = nullptr;
            const long pixels = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || pixels < 100 || pixels > 8000) {
                return usageError(err, "Ungültige Bildgröße \"" + value +
                                           "\" (erlaubt: 100 bis 8000 Pixel).");
            }
            (arg == "--width" ? options.width : options.height) = static_cast<int>(pixels);
        } else if (arg == "--prisms") {
            options.prismsPath = value;
        } else if (value == "utf-8" || value == "cp1252") {
            options.cp1252 = value == "cp1252";
        } else {
            return usageError(err,
                              "Unbekannte Kodierung \"" + value + "\" (erlaubt: utf-8, cp1252).");
        }
    }
    if (options.coords.empty()) {
        return usageError(err, "Es fehlt --coords DATEI.");
    }
    if (options.triangles.empty()) {
        return usageError(err, "Es fehlt --triangles DATEI.");
    }
    if (map && options.pngPath.empty()) {
        return usageError(err, "Es fehlt --png DATEI.");
    }
    return std::nullopt;
}

// The text of a list as a file holds it: UTF-8 with LF after every line, or Windows-1252 with
// the lines joined by CR LF exactly as the clipboard copy of a list window.
std::string listFileText(const TextList &list, bool cp1252)
{
    if (cp1252) {
        return list.text();
    }
    std::string text;
    for (std::size_t i = 0; i < list.count(); ++i) {
        text += cp1252ToUtf8(list.line(i));
        text += '\n';
    }
    return text;
}

bool writeTextFile(const std::string &path, const std::string &text, std::ostream &err)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    if (!file) {
        err << "kubato-cli: Die Datei \"" << path << "\" kann nicht geschrieben werden.\n";
        return false;
    }
    return true;
}

bool writeListFile(const std::string &path, const TextList &list, bool cp1252, std::ostream &err)
{
    return writeTextFile(path, listFileText(list, cp1252), err);
}

// The tables of the accepted texts: those the checks filled, or filled afresh.
class AcceptedTables {
public:
    explicit AcceptedTables(const Workbench &bench)
    {
        const AcceptedCoordinates &coordinates = bench.acceptedCoordinates();
        const AcceptedTriangles &accepted = bench.acceptedTriangles();
        if (!coordinates.table) {
            mPoints = fillPointTable(coordinates.text.str(), coordinates.type);
        }
        if (!accepted.table) {
            mTriangles = fillTriangleTable(accepted.text.str());
        }
        points = coordinates.table ? coordinates.table.get() : &mPoints;
        triangles = accepted.table ? &accepted.table->table : &mTriangles.table;
    }
    const TPointTable *points = nullptr;
    const TTriangleTable *triangles = nullptr;

private:
    TPointTable mPoints;
    TriangleTableFill mTriangles;
};

// True, after the message, when output names one of the inputs (under any path).
bool isInputFile(const std::string &output, std::initializer_list<const std::string *> inputs,
                 std::ostream &err)
{
    if (output.empty()) {
        return false;
    }
    for (const std::string *input : inputs) {
        std::error_code ignored;
        if (!input->empty() && std::filesystem::equivalent(output, *input, ignored)) {
            err << "kubato-cli: Die Datei \"" << output
                << "\" ist eine Eingabedatei und wird nicht überschrieben.\n";
            return true;
        }
    }
    return false;
}

// Compares the horizons of the accepted texts with the accepted values, as the run will
// compute them.
HorizonComparison compareAccepted(const Workbench &bench, const ControlValuesCheck &values)
{
    const AcceptedTables tables(bench);
    return compareHorizons(*tables.points, *tables.triangles, values.values, values.calcCase,
                           KOBHVolOf(*tables.points, values.values.KOBH));
}

void printCheckFailure(std::ostream &err, const Workbench &bench)
{
    for (std::size_t i = 0; i < bench.messages().count(); ++i) {
        printLine(err, bench.messages().line(i));
    }
}

// Reads and checks both files and accepts the values given, as the windows would; returns the
// exit code when the job cannot run.
std::optional<int> acceptJob(const RunOptions &options, Workbench &bench,
                             ControlValuesCheck &values, std::ostream &err)
{
    // An output written over an input file would destroy the user's data.
    for (const std::string *list :
         {&options.protocolPath, &options.resultPath, &options.comparePath,
          &options.compareJsonPath, &options.prismsPath, &options.pngPath}) {
        if (isInputFile(*list, {&options.coords, &options.triangles}, err)) {
            return 2;
        }
    }

    // Each file is opened, read and checked on a thread of its own, beside the Workbench;
    // the Workbench then takes both readings on this thread, and what each tells comes in the
    // order of the windows, coordinates first.
    const CoordinateType type = options.da45 ? CoordinateType::DA45 : CoordinateType::DA30;
    Ahead<CoordinateFileReading> coordinateWork;
    coordinateWork.begin([&] { return readCoordinateFile(options.coords, type); });
    TriangleFileReading triangles = readTriangleFile(options.triangles);
    CoordinateFileReading coordinates = coordinateWork.get();
    if (!coordinates.opened.ok) {
        return openFailed(err, coordinates.opened);
    }
    if (!triangles.opened.ok) {
        return openFailed(err, triangles.opened);
    }
    printNotice(err, coordinates.opened);
    printNotice(err, triangles.opened);
    // Both files are checked, so that one call reports the faults of both.
    bool accepted = bench.takeCoordinateFile(std::move(coordinates)).accepted;
    if (!accepted) {
        printCheckFailure(err, bench);
    }
    if (!bench.takeTriangleFile(std::move(triangles)).accepted) {
        printCheckFailure(err, bench);
        accepted = false;
    }
    if (!accepted) {
        return 1;
    }

    for (const auto &[field, text] : options.fields) {
        bench.setField(field, utf8ToCp1252(text));
    }
    values = bench.acceptControlValues();
    if (values.outcome == ControlValuesCheck::Outcome::FieldFault) {
        printLine(err, values.message);
        return 1;
    }
    if (values.outcome == ControlValuesCheck::Outcome::NoCase) {
        printLine(err, noCaseMessage());
        return 1;
    }
    return std::nullopt;
}

int mapJob(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
           const MapImageWriter &writeMap)
{
    RunOptions options;
    if (const std::optional<int> code = parseRunOptions(args, options, out, err)) {
        return *code;
    }
    if (!writeMap) {
        err << "kubato-cli: Die Differenzkarte braucht ein Programm mit Qt (KUBATO_UI=ON).\n";
        return 2;
    }
    Workbench bench;
    ControlValuesCheck values;
    if (const std::optional<int> code = acceptJob(options, bench, values, err)) {
        return *code;
    }
    const AcceptedTables tables(bench);
    const DifferenceMap map(*tables.points, *tables.triangles, values.values, values.calcCase);
    if (!writeMap(map, options.width, options.height, options.pngPath)) {
        err << "kubato-cli: Die Datei \"" << options.pngPath
            << "\" kann nicht geschrieben werden.\n";
        return 2;
    }
    return 0;
}

int runJob(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    RunOptions options;
    if (const std::optional<int> code = parseRunOptions(args, options, out, err)) {
        return *code;
    }
    Workbench bench;
    ControlValuesCheck values;
    if (const std::optional<int> code = acceptJob(options, bench, values, err)) {
        return *code;
    }

    // The comparison reads the tables the checks filled, before the run takes them over.
    const bool compare = !options.comparePath.empty() || !options.compareJsonPath.empty();
    std::optional<HorizonComparison> comparison;
    if (compare) {
        comparison = compareAccepted(bench, values);
    }

    StderrMessageBox messageBox(err);
    const SystemClock systemClock;
    const FixedClock fixedClock(options.date.value_or(Date{}));
    // On a terminal the status texts show what a long run is doing.
    std::optional<StatusProgress> progress;
    if (isTerminalStderr(err)) {
        progress.emplace(err);
    }
    // Every prism goes to its file while the run computes it: the run keeps none of them.
    std::optional<OverwrittenFile> prismFile;
    std::optional<PrismCsvWriter> prisms;
    if (!options.prismsPath.empty()) {
        prismFile.emplace(options.prismsPath);
        if (!prismFile->isOpen()) {
            err << "kubato-cli: Die Datei \"" << options.prismsPath
                << "\" kann nicht geschrieben werden.\n";
            return 2;
        }
        prisms.emplace(prismFile->stream());
    }
    bench.start(messageBox, options.date ? static_cast<const Clock &>(fixedClock) : systemClock,
                progress ? &*progress : nullptr, prisms ? &*prisms : nullptr);
    if (progress) {
        progress->finish();
    }
    if (prisms) {
        const bool written = prisms->finish();
        if (!prismFile->finish() || !written) {
            err << "kubato-cli: Die Datei \"" << options.prismsPath
                << "\" kann nicht geschrieben werden.\n";
            return 2;
        }
    }

    if (!options.protocolPath.empty() &&
        !writeListFile(options.protocolPath, bench.protocol(), options.cp1252, err)) {
        return 2;
    }
    if (!options.resultPath.empty() &&
        !writeListFile(options.resultPath, bench.result(), options.cp1252, err)) {
        return 2;
    }
    if (comparison) {
        const double total = bench.TotalVolume();
        if (!options.comparePath.empty() &&
            !writeListFile(options.comparePath,
                           comparisonList(*comparison, values.values.POS,
                                          options.date.value_or(systemClock.today()), total),
                           options.cp1252, err)) {
            return 2;
        }
        if (!options.compareJsonPath.empty() &&
            !writeTextFile(options.compareJsonPath, comparisonJson(*comparison, total), err)) {
            return 2;
        }
    }
    if (options.resultPath.empty()) {
        out << listFileText(bench.result(), false);
    }
    printLine(out, bench.main().VolLabel);
    if (!bench.main().ErrLabel.empty()) {
        printLine(out, bench.main().ErrLabel);
        return 3;
    }
    return 0;
}

// --- convert ---

struct ConvertOptions {
    std::string input;
    std::string da45Path;
    std::string da58Path;
    std::optional<std::vector<std::string>> surfaces;
};

std::vector<std::string> splitNames(const std::string &list)
{
    std::vector<std::string> names;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = list.find(',', from);
        names.push_back(list.substr(from, comma - from));
        if (comma == std::string::npos) {
            return names;
        }
        from = comma + 1;
    }
}

std::optional<int> parseConvertOptions(const std::vector<std::string> &args,
                                       ConvertOptions &options, std::ostream &out,
                                       std::ostream &err)
{
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
        if (arg == "--da45" || arg == "--da58" || arg == "--surfaces") {
            if (i + 1 >= args.size()) {
                return usageError(err, "Die Option \"" + arg + "\" braucht einen Wert.");
            }
            const std::string &value = args[++i];
            if (arg == "--da45") {
                options.da45Path = value;
            } else if (arg == "--da58") {
                options.da58Path = value;
            } else {
                options.surfaces = splitNames(value);
                if (options.surfaces->size() > 2) {
                    return usageError(err, "Bitte höchstens zwei Flächen angeben.");
                }
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usageError(err, "Unbekannte Option \"" + arg + "\".");
        } else if (!options.input.empty()) {
            return usageError(err, "Bitte genau eine LandXML-Datei angeben.");
        } else {
            options.input = arg;
        }
    }
    if (options.input.empty()) {
        return usageError(err, "Es fehlt die LandXML-Datei.");
    }
    if (options.da45Path.empty() && options.da58Path.empty()) {
        return usageError(err, "Es fehlt --da45 DATEI oder --da58 DATEI.");
    }
    if (!options.da45Path.empty() && options.da45Path == options.da58Path) {
        return usageError(err, "--da45 und --da58 nennen dieselbe Datei.");
    }
    return std::nullopt;
}

// The table of new numbers goes beside the coordinate file: its name with the extension
// replaced by ".nummern.csv".
std::string renumberingPath(const std::string &output)
{
    std::filesystem::path path(output);
    path.replace_extension(".nummern.csv");
    return path.string();
}

int convertLandXml(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    ConvertOptions options;
    if (const std::optional<int> code = parseConvertOptions(args, options, out, err)) {
        return *code;
    }
    std::string tablePath =
        renumberingPath(options.da45Path.empty() ? options.da58Path : options.da45Path);
    for (const std::string *output : {&options.da45Path, &options.da58Path, &tablePath}) {
        if (isInputFile(*output, {&options.input}, err)) {
            return 2;
        }
    }
    const LandXmlFileReading file = readLandXmlFile(options.input);
    if (!file.opened.ok) {
        err << "kubato-cli: " << cp1252ToUtf8(file.opened.error) << '\n';
        // A file that cannot be read is a call that cannot be served; a file read but not
        // taken is a faulty input.
        return file.faulty ? 1 : 2;
    }
    std::vector<std::size_t> chosen;
    if (options.surfaces) {
        const SurfaceChoice choice = surfacesByName(file.model, *options.surfaces);
        if (!choice.error.empty()) {
            err << "kubato-cli: " << cp1252ToUtf8(choice.error) << '\n';
            return 2;
        }
        chosen = choice.indices;
    } else if (needsSurfaceChoice(file.model)) {
        err << "kubato-cli: Die Datei enthält mehr als zwei TIN-Flächen ("
            << surfaceNameList(file.model)
            << "); bitte mit --surfaces NAME,NAME zwei davon wählen.\n";
        return 2;
    } else {
        for (std::size_t k = 0; k < file.model.surfaces.size(); ++k) {
            chosen.push_back(k);
        }
    }
    const LandXmlConversion conversion = convertLandXmlFile(options.input, file.model, chosen);
    if (!conversion.opened.ok) {
        err << "kubato-cli: " << cp1252ToUtf8(conversion.opened.error) << '\n';
        return 1;
    }
    const RebTexts &texts = conversion.texts;
    if ((!options.da45Path.empty() && !writeTextFile(options.da45Path, texts.coordinates, err)) ||
        (!options.da58Path.empty() && !writeTextFile(options.da58Path, texts.triangles, err))) {
        return 2;
    }
    if (!texts.renumbered.empty()) {
        if (!writeTextFile(tablePath, renumberingTable(texts.renumbered), err)) {
            return 2;
        }
        err << "kubato-cli: Hinweis: Nicht jede Punkt-ID passt als Punktnummer in 7 Spalten oder "
               "ist eindeutig; die Punkte sind neu nummeriert, die Zuordnung steht in \""
            << tablePath << "\".\n";
    }
    std::vector<std::size_t> taken = chosen;
    std::sort(taken.begin(), taken.end());
    for (std::size_t k = 0; k < taken.size(); ++k) {
        out << "KZ " << k + 1 << "=" << file.model.surfaces[taken[k]].name << '\n';
    }
    out << "PointCount=" << texts.pointCount << '\n'
        << "TriangleCount=" << texts.triangleCount << '\n';
    return 0;
}

} // namespace

int runCli(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
           const MapImageWriter &writeMap)
{
    if (args.empty()) {
        return usageError(err, "Es fehlt ein Befehl.");
    }
    const std::string &command = args[0];
    if (command == "--help" || command == "-h" || command == "help") {
        out << kUsage;
        return 0;
    }
    if (command == "run") {
        return runJob(args, out, err);
    }
    if (command == "map") {
        return mapJob(args, out, err, writeMap);
    }
    if (command == "convert") {
        return convertLandXml(args, out, err);
    }
    std::vector<std::string> files;
    bool da45 = false;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (optionsEnded) {
            files.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        } else if (arg == "--da45" && command == "check-coords") {
            da45 = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usageError(err, "Unbekannte Option \"" + arg + "\".");
        } else {
            files.push_back(arg);
        }
    }
    if (command != "check-coords" && command != "check-triangles") {
        return usageError(err, "Unbekannter Befehl \"" + command + "\".");
    }
    if (files.size() != 1) {
        return usageError(err, files.empty() ? "Es fehlt die Datei."
                                             : "Bitte genau eine Datei angeben.");
    }
    if (command == "check-coords") {
        return checkCoords(files[0], da45, out, err);
    }
    return checkTriangles(files[0], out, err);
}

} // namespace kubato
