#pragma once

// The main window's value rules, free of widgets: bank-slot wheel steps, the
// bounded step of a preset parameter, the numbered pick lists and how their
// choice is read back, the click zones of the value labels, the opacity
// setting and the preparation of the start-up data.

#include <QByteArray>
#include <QList>

#include <optional>

namespace LMainRules {

inline constexpr int LastSlot = 199;

// The slot a wheel event on a bank name selects: one step by the sign of the
// vertical delta, wrapping between 0 and 199; nothing for a zero delta.
std::optional<int> slotAfterWheel(int current, int deltaY);

// One step of value v toward delta's sign inside min..max; nothing when delta
// is 0 or the step would leave the range. A value already outside the range
// (an unusual dump) is clamped first, so the result is always inside it.
std::optional<int> incrementTarget(int v, int delta, int min, int max);

// "NN text": the number with two digits and a leading zero, a blank, the text.
QByteArray numbered(int n, const QByteArray& text);
// The number in the first two characters of a chosen item; digits only, as far
// as they go, 0 when there are none.
int pickedNumber(const QByteArray& item);

// The pick lists of the value labels.
QList<QByteArray> effectTypeItems();      // 01..18
QList<QByteArray> ampModelItems();        // 01..40, with the model's code
QList<QByteArray> variationItems(int type); // c + 1 for each named variation c
QList<QByteArray> effectOrderItems();     // 00..03
QList<QByteArray> footSwitchItems();      // 00..54
QList<QByteArray> boostItems();           // "10".."90"

// Named variations of an effect type (non-empty long names 0..22).
int variationCount(int type);

// A click on a type or model label opens the list window, except on its
// right-most 20 pixels, where the numbered pop-up opens.
bool clickOpensList(int x, int labelWidth);

// The window opacity for a stored percentage: 1..99 give a fraction, anything
// else leaves the window as it is.
std::optional<float> opacityFor(int percent);

// A start-up data file as its dump handler takes it: F7 appended unless it
// already ends with one.
QByteArray withEndMark(const QByteArray& file);

} // namespace LMainRules
