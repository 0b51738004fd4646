#pragma once

#include <QImage>
#include <QWidget>

// A picture that takes no mouse: the step LEDs and level thumbs. A press on
// one reaches what lies below (the lane, or the window's surface).
class SeqPicture : public QWidget {
    Q_OBJECT
public:
    explicit SeqPicture(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_picture;
};
