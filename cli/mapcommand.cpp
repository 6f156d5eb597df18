/*
 * Checks a job as run does, then draws the accepted horizons' difference map into a PNG through
 * the writer main passed in. Without that writer the call ends with 2.
 */
#include "commands.h"
#include "job/workbench.h"
#include "map/differencemap.h"
#include "output.h"

namespace kubato {

int mapCommand(const CliOptions &options, std::ostream &err, const MapImageWriter &writeMap)
{
    if (!writeMap) {
        err << "kubato-cli: Die Differenzkarte braucht ein Programm mit Qt (KUBATO_UI=ON).\n";
        return 2;
    }
    Workbench bench;
    ControlValuesCheck values;
    // A code ends the command with acceptJob's exit code, and its messages are already written.
    if (const std::optional<int> code = acceptJob(options, bench, values, err)) {
        return *code;
    }
    const JobTables tables = bench.acceptedTables();
    const DifferenceMap map(tables.points, tables.triangles->table, values.values, values.calcCase);
    if (!writeMap(map, options.width, options.height, options.pngPath)) {
        return writeFailed(err, options.pngPath);
    }
    return 0;
}

} // namespace kubato
