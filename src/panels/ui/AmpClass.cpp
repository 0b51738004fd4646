/*
 * Builds the amp panel: six knobs in a row on a skinned background, plus frames for two labels
 * that the host window places over the panel. A pair of static callbacks, one for the main window
 * and one for the template window, reports where those labels lie. InitBack turns their host
 * coordinates into panel coordinates before it draws. The constructor fixes the scan range and
 * paint order. Initialize then creates, opens and enables the knobs and ends by painting the
 * background. Edits go out through ParameterModule::X_ValueChanged, and each shown value is
 * announced with the ValueChanged signal.
 */
#include "panels/ui/AmpClass.h"

#include "panels/ParameterA.h"
#include "panels/ParameterModule.h"
#include "panels/ui/Graphics_Module.h"
#include "panels/ui/ListArrows.h"
#include "panels/ui/NamedPictures.h"

#include <QApplication>
#include <QPainter>

namespace {

// Two function-local statics, one per window, so setHostLabels and hostLabels always reach the
// same slot for the same inTemp; an empty function means the window has not registered.
std::function<AmpClass::HostLabels()>& host(bool inTemp)
{
    static std::function<AmpClass::HostLabels()> main;
    static std::function<AmpClass::HostLabels()> temp;
    return inTemp ? temp : main;
}

} // namespace

void AmpClass::setHostLabels(bool inTemp, std::function<HostLabels()> labels)
{
    host(inTemp) = std::move(labels);
}

AmpClass::HostLabels AmpClass::hostLabels(bool inTemp)
{
    // A registered callback wins. Otherwise the fixed rectangles below are used, and their panel
    // widths (423 and 409) match the widths the constructor resizes to.
    if (const auto& h = host(inTemp))
        return h();
    if (inTemp)
        return {QRect(2, 0, 423, 122), QRect(82, 21, 255, 14), QRect(352, 21, 57, 16)};
    return {QRect(4, 184, 409, 122), QRect(82, 205, 260, 14), QRect(352, 205, 48, 16)};
}

AmpClass::AmpClass(QWidget* parent, bool inTemp)
    : KnobPanel(parent)
    , InTemp(inTemp)
{
    // The height of 122 matches the panel rectangles in hostLabels' fallbacks.
    resize(inTemp ? 423 : 409, 122);
    m_scanFirst = 8;
    m_scanLast = 18;
    m_kind = ParameterModule::PresetKnob;
    m_paintOrder = {17, 12, 13, 14, 15, 16};
    Event_Open();
    if (!InTemp)
        setMainSection(ParameterModule::MainSection::Amp);
}

void AmpClass::Initialize()
{
    const auto& col = ParameterModule::Kn_Col;
    makeKnob<ParameterA>(12, col[0], 56, 99, 0);
    makeKnob<ParameterA>(13, col[1], 56, 99, 0);
    makeKnob<ParameterA>(14, col[2], 56, 99, 0);
    makeKnob<ParameterA>(15, col[3], 56, 99, 0);
    makeKnob<ParameterA>(17, col[4], 56, 99, 0);
    // The small post-treble knob stands 5 pixels left of its column.
    makeKnob<ParameterA>(16, col[5] - 5, 56, 9, 5);
    // Every knob is opened before any is switched on, both in the same order as m_paintOrder.
    for (int i : {17, 12, 13, 14, 15, 16})
        ParNSH.at(i)->Open(i);
    for (int i : {17, 12, 13, 14, 15, 16})
        ParNSH.setOn(i, true);
    InitBack();
}

void AmpClass::InitBack()
{
    const auto& col = ParameterModule::Kn_Col;
    Graphics_Module::PunchSkin(BUFF);
    {
        // Each painter lives in its own block, so it ends before PunchSkin, another painter or
        // PunchLabel works on BUFF; Qt lets only one painter paint an image at a time.
        QPainter g(&BUFF);
        const QImage well = NamedPictures::opaque("KnobAMask.bmp");
        for (int k = 0; k <= 4; ++k)
            g.drawImage(col[size_t(k)] + 5, 56, well);
        g.drawImage(col[5], 56, NamedPictures::opaque("sKnobAMask.bmp"));
    }
    m_bghFont = QApplication::font();
    const HostLabels h = hostLabels(InTemp);
    // The combo background starts 3 pixels up and left of the model label. With the main fallback,
    // (82 - 4 - 3, 205 - 184 - 3) = (75, 18); it is 20 high around the 14-high label, so there are
    // 3 pixels above and below.
    const QPoint combo(h.model.left() - h.panel.left() - 3, h.model.top() - h.panel.top() - 3);
    {
        QPainter g(&BUFF);
        g.drawImage(combo, Graphics_Module::ComboBack(h.model.width(), 20));
    }
    // The boost label in panel coordinates: for the main fallback, (352 - 4, 205 - 184) = (348,
    // 21), 48 by 16.
    const QRect boost = h.boost.translated(-h.panel.topLeft());
    const QRect boostArrow =
        Graphics_Module::PunchLabel(BUFF, boost.left(), boost.top(), boost.width(), boost.height());
    // comboArrow is relative to the combo background, so it is shifted by the same offset; both
    // arrow rectangles are registered with ListArrows.
    ListArrows::note(this, {Graphics_Module::comboArrow(h.model.width(), 20).translated(combo), boostArrow});
}

void AmpClass::ParValue(int i, const QByteArray& text, bool refresh)
{
    KnobPanel::ParValue(i, text, refresh);
}

void AmpClass::SetValue(int i, int v, bool refresh)
{
    KnobPanel::SetValue(i, v, refresh);
}

void AmpClass::route(int i, int v)
{
    ParameterModule::X_ValueChanged(i, v);
}

void AmpClass::valueShown(int i)
{
    emit ValueChanged(i);
}
