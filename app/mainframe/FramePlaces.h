// The main window's "Places & Sessions" pane: its notebook with the "Places" page
// (the folder explorer above the Places list), "Session" and "Remote", and what the
// explorer and the list ask of the main window (zdxPlacesHost): loading into the
// active session's panes, new sessions and the explorer's selection.
#pragma once

#include "places/model/zdxPlacesHost.h"

class ZandolinXFrame;
class zdxDirCtrl;
class placeListCtrl;
class wxSplitterWindow;
class wxWindow;

class FramePlaces : public zdxPlacesHost
{
public:
    explicit FramePlaces(ZandolinXFrame& frame) : m_frame(frame) {}
    // The windows outlive this: they stop reaching it.
    ~FramePlaces() override;

    // The "Places" page (the explorer over the Places list) as a page of notebook.
    wxWindow* CreatePage(wxWindow* notebook);
    // At close: the list's column widths and the explorer's filter, filter index and
    // path go to the settings.
    void SaveSettings();

    zdxDirCtrl* Explorer() const { return m_explorer; }
    placeListCtrl* PlacesList() const { return m_list; }
    wxSplitterWindow* Splitter() const { return m_splitter; }
    // The room the explorer's widest shown entry takes with its indent and picture.
    int WidestEntry() const;
    // Splits the "Places" page while "PlacesSplit" is on, else shows the explorer alone.
    void OnPlacesSplit();

    int ActiveCompareMode() const override;
    bool HasActiveSession() const override;
    wxString ActivePanePath(int pane) const override;
    bool LoadIntoActivePane(int pane, const wxString& path) override;
    void LoadFileToFrame(int pane, const wxString& path, const wxString& text, int kind) override;
    void LoadFileToNewSession(const wxString& path, bool isFolder, const wxString& text) override;
    void LoadFileToNew3WaySession(const wxString& path, bool isFolder,
                                  const wxString& text) override;
    void SelectDirCtrlCmd(int kind, const wxString& path) override;
    bool IsFindDuplicateShown() const override;
    void PlacesSplitChanged() override { OnPlacesSplit(); }
    wxWindow* DialogParent() override;

private:
    void OpenNewSession(const wxString& path, bool isFolder, bool threeWay);

    ZandolinXFrame& m_frame;
    wxSplitterWindow* m_splitter = nullptr;
    zdxDirCtrl* m_explorer = nullptr;
    placeListCtrl* m_list = nullptr;
};
