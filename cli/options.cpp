/*
 * Reads kubato-cli's arguments into CliOptions. The first word picks the command. Each later word
 * starting with '-' is looked up by name and command in one option table, and that row's take
 * function stores the value or ends the call with an exit code. Other words are files: the one
 * file of a check or the single LandXML input of convert. After the loop, completeCall demands
 * whatever the chosen command cannot run without. Most refusals go through usageError, which adds
 * the hint to --help.
 */
#include "options.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>

#include "common/cp1252.h"

namespace kubato {

namespace {

// The help printed for --help, -h or help. It also states each command's exit codes, so the codes
// returned here and by the commands have to keep agreeing with it.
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

// Every faulty call ends here with exit code 2 and a pointer to --help. The returned 2 lets a take
// function hand the code straight back to parseCall.
int usageError(std::ostream &err, const std::string &problem)
{
    err << "kubato-cli: " << problem << "\n"
        << "Hilfe: kubato-cli --help\n";
    return 2;
}

// Reads a date written DD.MM.YYYY; anything else, or a day the calendar lacks, gives nothing.
std::optional<Date> parseDate(std::string_view text)
{
    // Gives the decimal value of count characters starting at from, or -1 at the first non-digit.
    // A sign or a space anywhere therefore makes the date invalid.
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
    // The length check comes first because it keeps every index that digits reads inside text.
    // Example: "1.2.2024" has 8 characters and is refused here.
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') {
        return std::nullopt;
    }
    const int day = digits(0, 2);
    const int month = digits(3, 2);
    const int year = digits(6, 4);
    if (day < 0 || month < 0 || year < 0) {
        return std::nullopt;
    }
    // ok() refuses days a month lacks, so 29.02.2023 is refused while 29.02.2024 passes. Day 00
    // and month 00 also fail here.
    const std::chrono::year_month_day ymd{std::chrono::year(year),
                                          std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    if (!ymd.ok()) {
        return std::nullopt;
    }
    return Date{day, month, year};
}

// Splits at every comma and keeps empty pieces, without trimming. "A,B" gives A and B, "A," gives
// A and an empty name, and "" gives one empty name.
std::vector<std::string> splitNames(const std::string &list)
{
    std::vector<std::string> names;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = list.find(',', from);
        // When comma is npos, comma - from wraps to a huge count, which substr clamps to the rest
        // of the string.
        names.push_back(list.substr(from, comma - from));
        if (comma == std::string::npos) {
            return names;
        }
        from = comma + 1;
    }
}

// The commands an option belongs to, as bits.
using Commands = unsigned;
// Each Command gets its own bit from its place in the enum, so one unsigned holds any set of the
// five commands.
constexpr Commands bit(Command c)
{
    return 1u << static_cast<unsigned>(c);
}
// The options shared by run and map, which both read the same job.
constexpr Commands RunAndMap = bit(Command::Run) | bit(Command::Map);

struct OptionSpec;
// Takes the value of an option (empty for a flag); returns the exit code when the call ends.
using TakeValue = std::optional<int> (*)(const OptionSpec &spec, const std::string &value,
                                         CliOptions &options, std::ostream &err);

// One row of the option table. path and field are read only by takePath and takeField; other rows
// leave them at their defaults.
struct OptionSpec {
    std::string_view name;
    // findOption takes a row only when the current command's bit is set here.
    Commands commands;
    // When true, parseCall takes the next argument as the value even if it starts with '-'.
    bool hasValue;
    TakeValue take;
    std::string CliOptions::*path = nullptr; // where takePath puts the value
    Field field = Field::KOBH;               // the field takeField sets
};

// The flag form of --da45 for check-coords, run and map: it marks the coordinates as DA45 and
// takes no value.
std::optional<int> takeDa45(const OptionSpec &, const std::string &, CliOptions &options,
                            std::ostream &)
{
    options.da45 = true;
    return std::nullopt;
}

// Writes through the row's member pointer, so one function serves every file option. Each row
// using it must set path. A repeated option keeps its last value. An empty value leaves the path
// empty, so completeCall reports it as missing.
std::optional<int> takePath(const OptionSpec &spec, const std::string &value, CliOptions &options,
                            std::ostream &)
{
    options.*spec.path = value;
    return std::nullopt;
}

// The length is counted in Windows-1252 bytes, the text the dialog holds, so "ü" counts as one
// character. This refusal returns 1, the code of a value not accepted, and bypasses usageError.
std::optional<int> takeField(const OptionSpec &spec, const std::string &value, CliOptions &options,
                             std::ostream &err)
{
    // The dialog's field takes no more characters than this; a longer text would be cut and
    // run as another value.
    const std::size_t most = fieldMaxLength(spec.field);
    if (utf8ToCp1252(value).size() > most) {
        err << "kubato-cli: Der Wert \"" << value << "\" von " << spec.name
            << " ist zu lang: höchstens " << most << " Zeichen.\n";
        return 1;
    }
    // Values are kept in the order given, with repeats kept as well.
    options.fields.emplace_back(spec.field, value);
    return std::nullopt;
}

// Each --date replaces the previous one. An invalid text ends the call with 2, so a refused date
// never reaches the run.
std::optional<int> takeDate(const OptionSpec &, const std::string &value, CliOptions &options,
                            std::ostream &err)
{
    options.date = parseDate(value);
    if (!options.date) {
        return usageError(err, "Ungültiges Datum \"" + value + "\" (erwartet TT.MM.JJJJ).");
    }
    return std::nullopt;
}

std::optional<int> takeEncoding(const OptionSpec &, const std::string &value, CliOptions &options,
                                std::ostream &err)
{
    // Only these two exact lower-case spellings pass, so "UTF-8" is refused. Because utf-8 clears
    // cp1252 again, the last --encoding wins.
    if (value != "utf-8" && value != "cp1252") {
        return usageError(err, "Unbekannte Kodierung \"" + value + "\" (erlaubt: utf-8, cp1252).");
    }
    options.cp1252 = value == "cp1252";
    return std::nullopt;
}

// One function serves --width and --height, and the row's name picks which field it sets.
std::optional<int> takePixels(const OptionSpec &spec, const std::string &value, CliOptions &options,
                              std::ostream &err)
{
    // Up to 8 000 pixels a side: the samples of both horizons take some 20 bytes a pixel,
    // 1.3 GB at the most.
    char *end = nullptr;
    // strtol with base 10 accepts leading white space and a sign. An overflow comes back as
    // LONG_MAX or LONG_MIN and so falls outside 100 to 8000.
    const long pixels = std::strtol(value.c_str(), &end, 10);
    // *end must be the terminator, so "800px" and "1e3" are refused. The empty test refuses ""
    // before strtol's result could be read as a number.
    if (value.empty() || *end != '\0' || pixels < 100 || pixels > 8000) {
        return usageError(err,
                          "Ungültige Bildgröße \"" + value + "\" (erlaubt: 100 bis 8000 Pixel).");
    }
    (spec.name == "--width" ? options.width : options.height) = static_cast<int>(pixels);
    return std::nullopt;
}

// The whole list replaces any earlier --surfaces. One or two names pass, and empty names from a
// stray comma are passed on as names.
std::optional<int> takeSurfaces(const OptionSpec &, const std::string &value, CliOptions &options,
                                std::ostream &err)
{
    options.surfaces = splitNames(value);
    if (options.surfaces->size() > 2) {
        return usageError(err, "Bitte höchstens zwei Flächen angeben.");
    }
    return std::nullopt;
}

// Every option of every command. An option of the same name may mean another thing to another
// command: --da45 names the data type of the coordinates to check or run, and the file to
// write to convert.
const OptionSpec kOptions[] = {
    {"--da45", bit(Command::CheckCoords) | RunAndMap, false, takeDa45},
    {"--coords", RunAndMap, true, takePath, &CliOptions::coords},
    {"--triangles", RunAndMap, true, takePath, &CliOptions::triangles},
    {"--kobh", RunAndMap, true, takeField, nullptr, Field::KOBH},
    {"--kwyx", RunAndMap, true, takeField, nullptr, Field::KWYX},
    {"--kwz", RunAndMap, true, takeField, nullptr, Field::KWZ},
    {"--pos", RunAndMap, true, takeField, nullptr, Field::POS},
    {"--kzo", RunAndMap, true, takeField, nullptr, Field::KZO},
    {"--zdzo", RunAndMap, true, takeField, nullptr, Field::ZDZO},
    {"--kzu", RunAndMap, true, takeField, nullptr, Field::KZU},
    {"--zdzu", RunAndMap, true, takeField, nullptr, Field::ZDZU},
    {"--date", bit(Command::Run), true, takeDate},
    {"--protocol", bit(Command::Run), true, takePath, &CliOptions::protocolPath},
    {"--result", bit(Command::Run), true, takePath, &CliOptions::resultPath},
    {"--encoding", bit(Command::Run), true, takeEncoding},
    {"--compare", bit(Command::Run), true, takePath, &CliOptions::comparePath},
    {"--compare-json", bit(Command::Run), true, takePath, &CliOptions::compareJsonPath},
    {"--prisms", bit(Command::Run), true, takePath, &CliOptions::prismsPath},
    {"--png", bit(Command::Map), true, takePath, &CliOptions::pngPath},
    {"--width", bit(Command::Map), true, takePixels},
    {"--height", bit(Command::Map), true, takePixels},
    {"--da45", bit(Command::Convert), true, takePath, &CliOptions::da45Path},
    {"--da58", bit(Command::Convert), true, takePath, &CliOptions::da58Path},
    {"--surfaces", bit(Command::Convert), true, takeSurfaces},
};

// Gives the first row with this name whose bits include the command. This keeps the two --da45
// rows apart: check-coords, run and map get the flag, convert the path. nullptr covers both an
// unknown option and one not meant for this command, and the caller reports them alike.
const OptionSpec *findOption(std::string_view name, Command command)
{
    for (const OptionSpec &spec : kOptions) {
        if (spec.name == name && (spec.commands & bit(command)) != 0) {
            return &spec;
        }
    }
    return nullptr;
}

struct CommandName {
    std::string_view name;
    Command command;
};

// A first word is a command only if it matches one of these names exactly.
constexpr CommandName kCommands[] = {
    {"check-coords", Command::CheckCoords},
    {"check-triangles", Command::CheckTriangles},
    {"run", Command::Run},
    {"map", Command::Map},
    {"convert", Command::Convert},
};

// What a call needs besides its options, told once they are all read.
std::optional<int> completeCall(const std::string &name, bool known, CliOptions &options,
                                const std::vector<std::string> &arguments, std::ostream &err)
{
    // known matters only in the check branch. An unknown name was parsed as check-triangles, and
    // it is reported here only after every argument has been read.
    switch (options.command) {
    case Command::CheckCoords:
    case Command::CheckTriangles:
        if (!known) {
            return usageError(err, "Unbekannter Befehl \"" + name + "\".");
        }
        // A check takes exactly one file, and none and more than one get different messages.
        if (arguments.size() != 1) {
            return usageError(err, arguments.empty() ? "Es fehlt die Datei."
                                                     : "Bitte genau eine Datei angeben.");
        }
        options.file = arguments[0];
        return std::nullopt;
    case Command::Run:
    case Command::Map:
        // This order fixes which missing option is named first: --coords, then --triangles, then
        // --png for map.
        if (options.coords.empty()) {
            return usageError(err, "Es fehlt --coords DATEI.");
        }
        if (options.triangles.empty()) {
            return usageError(err, "Es fehlt --triangles DATEI.");
        }
        if (options.command == Command::Map && options.pngPath.empty()) {
            return usageError(err, "Es fehlt --png DATEI.");
        }
        return std::nullopt;
    case Command::Convert:
        if (options.input.empty()) {
            return usageError(err, "Es fehlt die LandXML-Datei.");
        }
        // convert needs at least one output, and both may be given.
        if (options.da45Path.empty() && options.da58Path.empty()) {
            return usageError(err, "Es fehlt --da45 DATEI oder --da58 DATEI.");
        }
        // Compares the two paths as written.
        if (!options.da45Path.empty() && options.da45Path == options.da58Path) {
            return usageError(err, "--da45 und --da58 nennen dieselbe Datei.");
        }
        return std::nullopt;
    }
    // Reached only for a value outside the five cases of Command.
    return std::nullopt;
}

} // namespace

