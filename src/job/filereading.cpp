/*
 * Opens coordinate, triangle and LandXML files and builds the checks, tables, messages and notices
 * the windows show. A coordinate or triangle file goes through readFileBytes, the text function of
 * its type and conversionNotice, then through the reading of that text. In the reading, the check
 * passes each point or line to a table builder, so the text is read only once. LandXML files are
 * parsed first, and convertLandXmlFile then makes REB texts of the chosen surfaces and composes
 * the notice that tells what became of them.
 */
#include "job/filereading.h"

#include <algorithm>
#include <utility>

#include "calc/trianglechecks.h"
#include "common/cp1252.h"
#include "common/fileread.h"
#include "common/format.h"

namespace kubato {

CoordinateReading readCoordinateText(std::string_view text, CoordinateType type)
{
    // The builder is the check's receiver, so take() is only called after checkCoordinates has
    // passed every point to it.
    PointTableBuilder points(text, type);
    CoordinateReading reading;
    reading.check = checkCoordinates(text, type, &points);
    reading.table = std::make_shared<const TPointTable>(points.take());
    return reading;
}

TriangleReading readTriangleText(std::string_view text)
{
    TriangleTableBuilder triangles(text);
    TriangleReading reading;
    reading.check = checkTriangles(text, &triangles);
    // The triangle table is stored with its corners already sorted into the run's order.
    reading.table = sortedTriangleTable(triangles.take());
    return reading;
}

OpenOutcome readFileBytes(const std::string &path, std::string &bytes)
{
    FileContent content = readFile(path);
    // On failure the outcome carries the message, and bytes is left as the caller passed it.
    if (!content.ok) {
        return {false, unreadableFileMessage(path, content.reason), {}};
    }
    bytes = std::move(content.bytes);
    return {true, {}, {}};
}

CoordinateFileReading readCoordinateFile(const std::string &path, CoordinateType type)
{
    CoordinateFileReading file;
    file.path = path;
    file.type = type;
    std::string bytes;
    // A file that cannot be read returns with path and type set, but with empty text and an empty
    // reading.
    file.opened = readFileBytes(path, bytes);
    if (!file.opened.ok) {
        return file;
    }
    LoadedText loaded = coordinateTextFromFile(std::move(bytes));
    file.text = std::move(loaded.text);
    file.opened.notice = conversionNotice(path, loaded.convertedFrom);
    // The check reads the converted, CR LF-terminated text kept in file.text, not the raw bytes.
    file.reading = readCoordinateText(file.text, type);
    return file;
}

TriangleFileReading readTriangleFile(const std::string &path)
{
    TriangleFileReading file;
    file.path = path;
    std::string bytes;
    file.opened = readFileBytes(path, bytes);
    if (!file.opened.ok) {
        return file;
    }
    LoadedText loaded = triangleTextFromFile(std::move(bytes));
    file.text = std::move(loaded.text);
    file.opened.notice = conversionNotice(path, loaded.convertedFrom);
    file.reading = readTriangleText(file.text);
    return file;
}

namespace {

std::string landXmlFault(const std::string &path, std::string_view error)
{
    return std::string("Die LandXML-Datei \"") + utf8ToCp1252(path) +
           "\" kann nicht umgewandelt werden. " + std::string(error);
}

// The rows of the table of new numbers that a message shows; the whole table can have
// millions.
constexpr std::size_t ShownRenumberings = 20;

} // namespace

LandXmlFileReading readLandXmlFile(const std::string &path)
{
    LandXmlFileReading file;
    std::string bytes;
    file.opened = readFileBytes(path, bytes);
    if (!file.opened.ok) {
        return file;
    }
    // A parse error replaces the outcome, sets faulty and empties the model. A caller can thus
    // tell a file that could not be read (faulty false) from one that was read but cannot be used.
    file.model = readLandXml(bytes);
    if (!file.model.error.empty()) {
        file.opened = {false, landXmlFault(path, file.model.error), {}};
        file.faulty = true;
        file.model = {};
    }
    return file;
}

LandXmlConversion convertLandXmlFile(const std::string &path, const LandXmlModel &model,
                                     const std::vector<std::size_t> &chosen)
{
    LandXmlConversion conversion;
    conversion.texts = landXmlToReb(model, chosen);
    const RebTexts &texts = conversion.texts;
    if (!texts.error.empty()) {
        conversion.opened = {false, landXmlFault(path, texts.error), {}};
        return conversion;
    }
    std::vector<std::size_t> &taken = conversion.surfacesByKz;
    // The chosen indices are sorted, and the k-th in that order is named KZ k+1 in the notice.
    // Choosing {4, 1} gives surface 1 as KZ 1 and surface 4 as KZ 2.
    taken = chosen;
    std::sort(taken.begin(), taken.end());
    std::string notice =
        std::string("Die LandXML-Datei \"") + utf8ToCp1252(path) + "\" wurde umgewandelt: ";
    for (std::size_t k = 0; k < taken.size(); ++k) {
        notice += (k > 0 ? ", " : "") + std::string("Fläche \""_cp) +
                  utf8ToCp1252(model.surfaces[taken[k]].name) + format("\" als KZ %zu", k + 1);
    }
    notice += format("; %ld Punkte, %ld Dreiecke.", texts.pointCount, texts.triangleCount);
    if (!texts.renumbered.empty()) {
        notice += std::string(" Nicht jede Punkt-ID passt als Punktnummer in 7 Spalten oder ist "
                              "eindeutig; die Punkte sind neu nummeriert (Fläche; ID; Nummer):"_cp);
        // At most 20 rows are listed. With 25 renumbered points, the notice shows 20 rows and then
        // "... und 5 weitere".
        for (std::size_t k = 0; k < texts.renumbered.size() && k < ShownRenumberings; ++k) {
            const RenumberedPoint &p = texts.renumbered[k];
            notice += "\n" + utf8ToCp1252(p.surface) + "; " + utf8ToCp1252(p.id) +
                      format("; %ld", p.number);
        }
        if (texts.renumbered.size() > ShownRenumberings) {
            notice += format("\n... und %zu weitere", texts.renumbered.size() - ShownRenumberings);
        }
    }
    conversion.opened = {true, {}, std::move(notice)};
    return conversion;
}

std::string unreadableFileMessage(const std::string &path, std::string_view reason)
{
    return std::string("Die Datei \"") + utf8ToCp1252(path) +
           "\" kann nicht gelesen werden: " + std::string(reason) + ".";
}

std::string conversionNotice(const std::string &path, FileEncoding convertedFrom)
{
    // Any encoding other than Windows-1252 and UTF-8 is named UTF-16 in the notice.
    if (convertedFrom == FileEncoding::Windows1252) {
        return {};
    }
    return std::string("Die Datei \"") + utf8ToCp1252(path) + "\" ist in " +
           (convertedFrom == FileEncoding::Utf8 ? "UTF-8" : "UTF-16") +
           " gespeichert und wurde nach Windows-1252 umgewandelt.";
}

} // namespace kubato
