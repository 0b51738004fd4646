#pragma once

// What the text-fit check reads off a window: every text it shows, with its
// font, the room it has and what it is seen through, and the geometry both
// halves of the check share.

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QGroupBox;
class QHeaderView;
class QLabel;
class QWidget;

namespace TextFit {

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

QString nameOf(const QWidget* w);
// What of w is in sight, in window coordinates: its rectangle cut by every
// parent's up to the window.
QRect sightOf(const QWidget* w, const QWidget* window);
QString withoutMnemonic(QString text);
bool shownToUser(const QWidget* w, const QWidget* window);
QStringList linesOf(const QString& text);
// The place a text takes in room under the alignment: its advance across (the
// widest line), its ink (the tight box of the first line's top to the last
// line's bottom) down.
QRect placeOf(const QFontMetrics& fm, const QString& text, const QRect& room, Qt::Alignment align);
// The text broken into lines at word ends to fit width, as a word-wrapping
// label breaks it.
QString wrapped(const QFont& font, const QString& text, int width);

// Reads every text of a window and of its child widgets.
class TextCollector {
public:
    explicit TextCollector(QWidget* window) : m_window(window) {}
    std::vector<Shown> texts();

private:
    QRect toWindow(const QWidget* w, const QRect& r) const;
    void collect(QWidget* w);
    void label(QLabel* l);
    void button(QAbstractButton* b);
    void groupTitle(QGroupBox* g);
    void combo(QComboBox* c);
    void cells(QAbstractItemView* v);
    void headings(QHeaderView* h, QAbstractItemView* v);

    QWidget* m_window;
    std::vector<Shown> m_shown;
};

} // namespace TextFit
