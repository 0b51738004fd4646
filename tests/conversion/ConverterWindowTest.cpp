// The converter window: layout, commands, closing with its backups, the list
// looks, the clicks and menus of the converted lists, the generation-2
// selection, the transmission and the conversion test window.
#include "ConverterWindowFixture.h"

#include "app/ui/ListCellDelegate.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

TEST_F(ConverterWindow, LayoutAsTheTableGivesIt)
{
    // Each control's geometry, visibility and caption are checked. The caption comes from a
    // button's text, a label's text or a tree header's column 1.
    struct Case {
        QWidget* control;
        QRect at;
        QString caption;
        bool visible;
    } cases[] = {
        {w->PushButton1, {10, 4, 178, 22}, "Receive V2 Data", true},
        {w->PushButton2, {10, 34, 178, 22}, "Load V2 Data from file", true},
        {w->PushButton10, {10, 64, 178, 22}, "Save V2 Data As...", true},
        // Each caption spans its list (184, not 178): the two drum-beat
        // captions have their letters set closer to fit in this system font.
        {w->StaticText[0], {10, 110, 184, 20}, "Vexoratarq 2 Preset User Bank", true},
        {tree(V2V3View::PrGridV2), {10, 131, 184, 174}, "Preset", true},
        {w->PushButton3, {206, 131, 124, 22}, "Convert >>>", true},
        {w->PushButton5, {214, 175, 95, 22}, "Test V2->V3", false},
        {w->StaticText[2], {10, 318, 184, 20}, "Vexoratarq 2 Drumbeat User Bank", true},
        {tree(V2V3View::DrGridV2), {10, 342, 184, 158}, " Drum Beat", true},
        {w->PushButton4, {206, 342, 124, 22}, "Convert >>>", true},
        {w->PushButton8, {342, 4, 178, 22}, "Transmit V3 Data", true},
        {w->PushButton9, {342, 34, 178, 22}, "Load V3 Data from file", true},
        {w->PushButton7, {342, 64, 178, 22}, "Save V3 Data As...", true},
        {w->CB1, {369, 91, 124, 20}, "Auto send", true},
        {w->StaticText[1], {342, 110, 184, 20}, "Converted Vexoratarq 3 Presets", true},
        {tree(V2V3View::PrGridV3), {342, 131, 184, 174}, "Preset", true},
        {w->StaticText[3], {342, 317, 184, 20}, "Converted Vexoratarq 3 Drumbeats", true},
        {tree(V2V3View::DrGridV3), {342, 342, 184, 158}, " Drum Beat", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.control->geometry(), c.at) << c.caption.toStdString();
        EXPECT_EQ(c.control->isVisible(), c.visible) << c.caption.toStdString();
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(c.control))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(c.control))
            text = l->text();
        else if (auto* t = qobject_cast<QTreeWidget*>(c.control))
            text = t->headerItem()->text(1);
        EXPECT_EQ(text, c.caption);
    }
    EXPECT_EQ(w->windowTitle(), "V2 -> V3 Conversion");
    EXPECT_EQ(w->centralWidget()->size(), QSize(534, 510));
    EXPECT_FALSE(w->CB1->isChecked());
    // All four lists share the No. column, widths 30/200/0, no sorting, no horizontal scroll bar
    // and unclickable headers.
    for (int l = 0; l < 4; ++l) {
        QTreeWidget* t = tree(V2V3View::List(l));
        EXPECT_EQ(t->headerItem()->text(0), "No.");
        EXPECT_EQ(t->columnWidth(0), 30);
        EXPECT_EQ(t->columnWidth(1), 200);
        EXPECT_EQ(t->columnWidth(2), 0);
        EXPECT_FALSE(t->isSortingEnabled());
        EXPECT_EQ(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_FALSE(t->header()->sectionsClickable());
    }
    // The generation-2 preset list allows several selected rows; the converted preset list allows
    // one.
    EXPECT_EQ(tree(V2V3View::PrGridV2)->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(tree(V2V3View::PrGridV3)->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(tree(V2V3View::PrGridV3)->toolTip(), "Click to copy, send or write");
    EXPECT_EQ(w->PushButton8->toolTip(), "Transmit V3 User Data (Presets and Drumbeats)");
}

TEST_F(ConverterWindow, ButtonsMenuItemsAndReturnReachTheirCommands)
{
    fill(3, 2);
    // Return receives.
    for (QShortcut* sc : w->findChildren<QShortcut*>())
        if (sc->key() == QKeySequence(Qt::Key_Return))
            emit sc->activated();
    ASSERT_EQ(windows.log, std::vector<std::string>{"modal Receive_TYPE 88"});
    // Resetting the type to 0 means the button must run the receive again; only the log count is
    // checked here.
    A____A::Receive_TYPE = 0;
    w->PushButton1->click();
    EXPECT_EQ(windows.log.size(), 2u);

    const auto action = [this](const char* name) { return w->menuBar()->findChild<QAction*>(name); };
    for (const char* name : {"FileLoadV2Datafromfile", "FileSaveV2DataAs", "FileLoadV3Datafromfile",
                             "FileSaveV3UserData", "FileExit", "MidiTransmitV3UserData", "MidiReceiveV2USERBank"})
        ASSERT_NE(action(name), nullptr) << name;
    // With the dialogs cancelled, each of the four file commands asks once with its own title. The
    // four buttons then ask four more times.
    chosen.clear(); // dialogs cancelled
    for (const char* name : {"FileLoadV2Datafromfile", "FileSaveV2DataAs", "FileLoadV3Datafromfile",
                             "FileSaveV3UserData"})
        action(name)->trigger();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].title, "Load VexoraTarq 2 Sysex File");
    EXPECT_EQ(requests[1].title, "Save VexoraTarq 2 Sysex File As...");
    EXPECT_EQ(requests[2].title, "Load VexoraTarq 3 Sysex File");
    EXPECT_EQ(requests[3].title, "Save VexoraTarq 3 Sysex File As...");
    for (QPushButton* b : {w->PushButton2, w->PushButton10, w->PushButton9, w->PushButton7})
        b->click();
    EXPECT_EQ(requests.size(), 8u);
    action("MidiReceiveV2USERBank")->trigger();
    EXPECT_EQ(windows.log.back(), "modal Receive_TYPE 88");
    // Both transmit commands meet Cancel, and each asks once.
    askAnswer = false;
    action("MidiTransmitV3UserData")->trigger();
    w->PushButton8->click();
    EXPECT_EQ(asked.size(), 2u);
    V2V3Module::rowCount(V2V3View::PrGridV3);
    // Convert refills the emptied list from the three presets of fill; the drum list gets its two.
    tree(V2V3View::PrGridV3)->clear();
    w->PushButton3->click(); // converts again: the list refills
    EXPECT_EQ(tree(V2V3View::PrGridV3)->topLevelItemCount(), 3);
    w->PushButton4->click();
    EXPECT_EQ(tree(V2V3View::DrGridV3)->topLevelItemCount(), 2);
}

