/*
 * Converts Windows-1252 strings to and from the desktop clipboard's Unicode text through
 * qtencoding.
 */
#include "ui/look/systemclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "ui/look/qtencoding.h"

namespace kubato {

void setSystemClipboardText(std::string_view text)
{
    QGuiApplication::clipboard()->setText(fromCp1252(text));
}

std::string systemClipboardText()
{
    // Characters that Windows-1252 lacks come back as '?'.
    return toCp1252(QGuiApplication::clipboard()->text());
}

} // namespace kubato
