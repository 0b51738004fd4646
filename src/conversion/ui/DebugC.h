#pragma once

#include <QByteArray>
#include <QRect>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

// "Preset Conversion ": a generation-2 preset and its conversion listed side
// by side. One at a time; closing discards it.
class DebugC : public QWidget {
    Q_OBJECT
public:
    // The open test window, or a new one (shown at once).
    static DebugC* instance();
    static DebugC* existing();
    ~DebugC() override;

    void ClearD();
    void PrintS1(const QByteArray& s);
    void PrintS2(const QByteArray& s);

    // Geometry of the two areas for a content size, while dragging or when done.
    struct Areas {
        QRect text1, text2;
    };
    static Areas layout(int w, int h, bool done);

    // The listings as printed, carriage returns kept.
    QByteArray text1() const { return m_text1; }
    QByteArray text2() const { return m_text2; }

    QLabel* ST1 = nullptr;
    QLabel* ST2 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DebugC();
    QByteArray m_text1, m_text2;
    bool m_shown = false;
};
