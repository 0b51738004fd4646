#include "support/TextFit.h"

#include "app/ui/ElidingLabel.h"
#include "app/ui/ListCellDelegate.h"
#include "panels/ui/ListArrows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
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
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

namespace TextFit {

namespace {

// One text as drawn: what, in which font, the room the control gives it and
// the place the text itself takes, both in window coordinates.
struct Shown {
    const QWidget* widget;
    QString control;
    QString text;
    QFont font;
    QRect room;
    Qt::Alignment align;
    bool elides = false;  // the control cuts a long text with "..." at the room's edge
    bool wraps = false;
    const QWidget* sight = nullptr;  // whose rectangle it is seen through (the widget's when null)
    std::optional<QString> cellTip = {};  // a list cell's own tool tip
    bool blanksCount = false;  // drawn by a style that cuts with "..." counting blanks at the end
};

QString nameOf(const QWidget* w)
{
    QString n = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        n += ' ' + w->objectName();
    return n;
}

// What of w is in sight, in window coordinates: its rectangle cut by every
// parent's up to the window.
QRect sightOf(const QWidget* w, const QWidget* window)
{
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
}

QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove('&');
    text.replace('\x01', '&');
    return text;
}

bool shownToUser(const QWidget* w, const QWidget* window)
{
    return w == window || (w->window() == window && w->isVisibleTo(window));
}

QStringList linesOf(const QString& text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return {text};
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

// The place a text takes in room under the alignment: its advance across (the
// widest line), its ink (the tight box of the first line's top to the last
// line's bottom) down.
QRect placeOf(const QFontMetrics& fm, const QString& text, const QRect& room, Qt::Alignment align)
{
    const QStringList lines = linesOf(text);
    int w = 0;
    for (const QString& line : lines)
        w = std::max(w, fm.horizontalAdvance(line));
    int x = room.left();
    if (align & Qt::AlignRight)
        x = room.right() + 1 - w;
    else if (align & Qt::AlignHCenter)
        x = room.left() + (room.width() - w) / 2;
    const int block = int(lines.size() - 1) * fm.lineSpacing() + fm.height();
    // No vertical flag sets the text at the top, as the painter does.
    int top = room.top();
    if (align & Qt::AlignBottom)
        top = room.bottom() + 1 - block;
    else if (align & Qt::AlignVCenter)
        top = room.top() + (room.height() - block) / 2;
    const int firstBase = top + fm.ascent();
    const int lastBase = firstBase + int(lines.size() - 1) * fm.lineSpacing();
    const int inkTop = firstBase + fm.tightBoundingRect(lines.first()).top();
    const int inkBottom = lastBase + fm.tightBoundingRect(lines.last()).bottom();
    return QRect(x, inkTop, w, std::max(0, inkBottom - inkTop + 1));
}

// The text broken into lines at word ends to fit width, as a word-wrapping
// label breaks it.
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
            line.setLineWidth(width);
            out << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            out << QString();
    }
    return out.join('\n');
}

class Checker {
public:
    explicit Checker(QWidget* window) : m_window(window) {}

    std::vector<Misfit> run()
    {
        collect(m_window);
        for (size_t i = 0; i < m_shown.size(); ++i)
            m_byWidget.emplace(m_shown[i].widget, i);
        for (const QWidget* w : m_window->findChildren<const QWidget*>())
            if (!w->isWindow() && shownToUser(w, m_window))
                m_widgets.push_back({w, sightOf(w, m_window)});
        for (const Shown& s : m_shown)
            measure(s);
        for (const Shown& s : m_shown)
            coverings(s);
        groupFrames();
        return m_out;
    }

private:
    QRect toWindow(const QWidget* w, const QRect& r) const { return r.translated(w->mapTo(m_window, QPoint(0, 0))); }

    void add(const Shown& s, Fault f, int need, int room)
    {
        Misfit m;
        m.control = s.control;
        m.text = s.text;
        m.fault = f;
        m.need = need;
        m.room = room;
        m.widget = s.widget;
        QString tip = s.widget->toolTip();
        if (const auto* e = qobject_cast<const ElidingLabel*>(s.widget))
            tip = e->tipText();
        else if (s.cellTip)
            tip = *s.cellTip;
        m.elidedWithTip = f != Fault::Edge && s.elides && (tip == s.text || tip.trimmed() == s.text.trimmed());
        m_out.push_back(m);
    }

