/*
 * Turns the findings of stage 6 into reports. It walks the findings that the source hands over
 * block by block, pairing each finding in turn with the next triangle in table order. The open
 * section's KZ and sums are carried in PrismStageResult, and each change of KZ closes a section in
 * the result list. Missing corners and exceeded control values go to the protocol list, progress
 * texts go to the status line, and each counted prism also goes to the optional sink.
 * ExceedanceListing keeps one head and a cut-off per axis, and PrismProgress limits the status
 * texts.
 */
#include "calc/prisms.h"

#include <array>
#include <cassert>
#include <string>
#include <utility>

#include "calc/findinglisting.h"
#include "calc/runconstants.h"
#include "common/cp1252.h"
#include "common/format.h"

namespace kubato {

namespace {

// The control-value rows of the protocol list, shared by the three axes: one head for the run,
// and a listing with its own cut-off per axis.
class ExceedanceListing {
public:
    // Each axis has its own FindingListing, so one axis reaching its cut-off does not stop the
    // rows of the others; the order Y, X, Z matches the ControlAxis values that addRow uses as
    // indexes.
    explicit ExceedanceListing(TextList &protocol)
        : mProtocol(protocol),
          mAxes{FindingListing(protocol, " Protokollierung y-Differenz abgebrochen, da zu viele"),
                FindingListing(protocol, " Protokollierung x-Differenz abgebrochen, da zu viele"),
                FindingListing(protocol, " Protokollierung z-Differenz abgebrochen, da zu viele")}
    {}

    // Lists the triangle under each axis it exceeds.
    void add(const PrismStageInput &input, const TTriangle &t, const PrismFinding &finding)
    {
        // The corners are looked up again because a finding keeps only their entries and the
        // exceeded flags, not the differences that the row prints.
        const TCorners corners = cornersOf(finding.entries, input.points);
        for (const ControlAxis axis : ControlAxes) {
            if (finding.exceeds(axis)) {
                addRow(axis, t, axisDifferences(input, axis, corners));
            }
        }
    }

private:
    void addRow(ControlAxis axis, const TTriangle &t, const std::array<double, 3> &d)
    {
        // The head is written at the first row asked for, before the cut-off check, so it appears
        // once for the whole run.
        if (!mHeadWritten) {
            mProtocol.append(ProtoRule);
            mProtocol.append(
                " DA57  : Überschreitungen der Kontrollwerte KWyx und KWz               n"_cp);
            mProtocol.append("");
            mProtocol.append(
                " KZ   Nr.  Dreieck                   |  1-2   | |  1-3   | |  2-3   |   ");
            mProtocol.append(ProtoRule);
            mHeadWritten = true;
        }
        // Once this axis's listing has reached its cut-off, add returns false and the row is
        // dropped; the other axes keep listing.
        if (!mAxes[static_cast<std::size_t>(axis)].add()) {
            return;
        }
        // The printable texts are kept in locals so that the pointers passed to appendf point into
        // objects that live through the switch.
        const auto text1 = t.p1.printable();
        const auto text2 = t.p2.printable();
        const auto text3 = t.p3.printable();
        const char *p1 = text1.data();
        const char *p2 = text2.data();
        const char *p3 = text3.data();
        switch (axis) {
        case ControlAxis::Y:
            mProtocol.appendf(" %2i %5i %8s %8s %8s %10.3lf %10.3lf %10.3lf  y", t.kz, t.number, p1,
                              p2, p3, d[0], d[1], d[2]);
            break;
        case ControlAxis::X:
            mProtocol.appendf(" %2i %5i %8s %8s %8s %10.3lf %10.3lf %10.3lf  x ", t.kz, t.number,
                              p1, p2, p3, d[0], d[1], d[2]);
            break;
        case ControlAxis::Z:
            mProtocol.appendf(" %2i %5i %8s %8s %8s %10.3lf %10.3lf %10.3lf  z ", t.kz, t.number,
                              p1, p2, p3, d[0], d[1], d[2]);
            break;
        }
    }

    TextList &mProtocol;
    bool mHeadWritten = false;
    std::array<FindingListing, 3> mAxes;
};

void listMissingCorners(TextList &protocol, const TTriangle &t, const TCorners &c)
{
    // A corner that was not found prints as -2.000, the TCorner default, which shows which of the
    // three is missing.
    protocol.append("");
    protocol.append("");
    protocol.append(ProtoRule);
    protocol.append(std::string(" Koordinaten für Dreieck "_cp) +
                    format("%i nicht komplett gefunden", t.number));
    protocol.append(" KZ  Koord.Nr.   y[m]       x[m]       z[m]");
    protocol.appendf(" %2i %8s   %10.3lf %10.3lf %10.3lf", t.kz, t.p1.printable().data(), c[0].y,
                     c[0].x, c[0].z);
    protocol.appendf("    %8s   %10.3lf %10.3lf %10.3lf", t.p2.printable().data(), c[1].y, c[1].x,
                     c[1].z);
    protocol.appendf("    %8s   %10.3lf %10.3lf %10.3lf", t.p3.printable().data(), c[2].y, c[2].x,
                     c[2].z);
    protocol.append(ProtoRule);
    protocol.append("");
}

// "6/6  Flächen- und Massenberechnung : <v> von <count> Dreiecken berechnet " every hundred
// triangles. A job of millions of triangles passes here once a triangle, so the text is put
// together from its fixed parts.
class PrismProgress {
public:
    PrismProgress(StatusLine &status, long triangleCount)
        : mStatus(status), mHead("6/6  Flächen- und Massenberechnung : "_cp),
          mTail(" von " + std::to_string(triangleCount) + " Dreiecken berechnet ")
    {}

