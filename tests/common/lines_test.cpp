#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/lines.h"

namespace kubato {
namespace {

std::vector<std::string> split(std::string_view text)
{
    std::vector<std::string> out;
    for (const auto line : splitLines(text)) {
        out.emplace_back(line);
    }
    return out;
}

TEST(Lines, SplittingByEveryBreakConvention)
{
    struct Case {
        const char *name;
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"empty text", "", {}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"last line without break", "a\r\nb", {"a", "b"}},
        {"lone LF", "a\nb\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"only breaks", "\r\n\r\n", {"", ""}},
        {"empty last line kept", "a\r\n\r\n", {"a", ""}},
        {"single break", "\n", {""}},
        {"NUL and tab stay in the line", std::string("a\0\tb", 4), {std::string("a\0\tb", 4)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(split(c.text), c.lines);
    }
}

// Long lines are searched for their breaks many bytes at a time: breaks at every place of such
// a step, a CR LF across two steps, and random texts give the lines a plain walk gives.
TEST(Lines, SplittingLongLinesLikeAPlainWalk)
{
    const auto plainSplit = [](const std::string &text) {
        std::vector<std::string> lines;
        std::string line;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\r' && text[i] != '\n') {
                line += text[i];
                continue;
            }
            lines.push_back(line);
            line.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
        return lines;
    };
    std::vector<std::string> texts;
    for (std::size_t at = 0; at < 40; ++at) {
        for (const char *brk : {"\r\n", "\n", "\r"}) {
            texts.push_back(std::string(at, 'x') + brk + std::string(50, 'y') + brk + "z");
        }
    }
    std::mt19937 random(9);
    const char alphabet[] = {'a', 'b', '\r', '\n', '\0', ' '};
    for (int round = 0; round < 300; ++round) {
        std::string text(random() % 700, ' ');
        for (char &c : text) {
            // breaks now and then, long runs between them
            c = random() % 10 == 0 ? alphabet[2 + random() % 2] : alphabet[random() % 6];
        }
        texts.push_back(text);
    }
    for (const std::string &text : texts) {
        const std::vector<std::string> lines = plainSplit(text);
        ASSERT_EQ(split(text), lines) << text;
        // The bound a reader reserves by is the number of lines or one more.
        const std::size_t most = mostLines(text);
        EXPECT_GE(most, lines.size()) << text;
        EXPECT_LE(most, lines.size() + 1) << text;
        // Cut into portions at line starts, the text gives the same lines.
        for (const std::size_t count : {1, 2, 3, 7}) {
            std::vector<std::string> joined;
            for (const std::string_view portion : linePortions(text, count)) {
                const std::vector<std::string> part = split(portion);
                joined.insert(joined.end(), part.begin(), part.end());
            }
            ASSERT_EQ(joined, lines) << count << " portions of " << text;
        }
    }
}

TEST(Lines, TerminatedTextSplitsIntoTheSameLines)
{
    // Every break (LF, lone CR, CR LF) becomes CR LF, and a last line gets one.
    const std::string text = terminatedText(std::string_view("58 x\n\r\r\nlast"));
    EXPECT_EQ(text, "58 x\r\n\r\n\r\nlast\r\n");
    EXPECT_EQ(split(text), std::vector<std::string>({"58 x", "", "", "last"}));
}

} // namespace
} // namespace kubato
