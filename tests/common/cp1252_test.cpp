/*
 * Checks the conversions between Windows-1252 and UTF-8. The _cp literal yields single bytes at
 * compile time, and utf8ToCp1252 turns characters outside the set into '?' while passing malformed
 * bytes through. lowerAsciiLetters is checked as well. loadedTextToCp1252 reads byte-order marks
 * and UTF-16 in both byte orders, and for text without a mark it judges from line lengths whether
 * the text is UTF-8.
 */
#include <gtest/gtest.h>

#include "common/cp1252.h"

namespace kubato {
namespace {

TEST(Cp1252, LiteralIsConvertedAtCompileTime)
{
    constexpr std::string_view text = "geöffnet Höhe für ß €"_cp;
    EXPECT_EQ(text, "ge\xf6"
                    "ffnet H\xf6he f\xfcr \xdf \x80");
    // The byte just past the view's end is read too: the converted literal keeps its terminating
    // NUL.
    EXPECT_EQ(text.data()[text.size()], '\0');
}

TEST(Cp1252, EveryByteSurvivesTheRoundTripThroughUtf8)
{
    std::string all;
    for (int b = 1; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, Utf8ToCp1252)
{
    struct Case {
        const char *name;
        std::string utf8;
        std::string cp1252;
    };
    // A byte that cannot start or finish valid UTF-8 is copied as it is, so text already in
    // Windows-1252 survives; a valid character outside the set becomes one '?', whatever its
    // length.
    const Case cases[] = {
        {"umlauts",
         "Gr\xc3\xb6\xc3\x9f"
         "e",
         "Gr\xf6\xdf"
         "e"},
        {"euro and quotes", "\xe2\x82\xac \xe2\x80\x9e", "\x80 \x84"},
        {"outside the set", "\xe2\x86\x92x", "?x"},
        {"four-byte character", "\xf0\x9f\x98\x80", "?"},
        {"latin-1 byte, no UTF-8",
         "m\xfc"
         "ll",
         "m\xfc"
         "ll"},
        {"cut-off sequence", "a\xc3", "a\xc3"},
        {"overlong form", "\xc0\xaf", "\xc0\xaf"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252);
    }
}

TEST(Cp1252, LowerCasesOnlyAsciiLetters)
{
    EXPECT_EQ(lowerAsciiLetters("C:\\Daten\\MESS.Punkte.D30 \xc4\xd6"),
              "c:\\daten\\mess.punkte.d30 \xc4\xd6");
}

} // namespace
} // namespace kubato

namespace kubato {
namespace {

// An 80-column line of a REB file: "30" and the given text, blank-filled to 80 characters as
// UTF-8 counts them (a character beyond ASCII is two or three bytes).
std::string rebLine(const std::string &text)
{
    std::size_t characters = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a character and are not counted: " Bühl1" is 7 bytes
        // but 6 characters.
        characters += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;
    }
    // "30" plus 78 characters makes 80, so " 1 ascii", 8 characters, gets 70 blanks.
    return "30" + text + std::string(78 - characters, ' ');
}

TEST(Cp1252, LoadedTextsOfOtherEncodings)
{
    struct Case {
        const char *name;
        std::string bytes;
        std::string text;
        FileEncoding convertedFrom;
    };
    const auto cp1252 = FileEncoding::Windows1252;
    const auto utf8 = FileEncoding::Utf8;
    const auto utf16 = FileEncoding::Utf16;
    const std::string ascii = rebLine(" 1 ascii");
    // "Bühl1" in UTF-8 (ü is C3 BC) and the same columns in Windows-1252 (ü is FC).
    const std::string buehlUtf8 = rebLine(" Bühl1");
    // After "30" these are 6 bytes and 72 blanks, 80 bytes in all: the same columns the UTF-8 line
    // takes up in 81 bytes.
    const std::string buehl = " B\xfchl1" + std::string(72, ' ');
    // "Ã¤1" in Windows-1252 are the bytes C3 A4 31, which are "ä1" in UTF-8.
    const std::string aTilde = rebLine(" \xc3\xa4"
                                       "1") +
                               "  ";
    const Case cases[] = {
        {"Windows-1252 stays", "Pkt \xc4 \xfc", "Pkt \xc4 \xfc", cp1252},
        {"ASCII stays", "45 1\r\n", "45 1\r\n", cp1252},
        {"UTF-8 byte-order mark dropped",
         "\xef\xbb\xbf"
         "30",
         "30", utf8},
        {"UTF-8 with mark", "\xef\xbb\xbf\xc3\x9f", "\xdf", utf8},
        {"UTF-8 lines of 80 characters", ascii + "\r\n" + buehlUtf8 + "\r\n" + buehlUtf8,
         ascii + "\r\n30" + buehl + "\r\n30" + buehl, utf8},
        {"UTF-8 in every line: 80 columns are usual", buehlUtf8 + "\n" + buehlUtf8,
         "30" + buehl + "\n30" + buehl, utf8},
        {"Windows-1252 lines of 80 bytes that read as UTF-8", ascii + "\r\n" + aTilde,
         ascii + "\r\n" + aTilde, cp1252},
        {"Windows-1252 when no line fits either way",
         "P\xc3\xa4"
         "1",
         "P\xc3\xa4"
         "1",
         cp1252},
        {"the usual length is the ASCII lines' own",
         "45 1\r\n45 2\r\n45 \xc3\xa4\r\n45 \xc3\xa4\xc3\xa4",
         "45 1\r\n45 2\r\n45 \xe4\r\n45 \xe4\xe4", utf8},
        {"UTF-16 LE", std::string("\xff\xfe\x33\x00\x30\x00\xe4\x00\x0d\x00\x0a\x00", 12),
         "30\xe4\r\n", utf16},
        {"UTF-16 BE", std::string("\xfe\xff\x00\x35\x00\x38", 6), "58", utf16},
        {"UTF-16 outside the set", std::string("\xff\xfe\x3d\xd8\x00\xde\x41\x00", 8), "?A", utf16},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // convertedFrom names the encoding the bytes were read as, and it is Windows1252 whenever
        // they are kept unchanged.
        const LoadedText loaded = loadedTextToCp1252(c.bytes);
        EXPECT_EQ(loaded.text, c.text);
        EXPECT_EQ(loaded.convertedFrom, c.convertedFrom);
    }
}

} // namespace
} // namespace kubato
