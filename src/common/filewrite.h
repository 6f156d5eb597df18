#pragma once

// Writing a large file that may already exist. A file of hundreds of megabytes written anew
// over an old one costs far more when the old one is truncated first (its blocks and cached
// pages freed, then taken again) than when it is overwritten from its start and cut to the
// new length at the end; a new file is written as usual.

#include <cstdint>
#include <fstream>
#include <string>

namespace kubato {

class OverwrittenFile {
public:
    // Opens the file for writing from its start, creating it when it does not exist.
    explicit OverwrittenFile(const std::string &path);
    bool isOpen() const { return mOut.is_open() && mOut.good(); }
    std::ostream &stream() { return mOut; }
    // Closes the file and cuts a regular file to the bytes written, so that nothing of its
    // former content stays behind them, also when writing failed; false when anything failed.
    bool finish();

private:
    std::string mPath;
    std::ofstream mOut;
    bool mInPlace = false;
};

} // namespace kubato
