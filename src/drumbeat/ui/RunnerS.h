#pragma once

#include <QImage>
#include <QWidget>

// The play-position bar over the step grid: a grey strip with one red marker
// at the step the unit's drum machine plays. It draws into a buffer that a
// paint copies whole; RunBar runs on every MIDI clock, so it allocates
// nothing and asks for a repaint only when the step shown changes.
class RunnerS : public QWidget {
    Q_OBJECT
public:
    explicit RunnerS(QWidget* parent = nullptr);

    // Clears the buffer and draws the marker of step 0..31 (another step is
    // ignored); with redraw, asks for a repaint when the screen shows another.
    void RunBar(int step, bool redraw);
    // Makes the buffer anew when the bar's size is not the recorded one.
    void init_BUFF();

    const QImage& buffer() const { return BUFF; }
    int gWidth = 0;
    int gHeight = 0;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Event_Open();

    QImage DotP;
    QImage BUFF;
    int m_bufferStep = -1; // the marker in the buffer, -1 none
    int m_shownStep = -1;  // the marker on screen since the last paint
};
