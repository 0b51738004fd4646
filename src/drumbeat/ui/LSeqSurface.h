#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// The drum beat window's own surface: it shows the window's backdrop and
// raises the window's press, drag and release, in window coordinates. A press
// the handler keeps holds the mouse, so the drag follows the pointer also
// beyond the window, until the release.
class LSeqSurface : public QWidget {
    Q_OBJECT
public:
    explicit LSeqSurface(QWidget* parent = nullptr);

    void setBackdrop(const QImage& picture);

    std::function<bool(int x, int y)> onMouseDown;
    std::function<void(int x, int y)> onMouseDrag;
    std::function<void(int x, int y)> onMouseUp;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage m_backdrop;
    bool m_kept = false;
};
