// A folder session as the summary and the report read it: the session's sides, show
// mode, counters and the compare method of its last run, and the result's rows as the
// filters show them. Collapsed folders hide nothing from a report, so a window's report
// and an unattended run's list the same rows. The columns are the shown ones of each
// side's column list: the window's views' lists, or in an unattended run the session's
// column layouts. The pairs' status columns ("Status 1-2", in a 3-way session "Status
// 2-3") are always listed, after their side's other columns where the panes hide them.
//
// Built on the user-interface thread after the comparison has ended; the listing's
// rows are collected under the engine's tree lock when first asked for, and read
// while the session stands still.
#pragma once

#include "comparewindow/model/NoTextReportSession.h"

#include <optional>
#include <vector>

class CDirModes;
class FolderColumnList;
struct directory_result_file_data;

class FolderReportSession : public NoTextReportSession, private zdxReportFolder
{
public:
    struct Info
    {
        int mode = 1; // 1 folder, 2 3-way folder, 7 synchronisation
        int showMode = 0;
        wxString paths[3];
        bool recursive = true;
        // Side 1-3's columns (side 3 in mode 2 only); null for a side without a view.
        const FolderColumnList* columns[3] = {nullptr, nullptr, nullptr};
    };
    FolderReportSession(CDirModes& modes, Info info);

    int GetCompareMode() const override { return m_info.mode; }
    int GetShowMode() const override { return m_info.showMode; }
    bool HasPath(int side) const override;
    wxString GetPath(int side) const override;
    wxDateTime GetFileTime(int side) const override;
    bool IsFileLoaded(int) const override { return false; }
    bool IsAborted() const override { return false; }
    bool CannotOpen() const override { return false; }
    const int* FolderCounters() const override { return m_counters; }
    bool IsFolderRecursive() const override { return m_info.recursive; }
    wxString FolderRunFailure() const override { return m_failure; }
    int FolderCompareMethod() const override { return m_method; }
    const zdxReportFolder* Folder() const override { return this; }

private:
    // zdxReportFolder
    int ColumnCount() const override { return static_cast<int>(m_columns.size()); }
    wxString ColumnHeader(int column) const override { return m_columns[column].header; }
    size_t RowCount() const override { return ListedRows().size(); }
    int RowBits(size_t row) const override;
    wxString CellText(size_t row, int column) const override;

    struct Column
    {
        int side; // 1-3
        int id;   // the folder views' column id
        wxString header;
    };

    // Collected when the listing first asks: the summary needs none.
    const std::vector<directory_result_file_data*>& ListedRows() const;

    CDirModes& m_modes;
    Info m_info;
    std::vector<Column> m_columns;
    mutable std::optional<std::vector<directory_result_file_data*>> m_rows;
    int m_counters[60] = {};
    wxString m_failure;
    int m_method = 0;
};
