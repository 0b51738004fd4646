#include "support/TextFit.h"

#include "support/TextFitShown.h"

#include "app/ui/ElidingLabel.h"
#include "panels/ui/ListArrows.h"

#include <QAbstractScrollArea>
#include <QPushButton>
#include <QGroupBox>
#include <QImage>
#include <QRegion>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <map>
#include <sstream>
#include <tuple>

namespace TextFit {

namespace {

// Measures every text of a window against its room, what is in sight of it
// and what lies over it.
class Checker {
public:
    explicit Checker(QWidget* window) : m_window(window) {}

    std::vector<Misfit> run()
    {
        m_shown = TextCollector(m_window).texts();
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
