#include "templates/ui/TemplWindow.h"

#include "app/App.h"
#include "app/ui/DefaultButton.h"
#include "app/ui/ListLeftEdge.h"
#include "app/ui/OwnShortcuts.h"
#include "app/ui/SendingListGuard.h"
#include "app/ui/UiFont.h"
#include "editor/ui/CapLabel.h"
#include "templates/ui/MenuTmp.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>

namespace {

Qt::Alignment alignmentOf(LMainLayout::Align a)
{
    switch (a) {
    case LMainLayout::Align::Center: return Qt::AlignCenter;
    case LMainLayout::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case LMainLayout::Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// A printable key without Ctrl, Alt or Meta.
bool isLetter(const QKeyEvent* key)
{
    const QString text = key->text();
    return !text.isEmpty() && text.front().isPrint()
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// The name field keeps Return for itself: it finishes the name and does not
// reach the window's default button.
class NameField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        QLineEdit::keyPressEvent(e);
        if (DefaultButton::isReturn(e))
            e->accept();
    }
};

constexpr int kCommands[4] = {6, 3, 4, 5};
constexpr const char* kCaptions[4] = {"Add Current", "Up", "Down", "Delete"};

} // namespace

TemplWindow::TemplWindow(const Frame& frame, QWidget* parent)
    : QMainWindow(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                              | Qt::WindowMinimizeButtonHint)
    , TplNo(frame.kind)
{
    setWindowTitle(QString::fromLatin1(frame.title));
    m_body = new QWidget(this);
    m_body->setObjectName("body");
    m_body->setFixedSize(frame.width, frame.height);
    setCentralWidget(m_body);
    // The window follows its fixed content and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    buildList(frame);
    RenTxT = new NameField(m_body);
    RenTxT->setGeometry(frame.name);
    RenTxT->setStyleSheet("QLineEdit { color: black; background: #D4FF23; border: 1px solid #5A6A10; padding: 0 2px; }");
    registerControl(RenTxT, "RenTxT", -1);
    // Each edit renames at once (the stored name never lags a key behind).
    connect(RenTxT, &QLineEdit::textEdited, this, &TemplWindow::RenTxT_Edited);
    buildButtons(frame);

    FileLab = addLabel(frame.file);
    FileLab->setCursor(Qt::PointingHandCursor);
    FileLab->installEventFilter(this);
    FileLab->onMouseDown = [this](int, int) {
        Pop_Menu();
        // The pointer left the label for the pop-up, which took the leave
        // with it: the label goes back to regular text here.
        setFileLabBold(false);
    };

    buildMenu();
    // Esc hides the window whichever control has the focus.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::hide);
    TemplListSlots::set(TplNo, this);
}

TemplWindow::~TemplWindow()
{
    TemplListSlots::clear(TplNo, this);
}

void TemplWindow::buildList(const Frame& f)
{
    LbGrid = new QTableWidget(0, 3, m_body);
    LbGrid->setGeometry(f.list);
    LbGrid->horizontalHeader()->hide();
    LbGrid->verticalHeader()->hide();
    LbGrid->verticalHeader()->setDefaultSectionSize(18);
    LbGrid->setShowGrid(true);
    LbGrid->setGridStyle(f.listGrid);
    LbGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    LbGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    LbGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LbGrid->setVerticalScrollBarPolicy(f.listScrollBar);
    // The name column is wider than the list: a click would scroll it to show
    // the cell's blank end. The list keeps its left edge in view.
    ListLeftEdge::keep(LbGrid);
    LbGrid->setWordWrap(false);
    LbGrid->setFont(UiFont::system(12));
    registerControl(LbGrid, "LbGrid", -1);
    // A right-click must not select (selecting applies); a typed letter does
    // nothing: no search, and not the main window's key commands either.
    SendingListGuard::install(LbGrid, [](int, const QPoint&) {}, nullptr);
    connect(LbGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Change_LibSelection(selectedRow()); });
}

