#include <filesystem>
#include <string>
#include <vector>

#include "commands.h"
#include "common/cp1252.h"
#include "job/workbench.h"
#include "output.h"

namespace kubato {

namespace {

// The table of new numbers goes beside the coordinate file: its name with the extension
// replaced by ".nummern.csv".
std::string renumberingPath(const std::string &output)
{
    std::filesystem::path path(output);
    path.replace_extension(".nummern.csv");
    return path.string();
}

} // namespace

int convertCommand(const CliOptions &options, std::ostream &out, std::ostream &err)
{
    const std::string tablePath =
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
    // The file is opened in both windows at once, as the program opens it in each.
    Workbench bench;
    const LandXmlConversion conversion =
        bench.openLandXml(options.input, file.model, chosen, LandXmlWindows::Both);
    if (!conversion.opened.ok) {
        err << "kubato-cli: " << cp1252ToUtf8(conversion.opened.error) << '\n';
        return 1;
    }
    if ((!options.da45Path.empty() &&
         !writeTextFile(options.da45Path, bench.coordinateText(), err)) ||
        (!options.da58Path.empty() &&
         !writeTextFile(options.da58Path, bench.triangleText(), err))) {
        return 2;
    }
    const RebTexts &texts = conversion.texts;
    if (!texts.renumbered.empty()) {
        if (!writeTextFile(tablePath, renumberingTable(texts.renumbered), err)) {
            return 2;
        }
        err << "kubato-cli: Hinweis: Nicht jede Punkt-ID passt als Punktnummer in 7 Spalten oder "
               "ist eindeutig; die Punkte sind neu nummeriert, die Zuordnung steht in \""
            << tablePath << "\".\n";
    }
    for (std::size_t k = 0; k < conversion.surfacesByKz.size(); ++k) {
        out << "KZ " << k + 1 << "=" << file.model.surfaces[conversion.surfacesByKz[k]].name
            << '\n';
    }
    out << "PointCount=" << texts.pointCount << '\n'
        << "TriangleCount=" << texts.triangleCount << '\n';
    return 0;
}

} // namespace kubato
