/*
 * Reads the graphic's point table from a DA30 or DA45 coordinate text, and its triangles from a
 * DA58 text one at a time. DA30 holds one point per line and DA45 up to two. A text of at least a
 * mebibyte is split into two line portions read on two threads, and the second portion's points
 * are then appended after the first's. The triangle reader keeps the second triangle of a
 * quadrilateral line and hands it out on the following call.
 */
#include "graphic/graphictables.h"

#include <utility>

#include "common/fast/concurrency.h"
#include "common/fast/largememory.h"
#include "common/numbers.h"

namespace kubato {

namespace {

// Below this size of the coordinate text a second thread costs more than it saves.
constexpr std::size_t SideBySideBytes = std::size_t{1} << 20;

void appendGraphicPoints(std::vector<GraphicPoint> &points, std::string_view text,
                         CoordinateType type)
{
    LineSplitter lines(text);
    std::string_view raw;
    while (lines.next(raw)) {
        const FixedLine line(raw);
        // DA30 holds one point per line, with the number in columns 14–20 and the coordinates in
        // 51–70.
        if (type == CoordinateType::DA30) {
            points.push_back({numberField(line, 14, 20), coordinateField(line, 51, 60),
                              coordinateField(line, 61, 70)});
            continue;
        }
        points.push_back({numberField(line, 3, 9), coordinateField(line, 11, 20),
                          coordinateField(line, 21, 30)});
        // A DA45 line holds a second point only when its number columns 43–49 are not blank.
        if (!line.blank(43, 49)) {
            points.push_back({numberField(line, 43, 49), coordinateField(line, 51, 60),
                              coordinateField(line, 61, 70)});
        }
    }
}

} // namespace

std::vector<GraphicPoint> graphicPoints(std::string_view text, CoordinateType type)
{
    // A large survey is read in two portions side by side; the room for the points is taken
    // once, as a DA45 line holds up to two points.
    const std::size_t perLine = type == CoordinateType::DA30 ? 1 : 2;
    const std::vector<std::string_view> portions =
        linePortions(text, text.size() >= SideBySideBytes ? 2 : 1);
    std::vector<GraphicPoint> points;
    const auto readFirst = [&] {
        const std::size_t lines = mostLines(text);
        reserveLarge(points, lines, lines * perLine);
        appendGraphicPoints(points, portions[0], type);
    };
    if (portions.size() == 2) {
        std::vector<GraphicPoint> second;
        sideBySide(
            [&] {
                const std::size_t lines = mostLines(portions[1]);
                reserveLarge(second, lines, lines * perLine);
                appendGraphicPoints(second, portions[1], type);
            },
            readFirst);
        // Appending the second portion after the first keeps the points in text order, so a
        // repeated number is still found first where the text first writes it.
        points.insert(points.end(), second.begin(), second.end());
    } else {
        readFirst();
    }
    return points;
}

bool GraphicTriangleReader::next(GraphicTriangle &triangle)
{
    // The second triangle of a quadrilateral line is handed out before any further line is read.
    if (mSecondPending) {
        mSecondPending = false;
        triangle = std::move(mSecond);
        return true;
    }
    std::string_view raw;
    if (!mLines.next(raw)) {
        return false;
    }
    const FixedLine line(raw);
    triangle.kz = toInteger(line.columns(8, 9));
    triangle.p1 = numberField(line, 24, 30);
    triangle.p2 = numberField(line, 34, 40);
    triangle.p3 = numberField(line, 44, 50);
    // A fourth corner in columns 54–60 makes the line stand for two triangles, (p1, p2, p3) and
    // (p2, p3, p4), both with the line's kz.
    if (!line.blank(54, 60)) {
        mSecond.kz = triangle.kz;
        mSecond.p1 = triangle.p2;
        mSecond.p2 = triangle.p3;
        mSecond.p3 = numberField(line, 54, 60);
        mSecondPending = true;
    }
    return true;
}

} // namespace kubato
