#pragma once

// kubato-cli: checks and computes a job from files, without windows. The program's
// main() only hands its arguments here, so tests drive the same code in-process.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kubato {

class DifferenceMap;

// Writes the difference map as a PNG file of width x height pixels; false when the file cannot
// be written. The program built with Qt hands one in; without it, the map command is refused.
using MapImageWriter =
    std::function<bool(const DifferenceMap &map, int width, int height, const std::string &path)>;

// Exit codes: 0 success, 1 a faulty input (the messages are printed), 2 unusable call or a
// file that cannot be read or written, 3 a run in which coordinates were missing.
int runCli(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
           const MapImageWriter &writeMap = {});

} // namespace kubato
