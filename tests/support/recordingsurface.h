#pragma once

// A drawing surface that records what a scene draws, one readable line per drawing, each
// with the pen and fill in force at that moment, so that tests compare what the user would
// see rather than the order in which colours were set:
//     fillRect 11,21 279,239 silver
//     polygon navy/lightgreen 45,180 245,180 45,80
//     polyline white 43,78 43,182
//     text 48,83 on none [ NN-Höhe ]        (the text as Windows-1252 bytes)
// The same lines are built for expected results by the functions below. Polygons and texts
// are also kept as values, for a test that probes a window's pixels where the scene put them.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/format.h"
#include "graphic/drawingsurface.h"
#include "support/testfiles.h"

namespace kubato::test {
inline std::string colourName(std::optional<Rgb> colour)
{
    if (!colour) {
        return "none";
    }
    const struct {
        Rgb rgb;
        const char *name;
    } names[] = {{BlackColour, "black"},   {WhiteColour, "white"},
                 {SilverColour, "silver"}, {NavyColour, "navy"},
                 {YellowColour, "yellow"}, {LightGreenColour, "lightgreen"}};
    for (const auto &n : names) {
        if (n.rgb == *colour) {
            return n.name;
        }
    }
    return format("rgb(%d,%d,%d)", colour->red, colour->green, colour->blue);
}

inline std::string pointsText(std::span<const PixelPoint> points)
{
    std::string out;
    for (const PixelPoint &p : points) {
        appendFormat(out, " %d,%d", p.x, p.y);
    }
    return out;
}

inline std::string fillRectLine(int left, int top, int right, int bottom, Rgb colour)
{
    return format("fillRect %d,%d %d,%d ", left, top, right, bottom) + colourName(colour);
}

inline std::string polygonLine(std::optional<Rgb> pen, std::optional<Rgb> fill,
                               std::span<const PixelPoint> corners)
{
    return "polygon " + colourName(pen) + "/" + colourName(fill) + pointsText(corners);
}

inline std::string polygonLine(Rgb pen, std::optional<Rgb> fill,
                               std::initializer_list<PixelPoint> corners)
{
    return polygonLine(std::optional<Rgb>(pen), fill, {corners.begin(), corners.end()});
}

inline std::string polylineLine(std::optional<Rgb> pen, std::span<const PixelPoint> points)
{
    return "polyline " + colourName(pen) + pointsText(points);
}

inline std::string polylineLine(Rgb pen, std::initializer_list<PixelPoint> points)
{
    return polylineLine(std::optional<Rgb>(pen), {points.begin(), points.end()});
}

inline std::string textLine(PixelPoint topLeft, std::optional<Rgb> background,
                            std::string_view text)
{
    return format("text %d,%d on ", topLeft.x, topLeft.y) + colourName(background) + " [" +
           std::string(text) + "]";
}

class RecordingSurface : public DrawingSurface {
public:
    struct Polygon {
        std::vector<PixelPoint> corners;
        // Drawn before any pen was set: none.
        std::optional<Rgb> pen;
        std::optional<Rgb> fill;
    };
    struct Text {
        PixelPoint topLeft;
        std::string text;
        std::optional<Rgb> fill;
    };

    void fillRect(int left, int top, int right, int bottom, Rgb colour) override
    {
        lines.push_back(fillRectLine(left, top, right, bottom, colour));
    }
    void setPen(Rgb colour) override { mPen = colour; }
    void setFill(Rgb colour) override { mFill = colour; }
    void setNoFill() override { mFill.reset(); }
    void polygon(std::span<const PixelPoint> corners) override
    {
        lines.push_back(polygonLine(mPen, mFill, corners));
        polygons.push_back({{corners.begin(), corners.end()}, mPen, mFill});
        all.insert(all.end(), corners.begin(), corners.end());
    }
    void polyline(std::span<const PixelPoint> points) override
    {
        lines.push_back(polylineLine(mPen, points));
        all.insert(all.end(), points.begin(), points.end());
    }
    void text(PixelPoint topLeft, std::string_view text) override
    {
        lines.push_back(textLine(topLeft, mFill, text));
        texts.push_back({topLeft, std::string(text), mFill});
        all.push_back(topLeft);
    }

    // The recorded lines that begin with the given word ("polygon", "text", ...).
    std::vector<std::string> only(std::string_view kind) const { return linesOfKind(lines, kind); }

    std::vector<std::string> lines;
    std::vector<Polygon> polygons;
    std::vector<Text> texts;
    // Every pixel position handed over, in order.
    std::vector<PixelPoint> all;

private:
    std::optional<Rgb> mPen;
    std::optional<Rgb> mFill;
};

} // namespace kubato::test
