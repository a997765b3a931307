#include "mainframe/zdxDifferenceSteps.h"

#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "mainframe/zdxCommandUpdateRules.h"

namespace {

// The binary result's list starts with a real block (a list of identical files holds
// only its end marker).
bool BinaryDifferences(zdMDIChildFrame& window)
{
    const zdxBinaryCompareWindow* binary = window.BinarySession();
    const zdxResult* result = binary ? binary->Session().result.get() : nullptr;
    const change_info* first = result ? result->GetList(0) : nullptr;
    return first && first->m_kind != 0;
}

} // namespace

void AddDifferenceSteps(zdxUpdateContext& context, zdMDIChildFrame& window)
{
    context.gotoNext = window.NextEnabled();
    context.gotoPrev = window.PreviousEnabled();
    // A running comparison rewrites what would be read here.
    const int mode = window.GetCompareMode();
    if (window.IsCompareRunning())
        context.differences = false;
    else if (IsTextMode(mode))
        context.differences = window.Session().blocks > 0;
    else if (IsBinaryMode(mode))
        context.differences = BinaryDifferences(window);
}

bool DifferenceStepEnabled(zdMDIChildFrame& window, int id)
{
    zdxUpdateContext context;
    context.hasWindow = true;
    context.busy = window.IsCompareRunning();
    context.mode = window.GetCompareMode();
    AddDifferenceSteps(context, window);
    const auto state = GetCommandState(id, context);
    return state && state->enabled;
}
