#pragma once

// Opening a file and checking its text as OK does, without a Workbench: the pure part of the
// user's first two steps with each file. The Workbench reads its own texts through these
// functions; kubato-cli reads both files side by side on two threads through them and then
// hands each reading to the Workbench on its one thread.

#include <string>
#include <string_view>

#include "common/cp1252.h"
#include "exchange/landxml.h"
#include "input/coordinatelist.h"
#include "input/trianglemesh.h"
#include "job/jobtables.h"
#include "job/outcomes.h"

namespace kubato {

// The check of a coordinate text and the point table it fills.
struct CoordinateReading {
    CoordinateCheck check;
    SharedPointTable table;
};

// The check of a triangle text and the triangle table it fills, its corners sorted.
struct TriangleReading {
    TriangleCheck check;
    SharedTriangleTable table;
};

CoordinateReading readCoordinateText(std::string_view text, CoordinateType type);
TriangleReading readTriangleText(std::string_view text);

// A coordinate file opened and checked: when opened is not ok, nothing else is filled.
struct CoordinateFileReading {
    OpenOutcome opened;
    std::string path; // as the system names it
    std::string text; // the text the coordinate window shows (coordinateTextFromFile)
    CoordinateType type = CoordinateType::DA30;
    CoordinateReading reading; // of text
};

struct TriangleFileReading {
    OpenOutcome opened;
    std::string path;
    std::string text; // the text the triangle window shows (triangleTextFromFile)
    TriangleReading reading;
};

// Reads the bytes of a file; when it cannot be read, the outcome holds the text of the message
// box and bytes stay empty.
OpenOutcome readFileBytes(const std::string &path, std::string &bytes);

CoordinateFileReading readCoordinateFile(const std::string &path, CoordinateType type);
TriangleFileReading readTriangleFile(const std::string &path);

// A LandXML file opened and read: when opened is not ok, error holds the message (the file
// cannot be read or is no LandXML file KUBATO can take) and the model is empty.
struct LandXmlFileReading {
    OpenOutcome opened;
    bool faulty = false; // read, but not a LandXML file KUBATO can take
    LandXmlModel model;
};
LandXmlFileReading readLandXmlFile(const std::string &path);

// The REB texts of the chosen surfaces of a LandXML file read from path, with what the window
// tells after opening it: which surface became which KZ, the counts and, when the ids could not
// stay, the first rows of the table of new numbers. When the conversion fails, opened is not ok.
struct LandXmlConversion {
    OpenOutcome opened;
    RebTexts texts;
    // The chosen surfaces in the order of the file, which is that of their KZ 1 and 2.
    std::vector<std::size_t> surfacesByKz;
};
LandXmlConversion convertLandXmlFile(const std::string &path, const LandXmlModel &model,
                                     const std::vector<std::size_t> &chosen);

// The text of the message box for a file that cannot be read.
std::string unreadableFileMessage(const std::string &path, std::string_view reason);

// What is told of a file that was converted to Windows-1252 on reading (Windows-1252); empty for
// one taken as it stands.
std::string conversionNotice(const std::string &path, FileEncoding convertedFrom);

} // namespace kubato
