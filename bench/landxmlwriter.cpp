/*
 * Turns coordinate and triangle file text into a LandXML 1.2 document. Both texts are parsed into
 * tables, and a map is built from each point number to its row in the point table. One TIN surface
 * is written for each consecutive run of triangles sharing a kz. Each surface lists every corner
 * point it uses once, then its faces.
 */
#include "landxmlwriter.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "calc/pointtable.h"
#include "calc/triangletable.h"
#include "common/cp1252.h"
#include "common/format.h"

namespace kubato {

namespace {

// Hashes a point number through its 64-bit word so the number can key an unordered_map.
struct NumberHash {
    std::size_t operator()(const PointNumber &n) const
    {
        return std::hash<std::uint64_t>()(n.word());
    }
};

void appendSurface(std::string &xml, int kz, const TTriangleTable &triangles, std::size_t from,
                   std::size_t to, const TPointTable &points,
                   const std::unordered_map<PointNumber, std::size_t, NumberHash> &pointOf)
{
    appendFormat(xml, "    <Surface name=\"KZ %d\">\n      <Definition surfType=\"TIN\">\n", kz);
    xml += "        <Pnts>\n";
    // The written flags start fresh for each surface, so a point used by both horizons appears in
    // both Pnts lists. A corner with no matching point is left out of Pnts but still named in
    // Faces.
    std::vector<bool> written(points.size(), false);
    for (std::size_t t = from; t < to; ++t) {
        for (const PointNumber *corner : {&triangles[t].p1, &triangles[t].p2, &triangles[t].p3}) {
            const auto found = pointOf.find(*corner);
            if (found == pointOf.end() || written[found->second]) {
                continue;
            }
            written[found->second] = true;
            const TPoint &p = points[found->second];
            // Ids are converted from CP1252 to UTF-8 to match the encoding the header declares.
            appendFormat(xml, "          <P id=\"%s\">%.3f %.3f %.3f</P>\n",
                         cp1252ToUtf8(p.number.view()).c_str(), p.x, p.y, p.z);
        }
    }
    xml += "        </Pnts>\n        <Faces>\n";
    for (std::size_t t = from; t < to; ++t) {
        appendFormat(xml, "          <F>%s %s %s</F>\n", triangles[t].p1.printable().data(),
                     triangles[t].p2.printable().data(), triangles[t].p3.printable().data());
    }
    xml += "        </Faces>\n      </Definition>\n    </Surface>\n";
}

} // namespace

std::string landXmlOfJob(std::string_view coordinates, CoordinateType type,
                         std::string_view triangles)
{
    const TPointTable points = fillPointTable(coordinates, type);
    const TTriangleTable table = fillTriangleTable(triangles).table;
    std::unordered_map<PointNumber, std::size_t, NumberHash> pointOf;
    pointOf.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // With a duplicate point number, emplace keeps the first row.
        pointOf.emplace(points[i].number, i);
    }
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" "
                      "version=\"1.2\">\n"
                      "  <Units><Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" "
                      "volumeUnit=\"cubicMeter\"/></Units>\n"
                      "  <Surfaces>\n";
    xml.reserve(points.size() * 60 + table.size() * 40 + 1024);
    std::size_t from = 0;
    // The loop runs to t == size so the last run is flushed too. For kz 1, 1, 2 it writes [0, 2)
    // and then [2, 3). A kz that comes back after a break starts a new surface, and an empty table
    // writes none.
    for (std::size_t t = 1; t <= table.size(); ++t) {
        if (t == table.size() || table[t].kz != table[from].kz) {
            appendSurface(xml, table[from].kz, table, from, t, points, pointOf);
            from = t;
        }
    }
    xml += "  </Surfaces>\n</LandXML>\n";
    return xml;
}

} // namespace kubato
