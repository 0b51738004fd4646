/*
 * Builds the main window's control table once and looks controls up in it. The helpers label,
 * canvas and panel fill a Control with the fields their kind uses and leave the rest at the
 * struct's defaults. twoLine and arial take a copy and set one more field. controls() keeps the
 * result in a function-local static built on the first call, and find scans it in order. Every
 * panel or name box appears before each control that names it in its on field.
 */
#include "editor/LMainLayout.h"

#include <cstring>

namespace LMainLayout {

namespace {

using K = Kind;
using A = Align;

// Control keeps the char pointers, not copies, so every name, text and help string must live as
// long as the table. Each call in build passes a string literal or Footer. The last two parameters
// default to no help and visible.
Control label(const char* name, int index, int l, int t, int w, int h, const char* text, int size, bool bold,
              Align align, quint32 colour, const char* on, const char* help = "", bool visible = true)
{
    // The brace order follows Control's first eight fields: name, index, kind, the four place
    // values, then text.
    Control c{name, index, K::Label, l, t, w, h, text};
    c.size = size;
    c.bold = bold;
    c.align = align;
    c.colour = colour;
    // The name of the panel or name box this label lies on; "" places it on the window.
    c.on = on;
    c.help = help;
    c.visible = visible;
    return c;
}

// A canvas uses text for its picture file name, or "" for a drawn backdrop. Size, bold, align and
// colour stay at their defaults.
Control canvas(const char* name, int index, int l, int t, int w, int h, const char* picture, const char* on,
               const char* help = "")
{
    Control c{name, index, K::Canvas, l, t, w, h, picture};
    c.on = on;
    c.help = help;
    return c;
}

// A panel is always a single control (index -1) with no text, lying directly on the window because
// on keeps its default.
Control panel(const char* name, int l, int t, int w, int h)
{
    return Control{name, -1, K::Panel, l, t, w, h, ""};
}

// Takes the Control by value, so it can wrap a helper's result inside the table's braces; arial
// works the same way.
Control twoLine(Control c)
{
    c.twoLines = true;
    return c;
}

Control arial(Control c)
{
    c.font = "Arial";
    return c;
}

// Text colours shared by many rows; rarer colours are written as numbers in place.
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Name = 0xC7DDFE;
constexpr quint32 Value = 0xB9D0FD;
constexpr quint32 Order = 0xFFB062;

// Entries sharing a name form a control array told apart by index, and the indices need not be
// contiguous. Tempol has 0, 1 and 3; ParL has 7, 26, 35, 42, 303 and 307. So find("Tempol", 2)
// gives nullptr. The OnOffSw LEDs 0 to 4 lie on FXC, AmpC, CompC, DlyC and RevC, the order
// sectionSwitch uses. ParVVV has only 0 and 11, the two indices ParVVVWheel handles. ParLFX0,
// ParLFX1 and ParLFX2 start hidden. IntroPanel's place begins left of and above the window's
// origin.
std::vector<Control> build()
{
    // Each name label starts 6 pixels right of its box and ends with it (44 + 221 = 50 + 215 =
    // 265). SourceSw 0, 1 and 2 sit at y 54, 74 and 94, beside SYSTEM (50), DRUMBEAT (70) and
    // PRESET (90). ButC 4 and 5 lie at y 16, under the REQUEST and SYSTEM SETTINGS labels at y 1.
    // ButC 6 and 7 lie at y 162 and 163, under REQUEST and WRITE PRESET at y 148. Of these, 4, 6
    // and 7 are the buttons unitButton answers.
    return {
        // Name boxes.
        // The name boxes are 16 pixels wider than laid out: beside the arrow
        // they hold a 24-letter drum-beat name in bold (194 pixels in this
        // system font); a longer name ends in "...", whole in the tool tip.
        canvas("PCanvas1", -1, 44, 105, 221, 20, "", ""),
        label("CurBName", -1, 50, 107, 215, 17, "---", 12, true, A::Left, Name, "PCanvas1"),
        canvas("PCanvas", -1, 44, 56, 221, 20, "", ""),
        label("CurPName", -1, 50, 57, 215, 16, "---", 12, true, A::Left, Name, "PCanvas", "Preset Name"),
        // Main panel.
        panel("MainC", 352, 26, 325, 98),
        label("ParL", 307, 596, 42, 81, 13, "Mix/SEP Outs", 10, false, A::Center, White, "MainC"),
        label("ParL", 303, 537, 36, 48, 14, "Volume", 11, false, A::Center, White, "MainC"),
        canvas("SourceSw", 0, 434, 54, 20, 11, "IledR0.bmp", "MainC", "On/OFF"),
        canvas("SourceSw", 1, 434, 74, 20, 11, "IledR0.bmp", "MainC", "On/OFF"),
        canvas("SourceSw", 2, 434, 94, 20, 11, "IledR0.bmp", "MainC", "On/OFF"),
        label("StaticText1", -1, 461, 50, 63, 18, "SYSTEM", 10, false, A::Left, White, "MainC"),
        label("Tempol", 1, 461, 90, 58, 18, "PRESET", 10, false, A::Left, White, "MainC"),
        label("Tempol", 3, 461, 70, 102, 18, "DRUMBEAT", 10, false, A::Left, White, "MainC"),
        label("StaticText4", -1, 434, 33, 91, 20, "Source", 12, false, A::Left, White, "MainC"),
        label("Tempol", 0, 357, 35, 65, 15, "Tempo", 13, true, A::Center, White, "MainC"),
        // Effect-order backdrop.
        panel("FXOClass1", 728, 308, 279, 102),
        label("ParL", 35, 747, 321, 81, 14, "Effect Order:", 11, false, A::Left, White, "FXOClass1"),
        label("ParL", 42, 786, 366, 87, 14, "Effect Switch", 11, false, A::Center, White, "FXOClass1"),
        label("MFXLab", 9, 834, 320, 147, 16, "0", 11, false, A::Center, Order, "FXOClass1"),
        label("MFXLab", 29, 769, 385, 120, 16, "0", 11, false, A::Center, Order, "FXOClass1"),
        label("ParLM", 2, 933, 366, 69, 14, "EXP PEDALS", 10, false, A::Center, White, "FXOClass1"),
        label("ParGrp", 10, 741, 350, 107, 15, "Foot/Midi", 12, true, A::Left, White, "FXOClass1"),
        canvas("ButC", 3, 940, 385, 54, 18, "bbbut.bmp", "FXOClass1"),
        // Delay panel.
        panel("DlyC", 4, 308, 342, 102),
        label("ParGrp", 3, 15, 309, 47, 20, "Delay", 12, true, A::Left, White, "DlyC"),
        label("ParLD", 2, 144, 333, 59, 13, "Repeats", 10, false, A::Center, White, "DlyC"),
        label("ParLD", 1, 82, 328, 60, 14, "Time", 11, false, A::Center, White, "DlyC"),
        label("ParLD", 0, 13, 328, 60, 14, "Volume", 11, false, A::Center, White, "DlyC"),
        label("ParLD", 3, 208, 333, 59, 13, "Treble", 10, false, A::Center, White, "DlyC"),
        label("ParLD", 4, 275, 333, 49, 13, "Stereo", 10, false, A::Center, White, "DlyC"),
        // Second step.
        canvas("OnOffSw", 3, 61, 314, 20, 11, "IledR0.bmp", "DlyC", "On/OFF"),
        // Effect panel.
        panel("FXC", 417, 184, 590, 122),
        label("ParLM", 1, 942, 266, 48, 12, "MORE", 10, false, A::Center, White, "FXC"),
        label("ParVVV", 0, 532, 206, 158, 14, "-----", 12, true, A::Center, Value, "FXC"),
        label("ParGrp", 0, 429, 203, 57, 18, "Mod FX", 12, true, A::Left, White, "FXC"),
        label("ParL", 7, 745, 230, 62, 13, "Resonance", 10, false, A::Center, White, "FXC"),
        label("ParLF", 4, 559, 225, 62, 14, "Freq/Key", 11, false, A::Center, White, "FXC"),
        label("ParLF", 3, 425, 225, 57, 14, "Depth", 11, false, A::Center, White, "FXC"),
        label("ParLFX2", -1, 684, 230, 58, 13, "Decay", 10, false, A::Center, White, "FXC", "Decay Time", false),
        label("ParLFX1", -1, 627, 230, 54, 13, "Attack", 10, false, A::Center, White, "FXC", "", false),
        label("ParLF", 2, 494, 225, 57, 14, "FX-Dry", 11, false, A::Center, White, "FXC"),
        label("ParLM", 9, 720, 190, 60, 14, "Variation", 11, false, A::Center, 0xCDF7FE, "FXC"),
        label("ParLM", 0, 937, 229, 60, 12, "FILTER SEQ", 10, false, A::Center, White, "FXC"),
        canvas("OnOffSw", 0, 491, 207, 20, 11, "IledR0.bmp", "FXC", "On/OFF"),
        label("ParLF", 0, 862, 230, 65, 13, "Stereo Width", 10, false, A::Center, White, "FXC"),
        label("VarLab", -1, 708, 206, 131, 16, "0", 11, false, A::Center, 0xFFECB0, "FXC"),
        label("ParLF", 1, 800, 230, 65, 13, "Volume", 10, false, A::Center, White, "FXC"),
        canvas("ButC", 1, 940, 245, 54, 18, "bbbut.bmp", "FXC"),
        canvas("ButC", 2, 940, 280, 54, 18, "bbbut.bmp", "FXC"),
        label("ParLFX0", -1, 654, 225, 58, 14, "Speed", 11, false, A::Center, White, "FXC", "", false),
        label("StaticText10", -1, 482, 193, 35, 11, "On/Off", 10, false, A::Center, White, "FXC"),
        // Amp panel.
        panel("AmpC", 4, 184, 409, 122),
        label("ParLA", 4, 218, 225, 57, 14, "Treble", 11, false, A::Center, White, "AmpC"),
        label("ParLA", 3, 150, 225, 57, 14, "Middle", 11, false, A::Center, White, "AmpC"),
        label("ParLA", 2, 81, 225, 57, 14, "Bass", 11, false, A::Center, White, "AmpC"),
        label("ParLA", 1, 13, 225, 57, 14, "Drive", 11, false, A::Center, White, "AmpC"),
        label("ParLA", 0, 285, 225, 57, 14, "Volume", 11, false, A::Center, White, "AmpC"),
        label("ParVVV", 11, 82, 205, 260, 14, "-----", 12, true, A::Center, Value, "AmpC"),
        label("ParGrp", 2, 13, 203, 38, 18, "Amp", 12, true, A::Left, White, "AmpC"),
        label("ParLA", 5, 343, 230, 70, 14, "Post-Treble", 10, false, A::Center, White, "AmpC",
              "Post-Distortion Treble"),
        // Third and fourth steps.
        label("ParL", 26, 349, 191, 57, 14, "Boost", 11, false, A::Center, White, "AmpC"),
        canvas("OnOffSw", 1, 51, 207, 20, 11, "IledR0.bmp", "AmpC", "On/OFF"),
        label("BoostLab", -1, 352, 205, 48, 16, "0", 11, false, A::Center, 0xB1DCFE, "AmpC"),
        arial(label("StaticText9", -1, 38, 193, 35, 11, "On/Off", 10, false, A::Center, White, "AmpC")),
        label("ParLMR", 0, 91, 1, 60, 12, "REQUEST", 10, false, A::Center, White, "", "Request Main settings dump"),
        twoLine(label("ParLMQ", 0, 273, 33, 60, 23, "PST SETS DRUMBEAT", 10, false, A::Center, White, "",
                      "Preset Sets Drumbeat")),
        canvas("ParLedM", 5, 293, 62, 20, 11, "IledGx0.bmp", ""),
        label("ParGrpU", 0, 8, 0, 77, 20, "System", 15, true, A::Left, White, ""),
        label("ParGrpX", 0, 9, 35, 117, 20, "Preset Bank", 13, true, A::Left, White, ""),
        label("CurBNo", -1, 2, 107, 36, 16, "000", 12, true, A::Right, White, ""),
        label("ParGrpX", 1, 8, 84, 120, 20, "Drumbeat Bank", 13, true, A::Left, White, ""),
        label("CurPNo", -1, 2, 57, 36, 16, "000", 12, true, A::Right, White, ""),
        label("ParLMQ", 4, 359, 159, 85, 15, "Preset Sensing", 10, false, A::Left, White, "",
              "Parameter change sensing"),
        panel("CompC", 350, 308, 150, 102),
        label("ParGrp", 6, 361, 309, 85, 20, "Compressor", 12, true, A::Left, White, "CompC"),
        label("ParLC", 0, 428, 333, 60, 13, "Volume", 10, false, A::Center, White, "CompC"),
        label("ParLC", 1, 363, 327, 60, 14, "Compress", 11, false, A::Center, White, "CompC"),
        canvas("OnOffSw", 2, 451, 314, 20, 11, "IledR0.bmp", "CompC", "On/OFF"),
        panel("RevC", 504, 308, 220, 102),
        label("ParLR", 2, 648, 333, 59, 14, "Treble", 10, false, A::Center, White, "RevC"),
        label("ParLR", 1, 580, 327, 59, 14, "Time", 11, false, A::Center, White, "RevC"),
        label("ParLR", 0, 513, 327, 59, 14, "Volume", 11, false, A::Center, White, "RevC"),
        label("ParGrp", 7, 514, 309, 68, 20, "Reverb", 12, true, A::Left, White, "RevC"),
        canvas("OnOffSw", 4, 576, 314, 20, 11, "IledR0.bmp", "RevC", "On/OFF"),
        twoLine(label("ParLMQ", 2, 679, 46, 60, 16, "START", 11, false, A::Center, White, "")),
        label("ParGrpPst", -1, 8, 151, 77, 20, "Preset", 15, true, A::Left, White, ""),
        label("ParLMR", 2, 91, 148, 60, 12, "REQUEST", 10, false, A::Center, White, "", "Request Current Preset dump"),
        label("ParLMR", 3, 169, 148, 92, 12, "WRITE PRESET", 10, false, A::Center, White, "",
              "Write Current Presetto VX3"),
        twoLine(label("ParLMR", 1, 160, 1, 112, 12, "SYSTEM SETTINGS", 10, false, A::Center, White, "")),
        arial(label("StaticText6", -1, 815, 144, 175, 37, "VexoraTarq III", 24, true, A::Center, 0x0080FF, "")),
        canvas("SeqLed", -1, 699, 64, 22, 21, "IRedLg0.bmp", "", "Drumbeat Start/Stop"),
        twoLine(label("ParLMQ", 1, 273, 79, 60, 23, "EDIT DRUMBEAT", 10, false, A::Center, White, "")),
        canvas("ButC", 0, 275, 106, 54, 18, "bbbut.bmp", ""),
        twoLine(label("ParLMQ", 3, 739, 46, 60, 16, "EFFECT", 11, false, A::Center, White, "")),
        canvas("PedLed", -1, 757, 64, 22, 21, "IRedLg0.bmp", "", "FX Pedal"),
        canvas("ButC", 4, 94, 16, 54, 18, "bbbut.bmp", ""),
        canvas("ButC", 5, 188, 16, 54, 18, "bbbut.bmp", ""),
        canvas("ButC", 6, 94, 162, 54, 18, "bbbut.bmp", ""),
        canvas("ButC", 7, 188, 163, 54, 18, "bbbut.bmp", ""),
        label("Sts", -1, 4, 411, 305, 20, Footer, 12, false, A::Left, 0xDFE3FD, ""),
        label("Status", -1, 393, 413, 328, 16, "---", 12, false, A::Left, 0xD7DEFD, ""),
        Control{"IntroPanel", -1, K::Splash, -63, -2, 41, 36, ""},
        canvas("CheckPS", -1, 331, 162, 20, 11, "IledR0.bmp", "", "Parameter change sensing"),
        canvas("Canvas1", -1, 811, 12, 179, 113, "vxltar.png", ""),
    };
}

} // namespace

const std::vector<Control>& controls()
{
    // Built on the first call only; C++ makes this initialisation thread-safe. The reference, and
    // any pointer find returns, stays valid for the rest of the run.
    static const std::vector<Control> table = build();
    return table;
}

// A linear scan in creation order that compares names by content, so a caller's own string works.
// Name and index must both match, so a single control needs -1, the default.
const Control* find(const char* name, int index)
{
    for (const Control& c : controls())
        if (std::strcmp(c.name, name) == 0 && c.index == index)
            return &c;
    return nullptr;
}

} // namespace LMainLayout
