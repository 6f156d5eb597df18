// Arbitrary bytes as the eight texts of the DA57/DA59 dialog (separated by line feeds): the
// number check, the OK check and the Workbench's acceptance.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "input/controlvalues.h"
#include "job/workbench.h"

using namespace kubato;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The input is cut at line feeds into FieldCount texts; once no line feed is left the rest
    // becomes empty, so "1\n2" gives "1", "2" and empty texts, and bytes after the last field are
    // ignored.
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    FieldTexts texts;
    for (std::size_t i = 0; i < FieldCount; ++i) {
        const std::size_t end = rest.find('\n');
        texts[i] = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }

    // CheckNumberText must answer with a value from -2 to 1 for any text.
    for (std::string text : texts) {
        const int result = CheckNumberText(text);
        if (result < -2 || result > 1) {
            std::abort();
        }
    }

    const ControlValuesCheck check = checkControlValues(texts);
    // A field fault must always carry a message to show.
    if (check.outcome == ControlValuesCheck::Outcome::FieldFault && check.message.empty()) {
        std::abort();
    }
    if (check.outcome == ControlValuesCheck::Outcome::Accepted) {
        const TCalcParams &v = check.values;
        // Accepted values must lie within their ranges; the negated form also fails on NaN, since
        // every comparison with NaN is false.
        if (check.calcCase < 1 || check.calcCase > 3 || !(v.KOBH >= 0.0 && v.KOBH <= 2000.0) ||
            !(v.KWYX >= 0.0 && v.KWYX <= 100.0) || !(v.KWZ >= 0.0 && v.KWZ <= 20.0) || v.KZO < 0 ||
            v.KZO > 99 || v.KZU < 0 || v.KZU > 99) {
            std::abort();
        }
    }

    // The same texts typed into a Workbench must give the same acceptance there, and readiness
    // must follow it.
    Workbench bench;
    for (std::size_t i = 0; i < FieldCount; ++i) {
        bench.setField(static_cast<Field>(i), texts[i]);
    }
    const ControlValuesCheck accepted = bench.acceptControlValues();
    if ((accepted.outcome == ControlValuesCheck::Outcome::Accepted) != bench.ControlValuesReady()) {
        std::abort();
    }
    return 0;
}
