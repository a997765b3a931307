// The folder tree of one side of the folder session window: a tree-list control whose
// rows show the records of a folder comparison (name, size, date, type, status) in the
// columns its header string describes. It owns its column records, never the result:
// the rows point into the result that was handed to it, which must outlive them.
#pragma once

#include "newsessions/foldermode/zdTreeListControl.h"
#include "newsessions/model/DirTreeColumns.h"

#include <vector>

struct directory_result_file_data;

class CTreeCtrlEx : public zdTreeListControl
{
public:
    CTreeCtrlEx(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                const wxValidator& validator = wxDefaultValidator,
                const wxString& name = zdTreeListControlNameString);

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

    // Replaces the rows with those of the comparison below top, as side (1 to 3) sees
    // them: a name left empty where the entry is missing on that side.
    void ShowFolderResult(const directory_result_file_data* top, int side);
    const directory_result_file_data* GetRowRecord(const wxTreeItemId& item) const;

    // The row's path below the first row: each text followed by "/".
    wxString FindItemPath(const wxTreeItemId& item) const;
    // The existing files of the selected rows, sides 1 to sides, one path each.
    std::vector<wxString> SelectedFilePaths(int sides) const;
    // Starts editor with those paths as its arguments; false when none or not started.
    bool OpenSelectedFileInXE(const wxString& editor, int sides) const;

private:
    void AppendRows(const wxTreeItemId& parent, const directory_result_file_data* folder);
    void AppendRow(const wxTreeItemId& parent, const directory_result_file_data* row);

    DirTreeColumns m_columns;
    wxString m_pendingColumnState;
    wxTreeItemId m_rootRow;
    int m_side = 0;
};
