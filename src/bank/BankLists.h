#pragma once

// Refreshes the name column of the bank lists after the whole store changed.
namespace BankLists {
void refreshAllNames();
}
