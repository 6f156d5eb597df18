/*
 * Checks that FixedLine reads 1-based columns, fills them with blanks up to column 80 and cuts
 * them there, and that ColumnLine places a text at a column or ending at one.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/columnline.h"
#include "common/fields.h"
#include "common/fixedline.h"

namespace kubato {
namespace {

TEST(FixedLine, ColumnsAreBlankFilledAndEndAtColumn80)
{
    const FixedLine shortLine("3023");
    EXPECT_EQ(shortLine.column(1), '3');
    EXPECT_EQ(shortLine.column(4), '3');
    EXPECT_EQ(shortLine.column(5), ' ');
    EXPECT_EQ(shortLine.column(80), ' ');
    EXPECT_TRUE(shortLine.blank(5, 80));
    EXPECT_FALSE(shortLine.blank(4, 5));

    const FixedLine longLine(std::string(79, ' ') + "12345");
    EXPECT_EQ(longLine.columns(78, 80), "  1");
    // Column 80 holds only the 1, so the field reads 1 millimetre, which is 0.001 metres.
    EXPECT_EQ(coordinateField(longLine, 71, 80), 0.001);
}

TEST(ColumnLine, PlacesTexts)
{
    EXPECT_EQ(ColumnLine().at(3, "ab").right(10, "xy").str(), "  ab    xy" + std::string(70, ' '));
}

} // namespace
} // namespace kubato
