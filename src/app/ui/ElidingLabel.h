#pragma once

#include <QLabel>

// A one-line label that can end a text too long for it in "..." at its own
// edge, showing the whole text as its tool tip then. text() stays the whole
// text. It cuts nothing until told to (setElideMode).
class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setElideMode(Qt::TextElideMode mode);
    Qt::TextElideMode elideMode() const { return m_mode; }

    // The text as drawn in the room the label has now.
    QString shownText() const;
    // What the tool tip shows: the whole text while it is cut, else the
    // label's own tool tip.
    QString tipText() const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QRect textRoom() const;

    Qt::TextElideMode m_mode = Qt::ElideNone;
};
