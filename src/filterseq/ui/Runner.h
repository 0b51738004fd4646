#pragma once

#include <QImage>
#include <QWidget>

// The play-position strip: a grey strip with one marker at the step the
// unit's clock has reached.
class Runner : public QWidget {
    Q_OBJECT
public:
    explicit Runner(QWidget* parent = nullptr);

    // Clears the strip and puts the marker at step 0..31 (x from FSngPos).
    void RunBar(int step, bool redraw);
    // Left x of the marker drawn last, -1 before the first.
    int markerX() const { return m_marker; }

    QImage BUFF;
    QImage DotP;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_marker = -1;
};
