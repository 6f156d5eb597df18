// Arbitrary bytes as a triangle file: opening and the check, alone and through the
// Workbench. The count lies between one and two triangles a line.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/cp1252.h"
#include "common/lines.h"
#include "input/trianglemesh.h"
#include "job/workbench.h"

using namespace kubato;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::string text = triangleTextFromFile(std::string(bytes)).text;
    const long lines = static_cast<long>(splitLines(text).size());
    // Opening the file and converting the raw bytes to CP1252 must yield the same number of lines.
    if (lines !=
        static_cast<long>(splitLines(loadedTextToCp1252(std::string(bytes)).text).size())) {
        std::abort();
    }
    const TriangleCheck check = checkTriangles(text);
    // The check reports lines exactly when the opened text has any.
    if (check.hasLines != (lines > 0)) {
        std::abort();
    }
    // Each line holds one or two triangles, so 3 lines allow a count from 3 to 6.
    if (check.hasLines && (check.triangleCount < lines || check.triangleCount > 2 * lines)) {
        std::abort();
    }
    // On any text with lines, the horizon code is at most two characters without spaces, and its
    // height stays "0".
    if (check.hasLines &&
        (check.kzo.size() > 2 || check.kzo.find(' ') != std::string::npos || check.zdzo != "0")) {
        std::abort();
    }

    Workbench bench;
    // The Workbench gets the raw bytes and opens them itself.
    bench.setTriangleText(std::string(bytes));
    const CheckOutcome outcome = bench.checkTriangles();
    if (outcome.accepted != bench.messages().empty() ||
        outcome.accepted != bench.TrianglesReady()) {
        std::abort();
    }
    return 0;
}
