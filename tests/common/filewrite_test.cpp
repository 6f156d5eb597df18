#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/filewrite.h"
#include "support/testfiles.h"

namespace kubato {
namespace {

// A file written over what stood there holds exactly the new bytes, whether the old file was
// longer, shorter or missing; what cannot be opened or written is reported.
TEST(OverwrittenFile, HoldsExactlyWhatWasWritten)
{
    const test::TempDir dir;
    const std::string text = "KZ;Nr\n1;1\n";
    for (const std::string &before : {std::string(), std::string(5000, 'x'), std::string("y")}) {
        SCOPED_TRACE(before.size());
        const std::string path = dir.path() + "/f" + std::to_string(before.size()) + ".csv";
        if (!before.empty()) {
            std::ofstream(path, std::ios::binary) << before;
        }
        OverwrittenFile file(path);
        ASSERT_TRUE(file.isOpen());
        file.stream() << text;
        EXPECT_TRUE(file.finish());
        EXPECT_EQ(test::readAll(path), text);
    }

    EXPECT_FALSE(OverwrittenFile(dir.path() + "/fehlt/f.csv").isOpen());
    if (std::filesystem::exists("/dev/full")) {
        OverwrittenFile full("/dev/full");
        ASSERT_TRUE(full.isOpen());
        full.stream() << std::string(1 << 20, 'z');
        EXPECT_FALSE(full.finish());
    }
}

} // namespace
} // namespace kubato
