#pragma once

// Set-up shared by the main, drum-sequence and pedal panel tests: program-load
// state, knob columns and pictures, a recorder of every message sent that also
// notes sends in the panel's event log, and helpers that drive a panel with
// real mouse and wheel events.

#include "app/Pref_Module.h"
#include "app/ui/Pictures.h"
#include "panels/KnobPanelState.h"
#include "panels/ParameterModule.h"
#include "params/ParameterMap.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"
#include "protocol/MidiOut.h"
#include "support/SendRecorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QRect>
#include <QWheelEvent>
#include <QWidget>

#include <string>
#include <vector>


// A panel that notes each frame it draws and each rectangle it invalidates.
template <typename Panel>
class Logged : public Panel {
public:
    explicit Logged(std::vector<std::string>& events)
        : m_events(events)
    {
    }
    void drawBitmap(const QImage& pic, int x, int y, bool refresh) override
    {
        m_events.push_back("draw");
        Panel::drawBitmap(pic, x, y, refresh);
    }
    void reDrawRect(int x, int y, int w, int h, bool erase) override
    {
        invalidated.push_back(QRect(x, y, w, h));
        Panel::reDrawRect(x, y, w, h, erase);
    }
    std::vector<QRect> invalidated;

private:
    std::vector<std::string>& m_events;
};

class SelfPaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        A____A::resetAll();
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        Tarq_Functions_3::resetSplitValues();
        Pref_Module::Pref_Control.fill(0);
        Pref_Module::Pref_Control[0] = 1;
        KnobPanelState::ParValueNOT.fill(false);
        ParameterModule::ParTy = 0;
        for (int k = 0; k <= 10; ++k)
            ParameterModule::Kn_Col[size_t(k)] = 68 * k + 9;
        if (A____A::KNOBimg[0].isNull())
            Pictures::LoadKnob();
        if (A____A::iLedG[0].isNull())
            Pictures::LoadLeds();
        Midi_Module::setSendBackend({[this](bool, const QByteArray& m) {
                                         sent.push_back(m);
                                         events.push_back("send");
                                     },
                                     {}});
    }
    void TearDown() override { Midi_Module::setSendBackend({}); }

    void linearDrag() { Pref_Module::Pref_Control[1] = 1; }
    void circularDrag() { Pref_Module::Pref_Control[1] = 0; }

    // Mouse events as Qt delivers them; press answers whether the panel took it.
    static bool press(QWidget* w, QPoint p)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        return e.isAccepted();
    }
    static void dragTo(QWidget* w, QPoint p)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void release(QWidget* w, QPoint p)
    {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void hover(QWidget* w, QPoint p)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // One notch at p: down > 0 scrolls down (raises a knob), < 0 scrolls up.
    static void wheel(QWidget* w, QPoint p, int down)
    {
        QWheelEvent e(QPointF(p), w->mapToGlobal(QPointF(p)), QPoint(), QPoint(0, down > 0 ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

    std::vector<QByteArray> sent;
    std::vector<std::string> events;
};
