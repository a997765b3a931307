// The menu a right click on a folder view's column titles shows: one check item per
// column the side can show, its status column, sorting by a hidden status column, and
// locking the clicked column's width; and what each item id stands for.
#pragma once

#include <vector>
#include <wx/string.h>

struct FolderChooserItem
{
    int id = 0; // 0: a separator
    wxString text;
    bool check = true;
    bool checked = false;
};

struct FolderChooserState
{
    int side = 1;
    int mode = 1;
    bool crcConfirmed = false;
    bool shown[3][8] = {}; // [side - 1][column id]: the column is on
    bool locked = false;   // the clicked column is shown and width-locked
};

std::vector<FolderChooserItem> BuildColumnChooser(const FolderChooserState& state);

// What an item id does: show or hide a column of a side, sort by a side's status
// column, or lock the clicked column of a side.
struct FolderChooserCommand
{
    enum Kind
    {
        None,
        Column,
        SortByStatus,
        Lock
    } kind = None;
    int side = 0;
    int column = 0;
};
FolderChooserCommand FolderChooserCommandOf(int id);
