#pragma once

// The desktop's clipboard as Windows-1252 texts: they cross as Unicode, lines keep their CR LF.
// The clipboard port (ui/platform/qtclipboard.h) and a text view without a clipboard of its
// own both use it.

#include <string>
#include <string_view>

namespace kubato {

void setSystemClipboardText(std::string_view text);
std::string systemClipboardText();

} // namespace kubato
