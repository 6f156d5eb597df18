#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "common/columnline.h"
#include "common/fields.h"
#include "common/fixedline.h"
#include "common/pointnumber.h"

namespace kubato {
namespace {

TEST(Fields, NumberFieldDropsEveryBlank)
{
    const FixedLine line(ColumnLine().at(13, "  23 0001").str());
    EXPECT_EQ(numberField(line, 13, 21), "230001");
    EXPECT_EQ(numberField(line, 1, 12), "");
    const FixedLine tab(ColumnLine().at(13, "7\t7").str());
    EXPECT_EQ(numberField(tab, 13, 20), "7\t7");
}

// Every field of every width, with blanks before, inside and after the number and characters
// that are easy to mistake for blanks (NUL, tab, no-break space): the number is the field's
// characters with the blanks left out, and a range is blank when it holds blanks only.
TEST(Fields, NumberFieldOfAnyCharactersKeepsAllButBlanks)
{
    const char alphabet[] = {' ', ' ', ' ', '1', '9', 'A', '\0', '\t', '\xA0', '\xFF'};
    std::mt19937 random(3);
    const std::pair<int, int> fields[] = {{3, 9}, {13, 20}, {23, 30}, {43, 49}, {54, 60}, {73, 80}};
    for (int round = 0; round < 2000; ++round) {
        std::string text(80, ' ');
        for (char &c : text) {
            c = alphabet[random() % sizeof alphabet];
        }
        const FixedLine line(text);
        for (const auto &[from, to] : fields) {
            std::string expected;
            for (int c = from; c <= to; ++c) {
                if (text[static_cast<std::size_t>(c - 1)] != ' ') {
                    expected += text[static_cast<std::size_t>(c - 1)];
                }
            }
            // equal as a text and in every byte, as the searches compare numbers
            const PointNumber number = numberField(line, from, to);
            ASSERT_EQ(number.view(), expected)
                << "columns " << from << "-" << to << " of \"" << text << "\"";
            ASSERT_TRUE(number == PointNumber(expected));
            ASSERT_EQ(line.blank(from, to), expected.empty());
            ASSERT_EQ(line.blank(from, to - 3),
                      text.substr(static_cast<std::size_t>(from - 1),
                                  static_cast<std::size_t>(to - from - 2))
                              .find_first_not_of(' ') == std::string::npos);
        }
    }
}

TEST(PointNumber, KeepsItsCharactersInPlace)
{
    const PointNumber full("12345678");
    EXPECT_EQ(full, "12345678");
    EXPECT_STREQ(full.printable().data(), "12345678");
    // A NUL is an ordinary character of a number; "%s" ends there, comparing does not.
    const PointNumber withNul(std::string_view("7\0", 2));
    EXPECT_EQ(withNul.size(), 2u);
    EXPECT_FALSE(withNul == PointNumber("7"));
    EXPECT_STREQ(withNul.printable().data(), "7");
    EXPECT_TRUE(PointNumber() == PointNumber(""));
    EXPECT_EQ(PointNumber("123456789"), "12345678");
}

TEST(Fields, CoordinateFieldIsMillimetresAsMetres)
{
    const FixedLine line(
        ColumnLine().right(60, "46700").right(70, "46700.0").right(80, "-500").str());
    EXPECT_DOUBLE_EQ(coordinateField(line, 51, 60), 46.7);
    EXPECT_EQ(coordinateField(line, 51, 60), coordinateField(line, 61, 70));
    EXPECT_DOUBLE_EQ(coordinateField(line, 71, 80), -0.5);
    EXPECT_EQ(coordinateField(line, 1, 10), 0.0);
}

} // namespace
} // namespace kubato
