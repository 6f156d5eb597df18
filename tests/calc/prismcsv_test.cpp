/*
 * Tests PrismCsvWriter by writing prisms into a string stream and checking the text that results.
 * lineOf writes one prism, checks that finish succeeds and that the head comes first, and returns
 * the rest. The tests cover how corner numbers are quoted or converted and whether many lines keep
 * their order.
 */
#include "calc/prismcsv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace kubato {
namespace {

std::string lineOf(const TTriangle &triangle, const TPrismValues &values)
{
    std::ostringstream out;
    {
        // The writer is destroyed at the end of this inner scope, so the stream's text is read
        // only after the writer is gone.
        PrismCsvWriter writer(out);
        writer.prism(triangle.kz, triangle, values);
        EXPECT_TRUE(writer.finish());
    }
    const std::string text = out.str();
    // The head ends at the first line break and the prism line starts just after it. This relies
    // on the head holding no line break.
    const std::size_t head = text.find('\n');
    EXPECT_EQ(text.substr(0, head), prismCsvHead());
    return text.substr(head + 1);
}

// Corner numbers stand as they are unless they hold a separator, a quote, a line break or a
// character beyond ASCII (Windows-1252 in the tables, UTF-8 in the file).
TEST(PrismCsv, CornerNumbersPlainQuotedOrConverted)
{
    const struct {
        const char *corner;
        const char *field;
    } cases[] = {
        {"1", "1"},
        {"12345678", "12345678"},
        {"A-7", "A-7"},
        {"a;b", "\"a;b\""},
        {"q\"1", "\"q\"\"1\""},
        {"r\r1", "\"r\r1\""},
        {"n\n1", "\"n\n1\""},
        {"M\xfc"
         "1",
         "M\xc3\xbc"
         "1"},
        {"\x80;", "\"\xe2\x82\xac;\""},
    };
    // The first value is written third. {20.5, 3.125, 0.1, v} comes out as "3.125;0.1;20.5;v".
    const TPrismValues values{20.5, 3.125, 0.1, -62.65833333333332};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.corner);
        TTriangle triangle;
        triangle.kz = 2;
        triangle.number = 17;
        triangle.p1 = c.corner;
        triangle.p2 = "2";
        // The same corner is used for the first and third numbers, so each case checks two fields
        // of the line.
        triangle.p3 = c.corner;
        EXPECT_EQ(lineOf(triangle, values), std::string("2;17;") + c.field + ";2;" + c.field +
                                                ";3.125;0.1;20.5;-62.65833333333332\n");
    }
}

// Many blocks formatted beside one another still reach the file in the order of the run.
TEST(PrismCsv, LinesOfManyBlocksInTheOrderGiven)
{
    std::ostringstream out;
    std::string expected(prismCsvHead());
    expected += '\n';
    {
        PrismCsvWriter writer(out);
        for (int i = 1; i <= 100000; ++i) {
            TTriangle triangle;
            // The kz changes partway through: i up to 49999 gives 1, 50000 to 99999 give 2, and
            // 100000 gives 3.
            triangle.kz = 1 + i / 50000;
            triangle.number = i;
            triangle.p1 = std::to_string(i);
            triangle.p2 = std::to_string(i + 1);
            triangle.p3 = std::to_string(i + 2);
            const double v = i * 0.25;
            writer.prism(triangle.kz, triangle, TPrismValues{v, v, v, v});
            // The expected text of i*0.25 is the shortest form. For example, i=6 gives "1" + ".5",
            // and i=8 gives "2".
            const std::string value = std::to_string(i / 4) + (i % 4 == 0   ? ""
                                                               : i % 4 == 1 ? ".25"
                                                               : i % 4 == 2 ? ".5"
                                                                            : ".75");
            expected += std::to_string(triangle.kz) + ";" + std::to_string(i) + ";" +
                        std::to_string(i) + ";" + std::to_string(i + 1) + ";" +
                        std::to_string(i + 2) + ";" + value + ";" + value + ";" + value + ";" +
                        value + "\n";
        }
        EXPECT_TRUE(writer.finish());
    }
    EXPECT_EQ(out.str(), expected);
}

} // namespace
} // namespace kubato
