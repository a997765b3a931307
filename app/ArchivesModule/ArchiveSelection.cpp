/*
 * Matches entry names against the unpack filter and the skip list, and works out where entries
 * land and which folder is handed back. The functions work on text alone except CreateFolderPart,
 * which makes folders on disk; the one piece of state is the top folder entry, which the caller
 * keeps and FolderWithTopEntry empties.
 */
#include "ArchivesModule/ArchiveSelection.h"

#include <wx/filename.h>

#include <ctime>

bool FilterSelects(const wxString& filter, const wxString& name)
{
    return filter.empty() || name.IsSameAs(filter, false) || name.StartsWith(filter + "/");
}

wxString UnpackTargetName(const wxString& name, int ignorePaths, const wxString& targetName)
{
    if (!targetName.empty())
        return targetName;
    // With ignorePaths set, "a/b/c" becomes "b/c"; a name without "/" stays whole.
    if (ignorePaths && name.Contains("/"))
        return name.AfterFirst('/');
    return name;
}

wxString FolderWithTopEntry(const wxString& folder, wxString& topFolderEntry)
{
    if (topFolderEntry.empty())
        return folder;
    wxString top = topFolderEntry;
    if (top.EndsWith("/"))
        top.RemoveLast();
    // Clearing the caller's text makes the extension happen once: the next call returns folder
    // unchanged.
    topFolderEntry.clear();
    return WithSlash(folder) + top;
}

bool SkipListLeavesOut(const zdxList<wxString>& skipList, const wxString& name)
{
    for (__zdxNode at = skipList.HeadPosition(); at; at = skipList.NextPosition(at)) {
        wxString item = skipList.ElementAt(at);
        while (item.EndsWith("/"))
            item.RemoveLast();
        // The added "/" keeps the match at a folder boundary: "docs" leaves out "docs/a" but not
        // "docs2". An item of slashes alone is empty by now and matches nothing.
        if (!item.empty() && (name == item || name.StartsWith(item + "/")))
            return true;
    }
    return false;
}

wxString WithSlash(const wxString& folder)
{
    return folder.EndsWith("/") ? folder : folder + "/";
}

bool FolderTextGiven(const wxString* folder)
{
    return folder && !folder->empty();
}

bool CreateFolderPart(const wxString* filePath)
{
    if (!filePath || !filePath->Contains("/"))
        return false;
    const wxString folder = filePath->BeforeLast('/');
    if (folder.empty())
        return false;
    wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL);
    return true;
}

std::uint32_t DosDateTime(std::int64_t mtime)
{
    const time_t seconds = static_cast<time_t>(mtime);
    struct tm local;
    if (!::localtime_r(&seconds, &local) || local.tm_year < 80)
        return (1u << 21) | (1u << 16); // 1980-01-01 00:00
    // Seconds are kept in steps of two, so 45 is stored as 22 and reads back as 44.
    return (static_cast<std::uint32_t>(local.tm_year - 80) << 25) |
           (static_cast<std::uint32_t>(local.tm_mon + 1) << 21) |
           (static_cast<std::uint32_t>(local.tm_mday) << 16) |
           (static_cast<std::uint32_t>(local.tm_hour) << 11) |
           (static_cast<std::uint32_t>(local.tm_min) << 5) |
           static_cast<std::uint32_t>(local.tm_sec / 2);
}
