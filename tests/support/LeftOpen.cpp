#include "support/LeftOpen.h"

LeftOpen::~LeftOpen()
{
    clear();
}

void LeftOpen::clear()
{
    for (const QPointer<QWidget>& w : m_windows)
        delete w.data(); // nothing when it closed and went as it should
    m_windows.clear();
}
