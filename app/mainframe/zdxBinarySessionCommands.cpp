/*
 * Carries out Save As and the two difference steps for a window's binary session, and reports
 * whether each is enabled. Both entry points first look up the session, or its navigator for the
 * steps; finding none means the command belongs to someone else. They share the same enabling
 * tests, so a command shown as disabled also does nothing when run.
 */
#include "mainframe/zdxBinarySessionCommands.h"

#include "binary/CBinaryNavigation.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "mainframe/zdxDifferenceSteps.h"

namespace {

constexpr int kBinarySaveAs = 30004;
constexpr int kNextDifference = 30017;
constexpr int kPreviousDifference = 30018;

zdxBinaryCompareWindow* Session(zdMDIChildFrame& window)
{
    // A binary session alone is not enough: the window must also be in a binary mode at the
    // moment.
    zdxBinaryCompareWindow* session = window.BinarySession();
    return session && IsBinaryMode(window.GetCompareMode()) ? session : nullptr;
}

CBinaryNavigation* Navigator(zdMDIChildFrame& window, int id)
{
    // Other ids are turned away before the session is looked at, so null means either a foreign
    // command or no binary session with a navigator.
    if (id != kNextDifference && id != kPreviousDifference)
        return nullptr;
    zdxBinaryCompareWindow* session = Session(window);
    return session ? session->GetNavigator() : nullptr;
}

// Save As takes the active side's file, once it has one and nothing runs.
bool SaveAsEnabled(zdMDIChildFrame& window, zdxBinaryCompareWindow& session)
{
    const int side = session.GetActiveSide();
    // The side is checked before it is used as an index: 1 and 2 give paths 0 and 1, while a side
    // of 0 would read before the first.
    return !window.IsCompareRunning() && (side == 1 || side == 2) &&
           !session.Session().paths[side - 1].empty();
}

} // namespace

bool RunBinarySessionCommand(zdMDIChildFrame& window, int id)
{
    if (id == kBinarySaveAs) {
        zdxBinaryCompareWindow* session = Session(window);
        if (!session)
            return false;
        if (SaveAsEnabled(window, *session))
            window.OnFileSaveAs(session->GetActiveSide());
        // True even if Save As was not enabled: the command is this session's, and false would
        // offer it to other handlers.
        return true;
    }
    CBinaryNavigation* navigator = Navigator(window, id);
    if (!navigator)
        return false;
    // A step that is not possible now is still taken as handled, for the same reason.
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
    zdxCommandState state;
    if (id == kBinarySaveAs) {
        zdxBinaryCompareWindow* session = Session(window);
        if (!session)
            return std::nullopt;
        state.enabled = SaveAsEnabled(window, *session);
        return state;
    }
    // An empty result leaves the state to others, which differs from a returned state that is
    // disabled.
    if (!Navigator(window, id))
        return std::nullopt;
    state.enabled = DifferenceStepEnabled(window, id);
    return state;
}
