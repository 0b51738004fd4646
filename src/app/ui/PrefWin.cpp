/*
 * Runs the single Preferences window over Pref_Module::Pref_Control. Each activation copies the
 * stored values into the controls, and each user change writes its entry back at once. The first
 * close writes the file through Pref_Module::ReadWritePref, and a quit saver also writes it while
 * the window is open and not yet written. The window deletes itself on close, which clears
 * s_window so that instance() makes a fresh one.
 */
#include "app/ui/PrefWin.h"

#include "app/App.h"
#include "app/Pref_Module.h"
#include "app/ui/DocumentWindow.h"
#include "app/ui/QuitKey.h"
#include "app/ui/UiFont.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {
// Indexes of the two pages, in the order addTab adds them.
constexpr int EditorTab = 0;
constexpr int LibraryTab = 1;
// The one key under which the quit saver is added and later removed.
const QString SaverName = QStringLiteral("preferences");
} // namespace

PrefWin* PrefWin::instance()
{
    if (!s_window)
        s_window = new PrefWin;
    return s_window;
}

PrefWin* PrefWin::existing()
{
    return s_window;
}

PrefWin::PrefWin()
{
    DocumentWindow::install(this, Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Preferences");
    QuitKey::install(this);
    setFixedSize(492, 251);
    setFont(UiFont::system(12));

    // The tab panel only draws the tabs; the controls sit on the window at
    // their own places and are shown with their tab.
    TabPanel1 = new QTabWidget(this);
    TabPanel1->setGeometry(20, 14, 452, 183);
    TabPanel1->addTab(new QWidget, "Editor Controls");
    TabPanel1->addTab(new QWidget, "Library Files");

    auto label = [this](int i, int top, const char* text) {
        ST[i] = new QLabel(text, this);
        ST[i]->setGeometry(43, top, 201, 20);
    };
    label(4, 79, "Mouse wheel value adjustment:");
    label(5, 111, "Knob value adjustments");

    auto combo = [this](int i, int top, const char* a, const char* b) {
        auto* c = new QComboBox(this);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems({a, b});
        // Wide enough for "Scroll Down to Increase values" beside the arrow.
        c->setGeometry(254, top, 212, 20);
        // activated fires only on a user's choice, not on setCurrentIndex, so Event_Activate
        // reports its own settings.
        connect(c, &QComboBox::activated, this, [this, i](int item) { ECcom_Change(i, item); });
        ECcom[i] = c;
    };
    combo(0, 79, "Scroll Down to Increase values", "Scroll Up to Increase values");
    combo(1, 111, "Circular motion", "Linear - vertical motion");

    auto check = [this](int i, int top, const char* text) {
        auto* c = new QCheckBox(text, this);
        c->setGeometry(35, top, 329, 20);
        // clicked likewise fires only from the user, so setChecked in Event_Activate writes
        // nothing back.
        connect(c, &QCheckBox::clicked, this, [this, i] { CBox_Action(i); });
        CBox[i] = c;
    };
    check(2, 68, "Save Librarian data on exit");
    check(3, 100, "Load Librarian data on start-up");

    PushButton1 = new QPushButton("OK", this);
    PushButton1->setGeometry(361, 209, 80, 22);
    PushButton1->setAutoDefault(false);
    // Closing runs closeEvent, which writes the file.
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);

    connect(TabPanel1, &QTabWidget::currentChanged, this, &PrefWin::showTab);
    showTab(EditorTab);

    // Quitting with the window open still keeps what the user chose.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { close(); });
    // So do the saves that do not close it (the session manager's request, a
    // lost display); its close still writes what changes after them.
    App::addQuitSaver(SaverName, [this] {
        if (!m_written)
            Pref_Module::ReadWritePref("W");
    });
}

PrefWin::~PrefWin()
{
    App::removeQuitSaver(SaverName);
}

void PrefWin::showTab(int tab)
{
    for (QWidget* w : {static_cast<QWidget*>(ST[4]), static_cast<QWidget*>(ST[5]),
                       static_cast<QWidget*>(ECcom[0]), static_cast<QWidget*>(ECcom[1])}) {
        w->setVisible(tab == EditorTab);
        // Raised above the tab panel, which covers the same area of the window.
        w->raise();
    }
    for (QWidget* w : {CBox[2], CBox[3]}) {
        w->setVisible(tab == LibraryTab);
        w->raise();
    }
}

void PrefWin::Event_Activate()
{
    auto& pc = Pref_Module::Pref_Control;
    // Item 0 stands for a stored 1, so a pc[0] of -1 selects item 1. A pc[1] outside 0 and 1
    // selects -1, meaning no item, and ECcom_Change then stores nothing.
    const int items[2] = {pc[0] == 1 ? 0 : 1, (pc[1] == 0 || pc[1] == 1) ? pc[1] : -1};
    for (int i = 0; i < 2; ++i) {
        ECcom[i]->setCurrentIndex(items[i]);
        // Selecting an item is a change, even when it was selected already.
        ECcom_Change(i, items[i]);
    }
    CBox[2]->setChecked(pc[2] == 1);
    CBox[3]->setChecked(pc[3] == 1);
}

void PrefWin::ECcom_Change(int index, int item)
{
    if (item < 0 || index < 0 || index > 1)
        return;
    int v = item;
    // Entry 0 is stored as 1 or -1: item 0 gives 1 and item 1 gives -1. Entry 1 stores the item
    // itself.
    if (index == 0)
        v = item == 0 ? 1 : -1;
    Pref_Module::Pref_Control[index] = v;
}

void PrefWin::CBox_Action(int index)
{
    if (index < 2 || index > 3)
        return;
    Pref_Module::Pref_Control[index] = CBox[index]->isChecked() ? 1 : 0;
}

bool PrefWin::event(QEvent* e)
{
    // Every activation reloads the controls, so they show the stored values whenever the window
    // comes to the front.
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(e);
}

void PrefWin::closeEvent(QCloseEvent* e)
{
    if (!m_written) {
        // Set so that later closes and the quit saver do not write the file again.
        m_written = true;
        Pref_Module::ReadWritePref("W");
    }
    QWidget::closeEvent(e);
}
