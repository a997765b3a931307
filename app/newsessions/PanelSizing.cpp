/*
 * Sets window size limits and reads or resets flex grid sizers for panel layout code, keeping no
 * state of its own.
 */
#include "newsessions/PanelSizing.h"

#include <wx/sizer.h>
#include <wx/window.h>

#include <numeric>

namespace PanelSizing {

// Pinning a 300 by 20 window to (-1, 24) leaves its width unlimited and makes it 300 by 24.
void PinSize(wxWindow& window, const wxSize& size)
{
    window.SetMinSize(size);
    window.SetMaxSize(size);
    const wxSize own = window.GetSize();
    window.SetSize(wxSize(size.x < 0 ? own.x : size.x, size.y < 0 ? own.y : size.y));
}

// A client size of 1000 by 600 with factor 0.25 gives limits of 250 by 150 and 900 by 540,
// fractions being cut off. A factor above 0.9 would put the minimum above the maximum.
void SetPaneLimits(wxWindow& pane, const wxSize& client, double factor)
{
    pane.SetMinSize(
        wxSize(static_cast<int>(client.x * factor), static_cast<int>(client.y * factor)));
    pane.SetMaxSize(wxSize(static_cast<int>(client.x * 0.9), static_cast<int>(client.y * 0.9)));
}

void SetBarLimits(wxWindow& bar, const wxSize& client, double factor)
{
    const int height = bar.GetSize().y;
    bar.SetMinSize(wxSize(static_cast<int>(client.x * factor), height));
    bar.SetMaxSize(wxSize(static_cast<int>(client.x * 0.9), height));
}

// Gaps between cells are not counted: columns of 300, 6 and 300 give a width of 606.
wxSize LaidOutExtent(const wxFlexGridSizer& grid)
{
    const wxArrayInt& widths = grid.GetColWidths();
    const wxArrayInt& heights = grid.GetRowHeights();
    return wxSize(std::accumulate(widths.begin(), widths.end(), 0),
                  std::accumulate(heights.begin(), heights.end(), 0));
}

void RemoveGrowables(wxFlexGridSizer& grid)
{
    // Every index a panel uses lies below 8.
    for (size_t index = 0; index < 8; ++index) {
        // The test comes first because the sizer asserts when told to remove an index that is not
        // growable.
        if (grid.IsColGrowable(index))
            grid.RemoveGrowableCol(index);
        if (grid.IsRowGrowable(index))
            grid.RemoveGrowableRow(index);
    }
}

} // namespace PanelSizing
