// The folder tree of one side of the folder session window: a tree-list control whose
// rows show the records of a folder comparison (name, size, date, type, status) in the
// columns its header string describes. It owns its column records, never the result:
// the rows point into the result that was handed to it, which must outlive them.
#pragma once

#include "newsessions/foldermode/zdTreeListControl.h"
#include "newsessions/model/DirTreeColumnLayout.h"
#include "newsessions/model/DirTreeColumns.h"

#include <vector>

struct directory_result_file_data;
class CZD_TreeCombo;
class FolderTreeHost;
class orvCommandEvent;
class wxListEvent;
class wxTreeEvent;

class CTreeCtrlEx : public zdTreeListControl
{
public:
    CTreeCtrlEx(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                const wxValidator& validator = wxDefaultValidator,
                const wxString& name = zdTreeListControlNameString);
    // A tree of one side of a folder compare window (host, not owned); compareMode 2
    // makes it a 3-way tree.
    CTreeCtrlEx(int initialSize, wxWindow* parent, FolderTreeHost* host, int compareMode,
                wxWindowID id, int side, const wxPoint& pos, const wxSize& size, long style,
                const wxValidator& validator, const wxString& name, const wxString& header);

    void SetHeaderData(const wxString& text);
    void GetHeaderData(wxString& text) const { text = m_columns.GetHeaderData(); }
    wxString SaveColumnsData() const { return m_columns.GetHeaderData(); }
    void CreateColumns();
    const DirTreeColumns& Columns() const { return m_columns; }
    // Applies a header string stored for later to the records, then forgets it.
    void SetPendingColumnState(const wxString& text) { m_pendingColumnState = text; }
    void ReadColumnsData();
    // Stores and applies a width unless the column is locked: then *locked becomes
    // true and the column gets back its stored width. The column's id, or 0.
    int SetColumnWidthInList(int position, int width, bool* locked);
    bool IsColOn(unsigned id) const;
    // A copy of the first record with id; false when none has it.
    bool GetColumnData(unsigned id, stDirTreeColumnData& record) const;
    // reverse 0: the position of the column with id key; else the id of the column at
    // position key. 0 when there is none.
    int GetColPos(int key, int reverse) const;
    int GetItemCount() const { return GetColumnCount(); }
    // Overwrites the first record with id (every field); false when none has it.
    bool SetColumnData(unsigned id, const stDirTreeColumnData& record);
    // Available columns that are shown (all: every available one).
    void GetColSepCount(unsigned short& count, int all) const;
    // An on column's width, or *fallback where none is set; 0 for other columns.
    int GetColumnWidthByID(unsigned id, int* fallback, int* position, int = 0) const;

    using zdTreeListControl::SetInitialSize;
    void SetInitialSize(int paneWidth) { m_initialSize = paneWidth; }
    // Fits the columns into the pane (all: every available column takes part; a
    // paneWidth below 0: none given). Nothing without a host or while sorting.
    void FMSSetColumnWidthForAll(int all, int paneWidth, int useStored);
    // The fixed-content widths as this tree's font draws them, and the name fitted into
    // total; false (fit unchanged) without a host or a total.
    bool CalculationColWhidthSBS(DirTreeColumnFit& fit, int all, int total) const;
    void SetColumnWidthNew(int position, int width, bool fromCode, bool unlock);
    void ResetLocked(int position);
    // Toggles the lock of the column last right-clicked in the header.
    void LockColumn();
    void SetDirShowHideColumnSetting(unsigned id);
    void ShowHideColumn(unsigned id, bool show);

    // Adds a row for a record of the comparison (top-level without a parent); a null
    // item without a record or a host.
    // kind: the text colour (1 match, 2 difference, 3 newer, 4 older, 5 only on some
    // sides).
    wxTreeItemId AppendTreeListItem(const wxTreeItemId& parent,
                                    const directory_result_file_data* row, int side,
                                    const wxString& name, int image, int kind = 0,
                                    bool insert = false, const wxTreeItemId* before = nullptr);
    // Fills the cells of item from row; false without a host. column: the last cell
    // position looked at.
    bool SetItemFields(const wxTreeItemId& item, const directory_result_file_data* row, int side,
                       int& column, bool absent, int kind, int image, bool setImage);
    // Every row below the root goes; the root stays.
    void DeleteChildrenItem();
    // true: every row fully open; false does nothing.
    void ExpandTree(bool expand);
    // Row backgrounds: white, every other expanded row striped when stripes are on.
    void fillStripColor();
    // Row lines with stripes; the root hidden and rows as tall as their images.
    void SetConfigSetting();
    CZD_TreeCombo* ActionDropDown() const { return m_actionCombo; }
    // Scroll positions in units of 10 pixels, as the panes share them.
    int GetSavedScrollPosition() const { return m_vPos; }
    void SetVScrollPosition(int position);
    int MaxNameWidth() const { return m_maxNameWidth; }
    int MaxTypeWidth() const { return m_maxTypeWidth; }
    int MaxStatusWidth() const { return m_maxStatusWidth; }

