#pragma once

#include "app/TickTimer.h"
#include "editor/LMainView.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPair>

#include <functional>
#include <memory>

class AmpClass;
class CapLabel;
class CompClass;
class DlyClass;
class FXClass;
class FXOClass;
class IntroCon;
class MainClass;
class PicCanvas;
class QMenuBar;
class RevClass;

// The main editor window: the current preset by sections, the bank
// positions, the system row, the drum-machine and effect LEDs, the status
// line, and the splash. It exists once; closing it quits the program.
class LMain : public QMainWindow, public LMainView {
    Q_OBJECT
public:
    static LMain* instance();
    // The instance if one exists, without creating it.
    static LMain* existing();
    // Tests start each case from a new window.
    static void discard();

    // The menu bar is built by the menu code; the window installs what the
    // builder gives when it is created (and finds "KeysComputerKeysOn" in it).
    using MenuBarBuilder = std::function<QMenuBar*(LMain*)>;
    static void setMenuBarBuilder(MenuBarBuilder builder);
    static MenuBarBuilder& menuBarBuilder();

    // Windows that the controls open, registered by their subsystems, and the
    // shortcut-key handler. A control whose window is not registered is disabled.
    struct Hooks {
        std::function<void(int x, int y)> PstBn;  // preset bank list at a screen point
        std::function<void(int x, int y)> DrmBn;  // drum-beat bank list
        std::function<void()> LSeq;               // drum beat editor
        std::function<void()> SeqFlt;             // filter sequencer, shown within this window
        std::function<void()> LHide;              // further effect parameters
        std::function<void()> ExPed;              // expression pedals
        std::function<void()> SystemW;            // system settings
        std::function<void(const QByteArray& key)> Komputer;
    };
    static Hooks& hooks();
    // Enables the controls whose windows are registered now.
    void updateOpeners();

    ~LMain() override;

    // The controls by name and array index (-1 for a single control); nullptr
    // for one the window does not create.
    QWidget* control(const char* name, int index = -1) const;
    CapLabel* label(const char* name, int index = -1) const;
    PicCanvas* canvas(const char* name, int index = -1) const;
    // The window's content: every control lies on it, in window coordinates.
    QWidget* body() const { return m_body; }

    // What core code writes on the window.
    void setStatus(const QByteArray& text) override;
    void setCurPNo(const QByteArray& text) override;
    void setCurPName(const QByteArray& text) override;
    void setCurBNo(const QByteArray& text) override;
    void setCurBName(const QByteArray& text) override;
    QByteArray curBName() const override;
    QByteArray curPName() const override;
    FXClassView* FXC() override;
    AmpClassView* AmpC() override;
    CompClassView* CompC() override;
    DlyClassView* DlyC() override;
    RevClassView* RevC() override;
    MainClassView* MainC() override;
    void setParVVV(int index, const QByteArray& text) override;
    void setMFXLab(int index, const QByteArray& text) override;
    void setVarLab(const QByteArray& text) override;
    void setBoostLab(const QByteArray& text) override;
    void setParLFXVisible(int index, bool shown) override;
    bool isParLFXVisible(int index) const override;
    void setOnOffSw(int index, int led) override;
    void setSourceSw(int i, bool lit) override;
    void setParLedM(int i, bool lit) override;
    void setSeqLed(bool on) override;
    void setPedLed(bool on) override;

    // Window events.
    void Event_Open();
    void Event_DropObject(const QList<QString>& paths);
    bool Event_KeyDown(const QString& key);
    void Event_Resized();

    // Methods other windows call.
    void ParameterSensing(bool on) override;
    void Increment(int par, int delta, int min, int max);
    void Pop_CPmenu(const QList<QByteArray>& items);
    void Pop_MenuBank();

    // Menu handlers the shell's windows need.
    bool _AppleAbout_Action();
    bool _FilePreferences_Action();

    // Control handlers; x and y in the control's coordinates.
    void CurPName_MouseDown(int x, int y);
    void CurBName_MouseDown(int x, int y);
    void CurPName_MouseWheel(int deltaX, int deltaY);
    void CurBName_MouseWheel(int deltaX, int deltaY);
    bool LedButton_MouseDown(PicCanvas* c, const QImage& pressed);
    void SourceSw_MouseUp(int index);
    void OnOffSw_MouseUp(int index);
    void ParLedM_MouseUp(int index);
    void SeqLed_MouseUp();
    void PedLed_MouseUp();
    void CheckPS_MouseUp();
    void ButC_MouseUp(int index);
    void ParVVV_MouseDown(int index, int x, int y);
    void ParVVV_MouseWheel(int index, int deltaX, int deltaY);
    void VarLab_MouseDown(int x, int y);
    void VarLab_MouseWheel(int deltaX, int deltaY);
    void MFXLab_MouseDown(int index, int x, int y);
    void BoostLab_MouseDown(int x, int y);

    // Own properties (ParValueNOT lives with the knob panels' state).
    int CMMenuTag = 0;
    bool ParSenON = false;

    std::unique_ptr<TickTimer> Timer1;
    std::unique_ptr<TickTimer> PstTimer;
    std::unique_ptr<TickTimer> TimerIntr;
    IntroCon* IntroPanel = nullptr;

    // The start-up data files, read once and kept for the run.
    static const QByteArray& IniDrm();
    static const QByteArray& IniMain();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    LMain();
    void CreateControls();
    QWidget* makePanel(const char* name);
    void WireHandlers();
    void PCanvas_Open(const char* name);
    QPoint belowOnScreen(const QWidget* w) const;

    QWidget* m_body = nullptr;
    QHash<QPair<QByteArray, int>, QWidget*> m_controls;
    AmpClass* m_amp = nullptr;
    CompClass* m_comp = nullptr;
    DlyClass* m_dly = nullptr;
    FXClass* m_fx = nullptr;
    RevClass* m_rev = nullptr;
    FXOClass* m_fxo = nullptr;
    MainClass* m_main = nullptr;
    bool m_opened = false;
};
