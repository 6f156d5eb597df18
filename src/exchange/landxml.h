#pragma once

// Terrain models from LandXML 1.2: the TIN surfaces of a file (Surfaces/Surface/Definition with
// surfType="TIN", its Pnts/P and Faces/F) turned into a DA45 coordinate text and a DA58 triangle
// text, so that the checks, the run and the graphic take them like any REB file.
//
// A P holds "northing easting elevation": x = northing, y = easting, z = elevation, converted
// from the file's Units to whole millimetres. A face with i="1" is invisible and skipped; a
// negative reference names the point of its absolute value; points that no face uses are left
// out. Findings are German messages in Windows-1252 that name the line of the file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kubato {

// One point of a surface as the file gives it, in the file's unit.
struct LandXmlPoint {
    double north = 0;
    double east = 0;
    double elevation = 0;
    std::uint32_t idOffset = 0; // the id in the surface's id text
    std::uint32_t idSize = 0;
    unsigned long line = 0; // of the P element
};

// One TIN surface: its points in file order and its visible faces as indices of its points.
struct LandXmlSurface {
    std::string name;       // UTF-8, as the name attribute gives it
    unsigned long line = 0; // of the Surface element
    std::string ids;        // the point ids, one after the other (UTF-8)
    std::vector<LandXmlPoint> points;
    std::vector<std::array<std::uint32_t, 3>> faces;

    std::string_view id(std::size_t point) const
    {
        return std::string_view(ids).substr(points[point].idOffset, points[point].idSize);
    }
};

// A LandXML file as read: its TIN surfaces in file order and the millimetres of its length unit;
// error (Windows-1252) is set, naming the line, when the file cannot be taken, and then there is
// no surface.
struct LandXmlModel {
    std::string error;
    std::vector<LandXmlSurface> surfaces;
    double millimetresPerUnit = 0;
};

// Reads a LandXML file from its bytes. Never throws on bad input; the first finding ends it.
LandXmlModel readLandXml(std::string_view bytes);

// A point whose id did not fit the 7 columns of a DA45 number or was not unique across the
// surfaces taken, with the number it was given instead.
struct RenumberedPoint {
    std::string surface; // UTF-8
    std::string id;      // UTF-8
    long number = 0;
};

// The REB texts of the chosen surfaces: DA45 and DA58, Windows-1252, lines of 80 columns ended
// by CR LF. The surfaces become horizons KZ 1, 2, ... in file order. A DA58 line holds a face,
// or two faces (a, b, c) and (b, c, d) in a row as the quadrilateral a b c d, which the run
// takes as just these two triangles. When any id could not be a point number, all points are
// numbered 1, 2, 3, ... and renumbered tells old and new.
struct RebTexts {
    std::string error; // Windows-1252, naming the line; the texts are empty then
    std::string coordinates;
    std::string triangles;
    std::vector<RenumberedPoint> renumbered;
    long pointCount = 0;
    long triangleCount = 0;
};

RebTexts landXmlToReb(const LandXmlModel &model, std::vector<std::size_t> chosen);

// The surfaces a conversion takes when nobody chooses: all of them, when they are one or two.
bool needsSurfaceChoice(const LandXmlModel &model);

// The indices of the surfaces of the given names (UTF-8, in any order), or an error text
// (Windows-1252) naming the unknown name and the names there are.
struct SurfaceChoice {
    std::vector<std::size_t> indices;
    std::string error;
};
SurfaceChoice surfacesByName(const LandXmlModel &model, const std::vector<std::string> &names);

// The names of the surfaces, for a message or a choice: "A", "B", "C" (UTF-8).
std::string surfaceNameList(const LandXmlModel &model);

// The table of renumbered points as a file holds it: a head line "Fläche;ID;Nummer" and one
// line per point, ';' separated, UTF-8 with LF.
std::string renumberingTable(const std::vector<RenumberedPoint> &renumbered);

// True for a file name that ends in ".xml" in any case: the open dialogs take it as LandXML.
bool isLandXmlPath(std::string_view path);

} // namespace kubato
