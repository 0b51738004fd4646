#include "bank/ui/WriteSnd.h"

#include "app/ui/ElidingLabel.h"
#include "app/ui/DocumentWindow.h"
#include "app/ui/QuitKey.h"
#include "app/ui/UiFont.h"
#include "conversion/V2V3ModuleHooks.h"
#include "editor/ui/LMain.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/DumpRules.h"
#include "protocol/NameText.h"
#include "protocol/ZZZZZ_Senders.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<WriteSnd> g_window;

QLabel* label(QWidget* parent, const char* text, const QRect& r, bool bold = false)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(r);
    l->setFont(UiFont::system(12, bold));
    return l;
}

QPushButton* button(QWidget* parent, const char* text, const QRect& r)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setGeometry(r);
    b->setFont(UiFont::system(12));
    return b;
}

} // namespace

WriteSnd::WriteSnd() : QDialog(LMain::existing())
{
    DocumentWindow::install(this, DocumentWindow::CloseAndMinimise | Qt::WindowMaximizeButtonHint);
    // A window of its own, not a dialog that waits: the key quits from here too.
    QuitKey::install(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Write"));
    resize(483, 112);
    setMinimumSize(64, 64);

    Label1 = label(this, "Destination:", {7, 6, 82, 14});
    // Up to "Friendly name:"; a longer slot name ends in "..." and shows whole
    // in the tool tip.
    CurPNo = new ElidingLabel(QStringLiteral("000"), this);
    CurPNo->setObjectName(QStringLiteral("CurPNo"));
    CurPNo->setGeometry(95, 5, 204, 16);
    CurPNo->setFont(UiFont::system(12, true));
    CurPNo->setElideMode(Qt::ElideRight);
    List1 = new QListWidget(this);
    List1->setGeometry(8, 29, 273, 71);
    List1->setFont(UiFont::system(12));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setUniformItemSizes(true);
    StaticText1 = label(this, "Friendly name:", {303, 5, 100, 20});
    RenTxT = new QLineEdit(this);
    RenTxT->setGeometry(301, 29, 162, 23);
    RenTxT->setFont(UiFont::system(12));
    scl = button(this, "Cancel", {301, 79, 75, 24});
    scl->setAutoDefault(false);
    oks = button(this, "OK", {388, 79, 75, 24});
    oks->setDefault(true);

    connect(List1, &QListWidget::itemSelectionChanged, this, &WriteSnd::List1_Change);
    connect(oks, &QPushButton::clicked, this, &WriteSnd::oks_Action);
    connect(scl, &QPushButton::clicked, this, &WriteSnd::scl_Action);
    // Only what the user types is kept against later dumps.
    connect(RenTxT, &QLineEdit::textEdited, this, [this] { m_typed = true; });

    WriteSndSlot::set(this);
    Event_Open();
}

WriteSnd::~WriteSnd()
{
    WriteSndSlot::clear(this);
}

WriteSnd* WriteSnd::existing()
{
    return g_window;
}

WriteSnd* WriteSnd::instance()
{
    if (!g_window)
        g_window = new WriteSnd;
    return g_window;
}

void WriteSnd::registerView()
{
    WriteSndSlot::setFactory([]() -> WriteSndView* { return instance(); });
}

void WriteSnd::Event_Open()
{
    const QSignalBlocker quiet(List1);
    List1->clear();
    CurPNo->setText(QStringLiteral("000"));
    m_kind = A____A::WRTYPE == 2 || A____A::WRTYPE == 3 ? A____A::WRTYPE : 0;
    if (m_kind == 0)
        return;
    QStringList rows;
    rows.reserve(200);
    for (int i = 0; i < 200; ++i) {
        QByteArray name;
        if (m_kind == 2) {
            if (const auto p = A____A::presetAt(i))
                name = p->Name;
        } else if (const auto d = A____A::drumAt(i)) {
            name = d->Name;
        }
        rows << QString::fromLatin1(DumpRules::threeDigits(i) + "  " + NameText::shown(name));
    }
    List1->addItems(rows);
    const int cur = m_kind == 2 ? A____A::Cur_PST : A____A::Cur_SEQ;
    if (QListWidgetItem* item = List1->item(cur)) {
        List1->setCurrentItem(item);
        List1->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    }
    List1_Change();
}

void WriteSnd::List1_Change()
{
    const QList<QListWidgetItem*> sel = List1->selectedItems();
    if (sel.isEmpty())
        return;
    const int row = List1->row(sel.first());
    CurPNo->setText(QString::fromLatin1(DumpRules::threeDigits(row)) + QStringLiteral("  ")
                    + sel.first()->text().mid(5));
}

void WriteSnd::setRenTxT(const QByteArray& name)
{
    // A request of the other kind came while this was open: its slots now.
    if ((A____A::WRTYPE == 2 || A____A::WRTYPE == 3) && A____A::WRTYPE != m_kind) {
        Event_Open();
        m_typed = false;
    }
    // WriteStr now holds the edit buffer, so OK writes that, not the converter's item.
    V3A = false;
    if (!m_typed) {
        RenTxT->setText(QString::fromLatin1(NameText::shown(name)));
        RenTxT->setCursorPosition(0);
    }
}

void WriteSnd::setV3A(bool on)
{
    V3A = on;
    if (on && A____A::WRTYPE != m_kind && (A____A::WRTYPE == 2 || A____A::WRTYPE == 3))
        Event_Open();
}

int WriteSnd::kind() const
{
    return m_kind;
}

void WriteSnd::show()
{
    QDialog::show();
    raise();
}

void WriteSnd::close()
{
    QWidget::close();
}

void WriteSnd::oks_Action()
{
    const QList<QListWidgetItem*> sel = List1->selectedItems();
    if (sel.isEmpty())
        return;
    const int slot = List1->row(sel.first());
    if (!V3A) {
        // Closes the dialog when the write went out.
        ZZZZZ::WRITE_TO_TARQ(slot, RenTxT->text().toLatin1());
        return;
    }
    // The converter's item, under its own name; the dialog stays for the next one.
    namespace H = V2V3Module::hooks;
    if (A____A::WRTYPE == 2 && H::popPresetV3) {
        if (const auto p = H::popPresetV3())
            ZZZZZ::Send_Write_PresetV3(p->Data, slot, p->Name);
    } else if (A____A::WRTYPE == 3 && H::popDrumV3) {
        if (const auto d = H::popDrumV3())
            ZZZZZ::Send_Write_DrumV3(d->Data, slot, d->Name);
    }
}

void WriteSnd::scl_Action()
{
    ending();
    QWidget::close();
}

void WriteSnd::ending()
{
    A____A::WRTYPE = 0;
    CaptureExpiry::disarm(WriteSndView::CaptureKey);
}

void WriteSnd::reject()
{
    // Escape is Cancel.
    scl_Action();
}

void WriteSnd::closeEvent(QCloseEvent* event)
{
    // The close box cancels: a request left standing would bring the dialog
    // back with every later edit dump.
    ending();
    WriteSndSlot::clear(this);
    if (g_window == this)
        g_window = nullptr;
    // QDialog's own close handling would go through reject(), that is here.
    QWidget::closeEvent(event);
}
