/*
 * Builds the DA58 example block, turns the bytes of a triangle file into Windows-1252 text of CR
 * LF-ended lines, and checks such a text. checkTriangles reads each line through FixedLine and
 * reports its first column fault through FaultReport. It counts triangles and hands each line to
 * an optional MeshReceiver. It also derives the horizon prefills from the first line's KZ and the
 * last KZ that differs from it.
 */
#include "input/trianglemesh.h"

#include <algorithm>

#include "common/columnline.h"
#include "common/cp1252.h"
#include "common/fields.h"
#include "common/fixedline.h"
#include "common/format.h"
#include "common/lines.h"
#include "common/numbers.h"
#include "input/checkreport.h"

namespace kubato {

namespace {

// One line of the sample data: KZ text, running number and the four point numbers. The empty
// fourth point of element 25/6 stands for a triangle without point 4.
struct SampleElement {
    const char *kz;
    int number;
    const char *points[4];
};

constexpr SampleElement kSampleElements[] = {
    {"23", 1, {"2300001", "2300002", "2300012", "2300003"}},
    {"23", 2, {"2300012", "2300003", "2300011", "2300004"}},
    {"23", 3, {"2300004", "2300011", "2300005", "2300010"}},
    {"23", 4, {"2300005", "2300006", "2300010", "2300007"}},
    {"23", 5, {"2300010", "2300007", "2300009", "2300008"}},
    {"23", 6, {"2300008", "2300009", "2300001", "2300012"}},
    {"23", 7, {"2300009", "2300010", "2300012", "2300011"}},
    {"25", 1, {"2300001", "2300002", "2300009", "2500013"}},
    {"25", 2, {"2300002", "2300003", "2500013", "2500015"}},
    {"25", 3, {"2300003", "2300004", "2500015", "2300005"}},
    {"25", 4, {"2500015", "2300005", "2500016", "2500017"}},
    {"25", 5, {"2500016", "2500017", "2500018", "2300006"}},
    {"25", 6, {"2300005", "2300006", "2500017", ""}},
    {"25", 7, {"2300006", "2500018", "2300007", "2300009"}},
    {"25", 8, {"2300007", "2300009", "2300008", "2300001"}},
};

// Returns the message of the first faulty field of a DA58 line, or nullptr when none is found.
// Fields are tested in column order, so a line with blank columns 8-9 and 17-20 reports only the
// 8-9 fault. Apart from the "58" in columns 1-2, a field only has to be non-blank.
const char *da58Fault(const FixedLine &line)
{
    if (line.column(1) != '5' || line.column(2) != '8') {
        return "Fehler in Spalte   1 +  2";
    }
    if (line.blank(8, 9)) {
        return "Fehler in Spalte   8 +  9";
    }
    if (line.blank(17, 20)) {
        return "Fehler in Spalte  17 - 20";
    }
    if (line.blank(24, 30)) {
        return "Fehler in Spalte  24 - 30";
    }
    if (line.blank(34, 40)) {
        return "Fehler in Spalte  34 - 40";
    }
    if (line.blank(44, 50)) {
        return "Fehler in Spalte  44 - 50";
    }
    return nullptr;
}

// The KZ columns as a prefill of the dialog: without blanks, since a one-digit KZ is written
// right-aligned (" 1") and the dialog takes a field as it stands, where a blank is no digit.
std::string kzPrefill(std::string_view columns)
{
    std::string kz;
    for (const char c : columns) {
        if (c != ' ') {
            kz += c;
        }
    }
    return kz;
}

} // namespace

// Seven heading lines (title, tens ruler, units ruler, two caption lines, dashes, "Beispieldaten")
// and one line for each of the 15 sample elements give the 22 lines.
std::vector<std::string> triangleExampleBlock()
{
    std::vector<std::string> block;
    block.push_back(ColumnLine().at(1, "Datenart REB DA58 - Dreiecksmaschen der Horizonte").str());
    ColumnLine tens;
    // Digit d stands at column d*10, above the 0 of the units ruler below it; "8" lands in column
    // 80.
    for (int d = 1; d <= 8; ++d) {
        tens.at(d * 10, format("%d", d));
    }
    block.push_back(tens.str());
    block.push_back(std::string("12345678901234567890123456789012345678901234567890"
                                "123456789012345678901234567890"));
    block.push_back(ColumnLine()
                        .at(17, "lfd.")
                        .at(24, "Punkt.1")
                        .at(34, "Punkt.2")
                        .at(44, "Punkt.3")
                        .at(54, "Punkt.4")
                        .str());
    block.push_back(ColumnLine()
                        .at(1, "DA")
                        .at(8, "KZ")
                        .at(17, "Nr.")
                        .at(24, "Pkt.Nr")
                        .at(34, "Pkt.Nr.")
                        .at(44, "Pkt.Nr.")
                        .at(54, "Pkt.Nr.")
                        .str());
    block.push_back(ColumnLine()
                        .at(1, "--")
                        .at(8, "--")
                        .at(17, "----")
                        .at(23, "--------")
                        .at(33, "--------")
                        .at(43, "--------")
                        .at(53, "--------")
                        .str());
    block.push_back(ColumnLine().at(1, "Beispieldaten").str());
    for (const SampleElement &e : kSampleElements) {
        ColumnLine line;
        // The KZ is written left-aligned from column 8, while the number and the point numbers are
        // right-aligned to the field ends 20, 30, 40, 50 and 60.
        line.at(1, "58").at(8, e.kz).right(20, format("%d", e.number));
        line.right(30, e.points[0]).right(40, e.points[1]).right(50, e.points[2]);
        line.right(60, e.points[3]);
        block.push_back(line.str());
    }
    return block;
}

// Unlike the coordinate text, no line is dropped here; the text is only converted and given its CR
// LF endings.
LoadedText triangleTextFromFile(std::string bytes)
{
    LoadedText loaded = loadedTextToCp1252(std::move(bytes));
    loaded.text = terminatedText(std::move(loaded.text));
    return loaded;
}

TriangleCheck checkTriangles(std::string_view text, MeshReceiver *receiver)
{
    TriangleCheck check;
    // An empty text yields only the no-file message. hasLines stays false, the count stays 0 and
    // the prefills stay empty.
    if (text.empty()) {
        reportNoFile(check.messages);
        return check;
    }
    check.hasLines = true;
    FaultReport report(check.messages, " Dreiecksdaten in Datei DA58 nicht korrekt!",
                       " ------------------------------------------");
    LineSplitter splitter(text);
    std::string_view raw;
    long lineNumber = 0;
    std::int32_t firstKz = 0;
    bool lowerSeen = false;
    std::array<char, 2> lowerKz{};
    while (splitter.next(raw)) {
        ++lineNumber;
        const FixedLine line(raw);
        // A faulty line is still counted and handed to the receiver, so the count and the prefills
        // also come from a text that fails.
        if (const char *fault = da58Fault(line)) {
            report.fault(lineNumber, fault);
        }
        // The fourth point field is seven columns wide; column 53 belongs to no field.
        const bool quadrilateral = !line.blank(54, 60);
        // The sample block, for example, has 14 lines with a point 4 and one without, giving 14*2
        // + 1 = 29 triangles.
        check.triangleCount += quadrilateral ? 2 : 1;
        const std::int32_t kz = toInteger(line.columns(8, 9));
        if (receiver != nullptr) {
            MeshLine read;
            read.kz = kz;
            read.number = toInteger(line.columns(17, 20));
            read.points[0] = numberField(line, 23, 30);
            read.points[1] = numberField(line, 33, 40);
            read.points[2] = numberField(line, 43, 50);
            if (quadrilateral) {
                read.points[3] = numberField(line, 54, 60);
            }
            read.quadrilateral = quadrilateral;
            receiver->line(read);
        }
        // KZ values are compared as integers, so " 1" and "01" count as the same horizon.
        if (lineNumber == 1) {
            firstKz = kz;
            check.kzo = kzPrefill(line.columns(8, 9));
            check.zdzo = "0";
        } else if (kz != firstKz) {
            // The last such line gives the prefill; its columns are kept until the end.
            const std::string_view columns = line.columns(8, 9);
            // A later line with the first KZ does not clear what was kept. With KZ 23, 25, 23 in
            // that order, the lower prefill is "25".
            std::copy(columns.begin(), columns.end(), lowerKz.begin());
            lowerSeen = true;
        }
    }
    // When every line has the first KZ, the lower KZ prefill is "0" and its ZDZ prefill is left
    // empty.
    if (lowerSeen) {
        check.kzu = kzPrefill(std::string_view(lowerKz.data(), lowerKz.size()));
        check.zdzu = "0";
    } else {
        check.kzu = "0";
        check.zdzu.clear();
    }
    return check;
}

} // namespace kubato
