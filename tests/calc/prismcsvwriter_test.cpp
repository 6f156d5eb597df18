/*
 * Checks that PrismCsvWriter, serial or on two cores, writes the same CSV text as a plain sink
 * that formats and writes each prism line on the calling thread. Each test hands a run, a function
 * that feeds prisms to a PrismSink, to written(). written() drives the writer into a string stream
 * and expects finish() to succeed. writtenPlainly() feeds the same run to PlainPrismCsv to get the
 * reference text. Every check is repeated for both entries of settings.
 */
#include "calc/fast/prismcsvwriter.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

namespace kubato {
namespace {

// The plain twin of the writer: each line put as the run gives it, on the calling thread.
class PlainPrismCsv final : public PrismSink {
public:
    // The head line is written at construction, so it comes before any prism line, as it must in
    // the writer's output too.
    explicit PlainPrismCsv(std::ostream &out) : mOut(out) { mOut << prismCsvHead() << '\n'; }

    void prism(int sectionKZ, const TTriangle &triangle, const TPrismValues &values) override
    {
        // The line is formatted into a buffer of PrismCsvLineMax bytes. Only as many bytes as
        // putPrismCsvLine returns are written.
        std::array<char, PrismCsvLineMax> line;
        mOut.write(line.data(), static_cast<std::streamsize>(putPrismCsvLine(
                                    line, prismCsvLine(sectionKZ, triangle, values))));
    }

private:
    std::ostream &mOut;
};

constexpr Threads settings[] = {Threads::Serial, Threads::TwoCores};

// The stream is read only after finish(), so every line the writer still held must be in the
// stream by then. A false finish fails the test, but the text written so far is still returned.
std::string written(Threads threads, const std::function<void(PrismSink &)> &run)
{
    std::ostringstream out;
    PrismCsvWriter writer(out, threads);
    run(writer);
    EXPECT_TRUE(writer.finish());
    return out.str();
}

std::string writtenPlainly(const std::function<void(PrismSink &)> &run)
{
    std::ostringstream out;
    PlainPrismCsv plain(out);
    run(plain);
    return out.str();
}

// Many blocks formatted beside one another still reach the file in the order of the run.
TEST(PrismCsvWriter, LinesOfManyBlocksInTheOrderGiven)
{
    std::string expected(prismCsvHead());
    expected += '\n';
    // Worked line for i = 5: kz 1, number 5, corners 5, 6 and 7, and the value 5 * 0.25 written as
    // 1.25. That gives 1;5;5;6;7;1.25;1.25;1.25;1.25, and from i = 50000 on kz is 2.
    for (int i = 1; i <= 100000; ++i) {
        // The quarter is spelled out without trailing zeros, so the writer must print the shortest
        // decimal form: 2 for i = 8 and 2.5 for i = 10.
        const std::string value = std::to_string(i / 4) + (i % 4 == 0   ? ""
                                                           : i % 4 == 1 ? ".25"
                                                           : i % 4 == 2 ? ".5"
                                                                        : ".75");
        expected += std::to_string(1 + i / 50000) + ";" + std::to_string(i) + ";" +
                    std::to_string(i) + ";" + std::to_string(i + 1) + ";" + std::to_string(i + 2) +
                    ";" + value + ";" + value + ";" + value + ";" + value + "\n";
    }
    const auto run = [](PrismSink &sink) {
        for (int i = 1; i <= 100000; ++i) {
            TTriangle triangle;
            triangle.kz = 1 + i / 50000;
            triangle.number = i;
            triangle.p1 = std::to_string(i);
            triangle.p2 = std::to_string(i + 1);
            triangle.p3 = std::to_string(i + 2);
            const double v = i * 0.25;
            sink.prism(triangle.kz, triangle, TPrismValues{v, v, v, v});
        }
    };
    for (const Threads threads : settings) {
        SCOPED_TRACE(threads == Threads::Serial ? "serial" : "two cores");
        EXPECT_EQ(written(threads, run), expected);
    }
}

// Blocks full of the longest lines there are, among ordinary ones, are written whole and give
// the plain twin's text.
TEST(PrismCsvWriter, LongestLinesInFullBlocksAsThePlainTwinWritesThem)
{
    const auto run = [](PrismSink &sink) {
        // Every third prism takes the smallest int for kz and number, the longest integer text
        // there is. The values take the largest and smallest normal doubles and denormal
        // multiples, which lengthens the lines.
        constexpr int smallest = std::numeric_limits<int>::min();
        for (int i = 0; i < 40000; ++i) {
            TTriangle triangle;
            triangle.kz = i % 3 == 0 ? smallest : 1;
            triangle.number = i % 3 == 0 ? smallest : i;
            // Corner texts mix quote marks, the separator and CR LF with other bytes. The
            // treatment of these is compared with the plain twin's text rather than spelled out
            // here.
            triangle.p1 = i % 2 == 0 ? "\x80\x80\x80\x80\x80\x80\x80\"" : "17";
            triangle.p2 = "\"\"\"\"\"\"\"\"";
            triangle.p3 = i % 5 == 0 ? "\x9c;\r\n\x84" : "P" + std::to_string(i % 1000);
            const double tiny = std::numeric_limits<double>::denorm_min() * (i + 1);
            sink.prism(triangle.kz, triangle,
                       TPrismValues{-1.7976931348623157e308, -2.2250738585072014e-308, -tiny,
                                    i % 7 == 0 ? -1.2345678901234568e-300 : i * 0.1});
        }
    };
    const std::string expected = writtenPlainly(run);
    // Some 130 characters a line, against some 90 in a survey.
    EXPECT_GT(expected.size(), 40000U * 120);
    for (const Threads threads : settings) {
        SCOPED_TRACE(threads == Threads::Serial ? "serial" : "two cores");
        EXPECT_EQ(written(threads, run), expected);
    }
}

// With no prism, the output is only the head and its newline.
TEST(PrismCsvWriter, HeadAloneWithoutPrisms)
{
    for (const Threads threads : settings) {
        SCOPED_TRACE(threads == Threads::Serial ? "serial" : "two cores");
        EXPECT_EQ(written(threads, [](PrismSink &) {}), std::string(prismCsvHead()) + "\n");
    }
}

TEST(PrismCsvWriter, FailedStreamReported)
{
    for (const Threads threads : settings) {
        SCOPED_TRACE(threads == Threads::Serial ? "serial" : "two cores");
        std::ostringstream out;
        // The stream is bad before the writer is built, so no write can succeed, and finish() must
        // return false in either thread setting.
        out.setstate(std::ios::badbit);
        PrismCsvWriter writer(out, threads);
        writer.prism(1, TTriangle{}, TPrismValues{});
        EXPECT_FALSE(writer.finish());
    }
}

} // namespace
} // namespace kubato
