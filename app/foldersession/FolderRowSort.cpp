#include "foldersession/FolderRowSort.h"

#include "folders/directory_result_file_data.h"

#include <algorithm>
#include <vector>
#include <wx/string.h>

namespace {

int CompareText(const wchar_t* a, const wchar_t* b)
{
    const wxString x = a ? a : L"";
    const wxString y = b ? b : L"";
    const int folded = x.CmpNoCase(y);
    return folded != 0 ? folded : x.Cmp(y);
}

template <typename T> int CompareValue(T a, T b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

int CompareRows(const directory_result_file_data& a, const directory_result_file_data& b, int s,
                int column)
{
    switch (column) {
    case 2:
        return CompareValue(a.size[s], b.size[s]);
    case 3:
        return CompareValue(a.mod_time[s], b.mod_time[s]);
    case 6:
        return CompareText(a.type_text, b.type_text);
    case 7:
        return CompareText(s < 2 ? a.status_text[s] : nullptr, s < 2 ? b.status_text[s] : nullptr);
    default:
        return CompareText(a.name, b.name);
    }
}

void SortList(directory_result_file_data*& head, int s, int column, int direction)
{
    std::vector<directory_result_file_data*> rows;
    for (directory_result_file_data* at = head; at; at = at->next)
        rows.push_back(at);
    std::stable_sort(rows.begin(), rows.end(), [&](const auto* a, const auto* b) {
        return CompareRows(*a, *b, s, column) * direction < 0;
    });
    head = nullptr;
    directory_result_file_data** link = &head;
    for (directory_result_file_data* at : rows) {
        at->next = nullptr;
        *link = at;
        link = &at->next;
    }
}

} // namespace

void SortFolderRows(directory_result_file_data* row, int side, int column, int direction)
{
    if (!row || side < 1 || side > 3)
        return;
    std::vector<directory_result_file_data*> pending{row};
    while (!pending.empty()) {
        directory_result_file_data* folder = pending.back();
        pending.pop_back();
        SortList(folder->files, side - 1, column, direction);
        SortList(folder->folders, side - 1, column, direction);
        for (directory_result_file_data* sub = folder->folders; sub; sub = sub->next)
            pending.push_back(sub);
    }
}
