/*
 * Reads off a window every text it shows and where it is drawn, and holds the text geometry the
 * fit check shares. TextCollector::texts walks the widget tree from the window, skipping hidden
 * widgets and child windows. Each label, button, group box, combo box, item view and header goes
 * to a routine that asks the style for the text's room and records a Shown in window coordinates.
 * Item views end the walk, their cells and headings taking the place of their children.
 */
#include "support/TextFitShown.h"

#include "app/ui/ElidingLabel.h"
#include "app/ui/ListCellDelegate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>

#include <algorithm>

namespace TextFit {

QString nameOf(const QWidget* w)
{
    QString n = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        n += ' ' + w->objectName();
    return n;
}

QRect sightOf(const QWidget* w, const QWidget* window)
{
    // Starts from w's rectangle in window coordinates and narrows it by each ancestor below the
    // window, so a clipped child keeps only what its parents show.
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
}

QString withoutMnemonic(QString text)
{
    // A doubled ampersand is a literal one, so it is parked as a control character while single
    // mnemonic marks are removed; e.g. "Save && &Quit" becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove('&');
    text.replace('\x01', '&');
    return text;
}

bool shownToUser(const QWidget* w, const QWidget* window)
{
    // The window itself always counts; any other widget must belong to that window, not a child
    // window, and be visible relative to it.
    return w == window || (w->window() == window && w->isVisibleTo(window));
}

QStringList linesOf(const QString& text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return {text};
    // The CRLF alternative comes first so such a break splits once, not into an extra empty line.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

QRect placeOf(const QFontMetrics& fm, const QString& text, const QRect& room, Qt::Alignment align)
{
    const QStringList lines = linesOf(text);
    int w = 0;
    for (const QString& line : lines)
        w = std::max(w, fm.horizontalAdvance(line));
    int x = room.left();
    // With no horizontal flag the text starts at the room's left; e.g. an 80-pixel text in a
    // 120-pixel room at x=10 starts at 50 right-aligned, 30 centred.
    if (align & Qt::AlignRight)
        x = room.right() + 1 - w;
    else if (align & Qt::AlignHCenter)
        x = room.left() + (room.width() - w) / 2;
    // The height of all lines: e.g. three lines with spacing 16 and height 15 take 2*16+15 = 47
    // pixels.
    const int block = int(lines.size() - 1) * fm.lineSpacing() + fm.height();
    // No vertical flag sets the text at the top, as the painter does.
    int top = room.top();
    if (align & Qt::AlignBottom)
        top = room.bottom() + 1 - block;
    else if (align & Qt::AlignVCenter)
        top = room.top() + (room.height() - block) / 2;
    const int firstBase = top + fm.ascent();
    const int lastBase = firstBase + int(lines.size() - 1) * fm.lineSpacing();
    // Tight bounding rectangles are relative to the baseline, so adding them gives the span of ink
    // actually drawn rather than the line box.
    const int inkTop = firstBase + fm.tightBoundingRect(lines.first()).top();
    const int inkBottom = lastBase + fm.tightBoundingRect(lines.last()).bottom();
    // Width stays the advance, height is the ink; an inverted span clamps to zero height.
    return QRect(x, inkTop, w, std::max(0, inkBottom - inkTop + 1));
}

QString wrapped(const QFont& font, const QString& text, int width)
{
    QStringList out;
    for (const QString& paragraph : linesOf(text)) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Lines are laid out one by one at the given width; trimmed drops the blanks left at
            // each break, matching what a wrapping label shows.
            line.setLineWidth(width);
            out << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            out << QString();
    }
    return out.join('\n');
}

namespace {

QStyleOptionViewItem itemOption(const QAbstractItemView* v, const QModelIndex& index)
{
    QStyleOptionViewItem opt;
    opt.initFrom(v);
    opt.widget = v;
    opt.rect = v->visualRect(index);
    opt.font = v->font();
    // A view without a valid icon size gets a 16 by 16 decoration, and text is left and vertically
    // centred until the model says otherwise.
    opt.decorationSize = v->iconSize().isValid() ? v->iconSize() : QSize(16, 16);
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    opt.textElideMode = v->textElideMode();
    opt.index = index;
    return opt;
}

// What the model gives a cell's drawing: its text, font, alignment and the
// parts beside the text (check box, picture).
void fillFromModel(QStyleOptionViewItem& opt, const QModelIndex& index)
{
    const QVariant font = index.data(Qt::FontRole);
    if (font.isValid())
        opt.font = font.value<QFont>();
    const QVariant align = index.data(Qt::TextAlignmentRole);
    if (align.isValid())
        opt.displayAlignment = Qt::Alignment(align.toInt());
    opt.text = index.data(Qt::DisplayRole).toString();
    if (!opt.text.isEmpty())
        opt.features |= QStyleOptionViewItem::HasDisplay;
    // Check box and picture are flagged so the style's text rectangle leaves room beside them.
    if (index.data(Qt::CheckStateRole).isValid())
        opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    if (index.data(Qt::DecorationRole).isValid())
        opt.features |= QStyleOptionViewItem::HasDecoration;
}

} // namespace

std::vector<Shown> TextCollector::texts()
{
    m_shown.clear();
    collect(m_window);
    return m_shown;
}

QRect TextCollector::toWindow(const QWidget* w, const QRect& r) const
{
    // Shifts r by w's origin in the window; r must already be in w's own coordinates.
    return r.translated(w->mapTo(m_window, QPoint(0, 0)));
}

void TextCollector::collect(QWidget* w)
{
    if (!shownToUser(w, m_window))
        return;
    if (auto* l = qobject_cast<QLabel*>(w))
        label(l);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        button(b);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        groupTitle(g);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        combo(c);
    if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
        // The view's cells and headings; its own child widgets (scroll
        // bars, header views) are no text of their own.
        cells(v);
        // A tree shows headings unless its header is hidden; a table only its horizontal header
        // when visible, and its vertical header is never read.
        if (auto* t = qobject_cast<QTreeView*>(v); t && !t->isHeaderHidden())
            headings(t->header(), v);
        if (auto* t = qobject_cast<QTableView*>(v)) {
            if (t->horizontalHeader()->isVisibleTo(m_window))
                headings(t->horizontalHeader(), v);
        }
        return;
    }
    // Child widgets that are windows of their own are left out of this window's check.
    for (QObject* o : w->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow())
            collect(c);
}

