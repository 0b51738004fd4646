// The bank windows' real context menu with a name that holds "&": it reads as
// written, and each entry still runs its own command on the clicked slot.
#include "BankWindowFixture.h"

#include "app/ui/PopMenu.h"
#include "support/TextFitShown.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>

namespace {

class BankMenuText : public BankWindowFixture {
protected:
    // The real pop-up, its shown texts read and the entry chosen with the
    // keyboard while it is open. VX_SHOT_DIR=<folder> writes a picture of it.
    void useRealMenu(const QString& shot)
    {
        Shell::setPopMenuHandler([this, shot](const QList<QByteArray>& items, int dx, int dy) {
            QTimer::singleShot(0, [this, shot] {
                auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!popup)
                    return;
                QStringList texts;
                for (const QAction* a : popup->actions()) {
                    texts << TextFit::withoutMnemonic(a->text());
                    marked |= !QKeySequence::mnemonic(a->text()).isEmpty();
                }
                shown.push_back(texts.join(" | ").toStdString());
                if (const QString dir = qEnvironmentVariable("VX_SHOT_DIR"); !dir.isEmpty())
                    popup->grab().save(dir + "/" + shot + ".png");
                QList<int> keys(downs, Qt::Key_Down);
                keys << (downs > 0 ? Qt::Key_Return : Qt::Key_Escape);
                for (int k : keys) {
                    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
                    QApplication::sendEvent(popup, &press);
                }
            });
            return PopMenu::exec(items, dx, dy);
        });
    }

    int downs = 0;
    std::vector<std::string> shown; // each menu's entries as shown, joined by " | "
    bool marked = false;
};

TEST_F(BankMenuText, APresetNamedRAndBReadsSoAndItsEntriesPickTheirCommands)
{
    A____A::TARQ_PRG[42]->Name = "R&B         ";
    PstBn* w = PstBn::instance();

    // Copy R&B.
    useRealMenu("bank-menu-copy");
    downs = 1;
    rightClick(w, 42);
    // Paste + Write R&B into slot 43.
    useRealMenu("bank-menu-paste");
    downs = 2;
    rightClick(w, 43);

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Copy R&B |  | Send R&B to buffer");
    EXPECT_EQ(shown[1], "Copy Preset 43 | Paste + Write R&B | Send Preset 43 to buffer");
    EXPECT_FALSE(marked) << "a name's \"&\" marks no shortcut";
    EXPECT_EQ(A____A::COPY_PRG->Name, "R&B         ");
    EXPECT_EQ(A____A::TARQ_PRG[43]->Name, "R&B         ");
    EXPECT_EQ(A____A::TARQ_PRG[43]->Data, packedPreset(42));
    EXPECT_EQ(A____A::TARQ_PRG[42]->Data, packedPreset(42));
    EXPECT_EQ(rec.messages(), (std::vector<QByteArray>{QByteArray::fromHex("F00001370301090B02F7"),
                                                       dumpOf(0x02, packedPreset(42))}));
}

TEST_F(BankMenuText, ADrumBeatNamedWithAnAmpersandReadsSo)
{
    A____A::TARQ_SEQ[7]->Name = "Rock & Roll ";
    DrmBn* w = DrmBn::instance();
    useRealMenu("bank-menu-drum");
    downs = 0; // dismissed
    rightClick(w, 7);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Copy Rock & Roll |  | Send Rock & Roll to buffer");
    EXPECT_FALSE(marked);
}

} // namespace
