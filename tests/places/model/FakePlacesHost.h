// A recording stand-in for the main window of the explorer and the Places list: a
// compare mode and pane paths set by the test, and every request written down.
#pragma once

#include "places/model/zdxPlacesHost.h"

#include <array>
#include <string>
#include <vector>

class FakePlacesHost : public zdxPlacesHost
{
public:
    struct Call
    {
        std::string what; // "pane", "frame", "new", "new3", "select", "split"
        int number = 0;   // pane, select kind, or whether a new session's path is a folder
        wxString path;
        bool operator==(const Call& o) const
        {
            return what == o.what && number == o.number && path == o.path;
        }
    };

    int mode = 0; // 0: no compare window
    std::array<wxString, 3> panes;
    bool loadSucceeds = true;
    bool findDuplicatesShown = false;
    std::vector<Call> calls;

    int ActiveCompareMode() const override { return mode; }
    bool HasActiveSession() const override { return mode != 0; }
    wxString ActivePanePath(int pane) const override { return panes[pane - 1]; }
    bool LoadIntoActivePane(int pane, const wxString& path) override
    {
        calls.push_back({"pane", pane, path});
        if (loadSucceeds)
            panes[pane - 1] = path;
        return loadSucceeds;
    }
    void LoadFileToFrame(int pane, const wxString& path, const wxString&, int) override
    {
        calls.push_back({"frame", pane, path});
    }
    void LoadFileToNewSession(const wxString& path, bool isFolder, const wxString&) override
    {
        calls.push_back({"new", isFolder, path});
    }
    void LoadFileToNew3WaySession(const wxString& path, bool isFolder, const wxString&) override
    {
        calls.push_back({"new3", isFolder, path});
    }
    void SelectDirCtrlCmd(int kind, const wxString& path) override
    {
        calls.push_back({"select", kind, path});
    }
    bool IsFindDuplicateShown() const override { return findDuplicatesShown; }
    void PlacesSplitChanged() override { calls.push_back({"split", 0, wxString()}); }
    wxWindow* DialogParent() override { return nullptr; }
};
