/*
 * Builds the rows as pointers into the listing and decides which filter texts to keep, both by way
 * of RemoteNamePattern.
 */
#include "Net/wx/model/RemoteRows.h"

#include "Net/wx/model/RemoteNamePattern.h"

namespace orv {

std::vector<FileItem*> ChooseRemoteRows(FileItemList& listing, const RemoteRowsChoice& choice,
                                        const wxString& currentFolder)
{
    // Without local filtering the empty text leaves the pattern in its None state, so the loop
    // needs no second case.
    const RemoteNamePattern filter(choice.filterLocally ? choice.filterText : wxString());
    std::vector<FileItem*> rows;
    for (FileItem& entry : listing) {
        if (choice.hideFolders && entry.type == FileItemTypeDirectory)
            continue;
        if (!filter.Shows(entry))
            continue;
        entry.remoteFolder = currentFolder;
        // The rows own nothing: listing must outlive them and keep its elements in place.
        rows.push_back(&entry);
    }
    return rows;
}

bool IsValidLocalFilter(const wxString& text)
{
    return !RemoteNamePattern(text).IsInvalid();
}

FilterKeeping KeepFilterText(const wxArrayString& history, const wxString& text, bool filterLocally)
{
    // Compared with case, as the patterns are, so *.TXT and *.txt are two different texts.
    if (history.Index(text, true) != wxNOT_FOUND)
        return FilterKeeping::kNothing;
    if (text.empty())
        return FilterKeeping::kEmptyLastOnly;
    if (filterLocally && !IsValidLocalFilter(text))
        return FilterKeeping::kNothing;
    return FilterKeeping::kHistoryAndLast;
}

} // namespace orv
