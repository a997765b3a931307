// Driving the list controls of the customisation dialogs as a user selects rows, and
// the outside digest of a file.
#pragma once

#include <wx/listctrl.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

inline void SelectOnly(wxListCtrl& list, std::initializer_list<long> rows)
{
    for (long row = 0; row < list.GetItemCount(); ++row)
        list.SetItemState(row, 0, wxLIST_STATE_SELECTED);
    for (long row : rows)
        list.SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// The first row showing text; -1 when none does.
inline long RowOf(wxListCtrl& list, const wxString& text)
{
    for (long row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemText(row) == text)
            return row;
    return -1;
}

inline std::vector<wxString> Rows(wxListCtrl& list)
{
    std::vector<wxString> rows;
    for (long row = 0; row < list.GetItemCount(); ++row)
        rows.push_back(list.GetItemText(row));
    return rows;
}

// sha256sum's digest of the file (a test path).
inline std::string Sha256(const std::string& path)
{
    std::string out;
    if (FILE* pipe = ::popen(("sha256sum '" + path + "'").c_str(), "r")) {
        char buffer[128];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        ::pclose(pipe);
    }
    return out.substr(0, 64);
}
