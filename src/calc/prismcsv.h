#pragma once

// Kept for the places that still include the writer under its former name: the writer is in
// calc/fast/prismcsvwriter.h, the lines it writes in calc/prismcsvline.h.
#include "calc/fast/prismcsvwriter.h"