    void collect(QWidget* w)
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
            if (auto* t = qobject_cast<QTreeView*>(v); t && !t->isHeaderHidden())
                headings(t->header(), v);
            if (auto* t = qobject_cast<QTableView*>(v)) {
                if (t->horizontalHeader()->isVisibleTo(m_window))
                    headings(t->horizontalHeader(), v);
            }
            return;
        }
        for (QObject* o : w->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow())
                collect(c);
    }

    void label(QLabel* l)
    {
        if (l->text().isEmpty() || (l->pixmap().isNull() == false))
            return;
        QRect room = l->contentsRect();
        const int m = l->margin();
        room.adjust(m, m, -m, -m);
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
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument doc;
            doc.setHtml(text);
            text = doc.toPlainText();
        }
        const auto* e = qobject_cast<ElidingLabel*>(l);
        const bool elides = e && e->elideMode() != Qt::ElideNone;
        m_shown.push_back({l, nameOf(l), text, l->font(), toWindow(l, room), l->alignment(), elides, l->wordWrap()});
    }

    void button(QAbstractButton* b)
    {
        if (b->text().isEmpty())
            return;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        QRect room;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        if (qobject_cast<QCheckBox*>(b)) {
            room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
        } else if (qobject_cast<QRadioButton*>(b)) {
            room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
        } else if (auto* p = qobject_cast<QPushButton*>(b)) {
            if (p->isDefault())
                opt.features |= QStyleOptionButton::DefaultButton;
            if (p->isFlat())
                opt.features |= QStyleOptionButton::Flat;
            room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            if (!b->icon().isNull())
                room.setLeft(room.left() + b->iconSize().width() + 4);
            align = Qt::AlignCenter;
        } else {
            room = b->rect();
            align = Qt::AlignCenter;
        }
        m_shown.push_back({b, nameOf(b), withoutMnemonic(b->text()), b->font(), toWindow(b, room), align});
    }

    void groupTitle(QGroupBox* g)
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

    void combo(QComboBox* c)
    {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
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

    static QStyleOptionViewItem itemOption(const QAbstractItemView* v, const QModelIndex& index)
    {
        QStyleOptionViewItem opt;
        opt.initFrom(v);
        opt.widget = v;
        opt.rect = v->visualRect(index);
        opt.font = v->font();
        opt.decorationSize = v->iconSize().isValid() ? v->iconSize() : QSize(16, 16);
        opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        opt.textElideMode = v->textElideMode();
        opt.index = index;
        return opt;
    }

    // The style's own drawing of a cell: the text inside its text rectangle,
    // less the margins.
    static void fillFromModel(QStyleOptionViewItem& opt, const QModelIndex& index)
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
        if (index.data(Qt::CheckStateRole).isValid())
            opt.features |= QStyleOptionViewItem::HasCheckIndicator;
        if (index.data(Qt::DecorationRole).isValid())
            opt.features |= QStyleOptionViewItem::HasDecoration;
    }

    void cells(QAbstractItemView* v)
    {
        const QAbstractItemModel* model = v->model();
        if (!model)
            return;
        const auto* tree = qobject_cast<QTreeView*>(v);
        const auto* table = qobject_cast<QTableView*>(v);
        const auto* list = qobject_cast<QListView*>(v);
        const int visibleWidth = v->viewport()->width();
        for (int row = 0; row < model->rowCount(v->rootIndex()); ++row) {
            if ((tree && tree->isRowHidden(row, v->rootIndex())) || (table && table->isRowHidden(row)) ||
                (list && list->isRowHidden(row)))
                continue;
            for (int col = 0; col < model->columnCount(v->rootIndex()); ++col) {
                if ((tree && tree->isColumnHidden(col)) || (table && table->isColumnHidden(col)) ||
                    (list && col != list->modelColumn()))
                    continue;
                const QModelIndex index = model->index(row, col, v->rootIndex());
                QStyleOptionViewItem opt = itemOption(v, index);
                if (opt.rect.width() <= 0)
                    continue;
                Shown s{v, nameOf(v) + QStringLiteral(" column %1, row %2").arg(col).arg(row), {}, {}, {}, {}};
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
                s.blanksCount = s.elides;
                // Rows scrolled out of sight come into it at the same place
                // across: each is measured as the top row.
                s.room.translate(0, -opt.rect.top());
                s.room = toWindow(v->viewport(), s.room);
                s.sight = v->viewport();
                m_shown.push_back(s);
            }
        }
    }

    void headings(QHeaderView* h, QAbstractItemView* v)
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
            QRect r(h->sectionViewportPosition(section), 0, h->sectionSize(section), h->viewport()->height());
            r.adjust(margin, 0, -margin, 0);
            if (h->isSortIndicatorShown() && h->sortIndicatorSection() == section)
                r.setRight(r.right() - style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h) - margin);
            QFont f = h->font();
            if (const QVariant fv = model->headerData(section, h->orientation(), Qt::FontRole); fv.isValid())
                f = fv.value<QFont>();
            Qt::Alignment align = h->defaultAlignment();
            if (const QVariant a = model->headerData(section, h->orientation(), Qt::TextAlignmentRole); a.isValid())
                align = Qt::Alignment(a.toInt());
            m_shown.push_back({h, nameOf(v) + QStringLiteral(" heading %1").arg(section), text, f,
                               toWindow(h->viewport(), r), align, true, false, h->viewport()});
        }
    }

    // The text as it counts: blanks at the end of a left-set text are drawn as
    // nothing, unless a list's style cuts the text with "..." for them.
    static QString counted(const Shown& s)
    {
        if (s.blanksCount || (s.align & (Qt::AlignRight | Qt::AlignHCenter)))
            return s.text;
        QStringList lines = linesOf(s.text);
        for (QString& line : lines) {
            qsizetype n = line.size();
            while (n > 0 && line.at(n - 1).isSpace())
                --n;
            line.truncate(n);
        }
        while (lines.size() > 1 && lines.last().isEmpty())
            lines.removeLast();
        return lines.join('\n');
    }

    // Needs and room of one text, and whether all of it is in sight.
    void measure(const Shown& s)
    {
        const QFontMetrics fm(s.font);
        const QString text = counted(s);
        if (text.isEmpty())
            return;
        const QRect sight = sightOf(s.sight ? s.sight : s.widget, m_window);
        if (sight.isEmpty()) {
            add(s, Fault::Outside, fm.horizontalAdvance(linesOf(text).first()), 0);
            return;
        }
        if (s.wraps) {
            static const QRegularExpression blanks(QStringLiteral("\\s+"));
            for (const QString& word : text.split(blanks, Qt::SkipEmptyParts))
                if (fm.horizontalAdvance(word) > s.room.width())
                    add(s, Fault::Cut, fm.horizontalAdvance(word), s.room.width());
            const QRect place = placeOf(fm, wrapped(s.font, text, s.room.width()), s.room, s.align);
            if (place.top() < s.room.top() || place.bottom() > s.room.bottom())
                add(s, Fault::Cut, place.height(), s.room.height());
            else if (!sight.contains(place))
                add(s, Fault::Edge, place.height(), (sight & place).height());
            return;
        }
        bool cut = false;
        for (const QString& line : linesOf(text)) {
            const int need = fm.horizontalAdvance(line);
            if (need <= s.room.width())
                continue;
            cut = true;
            // A text cut with "..." is cut cleanly only where the "..." is in sight.
            const bool dotsInSight = sight.left() <= s.room.left() && s.room.right() <= sight.right();
            if (s.elides && !dotsInSight)
                add(s, Fault::Edge, need, std::max(0, sight.right() + 1 - s.room.left()));
            else
                add(s, Fault::Cut, need, s.room.width());
        }
        if (cut)
            return;
        const QRect place = placeOf(fm, text, s.room, s.align);
        if (place.top() < s.room.top() || place.bottom() > s.room.bottom())
            add(s, Fault::Cut, place.height(), s.room.height());
        else if (!sight.contains(place))
            add(s, Fault::Edge, place.width(), (sight & place).width());
    }

    // True when a is stacked above b in the window: at the level where their
    // branches meet, a's branch is painted after b's.
    static bool above(const QWidget* a, const QWidget* b)
    {
        std::vector<const QWidget*> pa, pb;
        for (const QWidget* w = a; w; w = w->isWindow() ? nullptr : w->parentWidget())
            pa.insert(pa.begin(), w);
        for (const QWidget* w = b; w; w = w->isWindow() ? nullptr : w->parentWidget())
            pb.insert(pb.begin(), w);
        size_t i = 0;
        while (i < pa.size() && i < pb.size() && pa[i] == pb[i])
            ++i;
        if (i == pa.size())
            return false; // a is b's ancestor: painted below it
        if (i == pb.size())
            return true; // a lies inside b
        const QObjectList& kids = pa[i]->parentWidget()->children();
        return kids.indexOf(pa[i]) > kids.indexOf(pb[i]);
    }

    // Widgets that paint over what lies below them wherever they are.
    static bool opaque(const QWidget* w)
    {
        if (w->autoFillBackground() && !w->testAttribute(Qt::WA_TranslucentBackground))
            return true;
        return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QPushButton*>(w) ||
               w->inherits("QScrollBar") || w->inherits("QProgressBar") || w->inherits("QLineEdit") ||
               w->inherits("QComboBox") || w->inherits("QSlider");
    }

    // Where a text's ink stands, in sight.
    QRect inkOf(const Shown& s) const
    {
        QString text = counted(s);
        if (text.isEmpty())
            return {};
        if (s.wraps)
            text = wrapped(s.font, text, s.room.width());
        return placeOf(QFontMetrics(s.font), text, s.room, s.align) & s.room &
               sightOf(s.sight ? s.sight : s.widget, m_window);
    }

    // A control stacked above the text that hides part of it (an opaque one,
    // or another text drawn over it), or a list arrow painted under it.
    void coverings(const Shown& s)
    {
        if (s.widget->isWindow())
            return;
        const QRect place = inkOf(s);
        if (place.isEmpty())
            return;
        for (const auto& [other, r] : m_widgets) {
            if (other == s.widget || !r.intersects(place))
                continue;
            for (const QRect& arrow : ListArrows::of(other)) {
                if (toWindow(other, arrow).intersects(place)) {
                    add(s, Fault::Covered, place.width(), 0);
                    m_out.back().control += " by the list arrow of " + nameOf(other);
                }
            }
            if (s.widget->isAncestorOf(other) || other->isAncestorOf(s.widget) ||
                !above(other, s.widget))
                continue;
            if (opaque(other)) {
                add(s, Fault::Covered, place.width(), (QRegion(place) - QRegion(r)).boundingRect().width());
                m_out.back().control += " under " + nameOf(other);
                continue;
            }
            const auto [from, to] = m_byWidget.equal_range(other);
            for (auto it = from; it != to; ++it) {
                if (inkOf(m_shown[it->second]).intersects(place)) {
                    add(s, Fault::Covered, place.width(), 0);
                    m_out.back().control += " under the text of " + nameOf(other);
                }
            }
        }
    }

    // What a group box paints of its own (frame and title), without its
    // children, wherever its style puts it: a mask in window coordinates.
    QRegion framePaint(const QGroupBox* g) const
    {
        QImage img(g->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        const_cast<QGroupBox*>(g)->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = g->title().isEmpty()
                                ? QRect()
                                : g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // Frame lines, not the faint shade some styles lay inside the frame.
        QRegion painted;
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            int from = -1;
            for (int x = 0; x <= img.width(); ++x) {
                const bool ink = x < img.width() && qAlpha(line[x]) > 24 && !title.contains(x, y);
                if (ink && from < 0)
                    from = x;
                if (!ink && from >= 0) {
                    painted += QRect(from, y, x - from, 1);
                    from = -1;
                }
            }
        }
        return painted.translated(g->mapTo(m_window, QPoint(0, 0)));
    }

    // A group box's frame must run clear of the texts and controls laid over
    // the box, whichever of them is painted last.
    void groupFrames()
    {
        for (const QGroupBox* g : m_window->findChildren<const QGroupBox*>()) {
            if (!shownToUser(g, m_window))
                continue;
            const QRegion frame = framePaint(g);
            for (const Shown& s : m_shown) {
                if (s.widget == g || s.widget->isAncestorOf(g))
                    continue;
                if (frame.intersects(inkOf(s))) {
                    add(s, Fault::Crossed, 0, 0);
                    m_out.back().control += " by the frame of " + nameOf(g);
                }
            }
            for (const auto& [w, sight] : m_widgets) {
                if (w == g || w->isAncestorOf(g) || !opaque(w) ||
                    qobject_cast<const QAbstractScrollArea*>(w->parentWidget()))
                    continue;
                if (frame.intersects(sight)) {
                    Misfit m;
                    m.control = nameOf(w) + " over the frame of " + nameOf(g);
                    m.fault = Fault::OnFrame;
                    m.widget = w;
                    m_out.push_back(m);
                }
            }
        }
    }

    QWidget* m_window;
    std::vector<Shown> m_shown;
    std::multimap<const QWidget*, size_t> m_byWidget;
    // Every child shown, and what of it is in sight.
    std::vector<std::pair<const QWidget*, QRect>> m_widgets;
    std::vector<Misfit> m_out;
};

} // namespace

