#include "editor/ui/LMain.h"

#include <QStatusBar>

LMain* LMain::instance()
{
    static LMain* w = new LMain;
    return w;
}

LMain::LMain()
{
    setWindowTitle("Vexoratarq III SE");
    setFixedSize(1010, 431);
    m_status = new QLabel(this);
    statusBar()->addWidget(m_status, 1);
    LMainSlot::set(this);
}

void LMain::setStatus(const QByteArray& text)
{
    m_status->setText(QString::fromLatin1(text));
}
