// What the folder controller needs of one side's folder tree: its columns (shown,
// width, lock, layout text), the background of a row and scrolling to a row. The
// tree-list control implements it; tests use FolderViewFake. User-interface thread.
#pragma once

#include <wx/string.h>

class FolderView
{
public:
    virtual ~FolderView() = default;

    // Column ids: 1 name, 2 size, 3 date, 4 checksum ("CRC"), 5 action, 6 type, 7 status.
    virtual int GetColPos(int columnId) = 0; // negative when the column is not there
    virtual bool IsColOn(int columnId) = 0;
    virtual void ShowHideColumn(int columnId, bool show) = 0;
    virtual void SetColumnWidth(int position, int width) = 0;
    virtual void FitColumnWidths() = 0; // every width laid out to fit the pane
    virtual wxString SaveColumnsData() = 0;
    virtual int PaneNumber() = 0;
    // Rows are the views' own item handles (0: none).
    virtual int GetRowBackground(long item) = 0;
    virtual void SetRowBackground(long item, int colourIndex) = 0;
    virtual void ScrollTo(long item) = 0;
};
