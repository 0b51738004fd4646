#pragma once

#include <QPoint>
#include <QWidget>

// The line of line mode, drawn over the bars; the mouse goes through it.
class RubberLine : public QWidget {
    Q_OBJECT
public:
    explicit RubberLine(QWidget* parent = nullptr);

    // Ends in the parent's coordinates.
    void setEnds(QPoint a, QPoint b);
    QPoint end1() const { return m_a; }
    QPoint end2() const { return m_b; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPoint m_a, m_b;
};
