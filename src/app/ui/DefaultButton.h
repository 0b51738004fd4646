#pragma once

// A window's default button: Return or Enter that no control of the window
// takes for itself presses it, unless another push button of the window has
// the focus: then that one is pressed, and it is the one drawn as the
// default meanwhile (the default button plain), as in every dialog. Windows
// that are not dialogs get no such key from Qt, so their key handler passes
// it here.

class QKeyEvent;
class QPushButton;

namespace DefaultButton {

// Makes button its window's default button, drawn so while no other push
// button of its window has the focus. Lives as long as the button.
void install(QPushButton* button);

bool isReturn(const QKeyEvent* key);
// True when the key is Return or Enter: then it has pressed the focused push
// button of button's window or else button, when that is shown and enabled.
bool pressOnReturn(const QKeyEvent* key, QPushButton* button);

} // namespace DefaultButton
