/*
 * Paints a two-ball status lamp. When off, the left ball is red; when on, the right ball is green;
 * the other ball is grey. setOn repaints only when the state changes.
 */
#include "ui/app/lamp.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace kubato {

namespace {

void drawBall(QPainter &painter, const QRectF &box, const QColor &colour)
{
    // The highlight centre is shifted up and left by a fifth of the box, with a radius of 0.7 of
    // its width.
    QRadialGradient shade(box.center() - QPointF(box.width() * 0.2, box.height() * 0.2),
                          box.width() * 0.7);
    shade.setColorAt(0, colour.lighter(170));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1, colour.darker(160));
    painter.setPen(QPen(QColor(64, 64, 64), 1));
    painter.setBrush(shade);
    painter.drawEllipse(box);
}

} // namespace

Lamp::Lamp(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Lamp::setOn(bool on)
{
    // Skipping an unchanged state avoids needless repaints.
    if (on != mOn) {
        mOn = on;
        update();
    }
}

void Lamp::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The diameter fits the height with 4 pixels to spare and fits two balls in the width with 8
    // to spare; on a 60 × 20 widget it is min(16, 26) = 16, leaving three equal gaps of about 9.3
    // pixels.
    const double diameter = std::min(height() - 4.0, (width() - 8.0) / 2.0);
    const double top = (height() - diameter) / 2.0;
    const double gap = (width() - 2.0 * diameter) / 3.0;
    const QRectF left(gap, top, diameter, diameter);
    const QRectF right(2.0 * gap + diameter, top, diameter, diameter);
    const QColor grey(160, 160, 160);
    drawBall(painter, left, mOn ? grey : QColor(230, 0, 0));
    drawBall(painter, right, mOn ? QColor(0, 200, 0) : grey);
}

} // namespace kubato
