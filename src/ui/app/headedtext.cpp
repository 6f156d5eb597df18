/*
 * Fills a text edit with the given lines, each in a block of its own, headings bold and body lines
 * regular.
 */
#include "ui/app/headedtext.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include "ui/look/qtencoding.h"
#include "ui/look/qtlook.h"
#include "ui/widgets/windowlook.h"

namespace kubato {

void fillHeadedText(QTextEdit &view, std::span<const HeadedLine> lines)
{
    view.setReadOnly(true);
    view.setUndoRedoEnabled(false);
    view.setAcceptRichText(false);
    view.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setViewColours(view, Qt::black, viewGrey());
    // Clearing first means a repeated call replaces the text instead of appending to it.
    view.clear();

    QTextCursor cursor(view.document());
    QTextCharFormat regular;
    regular.setFontWeight(QFont::Normal);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bool first = true;
    for (const HeadedLine &line : lines) {
        // A new block goes only between lines, so no empty paragraph leads the text.
        if (!first) {
            cursor.insertBlock();
        }
        first = false;
        cursor.insertText(fromCp1252(line.text), line.heading ? bold : regular);
    }
    // The scroll bar is always shown, so the layout does not shift with the text's length.
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Moves the view's own cursor to the start, so the view opens at the first line.
    view.moveCursor(QTextCursor::Start);
}

} // namespace kubato