std::optional<int> parseCall(const std::vector<std::string> &args, CliOptions &options,
                             std::ostream &out, std::ostream &err)
{
    if (args.empty()) {
        return usageError(err, "Es fehlt ein Befehl.");
    }
    const std::string &name = args[0];
    // Help as the first word, in any of three spellings, goes to out with exit code 0.
    if (name == "--help" || name == "-h" || name == "help") {
        out << kUsage;
        return 0;
    }
    // A command not known is read as check-triangles, which takes no option, so that a call
    // for help or a faulty option is told before the command itself.
    const auto *known = std::find_if(std::begin(kCommands), std::end(kCommands),
                                     [&](const CommandName &c) { return c.name == name; });
    options.command = known != std::end(kCommands) ? known->command : Command::CheckTriangles;
    // Only a check takes "--" to end its options, so a file name starting with '-' can still be
    // named: check-coords -- -a.csv.
    const bool isCheck =
        options.command == Command::CheckCoords || options.command == Command::CheckTriangles;

    std::vector<std::string> arguments; // of a check: the files
    // Once set by "--", every later word is a file, even "--help".
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (!optionsEnded && isCheck && arg == "--") {
            optionsEnded = true;
            continue;
        }
        // --help before "--" prints the help, unless an earlier option has already ended the call.
        if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            out << kUsage;
            return 0;
        }
        // A lone "-" and every word not starting with '-' are plain arguments, and their meaning
        // depends on the command.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            switch (options.command) {
            case Command::Run:
            case Command::Map:
                return usageError(err, "Unerwartetes Argument \"" + arg + "\".");
            case Command::Convert:
                // convert takes one input, so a second plain word is refused at once.
                if (!options.input.empty()) {
                    return usageError(err, "Bitte genau eine LandXML-Datei angeben.");
                }
                options.input = arg;
                break;
            case Command::CheckCoords:
            case Command::CheckTriangles:
                arguments.push_back(arg);
                break;
            }
            continue;
        }
        const OptionSpec *spec = findOption(arg, options.command);
        if (spec == nullptr) {
            return usageError(err, "Unbekannte Option \"" + arg + "\".");
        }
        std::string value;
        if (spec->hasValue) {
            // A value option given as the last word has nothing to take.
            if (i + 1 >= args.size()) {
                return usageError(err, "Die Option \"" + arg + "\" braucht einen Wert.");
            }
            // The next word is taken whatever it looks like, so "--png --width" stores "--width"
            // as the PNG path.
            value = args[++i];
        }
        // A take function returns a code to end the call, or nothing to go on.
        if (const std::optional<int> code = spec->take(*spec, value, options, err)) {
            return code;
        }
    }
    // The command's own needs are checked only after the loop, so a faulty option is reported
    // before a missing file.
    return completeCall(name, known != std::end(kCommands), options, arguments, err);
}

} // namespace kubato
