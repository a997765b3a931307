// A compare session as the summary and the report writers read it: the session record,
// the text controller's state and change lists, and the line store's display rows. The
// compare window implements it over its panes' session, and so does an unattended run
// over its headless session, so a report from either is the same bytes.
//
// Read on the thread that writes the report, once the session's comparison has ended.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstddef>

class zdxResult;

// One display row as GetDiff, GetSymb and GetRealLineNum give it, with its line.
struct stReportRow
{
    int type = 0;
    int letter = 0;
    int realLine = 0; // 0 for a padding row
    // The UTF-8 text (its pending edit when it has one), line end included, valid until
    // the next read of the rows; none for a padding row.
    const char* text = nullptr;
    size_t length = 0;
    // The line ends in a lone CR, even where its text holds it as CR LF.
    bool crOnly = false;
};

// The line store: slot 0 file 1 and slot 1 file 2 as aligned in pair 1-2, slot 2 file 2
// and slot 3 file 3 as aligned in pair 2-3. Rows count from 1, padding rows included.
class zdxReportRows
{
public:
    virtual ~zdxReportRows() = default;
    // A finished comparison is held.
    virtual bool Inited() const = 0;
    // Rows the slot shows in a show mode: 0 all, 1 differences with their padding rows,
    // 2 matching rows.
    virtual int ShownCount(int slot, int showMode) const = 0;
    // The display row of the item-th (from 0) row shown in the show mode; 0 for none.
    virtual int RowOfItem(int slot, int item, int showMode) const = 0;
    // Row type 0 to 7 (0 for rows outside the slot).
    virtual int GetDiff(int slot, int row) const = 0;
    // Row letter 'a' to 'g', or 0.
    virtual int GetSymb(int slot, int row) const = 0;
    // 1-based line of the file, 0 for a padding row.
    virtual int GetRealLineNum(int slot, int row) const = 0;
    // All of the row at once: its fields and its line.
    virtual stReportRow ReadRow(int slot, int row) const = 0;
};

// A folder result as its listing reads it: the report columns, the shown columns of
// side 1 in position order, then side 2's, then side 3's; and the rows the result
// shows under the session's filters, in display order, whatever is collapsed.
class zdxReportFolder
{
public:
    virtual ~zdxReportFolder() = default;
    virtual int ColumnCount() const = 0;
    virtual wxString ColumnHeader(int column) const = 0;
    virtual size_t RowCount() const = 0;
    // The row's class bits: 1 differs, 2 identical, 8 listed in every report type.
    virtual int RowBits(size_t row) const = 0;
    // The cell's text in report form; empty where the side lacks the row.
    virtual wxString CellText(size_t row, int column) const = 0;
};

class zdxReportSession
{
public:
    virtual ~zdxReportSession() = default;

    virtual int GetCompareMode() const = 0;
    // The display filter, which is the report type: 0 all, 1 differences, 2 matching.
    virtual int GetShowMode() const = 0;
    // Side 1 to 3 has a path set.
    virtual bool HasPath(int side) const = 0;
    virtual wxString GetPath(int side) const = 0;
    // The file's time as read when it was loaded; invalid when unknown (pasted text).
    virtual wxDateTime GetFileTime(int side) const = 0;
    // A file is loaded for the side (text modes).
    virtual bool IsFileLoaded(int side) const = 0;
    // The side's file was retrieved (cleared when a web page's download failed).
    virtual bool IsRetrieved(int side) const = 0;
    // The user stopped the comparison.
    virtual bool IsAborted() const = 0;
    // A binary comparison could not open a file.
    virtual bool CannotOpen() const = 0;

    // Text display options the reports lay lines out with.
    virtual int GetTabWidth() const = 0;
    virtual bool ShowsWhitespace() const = 0;
    virtual bool ShowsLineEnds() const = 0;
    virtual bool IsRelationLinesMode() const = 0;
    virtual bool ShowsLineNumbers() const = 0;

    // The text controller: present, its active pane (1 to 3) and pair (1 or 2), the
    // real line counts of files 1 to 3, and the change lists of pair 1 and 2.
    virtual bool HasTextController() const = 0;
    virtual int ActivePane() const = 0;
    virtual int ActivePair() const = 0;
    virtual int RealLineCount(int file) const = 0;
    virtual const zdxResult* PairResult(int pair) const = 0;
    // The panes, line store, files and pair results are all present.
    virtual bool AllIsHere() const = 0;
    // The line store; null without a text controller.
    virtual const zdxReportRows* Rows() const = 0;

    // Folder sessions: the 60 counters of the result's root (null without a result) and
    // whether the comparison is recursive.
    virtual const int* FolderCounters() const { return nullptr; }
    virtual bool IsFolderRecursive() const { return false; }
    // Why the folder run's result is not whole (what could not be read, and why);
    // empty when the run was complete.
    virtual wxString FolderRunFailure() const { return wxString(); }
    // The compare method the folder result was judged by (0 basic, 1 full, 2 smart).
    virtual int FolderCompareMethod() const { return 0; }
    // The folder result to list; null without one.
    virtual const zdxReportFolder* Folder() const { return nullptr; }
};
