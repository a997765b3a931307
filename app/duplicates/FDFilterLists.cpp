/*
 * Keeps the filter lists and decides what may join them. Add runs IsValidEntry, which first checks
 * the form of the text and then looks for it in the lists, and only then puts it in front.
 * Prepend, Set and Remove change a list without these checks.
 */
#include "duplicates/FDFilterLists.h"

#include "duplicates/SearchFolders.h"
#include "duplicates/zdxFDUtils.h"

#include <wx/intl.h>

#include <algorithm>

namespace {

bool Contains(const std::vector<wxString>& list, const wxString& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// 0 valid, negative for an empty or too long entry, positive for a forbidden character.
int Validity(int kind, const wxString& text)
{
    if (kind != FDFilterLists::kExcludedFolders)
        return zdxFDUtils::IsValidFileName(text);
    // Either form is enough; other text is judged as a bare folder name.
    if (IsSearchableArchiveName(text) || IsValidFolderPath(text))
        return 0;
    return zdxFDUtils::IsValidFolderName(text);
}

} // namespace

const std::vector<wxString>& FDFilterLists::List(int kind) const
{
    // Kinds count from 1 and the array from 0. A kind out of range is clamped: 0 reads the include
    // list, 9 the excluded folders.
    return m_lists[std::clamp(kind, 1, 3) - 1];
}

std::vector<wxString>& FDFilterLists::Entries(int kind)
{
    return m_lists[std::clamp(kind, 1, 3) - 1];
}

void FDFilterLists::Set(int kind, std::vector<wxString> entries)
{
    Entries(kind) = std::move(entries);
}

bool FDFilterLists::IsValidEntry(int kind, const wxString& text, wxString& message) const
{
    const int validity = Validity(kind, text);
    if (validity < 0) {
        message = _("Please enter a valid item to be added.");
        return false;
    }
    if (validity > 0) {
        message = _("Special characters are not allowed");
        return false;
    }
    if (kind == kExcludedFolders) {
        if (Contains(List(kind), text)) {
            message = _("Duplicate item. Please add another item.");
            return false;
        }
        return true;
    }
    // Both pattern lists are searched whichever one is being added to, so "*.txt" cannot be
    // included and excluded at once.
    if (Contains(List(kExclude), text)) {
        message = _("Exclude file list has the same item. Please add another item.");
        return false;
    }
    if (Contains(List(kInclude), text)) {
        message = _("Include file list has the same item. Please add another item.");
        return false;
    }
    return true;
}

bool FDFilterLists::Add(int kind, const wxString& text, wxString& message)
{
    if (!IsValidEntry(kind, text, message))
        return false;
    Prepend(kind, text);
    return true;
}

bool FDFilterLists::Holds(int kind, const wxString& text) const
{
    return Contains(List(kind), text);
}

void FDFilterLists::Prepend(int kind, const wxString& text)
{
    std::vector<wxString>& list = Entries(kind);
    list.insert(list.begin(), text);
}

int FDFilterLists::Remove(int kind, std::vector<size_t> rows)
{
    // Entries gives the stored list itself, so the rows vanish from it directly.
    return RemoveListRows(Entries(kind), std::move(rows));
}
