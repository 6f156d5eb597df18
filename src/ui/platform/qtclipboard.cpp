/*
 * Passes clipboard text both ways straight through the shared system clipboard helpers.
 */
#include "ui/platform/qtclipboard.h"

#include "ui/look/systemclipboard.h"

namespace kubato {

void QtClipboard::setText(std::string_view text)
{
    setSystemClipboardText(text);
}

std::string QtClipboard::text() const
{
    return systemClipboardText();
}

} // namespace kubato
