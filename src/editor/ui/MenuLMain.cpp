/*
 * Builds a menu bar from a flat item table in which each entry names its parent: titles become
 * menus, submenus recurse, and other kinds become actions keyed by name. Each action runs its
 * handler through a MenuHandlerTable by name. Enabled states follow what the table answers; they
 * are refreshed on table changes, before a menu opens and when the window activates or shows.
 * Check marks are refreshed on check changes and after every triggered item. forMain fills the
 * main window's table, and registerWithMain installs the transport and key hooks plus the builder
 * that LMain uses.
 */
#include "editor/ui/MenuLMain.h"

#include "app/ui/OwnShortcuts.h"
#include "editor/KeyState.h"
#include "editor/LMain_Menus.h"
#include "editor/MenuHandlerTable.h"
#include "editor/MenuLMainItems.h"
#include "editor/Komputer.h"
#include "editor/Menus_Module.h"
#include "editor/TransportSeam.h"
#include "editor/ui/LMain.h"
#include "mapping/ui/CntSetup.h"
#include "mapping/ui/DrumMapWin.h"
#include "midi/Midi_Module.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QUrl>

using namespace MenuLMainItems;

namespace {

// On macOS, Qt moves actions with the Preferences, About and Quit roles into the application menu;
// Plain items get NoRole and stay where the table puts them.
QAction::MenuRole roleOf(Role r)
{
    switch (r) {
    case Role::Preferences: return QAction::PreferencesRole;
    case Role::About: return QAction::AboutRole;
    case Role::Quit: return QAction::QuitRole;
    case Role::AppMenu: return QAction::ApplicationSpecificRole;
    case Role::Plain: break;
    }
    return QAction::NoRole;
}

// Reads the live keyboard state rather than an event's state. On macOS it tests the Control key
// (Meta to Qt), together with Alt and Shift.
bool modifierHeldNow()
{
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
#ifdef Q_OS_MACOS
    const Qt::KeyboardModifiers control = Qt::MetaModifier; // the Control key; Command is not tested
#else
    const Qt::KeyboardModifiers control = Qt::ControlModifier;
#endif
    return m & (control | Qt::AltModifier | Qt::ShiftModifier);
}

} // namespace

// The bar is built before the listeners are attached, so the first refreshEnabled and
// refreshChecks find every action. Without a table every Command item stays disabled.
MenuLMain::MenuLMain(MenuHandlerTable* table, QWidget* parent, const std::vector<Item>* items)
    : QMenuBar(parent), m_table(table), m_itemTable(items ? items : &MenuLMainItems::items())
{
    setObjectName("MenuLMain");
    build();
    if (m_table)
        m_tableListener = m_table->listen([this] { refreshEnabled(); });
    m_checkListener = listenChecks([this] { refreshChecks(); });
    if (parent)
        parent->installEventFilter(this);
    // The main window's bar is shared with its floating windows by Qt.
    OwnShortcuts::keepBarsToTheirWindows();
    refreshEnabled();
    refreshChecks();
}

MenuLMain::~MenuLMain()
{
    // The listeners are removed so neither the table nor the check source calls into a destroyed
    // bar.
    if (m_table)
        m_table->unlisten(m_tableListener);
    unlistenChecks(m_checkListener);
}

// A linear search; with duplicate names the first entry wins.
const Item* MenuLMain::findItem(const QByteArray& name) const
{
    for (const Item& it : *m_itemTable)
        if (name == it.name)
            return &it;
    return nullptr;
}

// Keeps table order, which becomes menu order; an empty parent name selects the top-level entries.
std::vector<const Item*> MenuLMain::children(const QByteArray& parent) const
{
    std::vector<const Item*> out;
    for (const Item& it : *m_itemTable)
        if (parent == it.parent)
            out.push_back(&it);
    return out;
}

QAction* MenuLMain::item(const QByteArray& name) const
{
    return m_items.value(name, nullptr);
}

QMenu* MenuLMain::menu(const QByteArray& name) const
{
    return m_menus.value(name, nullptr);
}

void MenuLMain::build()
{
    // One step per top-level entry, in bar order.
    for (const Item* top : children(QByteArray())) {
        if (top->kind == Kind::Title) {
            QMenu* m = addMenu(QString::fromLatin1(top->text));
            m->setObjectName(top->name);
            m->menuAction()->setObjectName(top->name);
            // QAction's default text-heuristic role could move a menu whose title looks like About
            // or Preferences, so menu headers get NoRole.
            m->menuAction()->setMenuRole(QAction::NoRole);
            m_menus.insert(top->name, m);
            m_items.insert(top->name, m->menuAction());
            // Enabled states are recomputed just before the menu opens, since handlers can appear
            // or disappear while the bar is idle.
            connect(m, &QMenu::aboutToShow, this, &MenuLMain::refreshEnabled);
            addChildren(m, top->name);
        } else {
            addAction(makeItem(top->name));
        }
    }
}

