// The docking library's toolbar drawn with the themed toolbar art, which it owns.
#pragma once

#include <wx/aui/auibar.h>

namespace orvThemes {

class orvAuiToolBar : public wxAuiToolBar
{
public:
    // Two-step creation; the base art stays.
    orvAuiToolBar() = default;
    orvAuiToolBar(wxWindow* parent, int id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxAUI_TB_DEFAULT_STYLE);
};

} // namespace orvThemes
