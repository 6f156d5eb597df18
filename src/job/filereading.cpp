#include "job/filereading.h"

#include <utility>

#include "common/cp1252.h"
#include "common/fileread.h"

namespace kubato {

CoordinateReading readCoordinateText(std::string_view text, CoordinateType type)
{
    PointTableBuilder points(text, type);
    CoordinateReading reading;
    reading.check = checkCoordinates(text, type, &points);
    reading.table = points.take();
    return reading;
}

TriangleReading readTriangleText(std::string_view text)
{
    TriangleTableBuilder triangles(text);
    TriangleReading reading;
    reading.check = checkTriangles(text, &triangles);
    reading.table = triangles.take();
    return reading;
}

OpenOutcome readFileBytes(const std::string &path, std::string &bytes)
{
    FileContent content = readFile(path);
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
    file.opened = readFileBytes(path, bytes);
    if (!file.opened.ok) {
        return file;
    }
    LoadedText loaded = coordinateTextFromFile(std::move(bytes));
    file.text = std::move(loaded.text);
    file.opened.notice = conversionNotice(path, loaded.convertedFrom);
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

std::string unreadableFileMessage(const std::string &path, std::string_view reason)
{
    return std::string("Die Datei \"") + utf8ToCp1252(path) +
           "\" kann nicht gelesen werden: " + std::string(reason) + ".";
}

std::string conversionNotice(const std::string &path, FileEncoding convertedFrom)
{
    if (convertedFrom == FileEncoding::Windows1252) {
        return {};
    }
    return std::string("Die Datei \"") + utf8ToCp1252(path) + "\" ist in " +
           (convertedFrom == FileEncoding::Utf8 ? "UTF-8" : "UTF-16") +
           " gespeichert und wurde nach Windows-1252 umgewandelt.";
}

} // namespace kubato
