/*
 * Writes a comparison's figures as one JSON object on one line. A JsonObject appends to a string
 * it shares with the caller, and each side is a nested JsonObject written into the same string
 * right after its key in the parent. A nested object must be closed before the parent adds its
 * next key, since both write to the same string at its end. Keys are written as given, without
 * escaping, and numbers come from appendNumber.
 */
#include "compare/comparisonjson.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace kubato {

namespace {

// Appends a double as the shortest decimal text that reads back to it; JSON has no text for
// a value that is not finite.
void appendNumber(std::string &out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    out.append(text, ec == std::errc() ? end : text);
}

class JsonObject {
public:
    explicit JsonObject(std::string &out) : mOut(out) { mOut += '{'; }
    void key(std::string_view name)
    {
        // The first key of an object gets no separator; every later one is preceded by a comma and
        // a space.
        mOut += mFirst ? "\"" : ", \"";
        mFirst = false;
        mOut += name;
        mOut += "\": ";
    }
    void number(std::string_view name, double value)
    {
        key(name);
        appendNumber(mOut, value);
    }
    void integer(std::string_view name, long value)
    {
        key(name);
        // std::to_string gives the plain decimal digits of a long, so integers never carry a
        // fraction or an exponent.
        mOut += std::to_string(value);
    }
    void close() { mOut += '}'; }

private:
    std::string &mOut;
    bool mFirst = true;
};

void appendSide(JsonObject &parent, std::string &out, std::string_view name,
                const HorizonFigures &f)
{
    parent.key(name);
    // The side object is appended right after the key the parent has just written, so it becomes
    // that key's value.
    JsonObject side(out);
    // A level plane reports kz 0, whatever its kz field holds, and its height instead of the
    // triangle figures.
    side.integer("kz", f.levelPlane ? 0 : f.kz);
    if (f.levelPlane) {
        side.number("height", f.height);
    } else {
        side.integer("triangles", f.triangles);
        side.number("plan_area", f.planArea);
        side.number("double_covered_area", f.doubleCoveredArea);
    }
    side.close();
}

} // namespace

std::string comparisonJson(const HorizonComparison &c, double totalVolume)
{
    std::string out;
    JsonObject root(out);
    root.integer("case", c.calcCase);
    root.number("kobhvol", c.KOBHVol);
    root.number("total_volume", totalVolume);
    appendSide(root, out, "upper", c.upper);
    appendSide(root, out, "lower", c.lower);
    root.number("overlap_area", c.overlapArea);
    // The own-only areas and volumes belong to the side figures but are written at the top level,
    // beside the overlap figures.
    root.number("upper_only_area", c.upper.ownOnlyArea);
    root.number("lower_only_area", c.lower.ownOnlyArea);
    root.number("above_area", c.aboveArea);
    root.number("above_volume", c.aboveVolume);
    root.number("below_area", c.belowArea);
    root.number("below_volume", c.belowVolume);
    root.number("equal_area", c.equalArea);
    root.number("upper_only_volume", c.upper.ownOnlyVolume);
    root.number("lower_only_volume", c.lower.ownOnlyVolume);
    root.close();
    out += '\n';
    return out;
}

} // namespace kubato
