/*
 * Keeps the path history as a plain list whose last entry is the translated clear label,
 * recognised only by comparing text. Adding, trimming and removing are separate steps:
 * AddHistoryHead neither shortens the list nor drops duplicates, so those need their own calls.
 * The last-used functions both go through LastUsedPathKeys, so reading and writing a mode agree on
 * the slots.
 */
#include "comparewindow/model/PaneHistory.h"

#include "Config/zdConfig.h"
#include "files/UrlUserInfo.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/intl.h>

wxString ClearHistoryLabel()
{
    return wxGetTranslation("<clear history>");
}

void RemoveHistoryTail(zdxList<wxString>& list)
{
    // The test is for equality, so trimming has to happen as the list reaches the limit; a longer
    // list is left alone.
    if (list.Count() != kHistoryMaxEntries)
        return;
    const wxString label = ClearHistoryLabel();
    // When the label comes off first, the path before it goes too and the label is put back,
    // leaving the list one shorter. When the tail is a path, only that path is dropped.
    if (list.RemoveTail() == label) {
        list.RemoveTail();
        list.AddTail(label);
    }
}

bool AddHistoryHead(zdxList<wxString>& list, const wxString& name)
{
    list.AddHead(name);
    // A count of 1 after the insertion means the list was empty, so it grows from 0 to 2 entries
    // here.
    if (list.Count() != 1)
        return false;
    list.AddTail(ClearHistoryLabel());
    return true;
}

bool RemoveHistoryEntry(zdxList<wxString>& list, const wxString& path)
{
    for (__zdxNode at = list.HeadPosition(); at; at = list.NextPosition(at)) {
        if (list.ElementAt(at).IsSameAs(path, false)) {
            list.RemoveAt(at);
            // Returning at once also means the position of the removed node is not used to step
            // on.
            return true;
        }
    }
    return false;
}

std::vector<wxString> HistoryEntries(const zdxList<wxString>& list)
{
    std::vector<wxString> entries;
    for (__zdxNode at = list.HeadPosition(); at; at = list.NextPosition(at))
        entries.push_back(list.ElementAt(at));
    return entries;
}

wxString ListedHistoryPath(const zdxList<wxString>& list, const wxString& path, bool folder)
{
    // The label is itself an entry, so without this test the lookup would find it and return it as
    // a path.
    if (path.empty() || path == ClearHistoryLabel())
        return wxString();
    const std::vector<wxString> entries = HistoryEntries(list);
    const auto listed = [&entries](const wxString& form) {
        return std::find(entries.begin(), entries.end(), form) != entries.end();
    };
    if (listed(path))
        return path;
    // "/a/b/" is retried as "/a/b", and a folder "/a/b" as "/a/b/". "/" becomes empty and is
    // rejected below, and a file without a slash stays equal to path, which also gives an empty
    // answer.
    wxString other = path;
    if (other.EndsWith("/"))
        other.RemoveLast();
    else if (folder)
        other += "/";
    return other != path && !other.empty() && listed(other) ? other : wxString();
}

bool CompleteFilename(wxString& typed, const wxString& reference)
{
    if (typed.empty() || reference.empty())
        return false;
    const wxString lower = typed.Lower();
    if (lower.StartsWith("http://") || lower.StartsWith("https://") || lower.StartsWith("www."))
        return false;
    if (!typed.EndsWith("/") || wxFileName::FileExists(typed))
        return false;
    const wxString name = reference.AfterLast('/');
    // AfterLast gives back the whole text when there is no slash, so equal lengths mean reference
    // has no folder part.
    if (name.empty() || name.length() == reference.length())
        return false;
    typed += name;
    return true;
}

stLastUsedKeys LastUsedPathKeys(int mode)
{
    // Modes 1 and 7 share slots, as do 5 and 6, so a path stored in one is offered in the other.
    switch (mode) {
    case 1:
    case 7:
        return {{3, 4, -1}};
    case 2:
        return {{3, 4, 5}};
    case 3:
        return {{0, 1, -1}};
    case 4:
        return {{0, 1, 2}};
    case 5:
    case 6:
        return {{6, 7, -1}};
    default:
        return {{-1, -1, -1}};
    }
}

void GetLastUsedPaths(const zdConfig& settings, int mode, wxString (&paths)[3])
{
    const stLastUsedKeys keys = LastUsedPathKeys(mode);
    for (int pane = 0; pane < 3; ++pane)
        paths[pane] = keys.keys[pane] >= 0 ? settings.m_lastUsedPaths[keys.keys[pane]] : wxString();
}

void SetLastUsedPaths(zdConfig& settings, int mode, const wxString (&paths)[3])
{
    const stLastUsedKeys keys = LastUsedPathKeys(mode);
    for (int pane = 0; pane < 3; ++pane) {
        // An address is kept without its login, as every stored path is.
        const wxString path = StripUrlUserInfo(paths[pane]);
        // Empty paths are skipped, so an empty pane leaves the earlier stored path in place.
        if (keys.keys[pane] >= 0 && !path.empty())
            settings.m_lastUsedPaths[keys.keys[pane]] = path;
    }
}

wxString PaneBrowseFolder(int browseSetting, int pane, const wxString& boxPath,
                          const wxString& firstPaneFolder, const wxString& lastUsed,
                          const wxString& home)
{
    // With setting 0 and no last used path, the choice falls to the box path and then home; the
    // first pane's folder is not considered.
    if (browseSetting == 0 && !lastUsed.empty())
        return lastUsed;
    if (!boxPath.empty())
        return boxPath;
    if (browseSetting != 0 && pane == 2 && !firstPaneFolder.empty())
        return firstPaneFolder;
    return home;
}
