#pragma once

// The main window's controls as one table, in creation order: name, array
// index, kind, place in window coordinates, initial text or picture, look,
// help tag and visibility. The window builds itself from it; tests read it.

#include <QtGlobal>

#include <vector>

namespace LMainLayout {

enum class Kind {
    Label,
    Canvas,  // shows a picture (LED, button, logo) or a drawn backdrop
    Panel,   // a knob panel or the effect-order backdrop
    Splash,  // the splash and About container
};

enum class Align { Left, Center, Right };

struct Control {
    const char* name;
    int index;  // member of a control array, -1 for a single control
    Kind kind;
    int left, top, width, height;
    const char* text;     // label text, or the canvas's picture ("" none)
    int size = 0;         // text size
    bool bold = false;
    Align align = Align::Left;
    quint32 colour = 0xFFFFFF;
    const char* help = "";
    bool visible = true;
    const char* on = "";  // the panel or name box it lies on ("" the window)
    const char* font = "";  // "" the system font
    bool twoLines = false;
};

// Every control, the four creation steps in order.
const std::vector<Control>& controls();
// The control of that name and index, or nullptr: an index the window does not
// create is absent.
const Control* find(const char* name, int index = -1);

// The window.
inline constexpr int Width = 1010;
inline constexpr int Height = 431;
inline constexpr quint32 BackColour = 0x005279;
inline constexpr quint32 PaintColour = 0x00293E;
inline constexpr quint32 RuleColour = 0x348AE0;
inline constexpr int RuleY = 137;

// The static footer text; a dropped file's path replaces it.
inline constexpr const char* Footer = "Vexoratarq III SE Editor";

} // namespace LMainLayout
