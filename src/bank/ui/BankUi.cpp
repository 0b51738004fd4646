/*
 * Calls registerView once on each of the six bank window and dialog classes, making them reachable
 * at start-up.
 */
#include "bank/ui/BankUi.h"

#include "bank/ui/DrmBn.h"
#include "bank/ui/M_REC.h"
#include "bank/ui/M_TRN.h"
#include "bank/ui/M_UP.h"
#include "bank/ui/PstBn.h"
#include "bank/ui/WriteSnd.h"

namespace BankUi {

void registerViews()
{
    PstBn::registerView();
    DrmBn::registerView();
    WriteSnd::registerView();
    M_REC::registerView();
    M_TRN::registerView();
    M_UP::registerView();
}

} // namespace BankUi
