#pragma once

// Opening a file and checking its text as OK does, without a Workbench: the pure part of the
// user's first two steps with each file. The Workbench reads its own texts through these
// functions; kubato-cli reads both files side by side on two threads through them and then
// hands each reading to the Workbench on its one thread.

#include <string>
#include <string_view>

#include "calc/pointtable.h"
#include "calc/triangletable.h"
#include "common/cp1252.h"
#include "input/coordinatelist.h"
#include "input/trianglemesh.h"
#include "job/outcomes.h"

namespace kubato {

// The check of a coordinate text and the point table it fills.
struct CoordinateReading {
    CoordinateCheck check;
    TPointTable table;
};

// The check of a triangle text and the triangle table it fills.
struct TriangleReading {
    TriangleCheck check;
    TriangleTableFill table;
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

// The text of the message box for a file that cannot be read.
std::string unreadableFileMessage(const std::string &path, std::string_view reason);

// What is told of a file that was converted to Windows-1252 on reading (Windows-1252); empty for
// one taken as it stands.
std::string conversionNotice(const std::string &path, FileEncoding convertedFrom);

} // namespace kubato
