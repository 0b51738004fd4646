// The transfer windows as worked with the keyboard: Return presses the
// default button, "Start" at first and "Retry" once a lost answer has stopped
// the transfer.
#include "TransferFixture.h"

#include "bank/ui/M_REC.h"
#include "bank/ui/M_TRN.h"
#include "support/ActiveWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

class TransferKeys : public TransferFixture {
protected:
    // Return as typed: to the widget with the keyboard focus.
    static void pressReturn(QWidget* w)
    {
        // Like a real keypress, the key goes to the widget that has the application focus, and to
        // the window itself only when nothing has focus.
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(to, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(to, &up);
    }
};

} // namespace

TEST_F(TransferKeys, ReturnStartsAndAfterAStopRetries)
{
    const auto receive = [] {
        A____A::Receive_TYPE = 1;
        auto* w = new M_REC;
        w->ShowModal();
        return static_cast<QDialog*>(w);
    };
    const auto transmit = [] {
        A____A::Receive_TYPE = 1;
        auto* w = new M_TRN;
        w->ShowModal();
        return static_cast<QDialog*>(w);
    };
    const struct {
        const char* name;
        std::function<QDialog*()> open;
        bool startByMouse; // the click leaves the keyboard focus on the button
    } cases[] = {
        {"receive, Return", receive, false},
        {"receive, mouse", receive, true},
        {"transmit, Return", transmit, false},
        {"transmit, mouse", transmit, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        QPointer<QDialog> w = c.open();
        // The window is made active first, so that the focus and the default button react to keys
        // as they would for a user.
        ASSERT_TRUE(ActiveWindow::make(w));
        QPushButton* start = nullptr;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == "Start")
                start = b;
        ASSERT_NE(start, nullptr);
        // The mouse path gives Start the focus as a click would, so the later Return lands on the
        // button rather than on the dialog.
        if (c.startByMouse) {
            start->setFocus(Qt::MouseFocusReason);
            start->click();
        } else {
            pressReturn(w);
        }
        // Start must have sent something, or the Retry check below would have no unanswered
        // message to compare against.
        ASSERT_FALSE(sent.messages().empty()) << "Start pressed";
        EXPECT_FALSE(start->isEnabled());

        // Nothing answers, so moving the fake clock 5000 ms runs out the transfer's wait and the
        // button turns into Retry.
        clock.advance(5000);
        ASSERT_EQ(start->text(), "Retry");
        const size_t before = sent.messages().size();
        pressReturn(w);
        ASSERT_GT(sent.messages().size(), before) << "Return pressed Retry";
        // Retry sends again the message that went unanswered, which here is the first one sent
        // after Start.
        EXPECT_EQ(sent.messages()[before], sent.messages().front()) << "the unanswered message again";
        EXPECT_FALSE(start->isEnabled()) << "running again";
        w->close();
        // Closed windows are deleted only by the posted deferred delete, so reap runs them before
        // the next case opens a new window.
        reap();
    }
}
