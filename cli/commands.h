#pragma once

// The commands of kubato-cli, one file each; each returns the program's exit code.

#include <optional>
#include <ostream>

#include "cli.h"
#include "options.h"

namespace kubato {

class Workbench;
struct ControlValuesCheck;

int checkCoordinatesCommand(const CliOptions &options, std::ostream &out, std::ostream &err);
int checkTrianglesCommand(const CliOptions &options, std::ostream &out, std::ostream &err);
int runCommand(const CliOptions &options, std::ostream &out, std::ostream &err);
int mapCommand(const CliOptions &options, std::ostream &err, const MapImageWriter &writeMap);
int convertCommand(const CliOptions &options, std::ostream &out, std::ostream &err);

// What run and map share: reads and checks both files and accepts the values given, as the
// windows would; returns the exit code when the job cannot run.
std::optional<int> acceptJob(const CliOptions &options, Workbench &bench,
                             ControlValuesCheck &values, std::ostream &err);

} // namespace kubato
