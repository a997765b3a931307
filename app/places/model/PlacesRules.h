// The small decisions of the explorer and the Places list: which pane a double
// click loads, which path a ".." row opens, what may be dragged, which panes a mode
// has, and the explorer's layout and filter texts. No state.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <array>
#include <optional>

// What a double click in the explorer does.
enum class ExplorerClick
{
    kNothing,
    kToggle, // expand or collapse the item
    kLoadPane1,
    kLoadPane2,
    kLoadPane3
};

// mode 0: no active compare window. paneEmpty: whether pane 1 to 3 holds no path.
ExplorerClick ExplorerDoubleClick(int mode, bool isFolder, bool isFile,
                                  const std::array<bool, 3>& paneEmpty);
// The pane a double-clicked file row of the Places list goes to; 0 for none.
int PlaceListDoubleClickPane(int mode, bool isFile, const std::array<bool, 3>& paneEmpty);

// Whether pane 1 to 3 of a window in mode takes a loaded path (pane 3 only in modes 2
// and 4, binary modes two panes).
bool ModeHasPane(int mode, int pane);

// Whether one component of path is "..": the parent row. A name that only begins with
// two dots ("..x") is an entry like any other.
bool HoldsParentStep(const wxString& path);
// The folder a row's path opens: a path ending in "/.." names the parent of the folder
// it lies in ("/a/b/.." gives "/a", "/a/.." gives "/"); nothing for the root's "/..".
std::optional<wxString> FolderToOpen(const wxString& path);

// The archives a folder session takes in place of a folder.
bool IsDraggableArchive(const wxString& path);
// Whether the explorer may start a drag of path; mode 0 without a compare window.
bool ExplorerMayDrag(int mode, bool findDuplicatesShown, bool isFolder, bool isFile,
                     const wxString& path);
// Whether the Places list may start a drag of path.
bool PlaceListMayDrag(int mode, bool isFolder, bool isFile, const wxString& path);

// The explorer's children in a client area of width × height, with the theme's
// margin, small-button width and combo-box height.
struct ExplorerLayout
{
    wxRect splitButton, filterButton, filterList, tree;
};
ExplorerLayout LayoutExplorer(int width, int height, bool hasSplitButton, bool hasFilterButton,
                              int margin = 4, int buttonWidth = 26, int comboHeight = 22);

// The pattern of a filter's description: "All files (*)" gives "*", blanks inside
// the parentheses removed; a description without "(" is its own pattern.
wxString FilterPatternOf(const wxString& description);
// The "Explorer Filter" setting to use: the default when it is empty or holds no "|".
wxString ExplorerFilterOrDefault(const wxString& setting);
