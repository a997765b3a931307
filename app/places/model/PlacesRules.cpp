#include "places/model/PlacesRules.h"

#include "files/ArchiveKinds.h"
#include "places/model/PlacesMenus.h"

#include <wx/intl.h>

#include <algorithm>

namespace {

bool IsTextMode(int mode)
{
    return mode == 3 || mode == 4;
}

bool IsBinaryMode(int mode)
{
    return mode == 5 || mode == 6;
}

// The first empty pane of up to count panes; 0 when all hold paths.
int FirstEmpty(const std::array<bool, 3>& paneEmpty, int count)
{
    for (int pane = 1; pane <= count; ++pane)
        if (paneEmpty[pane - 1])
            return pane;
    return 0;
}

ExplorerClick LoadOf(int pane)
{
    return static_cast<ExplorerClick>(static_cast<int>(ExplorerClick::kLoadPane1) + pane - 1);
}

} // namespace

ExplorerClick ExplorerDoubleClick(int mode, bool isFolder, bool isFile,
                                  const std::array<bool, 3>& paneEmpty)
{
    if (mode == 0)
        return ExplorerClick::kToggle;
    if (IsPlacesFolderMode(mode)) {
        if (!isFolder)
            return ExplorerClick::kNothing;
        if (const int pane = FirstEmpty(paneEmpty, mode == 2 ? 3 : 2))
            return LoadOf(pane);
        return mode == 7 ? ExplorerClick::kNothing : ExplorerClick::kToggle;
    }
    if (IsTextMode(mode) || IsBinaryMode(mode)) {
        if (isFolder)
            return ExplorerClick::kToggle;
        if (!isFile)
            return ExplorerClick::kNothing;
        const int pane = FirstEmpty(paneEmpty, mode == 4 ? 3 : 2);
        return pane ? LoadOf(pane) : ExplorerClick::kNothing;
    }
    return ExplorerClick::kNothing;
}

int PlaceListDoubleClickPane(int mode, bool isFile, const std::array<bool, 3>& paneEmpty)
{
    if (!isFile || !(IsTextMode(mode) || IsBinaryMode(mode)))
        return 0;
    return FirstEmpty(paneEmpty, mode == 4 ? 3 : 2);
}

bool ModeHasPane(int mode, int pane)
{
    if (pane == 1 || pane == 2)
        return IsPlacesFolderMode(mode) || IsTextMode(mode) || IsBinaryMode(mode);
    return pane == 3 && (mode == 2 || mode == 4);
}

bool HoldsParentStep(const wxString& path)
{
    for (const wxString& part : wxSplit(path, '/', '\0'))
        if (part == "..")
            return true;
    return false;
}

std::optional<wxString> FolderToOpen(const wxString& path)
{
    if (!HoldsParentStep(path))
        return path;
    // The folders before the last component.
    wxString parent = path.BeforeLast('/');
    int folders = 0;
    for (const wxString& part : wxSplit(parent, '/', '\0'))
        if (!part.empty())
            ++folders;
    if (folders == 0)
        return std::nullopt;
    if (folders == 1)
        return wxString("/");
    return path.BeforeLast('/').BeforeLast('/');
}

bool IsDraggableArchive(const wxString& path)
{
    wxString suffix;
    // Suffixes count in any letter case: "A.JAR" is a jar.
    GetArchiveExtension(path.Lower(), suffix);
    static const char* const kTaken[] = {"zip", "tar.gz", "tgz", "tar", "gz", "bz2", "jar"};
    for (const char* taken : kTaken)
        if (suffix.IsSameAs(taken, false))
            return true;
    return false;
}

bool ExplorerMayDrag(int mode, bool findDuplicatesShown, bool isFolder, bool isFile,
                     const wxString& path)
{
    if (mode == 0)
        return findDuplicatesShown;
    if (IsPlacesFolderMode(mode) && !isFolder && isFile)
        return IsDraggableArchive(path);
    return true;
}

bool PlaceListMayDrag(int mode, bool isFolder, bool isFile, const wxString& path)
{
    if (mode == 0)
        return false;
    if ((IsTextMode(mode) || mode == 5) && isFolder)
        return false;
    if (IsPlacesFolderMode(mode) && !isFolder && isFile)
        return IsDraggableArchive(path);
    return true;
}

ExplorerLayout LayoutExplorer(int w, int h, bool hasSplit, bool hasFilter, int m, int b, int c)
{
    ExplorerLayout layout;
    int right = w; // the left edge of the last button placed, plus its margin
    if (hasSplit) {
        layout.splitButton = wxRect(right - m - b, m, b, c);
        right -= m + b;
    }
    if (hasFilter) {
        layout.filterButton = wxRect(right - m - b, m, b, c);
        right -= m + b;
    }
    // A pane squeezed smaller than the bar gets empty rectangles, never negative ones.
    layout.filterList = wxRect(m, m, std::max(0, right - 2 * m), c);
    layout.tree = wxRect(0, c + 2 * m, std::max(0, w), std::max(0, h - (c + 2 * m)));
    return layout;
}

wxString FilterPatternOf(const wxString& description)
{
    const int open = description.Find('(');
    if (open == wxNOT_FOUND)
        return description;
    wxString pattern = description.Mid(open + 1, description.length() - open - 2);
    pattern.Trim(true).Trim(false);
    return pattern;
}

wxString ExplorerFilterOrDefault(const wxString& setting)
{
    if (setting.empty() || !setting.Contains("|"))
        return _("All files (*)|*");
    return setting;
}
