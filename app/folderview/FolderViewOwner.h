// What a folder view hands to the compare window that shows it: the user's
// expansions, selections, activations, clicks, scrolling and header clicks, with the
// view's side.
// User-interface thread.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

struct directory_result_file_data;

class FolderViewOwner
{
public:
    virtual ~FolderViewOwner() = default;
    virtual void OnRowToggled(int side, directory_result_file_data* row, bool expanded) = 0;
    virtual void OnRowSelected(int side, directory_result_file_data* row) = 0;
    virtual void OnRowActivated(int side, directory_result_file_data* row) = 0;
    // Return on the view's current row (null: none).
    virtual void OnRowReturn(int side, directory_result_file_data* row) = 0;
    virtual void OnHeaderClick(int side, int columnId) = 0;
    // A click with either button made the view the active one.
    virtual void OnViewClicked(int side) = 0;
    // A left press on the rows, before the row under it is selected: the row (null:
    // beside the rows), the id of the column pressed (0: none) and that cell's
    // rectangle in the view.
    virtual void OnCellPressed(int side, directory_result_file_data* row, int columnId,
                               const wxRect& cell) = 0;
    // A left click on the view was handled (the row under it is selected).
    virtual void OnLeftClick(int side) = 0;
    // A right click on a row (null: beside the rows), after the row was selected.
    virtual void OnRowMenu(int side, directory_result_file_data* row) = 0;
    // The view's rows were scrolled, either way, by a bar, the wheel or the keys.
    virtual void OnRowsScrolled(int side) = 0;
    // A right click on a column title; the view has noted the column clicked.
    virtual void OnHeaderRightClick(int side) = 0;
    // A border drag gave a column of the view a new width (ended: the drag is over).
    virtual void OnColumnResized(int side, int columnId, int width, bool ended) = 0;
    // Text of a record's column on a side, as the folder controller gives it.
    virtual wxString CellText(const directory_result_file_data* row, int side, int column) = 0;
    // The format the date cells are written in.
    virtual wxString DateTimeFormat() = 0;
};
