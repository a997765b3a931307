// What the save command of a text comparison asks the save-merge dialog: per file the
// proposed name, whether it is ticked, and the remote, page and alias names shown for
// it. The dialog may change the ticks and the names; the command then saves the ticked
// files under their names.
#pragma once

#include <wx/string.h>

struct stSaveMergeFile
{
    bool checked = false;
    wxString name;
    bool remote = false;
    unsigned short nonText = 0;
    bool urlDownload = false;
    bool alias = false;
    wxString remoteName;
    wxString pageName;
    wxString aliasName;
};

struct stSaveMergeChoice
{
    int toRemote = 0;
    bool threeWay = false;
    stSaveMergeFile files[3];
};
