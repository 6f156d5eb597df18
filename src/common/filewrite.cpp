#include "common/filewrite.h"

#include <filesystem>
#include <system_error>

namespace kubato {

OverwrittenFile::OverwrittenFile(const std::string &path) : mPath(path)
{
    // Only a regular file is overwritten in place; anything else (a device, a pipe) is
    // opened as a plain output.
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        mOut.open(path, std::ios::binary | std::ios::in | std::ios::out);
        mInPlace = mOut.is_open();
    }
    if (!mInPlace) {
        mOut.clear();
        mOut.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
    }
}

bool OverwrittenFile::finish()
{
    mOut.flush();
    bool ok = mOut.good();
    const std::streamoff written = ok ? static_cast<std::streamoff>(mOut.tellp()) : -1;
    mOut.close();
    ok = ok && !mOut.fail();
    if (mInPlace) {
        // Cut behind the bytes written; after a failure the whole former content goes, as
        // it would have with truncation at the start.
        std::error_code error;
        std::filesystem::resize_file(mPath, written >= 0 ? static_cast<std::uintmax_t>(written) : 0,
                                     error);
        ok = ok && !error;
    }
    return ok;
}

} // namespace kubato
