// How the three windows look: grabbed to PNG for a person to view.
#include "SystemWindowFixture.h"

#include "app/ui/Pictures.h"
#include "editor/ui/CapLabel.h"
#include "params/Captions.h"
#include "params/PresetTables.h"
#include "params/SystemTables.h"
#include "system/SystemRules.h"
#include "system/ui/SystemLook.h"

#include <QDir>
#include <QStyle>

class SystemLook_ : public SystemWindowFixture {
protected:
    static void save(QWidget* win, const char* file)
    {
        // Shots go to VX_SHOT_DIR when it is set, otherwise to the system's temporary folder.
        const QString dir = qEnvironmentVariable("VX_SHOT_DIR", QDir::tempPath());
        win->grab().save(dir + "/" + file);
    }
};

TEST_F(SystemLook_, TheThreeWindows)
{
    // Loads the knob images only if an earlier test has not already loaded them.
    if (A____A::KNOBimg[0].isNull())
        Pictures::LoadKnob();
    A____A::GMVal[6] = 3;
    A____A::GMVal[10] = 5;
    A____A::GMVal[11] = 2;
    A____A::GMVal[12] = 4;
    A____A::GMVal[14] = 11;
    A____A::GMVal[15] = 0;
    // The 14 assignments get 0, 4, … 52 (p = 45 gives 52), all within the 57-item list that runs
    // from 0 to 56.
    for (int p = 32; p <= 45; ++p)
        A____A::GMVal[size_t(p)] = (p - 32) * 4;
    // Pedal amount 150 is checked below as "51", because the amount text is the value minus 99.
    A____A::GPVal[25] = 150;
    A____A::GPVal[26] = 40;
    A____A::GPVal[27] = 5;
    A____A::GPVal[28] = 21;
    A____A::GPVal[8] = 2 * 16 + 3;
    A____A::GPVal[3] = 2 * 16 + 5;
    // Only the system window is activated before its shot; the other two are grabbed as they open.
    Menus_Module::Lmenu_mnuSystem();
    activate(systemW());
    save(systemW(), "systemw.png");
    Menus_Module::Lmenu_mnuEXPPED();
    save(exPed(), "exped.png");
    Menus_Module::Lmenu_mnuLHIDE();
    save(lHide(), "lhide.png");
    EXPECT_EQ(exPed()->TmpLab(25)->text(), "51");
    EXPECT_EQ(lHide()->ParV(22)->text(), "LOWPASS 4-P");
    // The backdrops are painted: no window shows the plain window colour.
    for (QWidget* win : {static_cast<QWidget*>(systemW()), static_cast<QWidget*>(exPed()),
                         static_cast<QWidget*>(lHide())}) {
        const QImage img = win->grab().toImage();
        // Samples one pixel, centred horizontally and 3 pixels from the top, and compares it with
        // the palette's plain Window colour.
        EXPECT_NE(img.pixelColor(img.width() / 2, 3), win->palette().color(QPalette::Window));
    }
}

namespace {

// The value boxes: frames punched into the backdrop, with a list arrow in
// all but the pedal amounts.
bool isBox(const QLabel* l)
{
    // A box is recognised only by its object-name prefix; every other CapLabel is treated as a
    // caption.
    const QString n = l->objectName();
    return n.startsWith("TmpMLab(") || n.startsWith("TmpLab(") || n.startsWith("ParV(");
}

// Where a caption's text is drawn, in window coordinates.
QRect inkOf(const QLabel* l)
{
    const QRect text = l->fontMetrics().boundingRect(l->text());
    // Places a rectangle as wide as the text and as tall as the label inside its contents
    // rectangle, following its alignment, then shifts it by the label's position.
    const QRect r = QStyle::alignedRect(Qt::LeftToRight, l->alignment(), QSize(text.width(), l->height()),
                                        l->contentsRect());
    return r.translated(l->pos());
}

QByteArray afterNumber(const QByteArray& item)
{
    // indexOf gives -1 when there is no space, so the whole item is kept; "05 Mod FX Frequency"
    // becomes "Mod FX Frequency".
    return item.mid(item.indexOf(' ') + 1);
}

} // namespace

