#include "ui/widgets/windowlook.h"

#include <QScreen>
#include <QWidget>

#include "ui/look/qtlook.h"
#include "ui/widgets/fixedtextview.h"

namespace kubato {

void setSilverBackground(QWidget &widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, silver());
    palette.setColor(QPalette::Button, silver());
    // Disabled captions in the classic dark grey: the style's own is too faint on silver.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void setViewColours(QWidget &view, const QColor &text, const QColor &background)
{
    QPalette palette = view.palette();
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, background);
    view.setPalette(palette);
}

void makeFixedColumnView(FixedTextView &view, int pointSize)
{
    view.setFont(courierNew(pointSize));
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void makeExampleView(FixedTextView &view)
{
    makeFixedColumnView(view, 8);
    setViewColours(view, Qt::black, viewGrey());
    makeReadOnlyView(view);
}

void makeReadOnlyView(FixedTextView &view)
{
    view.setReadOnly(true);
}

void centreOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    // Centred by the window's own size: its frame is known only once it has been shown, and a
    // centre taken from the frame would place a window shown again lower than the first time.
    const QRect area = screen->availableGeometry();
    QRect frame(QPoint(0, 0), window.size());
    frame.moveCenter(area.center());
    window.move(frame.topLeft().x() < area.left() ? area.left() : frame.topLeft().x(),
                frame.topLeft().y() < area.top() ? area.top() : frame.topLeft().y());
}

} // namespace kubato
