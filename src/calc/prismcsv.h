#pragma once

// Every prism of a run as a ';'-separated file for spreadsheets and billing checks: a head line,
// then one line per prism in the order of the run with the horizon KZ, the running number, the
// three corner numbers, plan area, sloped area, mean height and volume. UTF-8, decimal point,
// each value in the shortest form that reads back as the same number, so that the sums of a
// column per horizon are the sums of the result list.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "calc/prismsink.h"

namespace kubato {

// The head line, without its line break.
std::string_view prismCsvHead();

class PrismCsvWriter final : public PrismSink {
public:
    // Writes the head line at once; the lines go out in parts of about a megabyte.
    explicit PrismCsvWriter(std::ostream &out);
    ~PrismCsvWriter() override;
    PrismCsvWriter(const PrismCsvWriter &) = delete;
    PrismCsvWriter &operator=(const PrismCsvWriter &) = delete;

    void prism(int sectionKZ, const TTriangle &triangle, const TPrismValues &values) override;
    // Writes what is held back; false when the stream has failed.
    bool finish();

private:
    std::ostream &mOut;
    std::string mBuffer;
};

} // namespace kubato
