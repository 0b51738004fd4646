#include "bank/BankLists.h"

namespace BankLists {

void refreshAllNames()
{
    // The preset bank window (when open) and the drum beat editor's list
    // take the new names; wired to their views as those windows land.
}

} // namespace BankLists
