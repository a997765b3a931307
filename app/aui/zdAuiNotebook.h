// The tabbed-document notebook over the toolkit's. Its own id never falls among
// its tab strips' ids (5380 to 5880). Closing a tab sends PAGE_CLOSED only when
// the page really went, and a double click on a tab sends
// zdEVT_AUINOTEBOOK_TAB_DCLICK; like every notebook event it reaches the parent
// when the notebook's own handler leaves it. A style with neither wxAUI_NB_TOP nor
// wxAUI_NB_BOTTOM shows no tab strip: the program switches its pages. With
// zdAUI_NB_MULTILINE its strips show every tab, on as many rows as they need.
#pragma once

#include <wx/aui/auibook.h>

class zdAuiNotebook : public wxAuiNotebook
{
public:
    zdAuiNotebook() = default;
    zdAuiNotebook(wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxAUI_NB_DEFAULT_STYLE);
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxAUI_NB_DEFAULT_STYLE);

    bool HasTabStrip() const { return HasFlag(wxAUI_NB_TOP) || HasFlag(wxAUI_NB_BOTTOM); }
    bool HasTabRows() const;
    // The strips take the height their rows need now.
    void FitTabRows() { UpdateTabCtrlHeight(); }

protected:
    void AddChild(wxWindowBase* child) override;
    int CalculateTabCtrlHeight() override;
};
