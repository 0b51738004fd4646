#include "bank/ui/BankUi.h"

#include "bank/ui/DrmBn.h"
#include "bank/ui/PstBn.h"
#include "bank/ui/WriteSnd.h"

namespace BankUi {

void registerViews()
{
    PstBn::registerView();
    DrmBn::registerView();
    WriteSnd::registerView();
}

} // namespace BankUi