    // Replaces the rows with those of the comparison below top, as side (1 to 3) sees
    // them: a name left empty where the entry is missing on that side.
    void ShowFolderResult(const directory_result_file_data* top, int side);
    const directory_result_file_data* GetRowRecord(const wxTreeItemId& item) const;

    // The row's path below the first row: each text followed by "/".
    wxString FindItemPath(const wxTreeItemId& item) const;
    // The existing files of the rows selected in the first pane that has a selection,
    // on sides 1 and 2 (and 3 in a 3-way comparison), one path each; none before a row
    // was clicked in this tree.
    std::vector<wxString> SelectedFilePaths() const;
    // Starts editor with those paths as its arguments; false when none or not started.
    bool OpenSelectedFileInXE(const wxString& editor) const;
    // The compare window's status images for this side.
    void LoadImageList();
    // Hands a folder dropped on the rows to the side's folder pane; the drag is over
    // either way.
    void LoadDroppedFolder(const wxString& path);

    // The owner of page navigation stores WXK_PAGEUP or WXK_PAGEDOWN before the scroll
    // it causes; that scroll then selects the row the page ends on.
    void SetLastPageKey(int key) { m_lastPageKey = key; }
    int LastPageKey() const { return m_lastPageKey; }
    void SetStartNEndSelection();
    // Brings row into view and keeps the position it scrolled to.
    void ScrollToNew(const wxTreeItemId& row);
    void SaveVScrollPosition() { SetLastVScrollPos(m_vPos); }

private:
    void BindHeader();
    void OnWheel(wxMouseEvent& event);
    void OnLeftMouseDown(wxMouseEvent& event);
    void OnLeftMouseUP(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnRightMouseUP(wxMouseEvent& event);
    void OnUpdateAfterCombo(orvCommandEvent& event);
    bool OnExpandButton() const;
    // The horizontal extent of a cell, one pixel wider; false past the last column.
    bool GetCellRect(int column, wxRect& rect) const;
    void OnChar(wxKeyEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnColumnRClick(wxListEvent& event);
    void OnColBeginDrag(wxListEvent& event);
    void OnColDragging(wxListEvent& event);
    void OnColEndDrag(wxListEvent& event);
    void ColumnDragged(wxListEvent& event, bool ended);
    // Lets a tree event pass; bound by nobody.
    void OnTreeGeneric(wxTreeEvent& event);
    int TextWidth(const wxString& text) const;
    DirTreeMeasuredWidths MeasureFixedColumns(bool all) const;
    void AppendRows(const wxTreeItemId& parent, const directory_result_file_data* folder);
    void AppendRow(const wxTreeItemId& parent, const directory_result_file_data* row);
    void InstallDropTarget();
    void SelectPageEnd(const wxTreeItemId& row);

    DirTreeColumns m_columns;
    wxString m_pendingColumnState;
    wxTreeItemId m_rootRow;
    int m_side = 0;
    FolderTreeHost* m_host = nullptr;
    bool m_threeWay = false;
    bool m_firstLayout = true;
    bool m_sorting = false;
    bool m_resizeFromCode = true;
    int m_initialSize = 0;
    int m_maxNameWidth = 0;
    int m_maxStatusWidth = 0;
    int m_maxTypeWidth = 0;
    int m_rightClickedColumn = -1;
    CZD_TreeCombo* m_actionCombo = nullptr;
    wxTreeItemId m_currentRow;
    int m_hitFlags = 0;
    bool m_doubleClick = false;
    int m_vPos = 0;
    int m_hPos = 0;
    int m_lastPageKey = 0;
};
