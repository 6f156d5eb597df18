#include "exchange/pointidtable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kubato {
namespace {

LandXmlSurface surfaceOf(const std::vector<std::string> &ids)
{
    LandXmlSurface surface;
    for (const std::string &id : ids) {
        LandXmlPoint point;
        point.idOffset = static_cast<std::uint32_t>(surface.ids.size());
        point.idSize = static_cast<std::uint32_t>(id.size());
        surface.ids += id;
        surface.points.push_back(point);
    }
    return surface;
}

// Whole-number ids near their count go to the plain array, all others to the hash index: both
// must find the same points, tell ids apart by their text and name the first repeated one.
TEST(PointIdTable, FindsEveryIdByItsTextWhicheverTableHoldsIt)
{
    struct Lookup {
        const char *id;
        std::optional<std::size_t> point;
    };
    struct Case {
        const char *name;
        std::vector<std::string> ids;
        std::vector<Lookup> lookups;
        std::optional<std::size_t> repeated;
    };
    const Case cases[] = {
        {"whole numbers",
         {"3", "1", "0", "2"},
         {{"0", 2},
          {"2", 3},
          {"3", 0},
          {"4", std::nullopt},
          {"02", std::nullopt},
          {"+1", std::nullopt},
          {"", std::nullopt},
          {"99999999999", std::nullopt}},
         std::nullopt},
        {"whole numbers far apart",
         {"1", "5000", "999999999"},
         {{"999999999", 2}, {"5000", 1}, {"2", std::nullopt}},
         std::nullopt},
        // "017" is no plain whole number: the two ids are two points.
        {"a leading zero",
         {"17", "017"},
         {{"17", 0}, {"017", 1}, {"0", std::nullopt}},
         std::nullopt},
        {"names", {"P1", "P2", "1"}, {{"P2", 1}, {"1", 2}, {"p1", std::nullopt}}, std::nullopt},
        {"a whole number twice", {"1", "2", "3", "2", "1"}, {{"3", 2}}, 3},
        {"a name twice", {"a", "b", "c", "b", "a"}, {{"c", 2}, {"a", 0}}, 3},
        {"no points", {}, {{"1", std::nullopt}}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LandXmlSurface surface = surfaceOf(c.ids);
        const PointIdTable table(surface);
        EXPECT_EQ(table.size(), c.ids.size());
        EXPECT_EQ(table.repeated(), c.repeated);
        for (const Lookup &lookup : c.lookups) {
            SCOPED_TRACE(lookup.id);
            EXPECT_EQ(table.find(lookup.id), lookup.point);
        }
    }
}

} // namespace
} // namespace kubato
