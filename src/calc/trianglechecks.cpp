/*
 * Runs stages 3 to 5 on the triangle table. horizonCounts splits the triangle count by the entered
 * KZO and KZU, and each triangle's corners are put into text order. The duplicate search tells no
 * progress, so it can run beside another stage. It is reported later, with its progress texts
 * replayed and its listed pairs written to the protocol. Because the search compares corners
 * position by position, it needs the sorted table.
 */
#include "calc/trianglechecks.h"

#include <utility>

#include "calc/findinglisting.h"
#include "common/cp1252.h"
#include "common/format.h"

namespace kubato {

namespace {

void orderPair(PointNumber &a, PointNumber &b)
{
    // Swaps only when b sorts strictly first, so equal numbers stay in place.
    if (sortsBefore(b, a)) {
        std::swap(a, b);
    }
}

} // namespace

HorizonCounts horizonCounts(long triangleCount, long upperCount, std::int32_t kzo, std::int32_t kzu)
{
    HorizonCounts counts{upperCount, 0};
    // With both codes positive, triangles from upperCount on are lower, so 10 triangles with
    // upperCount 4 give 4 and 6. With one code alone, every triangle goes to that horizon. Any
    // other combination leaves upper at upperCount and lower at 0.
    if (kzo > 0 && kzu > 0) {
        counts.lower = triangleCount - upperCount;
    } else if (kzo > 0 && kzu == 0) {
        counts.upper = triangleCount;
    } else if (kzo == 0 && kzu > 0) {
        counts.lower = triangleCount;
    }
    return counts;
}

void countHorizons(const TriangleTableFill &fill, const TCalcParams &params, TextList &protocol,
                   StatusLine &status)
{
    status.show("3/6  Bestimmen der Anzahl der Dreiecke oben und unten");
    const long triangleCount = static_cast<long>(fill.table.size());
    const HorizonCounts counts =
        horizonCounts(triangleCount, fill.upperCount, params.KZO, params.KZU);
    protocol.appendf(" DA58 : %li Dreieck(e) insgesamt vorhanden", triangleCount);
    protocol.appendf(" DA58 : %li Dreieck(e) in Begrenzung oben  vorhanden", counts.upper);
    protocol.appendf(" DA58 : %li Dreieck(e) in Begrenzung unten vorhanden", counts.lower);
    protocol.append("");
}

void SortTrianglePoints(TTriangleTable &triangles)
{
    for (TTriangle &t : triangles) {
        // Three compare-and-swaps sort three values: the first two move the last in text order
        // into p3, and the third orders p1 and p2. So (9, 10, 7) becomes (10, 7, 9), since "10"
        // sorts before "7" and "7" before "9".
        orderPair(t.p1, t.p2);
        orderPair(t.p2, t.p3);
        orderPair(t.p1, t.p2);
    }
}

std::shared_ptr<const TriangleTableFill> sortedTriangleTable(TriangleTableFill fill)
{
    SortTrianglePoints(fill.table);
    return std::make_shared<const TriangleTableFill>(std::move(fill));
}

void showSortingStage(StatusLine &status)
{
    status.show("4/6  Sortieren der Dreieckspunkte");
}

DuplicateTriangleFindings FindDuplicateTriangles(const TTriangleTable &triangles,
                                                 const RunSearches &searches)
{
    NoSearchProgress nobody;
    return searches.findDuplicateTriangles(triangles, MaxListLines, nobody);
}

void reportDuplicateTriangles(const TTriangleTable &triangles,
                              const DuplicateTriangleFindings &findings, TextList &protocol,
                              StatusLine &status)
{
    constexpr std::string_view Stage = "5/6  Untersuchung auf doppelte Dreiecke";
    status.show(std::string(Stage));
    const long count = static_cast<long>(triangles.size());
    // The search told nobody, so its texts are replayed here from the row count, as a step of 100
    // would have shown them.
    StatusTextProgress(status, Stage, 100, count).allRowsDone(count);

    FindingListing listing(protocol, " Protokollierung dop. Dreiecke abgebrochen, da zu viele");
    for (const TrianglePair &pair : findings.listed) {
        const TTriangle &a = triangles[static_cast<std::size_t>(pair.first)];
        const TTriangle &b = triangles[static_cast<std::size_t>(pair.second)];
        // Pairs are written only while listing.add allows. The count line below still gives
        // findings.count, which can be more than the pairs listed.
        if (listing.add()) {
            // An equal KZ means both triangles come from lines of the same horizon.
            protocol.append(a.kz == b.kz ? " DA58 : doppelte Dreieck(e) im gleichen Horizont"
                                         : " DA58 : doppelte Dreieck(e) in verschied. Horizonten");
            protocol.appendf("           %li = %li", static_cast<long>(a.ident),
                             static_cast<long>(b.ident));
        }
    }
    protocol.appendf(" DA58 : %li Dreieck(e) doppelt vorhanden", findings.count);
    protocol.append("");
    status.show(std::string("6/6  Flächen und Massenberechnung beginnen"_cp));
}

} // namespace kubato
