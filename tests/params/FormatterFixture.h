#pragma once

// Every window the formatters write, registered as recording fakes, with the
// naming tables filled and the shared state at its program-load values. The
// template, pedal and hidden-parameter windows are registered but "closed"
// until a test sets their flags.

#include "params/FormatterFakes.h"
#include "support/SendRecorder.h"

#include "params/NamingTables.h"
#include "params/ParameterMap.h"
#include "params/SharedCaption.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/A____A.h"

#include <gtest/gtest.h>

class FormatterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        A____A::resetAll();
        Tarq_Functions_3::resetSplitValues();
        Tarq_Functions_2::resetSharedCaption();
        Tarq_Functions_3::Fill_Labels_3();
        LMainSlot::set(&lmain);
        TempFXSlot::set(&tempFX);
        TempAmpSlot::set(&tempAmp);
        TempDlySlot::set(&tempDly);
        LHideSlot::set(&lhide);
        ExPedSlot::set(&exped);
        SeqFltSlot::set(&seqflt);
    }
    void TearDown() override
    {
        LMainSlot::clear(&lmain);
        TempFXSlot::clear(&tempFX);
        TempAmpSlot::clear(&tempAmp);
        TempDlySlot::clear(&tempDly);
        LHideSlot::clear(&lhide);
        ExPedSlot::clear(&exped);
        SeqFltSlot::clear(&seqflt);
        A____A::resetAll();
        Tarq_Functions_3::resetSplitValues();
        Tarq_Functions_2::resetSharedCaption();
    }
    // Shows value v of parameter p as a received dump would: stored, shown, not sent.
    void show(int p, int v)
    {
        A____A::GONOT = true;
        Tarq_Functions_3::SENDTARQPAR(p, v, true);
        A____A::GONOT = false;
    }
    void openAllWindows()
    {
        A____A::TempFXWin = A____A::TempAMPWin = A____A::TempDLYWin = true;
        A____A::Lhide_Win = A____A::ExPed_Win = 1;
    }
    std::string at(const std::string& key) const { return log.at(key); }

    CallLog log;
    FakeLMain lmain{log};
    FakeTempFX tempFX{log};
    FakeTempAmp tempAmp{log};
    FakeTempDly tempDly{log};
    FakeLHide lhide{log};
    FakeExPed exped{log};
    FakeSeqFlt seqflt{log};
    SendRecorder rec;
};
