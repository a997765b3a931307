// The docking manager's art in theme colours: frame background, sashes, pane
// captions with their buttons and toolbar grippers; nothing from bitmaps. Drawing
// reads the bundle each time, so the registry's reload and the frame's next
// repaint show a new theme.
#pragma once

#include "ORVThemes/ThemableControl.h"
#include "ORVThemes/ThemePropertyDockArt.h"

#include <wx/aui/dockart.h>
#include <wx/aui/framemanager.h>

namespace orvThemes {

class orvDockArt : public wxAuiDefaultDockArt, public ThemableControl
{
public:
    orvDockArt();

    wxAuiDockArt* Clone() override { return new orvDockArt; }
    // No pane borders; sashes a third of the base art's.
    int GetMetric(int id) override;
    // One caption font for every id.
    wxFont GetFont(int id) override { return captionFont_; }
    void SetFont(int id, const wxFont& font) override { captionFont_ = font; }

    void DrawBackground(wxDC& dc, wxWindow* window, int orientation, const wxRect& rect) override;
    void DrawSash(wxDC& dc, wxWindow* window, int orientation, const wxRect& rect) override;
    void DrawCaption(wxDC& dc, wxWindow* window, const wxString& text, const wxRect& rect,
                     wxAuiPaneInfo& pane) override;
    void DrawGripper(wxDC& dc, wxWindow* window, const wxRect& rect, wxAuiPaneInfo& pane) override;
    // Docked panes have no border line.
    void DrawBorder(wxDC&, wxWindow*, const wxRect&, wxAuiPaneInfo&) override {}
    void DrawPaneButton(wxDC& dc, wxWindow* window, int button, int buttonState, const wxRect& rect,
                        wxAuiPaneInfo& pane) override;

    // For auto-hide bars of a docking layer that asks for theme colours.
    bool IsThemed() const { return true; }
    wxColour GetThemeColorAutoHideBarBackground1() const;
    wxColour GetThemeColorAutoHideBarBackground2() const;
    wxColour GetThemeColorAutoHideBarTabBorder() const;
    wxColour GetThemeColorAutoHideBarTabText() const;

    void ApplyTheme() override {}
    ThemeProperty* GetThemeProperty() override { return &property_; }

private:
    ThemePropertyDockArt property_;
    wxFont captionFont_;
};

} // namespace orvThemes
