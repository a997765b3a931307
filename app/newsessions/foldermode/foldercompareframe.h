// One folder pane of the folder session window: a panel holding that side's folder tree.
#pragma once

#include <wx/panel.h>

class CTreeCtrlEx;
class wxFlexGridSizer;

class foldercompareframe : public wxPanel
{
public:
    foldercompareframe() { Init(); }
    foldercompareframe(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void Init();
    void CreateControls();
    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    CTreeCtrlEx* GetFolderTree() const { return m_folderTree; }

private:
    wxFlexGridSizer* m_frameSizer = nullptr;
    CTreeCtrlEx* m_folderTree = nullptr;

    wxDECLARE_DYNAMIC_CLASS(foldercompareframe);
};
