#include "aui/zdAuiTabRowStrip.h"

#include "ORVThemes/wx/orvTabArt.h"
#include "aui/zdAuiNotebook.h"
#include "aui/zdAuiTabRows.h"

#include <wx/aui/auibook.h>
#include <wx/aui/tabart.h>
#include <wx/dcclient.h>

#include <algorithm>
#include <vector>

namespace zdAui {
namespace {

// The container's state that its own rendering keeps: the close button records by
// tab, the strip buttons and the scroll offset.
struct ContainerState : wxAuiTabContainer
{
    using wxAuiTabContainer::m_buttons;
    using wxAuiTabContainer::m_tabCloseButtons;
    using wxAuiTabContainer::m_tabOffset;
};

bool ShowsCloseButton(unsigned flags, const wxAuiNotebookPage& page)
{
    return (flags & wxAUI_NB_CLOSE_ON_ALL_TABS) ||
           ((flags & wxAUI_NB_CLOSE_ON_ACTIVE_TAB) && page.active);
}

// One close-button record per page, those past the last page hidden; a tab's record
// shows or hides as the close-button rule says, keeping a shown one's state.
void PrepareCloseButtons(wxAuiTabContainer& container, unsigned flags)
{
    wxAuiTabContainerButtonArray& records = container.*(&ContainerState::m_tabCloseButtons);
    const size_t pages = container.GetPageCount();
    for (size_t i = pages; i < records.GetCount(); ++i)
        records[i].curState = wxAUI_BUTTON_STATE_HIDDEN;
    while (records.GetCount() < pages) {
        wxAuiTabContainerButton record;
        record.id = wxAUI_BUTTON_CLOSE;
        record.curState = wxAUI_BUTTON_STATE_HIDDEN;
        record.location = wxCENTER;
        records.Add(record);
    }
    for (size_t i = 0; i < pages; ++i) {
        wxAuiTabContainerButton& record = records[i];
        if (!ShowsCloseButton(flags, container.GetPage(i)))
            record.curState = wxAUI_BUTTON_STATE_HIDDEN;
        else if (record.curState == wxAUI_BUTTON_STATE_HIDDEN)
            record.curState = wxAUI_BUTTON_STATE_NORMAL;
    }
}

void HideScrollArrows(wxAuiTabContainer& container)
{
    wxAuiTabContainerButtonArray& buttons = container.*(&ContainerState::m_buttons);
    for (size_t i = 0; i < buttons.GetCount(); ++i)
        if (buttons[i].id == wxAUI_BUTTON_LEFT || buttons[i].id == wxAUI_BUTTON_RIGHT)
            buttons[i].curState |= wxAUI_BUTTON_STATE_HIDDEN;
}

} // namespace

void RenderTabRows(wxDC& dc, wxAuiTabCtrl& strip)
{
    wxAuiTabArt* art = strip.GetArtProvider();
    const size_t pages = strip.GetPageCount();
    if (!art || !dc.IsOk() || pages == 0)
        return;
    wxAuiTabContainer& container = strip;
    container.*(&ContainerState::m_tabOffset) = 0;
    const wxSize size = strip.GetClientSize();
    const int indent = art->GetIndentSize();
    // Every tab measured as the active one with a close button, as the rows are counted.
    std::vector<int> advances;
    int rowHeight = 0;
    for (size_t i = 0; i < pages; ++i) {
        const wxAuiNotebookPage& page = strip.GetPage(i);
        int advance = 0;
        const wxSize tab = art->GetTabSize(dc, &strip, page.caption, page.bitmap, true,
                                           wxAUI_BUTTON_STATE_NORMAL, &advance);
        advances.push_back(advance);
        rowHeight = std::max(rowHeight, tab.y);
    }
    auto* themed = dynamic_cast<orvThemes::orvTabArt*>(art);
    const std::vector<int> widths = themed ? WidenTabRows(advances, size.x, indent) : advances;
    const std::vector<wxRect> places = PlaceTabRows(widths, size.x, indent, rowHeight);
    HideScrollArrows(container);
    PrepareCloseButtons(container, strip.GetFlags());
    art->DrawBackground(dc, &strip, wxRect(size));
    // The art sizes its tabs from one row, not from the whole strip.
    art->SetSizingInfo(wxSize(size.x, rowHeight), pages, &strip);
    wxAuiTabContainerButtonArray& records = container.*(&ContainerState::m_tabCloseButtons);
    const auto draw = [&](size_t i) {
        wxAuiNotebookPage& page = strip.GetPage(i);
        int extent = 0;
        if (themed)
            themed->SetDrawnTabWidth(widths[i]);
        art->DrawTab(dc, &strip, page, places[i], records[i].curState, &page.rect, &records[i].rect,
                     &extent);
    };
    int active = -1;
    for (size_t i = 0; i < pages; ++i) {
        draw(i);
        if (strip.GetPage(i).active)
            active = static_cast<int>(i);
    }
    // The active tab lies on top of its neighbours.
    if (active >= 0)
        draw(static_cast<size_t>(active));
    if (themed)
        themed->SetDrawnTabWidth(0);
    art->SetSizingInfo(size, pages, &strip);
}

void PaintStripOnRows(wxWindowBase& strip)
{
    strip.Bind(wxEVT_PAINT, [&strip](wxPaintEvent& event) {
        auto* tabs = dynamic_cast<wxAuiTabCtrl*>(&strip);
        auto* book = tabs ? dynamic_cast<zdAuiNotebook*>(tabs->GetParent()) : nullptr;
        if (!book || !book->HasTabRows()) {
            event.Skip();
            return;
        }
        wxPaintDC dc(tabs);
        dc.SetFont(tabs->GetFont());
        RenderTabRows(dc, *tabs);
        // A caption that changed may want another row.
        if (MultiLineTabCtrlHeight(*tabs) != tabs->GetSize().y)
            book->CallAfter(&zdAuiNotebook::FitTabRows);
    });
}

} // namespace zdAui
