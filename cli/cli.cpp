/*
 * Parses the arguments into options and hands them to the command they name, whose exit code
 * becomes the program's own.
 */
#include "cli.h"

#include "commands.h"
#include "options.h"

namespace kubato {

int runCli(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
           const MapImageWriter &writeMap)
{
    CliOptions options;
    // A code from parsing ends the call before any command runs.
    if (const std::optional<int> code = parseCall(args, options, out, err)) {
        return *code;
    }
    switch (options.command) {
    case Command::CheckCoords:
        return checkCoordinatesCommand(options, out, err);
    case Command::CheckTriangles:
        return checkTrianglesCommand(options, out, err);
    case Command::Run:
        return runCommand(options, out, err);
    case Command::Map:
        return mapCommand(options, err, writeMap);
    case Command::Convert:
        return convertCommand(options, out, err);
    }
    // Only a command value outside the cases above reaches here; it gets 2, the code of an
    // unusable call.
    return 2;
}

} // namespace kubato
