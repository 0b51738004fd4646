// How the three windows look: grabbed to PNG for a person to view.
#include "SystemWindowFixture.h"

#include <QDir>

class SystemLook_ : public SystemWindowFixture {
protected:
    static void save(QWidget* win, const char* file)
    {
        const QString dir = qEnvironmentVariable("VX_SHOT_DIR", QDir::tempPath());
        win->grab().save(dir + "/" + file);
    }
};

TEST_F(SystemLook_, TheThreeWindows)
{
    A____A::GMVal[6] = 3;
    A____A::GMVal[10] = 5;
    A____A::GMVal[11] = 2;
    A____A::GMVal[12] = 4;
    A____A::GMVal[14] = 11;
    A____A::GMVal[15] = 0;
    for (int p = 32; p <= 45; ++p)
        A____A::GMVal[size_t(p)] = (p - 32) * 4;
    A____A::GPVal[25] = 150;
    A____A::GPVal[26] = 40;
    A____A::GPVal[27] = 5;
    A____A::GPVal[28] = 21;
    A____A::GPVal[8] = 2 * 16 + 3;
    A____A::GPVal[3] = 2 * 16 + 5;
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
        EXPECT_NE(img.pixelColor(img.width() / 2, 3), win->palette().color(QPalette::Window));
    }
}
