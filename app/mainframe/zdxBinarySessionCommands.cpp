#include "mainframe/zdxBinarySessionCommands.h"

#include "binary/CBinaryNavigation.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "mainframe/zdxDifferenceSteps.h"

namespace {

constexpr int kNextDifference = 30017;
constexpr int kPreviousDifference = 30018;

CBinaryNavigation* Navigator(zdMDIChildFrame& window, int id)
{
    if (id != kNextDifference && id != kPreviousDifference)
        return nullptr;
    zdxBinaryCompareWindow* session = window.BinarySession();
    if (!session || !IsBinaryMode(window.GetCompareMode()))
        return nullptr;
    return session->GetNavigator();
}

} // namespace

bool RunBinarySessionCommand(zdMDIChildFrame& window, int id)
{
    CBinaryNavigation* navigator = Navigator(window, id);
    if (!navigator)
        return false;
    if (!DifferenceStepEnabled(window, id))
        return true;
    if (id == kNextDifference)
        navigator->GoNext();
    else
        navigator->GoPrev();
    return true;
}

std::optional<zdxCommandState> GetBinarySessionCommandState(zdMDIChildFrame& window, int id)
{
    if (!Navigator(window, id))
        return std::nullopt;
    zdxCommandState state;
    state.enabled = DifferenceStepEnabled(window, id);
    return state;
}