void TextCollector::label(QLabel* l)
{
    if (l->text().isEmpty() || (l->pixmap().isNull() == false))
        return;
    QRect room = l->contentsRect();
    const int m = l->margin();
    room.adjust(m, m, -m, -m);
    // A negative indent on a framed label becomes half the width of an x, and it narrows only the
    // side the text is aligned to.
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0)
        indent = QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        if (l->alignment() & Qt::AlignRight)
            room.setRight(room.right() - indent);
        else if (l->alignment() & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
    }
    QString text = l->text();
    // Rich text is measured as its plain text, so markup does not count as width.
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    const auto* e = qobject_cast<ElidingLabel*>(l);
    // Only an ElidingLabel with an elide mode cuts with dots; wrapping comes from the label's own
    // setting.
    const bool elides = e && e->elideMode() != Qt::ElideNone;
    m_shown.push_back({l, nameOf(l), text, l->font(), toWindow(l, room), l->alignment(), elides, l->wordWrap()});
}

void TextCollector::button(QAbstractButton* b)
{
    if (b->text().isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    // Each kind takes its text room from the style, which leaves out indicators and button
    // margins.
    QRect room;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    if (qobject_cast<QCheckBox*>(b)) {
        room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    } else if (qobject_cast<QRadioButton*>(b)) {
        room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    } else if (auto* p = qobject_cast<QPushButton*>(b)) {
        // Default and flat change the frame the style reserves, so they are set before asking for
        // the contents rectangle.
        if (p->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        if (p->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        // An icon sits left of the text with a four-pixel gap; e.g. a 16-pixel icon moves the
        // room's left edge by 20.
        if (!b->icon().isNull())
            room.setLeft(room.left() + b->iconSize().width() + 4);
        align = Qt::AlignCenter;
    } else {
        room = b->rect();
        align = Qt::AlignCenter;
    }
    m_shown.push_back({b, nameOf(b), withoutMnemonic(b->text()), b->font(), toWindow(b, room), align});
}

void TextCollector::groupTitle(QGroupBox* g)
{
    if (g->title().isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // The title may run to the frame's right end, as far in as it starts.
    QRect room(label.left(), label.top(), std::max(0, g->width() - 2 * label.left()), label.height());
    m_shown.push_back({g, nameOf(g) + " title", withoutMnemonic(g->title()), g->font(), toWindow(g, room),
                       Qt::AlignLeft | Qt::AlignVCenter});
}

void TextCollector::combo(QComboBox* c)
{
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    // The field is where the chosen item is drawn; every item shares it, so the widest item
    // decides whether the box fits.
    QRect field = toWindow(c, c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c));
    if (const QLineEdit* e = c->lineEdit()) {
        // The text field inside, less its frame, text margins and the two
        // pixels a line edit keeps clear on each side.
        QStyleOptionFrame f;
        f.initFrom(e);
        f.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &f, e) : 0;
        const QMargins m = e->textMargins();
        field = toWindow(e, e->style()->subElementRect(QStyle::SE_LineEditContents, &f, e)
                                .adjusted(m.left() + 2, m.top(), -m.right() - 2, -m.bottom()));
    }
    // Every item is shown in the box once it is chosen.
    for (int i = 0; i < c->count(); ++i)
        m_shown.push_back({c, nameOf(c) + QStringLiteral(" item %1").arg(i), c->itemText(i), c->font(), field,
                           Qt::AlignLeft | Qt::AlignVCenter});
}

void TextCollector::cells(QAbstractItemView* v)
{
    const QAbstractItemModel* model = v->model();
    if (!model)
        return;
    const auto* tree = qobject_cast<QTreeView*>(v);
    const auto* table = qobject_cast<QTableView*>(v);
    const auto* list = qobject_cast<QListView*>(v);
    const int visibleWidth = v->viewport()->width();
    // Only rows directly under the root index are read, so a tree's nested rows are not visited.
    for (int row = 0; row < model->rowCount(v->rootIndex()); ++row) {
        if ((tree && tree->isRowHidden(row, v->rootIndex())) || (table && table->isRowHidden(row)) ||
            (list && list->isRowHidden(row)))
            continue;
        for (int col = 0; col < model->columnCount(v->rootIndex()); ++col) {
            // A list view shows a single model column; hidden rows and columns are skipped.
            if ((tree && tree->isColumnHidden(col)) || (table && table->isColumnHidden(col)) ||
                (list && col != list->modelColumn()))
                continue;
            const QModelIndex index = model->index(row, col, v->rootIndex());
            QStyleOptionViewItem opt = itemOption(v, index);
            if (opt.rect.width() <= 0)
                continue;
            Shown s{v, nameOf(v) + QStringLiteral(" column %1, row %2").arg(col).arg(row), {}, {}, {}, {}};
            // A ListCellDelegate reports where it draws the text itself; other delegates are
            // measured through the style's item text rectangle.
            if (const auto* d = qobject_cast<const ListCellDelegate*>(v->itemDelegateForIndex(index))) {
                const ListCellDelegate::CellText c = d->cellText(opt, index);
                s.text = c.text;
                s.font = c.font;
                s.room = c.rect;
                s.align = opt.displayAlignment;
                if (const QVariant a = index.data(Qt::TextAlignmentRole); a.isValid())
                    s.align = Qt::Alignment(a.toInt());
                s.elides = v->textElideMode() != Qt::ElideNone;
            } else {
                fillFromModel(opt, index);
                const QStyle* style = v->style();
                // The text rectangle is narrowed by the focus frame margin plus one on each side.
                const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
                s.text = opt.text;
                s.font = opt.font;
                s.room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, v).adjusted(margin, 0, -margin, 0);
                s.align = opt.displayAlignment;
                // The style elides at the cell's edge, which may be out of sight.
                s.elides = v->textElideMode() != Qt::ElideNone &&
                           ListCellDelegate::visibleCell(opt.rect, visibleWidth) == opt.rect;
            }
            if (s.text.isEmpty())
                continue;
            s.cellTip = index.data(Qt::ToolTipRole).toString();
            // Whenever the cell elides, on either path, it is marked as counting trailing blanks.
            s.blanksCount = s.elides;
            // Rows scrolled out of sight come into it at the same place
            // across: each is measured as the top row.
            s.room.translate(0, -opt.rect.top());
            // The room moves from viewport to window coordinates, and the cell is seen through the
            // viewport, which leaves out the scroll bar.
            s.room = toWindow(v->viewport(), s.room);
            s.sight = v->viewport();
            m_shown.push_back(s);
        }
    }
}

void TextCollector::headings(QHeaderView* h, QAbstractItemView* v)
{
    const QAbstractItemModel* model = v->model();
    if (!model || !h->isVisibleTo(m_window))
        return;
    const QStyle* style = h->style();
    const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int section = 0; section < h->count(); ++section) {
        if (h->isSectionHidden(section) || h->sectionSize(section) <= 0)
            continue;
        const QString text = model->headerData(section, h->orientation(), Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty())
            continue;
        // The section's place in the header viewport, less the header margin on both sides; e.g. a
        // 100-pixel section with margin 4 leaves 92.
        QRect r(h->sectionViewportPosition(section), 0, h->sectionSize(section), h->viewport()->height());
        r.adjust(margin, 0, -margin, 0);
        // The sorted section also gives up the sort mark and one more margin on the right.
        if (h->isSortIndicatorShown() && h->sortIndicatorSection() == section)
            r.setRight(r.right() - style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h) - margin);
        QFont f = h->font();
        if (const QVariant fv = model->headerData(section, h->orientation(), Qt::FontRole); fv.isValid())
            f = fv.value<QFont>();
        Qt::Alignment align = h->defaultAlignment();
        if (const QVariant a = model->headerData(section, h->orientation(), Qt::TextAlignmentRole); a.isValid())
            align = Qt::Alignment(a.toInt());
        // Headings are recorded as eliding and never wrapping, and are seen through the header
        // viewport, so sections scrolled off are cut.
        m_shown.push_back({h, nameOf(v) + QStringLiteral(" heading %1").arg(section), text, f,
                           toWindow(h->viewport(), r), align, true, false, h->viewport()});
    }
}

} // namespace TextFit
