/*
 * Picks surfaces of a read LandXML model by their names, lists those names for findings, and
 * recognises LandXML files by their extension; surfacesByName uses surfaceNameList to name the
 * choices in its error.
 */
#include "exchange/landxml.h"

#include <algorithm>

#include "common/cp1252.h"
#include "exchange/landxmlmessage.h"

namespace kubato {

bool needsSurfaceChoice(const LandXmlModel &model)
{
    return model.surfaces.size() > 2;
}

SurfaceChoice surfacesByName(const LandXmlModel &model, const std::vector<std::string> &names)
{
    SurfaceChoice choice;
    for (const std::string &name : names) {
        const auto found = std::find_if(model.surfaces.begin(), model.surfaces.end(),
                                        [&](const LandXmlSurface &s) { return s.name == name; });
        if (found == model.surfaces.end()) {
            choice.error = std::string("Die Datei enthält keine TIN-Fläche "_cp) +
                           quotedFileText(name) + std::string("; sie enthält "_cp) +
                           utf8ToCp1252(surfaceNameList(model)) + ".";
            // The first unknown name ends the search with no indices, so a caller gets either
            // every index or an error, never a partial choice.
            choice.indices.clear();
            return choice;
        }
        choice.indices.push_back(static_cast<std::size_t>(found - model.surfaces.begin()));
    }
    return choice;
}

std::string surfaceNameList(const LandXmlModel &model)
{
    std::string list;
    for (const LandXmlSurface &s : model.surfaces) {
        if (!list.empty()) {
            list += ", ";
        }
        list += "\"" + s.name + "\"";
    }
    return list;
}

bool isLandXmlPath(std::string_view path)
{
    // Compares only the last four characters, lowered: "Plan.XML" matches, and a path shorter than
    // four never does.
    return path.size() >= 4 && lowerAsciiLetters(path.substr(path.size() - 4)) == ".xml";
}

} // namespace kubato
