#include "map/differencemap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "common/fast/concurrency.h"
#include "compare/heightplane.h"

namespace kubato {

namespace {

// The plan is sampled on a square of this many pixels a side to choose the classes.
constexpr int RangeSamples = 512;

// Edges are drawn where the triangles are large enough: at least this many pixels of the
// picture for each triangle.
constexpr long PixelsPerEdgedTriangle = 40;

// A position in the picture's sampling space: u to the right, v upward, in pixels; the sample
// of column c and of row k counted upward from the area's bottom edge stands at (c + ½, k + ½),
// and the pixel a position falls in is the one the graphic's placement gives it.
struct Sample {
    double u = 0;
    double v = 0;
};

bool lexicallyBefore(Sample a, Sample b)
{
    return a.u < b.u || (a.u == b.u && a.v < b.v);
}

// Where a sample lies against the edge from p to q: positive on its left. The value is
// computed from the edge's ends in one fixed order, so the two triangles on either side of a
// shared edge get exactly opposite values; a sample exactly on the edge belongs to the
// triangle that runs along it in that order.
struct Edge {
    Sample from;
    Sample to;
    bool owned = false; // this triangle runs along the edge from `from` to `to`

    Edge(Sample p, Sample q)
    {
        owned = lexicallyBefore(p, q);
        from = owned ? p : q;
        to = owned ? q : p;
    }

    bool inside(Sample s) const
    {
        const double side = (to.u - from.u) * (s.v - from.v) - (to.v - from.v) * (s.u - from.u);
        return owned ? side >= 0 : side < 0;
    }
};

// What one horizon leaves at every sample: how many of its triangles cover it (at most 255)
// and the height of the last of them there.
struct SideSamples {
    std::vector<std::uint8_t> count;
    std::vector<double> height;
};

class Sampler {
public:
    Sampler(const DifferenceMap &map, const DrawingArea &area)
        : mMap(map), mWidth(std::max(area.width, 0)), mHeight(std::max(area.height, 0)),
          mPlace(map.extent(), area)
    {}

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    std::size_t size() const { return static_cast<std::size_t>(mWidth) * mHeight; }

    // The sample space position of a plan point relative to the meshes' origin.
    Sample sampleOf(PlanPoint relative) const
    {
        const PlanPoint origin = mMap.meshes().origin();
        const Extent &e = mPlace.extent();
        return {(relative.y + origin.y - e.yMin) * mPlace.scale() + mPlace.ox(),
                (relative.x + origin.x - e.xMin) * mPlace.scale() + mPlace.oy()};
    }

    // Index of the sample of column c and upward row k (1 to height: row k is the picture's
    // row height - k).
    std::size_t indexOf(int c, int k) const
    {
        return static_cast<std::size_t>(mHeight - k) * mWidth + c;
    }

    SideSamples sample(const HorizonMeshes::Mesh &mesh) const
    {
        SideSamples out;
        out.count.assign(size(), 0);
        out.height.assign(size(), 0.0);
        for (const HorizonMeshes::Triangle &t : mesh.triangles) {
            const PlanTriangle plan = mMap.meshes().planOf(t);
            const std::array<Sample, 3> corners{sampleOf(plan[0]), sampleOf(plan[1]),
                                                sampleOf(plan[2])};
            // Most triangles of a large mesh are smaller than a pixel and hold no sample; their
            // heights are not needed.
            const SampleRange range = rangeOf(corners);
            if (range.empty()) {
                continue;
            }
            const HeightPlane plane = mMap.meshes().planeOf(t, mesh.side.height);
            cover(corners, {plane.at(plan[0]), plane.at(plan[1]), plane.at(plan[2])}, range, out);
        }
        return out;
    }

    // Marks the pixels of every triangle edge, as the graphic's lines between its corners.
    void markEdges(const HorizonMeshes::Mesh &mesh, std::vector<std::uint8_t> &edges) const
    {
        for (const HorizonMeshes::Triangle &t : mesh.triangles) {
            const PlanTriangle plan = mMap.meshes().planOf(t);
            for (std::size_t i = 0; i < 3; ++i) {
                line(sampleOf(plan[i]), sampleOf(plan[(i + 1) % 3]), edges);
            }
        }
    }

private:
    // The columns and upward rows of the samples within a triangle's box.
    struct SampleRange {
        int c0 = 0;
        int c1 = -1;
        int k0 = 1;
        int k1 = 0;
        bool empty() const { return c0 > c1 || k0 > k1; }
    };

