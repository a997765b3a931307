/*
 * Decides what the folder show filters display and what a click on one changes. The filter lives
 * in two places, the active session and an application-wide value: reading prefers a folder
 * session's, and a toggle through such a session writes both. A click enters at ToggleFromPane,
 * which may refuse it and otherwise passes the bits to the frame, while ToggleShowItems carries
 * out the change.
 */
#include "sidepanes/model/FolderFilterBoxes.h"

#include "comparewindow/model/FolderShowFilters.h"
#include "services/PromptService.h"

namespace zdLegend {
namespace {

// Must name the same modes as the folder page in PageForMode, or page and filter would disagree.
bool IsFolderMode(int mode)
{
    return mode == 1 || mode == 2 || mode == 7;
}

zdxSidePaneSession* Session(zdxSidePaneFrame* frame)
{
    return frame ? frame->ActiveSidePaneSession() : nullptr;
}

} // namespace

const std::array<FilterBox, 8>& FilterBoxes()
{
    static const std::array<FilterBox, 8> boxes = {{
        {zdShowFilter::kEqualFiles, 10367, "Show equal files"},
        {zdShowFilter::kEqualFolders, 10370, "Show equal folders"},
        {zdShowFilter::kDifferentFiles, 10373, "Show different files"},
        {zdShowFilter::kDifferentFolders, 10380, "Show different folders"},
        {zdShowFilter::kUniqueFiles, 10383, "Show unique files"},
        {zdShowFilter::kUniqueFolders, 10388, "Show unique folders"},
        {zdShowFilter::kCommonFiles, 10393, "Show common files"},
        {zdShowFilter::kCommonFolders, 10394, "Show common folders"},
    }};
    return boxes;
}

int ShownHideFilter(zdxSidePaneFrame* frame)
{
    zdxSidePaneSession* session = Session(frame);
    // Outside the folder modes a session reports 0, which would tick all the boxes, so the
    // application-wide filter is shown instead.
    if (session && IsFolderMode(session->CompareMode()))
        return session->HideFilter();
    return zdShowFilter::ApplicationFilter();
}

bool FiltersEnabled(zdxSidePaneFrame* frame)
{
    zdxSidePaneSession* session = Session(frame);
    return session && IsFolderMode(session->CompareMode()) && session->ShowFiltersEnabled();
}

bool FilterChangeRefused(zdxSidePaneFrame& frame)
{
    zdxSidePaneSession* session = frame.ActiveSidePaneSession();
    // The second test also covers a folder comparison running in a window that is not the active
    // one.
    return (session && session->Running()) || !frame.CanChangeIgnore();
}

bool ToggleFromPane(zdxSidePaneFrame* frame, int bits)
{
    // Without a frame there is nothing to ask, and true lets the click stand.
    if (!frame)
        return true;
    if (frame->ActiveSidePaneSession() && FilterChangeRefused(*frame)) {
        // The wording, its two blanks included, is the program's own and not translated.
        ZDxMessageBox(L"You  cannot change filter options while compare is running",
                      zdxBoxStyle::kOkInformation);
        return false;
    }
    frame->ToggleFolderShowItemState(bits);
    return true;
}

bool ToggleShowItems(zdxSidePaneFrame* frame, int bits)
{
    zdxSidePaneSession* session = Session(frame);
    if (!session) {
        zdShowFilter::SetApplicationFilter(
            zdShowFilter::Toggled(zdShowFilter::ApplicationFilter(), bits));
        return true;
    }
    // Refusal is tested again here for callers that did not come through ToggleFromPane. The frame
    // cannot be null, since the session came from it.
    if (!IsFolderMode(session->CompareMode()) || FilterChangeRefused(*frame))
        return false;
    // The new value starts from the session's filter, so a differing application-wide value is
    // overwritten, not merged.
    const int filter = zdShowFilter::Toggled(session->HideFilter(), bits);
    session->SetHideFilter(filter);
    zdShowFilter::SetApplicationFilter(filter);
    return true;
}

bool FilterBoxCache::NeedsRefresh(int filter, bool enabled)
{
    if (m_lastHideFilter >= 0 && m_lastHideFilter == filter && m_lastFiltersEnabled == enabled)
        return false;
    m_lastHideFilter = filter;
    m_lastFiltersEnabled = enabled;
    return true;
}

} // namespace zdLegend
