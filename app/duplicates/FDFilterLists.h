// The three filter lists a search reads: include patterns, exclude patterns and
// excluded folders, each newest first, with the checks an entry passes to be added.
#pragma once

#include <wx/string.h>

#include <vector>

class FDFilterLists
{
public:
    enum Kind
    {
        kInclude = 1,
        kExclude = 2,
        kExcludedFolders = 3
    };

    const std::vector<wxString>& List(int kind) const;
    void Set(int kind, std::vector<wxString> entries);
    // False with the message to show when text may not join the list of kind; a
    // pattern stands in only one of the include and exclude lists.
    bool IsValidEntry(int kind, const wxString& text, wxString& message) const;
    // At the front of the list, after IsValidEntry.
    bool Add(int kind, const wxString& text, wxString& message);
    // Exact, letter case counting.
    bool Holds(int kind, const wxString& text) const;
    // At the front of the list, unchecked: for names taken from found files.
    void Prepend(int kind, const wxString& text);
    // Removes the rows (any order); the row to select afterwards, -1 when none is left.
    int Remove(int kind, std::vector<size_t> rows);

private:
    std::vector<wxString>& Entries(int kind);
    std::vector<wxString> m_lists[3];
};
