// Running a second comparison of entries chosen in a folder view: the chosen entries
// become the paths of the new window's panes, and their kinds decide its compare mode.
#pragma once

#include <wx/string.h>

#include <array>
#include <functional>

// One pane's chosen entry: a name in a folder, or a folder alone.
struct zdxFileToLoad
{
    wxString name;
    wxString folder;
    unsigned char flags = 0; // bit 0: the entry is a folder
};

struct zdxSecondComparison
{
    int mode = 0;
    std::array<wxString, 3> paths; // whole, as chosen; empty: nothing for that pane
    bool binaryFound = false;      // the "Null Character Found" note is due
};

// What the chooser needs to know of a path.
struct zdxPathKinds
{
    std::function<bool(const wxString& path)> folderLike; // a folder or an archive
    std::function<bool(const wxString& path)> binary;
};

// The path of an entry: its folder with one "/" at its end, then its name; empty when
// nothing was chosen.
wxString PathToLoad(const zdxFileToLoad& entry);
zdxSecondComparison ChooseSecondComparison(const std::array<zdxFileToLoad, 3>& chosen,
                                           bool forceText, const zdxPathKinds& kinds);
