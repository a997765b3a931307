// The notebook tab art in theme colours: the strip (its gradient chosen by the
// theme context: 1 output tabs, 2 group tabs, any other file tabs), the tabs with
// their captions and close buttons, and the strip's scroll and window-list
// buttons. Tabs always leave room for the modified marker, so they keep their
// width when it appears.
#pragma once

#include "ORVThemes/ThemableControl.h"
#include "ORVThemes/ThemePropertyTabArt.h"

#include <wx/aui/tabart.h>

namespace orvThemes {

class orvTabArt : public wxAuiGenericTabArt, public ThemableControl
{
public:
    explicit orvTabArt(int context = 0);

    wxAuiTabArt* Clone() override { return new orvTabArt(GetThemeContext()); }
    void SetSizingInfo(const wxSize& tabCtrlSize, size_t tabCount,
                       wxWindow* wnd = nullptr) override;
    // The active caption is never bold.
    void SetSelectedFont(const wxFont& font) override;
    void SetColour(const wxColour&) override {}
    void SetActiveColour(const wxColour&) override {}

    void DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page, const wxRect& inRect,
                 int closeButtonState, wxRect* outTabRect, wxRect* outButtonRect,
                 int* xExtent) override;
    void DrawButton(wxDC& dc, wxWindow* wnd, const wxRect& inRect, int buttonId, int buttonState,
                    int orientation, wxRect* outRect) override;
    wxSize GetTabSize(wxDC& dc, wxWindow* wnd, const wxString& caption,
                      const wxBitmapBundle& bitmap, bool active, int closeButtonState,
                      int* xExtent) override;
    int GetIndentSize() override { return 0; }
    int GetBorderWidth(wxWindow*) override { return 0; }
    int GetAdditionalBorderSpace(wxWindow*) override { return 0; }
    int GetBestTabCtrlSize(wxWindow* wnd, const wxAuiNotebookPageArray& pages,
                           const wxSize& requiredBmpSize) override;

    void ApplyTheme() override {}
    ThemeProperty* GetThemeProperty() override { return &property_; }

    int GetFixedTabWidth() const { return m_fixedTabWidth; }
    // The width the tabs drawn next take when wider than their own, as a full row of a
    // multi-row strip spreads its free width over its tabs; 0 for their own width.
    void SetDrawnTabWidth(int width) { m_drawnWidth = width; }
    // The caption's measure: with the modified marker, "XYj" when empty.
    wxSize GetTextSize(wxDC& dc, const wxString& text, const wxFont* font = nullptr) const;

private:
    int CloseButtonSize(wxDC& dc) const;
    wxRect DrawCloseButton(wxDC& dc, int x, int centreY, int size, bool pressed, bool hover);
    wxRect DrawArrowButton(wxDC& dc, int buttonId, int x, int centreY, int size, int state);

    ThemePropertyTabArt property_;
    int m_drawnWidth = 0;
};

} // namespace orvThemes
