#pragma once

// Whether every text a window shows is whole in the platform's font: labels,
// buttons, check boxes, radio buttons, group box titles, combo boxes, list
// headings and list cells, each measured against the room the style leaves it
// (margins, check box indicators, combo arrows, the part of a list beside its
// scroll bar) and against what of the control is in sight in the window.

#include <QRect>
#include <QString>

#include <string>
#include <vector>

class QMenuBar;
class QWidget;

namespace TextFit {

enum class Fault {
    Cut,      // wider (or taller) than its room
    Edge,     // runs past the edge of a parent or of the window
    Outside,  // the control lies wholly outside the window
    Covered,  // a control stacked above it hides part of it
    Crossed,  // a group box's frame line runs through it
    OnFrame,  // the control covers a group box's frame line
};

struct Misfit {
    QString control;  // class, object name and, for lists, cell or heading
    QString text;
    Fault fault = Fault::Cut;
    int need = 0;  // pixels the text needs
    int room = 0;  // pixels it has
    // The control cuts the text with "..." at the room's edge, in sight, and
    // its tool tip holds the whole text.
    bool elidedWithTip = false;
    // Further rows of the same list column with the same fault; the row
    // told is the one that needs the most room.
    int alike = 0;
    // The control itself, for matching exceptions.
    const QWidget* widget = nullptr;
};

// Every text of window (and of its child widgets) that is not whole.
std::vector<Misfit> check(QWidget* window);
// The same less the texts cut cleanly with "..." and shown whole in their tool
// tip, and less the controls wholly outside the window whose names start
// with one of parked (laid out there on purpose).
std::vector<Misfit> faults(QWidget* window, const std::vector<QString>& parked = {});

// A menu bar's titles, each on the bar (none folded away for want of room)
// and whole, and each of its menus' items with its text and key whole.
std::vector<Misfit> checkMenus(QMenuBar* bar);

std::string describe(const Misfit& m);
std::string describe(const std::vector<Misfit>& all);
const char* name(Fault f);

} // namespace TextFit
