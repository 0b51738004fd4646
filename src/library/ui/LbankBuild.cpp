// The library window's controls and where they stand.
#include "library/ui/Lbank.h"

#include "app/ui/ListCellDelegate.h"
#include "app/ui/Pictures.h"
#include "app/ui/SendingListGuard.h"
#include "app/ui/UiFont.h"
#include "editor/Komputer.h"
#include "library/LbankModel.h"
#include "library/LibraryLayout.h"
#include "library/ui/LbGridView.h"
#include "library/ui/LbankCatLabel.h"

#include <QBitmap>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// A widget's palette is set as a whole, so this copies it, changes one role and sets it back.
void colour(QWidget* w, QPalette::ColorRole role, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(role, c);
    w->setPalette(pal);
}

// Makes a child label of parent at r, in the system font at size px, bold when asked.
QLabel* label(QWidget* parent, const QString& text, const QRect& r, int px, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setFont(UiFont::system(px, bold));
    return l;
}

} // namespace

void Lbank::buildControls()
{
    // Every control below is placed by absolute geometry inside this fixed 702 x 619 area, which
    // the window's fixed size in the constructor matches.
    content = new QWidget(this);
    content->setFixedSize(702, 619);
    setCentralWidget(content);
    // The window watches this area's mouse presses, so a click on the background beside the count
    // column can place the move button there.
    content->installEventFilter(this);

    BankLab = label(content, QStringLiteral("PRESET CATEGORY:"), QRect(13, 3, 138, 13), 12, true);
    colour(BankLab, QPalette::WindowText, QColor(0x00, 0x00, 0x40));

    // The column, the buttons and the list are built before the rename field. That field is
    // created later, so it stacks above the list it is placed over.
    buildCategoryColumn();
    buildButtons();
    buildList();

    // The rename field sits over the list's first rows and starts hidden.
    RenTxT = new QLineEdit(content);
    RenTxT->setGeometry(254, 119, 75, 20);
    RenTxT->setFont(UiFont::system(12));
    RenTxT->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: white; border: 1px solid #7a7a7a; }"));
    RenTxT->hide();

    StaticText1 = label(content, QStringLiteral("Designed by"), QRect(16, 550, 100, 20), 11);
    colour(StaticText1, QPalette::WindowText, QColor(0x80, 0x00, 0x40));
    Canvas1 = new QLabel(content);
    Canvas1->setGeometry(38, 567, 137, 52);
    const QImage logo = Pictures::named(QStringLiteral("glimmerock.bmp"));
    // A missing picture leaves the label blank. The logo is scaled into the 137 x 52 label without
    // changing its shape.
    if (!logo.isNull())
        Canvas1->setPixmap(QPixmap::fromImage(logo.scaled(137, 52, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    FileLab = label(content, QStringLiteral("-"), QRect(206, 595, 484, 16), 12);
}

void Lbank::buildCategoryColumn()
{
    // Each category gets a name label and a count label that share one row top from LibraryLayout,
    // so the move button, which takes its y from the count label, lines up with the category's
    // name.
    for (int c = 0; c < 32; ++c) {
        const int top = LibraryLayout::catRowTop(c);
        CatN[c] = new LbankCatLabel(c, QStringLiteral("-"), content);
        CatN[c]->setGeometry(16, top, 140, LibraryLayout::LabelHeight);
        CatN[c]->setFont(UiFont::system(12));
        // Only the name labels react to hovering.
        CatN[c]->setHoverColours(true);
        CatNu[c] = new LbankCatLabel(c, QStringLiteral("-"), content);
        CatNu[c]->setGeometry(163, top, 34, LibraryLayout::LabelHeight);
        CatNu[c]->setFont(UiFont::system(12));
        CatNu[c]->setAlignment(Qt::AlignCenter);
    }
    // A small arrow pointing at the current category's name.
    CatArr = new LbankCatLabel(-1, QString(), content);
    // setCatArrTop later moves the arrow only vertically, to the current category's row.
    CatArr->setGeometry(6, 22, 10, 10);
    QPixmap arrow(10, 10);
    // A transparent fill leaves only the triangle visible.
    arrow.fill(Qt::transparent);
    {
        QPainter p(&arrow);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x20, 0x20));
        // A right-pointing triangle inside the 10-pixel square.
        p.drawPolygon(QPolygonF({QPointF(2, 1.5), QPointF(8.5, 5), QPointF(2, 8.5)}));
    }
    CatArr->setPixmap(arrow);
    CatArr->setCursor(Qt::PointingHandCursor);
    CatArr->setToolTip(QStringLiteral("Rename Category"));

    // x 206 sets the button beside the count column. placeMoveButton changes only its y, and
    // Event_MouseDown uses its x and width to find the clicked row.
    SSCommand1 = new QPushButton(QStringLiteral(" "), content);
    SSCommand1->setGeometry(206, 19, 30, 14);
    QPixmap icon = QPixmap::fromImage(Pictures::named(QStringLiteral("ArrowRedLeft.bmp")));
    if (!icon.isNull()) {
        // White in the bitmap becomes transparent, so only the arrow shows on the button.
        icon.setMask(icon.createMaskFromColor(Qt::white));
        SSCommand1->setIcon(icon);
        SSCommand1->setIconSize(icon.size());
    }
    // The buttons take no focus, so clicking one leaves keyboard focus where it was.
    SSCommand1->setFocusPolicy(Qt::NoFocus);
    SSCommand1->setToolTip(QStringLiteral("Move the selected entries here"));
}

void Lbank::buildButtons()
{
    const struct {
        const char* text;
        QRect r;
        const char* tip;
    } radios[] = {{"Drag and Drop", {251, 8, 106, 18}, "Enable Drag and Drop of patches"},
                  {"Multi Select", {251, 24, 103, 20}, "Enable multi select of patches"}};
    for (int i = 0; i < 2; ++i) {
        RadioButton1[i] = new QRadioButton(QString::fromLatin1(radios[i].text), content);
        RadioButton1[i]->setGeometry(radios[i].r);
        RadioButton1[i]->setFont(UiFont::system(10));
        RadioButton1[i]->setToolTip(QString::fromLatin1(radios[i].tip));
        RadioButton1[i]->setFocusPolicy(Qt::NoFocus);
    }
    // Drag and Drop is the chosen mode at start.
    RadioButton1[0]->setChecked(true);

    AutoL = new QCheckBox(QStringLiteral("Auto Send"), content);
    AutoL->setGeometry(251, 44, 103, 18);
    AutoL->setFont(UiFont::system(10));
    AutoL->setFocusPolicy(Qt::NoFocus);

    const struct {
        int index;
        const char* text;
        int left;
    } pushes[] = {{7, "New", 366}, {5, "Load", 424}, {6, "Save", 481}};
    for (const auto& p : pushes) {
        auto* b = new QPushButton(QString::fromLatin1(p.text), content);
        b->setGeometry(p.left, 42, 54, 20);
        b->setFocusPolicy(Qt::NoFocus);
        // Stored under its index, so 5, 6 and 7 find Load, Save and New.
        PushBB[p.index] = b;
    }

    BevelBA = new QPushButton(QStringLiteral("Add Current"), content);
    BevelBA->setGeometry(248, 70, 109, 17);
    BevelBA->setToolTip(QStringLiteral("add Current Preset + Drum Beat"));
    BevelBA->setFocusPolicy(Qt::NoFocus);

    BevelBS = new QToolButton(content);
    BevelBS->setText(QStringLiteral(" Send -> Preset + Drum Beat"));
    BevelBS->setGeometry(366, 70, 212, 17);
    // The menu opens on any click. Event_Open fills it with the three send choices.
    BevelBS->setPopupMode(QToolButton::InstantPopup);
    BevelBS->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BevelBS->setMenu(new QMenu(BevelBS));
    BevelBS->setFocusPolicy(Qt::NoFocus);
}

void Lbank::buildList()
{
    LbGrid = new LbGridView(content);
    // 56 pixels wider than the layout's 370, into the window's free right
    // margin: the drum-beat column then holds "199 " and a 24-letter drum-beat
    // name (201 pixels in this system font) beside the scroll bar.
    LbGrid->setGeometry(248, 95, 426, LibraryLayout::HeadingHeight);
    LbGrid->setModel(model);
    LbGrid->setFont(UiFont::system(12));
    LbGrid->setItemDelegate(new ListCellDelegate(LbGrid, LibraryLayout::RowPitch));
    // The header is hidden, but its section sizes still set each row's height, which setRowPitch
    // fixes.
    LbGrid->verticalHeader()->hide();
    LbGrid->setRowPitch(LibraryLayout::RowPitch);
    QHeaderView* head = LbGrid->horizontalHeader();
    // Two pixels less than HeadingHeight leaves room for the one-pixel frame above and below. A
    // list set to HeadingHeight therefore shows only its heading.
    head->setFixedHeight(LibraryLayout::HeadingHeight - 2);
    head->setSectionResizeMode(QHeaderView::Fixed);
    head->setSectionsClickable(false);
    head->setSectionsMovable(false);
    head->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    head->setStretchLastSection(true);
    LbGrid->setColumnWidth(LbankModel::ColNumber, 40);
    LbGrid->setColumnWidth(LbankModel::ColPreset, 160);
    // The column holds each row's entry position, which positionOfRow reads.
    LbGrid->setColumnHidden(LbankModel::ColIndex, true); // zero wide, never seen
    LbGrid->setColumnWidth(LbankModel::ColDrum, 160);
    // A one-pixel border: heading 16 + rows of 16 + 2 gives the list's heights.
    LbGrid->setFrameStyle(QFrame::Box | QFrame::Plain);
    LbGrid->setLineWidth(1);
    LbGrid->setShowGrid(false);
    LbGrid->setWordWrap(false);
    LbGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    LbGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LbGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Both scroll bars start off. setLbGridHeight turns the vertical one on when its caller asks.
    LbGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LbGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Drags and drops go through LbGridView's overrides, which call the window's callbacks. The
    // drop indicator is off because a drop does not pick a position.
    LbGrid->setDragEnabled(true);
    LbGrid->setDragDropMode(QAbstractItemView::DragDrop);
    LbGrid->setDropIndicatorShown(false);
    // A plain drag moves entries by default, while startDrag offers copy as well.
    LbGrid->setDefaultDropAction(Qt::MoveAction);
    // Selecting sends: no right-click selection, Tab leaves the list, no
    // type-ahead search.
    SendingListGuard::install(
        LbGrid, [](int, const QPoint&) {}, [](const QByteArray& text) { Tarq_Functions_3::Komputer(text); });
}
