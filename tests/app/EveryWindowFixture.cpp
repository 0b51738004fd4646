#include "EveryWindowFixture.h"

#include "conversion/ConverterFixture.h"

#include "app/Shell.h"
#include "app/ui/AppShell.h"
#include "app/ui/UiFont.h"
#include "bank/ui/M_TRN.h"
#include "bank/ui/M_UP.h"
#include "conversion/V2V3Module.h"
#include "conversion/ui/V2V3.h"
#include "mapping/CNtMapModule.h"
#include "mapping/Key_Piano_Module.h"
#include "mapping/ui/CntSetup.h"
#include "mapping/ui/DrumMapWin.h"
#include "midi/Midi_Module.h"
#include "midi/ui/MIDI_IO.h"
#include "params/ShortNames.h"
#include "playlist/ui/Playlist.h"
#include "templates/Templates_Module.h"

#include <QFontMetrics>

#include <algorithm>
#include <functional>

void EveryWindowFixture::SetUp()
{
    EditorFixture::SetUp();
    AppShell::registerHooks();
    const QByteArray drum = EveryWindowFill::widestDrumName();
    for (int s = 0; s < 200; ++s) {
        // Stored names are padded with blanks to their 50-byte field.
        A____A::TARQ_SEQ[size_t(s)]->Name = drum.leftJustified(50, ' ');
        A____A::TARQ_PRG[size_t(s)]->Name = EveryWindowFill::PresetName.leftJustified(50, ' ');
    }
    A____A::Cur_PST = A____A::Cur_SEQ = 199;
    // The note names of the drum kit list, as the start-up fills them.
    Key_Piano_Module::LoadKeyList();
    A____A::V2HEAD = QByteArray::fromHex("F00001370201");
    A____A::NL = "\r";
    V2V3Module::resetAll();
    theClock = &clock;
    // A message box would mean the window was not filled as meant.
    Shell::setMsgBoxHandler([](const QString& text) { ADD_FAILURE() << "message: " << text.toStdString(); });
}

void EveryWindowFixture::TearDown()
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != w)
            t->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Midi_Module::setSendBackend({});
    Shell::setMsgBoxHandler({});
    V2V3Module::resetAll();
    CNtMapModule::newMap();
    CNtMapModule::DrumNoteMap.fill(0);
    Midi_Module::MIDIPORT_IN_COUNT = Midi_Module::MIDIPORT_OUT_COUNT = 0;
    theClock = nullptr;
    // The hooks gave every main window made from now on the main bar: a later
    // test's own main window is a bare one.
    LMain::setMenuBarBuilder({});
    EditorFixture::TearDown();
}

namespace EveryWindowFill {

QByteArray widestDrumName()
{
    const QFontMetrics fm(UiFont::system(12));
    QByteArray values(44, '\0');
    for (int lane = 0; lane < 4; ++lane) {
        int best = 0;
        for (int s = 0; s <= 12; ++s)
            if (fm.horizontalAdvance(QString::fromLatin1(A____A::lab_SAMS[lane][s])) >
                fm.horizontalAdvance(QString::fromLatin1(A____A::lab_SAMS[lane][best])))
                best = s;
        values[4 + lane] = char(best * 10);
    }
    values[8] = char(244);
    return Tarq_Functions_3::GetSeqName(values);
}

QByteArray dump(int type, const QByteArray& values)
{
    return A____A::QHEAD + char(type) + TARQ_Code_Module::PackTarq(values) + char(0xF7);
}

QWidget* shown(QWidget* w)
{
    if (!w)
        return nullptr;
    w->show();
    QApplication::processEvents();
    return w;
}

QWidget* osUpdate(const QByteArray& file)
{
    A____A::SYSEXSTR = file;
    A____A::Update_ON = 1;
    auto* u = new M_UP(LMain::instance());
    u->ShowModal();
    return u;
}

QWidget* transmit(int type, int update)
{
    A____A::Receive_TYPE = type;
    A____A::Update_ON = update;
    auto* t = new M_TRN(LMain::instance());
    t->ShowModal();
    return t;
}

// A template list of names as long as the bank's.
QWidget* templates(int kind, QWidget* (*existing)())
{
    const int length = Templates_Module::recordLength(kind);
    for (int i = 0; i < 3; ++i) {
        QByteArray r(length - 50, '\0');
        A____A::TEMPPAR[size_t(kind)][size_t(i)] = r + widestDrumName().leftJustified(50, ' ');
    }
    A____A::TEMPPARCol[size_t(kind)] = 3;
    Templates_Module::SHOWTempl(kind);
    Templates_Module::DISPLAYALLTempl(kind);
    return shown(existing());
}

// The converter's four lists, filled from a generation-2 bank and converted.
QWidget* converter()
{
    V2V3* w = V2V3::create();
    QByteArray f;
    for (int i = 0; i < 100; ++i)
        f += v2Message(2, v2Preset(i));
    for (int i = 0; i < 100; ++i)
        f += v2Message(3, v2Drum(i));
    EXPECT_TRUE(V2V3Module::SortV2File(f));
    V2V3Module::PresetRun();
    V2V3Module::DrumRun();
    return shown(w);
}

namespace {

// Indexes of a table's texts, the widest first.
std::vector<int> widestFirst(const std::function<QByteArray(int)>& text, int count)
{
    const QFontMetrics fm(UiFont::system(12));
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return fm.horizontalAdvance(QString::fromLatin1(text(a))) > fm.horizontalAdvance(QString::fromLatin1(text(b)));
    });
    return order;
}

} // namespace

// The 36 rows shown hold the widest controller names and every target.
QWidget* controllerMap()
{
    const auto controllers = widestFirst([](int n) { return CNtMapModule::CCCol[size_t(n)]; }, 128);
    for (size_t r = 0; r < 36; ++r) {
        CNtMapModule::CCMapNo[r] = controllers[r];
        CNtMapModule::CCMapCh[r] = 15;
        CNtMapModule::CCMapPar[0][r] = int(r);
        CNtMapModule::CCMapOn[r] = int(r % 2);
    }
    return shown(CntSetup::instance());
}

// Every drum sound on some note.
QWidget* drumKit()
{
    for (int n = 0; n < 128; ++n)
        CNtMapModule::DrumNoteMap[size_t(n)] = n % 40;
    return shown(DrumMapWin::instance());
}

// A port list of names as long as the systems give.
QWidget* midiSetup()
{
    const char* names[] = {"Vexoratarq III MIDI Interface Port 1", "system:midi_capture_1",
                           "Vexoratarq III:Vexoratarq III MIDI 1 20:0"};
    Midi_Module::MIDIPORT_IN_COUNT = Midi_Module::MIDIPORT_OUT_COUNT = 3;
    for (int i = 0; i < 3; ++i)
        Midi_Module::MIDIPORT_IN_NAME[size_t(i + 1)] = Midi_Module::MIDIPORT_OUT_NAME[size_t(i + 1)] = names[i];
    // Created, not yet shown: the status holds its first text.
    return MIDI_IO::instance();
}

QWidget* playlist()
{
    Playlist* p = Playlist::instance();
    for (int i = 0; i < 30; ++i)
        p->AddItem(dump(0x0B, QByteArray(64, char(i))), dump(0x0D, QByteArray(44, char(i))),
                   PresetName + " / " + widestDrumName());
    return shown(p);
}

} // namespace EveryWindowFill