TEST_F(ConverterWindow, ExitAndTheCloseBoxWriteTheBackupsAndDestroyTheWindow)
{
    fill(4, 3);
    // The V2 backup is removed first, so finding it afterwards proves that Exit wrote it.
    QFile::remove(prefs.path() + "/" + V2V3Module::BackupV2);
    w->menuBar()->findChild<QAction*>("FileExit")->trigger();
    // Deletion is deferred; the flush completes it, after which the QPointer is null and the slot
    // is empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(V2V3Slot::peek(), nullptr);
    QFile b2(prefs.path() + "/" + V2V3Module::BackupV2), b3(prefs.path() + "/" + V2V3Module::BackupV3);
    ASSERT_TRUE(b2.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b3.open(QIODevice::ReadOnly));
    EXPECT_EQ(b2.readAll(), V2V3Module::SaveV2Str);
    EXPECT_EQ(b3.readAll(), V2V3Module::SaveV3Str);

    // Reopening rebuilds the lists from the backups; "Auto send" starts unticked.
    V2V3Module::SaveV2Str = "changed in memory";
    w = V2V3::create();
    EXPECT_EQ(tree(V2V3View::PrGridV2)->topLevelItemCount(), 4);
    EXPECT_EQ(tree(V2V3View::DrGridV2)->topLevelItemCount(), 3);
    EXPECT_EQ(tree(V2V3View::PrGridV3)->topLevelItemCount(), 4);
    EXPECT_EQ(tree(V2V3View::DrGridV3)->topLevelItemCount(), 3);
    EXPECT_EQ(tree(V2V3View::PrGridV2)->topLevelItem(2)->text(0), "02");
    w->CB1->setChecked(true);

    // The main window's item only raises an open converter.
    QFile::remove(prefs.path() + "/" + V2V3Module::BackupV2);
    V2V3::registerView();
    if (auto* v = V2V3Slot::get())
        v->showWindow();
    EXPECT_EQ(V2V3Slot::peek(), static_cast<V2V3View*>(w.data()));
    EXPECT_TRUE(w->CB1->isChecked());
    EXPECT_EQ(tree(V2V3View::PrGridV2)->topLevelItemCount(), 4);

    w->close(); // the close box
    // The close box writes the backup again. After the deletion, get yields a new converter with
    // Auto send unticked, and the factory is cleared at the end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(QFile::exists(prefs.path() + "/" + V2V3Module::BackupV2));
    auto* again = dynamic_cast<V2V3*>(V2V3Slot::get());
    ASSERT_NE(again, nullptr);
    w = again;
    EXPECT_FALSE(w->CB1->isChecked());
    V2V3Slot::setFactory({});
}

TEST_F(ConverterWindow, CellColoursFollowTheSelection)
{
    // The selected row's text is black; any other row keeps its normal colour, cyan or green.
    const QColor cyan(0, 255, 255), green(0, 255, 0), black(Qt::black);
    struct Case {
        int row, selected;
        QColor normal, want;
    } cases[] = {{0, -1, cyan, cyan}, {3, 3, cyan, black}, {2, 3, green, green}, {5, 5, green, black}};
    for (const auto& c : cases)
        EXPECT_EQ(ListCellDelegate::textColour(c.row, c.selected, c.normal), c.want);
    // With several rows selected in a generation-2 list, the lowest one counts.
    fill(10, 10);
    QTreeWidget* t = tree(V2V3View::PrGridV2);
    t->topLevelItem(6)->setSelected(true);
    t->topLevelItem(2)->setSelected(true);
    // Rows 6 and 2 are selected in that order, and selectedRow answers 2, the lowest.
    EXPECT_EQ(w->selectedRow(V2V3View::PrGridV2), 2);
    tree(V2V3View::DrGridV2)->topLevelItem(4)->setSelected(true);
    const QImage img = w->grab().toImage();
    EXPECT_TRUE(img.save(QDir::tempPath() + "/vx-V2V3-lists.png"));
    // A cell of an unselected row is black behind its text.
    const QRect cell = t->visualItemRect(t->topLevelItem(0));
    // The point sits 28 px right of and 1 px below row 0's corner, mapped into the window's
    // picture. Masking off alpha compares only RGB against black.
    const QPoint at = t->viewport()->mapTo(w.data(), cell.topLeft() + QPoint(28, 1));
    EXPECT_EQ(img.pixelColor(at).rgb() & 0xFFFFFF, 0u);
}
