#include "editor/StatusNotice.h"

#include "editor/LMainView.h"

#include <utility>

namespace StatusNotice {

namespace {
QByteArray g_pending;
} // namespace

void show(const QByteArray& text)
{
    if (LMainView* v = LMainSlot::peek()) {
        g_pending.clear();
        v->setStatus(text);
    } else {
        g_pending = text;
    }
}

QByteArray takePending()
{
    return std::exchange(g_pending, QByteArray());
}

} // namespace StatusNotice
