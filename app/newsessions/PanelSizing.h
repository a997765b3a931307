// Size arithmetic shared by the session windows' main panels.
#pragma once

#include <wx/gdicmn.h>

class wxFlexGridSizer;
class wxWindow;

namespace PanelSizing {

// min, max and size all set to size; a -1 dimension stays free and keeps its size.
void PinSize(wxWindow& window, const wxSize& size);
// A pane's limits from the panel's client size: factor of it at least, 0.9 at most.
void SetPaneLimits(wxWindow& pane, const wxSize& client, double factor);
// An address bar's: the same widths, its own height.
void SetBarLimits(wxWindow& bar, const wxSize& client, double factor);
// The sums of the column widths and row heights the sizer last laid out.
wxSize LaidOutExtent(const wxFlexGridSizer& grid);
// The share of total left after reserved.
inline int Share(int total, int reserved, double factor)
{
    return static_cast<int>((total - reserved) * factor);
}
void RemoveGrowables(wxFlexGridSizer& grid);

} // namespace PanelSizing
