#include "calc/pointtable.h"

#include "calc/linebounds.h"
#include "common/fast/largememory.h"

namespace kubato {

PointTableBuilder::PointTableBuilder(std::string_view text, CoordinateType type)
{
    // Made once for the most the text can give: grown step by step, a table of millions of
    // points would be copied again and again. The usual count is mapped at once, the rest only
    // as it is filled. A DA30 line gives one point and reaches column 74 when it passes; a
    // DA45 line gives one or two and reaches column 37. A faulty text may give more.
    const bool da30 = type == CoordinateType::DA30;
    const LineBounds lines = lineBounds(text, da30 ? 74 : 37);
    reserveLarge(mTable, lines.usual, da30 ? lines.most : 2 * lines.most);
}

void PointTableBuilder::point(const PointNumber &number, double y, double x, double z)
{
    mTable.push_back({number, y, x, z});
}

TPointTable fillPointTable(std::string_view text, CoordinateType type)
{
    PointTableBuilder builder(text, type);
    checkCoordinates(text, type, &builder);
    return builder.take();
}

} // namespace kubato
