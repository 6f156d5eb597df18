// The REB texts of chosen LandXML surfaces: the points their visible faces use as a DA45 text,
// the faces as a DA58 text.

#include "exchange/landxml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

#include "common/cp1252.h"
#include "common/csv.h"
#include "common/fast/largememory.h"
#include "common/fast/textindex.h"
#include "common/pointnumber.h"
#include "exchange/landxmlmessage.h"

namespace kubato {

namespace {

// A point as the DA45 text writes it.
struct WrittenPoint {
    long y = 0;
    long x = 0;
    long z = 0;
};

// The millimetres of a value, if they fit the ten columns of a DA45 value field.
std::optional<long> toMillimetres(double value, double millimetresPerUnit)
{
    const double mm = std::round(value * millimetresPerUnit);
    if (!(mm >= -999999999.0 && mm <= 9999999999.0)) {
        return std::nullopt;
    }
    return static_cast<long>(mm);
}

// An id that can stand as it is in the seven columns of a DA45 number: one to seven
// Windows-1252 characters, none of them blank or a control character (a blank would be
// dropped by the check and the number would change).
bool fitsNumberColumns(std::string_view utf8, PointNumber &number)
{
    if (utf8.empty() || utf8.size() > 4 * 7) {
        return false;
    }
    const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const auto printable = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b > 0x20 && b != 0x7f;
    };
    if (ascii) {
        if (utf8.size() > 7) {
            return false;
        }
        number = PointNumber(utf8);
        return std::all_of(utf8.begin(), utf8.end(), printable);
    }
    const std::string cp1252 = utf8ToCp1252(utf8);
    if (cp1252.empty() || cp1252.size() > 7 || cp1252ToUtf8(cp1252) != utf8) {
        return false;
    }
    number = PointNumber(cp1252);
    return std::all_of(cp1252.begin(), cp1252.end(), printable);
}

// Writes fixed-column lines of 80 characters ended by CR LF.
class LineWriter {
public:
    explicit LineWriter(std::string &out) : mOut(out) {}

    void begin()
    {
        mStart = mOut.size();
        mOut.append(80, ' ');
        mOut += "\r\n";
    }
    // Places text so that it ends in column last (1-based).
    void right(int last, std::string_view text)
    {
        const std::size_t end = mStart + static_cast<std::size_t>(last);
        std::memcpy(mOut.data() + end - text.size(), text.data(), text.size());
    }
    void right(int last, long value)
    {
        char digits[24];
        const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), value);
        right(last, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }

private:
    std::string &mOut;
    std::size_t mStart = 0;
};

// A point of a chosen surface that a visible face uses: an entry of the coordinate text before
// ids are compared across surfaces.
struct Entry {
    std::size_t surface; // among the chosen
    std::uint32_t point;
};

// The points the visible faces use, surface after surface, with their positions in
// millimetres.
struct UsedPoints {
    std::vector<Entry> entries;
    std::vector<WrittenPoint> positions;             // by entry
    std::vector<std::vector<std::uint32_t>> entryOf; // by chosen surface and point
};

// The numbers of the entries: each takes the number of the entry sameAs names, which is
// written in the coordinate text; the others are points shared by two surfaces.
struct EntryNumbers {
    std::vector<std::uint32_t> sameAs;
    std::vector<PointNumber> numbers;
};

// Gathers the used points; a value too wide for its field is an error, the texts left empty.
bool gatherPoints(const LandXmlModel &model, const std::vector<std::size_t> &chosen,
                  UsedPoints &used, RebTexts &texts)
{
    std::size_t mostEntries = 0;
    for (const std::size_t c : chosen) {
        mostEntries += model.surfaces[c].points.size();
    }
    reserveLarge(used.entries, 0, mostEntries);
    reserveLarge(used.positions, 0, mostEntries);
    used.entryOf.resize(chosen.size());
    for (std::size_t c = 0; c < chosen.size(); ++c) {
        const LandXmlSurface &s = model.surfaces[chosen[c]];
        std::vector<std::uint32_t> &mine = used.entryOf[c];
        mine.assign(s.points.size(), std::numeric_limits<std::uint32_t>::max());
        for (const auto &face : s.faces) {
            for (const std::uint32_t p : face) {
                if (mine[p] != std::numeric_limits<std::uint32_t>::max()) {
                    continue;
                }
                const LandXmlPoint &point = s.points[p];
                const std::optional<long> y = toMillimetres(point.east, model.millimetresPerUnit);
                const std::optional<long> x = toMillimetres(point.north, model.millimetresPerUnit);
                const std::optional<long> z =
                    toMillimetres(point.elevation, model.millimetresPerUnit);
                if (!y || !x || !z) {
                    texts.error =
                        atFileLine(point.line, "Ein Wert des Punkts " + quotedFileText(s.id(p)) +
                                                   " passt in Millimetern nicht in die "
                                                   "10 Stellen eines Wertfelds.");
                    return false;
                }
                mine[p] = static_cast<std::uint32_t>(used.entries.size());
                used.entries.push_back({c, p});
                used.positions.push_back({*y, *x, *z});
            }
        }
    }
    if (used.entries.empty()) {
        texts.error = atFileLine(model.surfaces[chosen.front()].line,
                                 "Die gewählten Flächen haben kein sichtbares Dreieck."_cp);
        return false;
    }
    return true;
}

