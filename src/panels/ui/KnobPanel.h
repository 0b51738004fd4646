#pragma once

// The knob mechanism every knob panel shares: value objects by parameter
// number, frames picked from the knob pictures, an off-screen buffer that the
// paint event copies whole, value texts on skin strips, the hit test, circular
// or linear dragging by the preference, and wheel steps. A panel supplies its
// knob table, the range its hit test scans, its background and its route, and
// where its rules differ it overrides one of the small hooks below rather than
// the mechanism itself.

#include "panels/KnobTable.h"
#include "panels/ParameterModule.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <optional>
#include <vector>

class KnobPanel : public QWidget {
    Q_OBJECT
public:
    explicit KnobPanel(QWidget* parent = nullptr);
    ~KnobPanel() override;

    // Framework events, in panel coordinates (the Qt handlers forward here).
    // A panel with a second family of knobs dispatches the mouse ones itself.
    virtual bool Event_MouseDown(int x, int y);
    virtual void Event_MouseDrag(int x, int y);
    virtual void Event_MouseUp(int x, int y);
    virtual bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    void Event_Open();
    void Event_Paint(QPainter& g);
    void Event_MouseMove(int x, int y);

    // The panel's operations; x and y of the X_ ones are knob-relative.
    virtual void Initialize() = 0;
    virtual bool X_MouseDown(int i, int x, int y);
    virtual void X_MouseDrag(int i, int x, int y);
    virtual void X_MouseUp(int i, int x, int y);
    virtual bool X_MouseWheel(int i, int x, int y, int deltaX, int deltaY);
    virtual void X_M_Down(int i);
    virtual void ParValue(int i, const QByteArray& text, bool refresh);
    virtual void PaintKnob(int i, bool refresh);
    virtual void Increment(int i, int step);
    virtual void SetValue(int i, int v, bool refresh);
    virtual void Repaint(int i, bool refresh);
    virtual void InitBack() = 0;
    virtual void init_BUFF();
    virtual void drawBitmap(const QImage& pic, int x, int y, bool refresh);
    virtual void reDrawRect(int x, int y, int w, int h, bool erase);

    // The knob under (x, y) of the panel, or -1; sets ParameterModule::ParTy
    // to the kind found when it finds one.
    virtual int FindIndex(int x, int y);

    KnobTable ParNSH;
    int DragPar = 0;
    int BackValue = 0;
    int sValue = 0;
    int nValue = 0;
    int msX = 0;
    int msY = 0;
    int gHeight = 0;
    int gWidth = 0;
    QImage BUFF;

protected:
    // Sends knob i's new value through the panel's routing operation.
    virtual void route(int i, int v) = 0;
    // What a paint composes into the buffer before it is copied out: by
    // default the knobs of the paint order, then their texts.
    virtual void paintContents();
    // Runs after SetValue painted a changed value (the amp panel's event).
    virtual void valueShown(int /*i*/) {}

    // Hooks for the rules in which panels differ.
    // Where the wheel is aimed: by default the last hover position, whatever
    // the position the wheel event reports.
    virtual QPoint wheelAim(int x, int y) const;
    // Amount of one wheel notch: by default the wheel preference.
    virtual int wheelStep() const;
    // Whether a circular drag step with the pointer right on the knob's
    // turning point is ignored (by default it reads as the minimum).
    virtual bool turningPointIgnored() const { return false; }
    // Whether knob i (k) neither keeps nor shows a value text: by default
    // while the preset panels' hiding flag of i is set.
    virtual bool valueTextHidden(int i, const KnobValue& k) const;

    // The start of every press: unblocks, runs the hit test into DragPar and
    // answers it.
    int findPressed(int x, int y);

    // The shared rules on a knob object, for knobs outside ParNSH too.
    // Hidden and blocked knobs take neither a press nor the wheel.
    static bool editable(const KnobValue* k);
    // Press at knob-relative row y: whether the knob takes the drag; a linear
    // drag remembers where it started.
    bool takesDrag(const KnobValue& k, int y);
    // The value a drag step to knob-relative (x, y) gives, if any.
    std::optional<int> dragValue(KnobValue& k, int x, int y);
    // The signed step one wheel event gives k, if any.
    std::optional<int> wheelSteps(const KnobValue* k, int deltaY) const;
    // The value step gives k, if any.
    static std::optional<int> stepValue(const KnobValue& k, int step);
    // Stores v and, when it differs from what k shows, paints k; answers
    // whether it painted.
    bool showValue(KnobValue& k, int v, bool refresh);
    // k's frame for its value; nothing for a blocked or hidden knob.
    void paintFrame(KnobValue& k, bool refresh);
    // k's value text on its strip, kept as its caption.
    void paintValueText(KnobValue& k, const QByteArray& text, bool refresh);

    // Hands ParNSH to the routing module as the main window's knobs of the
    // section (a press anywhere unblocks them), until this panel goes.
    void setMainSection(ParameterModule::MainSection section);

    // Creates a rotary knob of the table. Returns it for panel-specific fields.
    template <typename T>
    T& makeKnob(int i, int left, int top, int max, int kn)
    {
        T& k = ParNSH.create<T>(i);
        k.Left = left;
        k.Top = top;
        k.Width = 60;
        k.Height = 51;
        k.Min = 0;
        k.Max = max;
        k.CntType = KnobValue::RotaryKnob;
        k.kn = kn;
        return k;
    }

    // Knob numbers the hit test scans, the kind it records, and the order in
    // which a paint draws knobs and texts.
    int m_scanFirst = 0;
    int m_scanLast = -1;
    int m_kind = 0;
    std::vector<int> m_paintOrder;
    // The text font of the buffer's graphics; a background may set it.
    QFont m_bghFont;

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    KnobValue* knob(int i) const { return ParNSH.at(i); }
    bool m_claimed = false;
    int m_wheelRest = 0;
    std::optional<ParameterModule::MainSection> m_mainSection;
};
