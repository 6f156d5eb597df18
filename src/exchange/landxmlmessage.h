#pragma once

// The pieces of the LandXML findings that the reader and the conversion share: a text of the
// file as a message quotes it, and the line a finding names.

#include <string>
#include <string_view>

namespace kubato {

// A text of the file in a message: Windows-1252, at most 40 characters, in double quotes.
std::string quotedFileText(std::string_view utf8);

// A finding (Windows-1252) headed by the line of the file it is about.
std::string atFileLine(unsigned long line, std::string_view message);

} // namespace kubato
