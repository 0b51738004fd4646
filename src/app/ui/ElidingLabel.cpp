/*
 * Draws a label's text cut to its room with an ellipsis while text() stays whole: shownText
 * decides the drawn string, and paintEvent, event and tipText each compare it with text() to tell
 * whether the label is cut right now, so the answer follows every resize.
 */
#include "app/ui/ElidingLabel.h"

#include "protocol/NameText.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

void ElidingLabel::setElideMode(Qt::TextElideMode mode)
{
    m_mode = mode;
    update();
}

// The contents rectangle less the margin on every side: 100 pixels wide with margin 2 leaves 96.
QRect ElidingLabel::textRoom() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString ElidingLabel::shownText() const
{
    if (m_mode == Qt::ElideNone)
        return text();
    const int room = textRoom().width();
    if (fontMetrics().horizontalAdvance(text()) <= room)
        return text();
    // Blanks at the end of a stored name are drawn as nothing on a left-set
    // label: no reason to cut it, nor to spend the room on them.
    QString whole = text();
    if (!(alignment() & (Qt::AlignHCenter | Qt::AlignRight))) {
        whole = NameText::shown(whole);
        // When it fits once trimmed, the untrimmed text is returned, so paintEvent sees no cut and
        // leaves the drawing to QLabel.
        if (fontMetrics().horizontalAdvance(whole) <= room)
            return text();
    }
    return fontMetrics().elidedText(whole, m_mode, room);
}

QString ElidingLabel::tipText() const
{
    return shownText() != text() ? text() : toolTip();
}

bool ElidingLabel::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(e);
}

void ElidingLabel::paintEvent(QPaintEvent* e)
{
    const QString shown = shownText();
    // Uncut text keeps QLabel's own drawing; cut text is drawn in textRoom, with the alignment
    // mirrored for right-to-left layouts.
    if (shown == text()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    style()->drawItemText(&p, textRoom(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
}
