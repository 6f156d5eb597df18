#pragma once

// The look the windows and the pictures share: the fonts they name and the colours of window
// backgrounds and text views. Needs only QtGui, so pictures painted offscreen look as the
// windows do.

#include <QColor>
#include <QFont>

namespace kubato {

// Makes the font names of the windows resolve to fitting fonts: "MS Sans Serif" to a sans
// font of Arial's metrics. ("Courier New" already resolves to Liberation Mono through
// fontconfig.) Call once, before the first window or picture.
void installFontSubstitutes();

QFont msSansSerif(int pointSize);
QFont courierNew(int pointSize);
QFont fontWithPixelHeight(const QString &family, int pixels);

inline QColor silver()
{
    return {192, 192, 192};
}
inline QColor viewGrey()
{
    return {216, 216, 216};
}
inline QColor navy()
{
    return {0, 0, 128};
}

} // namespace kubato