void TemplWindow::buildButtons(const Frame& f)
{
    for (int k = 0; k < 4; ++k) {
        auto* b = new QPushButton(QString::fromLatin1(kCaptions[k]), m_body);
        b->setGeometry(f.pushB[size_t(k)]);
        // Return presses the focused button, else "Add Current" (see
        // keyPressEvent); the one Return would press is drawn as the default.
        b->setAutoDefault(false);
        const int command = kCommands[k];
        if (command == 6)
            DefaultButton::install(b);
        connect(b, &QPushButton::clicked, this, [this, command] { PushB_Action(command); });
        PushB[command] = b;
        registerControl(b, "PushB", command);
    }
    PushC = new QPushButton("Close", m_body);
    PushC->setGeometry(f.close);
    PushC->setAutoDefault(false);
    connect(PushC, &QPushButton::clicked, this, &QWidget::close);
    registerControl(PushC, "PushC", -1);
}

void TemplWindow::buildMenu()
{
    m_menuTable.add("FileSaveTemplate", [this] { _FileSaveTemplate_Action(); });
    m_menuTable.add("FileLoadTemplate", [this] { _FileLoadTemplate_Action(); });
    m_menuTable.add("FileLoadAllfromUseerBank", [this] { _FileLoadAllfromUseerBank_Action(); });
    m_menuTable.add("FileClearAll", [this] { _FileClearAll_Action(); });
    m_menuTable.add("FileClose", [this] { _FileClose_Action(); });
    m_menu = new MenuTmp(&m_menuTable, this);
    setMenuBar(m_menu);
    OwnShortcuts::install(this, m_menu);
}

CapLabel* TemplWindow::addLabel(const LMainLayout::Control& c)
{
    auto* l = new CapLabel(m_body);
    l->setText(QString::fromLatin1(c.text));
    l->setAlignment(alignmentOf(c.align));
    l->setFont(UiFont::system(c.size, c.bold));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(c.colour));
    l->setPalette(p);
    l->setGeometry(c.left, c.top, c.width, c.height);
    l->setToolTip(QString::fromLatin1(c.help));
    l->setVisible(c.visible);
    registerControl(l, c.name, c.index);
    return l;
}

void TemplWindow::registerControl(QWidget* w, const char* name, int index)
{
    w->setObjectName(index < 0 ? QString::fromLatin1(name)
                               : QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index));
}

QWidget* TemplWindow::control(const QString& name) const
{
    return m_body->findChild<QWidget*>(name);
}

void TemplWindow::Event_Open()
{
    setOpenFlag();
    // Number, name, and a third column that stays hidden.
    LbGrid->setColumnWidth(0, 40);
    LbGrid->setColumnWidth(1, 320);
    LbGrid->setColumnWidth(2, 0);
    LbGrid->setColumnHidden(2, true);
}

bool TemplWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    // Only Esc is the window's key. A letter that no control here took for
    // itself (the name field does) is not offered to the main window's bar:
    // Shift+R there would ask the unit for its preset.
    if (e->type() == QEvent::ShortcutOverride && isLetter(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return QMainWindow::event(e);
}

void TemplWindow::keyPressEvent(QKeyEvent* e)
{
    // "Add Current" is the default button: Return that the list or a button
    // leaves unused lands here (the name field keeps its own), and presses
    // the focused button or else "Add Current".
    if (DefaultButton::pressOnReturn(e, PushB.at(6)))
        return;
    QMainWindow::keyPressEvent(e);
}

void TemplWindow::closeEvent(QCloseEvent* e)
{
    // Closing hides: the list and its selection outlive the window's closing.
    if (App::Quitting) {
        e->accept();
        return;
    }
    e->ignore();
    hide();
}

bool TemplWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == FileLab && (e->type() == QEvent::Enter || e->type() == QEvent::Leave))
        setFileLabBold(e->type() == QEvent::Enter);
    return QMainWindow::eventFilter(watched, e);
}

void TemplWindow::setFileLabBold(bool bold)
{
    QFont f = FileLab->font();
    f.setBold(bold);
    FileLab->setFont(f);
}

void TemplWindow::showWindow()
{
    show();
    raise();
    activateWindow();
}
