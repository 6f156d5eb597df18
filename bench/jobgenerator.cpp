#include "jobgenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/format.h"

namespace kubato {

namespace {

struct Point {
    long number;
    long y, x, z; // millimetres
};

// A small deterministic generator, so that every machine produces the same job.
class Random {
public:
    explicit Random(std::uint32_t seed) : mState(seed * 2654435761u + 1) {}
    double next()
    {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return static_cast<double>(mState) / 4294967296.0;
    }

private:
    std::uint32_t mState;
};

constexpr long kSpacing = 2500; // 2.5 m between grid points
constexpr long kOriginY = 4500000;
constexpr long kOriginX = 5600000;

long terrainHeight(long y, long x, Random &random)
{
    const double ym = static_cast<double>(y) / 1000.0;
    const double xm = static_cast<double>(x) / 1000.0;
    const double metres = 120.0 + 6.0 * std::sin(ym / 37.0) + 4.0 * std::cos(xm / 23.0) +
                          1.5 * std::sin((ym + xm) / 11.0) + 0.05 * random.next();
    return std::lround(metres * 1000.0);
}

void appendDa30(std::string &out, const Point &p)
{
    appendFormat(out, "30%2s        %8ld                              %10ld%10ld%10ld\r\n", "01",
                 p.number, p.y, p.x, p.z);
}

void appendDa45(std::string &out, const Point &a, const Point *b)
{
    appendFormat(out, "45%7ld %10ld%10ld%10ld", a.number, a.y, a.x, a.z);
    if (b != nullptr) {
        appendFormat(out, "  %7ld %10ld%10ld%10ld", b->number, b->y, b->x, b->z);
    }
    out += "\r\n";
}

// One DA58 line: a quadrilateral (two triangles, p1 p2 p3 and p2 p3 p4), or a triangle where
// p4 is 0.
void appendMeshLine(GeneratedJob &job, int kz, long number, long p1, long p2, long p3, long p4)
{
    if (p4 != 0) {
        appendFormat(job.triangles,
                     "58     %2d       %4ld  %8ld  %8ld  %8ld   %7ld                    \r\n", kz,
                     (number - 1) % 9999 + 1, p1, p2, p3, p4);
    } else {
        appendFormat(job.triangles,
                     "58     %2d       %4ld  %8ld  %8ld  %8ld                              \r\n",
                     kz, (number - 1) % 9999 + 1, p1, p2, p3);
    }
    job.triangleCount += p4 != 0 ? 2 : 1;
}

void writeCoordinates(GeneratedJob &job, const std::vector<Point> &points, CoordinateType type)
{
    job.pointCount = static_cast<long>(points.size());
    job.coordinates.reserve(points.size() * (type == CoordinateType::DA30 ? 82 : 41));
    if (type == CoordinateType::DA30) {
        for (const Point &p : points) {
            appendDa30(job.coordinates, p);
        }
    } else {
        for (std::size_t k = 0; k < points.size(); k += 2) {
            appendDa45(job.coordinates, points[k],
                       k + 1 < points.size() ? &points[k + 1] : nullptr);
        }
    }
}

GeneratedJob alignedJob(const JobSpec &spec)
{
    const int n = spec.side < 3 ? 3 : spec.side;
    Random random(spec.seed);
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(2 * n * n));

    // Horizon 1: the whole grid. Index of grid point (i, j) is i * n + j.
    std::vector<long> ground(static_cast<std::size_t>(n * n));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const long y = kOriginY + i * kSpacing;
            const long x = kOriginX + j * kSpacing;
            const long number = static_cast<long>(points.size()) + 1;
            points.push_back({number, y, x, terrainHeight(y, x, random)});
            ground[static_cast<std::size_t>(i * n + j)] = number;
        }
    }
    // Horizon 2: the boundary points of the grid and new inner points, lowered into a pit.
    std::vector<long> pit(ground);
    const double centre = (n - 1) / 2.0;
    for (int i = 1; i < n - 1; ++i) {
        for (int j = 1; j < n - 1; ++j) {
            const Point &g = points[static_cast<std::size_t>(i * n + j)];
            const double di = (i - centre) / centre;
            const double dj = (j - centre) / centre;
            const double depth = 2500.0 * (1.0 - std::max(std::abs(di), std::abs(dj)));
            const long number = static_cast<long>(points.size()) + 1;
            points.push_back({number, g.y, g.x, g.z - std::lround(depth) - 100});
            pit[static_cast<std::size_t>(i * n + j)] = number;
        }
    }

    GeneratedJob job;
    writeCoordinates(job, points, spec.type);
    job.triangles.reserve(static_cast<std::size_t>(2 * (n - 1) * (n - 1)) * 82);
    for (const auto *mesh : {&ground, &pit}) {
        const int kz = mesh == &ground ? 1 : 2;
        long number = 0;
        for (int i = 0; i + 1 < n; ++i) {
            for (int j = 0; j + 1 < n; ++j) {
                const auto at = [&](int a, int b) {
                    return (*mesh)[static_cast<std::size_t>(a * n + b)];
                };
                appendMeshLine(job, kz, ++number, at(i, j), at(i + 1, j), at(i, j + 1),
                               at(i + 1, j + 1));
            }
        }
    }
    return job;
}