// Numbers the entries. An id stays the point's number when every id fits the columns and no id
// names two different positions; a point shared by two surfaces is then written once.
// Otherwise all points are numbered 1, 2, 3, ... and texts.renumbered tells old and new.
bool numberPoints(const LandXmlModel &model, const std::vector<std::size_t> &chosen,
                  const UsedPoints &used, EntryNumbers &numbered, RebTexts &texts)
{
    const std::vector<Entry> &entries = used.entries;
    const auto idOf = [&](std::size_t e) {
        return model.surfaces[chosen[entries[e].surface]].id(entries[e].point);
    };
    std::vector<bool> firsts;
    const FirstTextIndex index(entries.size(), idOf, &firsts);
    std::vector<std::uint32_t> &sameAs = numbered.sameAs;
    std::vector<PointNumber> &numbers = numbered.numbers;
    sameAs.resize(entries.size());
    numbers.resize(entries.size());
    bool keepIds = true;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        sameAs[e] = static_cast<std::uint32_t>(e);
        if (!firsts[e]) {
            const std::size_t first = *index.find(idOf(e));
            const WrittenPoint &a = used.positions[first];
            const WrittenPoint &b = used.positions[e];
            if (a.y == b.y && a.x == b.x && a.z == b.z) {
                sameAs[e] = static_cast<std::uint32_t>(first);
            } else {
                keepIds = false;
            }
        } else if (keepIds && !fitsNumberColumns(idOf(e), numbers[e])) {
            keepIds = false;
        }
    }
    if (keepIds) {
        return true;
    }
    long next = 0;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        if (sameAs[e] == e) {
            if (next == 9999999) {
                texts.error = "Die gewählten Flächen haben mehr Punkte, als die 7 Spalten "
                              "einer Punktnummer fassen."_cp;
                return false;
            }
            numbers[e] = PointNumber(std::to_string(++next));
        }
        texts.renumbered.push_back({model.surfaces[chosen[entries[e].surface]].name,
                                    std::string(idOf(e)), std::stol(numbers[sameAs[e]].str())});
    }
    return true;
}

// DA58: a line for each face, or for two faces (a, b, c) and (b, c, d) in a row, which a
// quadrilateral line a b c d stands for; the running number of a horizon counts the lines 1 to
// 9999 and again. Returns the number of faces.
long writeTriangles(const LandXmlModel &model, const std::vector<std::size_t> &chosen,
                    const UsedPoints &used, const EntryNumbers &numbered, std::string &out)
{
    long count = 0;
    LineWriter triangles(out);
    std::size_t faceCount = 0;
    for (const std::size_t c : chosen) {
        faceCount += model.surfaces[c].faces.size();
    }
    reserveLarge(out, 0, faceCount * 82);
    for (std::size_t c = 0; c < chosen.size(); ++c) {
        const LandXmlSurface &s = model.surfaces[chosen[c]];
        const auto numberOf = [&](std::uint32_t point) {
            return numbered.numbers[numbered.sameAs[used.entryOf[c][point]]];
        };
        const long kz = static_cast<long>(c) + 1;
        long running = 0;
        for (std::size_t f = 0; f < s.faces.size(); ++f) {
            const auto &face = s.faces[f];
            triangles.begin();
            triangles.right(2, "58");
            triangles.right(9, kz);
            running = running == 9999 ? 1 : running + 1;
            triangles.right(20, running);
            triangles.right(30, numberOf(face[0]));
            triangles.right(40, numberOf(face[1]));
            triangles.right(50, numberOf(face[2]));
            ++count;
            if (f + 1 < s.faces.size() && s.faces[f + 1][0] == face[1] &&
                s.faces[f + 1][1] == face[2]) {
                ++f;
                triangles.right(60, numberOf(s.faces[f][2]));
                ++count;
            }
        }
    }
    return count;
}

// DA45: two points a line. Returns the number of points.
long writeCoordinates(const UsedPoints &used, const EntryNumbers &numbered, std::string &out)
{
    long count = 0;
    LineWriter coordinates(out);
    reserveLarge(out, 0, used.entries.size() * 41 + 82);
    bool second = false;
    for (std::size_t e = 0; e < used.entries.size(); ++e) {
        if (numbered.sameAs[e] != e) {
            continue;
        }
        const WrittenPoint &p = used.positions[e];
        const int shift = second ? 40 : 0;
        if (!second) {
            coordinates.begin();
            coordinates.right(2, "45");
        }
        coordinates.right(9 + shift, numbered.numbers[e]);
        coordinates.right(20 + shift, p.y);
        coordinates.right(30 + shift, p.x);
        coordinates.right(40 + shift, p.z);
        second = !second;
        ++count;
    }
    return count;
}

} // namespace

RebTexts landXmlToReb(const LandXmlModel &model, std::vector<std::size_t> chosen)
{
    RebTexts texts;
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    if (chosen.empty() || chosen.back() >= model.surfaces.size()) {
        texts.error = "Es ist keine Fläche der Datei gewählt."_cp;
        return texts;
    }
    if (chosen.size() > 99) {
        texts.error = "Es sind mehr Flächen gewählt, als die zwei Spalten einer KZ fassen."_cp;
        return texts;
    }
    UsedPoints used;
    EntryNumbers numbered;
    if (!gatherPoints(model, chosen, used, texts) ||
        !numberPoints(model, chosen, used, numbered, texts)) {
        return texts;
    }
    // One after the other: side by side, the two texts of a million points came only a few
    // hundredths of a second sooner.
    texts.triangleCount = writeTriangles(model, chosen, used, numbered, texts.triangles);
    texts.pointCount = writeCoordinates(used, numbered, texts.coordinates);
    return texts;
}

std::string renumberingTable(const std::vector<RenumberedPoint> &renumbered)
{
    std::string table = "Fläche;ID;Nummer\n";
    for (const RenumberedPoint &p : renumbered) {
        appendCsvField(table, p.surface);
        table += ';';
        appendCsvField(table, p.id);
        table += ';';
        table += std::to_string(p.number);
        table += '\n';
    }
    return table;
}

} // namespace kubato
