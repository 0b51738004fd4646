#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// A control whose look is its backdrop picture: the window's LEDs, picture
// buttons, logo and name-box backgrounds. A press that the handler claims
// keeps the mouse, and the release is delivered wherever the pointer then is.
class PicCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PicCanvas(QWidget* parent = nullptr);

    void setBackdrop(const QImage& picture);
    const QImage& backdrop() const { return m_backdrop; }

    // (x, y) in the control's coordinates; true claims the press.
    std::function<bool(int x, int y)> onMouseDown;
    std::function<void(int x, int y)> onMouseUp;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QImage m_backdrop;
    bool m_claimed = false;
};
