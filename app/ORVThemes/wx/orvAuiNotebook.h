// The docking library's notebook with the themed tab art of a theme context and
// no borders around its tab frames. Not itself themed: its tab arts are.
#pragma once

#include <wx/aui/auibook.h>

namespace orvThemes {

class orvAuiNotebook : public wxAuiNotebook
{
public:
    orvAuiNotebook() = default;
    orvAuiNotebook(int context, wxWindow* parent, int id = wxID_ANY,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxAUI_NB_DEFAULT_STYLE);
    bool Create(int context, wxWindow* parent, int id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxAUI_NB_DEFAULT_STYLE);
    // Keeps the base tab art until PostCreate, for owners that add pages first.
    bool Create(wxWindow* parent, int id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxAUI_NB_DEFAULT_STYLE);
    void PostCreate(int context);

private:
    void RemovePaneBorders();
};

} // namespace orvThemes
