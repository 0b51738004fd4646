// Keys in the windows whose lists send on selection, over the main window as
// the program shows it: Tab moves on from a list without selecting, and in
// the bank windows and the converter a typed letter does nothing (no search,
// no key command, no main-bar shortcut).
#include "EveryWindowFixture.h"

#include "bank/ui/DrmBn.h"
#include "bank/ui/PstBn.h"
#include "conversion/ui/V2V3.h"
#include "drumbeat/ui/LSeq.h"
#include "playlist/ui/Playlist.h"
#include "support/ToolOwner.h"
#include "templates/ui/TempAmp.h"
#include "templates/ui/TempDly.h"
#include "support/ActiveWindow.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

namespace {

using namespace EveryWindowFill;

class ListKeys : public EveryWindowFixture {
protected:
    // A key as typed: the shortcuts are offered it first.
    static void type(QWidget* to, QKeyCombination keys, const QString& text)
    {
        QKeyEvent down(QEvent::KeyPress, keys.key(), keys.keyboardModifiers(), text);
        QApplication::sendEvent(to, &down);
        QKeyEvent up(QEvent::KeyRelease, keys.key(), keys.keyboardModifiers(), text);
        QApplication::sendEvent(to, &up);
    }

    // The rows selected in every list of the window, list by list.
    static std::vector<std::vector<int>> selections(QWidget* window)
    {
        std::vector<std::vector<int>> out;
        for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
            std::vector<int> rows;
            if (v->selectionModel())
                for (const QModelIndex& i : v->selectionModel()->selectedRows())
                    rows.push_back(i.row());
            out.push_back(rows);
        }
        return out;
    }

    std::vector<std::string> sentHex() const
    {
        std::vector<std::string> out;
        for (const auto& m : sent.log)
            out.push_back(hex(m.bytes));
        return out;
    }
};

QWidget* child(QWidget* w, const char* name)
{
    return w->findChild<QWidget*>(QString::fromLatin1(name));
}

struct Target {
    const char* name;
    std::function<QWidget*()> open; // shows the window, answers the control typed into
};

// "m" stepped the amp model and "a" switched the amp from the preset bank
// window; Shift+R and Shift+T are the main bar's; digits and the names'
// first letters would find rows.
TEST_F(ListKeys, ALetterDoesNothingInTheBankWindowsAndTheConverter)
{
    const Target targets[] = {
        {"Preset Bank", [] { return child(shown(PstBn::instance()), "PrGrid"); }},
        {"Drum Beat Bank", [] { return child(shown(DrmBn::instance()), "PrGrid"); }},
        {"converter, converted presets", [] { return child(converter(), "PrGridV3"); }},
        {"converter, converted drum beats", [] { return child(converter(), "DrGridV3"); }},
        {"converter, generation-2 presets", [] { return child(converter(), "PrGridV2"); }},
        {"converter, generation-2 drum beats", [] { return child(converter(), "DrGridV2"); }},
        {"converter, a button", [] { return static_cast<QWidget*>(static_cast<V2V3*>(converter())->PushButton3); }},
        {"converter, Auto send", [] { return static_cast<QWidget*>(static_cast<V2V3*>(converter())->CB1); }},
    };
    // The digits first: typed in a row, they would find "10" (or "100").
    const std::pair<QKeyCombination, const char*> letters[] = {
        {Qt::Key_1, "1"}, {Qt::Key_0, "0"}, {Qt::Key_M, "m"}, {Qt::Key_A, "a"},
        {Qt::Key_B, "b"}, {Qt::Key_K, "k"}, {Qt::Key_S, "s"}, {Qt::Key_X, "x"},
        {Qt::Key_T, "t"}, {Qt::Key_U, "u"}, {Qt::Key_C, "c"}, {Qt::SHIFT | Qt::Key_R, "R"},
        {Qt::SHIFT | Qt::Key_T, "T"},
    };
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        QPointer<QWidget> window;
        {
            QWidget* to = t.open();
            ASSERT_NE(to, nullptr);
            window = to->window();
            // Floating over a window with the main bar, as in the program.
            ToolOwner owner;
            ASSERT_TRUE(owner.adopt(window));
            to->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(to->hasFocus());
            const auto before = selections(window);
            const int pst = A____A::Cur_PST;
            const int seq = A____A::Cur_SEQ;
            sent.clear();
            for (const auto& [keys, text] : letters) {
                SCOPED_TRACE(text);
                type(to, keys, QString::fromLatin1(text));
                EXPECT_EQ(sentHex(), std::vector<std::string>{});
                EXPECT_EQ(selections(window), before);
                sent.clear();
            }
            EXPECT_EQ(owner.runs("MidiReceiveCurrentPreset"), 0) << "Shift+R";
            EXPECT_EQ(A____A::Cur_PST, pst);
            EXPECT_EQ(A____A::Cur_SEQ, seq);
        }
        if (window)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Tab and Shift+Tab in a list that sends on selection move on from the list;
// its selection, and so the unit, stay as they were. Where the list is the
// window's only control the focus has nowhere else to go.
TEST_F(ListKeys, TabMovesOnFromEveryListThatSendsWithoutSelecting)
{
    struct Case {
        Target list;
        bool somewhereElse; // the window has other controls that take the focus
    };
    const Case cases[] = {
        {{"Preset Bank", [] { return child(shown(PstBn::instance()), "PrGrid"); }}, false},
        {{"Drum Beat Bank", [] { return child(shown(DrmBn::instance()), "PrGrid"); }}, false},
        {{"drum beat window", [] { return child(shown(LSeq::instance()), "PrGrid"); }}, false},
        {{"playlist", [] { return static_cast<QWidget*>(static_cast<Playlist*>(playlist())->PyGrid); }}, true},
        {{"converter, converted presets", [] { return child(converter(), "PrGridV3"); }}, true},
        {{"converter, converted drum beats", [] { return child(converter(), "DrGridV3"); }}, true},
        {{"amp templates",
          [] { return child(templates(2, [] { return static_cast<QWidget*>(TempAmp::existing()); }), "LbGrid"); }},
         true},
        {{"delay templates",
          [] { return child(templates(3, [] { return static_cast<QWidget*>(TempDly::existing()); }), "LbGrid"); }},
         true},
    };
    for (const Case& c : cases) {
        for (const bool back : {false, true}) {
            SCOPED_TRACE(std::string(c.list.name) + (back ? ", Shift+Tab" : ", Tab"));
            auto* list = qobject_cast<QAbstractItemView*>(c.list.open());
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(ActiveWindow::make(list->window()));
            list->setCurrentIndex(list->model()->index(1, 1));
            ASSERT_EQ(list->selectionModel()->selectedRows().size(), 1);
            list->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(list->hasFocus());
            sent.clear();
            const QModelIndex current = list->currentIndex();
            type(list, back ? Qt::SHIFT | Qt::Key_Backtab : QKeyCombination(Qt::Key_Tab), back ? "" : "\t");
            QApplication::processEvents();
            EXPECT_EQ(sentHex(), std::vector<std::string>{});
            const QModelIndexList rows = list->selectionModel()->selectedRows();
            ASSERT_EQ(rows.size(), 1);
            EXPECT_EQ(rows.first().row(), 1);
            EXPECT_EQ(list->currentIndex(), current);
            if (c.somewhereElse) {
                QWidget* focus = QApplication::focusWidget();
                EXPECT_TRUE(focus && focus != list && !list->isAncestorOf(focus));
            }
        }
    }
}

} // namespace
