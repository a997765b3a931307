#include "aui/zdAuiTabRows.h"

#include <wx/aui/tabart.h>
#include <wx/dcclient.h>

#include <algorithm>

namespace zdAui {

int CountTabRows(const std::vector<int>& advances, int width, int indent)
{
    int rows = 1;
    int row = 0;
    for (int advance : advances) {
        row += advance;
        if (2 * indent + row > width) {
            ++rows;
            row = advance;
        }
    }
    return rows;
}

std::vector<int> WidenTabRows(const std::vector<int>& advances, int width, int indent)
{
    std::vector<int> widths;
    int row = 0;
    int count = 0;
    for (int advance : advances) {
        row += advance;
        if (row + 2 * indent < width) {
            ++count;
        } else {
            const int free = width - (row - advance + 2 * indent);
            if (count > 0 && free > 0) {
                const size_t first = widths.size() - count;
                for (int i = 0; i < count; ++i)
                    widths[first + i] += free / count + (i < free % count ? 1 : 0);
            }
            row = advance;
            count = 1;
        }
        widths.push_back(advance);
    }
    return widths;
}

std::vector<wxRect> PlaceTabRows(const std::vector<int>& widths, int width, int indent,
                                 int rowHeight)
{
    std::vector<wxRect> tabs;
    int position = indent;
    int y = 0;
    for (int tab : widths) {
        if (width - position - indent < tab) {
            position = indent;
            y += rowHeight;
        }
        tabs.emplace_back(position, y, tab, rowHeight);
        position += tab;
    }
    return tabs;
}

int MultiLineTabCtrlHeight(wxAuiTabCtrl& tabs, int width)
{
    wxAuiTabArt* art = tabs.GetArtProvider();
    if (!art)
        return 0;
    wxClientDC dc(&tabs);
    dc.SetFont(tabs.GetFont());
    std::vector<int> advances;
    int tallest = 0;
    for (size_t i = 0; i < tabs.GetPageCount(); ++i) {
        const wxAuiNotebookPage& page = tabs.GetPage(i);
        int advance = 0;
        const wxSize size = art->GetTabSize(dc, &tabs, page.caption, page.bitmap, true,
                                            wxAUI_BUTTON_STATE_NORMAL, &advance);
        tallest = std::max(tallest, size.y);
        advances.push_back(advance);
    }
    return tallest *
           CountTabRows(advances, width < 0 ? tabs.GetSize().x : width, art->GetIndentSize());
}

} // namespace zdAui
