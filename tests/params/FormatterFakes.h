/*
 * All the fakes share one CallLog, so a test sees every write from the formatters, across all
 * windows, in the order it happened. FakeKnobs turns a knob-panel view into a recorder named by
 * its path, FakeFX adds the effect panel's extra knobs, repaints, visibility and ranges, and
 * LabelNotes records window labels. Window fakes own their panels and hand them out from their
 * accessors, so a formatter that asks a window for its panel writes into a fake whose prefix, such
 * as LMain.FXC, matches.
 */
#pragma once

// Recording stand-ins for every window and panel the value formatters write.
// Each call is logged in order ("LMain.FXC.ParValue(2,DRY)") and its effect
// kept as state ("LMain.FXC.text[2]" = "DRY"), so tests can look at either.

#include "support/NullViews.h"
#include "editor/LMainView.h"
#include "filterseq/SeqFltView.h"
#include "panels/FXClassView.h"
#include "panels/KnobPanelView.h"
#include "panels/MainClassView.h"
#include "system/ExPedView.h"
#include "system/LHideView.h"
#include "templates/TempAmpView.h"
#include "templates/TempDlyView.h"
#include "templates/TempFXView.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// Two records of the same writes: calls keeps every call in order, repeats included, while state
// keeps only the last value per key.
struct CallLog {
    std::vector<std::string> calls;
    std::map<std::string, std::string> state;

    // Appends the call and overwrites the key, so a later write wins in state while both stay in
    // calls.
    void note(const std::string& call, const std::string& key, const std::string& value)
    {
        calls.push_back(call);
        state[key] = value;
    }
    // The state under key, or "<unset>" when nothing was ever written there.
    std::string at(const std::string& key) const
    {
        auto it = state.find(key);
        return it == state.end() ? "<unset>" : it->second;
    }
    bool called(const std::string& call) const
    {
        // Exact match against whole call strings.
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // Calls that begin with prefix, in order.
    std::vector<std::string> starting(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0)
                out.push_back(c);
        return out;
    }
    // Position of the first call that begins with prefix, -1 when none.
    int firstIndex(const std::string& prefix) const
    {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].rfind(prefix, 0) == 0)
                return int(i);
        return -1;
    }
    // Only the call list is cleared; state stays, so at() still answers with values written
    // earlier.
    void clearCalls() { calls.clear(); }
};

inline std::string str(const QByteArray& b)
{
    // Plain std::string lets texts be joined into keys and compared in EXPECT_EQ.
    return b.toStdString();
}
inline std::string num(int v)
{
    return std::to_string(v);
}

