#include "job/prismexport.h"

#include <utility>

#include "calc/calcrun.h"
#include "calc/fast/prismcsvwriter.h"
#include "common/cp1252.h"
#include "common/filewrite.h"

namespace kubato {

namespace {

// The recorded run had a case, so its repetition shows no box; should one come, it is dropped.
class SilentMessageBox final : public MessageBox {
public:
    void show(std::string_view, std::string_view) override {}
};

} // namespace

bool writeRunPrisms(const RunRecord &run, std::ostream &out)
{
    PrismCsvWriter writer(out);
    RunInput input = runInputOf(run);
    input.prisms = &writer;
    SilentMessageBox box;
    runCalculation(std::move(input), box, nullptr, RunWay::Fast);
    return writer.finish();
}

std::string saveRunPrisms(const RunRecord &run, const std::string &path)
{
    OverwrittenFile file(path);
    const bool written = file.isOpen() && writeRunPrisms(run, file.stream());
    if (!file.finish() || !written) {
        return "Die Datei \"" + utf8ToCp1252(path) + "\" kann nicht geschrieben werden.";
    }
    return {};
}

} // namespace kubato
