#pragma once

// Small jobs for the tests of the computation run: a double of a search's progress, the
// golden-file comparison, and the jobs whose lists are kept as golden files under
// tests/data/calc/. Lines, the message box and the clock come from the test kit.

#include <string>
#include <string_view>
#include <vector>

#include "calc/calcrun.h"
#include "calc/searchprogress.h"
#include "common/textlist.h"
#include "input/controlvalues.h"
#include "support/portdoubles.h"
#include "support/reblines.h"
#include "support/testfiles.h"

namespace kubato::test {

// The rows a search tells done, one by one.
class RecordedRows final : public SearchProgress {
public:
    void rowDone(long row) override { rows.push_back(row); }
    std::vector<long> rows;
};

// The field texts of the DA57/DA59 dialog in the order KOBH, KWYX, KWZ, POS, KZO, ZDZO, KZU,
// ZDZU, as the user leaves them.
FieldTexts fieldTexts(const char *kobh, const char *kwyx, const char *kwz, const char *pos,
                      const char *kzo, const char *zdzo, const char *kzu, const char *zdzu);

// A job as the run takes it, run on the date of FixedClock.
struct CalcJob {
    std::string name;
    std::string coordinates;
    CoordinateType type = CoordinateType::DA30;
    std::string triangles;
    FieldTexts fields;
};

RunInput inputOf(const CalcJob &job);
RunOutcome runJob(const CalcJob &job, RecordingMessageBox &box);

// The jobs whose protocol and result lists are golden files <name>.protocol.txt and
// <name>.result.txt under tests/data/calc/ (Windows-1252, every line ended by CR LF).
std::vector<CalcJob> goldenJobs();

// The golden file of a list as it stands on disk.
std::string goldenPath(const std::string &name);
// The bytes a golden file holds for a list: every line ended by CR LF.
std::string goldenText(const TextList &list);
// Compares a list with its golden file and names the first line that differs. With the
// environment variable KUBATO_WRITE_GOLDEN set, writes the file instead (to be read through
// before it is kept).
void expectGolden(const std::string &name, const TextList &list);

} // namespace kubato::test
