#include "exchange/landxmlmessage.h"

#include "common/cp1252.h"
#include "common/format.h"

namespace kubato {

std::string quotedFileText(std::string_view utf8)
{
    // A character of UTF-8 takes at most four bytes: 160 of them hold the 40 shown.
    std::string text = utf8ToCp1252(utf8.substr(0, 160));
    if (text.size() > 40) {
        text.resize(37);
        text += "...";
    }
    return "\"" + text + "\"";
}

std::string atFileLine(unsigned long line, std::string_view message)
{
    return format("Zeile %lu: ", line) + std::string(message);
}

} // namespace kubato
