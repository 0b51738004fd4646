// How the amp and delay template windows look: grabbed to PNG for a person
// to view, with the checks a picture makes easy to miss.
#include "TemplWindowFixture.h"

#include "editor/ui/CapLabel.h"

#include <QDir>
#include <QFontMetrics>

class TemplLook : public TemplWindowFixture {
protected:
    static void save(QWidget* win, const char* file)
    {
        const QString dir = qEnvironmentVariable("VX_SHOT_DIR", QDir::tempPath());
        win->grab().save(dir + "/" + file);
    }

    // The pixel at a label's centre row differs from the window's own back
    // colour somewhere: its text shows.
    static bool showsText(QWidget* win, QWidget* label)
    {
        const QImage img = win->grab().toImage();
        const QRect r(label->mapTo(win, QPoint(0, 0)), label->size());
        const QColor bg = img.pixelColor(r.left(), r.top());
        for (int x = r.left(); x < r.right(); ++x)
            for (int y = r.top(); y < r.bottom(); ++y)
                if (img.pixelColor(x, y) != bg)
                    return true;
        return false;
    }
};

TEST_F(TemplLook, BothWindowsWithTheirListsFilled)
{
    A____A::GPVal[11] = 7;
    A____A::GPVal[12] = 60;
    A____A::GPVal[17] = 80;
    A____A::GPVal[18] = 3 * 16 + 2;
    A____A::GPVal[19] = 70;
    A____A::GPVal[20] = 105;
    A____A::GPVal[21] = 40;
    A____A::GPVal[22] = 5 * 16 + 3;
    TempAmp* a = openAmp();
    a->runItem("FileLoadAllfromUseerBank");
    QEvent act(QEvent::WindowActivate);
    QApplication::sendEvent(a, &act);
    a->LbGrid->selectRow(2);
    save(a, "tempamp.png");
    TempDly* d = openDly();
    d->runItem("FileLoadAllfromUseerBank");
    QApplication::sendEvent(d, &act);
    save(d, "tempdly.png");

    for (TemplWindow* win : {static_cast<TemplWindow*>(a), static_cast<TemplWindow*>(d)}) {
        CapLabel* file = win->FileLab;
        EXPECT_TRUE(file->isVisible());
        EXPECT_GE(file->height(), QFontMetrics(file->font()).height());
        EXPECT_TRUE(showsText(win, file));
    }
    EXPECT_TRUE(showsText(a, a->ParVVV11()));
}
