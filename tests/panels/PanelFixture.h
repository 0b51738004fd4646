#pragma once

// Shared set-up of the panel tests: program-load state, the knob grid and
// pictures, preferences at their defaults, a main window that hands out the
// panels under test, and a recorder of everything sent.

#include "support/NullViews.h"
#include "app/Pref_Module.h"
#include "app/ui/Pictures.h"
#include "editor/LMainView.h"
#include "panels/KnobPanelState.h"
#include "panels/ParameterModule.h"
#include "params/ParameterMap.h"
#include "protocol/A____A.h"
#include "support/SendRecorder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <vector>


class FakeMain : public NullLMainView {
public:
    AmpClassView* AmpC() override { return amp; }
    CompClassView* CompC() override { return comp; }
    void setBoostLab(const QByteArray& text) override { boost = text; }
    AmpClassView* amp = nullptr;
    CompClassView* comp = nullptr;
    QByteArray boost;
};

class PanelTest : public ::testing::Test {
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
        LMainSlot::set(&main);
    }
    void TearDown() override { LMainSlot::clear(&main); }

    std::vector<QByteArray> sent() const { return recorder.messages(); }

    FakeMain main;
    SendRecorder recorder;
};
