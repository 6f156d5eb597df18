#pragma once

// The two kinds of field the REB texts hold in fixed columns: point numbers and coordinates.

#include "common/fixedline.h"
#include "common/pointnumber.h"

namespace kubato {

// A number field (point numbers, at most eight columns): the characters of the columns with
// every blank left out.
PointNumber numberField(const FixedLine &line, int from, int to);

// A coordinate field: the columns read by decimal conversion, times 0.001 (millimetres in
// the text, metres in the tables).
double coordinateField(const FixedLine &line, int from, int to);

} // namespace kubato