// Base is the view being faked and the name prefixes every call and key: ParValue(2, "DRY") on
// LMain.FXC records the call LMain.FXC.ParValue(2,DRY) and key LMain.FXC.text[2]. The trailing
// bool is not recorded.
template <typename Base>
class FakeKnobs : public Base {
public:
    FakeKnobs(CallLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void ParValue(int k, const QByteArray& t, bool) override
    {
        m_log.note(m_name + ".ParValue(" + num(k) + "," + str(t) + ")", m_name + ".text[" + num(k) + "]", str(t));
    }
    void SetValue(int k, int v, bool) override
    {
        m_log.note(m_name + ".SetValue(" + num(k) + "," + num(v) + ")", m_name + ".value[" + num(k) + "]", num(v));
    }

protected:
    CallLog& m_log;
    std::string m_name;
};

// Takes FakeKnobs' constructor; the E methods record under textE, valueE, rangeE and visibleE so
// the extra knobs stay apart from the numbered ones.
class FakeFX : public FakeKnobs<NullFXClassView> {
public:
    using FakeKnobs::FakeKnobs;
    void ParValueE(int k, const QByteArray& t, bool) override
    {
        m_log.note(m_name + ".ParValueE(" + num(k) + "," + str(t) + ")", m_name + ".textE[" + num(k) + "]", str(t));
    }
    void SetValueE(int k, int v, bool) override
    {
        m_log.note(m_name + ".SetValueE(" + num(k) + "," + num(v) + ")", m_name + ".valueE[" + num(k) + "]", num(v));
    }
    // repaint and repaintE keep only the last index; tests count repaints through the call list
    // instead.
    void Repaint(int k, bool) override { m_log.note(m_name + ".Repaint(" + num(k) + ")", m_name + ".repaint", num(k)); }
    void RepaintE(int k, bool) override { m_log.note(m_name + ".RepaintE(" + num(k) + ")", m_name + ".repaintE", num(k)); }
    void reDraw(bool) override { m_log.note(m_name + ".reDraw", m_name + ".reDraw", "1"); }
    void SetVisible(int k, bool s, bool) override
    {
        // num(s) turns the bool into 0 or 1, which is what tests compare visible[k] against.
        m_log.note(m_name + ".SetVisible(" + num(k) + "," + num(s) + ")", m_name + ".visible[" + num(k) + "]", num(s));
    }
    void SetVisibleE(int k, bool s, bool) override
    {
        m_log.note(m_name + ".SetVisibleE(" + num(k) + "," + num(s) + ")", m_name + ".visibleE[" + num(k) + "]", num(s));
    }
    void SetMinMax(int k, int lo, int hi) override
    {
        // The call text leaves the bounds out, so called(...SetMinMax(4)) matches any range; the
        // range itself lands in state as lo..hi.
        m_log.note(m_name + ".SetMinMax(" + num(k) + ")", m_name + ".range[" + num(k) + "]", num(lo) + ".." + num(hi));
    }
    void SetMinMaxE(int k, int lo, int hi) override
    {
        m_log.note(m_name + ".SetMinMaxE(" + num(k) + ")", m_name + ".rangeE[" + num(k) + "]", num(lo) + ".." + num(hi));
    }
};

// Main panel recorder with the LMain.MainC prefix built in; its methods carry an M suffix.
class FakeMainC : public NullMainClassView {
public:
    explicit FakeMainC(CallLog& log) : m_log(log) {}
    void SetValueM(int p, int v, bool) override
    {
        m_log.note("LMain.MainC.SetValueM(" + num(p) + "," + num(v) + ")", "LMain.MainC.value[" + num(p) + "]", num(v));
    }
    void ParValueM(int k, const QByteArray& t, bool) override
    {
        m_log.note("LMain.MainC.ParValueM(" + num(k) + "," + str(t) + ")", "LMain.MainC.text[" + num(k) + "]", str(t));
    }

private:
    CallLog& m_log;
};

// Label writes shared by the windows: "<Win>.<Label>[i]" = text.
class LabelNotes {
protected:
    LabelNotes(CallLog& log, std::string win) : m_log(log), m_win(std::move(win)) {}
    void label(const std::string& name, int i, const QByteArray& t)
    {
        // An index of -1 leaves the key without brackets, for single labels such as VarLab; the
        // call is recorded as key=text.
        const std::string key = m_win + "." + name + (i >= 0 ? "[" + num(i) + "]" : "");
        m_log.note(key + "=" + str(t), key, str(t));
    }
    CallLog& m_log;
    std::string m_win;
};

// LabelNotes is a private base here, so only these overrides reach label().
class FakeLMain : public NullLMainView, LabelNotes {
public:
    explicit FakeLMain(CallLog& log)
        : LabelNotes(log, "LMain"), fx(log, "LMain.FXC"), amp(log, "LMain.AmpC"), comp(log, "LMain.CompC"),
          dly(log, "LMain.DlyC"), rev(log, "LMain.RevC"), mainC(log)
    {
    }
    FXClassView* FXC() override { return &fx; }
    AmpClassView* AmpC() override { return &amp; }
    CompClassView* CompC() override { return &comp; }
    DlyClassView* DlyC() override { return &dly; }
    RevClassView* RevC() override { return &rev; }
    MainClassView* MainC() override { return &mainC; }

    void setParVVV(int i, const QByteArray& t) override { label("ParVVV", i, t); }
    void setMFXLab(int i, const QByteArray& t) override { label("MFXLab", i, t); }
    void setVarLab(const QByteArray& t) override { label("VarLab", -1, t); }
    void setBoostLab(const QByteArray& t) override { label("BoostLab", -1, t); }
    void setCurBNo(const QByteArray& t) override { label("CurBNo", -1, t); }
    void setCurBName(const QByteArray& t) override { label("CurBName", -1, t); }
    void setOnOffSw(int i, int led) override { label("OnOffSw", i, QByteArray::number(led)); }
    void setParLFXVisible(int i, bool s) override
    {
        // Visibility is kept in lfx as well as logged, so isParLFXVisible answers with what the
        // formatters last set.
        lfx[i] = s;
        label("ParLFX", i, s ? "shown" : "hidden");
    }
    bool isParLFXVisible(int i) const override { return lfx[i]; }

