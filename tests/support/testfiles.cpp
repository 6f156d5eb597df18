/*
 * Creates and removes per-test temporary directories and builds paths under KUBATO_EXAMPLES_DIR
 * and KUBATO_TEST_DATA_DIR. It reads and writes files as raw bytes, and joins or filters recorded
 * lines.
 */
#include "support/testfiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kubato::test {

TempDir::TempDir()
{
    // mkdtemp replaces the trailing XXXXXX inside the buffer it is given, so pattern's own buffer
    // is passed and then kept as the path.
    std::string pattern = (std::filesystem::temp_directory_path() / "kubato-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    mPath = pattern;
}

TempDir::~TempDir()
{
    // Owner permissions are added back first, so a directory a test made read-only is still
    // removed; errors go to ignored so they do not throw from the destructor.
    std::error_code ignored;
    std::filesystem::permissions(mPath, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(mPath, ignored);
}

std::string TempDir::write(const std::string &name, std::string_view bytes) const
{
    const std::string full = mPath + "/" + name;
    // Binary mode keeps CR LF bytes as given, and an existing file of that name is truncated.
    std::ofstream out(full, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return full;
}

std::string examplePath(const std::string &name)
{
    return std::string(KUBATO_EXAMPLES_DIR) + "/" + name;
}

std::string dataPath(const std::string &name)
{
    return std::string(KUBATO_TEST_DATA_DIR) + "/" + name;
}

std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string terminated(const std::vector<std::string> &lines)
{
    std::string text;
    for (const auto &line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::vector<std::string> linesOfKind(const std::vector<std::string> &lines, std::string_view word)
{
    std::vector<std::string> out;
    for (const std::string &line : lines) {
        // The word must be followed by a blank: "text" matches "text 1,2 [a]" but not "textAt" or
        // a bare "text".
        if (line.starts_with(word) && line.size() > word.size() && line[word.size()] == ' ') {
            out.push_back(line);
        }
    }
    return out;
}

} // namespace kubato::test
