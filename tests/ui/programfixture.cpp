/*
 * Collects the lines a text view shows into one LF-joined text, and splits it back into
 * Windows-1252 lines for checking the message window.
 */
#include "ui/programfixture.h"

#include <QStringList>

#include "ui/look/qtencoding.h"

namespace kubato::test {

QString shownText(const FixedTextView &view)
{
    QStringList lines;
    for (long i = 0; i < view.lineCount(); ++i) {
        lines << view.lineText(i);
    }
    return lines.join(u'\n');
}

std::vector<std::string> ProgramFixture::messageLines(TMessForm &mess)
{
    std::vector<std::string> lines;
    const QString text = shownText(*control<FixedTextView>(mess, "MessEdit"));
    // A view with no lines still yields one empty string, because splitting an empty text keeps
    // its single empty part.
    for (const QString &line : text.split(u'\n')) {
        lines.push_back(toCp1252(line));
    }
    return lines;
}

} // namespace kubato::test
