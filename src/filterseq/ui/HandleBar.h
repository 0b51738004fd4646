#pragma once

#include <QRect>
#include <QWidget>

#include <functional>

// A brown bar with a yellow handle in it: the rotation and offset bars. The
// bar takes the mouse; the handle only shows where it is (and the drawing
// cursor over it). Positions are window coordinates, as the tools count them.
class HandleBar : public QWidget {
    Q_OBJECT
public:
    explicit HandleBar(QWidget* parent = nullptr);

    void setHandle(const QRect& windowRect);
    QRect handle() const { return m_handle; }

    // Press at (x, y) relative to the bar; true starts a drag.
    std::function<bool(int x, int y)> onMouseDown;
    std::function<void(int x, int y)> onMouseDrag;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QRect handleInBar() const;

    QRect m_handle;
    bool m_dragging = false;
    QPoint m_last{-1, -1};
};
