#include <cassert>

#include "calc/fast/prismcsvwriter.h"
#include "commands.h"
#include "common/filewrite.h"
#include "compare/comparisonjson.h"
#include "job/workbench.h"
#include "output.h"
#include "ports.h"
#include "statusprogress.h"

namespace kubato {

int runCommand(const CliOptions &options, std::ostream &out, std::ostream &err)
{
    Workbench bench;
    ControlValuesCheck values;
    if (const std::optional<int> code = acceptJob(options, bench, values, err)) {
        return *code;
    }

    StderrMessageBox messageBox(err);
    const RunDateClock clock(options.date);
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
            return writeFailed(err, options.prismsPath);
        }
        prisms.emplace(prismFile->stream());
    }
    bench.start(messageBox, clock, progress ? &*progress : nullptr, prisms ? &*prisms : nullptr);
    if (progress) {
        progress->finish();
    }
    if (prisms) {
        const bool written = prisms->finish();
        if (!prismFile->finish() || !written) {
            return writeFailed(err, options.prismsPath);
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
    // The comparison of the run's horizons, with the run's date and total volume: the Workbench
    // computes it on the tables the run read.
    if (!options.comparePath.empty() &&
        !writeListFile(options.comparePath, bench.compareLastRun(), options.cp1252, err)) {
        return 2;
    }
    if (!options.compareJsonPath.empty()) {
        // The values were accepted with a case, so the run had one and there is a comparison.
        const HorizonComparison *comparison = bench.lastRunComparison();
        assert(comparison != nullptr);
        if (!writeTextFile(options.compareJsonPath,
                           comparisonJson(*comparison, bench.TotalVolume()), err)) {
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

} // namespace kubato
