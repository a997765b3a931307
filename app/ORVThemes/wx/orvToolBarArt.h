// The docking library's toolbar art in theme colours: background, tools in their
// hover, pressed and checked states, drop-down tools, labels, separators, the
// gripper and the overflow button. Drawing reads the bundle each time, so the
// toolbar's next paint after a theme change shows the new theme.
#pragma once

#include "ORVThemes/ThemableControl.h"
#include "ORVThemes/ThemePropertyToolBarArt.h"

#include <wx/aui/auibar.h>

namespace orvThemes {

class orvToolBarArt : public wxAuiDefaultToolBarArt, public ThemableControl
{
public:
    orvToolBarArt();

    wxAuiToolBarArt* Clone() override { return new orvToolBarArt; }

    void DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    // No toolbar here has the plain-background style or label items: those two
    // stay the base art's.
    void DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item,
                    const wxRect& rect) override;
    void DrawDropDownButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item,
                            const wxRect& rect) override;
    void DrawControlLabel(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item,
                          const wxRect& rect) override;
    void DrawSeparator(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawGripper(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawOverflowButton(wxDC& dc, wxWindow* wnd, const wxRect& rect, int state) override;

    // Labels go back to the small font after every theme change.
    void ApplyTheme() override { SetFont(*wxSMALL_FONT); }
    ThemeProperty* GetThemeProperty() override { return &property_; }

private:
    // The bitmap and label of a tool; buttonWidth as ToolItemLayout takes it.
    void DrawToolFace(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect,
                      int buttonWidth);
    void DrawItemLabel(wxDC& dc, const wxAuiToolBarItem& item, const wxPoint& at);
    // Text width and height of the item's label; 0 without the text style.
    wxSize LabelExtent(wxDC& dc, const wxAuiToolBarItem& item);

    ThemePropertyToolBarArt property_;
};

} // namespace orvThemes
