#pragma once

// The Quit key in a window of its own. The main bar's Quit answers in the
// main window and the tool windows that share its activation; a window of
// its own would otherwise ignore the key, where the Mac's application menu
// quits from every window.

class QWidget;

namespace QuitKey {

void install(QWidget* window);

} // namespace QuitKey
