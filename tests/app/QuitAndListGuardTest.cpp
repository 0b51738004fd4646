#include "app/App.h"
#include "app/ui/SendingListGuard.h"
#include "support/ActiveWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs an action when the watched widget is hidden.
class OnHide : public QObject {
public:
    explicit OnHide(std::function<void()> act) : m_act(std::move(act)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            m_act();
        return false;
    }

private:
    std::function<void()> m_act;
};

void press(QWidget* to, QKeyCombination keys, const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, keys.key(), keys.keyboardModifiers(), text);
    QApplication::sendEvent(to, &down);
    QKeyEvent up(QEvent::KeyRelease, keys.key(), keys.keyboardModifiers(), text);
    QApplication::sendEvent(to, &up);
}

// A guarded list between two buttons, with three editable rows of three
// columns; row 1 selected, and every later selection change counted.
struct ListBetweenButtons {
    explicit ListBetweenButtons(QAbstractItemView* v) : view(v)
    {
        auto* layout = new QHBoxLayout(&window);
        before = new QPushButton("Before", &window);
        layout->addWidget(before);
        view->setParent(&window);
        layout->addWidget(view);
        after = new QPushButton("After", &window);
        layout->addWidget(after);
    }
    void select(int row)
    {
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setCurrentIndex(view->model()->index(row, 0));
        QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, &window,
                         [this] { ++changes; });
        QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, &window,
                         [this] { ++changes; });
    }
    int selectedRow() const
    {
        const QModelIndexList rows = view->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.first().row() : -1;
    }

    QWidget window;
    QAbstractItemView* view;
    QPushButton* before = nullptr;
    QPushButton* after = nullptr;
    int changes = 0;
};

} // namespace

TEST(QuitSavers, RunInOrderAndReplaceByName)
{
    std::vector<int> ran;
    App::addQuitSaver("a", [&] { ran.push_back(1); });
    App::addQuitSaver("b", [&] { ran.push_back(2); });
    App::addQuitSaver("a", [&] { ran.push_back(3); });
    App::runQuitSavers();
    EXPECT_EQ(ran, (std::vector<int>{3, 2}));
    App::removeQuitSaver("a");
    App::removeQuitSaver("b");
    ran.clear();
    App::runQuitSavers();
    EXPECT_TRUE(ran.empty());
}

TEST(SendingListGuard, RightClickDoesNotSelectAndLettersSkipSearch)
{
    QListWidget list;
    for (int i = 0; i < 10; ++i)
        list.addItem(QString("%1 Lead").arg(i, 3, 10, QChar('0')));
    list.resize(200, 300);
    list.show();
    list.setCurrentRow(2);
    int ctxRow = -2;
    QByteArray letters;
    SendingListGuard::install(&list, [&](int row, const QPoint&) { ctxRow = row; },
                              [&](const QByteArray& t) { letters += t; });

    const QRect r5 = list.visualItemRect(list.item(5));
    QMouseEvent press(QEvent::MouseButtonPress, r5.center(), list.viewport()->mapToGlobal(r5.center()),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &press);
    QCoreApplication::processEvents();
    EXPECT_EQ(ctxRow, 5);
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(list.selectedItems().size(), 1);

    QMouseEvent below(QEvent::MouseButtonPress, QPoint(10, 290), list.viewport()->mapToGlobal(QPoint(10, 290)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &below);
    QCoreApplication::processEvents();
    EXPECT_EQ(ctxRow, -1);

    // "0" would find row 0 by type-ahead; it goes to the letter handler.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, "0");
    QApplication::sendEvent(&list, &key);
    EXPECT_EQ(letters, "0");
    EXPECT_EQ(list.currentRow(), 2);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&list, &down);
    EXPECT_EQ(list.currentRow(), 3);
}

// Qt hides a shown list while destroying it, when it is no item view any
// more, and its viewport is destroyed after it: those events pass the guard.
// A right-click and a letter that arrive then must be handed on to nobody,
// and the guard must not call through the half-destroyed list (which the
// undefined-behaviour sanitizer reports).
TEST(SendingListGuard, StandsAsideWhileTheListIsDestroyed)
{
    auto* list = new QListWidget;
    for (int i = 0; i < 10; ++i)
        list->addItem(QString("%1 Lead").arg(i, 3, 10, QChar('0')));
    list->resize(200, 300);
    list->show();
    list->setFocus();
    int contextCalls = 0;
    QByteArray letters;
    SendingListGuard::install(list, [&](int, const QPoint&) { ++contextCalls; },
                              [&](const QByteArray& t) { letters += t; });
    // Taken while the list is whole: later it is only a QObject to us.
    QObject* listObject = list;
    QWidget* viewport = list->viewport();
    const QPoint at = list->visualItemRect(list->item(5)).center();

    auto rightClick = [&] {
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
    };
    auto letter = [&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
        QApplication::sendEvent(listObject, &key);
    };
    // The guard is at work on the whole list.
    rightClick();
    letter();
    QCoreApplication::processEvents();
    ASSERT_EQ(contextCalls, 1);
    ASSERT_EQ(letters, "7");

    int sentWhileDestroyed = 0;
    OnHide whileDestroyed([&] {
        rightClick();
        letter();
        ++sentWhileDestroyed;
    });
    listObject->installEventFilter(&whileDestroyed); // runs before the guard
    delete list;
    QCoreApplication::processEvents();
    EXPECT_GT(sentWhileDestroyed, 0);
    EXPECT_EQ(contextCalls, 1);
    EXPECT_EQ(letters, "7");
}

