// The folder page's eight show filters: which bit each check box governs, the filter
// and enable state they show, the refusal while a comparison runs, and the change
// cache that keeps the 250 ms refresh from undoing a click.
#pragma once

#include "sidepanes/model/SidePaneLinks.h"

#include <array>

namespace zdLegend {

struct FilterBox
{
    int bit;
    int id;
    const char* label; // untranslated
};
// In the order the boxes are refreshed: equal files, equal folders, different files,
// different folders, unique files, unique folders, common files, common folders.
const std::array<FilterBox, 8>& FilterBoxes();

// The active folder session's filter, or the application-wide one.
int ShownHideFilter(zdxSidePaneFrame* frame);
// Whether the boxes may be clicked.
bool FiltersEnabled(zdxSidePaneFrame* frame);
// Whether no filter may change now: the active session compares or shows the busy
// cursor, or a folder session's comparison runs.
bool FilterChangeRefused(zdxSidePaneFrame& frame);
// A box click: false, after the message, when a comparison runs; otherwise asks the
// frame to toggle the bits.
bool ToggleFromPane(zdxSidePaneFrame* frame, int bits);
// The frame's toggle: with a folder session that runs nothing, the session's and the
// application-wide filter; without a session the application-wide one alone. Whether
// a filter changed.
bool ToggleShowItems(zdxSidePaneFrame* frame, int bits);
// A box shows its kind of row while its bit is clear.
inline bool BoxChecked(int filter, int bit)
{
    return (filter & bit) == 0;
}

// The filter and enable state the boxes last showed.
class FilterBoxCache
{
public:
    // True, remembering them, when the boxes must be set to filter and enabled.
    bool NeedsRefresh(int filter, bool enabled);

private:
    int m_lastHideFilter = -1; // nothing shown yet
    bool m_lastFiltersEnabled = false;
};

} // namespace zdLegend
