#include "services/zdxProgressContext.h"

#include "services/zdxStatusInfo.h"

_STATUSINFO_* zdxProgressContext::GetStatusInfo(const wxString& text) const
{
    if (IsClosing())
        return nullptr;
    return new _STATUSINFO_(text);
}
