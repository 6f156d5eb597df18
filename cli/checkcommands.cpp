#include <string>

#include "commands.h"
#include "job/workbench.h"
#include "output.h"

namespace kubato {

namespace {

// What OK tells of a file as opening left it: the message list of a failed check is printed,
// with the empty line before the values. Nothing when the file could not be opened.
std::optional<CheckOutcome> checkOpened(Workbench &bench, const OpenOutcome &opened,
                                        CheckOutcome (Workbench::*check)(), std::ostream &out,
                                        std::ostream &err)
{
    if (!opened.ok) {
        openFailed(err, opened);
        return std::nullopt;
    }
    printNotice(err, opened);
    const CheckOutcome outcome = (bench.*check)();
    if (!outcome.accepted) {
        printMessages(out, bench);
        out << '\n';
    }
    return outcome;
}

} // namespace

int checkCoordinatesCommand(const CliOptions &options, std::ostream &out, std::ostream &err)
{
    Workbench bench;
    bench.setCoordinateType(options.da45 ? CoordinateType::DA45 : CoordinateType::DA30);
    const std::optional<CheckOutcome> outcome = checkOpened(
        bench, bench.openCoordinateFile(options.file), &Workbench::checkCoordinates, out, err);
    if (!outcome) {
        return 2;
    }
    printValue(out, "PointCount", std::to_string(bench.PointCount()));
    if (outcome->accepted) {
        printValue(out, "KOBHEdit", bench.field(Field::KOBH));
    }
    printValue(out, "POSEdit", bench.field(Field::POS));
    return outcome->accepted ? 0 : 1;
}

int checkTrianglesCommand(const CliOptions &options, std::ostream &out, std::ostream &err)
{
    Workbench bench;
    const std::optional<CheckOutcome> outcome = checkOpened(
        bench, bench.openTriangleFile(options.file), &Workbench::checkTriangles, out, err);
    if (!outcome) {
        return 2;
    }
    printValue(out, "TriangleCount", std::to_string(bench.TriangleCount()));
    for (const Field f : {Field::KZO, Field::ZDZO, Field::KZU, Field::ZDZU}) {
        printValue(out, fieldName(f), bench.field(f));
    }
    return outcome->accepted ? 0 : 1;
}

} // namespace kubato
