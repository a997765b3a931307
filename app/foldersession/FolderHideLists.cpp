/*
 * Keeps one map per side from a path key to a flag byte: an entry with kHidden set is hidden, one
 * without it is only marked. HideAll turns marked entries into hidden ones, and the hidden ones
 * can be written to a text and loaded again. Sides count from 1 and are checked before they index
 * the maps. One mutex guards all the maps and is not recursive, so a method holding it must not
 * call another that locks.
 */
#include "foldersession/FolderHideLists.h"

#include "folders/FolderController.h"

namespace {

constexpr uint8_t kHidden = 0x01;

} // namespace

// Finding and removing happen under one hold; the result tells whether the path was there before.
bool FolderHideLists::IsPathInList(int side, const std::wstring& path, bool remove)
{
    if (!ValidSide(side) || path.empty())
        return false;
    std::lock_guard<std::mutex> hold(m_lock);
    auto& list = m_lists[side - 1];
    const auto found = list.find(path);
    if (found == list.end())
        return false;
    if (remove)
        list.erase(found);
    return true;
}

bool FolderHideLists::IsFileHidden(int side, const wchar_t* folderPath, const wchar_t* name) const
{
    if (!ValidSide(side) || !folderPath)
        return false;
    const std::wstring key = ZdHideListKey(folderPath, name);
    std::lock_guard<std::mutex> hold(m_lock);
    // Any entry counts here, whether it is marked or hidden.
    return m_lists[side - 1].count(key) != 0;
}

void FolderHideLists::AddPath(int side, const std::wstring& path, bool add, bool hidden)
{
    if (!ValidSide(side) || path.empty())
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    auto& list = m_lists[side - 1];
    if (!add) {
        list.erase(path);
        return;
    }
    // emplace leaves an existing entry as it is, so adding a path again does not change its flag.
    list.emplace(path, hidden ? kHidden : 0);
}

void FolderHideLists::RemoveMarked()
{
    std::lock_guard<std::mutex> hold(m_lock);
    for (auto& list : m_lists) {
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        for (auto at = list.begin(); at != list.end();)
            at = (at->second & kHidden) ? std::next(at) : list.erase(at);
    }
}

void FolderHideLists::RemoveHidden()
{
    std::lock_guard<std::mutex> hold(m_lock);
    for (auto& list : m_lists) {
        for (auto at = list.begin(); at != list.end();)
            at = (at->second & kHidden) ? list.erase(at) : std::next(at);
    }
}

void FolderHideLists::HideAll()
{
    std::lock_guard<std::mutex> hold(m_lock);
    for (auto& list : m_lists) {
        for (auto& entry : list)
            entry.second |= kHidden;
    }
}

// With wantMarked false, asks whether any hidden entry exists; with true, whether any entry is
// only marked. The third side counts only in three-way sessions.
bool FolderHideLists::AreMarkedHiddenFiles(bool wantMarked, bool threeWay) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    for (int s = 0; s < (threeWay ? 3 : 2); ++s) {
        for (const auto& entry : m_lists[s]) {
            if (((entry.second & kHidden) != 0) != wantMarked)
                return true;
        }
    }
    return false;
}

size_t FolderHideLists::HiddenCount(int side) const
{
    if (!ValidSide(side))
        return 0;
    std::lock_guard<std::mutex> hold(m_lock);
    size_t count = 0;
    for (const auto& entry : m_lists[side - 1])
        count += (entry.second & kHidden) ? 1 : 0;
    return count;
}

bool FolderHideLists::GetHidePaths(int side, wxString& text) const
{
    text.clear();
    if (!ValidSide(side))
        return false;
    std::lock_guard<std::mutex> hold(m_lock);
    std::wstring out;
    for (const auto& [path, flags] : m_lists[side - 1]) {
        if (!(flags & kHidden))
            continue;
        for (const wchar_t ch : path) {
            out += ch;
            // A bar ends a path, so a bar inside one is written as "|:". The path "a|b" is stored
            // as "a|:b|".
            if (ch == L'|')
                out += L':';
        }
        out += L'|';
    }
    text = out;
    return !out.empty();
}

void FolderHideLists::LoadHidePaths(int side, const wxString& text)
{
    if (!ValidSide(side))
        return;
    const std::wstring stored = text.ToStdWstring();
    std::wstring piece;
    for (size_t at = 0; at < stored.size(); ++at) {
        if (stored[at] != L'|') {
            piece += stored[at];
            continue;
        }
        // Reverses the escape: in "a|:b|" the first bar is followed by a colon and joins the
        // piece, and the last one closes "a|b".
        if (at + 1 < stored.size() && stored[at + 1] == L':') {
            piece += L'|';
            ++at;
            continue;
        }
        // An empty piece ends the reading, and text after the last closing bar is dropped.
        if (piece.empty())
            return;
        // AddPath takes the lock itself, so it must not be held here. Entries already in the list
        // stay.
        AddPath(side, piece, true, true);
        piece.clear();
    }
}

void FolderHideLists::SwapSides(int a, int b)
{
    if (!ValidSide(a) || !ValidSide(b))
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    m_lists[a - 1].swap(m_lists[b - 1]);
}

void FolderHideLists::ClearHideList(int side)
{
    if (!ValidSide(side))
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    m_lists[side - 1].clear();
}