void MenuLMain::addChildren(QMenu* menu, const QByteArray& parent)
{
    for (const Item* it : children(parent)) {
        switch (it->kind) {
        case Kind::Separator: {
            QAction* sep = menu->addSeparator();
            sep->setObjectName(it->name);
            sep->setMenuRole(roleOf(it->role));
            m_items.insert(it->name, sep);
            break;
        }
        case Kind::Submenu: {
            QMenu* sub = menu->addMenu(QString::fromLatin1(it->text));
            sub->setObjectName(it->name);
            sub->menuAction()->setObjectName(it->name);
            sub->menuAction()->setMenuRole(QAction::NoRole);
            m_menus.insert(it->name, sub);
            m_items.insert(it->name, sub->menuAction());
            connect(sub, &QMenu::aboutToShow, this, &MenuLMain::refreshEnabled);
            addChildren(sub, it->name);
            break;
        }
        default: menu->addAction(makeItem(it->name)); break;
        }
    }
}

// The name must be in the table, because the found entry is used without a null check.
// Placeholders get no shortcut and no handler. Other items get their bound shortcut, if any, as
// portable text. A triggered item runs its handler and then refreshes check marks, because the
// handler may have changed what is checked.
QAction* MenuLMain::makeItem(const QByteArray& name)
{
    const Item* it = findItem(name);
    auto* a = new QAction(QString::fromLatin1(it->text), this);
    a->setObjectName(it->name);
    a->setMenuRole(roleOf(it->role));
    m_items.insert(name, a);
    if (it->kind == Kind::Placeholder) {
        // An empty row would only look broken; it answers nothing anyway.
        // (The placeholders below Library and the OS update are not made: those
        // two stay plain command items.)
        a->setVisible(false);
        a->setEnabled(false);
        return a;
    }
    const QByteArray bound = boundShortcut(*it);
    if (!bound.isEmpty())
        a->setShortcut(QKeySequence(portableShortcut(bound), QKeySequence::PortableText));
    if (isCheckItem(name))
        a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, name] {
        if (m_table)
            m_table->run(name);
        refreshChecks();
    });
    return a;
}

void MenuLMain::refreshEnabled()
{
    // Only Command items are touched, so titles, submenus, separators and placeholders keep their
    // state.
    for (const Item& it : *m_itemTable)
        if (it.kind == Kind::Command)
            if (QAction* a = item(it.name))
                a->setEnabled(m_table && m_table->answers(it.name));
}

void MenuLMain::refreshChecks()
{
    for (const Item& it : *m_itemTable)
        if (QAction* a = item(it.name); a && a->isCheckable())
            a->setChecked(isChecked(it.name));
}

bool MenuLMain::eventFilter(QObject* watched, QEvent* event)
{
    // Windows that items open may have come into being since the bar last looked.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        refreshEnabled();
    // Never consumes the event; it only refreshes as a side effect.
    return QMenuBar::eventFilter(watched, event);
}

// A QMainWindow takes the bar as its menu bar, and a plain window with a layout puts it in the
// layout's menu-bar slot. Otherwise the bar remains a child widget of the window.
MenuLMain* MenuLMain::installOn(QWidget* window, MenuHandlerTable* table, const std::vector<Item>* items)
{
    auto* bar = new MenuLMain(table, window, items);
    if (auto* mw = qobject_cast<QMainWindow*>(window)) {
        mw->setMenuBar(bar);
    } else if (window->layout()) {
        window->layout()->setMenuBar(bar);
    }
    bar->show();
    // The window answers its bar's keys itself; a greyed item's key runs
    // nothing, here or on the bar of the window it floats over.
    OwnShortcuts::install(window, bar);
    return bar;
}

MenuLMain* MenuLMain::forMain(LMain* window)
{
    // A QPointer lets the hooks, which can outlive the window, see a null window and do nothing;
    // mainWindowPos then returns a default point.
    QPointer<LMain> w = window;
    Menus_Module::hooks::startPstTimer = [w] {
        if (w)
            w->PstTimer->start(1000, false);
    };
    Menus_Module::hooks::mainWindowPos = [w] { return w ? w->geometry().topLeft() : QPoint(); };

    // The shared LMainHandlers table gets the module handlers first, then the window's own items.
    // These include the web page, preferences, drum-kit arranger, control setup and, when
    // IntroPanel exists, About.
    MenuHandlerTable& table = LMainHandlers();
    LMain_Menus::AddMenuHandlers(table);
    table.add("EditorWebPage", [] {
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(EditorWebPageUrl)));
    });
    table.add("FilePreferences", [w] {
        if (w)
            w->_FilePreferences_Action();
    });
    table.add("MidiDrumKitArranger", [] { DrumMapWin::showWindow(); });
    table.add("MidiCntSetup", [] { CntSetup::showWindow(); });
    table.add("AppleAbout", [w] {
        if (w && w->IntroPanel)
            w->_AppleAbout_Action();
    });
    return new MenuLMain(&table, window);
}

// Connects the transport hooks to Midi_Module, the modifier test to modifierHeldNow and typed keys
// to Komputer. It also sets the builder LMain calls to make its bar through forMain.
void MenuLMain::registerWithMain()
{
    namespace T = L_Menu_Module::transport;
    T::Seq_Start_Stop = Midi_Module::Seq_Start_Stop;
    T::Effect_ONOFF = Midi_Module::Effect_ONOFF;
    T::TUNER_ON = Midi_Module::TUNER_ON;
    Tarq_Functions_2::ModifierHeld = modifierHeldNow;
    LMain::setMenuBarBuilder([](LMain* w) -> QMenuBar* { return forMain(w); });
    LMain::hooks().Komputer = Tarq_Functions_3::Komputer;
}
