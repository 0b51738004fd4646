/*
 * A single shared pop-up whose 10–100 slider sets a window's opacity in percent and stores it in
 * one slot of TransPar. ShowMe aims it at a window and slot and shows it at a point; each slider
 * change relabels it, applies the opacity and writes the slot. instance makes it on first use, and
 * the QPointer lets it be made anew after discard deletes it.
 */
#include "drumbeat/ui/TransWin.h"

#include "app/ui/UiFont.h"
#include "editor/ui/LMain.h"
#include "protocol/A____A.h"

#include <QLabel>
#include <QPointer>
#include <QSlider>

namespace {
QPointer<TransWin> g_instance;
} // namespace

TransWin* TransWin::instance()
{
    if (!g_instance)
        g_instance = new TransWin;
    return g_instance;
}

void TransWin::discard()
{
    delete g_instance.data();
}

TransWin::TransWin() : QWidget(LMain::existing(), Qt::Popup)
{
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setGeometry(9, 6, 100, 23);
    Slider1->setRange(10, 100);
    Slider1->setValue(100);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(20);
    Slider1->setTracking(true);
    Slider1->setTickPosition(QSlider::NoTicks);
    StaticT = new QLabel(QStringLiteral("0"), this);
    // 34 pixels cut "100 %" short: the label runs on to the window's edge.
    StaticT->setGeometry(121, 6, 38, 20);
    StaticT->setFont(UiFont::system(12));
    StaticT->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Event_Open();
    connect(Slider1, &QSlider::valueChanged, this, &TransWin::Slider1_ValueChanged);
}

void TransWin::Event_Open()
{
    setFixedSize(160, 35);
}

void TransWin::ShowMe(QWidget* target, int index, const QPoint& at)
{
    FFF = target;
    PIndex = index;
    // A stored value of 0 or less leaves the slider where it was, 100 at first. A differing value
    // emits valueChanged, so the target takes that opacity at once.
    if (index >= 0 && index <= 10 && A____A::TransPar[size_t(index)] > 0)
        Slider1->setValue(A____A::TransPar[size_t(index)]);
    // Labelled here too, since an unchanged value emits no signal.
    StaticT->setText(QStringLiteral("%1 %").arg(Slider1->value()));
    move(at);
    show();
    raise();
}

void TransWin::Slider1_ValueChanged(int v)
{
    StaticT->setText(QStringLiteral("%1 %").arg(v));
    // Opacity is a fraction: 45 gives 0.45.
    if (FFF)
        FFF->setWindowOpacity(float(double(v) / 100.0));
    // An index outside 0..10 changes the opacity only.
    if (PIndex >= 0 && PIndex <= 10)
        A____A::TransPar[size_t(PIndex)] = v;
}
