/*
 * Makes the fonts the windows name: one family substitution and three font factories.
 */
#include "ui/look/qtlook.h"

namespace kubato {

using namespace Qt::StringLiterals;

void installFontSubstitutes()
{
    // Affects every later QFont that asks for this family, hence the need to run it first.
    QFont::insertSubstitution(u"MS Sans Serif"_s, u"Liberation Sans"_s);
}

QFont msSansSerif(int pointSize)
{
    return QFont(u"MS Sans Serif"_s, pointSize);
}

QFont courierNew(int pointSize)
{
    QFont font(u"Courier New"_s, pointSize);
    // Lets font matching fall back to a monospaced family.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QFont fontWithPixelHeight(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

} // namespace kubato
