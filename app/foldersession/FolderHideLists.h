// The hide lists of a folder session: per side, the full paths of the files and
// folders the user marked (bit 0 of the flags clear) or hid (set), ordered by plain
// comparison of the paths, without duplicates; and their stored text.
//
// Stored text: each hidden path followed by "|"; marked-only entries are not stored.
// A "|" inside a path is written "|:" (full paths never begin with ":"), so every text
// stored before, whose paths hold no "|", reads as it did; an empty piece ends the
// reading.
//
// Locking: the comparison's worker reads the lists while the commands change them on
// the user-interface thread; m_lock guards m_lists.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <wx/string.h>

class FolderHideLists
{
public:
    // Sides 1-3. With remove a found entry is removed; true when path was listed.
    bool IsPathInList(int side, const std::wstring& path, bool remove);
    // The key of a file is folderPath, "/" and name; of a folder (no name) its own path
    // without the trailing "/". Marked and hidden entries alike.
    bool IsFileHidden(int side, const wchar_t* folderPath, const wchar_t* name) const;
    // Adds path (add) as marked or hidden unless it is listed, or removes it.
    void AddPath(int side, const std::wstring& path, bool add, bool hidden);
    void RemoveMarked();
    void RemoveHidden();
    void HideAll();
    // Side 3 counts only for a 3-way session.
    bool AreMarkedHiddenFiles(bool wantMarked, bool threeWay) const;
    size_t HiddenCount(int side) const;
    bool GetHidePaths(int side, wxString& text) const;
    void LoadHidePaths(int side, const wxString& text);
    // The two sides' lists change places (a side swap).
    void SwapSides(int a, int b);
    void ClearHideList(int side);

private:
    static bool ValidSide(int side) { return side >= 1 && side <= 3; }

    mutable std::mutex m_lock;
    std::map<std::wstring, uint8_t> m_lists[3];
};
