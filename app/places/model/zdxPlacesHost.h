// What the folder explorer and the Places list ask of the main window: the active
// compare window's mode and panes, loading into them, new sessions, and the
// explorer's selection. The main window implements it; tests use a recording fake.
#pragma once

#include <wx/string.h>

class wxWindow;

class zdxPlacesHost
{
public:
    virtual ~zdxPlacesHost() = default;

    // The mode of the active compare window; 0 without one.
    virtual int ActiveCompareMode() const = 0;
    // The active compare window has a session record.
    virtual bool HasActiveSession() const = 0;
    // The whole path pane 1 to 3 of the active window holds; empty when none.
    virtual wxString ActivePanePath(int pane) const = 0;
    // Loads path into pane of the active window as its mode does (folder box, text or
    // binary pane); false when the window refused or the load failed.
    virtual bool LoadIntoActivePane(int pane, const wxString& path) = 0;

    // kind -1: the main window decides between folder, archive and file, and warns
    // when the path does not suit the session's mode.
    virtual void LoadFileToFrame(int pane, const wxString& path, const wxString& text,
                                 int kind) = 0;
    virtual void LoadFileToNewSession(const wxString& path, bool isFolder,
                                      const wxString& text) = 0;
    virtual void LoadFileToNew3WaySession(const wxString& path, bool isFolder,
                                          const wxString& text) = 0;
    // kind 1: the explorer selects path; kind 2: it re-reads that folder.
    virtual void SelectDirCtrlCmd(int kind, const wxString& path) = 0;
    virtual bool IsFindDuplicateShown() const = 0;
    // The "PlacesSplit" setting changed: the Places list is shown or hidden.
    virtual void PlacesSplitChanged() = 0;
    // The main window, parent of the explorer's dialogs; null in tests without one.
    virtual wxWindow* DialogParent() = 0;
};
