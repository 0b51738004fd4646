// The default button of a window that is not a dialog: drawn as the default
// while no other push button of its window has the focus, and Return from
// the window's key handler presses only a button of that window.
#include "app/ui/DefaultButton.h"
#include "support/ActiveWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// A window with a default button "Add", two other buttons and a text field;
// it counts the clicks of each button.
struct ButtonWindow {
    explicit ButtonWindow(const QString& title)
    {
        window.setWindowTitle(title);
        auto* layout = new QVBoxLayout(&window);
        for (QPushButton** b : {&add, &up, &close}) {
            *b = new QPushButton(&window);
            (*b)->setAutoDefault(false);
            layout->addWidget(*b);
            QObject::connect(*b, &QPushButton::clicked, &window, [this, b] { ++clicks[*b]; });
        }
        add->setText("Add");
        up->setText("Up");
        close->setText("Close");
        field = new QLineEdit(&window);
        layout->addWidget(field);
        DefaultButton::install(add);
    }

    bool activate() { return ActiveWindow::make(&window); }

    QWidget window;
    QPushButton* add = nullptr;
    QPushButton* up = nullptr;
    QPushButton* close = nullptr;
    QLineEdit* field = nullptr;
    std::map<QPushButton*, int> clicks;
};

} // namespace

// As in a dialog: the button Return would press is the one drawn as the
// default, and only one is.
TEST(DefaultButton, TheFocusedButtonIsDrawnAsTheDefaultInsteadOfTheDefaultButton)
{
    ButtonWindow a("A");
    ButtonWindow b("B");
    ASSERT_TRUE(a.activate());
    struct Case {
        const char* focus;
        QWidget* to;
        QPushButton* drawn; // of window A
    };
    const Case cases[] = {
        {"the text field", a.field, a.add},
        {"Up", a.up, a.up},
        {"Close", a.close, a.close},
        {"the default button itself", a.add, a.add},
        {"Close again", a.close, a.close},
        {"the text field again", a.field, a.add},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        c.to->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(c.to->hasFocus());
        for (QPushButton* button : {a.add, a.up, a.close})
            EXPECT_EQ(button->isDefault(), button == c.drawn) << button->text().toStdString();
    }

    // A button of another window taking the focus leaves A as it would be
    // without a focused button; B draws its own.
    a.up->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(b.activate());
    b.close->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(b.close->hasFocus());
    EXPECT_TRUE(a.add->isDefault());
    EXPECT_FALSE(a.up->isDefault());
    EXPECT_TRUE(b.close->isDefault());
    EXPECT_FALSE(b.add->isDefault());
    // And back in A, the button focused there is drawn again.
    ASSERT_TRUE(a.activate());
    ASSERT_TRUE(a.up->hasFocus());
    EXPECT_TRUE(a.up->isDefault());
    EXPECT_FALSE(a.add->isDefault());
}

// Return comes to a window's key handler while a push button of another
// window has the focus (a key delivered late, or by a window that passes it
// on): it presses this window's default button, never the other's.
TEST(DefaultButton, ReturnPressesNoButtonOfAnotherWindow)
{
    ButtonWindow a("A");
    ButtonWindow b("B");
    ASSERT_TRUE(a.activate());
    ASSERT_TRUE(b.activate());
    b.close->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(b.close->hasFocus());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        const QKeyEvent ret(QEvent::KeyPress, key, Qt::NoModifier);
        EXPECT_TRUE(DefaultButton::pressOnReturn(&ret, a.add));
    }
    EXPECT_EQ(a.clicks[a.add], 2);
    EXPECT_EQ(b.clicks[b.close], 0);
    EXPECT_EQ(b.clicks[b.add], 0);

    // In its own window the focused button is the one pressed.
    const QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(DefaultButton::pressOnReturn(&ret, b.add));
    EXPECT_EQ(b.clicks[b.close], 1);
    EXPECT_EQ(b.clicks[b.add], 0);
    // Any other key is left to the window.
    const QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_FALSE(DefaultButton::pressOnReturn(&other, b.add));
    EXPECT_EQ(b.clicks[b.close], 1);
}

// A pop-up opened over the window (a menu, a drop-down list, which takes the
// focus while it is open) leaves the button drawn as the default as it was:
// the one Return presses once it is closed.
TEST(DefaultButton, APopUpOverTheWindowLeavesTheDefaultLookAsItWas)
{
    ButtonWindow a("A");
    auto* choice = new QComboBox(&a.window);
    choice->addItems({"Arena", "Kettle", "Sweep"});
    a.window.layout()->addWidget(choice);
    ASSERT_TRUE(a.activate());
    QMenu menu(&a.window);
    menu.addAction("Copy");
    menu.addAction("Paste");
    const struct {
        const char* popUp;
        std::function<void()> open, close;
    } popUps[] = {
        {"menu", [&] { menu.popup(a.window.mapToGlobal(QPoint(10, 10))); }, [&] { menu.hide(); }},
        {"drop-down list", [&] { choice->showPopup(); }, [&] { choice->hidePopup(); }},
    };
    const struct {
        const char* focus;
        QWidget* to;
        QPushButton* drawn;
    } cases[] = {{"the text field", a.field, a.add}, {"Close", a.close, a.close}};
    for (const auto& p : popUps) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(p.popUp) + " over " + c.focus);
            c.to->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(c.to->hasFocus());
            p.open();
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            for (QPushButton* button : {a.add, a.up, a.close})
                EXPECT_EQ(button->isDefault(), button == c.drawn) << "open: " << button->text().toStdString();
            p.close();
            ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
            for (QPushButton* button : {a.add, a.up, a.close})
                EXPECT_EQ(button->isDefault(), button == c.drawn) << "closed: " << button->text().toStdString();
        }
    }
}
