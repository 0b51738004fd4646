#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

// The question box: No, Cancel and OK, the button's index being its answer.
// A fresh dialog is made for every question and destroyed when it closes.
class MesQ : public QDialog {
    Q_OBJECT
public:
    explicit MesQ(QWidget* parent = nullptr);

    void setQuestion(const QByteArray& text);
    // 0 until a button is pressed: closing without one is Cancel.
    int answer() const { return m_answer; }

    // Shows a question modally and answers the button pressed.
    static int ask(const QByteArray& text);

    QLabel* Label = nullptr;
    std::array<QPushButton*, 3> cmdOK{};

private:
    void cmdOK_Action(int index);
    int m_answer = 0;
};
