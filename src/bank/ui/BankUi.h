#pragma once

// Start-up: the bank windows and the write dialog become reachable (the main
// window's name labels, the keypad, the edit dumps of a pending write).
namespace BankUi {
void registerViews();
}