// In this platform's system font no caption runs into a box, no box into
// another, and no box leaves its window or reaches the knob panel.
TEST_F(SystemLook_, NoCaptionRunsIntoABox)
{
    Menus_Module::Lmenu_mnuSystem();
    Menus_Module::Lmenu_mnuEXPPED();
    Menus_Module::Lmenu_mnuLHIDE();
    for (QWidget* win : {static_cast<QWidget*>(systemW()), static_cast<QWidget*>(exPed()),
                         static_cast<QWidget*>(lHide())}) {
        QRect inside = win->rect();
        if (win == exPed())
            inside.setRight(exPed()->findChild<QWidget*>("ExpC")->x() - 1);
        QList<QRect> boxes;
        QList<std::pair<QString, QRect>> captions;
        for (const CapLabel* l : win->findChildren<CapLabel*>()) {
            if (isBox(l)) {
                EXPECT_TRUE(inside.contains(l->geometry())) << l->objectName().toStdString();
                // Each box is compared only with the boxes found before it, so every pair is
                // checked once.
                for (const QRect& b : boxes)
                    EXPECT_FALSE(b.intersects(l->geometry())) << l->objectName().toStdString();
                boxes.push_back(l->geometry());
            } else {
                captions.push_back({l->text(), inkOf(l)});
            }
        }
        for (const auto& [text, ink] : captions)
            for (const QRect& b : boxes)
                EXPECT_FALSE(ink.intersects(b)) << text.toStdString() << " runs into the box at " << b.x() << ","
                                                 << b.y();
    }
}

// Every text a box can show fits beside its list arrow.
TEST_F(SystemLook_, EveryValueTextFitsItsBox)
{
    Menus_Module::Lmenu_mnuSystem();
    Menus_Module::Lmenu_mnuEXPPED();
    Menus_Module::Lmenu_mnuLHIDE();
    const auto fits = [](const QLabel* l, const QByteArray& text) {
        // contentsRect leaves out the margins, including the right margin kept for the list arrow,
        // which is checked below.
        const int room = l->contentsRect().width();
        EXPECT_LE(l->fontMetrics().horizontalAdvance(QString::fromLatin1(text)), room)
            << '"' << text.constData() << "\" in " << l->objectName().toStdString();
    };
    for (int p : SystemRules::editedParameters()) {
        const QLabel* l = systemW()->TmpMLab(p);
        EXPECT_EQ(l->contentsMargins().right(), SystemLook::ArrowRoom);
        // Tries every value from 0 up to and including systemMax.
        for (int v = 0; v <= SystemRules::systemMax(p); ++v)
            fits(l, SystemRules::systemText(p, v));
    }
    // These ranges match the list sizes pinned in SystemRulesTest: 100 sources, 22 destinations,
    // and amounts 0 to 199, where 199 reads "Scale".
    for (int p : {14, 15})
        for (int v = 0; v <= 99; ++v)
            fits(exPed()->TmpMLab(p), Tarq_Functions_3::systemLabel(p, v));
    for (int p : {27, 28})
        for (int v = 0; v <= 21; ++v)
            fits(exPed()->TmpLab(p), Tarq_Functions_3::Lab_PedDest[size_t(v)]);
    for (int p : {25, 26})
        for (int v = 0; v <= 199; ++v)
            fits(exPed()->TmpLab(p), Captions::pedalAmount(v));
    for (const QByteArray& item : SystemRules::modSourceItems())
        fits(lHide()->ParV(20), afterNumber(item));
    // Fields 0 to 15 cover every value of a four-bit field.
    for (int field = 0; field <= 15; ++field) {
        fits(lHide()->ParV(21), Captions::lfoWave(field));
        fits(lHide()->ParV(22), Captions::filterType(field));
    }
}
