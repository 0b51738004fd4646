#include "app/App.h"
#include "app/ui/SendingListGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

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
