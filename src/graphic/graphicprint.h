#pragma once

// The printed control graphic: a head (program and picture, position, date, case of
// computation) at the top of the printable area, and below it the chosen picture fitted to
// the rest of the page with its proportions kept.

#include <string>
#include <vector>

#include "common/date.h"
#include "input/controlvalues.h"

namespace kubato {

struct GraphicPrintFacts {
    std::string picture;  // the choice, as its button names it ("Differenz")
    std::string position; // POS of the run, Windows-1252
    Date date;
    CalcCase calcCase = 0; // 0 before a run
};

// The head's lines, Windows-1252.
std::vector<std::string> graphicPrintHead(const GraphicPrintFacts &facts);

struct PrintRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PrintRect &, const PrintRect &) = default;
};

// The largest rectangle of the picture's proportions within the page below top, centred
// across the page; empty when nothing is left.
PrintRect fittedPicture(int pageWidth, int pageHeight, int top, int pictureWidth,
                        int pictureHeight);

} // namespace kubato
