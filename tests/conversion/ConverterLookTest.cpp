// The converter as a user sees it, 100 rows with a selection in each list:
// every text whole (a name longer than its list cut cleanly, whole in its tool
// tip), and pictures of it and a context menu in the temporary folder.
#include "ConverterWindowFixture.h"

#include "support/TextFit.h"

#include <QDir>
#include <QMenu>
#include <QScrollBar>

TEST_F(ConverterWindow, Pictures)
{
    fill(100, 100);
    for (int l = 0; l < 4; ++l) {
        QTreeWidget* t = tree(V2V3View::List(l));
        t->setCurrentItem(t->topLevelItem(3 + l));
    }
    EXPECT_EQ(tree(V2V3View::PrGridV3)->topLevelItemCount(), 100);
    QCoreApplication::processEvents();
    EXPECT_TRUE(tree(V2V3View::PrGridV3)->verticalScrollBar()->isVisible());
    EXPECT_EQ(TextFit::describe(TextFit::faults(w)), "");
    EXPECT_TRUE(w->grab().save(QDir::tempPath() + "/vx-V2V3-100.png"));
    QMenu menu;
    for (const QByteArray& e : V2V3Actions::presetMenu(V2V3Module::TARQ_PRGV3[4]->Name)) {
        if (e == "-")
            menu.addSeparator();
        else
            menu.addAction(QString::fromLatin1(e));
    }
    menu.adjustSize();
    EXPECT_TRUE(menu.grab().save(QDir::tempPath() + "/vx-V2V3-menu.png"));
}
