/*
 * Builds the three-button question box and reports which button closed it. Each button's click
 * records its index both in the dialog and in A____A::OKselect before accepting; ask runs one
 * dialog modally over the active window and returns that index.
 */
#include "app/ui/MesQ.h"

#include "app/ui/UiFont.h"
#include "protocol/A____A.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

MesQ::MesQ(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Vexoratarq SE");
    setFixedSize(327, 88);
    setFont(UiFont::system(12));

    Label = new QLabel("-", this);
    Label->setGeometry(7, 6, 316, 48);
    Label->setAlignment(Qt::AlignCenter);
    Label->setWordWrap(false);
    Label->setStyleSheet("color: black;");

    struct Btn {
        int index;
        int left;
        const char* caption;
    };
    // The buttons sit left to right as NO, Cancel, OK, while their indexes are 2, 0 and 1.
    for (const Btn& b : {Btn{2, 43, "&NO"}, Btn{0, 126, "&Cancel"}, Btn{1, 213, "&OK"}}) {
        auto* p = new QPushButton(b.caption, this);
        p->setGeometry(b.left, 59, 75, 24);
        // Without auto-default, Return goes to OK, the default button, whichever button has focus.
        p->setAutoDefault(false);
        const int i = b.index;
        connect(p, &QPushButton::clicked, this, [this, i] { cmdOK_Action(i); });
        cmdOK[i] = p;
    }
    cmdOK[1]->setDefault(true);
}

void MesQ::setQuestion(const QByteArray& text)
{
    Label->setText(QString::fromLatin1(text));
}

void MesQ::cmdOK_Action(int index)
{
    m_answer = index;
    A____A::OKselect = index;
    accept();
}

int MesQ::ask(const QByteArray& text)
{
    MesQ dlg(QApplication::activeWindow());
    dlg.setQuestion(text);
    dlg.exec();
    return dlg.answer();
}
