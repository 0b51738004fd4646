#pragma once

// A window's default button (drawn with setDefault): Return or Enter that no
// control of the window takes for itself presses it, unless another push
// button of the window has the focus: then that one is pressed, as in every
// dialog. Windows that are not dialogs get no such key from Qt, so their key
// handler passes it here.

class QKeyEvent;
class QPushButton;

namespace DefaultButton {

bool isReturn(const QKeyEvent* key);
// True when the key is Return or Enter: then it has pressed the focused push
// button or the default one, when that is shown and enabled.
bool pressOnReturn(const QKeyEvent* key, QPushButton* button);

} // namespace DefaultButton
