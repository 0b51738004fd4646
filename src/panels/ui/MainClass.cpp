/*
 * Main-window panel of three system knobs, built in the constructor through Event_Open, which
 * creates the knobs and then draws the background. The background holds the skin, a rounded frame
 * spanning the host's tempo captions, and the wells. Edits go to ParameterModule::XM_ValueChanged,
 * and a function the main window registers once for all instances tells where its captions lie.
 */
#include "panels/ui/MainClass.h"

#include "panels/ParameterModule.h"
#include "panels/ParameterXM.h"
#include "panels/SelfPaintRules.h"
#include "panels/SelfPaintTables.h"
#include "panels/ui/Graphics_Module.h"
#include "panels/ui/NamedPictures.h"

#include <QApplication>
#include <QPainter>

namespace {

std::function<MainClass::HostLabels()>& host()
{
    // A function-local static, so one registration serves every instance; while it is empty, the
    // fixed rectangles below are used.
    static std::function<MainClass::HostLabels()> h;
    return h;
}

const QColor TempoFrameLine = QColor::fromRgb(0xC0C0C0);

} // namespace

void MainClass::setHostLabels(std::function<HostLabels()> labels)
{
    host() = std::move(labels);
}

MainClass::HostLabels MainClass::hostLabels()
{
    if (const auto& h = host())
        return h();
    return {QRect(352, 26, PanelWidth, PanelHeight), QRect(357, 35, 65, 15), QRect(461, 90, 58, 18)};
}

MainClass::MainClass(QWidget* parent)
    : SelfPaintPanel(parent)
{
    resize(PanelWidth, PanelHeight);
    m_scanFirst = 0;
    m_scanLast = 8;
    m_kind = ParameterModule::MainKnob;
    m_paintOrder = {2, 3, 7};
    Event_Open();
}

void MainClass::Initialize()
{
    // Knobs must exist before InitBack, which reads the Left of knobs 2, 3 and 7.
    makeKnobs<ParameterXM>(SelfPaintTables::MainKnobs());
    InitBack();
}

void MainClass::InitBack()
{
    Graphics_Module::PunchSkin(BUFF);
    m_bghFont = QApplication::font();
    const HostLabels h = hostLabels();
    // The frame is derived from the host's panel and caption rectangles, so it follows wherever
    // the host places them.
    const QRect frame = SelfPaintRules::TempoFrame(h.panel, h.tempo, h.preset);
    QPainter g(&BUFF);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(TempoFrameLine, 1));
    g.setBrush(Qt::NoBrush);
    // Corner arcs of 7 x 7.
    g.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
    g.setRenderHint(QPainter::Antialiasing, false);
    const int row = SelfPaintRules::MainWellRow;
    g.drawImage(ParNSH.at(2)->Left + 5, row, NamedPictures::opaque("KnobAMask.bmp"));
    g.drawImage(ParNSH.at(3)->Left + 5, row, NamedPictures::opaque("KnobAMask.bmp"));
    g.drawImage(ParNSH.at(7)->Left + 5, row, NamedPictures::opaque("sKnobAMask.bmp"));
}

void MainClass::SetValueM(int par, int value, bool refresh)
{
    SetValue(par, value, refresh);
}

void MainClass::ParValueM(int knob, const QByteArray& text, bool refresh)
{
    ParValue(knob, text, refresh);
}

void MainClass::route(int i, int v)
{
    ParameterModule::XM_ValueChanged(i, v);
}