    void atTriangle(long v)
    {
        // v rises by one per call, so at most one text appears per hundred; since mNextHundreds
        // starts at 1, a job of 250 triangles shows texts at v = 100 and v = 200.
        if (mNextHundreds * 100 <= v) {
            std::string text = mHead;
            text += std::to_string(v);
            text += mTail;
            mStatus.show(std::move(text));
            ++mNextHundreds;
        }
    }

private:
    StatusLine &mStatus;
    std::string mHead;
    std::string mTail;
    long mNextHundreds = 1;
};

} // namespace

PrismStageResult ComputePrisms(const PrismStageInput &input, PrismFindingSource &findings,
                               ResultListWriter &writer, TextList &protocol, TextList &result,
                               StatusLine &status, PrismSink *prisms)
{
    PrismStageResult stage;
    const TTriangleTable &triangles = input.triangles;
    const long triangleCount = static_cast<long>(triangles.size());
    FindingListing missing(protocol,
                           " Protokollierung fehlender Koordinaten abgebrochen, da zu viele");
    ExceedanceListing exceedances(protocol);
    FindingListing resultLines(result, " ...",
                               " Protokollierung der ber. Dreieckswerte abgebrochen, da zu viele",
                               MaxResultLines);
    PrismProgress progress(status, triangleCount);

    // v counts triangles across blocks, and the finding delivered in turn belongs to triangles[v],
    // so the source must deliver exactly one finding per triangle in table order.
    long v = 0;
    for (std::span<const PrismFinding> block = findings.nextBlock(); !block.empty();
         block = findings.nextBlock()) {
        for (const PrismFinding &finding : block) {
            const TTriangle &t = triangles[static_cast<std::size_t>(v)];
            // Called before the increment, so v is the number of triangles already reported.
            progress.atTriangle(v);
            // The first triangle opens the first section with its own KZ, even when that KZ is 0
            // or below.
            if (v == 0) {
                stage.CurrentKZ = t.kz;
                writer.StartResultList(stage.CurrentKZ);
            }
            ++v;
            // A KZ of 0 or below never opens a section: its triangle counts in the open one.
            if (t.kz != stage.CurrentKZ && t.kz > 0) {
                // FirstSums takes the sums of the section just closed; after several changes it
                // holds only the one closed last.
                stage.FirstSums = stage.SectionSums;
                // Restarting the listing lets each section list its own lines, up to
                // MaxResultLines.
                resultLines.restart();
                writer.ChangeSection(stage.CurrentKZ, stage.FirstSums, t.kz);
                stage.CurrentKZ = t.kz;
                stage.SectionSums = {};
            }

            // A triangle with only some corners found is listed here but is still summed below;
            // its missing corners entered prismValues at -2.0.
            if (!finding.allCornersFound()) {
                stage.CoordMissing = true;
                if (missing.add()) {
                    listMissingCorners(protocol, t, cornersOf(finding.entries, input.points));
                }
            }
            if (finding.exceedsAnyAxis()) {
                exceedances.add(input, t, finding);
            }
            if (!finding.anyCornerFound()) {
                continue;
            }
            const TPrismValues &values = finding.values;
            stage.SectionSums.aGrund += values.aGrund;
            stage.SectionSums.aDeck += values.aDeck;
            stage.SectionSums.volumen += values.volumen;
            if (prisms != nullptr) {
                // The sink is given the open section's KZ rather than t.kz, so a triangle whose KZ
                // is 0 or below goes with the section it was summed into.
                prisms->prism(stage.CurrentKZ, t, values);
            }
            if (resultLines.add()) {
                result.appendf(" %2li %5li %8s %8s %8s%11.3lf%12.3lf%12.3lf%12.3lf",
                               static_cast<long>(t.kz), static_cast<long>(t.number),
                               t.p1.printable().data(), t.p2.printable().data(),
                               t.p3.printable().data(), values.zMittl, values.aGrund, values.aDeck,
                               values.volumen);
            }
        }
    }
    // This holds only when the source's blocks together held one finding per triangle of the
    // table.
    assert(v == triangleCount);
    status.show(format(" %li Dreieck(e) berechnet ", triangleCount));
    return stage;
}

} // namespace kubato
