/*
 * Builds the printed control graphic's head lines and the rectangle its picture fills below them.
 * The rectangle keeps the picture's proportions and is centred across the page.
 */
#include "graphic/graphicprint.h"

#include <algorithm>

#include "common/applicationtitle.h"
#include "common/format.h"

namespace kubato {

std::vector<std::string> graphicPrintHead(const GraphicPrintFacts &facts)
{
    std::string program(ApplicationTitle.substr(1));
    std::vector<std::string> head{
        program + " - Kontrollgrafik: " + facts.picture, "Position: " + facts.position,
        format("Datum: %02d.%02d.%04d", facts.date.day, facts.date.month, facts.date.year)};
    // A case of 0 means no run yet, so the head says so instead of printing the number.
    head.push_back(facts.calcCase == 0 ? std::string("Fall: noch keine Berechnung")
                                       : format("Fall: %d", facts.calcCase));
    return head;
}

PrintRect fittedPicture(int pageWidth, int pageHeight, int top, int pictureWidth, int pictureHeight)
{
    const int room = pageHeight - top;
    if (pageWidth <= 0 || room <= 0 || pictureWidth <= 0 || pictureHeight <= 0) {
        // With no room or an empty picture the rectangle is empty, placed at top but never above
        // 0.
        return {0, std::max(top, 0), 0, 0};
    }
    // Compared as products, so no rounding decides which side limits.
    int width = pageWidth;
    int height = static_cast<int>(static_cast<long long>(pageWidth) * pictureHeight / pictureWidth);
    // Example: page 1000 wide, room 500, picture 400×300. Then 500·400 = 200000 < 1000·300 =
    // 300000, so the height limits: height 500, width 666, x = 167.
    if (static_cast<long long>(room) * pictureWidth <
        static_cast<long long>(pageWidth) * pictureHeight) {
        height = room;
        width = static_cast<int>(static_cast<long long>(room) * pictureWidth / pictureHeight);
    }
    return {(pageWidth - width) / 2, top, width, height};
}

} // namespace kubato
