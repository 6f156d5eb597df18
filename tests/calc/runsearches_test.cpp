/*
 * Tests ReferenceSearches on small tables: duplicate point and triangle pairs with their listing
 * limits, and the corner finder's lookup by name. It also tests StatusTextProgress, which turns
 * finished rows into status texts. The searches count all pairs but keep only the pairs a listing
 * will print, in the order their loops visit them.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "calc/calcjobs.h"
#include "calc/runsearches.h"
#include "support/recordingobserver.h"

namespace kubato {
namespace {

// One instance serves every test; each call gets its table and limit as arguments.
const ReferenceSearches kSearches;

TEST(ReferenceSearches, PointPairsKeptAsFarAsTheListingsNeedThem)
{
    // four points at one place: pairs (0,1) (0,2) (0,3) (1,2) (1,3) (2,3); only 0 and 1 and
    // 2 and 3 share their height
    const TPointTable points = {
        {"a", 1, 1, 1}, {"b", 1, 1, 1}, {"c", 1, 1, 2}, {"d", 1, 1, 2}, {"e", 1, 2, 2}};
    test::RecordedRows progress;
    // Progress hears rows 0 to 3, the first index of each pair. The fifth point starts no pair and
    // is never told.
    const DuplicatePointFindings all = kSearches.findDuplicatePoints(points, 50, progress);
    EXPECT_EQ(all.planCount, 6);
    EXPECT_EQ(all.spaceCount, 2);
    EXPECT_EQ(all.listed, (std::vector<PointPair>{{0, 1, true},
                                                  {0, 2, false},
                                                  {0, 3, false},
                                                  {1, 2, false},
                                                  {1, 3, false},
                                                  {2, 3, true}}));
    EXPECT_EQ(progress.rows, (std::vector<long>{0, 1, 2, 3}));

    // with a limit of 2 the plan listing needs its first two pairs, then only the space pairs
    NoSearchProgress nobody;
    // Pairs (0,1) and (0,2) are the first two plan pairs, and (0,1) and (2,3) are the space pairs.
    // (0,1) serves both listings and is kept once, while the counts still hold all six and two
    // pairs.
    const DuplicatePointFindings limited = kSearches.findDuplicatePoints(points, 2, nobody);
    EXPECT_EQ(limited.planCount, 6);
    EXPECT_EQ(limited.spaceCount, 2);
    EXPECT_EQ(limited.listed, (std::vector<PointPair>{{0, 1, true}, {0, 2, false}, {2, 3, true}}));
}

TEST(ReferenceSearches, TrianglePairsUpToTheLimit)
{
    // All five triangles are alike until entry 2 gets p3 "4". That leaves four others with 4*3/2 =
    // 6 pairs, and the limit of 3 keeps the first three in visit order, which skip index 2.
    TTriangleTable triangles(5, TTriangle{1, 1, "1", "2", "3", 110001});
    triangles[2].p3 = "4";
    NoSearchProgress nobody;
    const DuplicateTriangleFindings findings =
        kSearches.findDuplicateTriangles(triangles, 3, nobody);
    EXPECT_EQ(findings.count, 6);
    EXPECT_EQ(findings.listed, (std::vector<TrianglePair>{{0, 1}, {0, 3}, {0, 4}}));
}

TEST(ReferenceSearches, CornersTakeTheFirstEntryOfTheirNumber)
{
    // Names match byte for byte, so "007" and "7" are different points. "5", entered twice,
    // resolves to its first entry 0, and an unknown or empty name gives -1.
    const TPointTable points = {{"5", 1, 1, 1}, {"7", 2, 2, 2}, {"5", 3, 3, 3}, {"007", 4, 4, 4}};
    const std::unique_ptr<CornerFinder> finder = kSearches.cornerFinder(points);
    struct Case {
        TTriangle triangle;
        CornerEntries entries;
    };
    const Case cases[] = {
        {{1, 1, "007", "5", "7", 0}, {3, 0, 1}},
        {{1, 1, "5", "5", "9", 0}, {0, 0, -1}},
        {{1, 1, "", "x", "07", 0}, {-1, -1, -1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.triangle.p1.str() + "," + c.triangle.p2.str() + "," + c.triangle.p3.str());
        CornerEntries entries{};
        // find takes a span of triangles and writes one CornerEntries per triangle into the
        // matching span.
        finder->find({&c.triangle, 1}, {&entries, 1});
        EXPECT_EQ(entries, c.entries);
    }
}

// A search that is over tells all its rows at once; the status line gets the same texts as
// from a search that tells its rows one by one, the last multiple included or not.
TEST(StatusTextProgress, AllRowsAtOnceTellWhatRowsOneByOneTell)
{
    // For each step, the counts run past several multiples. Rows 0 to count-2 are told one by one,
    // and allRowsDone(count) must give exactly the same texts.
    for (const long step : {1L, 3L, 100L}) {
        for (long count = 0; count < 3 * step + 6; ++count) {
            SCOPED_TRACE("step " + std::to_string(step) + ", count " + std::to_string(count));
            test::RecordingObserver oneByOne, atOnce;
            StatusLine oneByOneLine(&oneByOne), atOnceLine(&atOnce);
            StatusTextProgress rows(oneByOneLine, "5/6  Stufe", step, count);
            for (long row = 0; row < count - 1; ++row) {
                rows.rowDone(row);
            }
            StatusTextProgress(atOnceLine, "5/6  Stufe", step, count).allRowsDone(count);
            EXPECT_EQ(atOnce.texts, oneByOne.texts);
        }
    }
    test::RecordingObserver texts;
    StatusLine line(&texts);
    // Worked example: step 2 with 7 rows gives texts at 2 and 4, but none at 6.
    StatusTextProgress(line, "2/6  Stufe", 2, 7).allRowsDone(7);
    EXPECT_EQ(texts.texts, (std::vector<std::string>{"2/6  Stufe : 2 von 7 gepr\xFC"
                                                     "ft",
                                                     "2/6  Stufe : 4 von 7 gepr\xFC"
                                                     "ft"}));
}

} // namespace
} // namespace kubato
