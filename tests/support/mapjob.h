#pragma once

// A job whose height difference is known everywhere, for the difference map's tests: the
// lower horizon (KZ 2) is level at 100 m over y 0-20 m, x 0-10 m; the upper one (KZ 1) lies at
// 99 m over its left half (y 0-10 m), at 101 m over its right half (y 10-20 m) and goes on at
// 101 m over a strip y 20-24 m that the lower horizon does not cover. DA30 and DA58 texts,
// lines ended by CR LF.

#include <string>

namespace kubato::test {

struct MapJob {
    std::string coordinates;
    std::string triangles;
};

MapJob mapJob();

} // namespace kubato::test
