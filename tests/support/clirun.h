#pragma once

// kubato-cli run in-process, the way its main() runs it.

#include <sstream>
#include <string>
#include <vector>

#include "cli.h"

namespace kubato::test {

struct CliResult {
    int code = 0;
    std::string out;
    std::string err;
};

inline CliResult kubatoCli(const std::vector<std::string> &args)
{
    std::ostringstream out, err;
    const int code = runCli(args, out, err);
    return {code, out.str(), err.str()};
}

} // namespace kubato::test
