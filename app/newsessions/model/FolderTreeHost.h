// What a folder result tree needs of the compare window it shows: the settings and
// state its column layout and rows depend on, and the folder controller that sorts
// and keeps the panes' column widths equal. A tree made without one stays inert.
// User-interface thread only.
#pragma once

#include <wx/string.h>

#include <vector>

struct directory_result_file_data;
class wxImageList;

class FolderTreeHost
{
public:
    virtual ~FolderTreeHost() = default;

    // "Automatically resize columns to fit the contents".
    virtual bool AutoResizeColumns() const = 0;
    // The width of the active folder compare window; -1 when the active document is not
    // one.
    virtual int FolderWindowWidth() const = 0;
    virtual int CompareMode() const = 0;
    virtual bool StartingUp() const = 0;
    // One pane's file is being reloaded alone; header clicks then go to the control.
    virtual bool SinglePaneLoad() const = 0;

    // False when there is no folder controller.
    virtual bool SortItems(int columnId, int side) = 0;
    // The column chooser for the side's tree; the folder view is refilled after it.
    virtual void ShowColumnMenu(int side, bool locked) = 0;
    virtual bool HasFolderController() const = 0;
    virtual bool SyncColumnWidths() const = 0;
    virtual void MakeEqualColumns(int side, int width, int columnId) = 0;

    // Rows of the folder view the panes share; of the side's own listing while one pane
    // loads alone (0 for a side without a pane).
    virtual int FolderViewRows() const = 0;
    virtual int PaneRows(int side) const = 0;
    // The other panes follow a scroll position (orientation 4 horizontal, 8 vertical).
    virtual void SyncScroll(int orientation, int position) = 0;
    // Enter on a row: it opens or closes in all panes.
    virtual void ExpandCollapse(int side, const directory_result_file_data* row) = 0;
    // The rows selected in the side's tree become the selection of all panes.
    virtual void SelectRowsFrom(int side, int position) = 0;

    // A click in the side's tree: that pane becomes the active one; row may be null.
    virtual void RowClicked(int side, const directory_result_file_data* row) = 0;
    // A row was pressed: the next difference navigation starts from it, and the Merge
    // menu is rebuilt for it.
    virtual void RestartNavigationAtClick() = 0;
    // The first status-bar pane.
    virtual void SetStatusBarText(const wxString& text) = 0;
    // The file-preview pane shows the side's item.
    virtual void PreviewFile(int side) = 0;
    // The records of the rows selected in the side's pane (1 to 3); none without it.
    virtual std::vector<const directory_result_file_data*> PaneSelection(int side) const = 0;
    // The status images the side's tree shows: pairs for the middle of a 3-way folder
    // comparison. Not owned; null before they are made.
    virtual wxImageList* StatusImages(bool pairs) = 0;
    // A folder dropped on the side's tree goes to that side's folder pane, if it has one.
    virtual void LoadDroppedFolder(int side, const wxString& path) = 0;
    // The row alone becomes the selection of all panes.
    virtual void SelectRow(int side, const directory_result_file_data* row) = 0;
    virtual void OpenFilePair(int side, const directory_result_file_data* row) = 0;
    // The folder context menu; mask: bits 0-1, 2-3, 4-5 for the sides the row exists on,
    // 6-7 always. Row null below the last row.
    virtual void ShowRowMenu(int side, unsigned mask, const directory_result_file_data* row) = 0;
    // The user picked another action for row: kept as a rule for that path.
    virtual void ActionChanged(const directory_result_file_data* row) = 0;

    virtual bool ShowFileFolderIcons() const = 0;
    // The main window's stripes setting: every other row shaded, row lines drawn.
    virtual bool Stripes() const = 0;
    virtual bool CRCConfirmed() const = 0;
    virtual wxString ActionText(int code) const = 0;
};