// One horizon's survey: a grid of rows x cols points over a rectangle (millimetres from the
// site's corner) whose rows and columns lie closer together in some parts than in others,
// every point moved at random by less than a fifth of the cells beside it, so that every cell
// stays convex and either diagonal cuts it into two triangles that do not overlap.
struct Survey {
    int kz;
    int rows, cols;
    double height, width;            // the rectangle from the site's corner
    double rowCrowding, colCrowding; // in (-1, 1): how much the spacing varies along the axis
};

// The places of count grid lines over [0, length] where the spacing varies as
// 1 - crowding * cos(2 pi u) along the way u from 0 to 1.
std::vector<double> gridLines(int count, double length, double crowding)
{
    constexpr double TwoPi = 6.283185307179586;
    std::vector<double> lines(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const double u = static_cast<double>(k) / (count - 1);
        lines[static_cast<std::size_t>(k)] = length * (u - crowding / TwoPi * std::sin(TwoPi * u));
    }
    return lines;
}

// The most a point on grid line k may move: a little less than a fifth of the narrower cell
// beside it.
double jitterReach(const std::vector<double> &lines, std::size_t k)
{
    const double before = k > 0 ? lines[k] - lines[k - 1] : lines[k + 1] - lines[k];
    const double after = k + 1 < lines.size() ? lines[k + 1] - lines[k] : before;
    return 0.18 * std::min(before, after);
}

// The site of a realistic job: a square of the given side in millimetres.
class Site {
public:
    explicit Site(double side) : mSide(side) {}

    double side() const { return mSide; }

    // The upper survey leaves out a round hole that the lower one covers.
    bool inUpperHole(double y, double x) const { return distance(y, x, 0.30, 0.60) < 0.09 * mSide; }

    // The ground before the job: the rolling terrain.
    long upperHeight(long y, long x, Random &random) const
    {
        return terrainHeight(kOriginY + y, kOriginX + x, random);
    }

    // The ground after the job: a pit deepest in the middle of the site, and a mound heaped
    // above the old ground near one corner.
    long lowerHeight(long y, long x, Random &random) const
    {
        const double half = mSide / 2.0;
        const double d = std::max(std::abs(y - half), std::abs(x - half)) / half;
        const double depth = 2500.0 * std::max(0.0, 1.0 - d);
        const double r =
            distance(static_cast<double>(y), static_cast<double>(x), 0.78, 0.22) / (0.12 * mSide);
        const double mound = r < 1.0 ? 3000.0 * (1.0 - r * r) : 0.0;
        return terrainHeight(kOriginY + y, kOriginX + x, random) - std::lround(depth) +
               std::lround(mound) - 100;
    }

private:
    double distance(double y, double x, double yPart, double xPart) const
    {
        return std::hypot(y - yPart * mSide, x - xPart * mSide);
    }

    double mSide;
};

