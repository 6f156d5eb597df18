#pragma once

// The call of kubato-cli: its commands and options, read in one place from one table of the
// options (which command takes which, whether a value follows, what the value sets).

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/date.h"
#include "input/controlvalues.h"

namespace kubato {

enum class Command { CheckCoords, CheckTriangles, Run, Map, Convert };

// What the call asks for; each command reads its own part.
struct CliOptions {
    Command command = Command::CheckCoords;
    bool da45 = false; // check-coords, run, map: the coordinates are DA45

    // check-coords, check-triangles
    std::string file;

    // run, map
    std::string coords;
    std::string triangles;
    std::vector<std::pair<Field, std::string>> fields; // UTF-8, in the order given

    // run
    std::optional<Date> date;
    std::string protocolPath;
    std::string resultPath;
    std::string comparePath;
    std::string compareJsonPath;
    std::string prismsPath;
    bool cp1252 = false;

    // map
    std::string pngPath;
    int width = 1600;
    int height = 1000;

    // convert
    std::string input;
    std::string da45Path;
    std::string da58Path;
    std::optional<std::vector<std::string>> surfaces;
};

// Reads the whole call. Returns the exit code when the call ends here: 0 after the help, 2
// after the message of a call that cannot be served, 1 for a field value longer than its field;
// nothing when the command is to run with options.
std::optional<int> parseCall(const std::vector<std::string> &args, CliOptions &options,
                             std::ostream &out, std::ostream &err);

} // namespace kubato
