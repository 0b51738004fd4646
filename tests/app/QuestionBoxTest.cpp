/*
 * Tests the question box. Tarq_Lib_Module::MqBOX sets A____A::OKselect to 0 (Cancel), asks the
 * handler installed by Shell::setQuestionHandler, and stores its answer if a button gives it (0
 * Cancel, 1 OK, 2 NO), otherwise 0. MesQ is the dialog whose buttons set both answer() and
 * OKselect, and MesQ::ask lets MqBOX use it as the handler. The fixture clears A____A first and
 * removes the handler afterwards.
 */
#include "app/MqBOX.h"
#include "app/ShellPrompts.h"
#include "app/ui/MesQ.h"
#include "protocol/A____A.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

struct QuestionBoxTest : ::testing::Test {
    void SetUp() override { A____A::resetAll(); }
    void TearDown() override { Shell::setQuestionHandler({}); }
};

QPushButton* buttonCaptioned(MesQ& dlg, const QString& caption)
{
    // Captions are compared as written, mnemonic "&" included.
    for (QPushButton* b : dlg.cmdOK)
        if (b->text() == caption)
            return b;
    return nullptr;
}

TEST_F(QuestionBoxTest, EachButtonLeavesItsAnswerAndClosesTheDialog)
{
    const struct {
        const char* caption;
        int answer;
    } cases[] = {{"&NO", 2}, {"&Cancel", 0}, {"&OK", 1}};
    for (const auto& c : cases) {
        // 9 is an answer no button gives, so each click's write is visible.
        A____A::OKselect = 9;
        MesQ dlg;
        dlg.show();
        QPushButton* b = buttonCaptioned(dlg, c.caption);
        ASSERT_NE(b, nullptr) << c.caption;
        b->click();
        EXPECT_EQ(A____A::OKselect, c.answer) << c.caption;
        EXPECT_EQ(dlg.answer(), c.answer) << c.caption;
        EXPECT_FALSE(dlg.isVisible()) << c.caption;
    }
}

TEST_F(QuestionBoxTest, ClosingWithoutAButtonIsCancel)
{
    MesQ dlg;
    dlg.show();
    // Closing without a button leaves 0, the same as Cancel.
    dlg.close();
    EXPECT_EQ(dlg.answer(), 0);
}

TEST_F(QuestionBoxTest, ReturnPressesOK)
{
    MesQ dlg;
    dlg.show();
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return acts as OK, setting 1 both in the dialog and in OKselect.
    QApplication::sendEvent(&dlg, &ret);
    EXPECT_EQ(dlg.answer(), 1);
    EXPECT_EQ(A____A::OKselect, 1);
}

TEST_F(QuestionBoxTest, MqBOXStartsFromCancelAndStoresTheAnswer)
{
    A____A::OKselect = 1; // left over from an earlier question
    int seenBefore = -1;
    QByteArray seenText;
    Shell::setQuestionHandler([&](const QByteArray& text) {
        // The handler sees 0, which shows that MqBOX clears the earlier answer before asking.
        seenBefore = A____A::OKselect;
        seenText = text;
        return 2;
    });
    Tarq_Lib_Module::MqBOX("Save Playlist?");
    EXPECT_EQ(seenBefore, 0);
    EXPECT_EQ(seenText, "Save Playlist?");
    EXPECT_EQ(A____A::OKselect, 2);

    // An answer no button gives is a Cancel; so is nobody to answer.
    Shell::setQuestionHandler([](const QByteArray&) { return 7; });
    Tarq_Lib_Module::MqBOX("Save Playlist?");
    EXPECT_EQ(A____A::OKselect, 0);
    Shell::setQuestionHandler({});
    A____A::OKselect = 1;
    Tarq_Lib_Module::MqBOX("Save Playlist?");
    EXPECT_EQ(A____A::OKselect, 0);
}

// The real dialog, answered while it runs modally.
TEST_F(QuestionBoxTest, TwoQuestionsInARowEachGetAFreshDialog)
{
    // MqBOX blocks in the modal dialog, so each answer is queued on a timer before the call and
    // runs inside the dialog's loop.
    Shell::setQuestionHandler(MesQ::ask);
    QStringList shown;
    auto answerWith = [&](int index) {
        QTimer::singleShot(0, [&shown, index] {
            auto* dlg = qobject_cast<MesQ*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            shown << dlg->Label->text();
            // In this test cmdOK[1] leaves answer 1 (OK). An index of -1 closes the box instead,
            // which counts as Cancel.
            if (index >= 0)
                dlg->cmdOK[index]->click();
            else
                dlg->close();
        });
    };
    answerWith(1);
    Tarq_Lib_Module::MqBOX("Would you like to save changes to the library?");
    EXPECT_EQ(A____A::OKselect, 1);
    answerWith(-1);
    Tarq_Lib_Module::MqBOX("Save Playlist?");
    EXPECT_EQ(A____A::OKselect, 0);
    // Each label is read from the dialog open at that moment, which shows that each call got its
    // own text.
    EXPECT_EQ(shown, (QStringList{"Would you like to save changes to the library?", "Save Playlist?"}));
}

} // namespace
