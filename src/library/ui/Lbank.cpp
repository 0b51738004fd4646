// The library window's life: creation, the view the core writes, opening,
// hiding and closing, keys and background clicks.
#include "library/ui/Lbank.h"

#include "app/App.h"
#include "app/ui/DocumentWindow.h"
#include "app/ui/OwnShortcuts.h"
#include "app/ui/QuitKey.h"
#include "app/ui/UiFont.h"
#include "editor/Komputer.h"
#include "editor/ui/LMain.h"
#include "library/LbankModel.h"
#include "library/LibraryLayout.h"
#include "library/Tarq_Lib_Module.h"
#include "library/ui/LbGridView.h"
#include "library/ui/LbankCatLabel.h"
#include "library/ui/MenuLib.h"
#include "protocol/A____A.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

QString Lbank::panelMimeType()
{
    // The tag travels as our private "Panel" data, or as plain text on the
    // Windows layout.
    return App::os_type == 1 ? QStringLiteral("text/plain")
                             : QStringLiteral("application/x-vexoratarq-panel");
}

void Lbank::registerView()
{
    LbankSlot::setFactory([]() -> LbankView* { return instance(); });
}

Lbank* Lbank::instance()
{
    if (auto* v = dynamic_cast<Lbank*>(LbankSlot::peek()))
        return v;
    return new Lbank;
}

Lbank::Lbank() : QMainWindow(LMain::existing())
{
    DocumentWindow::install(this);
    // Its bar has no Quit; the key quits from here as from every window.
    QuitKey::install(this);
    setWindowTitle(QStringLiteral("Preset Library"));
    setFont(UiFont::system(12));
    model = new LbankModel(this);
    buildControls();
    menuLib = new MenuLib(&handlers, this);
    setMenuBar(menuLib);
    OwnShortcuts::install(this, menuLib);
    AddMenuHandlers();
    connectHandlers();
    // The content is 702 x 619; the bar comes on top of it.
    setFixedSize(702, 619 + menuLib->sizeHint().height());
    LbankSlot::set(this);
    // The library saves at quit whether the window is shown or hidden then;
    // the saver stays for the run once the window was made.
    App::addQuitSaver(QStringLiteral("library"), [] { Tarq_Lib_Module::SaveDefaultLibrary(); });
    Event_Open();
}

Lbank::~Lbank()
{
    // The bar listens to the handler table, which goes before the children do.
    delete menuLib;
    menuLib = nullptr;
    LbankSlot::clear(this);
}

void Lbank::Event_Open()
{
    SendTypeCap = {"Preset + Drum Beat", "Preset Only", "Drum Beat Only"};
    QMenu* sends = BevelBS->menu();
    sends->clear();
    for (int k = 0; k < 3; ++k)
        sends->addAction(QString::fromLatin1("Send -> " + SendTypeCap[k]), this, [this, k] { BevelBS_Action(k); });
    // Default names where missing, then the default file by preference.
    Tarq_Lib_Module::OpenDefaultLibrary();
    for (int i = 0; i < 32; ++i)
        CatN[i]->setText(QString::fromLatin1(A____A::CatLabel[i]));
}

void Lbank::showWindow()
{
    show();
    raise();
    activateWindow();
}

void Lbank::hideWindow()
{
    hide();
}

void Lbank::closeEvent(QCloseEvent* event)
{
    // Only a quit closes the window; the user's close hides it with all it holds.
    if (App::Quitting) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
}

bool Lbank::Event_KeyDown(const QString& key)
{
    Tarq_Functions_3::Komputer(key.toLatin1());
    return false;
}

void Lbank::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty())
        Event_KeyDown(event->text());
    QMainWindow::keyPressEvent(event);
}

bool Lbank::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content && event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint p = me->position().toPoint();
        Event_MouseDown(p.x(), p.y());
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Lbank::Event_MouseDown(int x, int y)
{
    const int c = LibraryLayout::moveTargetAt(x, y, SSCommand1->x(), SSCommand1->width());
    if (c >= 0)
        CatNu_MouseDown(c);
    return false;
}

// --- What the core writes -------------------------------------------------------

void Lbank::setCatLabelFont(int cat, bool bold, int pointSize)
{
    if (cat >= 0 && cat < 32)
        CatN[cat]->setFont(UiFont::system(pointSize, bold));
}

void Lbank::setCatArrTop(int top)
{
    CatArr->move(CatArr->x(), top);
}

void Lbank::setCatCount(int cat, const QByteArray& text)
{
    if (cat >= 0 && cat < 32)
        CatNu[cat]->setText(QString::fromLatin1(text));
}

void Lbank::setLbGridVisible(bool visible)
{
    LbGrid->setVisible(visible);
}

void Lbank::reloadLbGrid()
{
    model->reload();
}

void Lbank::setLbGridHeight(int height, bool scrollBar)
{
    LbGrid->resize(LbGrid->width(), height);
    LbGrid->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void Lbank::setLbGridEnabled(bool enabled)
{
    LbGrid->setEnabled(enabled);
}

void Lbank::setLbGridSelectedCell(int /*column*/, const QByteArray& /*text*/)
{
    // The list shows the store: the rename writes the entry, its row redraws.
    model->rowChanged(A____A::RenTxTNo);
}

// --- Category column ---------------------------------------------------------------

void Lbank::CatN_MouseDown(int c)
{
    Tarq_Lib_Module::Libra_DisplayCat(c);
    LbGrid->verticalScrollBar()->setValue(0);
}

void Lbank::CatNu_MouseDown(int c)
{
    placeMoveButton(c);
}

void Lbank::placeMoveButton(int c)
{
    if (c < 0 || c > 31)
        return;
    SSCommand1->move(SSCommand1->x(), CatNu[c]->y());
    Cur_MoveTo = c;
}