std::vector<Misfit> check(QWidget* window)
{
    // The rows of a list column that fail alike are told once.
    std::vector<Misfit> out;
    std::map<std::tuple<QString, Fault>, size_t> seen;
    for (Misfit& m : Checker(window).run()) {
        const qsizetype row = m.control.indexOf(QLatin1String(", row "));
        if (row < 0) {
            out.push_back(m);
            continue;
        }
        const auto key = std::make_tuple(m.control.left(row), m.fault);
        if (const auto it = seen.find(key); it != seen.end()) {
            Misfit& first = out[it->second];
            const int alike = first.alike + 1;
            // The widest of them is told.
            if (m.need > first.need)
                first = m;
            first.alike = alike;
            continue;
        }
        seen.emplace(key, out.size());
        out.push_back(m);
    }
    return out;
}

std::vector<Misfit> faults(QWidget* window, const std::vector<QString>& parked)
{
    std::vector<Misfit> out;
    for (const Misfit& m : check(window)) {
        if (m.elidedWithTip)
            continue;
        if (m.fault == Fault::Outside &&
            std::any_of(parked.begin(), parked.end(), [&m](const QString& p) { return m.control.startsWith(p); }))
            continue;
        out.push_back(m);
    }
    return out;
}

std::vector<Misfit> checkMenus(QMenuBar* bar)
{
    std::vector<Misfit> out;
    const auto add = [&out](const QWidget* w, const QString& what, const QString& text, Fault f, int need, int room) {
        Misfit m;
        m.control = QString::fromLatin1(w->metaObject()->className()) + ' ' + w->objectName() + what;
        m.text = text;
        m.fault = f;
        m.need = need;
        m.room = room;
        m.widget = w;
        out.push_back(m);
    };
    for (QAction* a : bar->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        const QString title = withoutMnemonic(a->text());
        const QRect at = bar->actionGeometry(a);
        const int need = bar->fontMetrics().horizontalAdvance(title);
        if (at.isEmpty() || !bar->rect().contains(at))
            add(bar, " title", title, Fault::Outside, need, 0);
        else if (at.width() < need)
            add(bar, " title", title, Fault::Cut, need, at.width());
        QMenu* menu = a->menu();
        if (!menu)
            continue;
        emit menu->aboutToShow();
        menu->adjustSize();
        for (QAction* item : menu->actions()) {
            if (!item->isVisible() || item->isSeparator())
                continue;
            const QFontMetrics fm(item->font());
            const QString key = item->shortcut().toString(QKeySequence::NativeText);
            const int itemNeed = fm.horizontalAdvance(withoutMnemonic(item->text())) +
                                 (key.isEmpty() ? 0 : fm.horizontalAdvance(QLatin1Char(' ') + key));
            const int room = menu->actionGeometry(item).width();
            if (room < itemNeed)
                add(menu, " item", withoutMnemonic(item->text()), Fault::Cut, itemNeed, room);
        }
    }
    return out;
}

const char* name(Fault f)
{
    switch (f) {
    case Fault::Cut: return "cut";
    case Fault::Edge: return "past the edge";
    case Fault::Outside: return "outside the window";
    case Fault::Covered: return "covered";
    case Fault::Crossed: return "crossed";
    case Fault::OnFrame: return "on a frame";
    }
    return "?";
}

std::string describe(const Misfit& m)
{
    std::ostringstream o;
    QString text = m.text;
    text.replace('\n', QLatin1String("|"));
    if (text.size() > 80)
        text = text.left(77) + QLatin1String("...");
    o << m.control.toStdString() << ": \"" << text.toStdString() << "\" " << name(m.fault);
    if (m.need || m.room)
        o << " (needs " << m.need << ", has " << m.room << ")";
    if (m.elidedWithTip)
        o << " [elided, tool tip]";
    if (m.alike)
        o << " and " << m.alike << " more rows alike";
    return o.str();
}

std::string describe(const std::vector<Misfit>& all)
{
    std::string out;
    for (const Misfit& m : all)
        out += describe(m) + "\n";
    return out;
}

} // namespace TextFit