    SampleRange rangeOf(const std::array<Sample, 3> &s) const
    {
        const double minU = std::min({s[0].u, s[1].u, s[2].u});
        const double maxU = std::max({s[0].u, s[1].u, s[2].u});
        const double minV = std::min({s[0].v, s[1].v, s[2].v});
        const double maxV = std::max({s[0].v, s[1].v, s[2].v});
        if (!(maxU >= 0.5 && minU <= mWidth - 0.5 && maxV >= 1.5 && minV <= mHeight + 0.5)) {
            return {};
        }
        return {std::max(0, static_cast<int>(std::ceil(minU - 0.5))),
                std::min(mWidth - 1, static_cast<int>(std::floor(maxU - 0.5))),
                std::max(1, static_cast<int>(std::ceil(minV - 0.5))),
                std::min(mHeight, static_cast<int>(std::floor(maxV - 0.5)))};
    }

    void cover(const std::array<Sample, 3> &s, const std::array<double, 3> &heights,
               const SampleRange &range, SideSamples &out) const
    {
        const std::array<Edge, 3> edges{Edge(s[0], s[1]), Edge(s[1], s[2]), Edge(s[2], s[0])};
        // The plane over the sample space: the same heights at the same corners.
        const HeightPlane z = heightPlane(
            {PlanPoint{s[0].u, s[0].v}, PlanPoint{s[1].u, s[1].v}, PlanPoint{s[2].u, s[2].v}},
            heights);
        for (int k = range.k0; k <= range.k1; ++k) {
            for (int c = range.c0; c <= range.c1; ++c) {
                const Sample at{c + 0.5, k + 0.5};
                if (edges[0].inside(at) && edges[1].inside(at) && edges[2].inside(at)) {
                    const std::size_t i = indexOf(c, k);
                    out.count[i] = static_cast<std::uint8_t>(std::min(out.count[i] + 1, 255));
                    out.height[i] = z.at({at.u, at.v});
                }
            }
        }
    }

    void line(Sample a, Sample b, std::vector<std::uint8_t> &edges) const
    {
        int x0 = toPixel(a.u);
        int y0 = toPixel(a.v);
        const int x1 = toPixel(b.u);
        const int y1 = toPixel(b.v);
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            if (x0 >= 0 && x0 < mWidth && y0 >= 1 && y0 <= mHeight) {
                edges[indexOf(x0, y0)] = 1;
            }
            if (x0 == x1 && y0 == y1) {
                break;
            }
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x0 += sx;
            }
            if (twice <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    }