// A table walks its cells on Tab, selecting each: in a list that sends on
// selection every step would switch the unit. Tab and Shift+Tab leave the
// list instead, with the selection as it was; so does Tab in a cell being
// edited, whose delegate would go on to edit (and select) the next cell.
TEST(SendingListGuard, TabAndShiftTabLeaveTheListAndKeepItsSelection)
{
    struct Case {
        const char* what;
        std::function<QAbstractItemView*()> make;
        bool editing;
    };
    const auto table = [] {
        auto* t = new QTableWidget(3, 3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                t->setItem(r, c, new QTableWidgetItem(QString("%1.%2").arg(r).arg(c)));
        return static_cast<QAbstractItemView*>(t);
    };
    const auto tree = [] {
        auto* t = new QTreeWidget;
        t->setColumnCount(3);
        for (int r = 0; r < 3; ++r) {
            auto* item = new QTreeWidgetItem(t, {QString::number(r), QString("Name %1").arg(r), QString()});
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
        // A tree told to walk its cells, as a table does by default.
        t->setTabKeyNavigation(true);
        return static_cast<QAbstractItemView*>(t);
    };
    const Case cases[] = {
        {"table", table, false},
        {"tree", tree, false},
        {"tree, a name being edited", tree, true},
    };
    for (const Case& c : cases) {
        for (const bool back : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (back ? ", Shift+Tab" : ", Tab"));
            ListBetweenButtons w(c.make());
            SendingListGuard::install(w.view, nullptr, nullptr);
            w.select(1);
            ASSERT_TRUE(ActiveWindow::make(&w.window));
            w.view->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(w.view->hasFocus());
            QLineEdit* editor = nullptr;
            if (c.editing) {
                auto* t = static_cast<QTreeWidget*>(w.view);
                t->editItem(t->topLevelItem(1), 1);
                editor = w.view->findChild<QLineEdit*>();
                ASSERT_NE(editor, nullptr);
                ASSERT_TRUE(editor->hasFocus());
                editor->setText("Typed");
            }
            press(editor ? static_cast<QWidget*>(editor) : w.view, back ? Qt::SHIFT | Qt::Key_Backtab : Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_TRUE((back ? w.before : w.after)->hasFocus())
                << "focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                              : "nothing");
            EXPECT_EQ(w.selectedRow(), 1);
            EXPECT_EQ(w.changes, 0) << "neither the selection nor the current cell moved";
            if (c.editing) {
                EXPECT_EQ(static_cast<QTreeWidget*>(w.view)->topLevelItem(1)->text(1), "Typed") << "the edit is kept";
                EXPECT_FALSE(w.view->isPersistentEditorOpen(w.view->model()->index(1, 1)));
            }
        }
    }
}

// With no letter handler a letter does nothing at all: it is no search, and
// no window shortcut runs on it (a floating window shares its owner's bar).
// With a handler the letter goes there, and the bar keeps its keys.
TEST(SendingListGuard, WithoutALetterHandlerNoShortcutRunsOnALetter)
{
    for (const bool handler : {false, true}) {
        SCOPED_TRACE(handler ? "letter handler" : "no letter handler");
        ListBetweenButtons w(new QListWidget);
        auto* list = static_cast<QListWidget*>(w.view);
        for (const char* name : {"Arena", "Rumble", "Tape"})
            list->addItem(name);
        int runs = 0;
        auto* shiftR = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_R), &w.window);
        QObject::connect(shiftR, &QShortcut::activated, [&runs] { ++runs; });
        QByteArray letters;
        SendingListGuard::install(w.view, nullptr,
                                  handler ? SendingListGuard::LetterHandler([&](const QByteArray& t) { letters += t; })
                                          : nullptr);
        ASSERT_TRUE(ActiveWindow::make(&w.window));
        w.view->setFocus();
        // A key press sent, as one typed, is offered to the shortcuts first.
        press(w.view, Qt::SHIFT | Qt::Key_R, "R");
        press(w.view, Qt::SHIFT | Qt::Key_T, "T");
        press(w.view, Qt::Key_A, "a");
        EXPECT_EQ(runs, handler ? 1 : 0);
        EXPECT_EQ(letters, handler ? "Ta" : "");
        EXPECT_TRUE(list->selectedItems().isEmpty()) << "no search";
    }
}

// Alt and a letter is no letter: it opens the window's menu of that letter,
// and the letter handler gets nothing, whether the list has one or not.
TEST(SendingListGuard, AltAndALetterReachTheMenuAndNoLetterHandler)
{
    for (const bool handler : {false, true}) {
        SCOPED_TRACE(handler ? "letter handler" : "no letter handler");
        QMainWindow window;
        QMenu* file = window.menuBar()->addMenu("&File");
        file->addAction("Open");
        auto* list = new QListWidget;
        for (const char* name : {"Arena", "Fuzz", "Xylo"})
            list->addItem(name);
        window.setCentralWidget(list);
        QByteArray letters;
        SendingListGuard::install(list, nullptr,
                                  handler ? SendingListGuard::LetterHandler([&](const QByteArray& t) { letters += t; })
                                          : nullptr);
        ASSERT_TRUE(ActiveWindow::make(&window));
        list->setFocus();
        // The platform gives the letter's text with Alt held.
        press(list, Qt::ALT | Qt::Key_F, "f");
        EXPECT_EQ(QApplication::activePopupWidget(), file);
        file->hide();
        press(list, Qt::ALT | Qt::Key_X, "x");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(letters, "");
        EXPECT_TRUE(list->selectedItems().isEmpty()) << "no search";
    }
}
