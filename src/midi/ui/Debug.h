#pragma once

#include "midi/DebugView.h"

#include <QByteArray>
#include <QWidget>

#include <deque>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The SysEx traffic monitor "Debug": received and sent messages as hex lines.
class Debug : public QWidget, public DebugView {
    Q_OBJECT
public:
    // The log keeps this many lines; older ones are dropped so a long session
    // stays fast.
    static constexpr int kMaxLines = 5000;

    // Lets DebugSlot create the window (shown) on the first logging call.
    static void registerView();
    // The window, created and shown when there is none.
    static Debug* instance();

    ~Debug() override;

    void PrintXR(const QByteArray& msg) override;
    void PrintXS(const QByteArray& msg) override;
    void bringToFront() override;
    void ClearD();

    // Further output, appended to the shown text only (the log is untouched).
    void Print(const QByteArray& s);
    void PrintI(int n);
    void PrintX(const QByteArray& s);
    void PrintC(int a, int b, int c);
    void PrintS(const QByteArray& s);
    void PrintIL(int n);
    void PrintXL(const QByteArray& s, int n);

    void BevelButton1_Action(); // Copy
    void BevelButton2_Action(); // Clear

    // The log: every line since creation or the last Clear, CR LF ended.
    QByteArray DebStr() const;

    QPushButton* BevelButton1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* BevelButton2 = nullptr;
    // Messages the MIDI input had to drop because they came in faster than
    // they were handled (a full input buffer), since the program started.
    QLabel* LostLab = nullptr;

private:
    Debug();
    void addLine(const QByteArray& line);
    void appendShown(const QByteArray& text);
    QByteArray lineEnd() const;
    void showLost();

    std::deque<QByteArray> m_lines;
    // True once the shown text is no longer the log (typed into, or Print*):
    // the next line then shows the log anew instead of being appended.
    bool m_shownDiffers = false;
    bool m_writing = false;
};
