/*
 * Implements the single main window and the setters that core code uses to write on it. The
 * instance sits in a guarded pointer: instance() creates it on first need, existing() never does,
 * and both read null again once the window is deleted. Controls are found by name and array index
 * in the table the constructor fills, then cast to a label or a canvas. Lamp setters pick a
 * picture for each state from LMainPictures. The destructor hands this window back through
 * LMainSlot::clear, the slot the constructor filled with set().
 */
#include "editor/ui/LMain.h"

#include "app/App.h"
#include "app/ui/IntroCon.h"
#include "editor/ui/CapLabel.h"
#include "editor/ui/LMainPictures.h"
#include "editor/ui/PicCanvas.h"
#include "panels/ui/AmpClass.h"
#include "panels/ui/CompClass.h"
#include "panels/ui/DlyClass.h"
#include "panels/ui/FXClass.h"
#include "panels/ui/MainClass.h"
#include "panels/ui/RevClass.h"

#include <QFile>
#include <QMenuBar>
#include <QPointer>

namespace {

// QPointer clears itself when the window is deleted, so after discard() existing() returns null
// and instance() builds a fresh window.
QPointer<LMain> g_instance;

QByteArray readResource(const char* name)
{
    // A missing or unreadable resource gives an empty array, not an error; the callers keep that
    // result for the whole run.
    QFile f(App::resourcePath(QString::fromLatin1(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

LMain* LMain::instance()
{
    if (!g_instance)
        g_instance = new LMain;
    return g_instance;
}

LMain* LMain::existing()
{
    return g_instance;
}

void LMain::discard()
{
    delete g_instance.data();
}

LMain::MenuBarBuilder& LMain::menuBarBuilder()
{
    // Function-local static. The constructor calls the builder once, so a builder set after the
    // first instance has no effect on that window.
    static MenuBarBuilder b;
    return b;
}

void LMain::setMenuBarBuilder(MenuBarBuilder builder)
{
    menuBarBuilder() = std::move(builder);
}

LMain::Hooks& LMain::hooks()
{
    static Hooks h;
    return h;
}

const QByteArray& LMain::IniDrm()
{
    // Read on the first call only. Later calls return the same bytes, even if the file changes on
    // disk.
    static const QByteArray data = readResource("IniDrm.dat");
    return data;
}

const QByteArray& LMain::IniMain()
{
    static const QByteArray data = readResource("IniMain.dat");
    return data;
}

LMain::~LMain()
{
    LMainSlot::clear(this);
}

QWidget* LMain::control(const char* name, int index) const
{
    // The key is name plus index, and single controls are stored with index -1. Asking for an
    // array control without its index therefore finds nothing and gives nullptr.
    return m_controls.value({QByteArray(name), index}, nullptr);
}

CapLabel* LMain::label(const char* name, int index) const
{
    // qobject_cast gives nullptr both for a missing control and for one of another kind, such as a
    // panel under that name.
    return qobject_cast<CapLabel*>(control(name, index));
}

PicCanvas* LMain::canvas(const char* name, int index) const
{
    return qobject_cast<PicCanvas*>(control(name, index));
}

void LMain::setStatus(const QByteArray& text)
{
    // Checked for null because StatusNotice may call this for any window registered in the slot.
    if (auto* l = label("Status"))
        l->setText(QString::fromLatin1(text));
}

void LMain::setCurPNo(const QByteArray& text)
{
    label("CurPNo")->setText(QString::fromLatin1(text));
}

void LMain::setCurPName(const QByteArray& text)
{
    label("CurPName")->setText(QString::fromLatin1(text));
}

void LMain::setCurBNo(const QByteArray& text)
{
    label("CurBNo")->setText(QString::fromLatin1(text));
}

void LMain::setCurBName(const QByteArray& text)
{
    label("CurBName")->setText(QString::fromLatin1(text));
}

QByteArray LMain::curBName() const
{
    return label("CurBName")->text().toLatin1();
}

QByteArray LMain::curPName() const
{
    return label("CurPName")->text().toLatin1();
}

FXClassView* LMain::FXC() { return m_fx; }
AmpClassView* LMain::AmpC() { return m_amp; }
CompClassView* LMain::CompC() { return m_comp; }
DlyClassView* LMain::DlyC() { return m_dly; }
RevClassView* LMain::RevC() { return m_rev; }

MainClassView* LMain::MainC()
{
    return m_main;
}

void LMain::setParVVV(int index, const QByteArray& text)
{
    if (auto* l = label("ParVVV", index))
        l->setText(QString::fromLatin1(text));
}

void LMain::setMFXLab(int index, const QByteArray& text)
{
    if (auto* l = label("MFXLab", index))
        l->setText(QString::fromLatin1(text));
}

void LMain::setVarLab(const QByteArray& text)
{
    // Variation names are UTF-8 ("¼").
    label("VarLab")->setText(QString::fromUtf8(text));
}

void LMain::setBoostLab(const QByteArray& text)
{
    label("BoostLab")->setText(QString::fromLatin1(text));
}

void LMain::setParLFXVisible(int index, bool shown)
{
    // Only indices 0..2 have a label. Any other index is ignored here and reads as hidden below.
    static const char* const names[] = {"ParLFX0", "ParLFX1", "ParLFX2"};
    if (index >= 0 && index <= 2)
        label(names[index])->setVisible(shown);
}

bool LMain::isParLFXVisible(int index) const
{
    static const char* const names[] = {"ParLFX0", "ParLFX1", "ParLFX2"};
    // isHidden tests the label's own flag, so the answer is right even before the window is shown.
    // isVisible would be false for every label until then.
    return index >= 0 && index <= 2 && !label(names[index])->isHidden();
}

void LMain::setOnOffSw(int index, int led)
{
    // Any nonzero led lights the lamp; for example 2 counts the same as 1.
    if (auto* c = canvas("OnOffSw", index))
        c->setBackdrop(LMainPictures::redLed(led != 0));
}

void LMain::setSourceSw(int i, bool lit)
{
    if (auto* c = canvas("SourceSw", i))
        c->setBackdrop(LMainPictures::redLed(lit));
}

void LMain::setParLedM(int i, bool lit)
{
    // The green lamp in its lit and unlit pictures. SeqLed and PedLed below use the red pair.
    if (auto* c = canvas("ParLedM", i))
        c->setBackdrop(LMainPictures::named(lit ? "IledGx1.bmp" : "IledGx0.bmp"));
}

void LMain::setSeqLed(bool on)
{
    canvas("SeqLed")->setBackdrop(LMainPictures::named(on ? "IRedLg1.bmp" : "IRedLg0.bmp"));
}

void LMain::setPedLed(bool on)
{
    canvas("PedLed")->setBackdrop(LMainPictures::named(on ? "IRedLg1.bmp" : "IRedLg0.bmp"));
}
