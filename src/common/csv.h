#pragma once

// Fields of the ';'-separated files the program writes for spreadsheets and scripts: a field
// that holds the separator, a quote or a line break is quoted, its quotes doubled; any other
// stands as it is.

#include <string>
#include <string_view>

namespace kubato {

inline void appendCsvField(std::string &out, std::string_view field)
{
    if (field.find_first_of(";\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

} // namespace kubato
