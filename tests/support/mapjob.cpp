#include "support/mapjob.h"

#include "support/reblines.h"

namespace kubato::test {

namespace {

// A point at y, x in metres and its height in metres, written in millimetres.
std::string point(const std::string &number, int y, int x, int z)
{
    return line30()
               .number(number)
               .y(std::to_string(y * 1000))
               .x(std::to_string(x * 1000))
               .z(std::to_string(z * 1000))
               .str() +
           "\r\n";
}

// The rectangle y0-y1 by 0-10 m as one quadrilateral line: the points <prefix>a (y0, 0),
// b (y1, 0), c (y0, 10) and d (y1, 10).
std::string block(const std::string &kz, int number, const std::string &a, const std::string &b,
                  const std::string &c, const std::string &d)
{
    return line58().kz(kz).number(std::to_string(number)).corners(a, b, c, d).str() + "\r\n";
}

} // namespace

MapJob mapJob()
{
    MapJob job;
    struct Point {
        const char *number;
        int y;
        int x;
        int z;
    };
    const Point points[] = {{"11", 0, 0, 99},    {"12", 10, 0, 99},   {"13", 0, 10, 99},
                            {"14", 10, 10, 99},  {"15", 10, 0, 101},  {"16", 20, 0, 101},
                            {"17", 10, 10, 101}, {"18", 20, 10, 101}, {"19", 24, 0, 101},
                            {"20", 24, 10, 101}, {"21", 0, 0, 100},   {"22", 20, 0, 100},
                            {"23", 0, 10, 100},  {"24", 20, 10, 100}};
    for (const Point &p : points) {
        job.coordinates += point(p.number, p.y, p.x, p.z);
    }
    job.triangles = block("1", 1, "11", "12", "13", "14") + block("1", 2, "15", "16", "17", "18") +
                    block("1", 3, "16", "19", "18", "20") + block("2", 4, "21", "22", "23", "24");
    return job;
}

} // namespace kubato::test