    FakeFX fx;
    FakeKnobs<AmpClassView> amp;
    FakeKnobs<CompClassView> comp;
    FakeKnobs<DlyClassView> dly;
    FakeKnobs<RevClassView> rev;
    FakeMainC mainC;
    bool lfx[3] = {false, false, false}; // the main window creates them hidden
};

// Logs ParLFX visibility but neither keeps it nor overrides isParLFXVisible.
class FakeTempFX : public NullTempFXView, LabelNotes {
public:
    explicit FakeTempFX(CallLog& log) : LabelNotes(log, "TempFX"), fx(log, "TempFX.FXC") {}
    FXClassView* FXC() override { return &fx; }
    void setParVVV(int i, const QByteArray& t) override { label("ParVVV", i, t); }
    void setVarLab(const QByteArray& t) override { label("VarLab", -1, t); }
    void setMFXLab(int i, const QByteArray& t) override { label("MFXLab", i, t); }
    void setParLFXVisible(int i, bool s) override { label("ParLFX", i, s ? "shown" : "hidden"); }
    void setOnOffSw(int i, int led) override { label("OnOffSw", i, QByteArray::number(led)); }
    FakeFX fx;
};

class FakeTempAmp : public NullTempAmpView, LabelNotes {
public:
    // Template amp window with its own recorder under TempAmp.AmpC.
    explicit FakeTempAmp(CallLog& log) : LabelNotes(log, "TempAmp"), amp(log, "TempAmp.AmpC") {}
    AmpClassView* AmpC() override { return &amp; }
    void setParVVV(int i, const QByteArray& t) override { label("ParVVV", i, t); }
    void setBoostLab(const QByteArray& t) override { label("BoostLab", -1, t); }
    void setOnOffSw(int i, int led) override { label("OnOffSw", i, QByteArray::number(led)); }
    FakeKnobs<AmpClassView> amp;
};

class FakeTempDly : public NullTempDlyView, LabelNotes {
public:
    explicit FakeTempDly(CallLog& log) : LabelNotes(log, "TempDly"), dly(log, "TempDly.DlyC") {}
    DlyClassView* DlyC() override { return &dly; }
    void setOnOffSw(int i, int led) override { label("OnOffSw", i, QByteArray::number(led)); }
    FakeKnobs<DlyClassView> dly;
};

class FakeLHide : public NullLHideView, LabelNotes {
public:
    explicit FakeLHide(CallLog& log) : LabelNotes(log, "LHide") {}
    // Only ParV labels of the hidden window are recorded.
    void setParV(int i, const QByteArray& t) override { label("ParV", i, t); }
};

class FakeExPed : public NullExPedView, LabelNotes {
public:
    explicit FakeExPed(CallLog& log) : LabelNotes(log, "ExPed"), exp(log, "ExPed.ExpC") {}
    ExpClassView* ExpC() override { return &exp; }
    void setTmpLab(int i, const QByteArray& t) override { label("TmpLab", i, t); }
    FakeKnobs<ExpClassView> exp;
};

class FakeSFC : public NullSeqFiltContView {
public:
    explicit FakeSFC(CallLog& log) : m_log(log) {}
    void SetValue(int s, int v) override
    {
        // Records each SetValue(s, v) under SeqFlt.SFC[s], with no text.
        m_log.note("SeqFlt.SFC.SetValue(" + num(s) + "," + num(v) + ")", "SeqFlt.SFC[" + num(s) + "]", num(v));
    }

private:
    CallLog& m_log;
};

class FakeSeqFlt : public NullSeqFltView, LabelNotes {
public:
    explicit FakeSeqFlt(CallLog& log) : LabelNotes(log, "SeqFlt"), sfc(log) {}
    SeqFiltContView* SFC() override { return &sfc; }
    // Gen LED state is logged as its number under SeqFlt.Gen[s].
    void setGen(int s, int led) override { label("Gen", s, QByteArray::number(led)); }
    FakeSFC sfc;
};
