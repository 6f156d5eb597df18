/*
 * Builds the comparison list line by line. It writes a heading with position and date and the case
 * line, then, for cases 1 to 3 only, the reference height, and a two-column table of each side's
 * figures. A table of the overlap areas and volumes follows, then the check of the volume identity
 * beside the total volume. Warnings and a closing rule appear only when there are any. Figures
 * pass through shown, so their three-decimal text never reads -0.000. The row helpers pad each
 * line into fixed columns with RowFormat and cut the trailing blanks.
 */
#include "compare/comparisonlist.h"

#include <cmath>
#include <string>

#include "calc/runconstants.h"
#include "common/cp1252.h"
#include "common/format.h"

namespace kubato {

namespace {

// A figure as the list shows it, to three decimals: a sum that is 0 up to its last digits is
// shown as 0.000, not as -0.000.
double shown(double value)
{
    // Example: -0.0004 becomes 0.0 and prints "0.000", while -0.0006 is kept and prints "-0.001".
    return std::fabs(value) < 0.0005 ? 0.0 : value;
}

std::string threeDecimals(double value)
{
    return format("%.3f", shown(value));
}

// The head of a side's column: "oben (KZ 23)", or "unten NN-Höhe" for a level plane.
std::string columnHead(std::string_view side, const HorizonFigures &f)
{
    if (f.levelPlane) {
        return std::string(side) + std::string(" NN-Höhe"_cp);
    }
    return std::string(side) + format(" (KZ %i)", f.kz);
}

// A line of the tables: a label, its unit and a value under each column head.
constexpr const char *RowFormat = " %-34s%6s%16s%16s";

void row(TextList &list, std::string_view label, const char *unit, const std::string &first,
         const std::string &second = {})
{
    std::string line =
        format(RowFormat, std::string(label).c_str(), unit, first.c_str(), second.c_str());
    // Cuts the padding of empty columns; with an empty second column the 16 blanks of its %16s go.
    // A line of blanks only gives npos, and npos + 1 wraps to 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    list.append(line);
}

void row(TextList &list, std::string_view label, const char *unit, double first, double second)
{
    row(list, label, unit, threeDecimals(first), threeDecimals(second));
}

// The triangles a side counts; a level plane has none.
std::string countOf(const HorizonFigures &f, long count)
{
    // A level plane shows "-" instead of its counts, which stay at 0.
    return f.levelPlane ? std::string("-") : format("%li", count);
}

std::string_view caseLine(CalcCase calcCase)
{
    switch (calcCase) {
    case 1:
        return " Fall 1 = 2 Prismenhorizonte";
    case 2:
        return " Fall 2 = Prismenhorizont oben, NN-Höhe unten"_cp;
    case 3:
        return " Fall 3 = NN-Höhe oben, Prismenhorizont unten"_cp;
    // Any case outside 1 to 3 gets the case-0 line.
    default:
        return " Fall 0 = keine Fallzuordnung möglich, kein Vergleich"_cp;
    }
}

void warnings(TextList &list, const HorizonComparison &c)
{
    // Compares the areas as shown, so 100.0001 and 100.0003, both "100.000", raise no warning.
    if (threeDecimals(c.upper.planArea) != threeDecimals(c.lower.planArea)) {
        list.append(" Achtung: Die Grundflächen oben und unten sind verschieden. Was nur ein"_cp);
        list.append(std::string("          Horizont überdeckt (oben "_cp) +
                    threeDecimals(c.upper.ownOnlyArea) + " m2, unten " +
                    threeDecimals(c.lower.ownOnlyArea) + " m2), geht mit seinen");
        list.append("          Prismen bis kobh in das Gesamtvolumen ein.");
    }
    // Each side is checked on its own, so both may warn.
    for (const HorizonFigures *f : {&c.upper, &c.lower}) {
        if (f->doubleCoveredArea > 0) {
            list.append(format(" Achtung: Dreiecke mit KZ %i ", f->kz) +
                        std::string("überdecken sich auf "_cp) +
                        threeDecimals(f->doubleCoveredArea) + " m2; jede Summe dieses");
            list.append(std::string("          Horizonts zählt diese Fläche mehrfach."_cp));
        }
    }
}

} // namespace

TextList comparisonList(const HorizonComparison &c, std::string_view pos, const Date &date,
                        double totalVolume)
{
    TextList list;
    list.appendf(" Horizontvergleich KUBATO - Position %10s               %02i.%02i.%4i",
                 std::string(pos).c_str(), date.day, date.month, date.year);
    list.append(ErgRule);
    list.append(caseLine(c.calcCase));
    // Without a case from 1 to 3 the list ends after the case line and a rule, with no figures.
    if (c.calcCase < 1 || c.calcCase > 3) {
        list.append(ErgRule);
        return list;
    }
    list.append(std::string(" Bezugshorizont für Volumenberechnung : "_cp) +
                format("kobh =%10.3lf m", c.KOBHVol));
    list.append(ErgRule);
    row(list, "", "", columnHead("oben", c.upper), columnHead("unten", c.lower));
    row(list, "Dreiecke verglichen", "", countOf(c.upper, c.upper.triangles),
        countOf(c.lower, c.lower.triangles));
    row(list, "Dreiecke ohne gefundene Eckpunkte", "", countOf(c.upper, c.upper.missingCorners),
        countOf(c.lower, c.lower.missingCorners));
    // For triangles this is their z,dz; for a level plane its absolute height.
    row(list, "z,dz", "[m]", c.upper.height, c.lower.height);
    row(list, "Grundfläche"_cp, "[m2]", c.upper.planArea, c.lower.planArea);
    row(list, "  davon ohne Gegenhorizont", "[m2]", c.upper.ownOnlyArea, c.lower.ownOnlyArea);
    row(list, "  doppelt überdeckt"_cp, "[m2]", c.upper.doubleCoveredArea,
        c.lower.doubleCoveredArea);
    row(list, "Volumen bis kobh", "[m3]", c.upper.volume, c.lower.volume);
    row(list, "  davon ohne Gegenhorizont", "[m3]", c.upper.ownOnlyVolume, c.lower.ownOnlyVolume);
    list.append(ErgRule);
    row(list, "", "", std::string("Fläche"_cp), "Volumen");
    row(list, "", "", "[m2]", "[m3]");
    // The overlap and equal areas have no volume, so their second column stays empty and is
    // trimmed.
    row(list, "beide Horizonte", "", threeDecimals(c.overlapArea));
    row(list, "  oben über unten"_cp, "", c.aboveArea, c.aboveVolume);
    row(list, "  oben unter unten", "", c.belowArea, c.belowVolume);
    row(list, "  oben gleich unten", "", threeDecimals(c.equalArea));
    list.append(ErgRule);
    list.append(std::string(" Probe  über-unter+nur oben-nur unten"_cp) +
                format("%12.3lf m3 = oben-unten%12.3lf m3", shown(c.volumeBalance()),
                       shown(c.volumeDifference())));
    list.append(format(" Gesamtvolumen der Berechnung (Fall %i)%11.3lf m3", c.calcCase,
                       shown(totalVolume)));
    list.append(ErgRule);
    // The closing rule is added only if warnings appended lines.
    const std::size_t before = list.count();
    warnings(list, c);
    if (list.count() > before) {
        list.append(ErgRule);
    }
    return list;
}

} // namespace kubato