    const DifferenceMap &mMap;
    int mWidth;
    int mHeight;
    Placement mPlace;
};

// Both horizons sampled side by side; a level plane lies wherever the other side's triangles
// lie, at its height.
struct BothSides {
    SideSamples upper;
    SideSamples lower;
};

BothSides sampleBoth(const Sampler &sampler, const HorizonMeshes &meshes)
{
    BothSides both;
    const HorizonMeshes::Mesh &upper = meshes.upper();
    const HorizonMeshes::Mesh &lower = meshes.lower();
    sideBySide([&] { both.lower = sampler.sample(lower); },
               [&] { both.upper = sampler.sample(upper); });
    const auto level = [](const SideSamples &other, double height, SideSamples &plane) {
        plane.count.resize(other.count.size());
        plane.height.assign(other.count.size(), height);
        for (std::size_t i = 0; i < other.count.size(); ++i) {
            plane.count[i] = other.count[i] > 0 ? 1 : 0;
        }
    };
    if (lower.side.level) {
        level(both.upper, lower.side.height, both.lower);
    } else if (upper.side.level) {
        level(both.lower, upper.side.height, both.upper);
    }
    return both;
}

std::uint32_t argb(Rgb c)
{
    return 0xff000000u | static_cast<std::uint32_t>(c.red) << 16 |
           static_cast<std::uint32_t>(c.green) << 8 | static_cast<std::uint32_t>(c.blue);
}

// A faint edge: a quarter of the way from the colour to black.
std::uint32_t darkened(std::uint32_t pixel)
{
    std::uint32_t out = 0xff000000u;
    for (const int shift : {16, 8, 0}) {
        const std::uint32_t channel = (pixel >> shift) & 0xffu;
        out |= (channel * 3 / 4) << shift;
    }
    return out;
}

int signOf(double d)
{
    return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

} // namespace

DifferenceMap::DifferenceMap(std::shared_ptr<const TPointTable> points,
                             const TTriangleTable &triangles, const TCalcParams &params,
                             CalcCase calcCase)
    : mPoints(std::move(points)), mCalcCase(calcCase),
      mMeshes(*mPoints, triangles, params, calcCase), mExtent(extentOf(*mPoints))
{
    if (mPoints->empty()) {
        mScale = MapScale::forRange(0, 0);
        return;
    }
    const Sampler sampler(*this, {0, 0, RangeSamples, RangeSamples});
    const BothSides both = sampleBoth(sampler, mMeshes);
    double least = std::numeric_limits<double>::infinity();
    double most = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < sampler.size(); ++i) {
        if (both.upper.count[i] > 0 && both.lower.count[i] > 0) {
            const double d = both.upper.height[i] - both.lower.height[i];
            least = std::min(least, d);
            most = std::max(most, d);
        }
    }
    if (least <= most) {
        mLeast = least;
        mMost = most;
    }
    mScale = MapScale::forRange(mLeast, mMost);
}

MapPixels renderDifferenceMap(const DifferenceMap &map, const DrawingArea &area)
{
    MapPixels out;
    out.width = std::max(area.width, 0);
    out.height = std::max(area.height, 0);
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, argb(SilverColour));
    if (!map.hasPoints() || out.pixels.empty()) {
        return out;
    }
    const Sampler sampler(map, area);
    const BothSides both = sampleBoth(sampler, map.meshes());
    const MapScale &scale = map.scale();
    const int w = out.width;
    const auto differenceAt = [&](std::size_t i, int &sign) {
        if (both.upper.count[i] == 0 || both.lower.count[i] == 0) {
            return false;
        }
        sign = signOf(both.upper.height[i] - both.lower.height[i]);
        return true;
    };
    for (int row = 0; row < out.height; ++row) {
        for (int c = 0; c < w; ++c) {
            const std::size_t i = static_cast<std::size_t>(row) * w + c;
            const int upper = both.upper.count[i];
            const int lower = both.lower.count[i];
            std::uint32_t &pixel = out.pixels[i];
            if (upper > 0 && lower > 0) {
                const double d = both.upper.height[i] - both.lower.height[i];
                pixel = argb(scale.colourOf(scale.classOf(d)));
                // The zero line: the sign changes towards the next pixel on the right or below.
                const int sign = signOf(d);
                int next = 0;
                if ((c + 1 < w && differenceAt(i + 1, next) && next != sign) ||
                    (row + 1 < out.height && differenceAt(i + w, next) && next != sign)) {
                    pixel = argb(ZeroLineColour);
                }
            } else if (upper > 0) {
                pixel = argb((c + row) % HatchSpacing == 0 ? UpperOnlyHatch : OneHorizonGround);
            } else if (lower > 0) {
                pixel = argb((c - row + out.height * HatchSpacing) % HatchSpacing == 0
                                 ? LowerOnlyHatch
                                 : OneHorizonGround);
            } else {
                continue;
            }
            if ((upper > 1 || lower > 1) && c % TwiceSpacing == 0 && row % TwiceSpacing == 0) {
                pixel = argb(TwiceMarking);
            }
        }
    }
    const HorizonMeshes &meshes = map.meshes();
    const long triangles =
        static_cast<long>(meshes.upper().triangles.size() + meshes.lower().triangles.size());
    if (triangles > 0 && triangles * PixelsPerEdgedTriangle <= static_cast<long>(sampler.size())) {
        std::vector<std::uint8_t> edges(sampler.size(), 0);
        sampler.markEdges(meshes.upper(), edges);
        sampler.markEdges(meshes.lower(), edges);
        for (std::size_t i = 0; i < edges.size(); ++i) {
            if (edges[i] != 0 && out.pixels[i] != argb(SilverColour)) {
                out.pixels[i] = darkened(out.pixels[i]);
            }
        }
    }
    return out;
}

} // namespace kubato
