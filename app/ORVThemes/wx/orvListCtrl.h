// The themed list: the toolkit's generic list in the colours of its theme context,
// with theme selection colours, themed scroll bars and a header it paints itself
// (a gradient band, separators and cut-down labels).
#pragma once

#include "ORVThemes/ThemePropertyListCtrl.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/dc.h>
#include <wx/listctrl.h>

namespace orvThemes {

class orvListCtrl : public ThemedWindowOf<wxListCtrl, ThemePropertyListCtrl>
{
public:
    orvListCtrl() = default;
    orvListCtrl(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_ICON)
        : orvListCtrl(0, parent, id, pos, size, style)
    {
    }
    orvListCtrl(int context, wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_ICON);
    ~orvListCtrl() override;
    bool Create(int context, wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_ICON);

    void ApplyTheme() override { ApplyThemeLocal(); }
    void ApplyThemeLocal();

    // The column header window, or null when the list shows none.
    wxWindow* GetHeaderWindow() const { return header_; }
    // Paints the header band of the given size into dc.
    void PaintHeader(wxDC& dc, const wxSize& size);

private:
    wxWindow* ChildAt(const void* address) const;
    void HookHeader();
    void OnPaintHeader(wxPaintEvent& event);

    wxWindow* header_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(orvListCtrl);
};

} // namespace orvThemes
