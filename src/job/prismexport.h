#pragma once

// Every prism value of a finished run, for "Alle Prismenwerte speichern...": the run is
// computed once more on what it computed on (the RunRecord), with every prism going to the
// file. A run keeps no prism values of its own, so a job of millions of triangles costs no
// memory for them unless they are saved.

#include <ostream>
#include <string>

#include "job/runrecord.h"

namespace kubato {

// Writes the prism file of the run (calc/prismcsvline.h) to out; false when the stream failed.
bool writeRunPrisms(const RunRecord &run, std::ostream &out);

// Writes the prism file of the run to path; the message (Windows-1252) when it cannot be
// written, else empty.
std::string saveRunPrisms(const RunRecord &run, const std::string &path);

} // namespace kubato
