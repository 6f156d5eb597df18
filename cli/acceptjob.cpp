#include <utility>

#include "commands.h"
#include "common/cp1252.h"
#include "common/fast/concurrency.h"
#include "job/workbench.h"
#include "output.h"

namespace kubato {

std::optional<int> acceptJob(const CliOptions &options, Workbench &bench,
                             ControlValuesCheck &values, std::ostream &err)
{
    for (const std::string *output :
         {&options.protocolPath, &options.resultPath, &options.comparePath,
          &options.compareJsonPath, &options.prismsPath, &options.pngPath}) {
        if (isInputFile(*output, {&options.coords, &options.triangles}, err)) {
            return 2;
        }
    }

    // Each file is opened, read and checked beside the Workbench, the coordinates on a second
    // thread; the Workbench then takes both readings on this thread, and what each tells comes
    // in the order of the windows, coordinates first.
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
        printMessages(err, bench);
    }
    if (!bench.takeTriangleFile(std::move(triangles)).accepted) {
        printMessages(err, bench);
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

} // namespace kubato