// Adds the survey's points that its kept cells use, numbered on from those already there, and
// one DA58 line per kept cell: mostly quadrilaterals, some cells as two triangle lines cut
// along either diagonal.
template <typename KeepCell, typename Height>
void addSurvey(const Survey &s, KeepCell keepCell, Height height, Random &random,
               std::vector<Point> &points, GeneratedJob &job)
{
    const std::vector<double> ys = gridLines(s.rows, s.height, s.rowCrowding);
    const std::vector<double> xs = gridLines(s.cols, s.width, s.colCrowding);
    const auto index = [&](int i, int j) { return static_cast<std::size_t>(i) * s.cols + j; };
    std::vector<char> kept(static_cast<std::size_t>(s.rows) * s.cols, 0);
    std::vector<char> used(kept.size(), 0);
    for (int i = 0; i + 1 < s.rows; ++i) {
        for (int j = 0; j + 1 < s.cols; ++j) {
            const double y =
                (ys[static_cast<std::size_t>(i)] + ys[static_cast<std::size_t>(i + 1)]) / 2;
            const double x =
                (xs[static_cast<std::size_t>(j)] + xs[static_cast<std::size_t>(j + 1)]) / 2;
            if (keepCell(y, x)) {
                kept[index(i, j)] = 1;
                used[index(i, j)] = used[index(i + 1, j)] = 1;
                used[index(i, j + 1)] = used[index(i + 1, j + 1)] = 1;
            }
        }
    }
    std::vector<long> numbers(kept.size(), 0);
    for (int i = 0; i < s.rows; ++i) {
        for (int j = 0; j < s.cols; ++j) {
            const double dy =
                (2 * random.next() - 1) * jitterReach(ys, static_cast<std::size_t>(i));
            const double dx =
                (2 * random.next() - 1) * jitterReach(xs, static_cast<std::size_t>(j));
            if (used[index(i, j)] == 0) {
                continue;
            }
            const long y = std::lround(ys[static_cast<std::size_t>(i)] + dy);
            const long x = std::lround(xs[static_cast<std::size_t>(j)] + dx);
            const long number = static_cast<long>(points.size()) + 1;
            points.push_back({number, kOriginY + y, kOriginX + x, height(y, x, random)});
            numbers[index(i, j)] = number;
        }
    }
    long line = 0;
    for (int i = 0; i + 1 < s.rows; ++i) {
        for (int j = 0; j + 1 < s.cols; ++j) {
            if (kept[index(i, j)] == 0) {
                continue;
            }
            const long a = numbers[index(i, j)], b = numbers[index(i + 1, j)];
            const long c = numbers[index(i, j + 1)], d = numbers[index(i + 1, j + 1)];
            const double pick = random.next();
            if (pick < 0.65) {
                appendMeshLine(job, s.kz, ++line, a, b, c, d);
            } else if (pick < 0.825) {
                appendMeshLine(job, s.kz, ++line, a, b, c, 0);
                appendMeshLine(job, s.kz, ++line, b, d, c, 0);
            } else {
                appendMeshLine(job, s.kz, ++line, a, b, d, 0);
                appendMeshLine(job, s.kz, ++line, a, d, c, 0);
            }
        }
    }
}

GeneratedJob realisticJob(const JobSpec &spec)
{
    const int n = spec.side < 3 ? 3 : spec.side;
    Random random(spec.seed);
    const Site site(static_cast<double>((n - 1) * kSpacing));
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(2 * n * n + 3));
    GeneratedJob job;
    job.triangles.reserve(static_cast<std::size_t>(2 * (n - 1) * (n - 1)) * 95);

    // The ground before the job: the whole site, rows crowded near two of its sides.
    const Survey upper{1, n, n, site.side(), site.side(), 0.4, 0.0};
    addSurvey(
        upper, [&](double y, double x) { return !site.inUpperHole(y, x); },
        [&](long y, long x, Random &r) { return site.upperHeight(y, x, r); }, random, points, job);
    // The ground after the job, surveyed more densely on the site without its last strip
    // along one side, its columns crowded in the middle.
    const double lowerWidth = 0.85 * site.side();
    const int lowerRows = std::max(3, static_cast<int>(std::lround(1.08 * n)));
    const int lowerCols =
        std::max(3, static_cast<int>(std::lround(static_cast<double>(n) * n / lowerRows)));
    const Survey lower{2, lowerRows, lowerCols, site.side(), lowerWidth, -0.25, 0.45};
    addSurvey(
        lower, [](double, double) { return true; },
        [&](long y, long x, Random &r) { return site.lowerHeight(y, x, r); }, random, points, job);

    // A few points kilometres off that no triangle uses.
    for (const long offset : {-3200000L, 2700000L, 4100000L}) {
        const long number = static_cast<long>(points.size()) + 1;
        points.push_back({number, kOriginY + offset, kOriginX - offset / 2,
                          terrainHeight(kOriginY + offset, kOriginX, random)});
    }
    writeCoordinates(job, points, spec.type);
    return job;
}

} // namespace

int sideForPoints(long points)
{
    const double side = std::sqrt(static_cast<double>(points) / 2.0) + 1.0;
    return side < 3 ? 3 : static_cast<int>(side);
}

GeneratedJob generateJob(const JobSpec &spec)
{
    return spec.kind == JobKind::Aligned ? alignedJob(spec) : realisticJob(spec);
}

} // namespace kubato
