// The window's side of a pane's path history: its list of paths, newest first, held
// to kHistoryMaxEntries and ended by the "<clear history>" command once it has an
// entry; completing a folder typed into a pane; and the settings of the last used
// paths per compare mode.
#pragma once

#include "services/zdxList.h"
#include "sessions/PathHistories.h"

#include <wx/string.h>

#include <vector>

class zdConfig;

// The translated label of the history's clearing command; never a path.
wxString ClearHistoryLabel();

// A full list (exactly kHistoryMaxEntries) loses its oldest path; "<clear history>"
// stays last.
void RemoveHistoryTail(zdxList<wxString>& list);
// Puts name at the head; true when the list was empty and "<clear history>" was
// appended behind it.
bool AddHistoryHead(zdxList<wxString>& list, const wxString& name);
// Removes the first entry equal to path ignoring case; true when one was removed.
bool RemoveHistoryEntry(zdxList<wxString>& list, const wxString& path);
// The entries, head first.
std::vector<wxString> HistoryEntries(const zdxList<wxString>& list);
// The entry that stands for a path that could not be opened, empty when none: the path
// as it is, else a folder's with its trailing "/" dropped or added, a file's without it.
wxString ListedHistoryPath(const zdxList<wxString>& list, const wxString& path, bool folder);

// A folder typed into a pane ("/other/dir/") takes the file name of the pane's
// previous path: typed becomes "/other/dir/<name>" and the answer is true. False,
// with typed unchanged, when either text is empty, typed is a web address, typed
// does not end in "/", typed names an existing file, or reference has no name after
// its last "/".
bool CompleteFilename(wxString& typed, const wxString& reference);

// The last used paths of panes 1 to 3 in a compare mode ("Last Used File 1 Path" and
// on, group "Settings"): their places in zdConfig::m_lastUsedPaths, which the settings
// file is written from; -1 where the mode has no such pane.
struct stLastUsedKeys
{
    int keys[3];
};
stLastUsedKeys LastUsedPathKeys(int mode);

// The stored last used paths of mode (empty where the mode has no such pane).
void GetLastUsedPaths(const zdConfig& settings, int mode, wxString (&paths)[3]);
// Stores the non-empty paths the mode has a setting for.
void SetLastUsedPaths(zdConfig& settings, int mode, const wxString (&paths)[3]);

// Where a text pane's open dialog starts. browseSetting is the "Browse Folder Path to
// be used" choice: non-zero starts at the pane's box path (pane 2 with an empty box at
// the first pane's folder), zero at the pane's last used path, then the box path;
// home serves when nothing else is known.
wxString PaneBrowseFolder(int browseSetting, int pane, const wxString& boxPath,
                          const wxString& firstPaneFolder, const wxString& lastUsed,
                          const wxString& home);
