// What the folder controller (CDirModes) needs of the compare window beyond what the
// engine needs: the session record's sort and path values, the folder views of the
// sides, the list of shown rows the views were filled with, the path boxes, the status
// bar, the window's steps after a validation, and the bodies of the start and nested
// threads. The compare window implements it; tests use FolderSessionHostFake.
// User-interface thread unless a method says otherwise.
#pragma once

#include "folders/FolderCompareHost.h"

#include <vector>
#include <wx/string.h>

class CDirModes;
class FolderView;
struct directory_result_file_data;

// What a start or nested comparison is given.
struct stCompareParams
{
    CDirModes* frame = nullptr;
    wxString path1;
    wxString path2;
    wxString path3;
    directory_result_file_data* row = nullptr; // the folder row of a nested comparison
    uint8_t loadOnly = 0;
};

// One entry of the window's list of shown rows: the row's item in each side's view
// (0: none) and whether it is a difference for the navigation.
struct stDirTreeListIndex
{
    long item[3] = {0, 0, 0};
    bool differs = false;
};

class FolderSessionHost : public FolderCompareHost
{
public:
    // The side's folder view (side 1-3), or null.
    virtual FolderView* GetView(int side) = 0;
    // The session record's side path (side 1-3) as the user gave it.
    virtual wxString GetSidePath(int side) = 0;
    virtual int GetSortColumn() = 0;
    virtual void SetSortColumn(int position) = 0;
    virtual int GetSortDirection() = 0; // 1 or -1
    virtual void SetSortDirection(int direction) = 0;
    // Reorders the rows below row by the column (sides 1-3); true when it sorted.
    virtual bool SortRows(int side, int column, directory_result_file_data* row) = 0;
    // Refills the views from row (null: the whole tree).
    virtual void FillTree(directory_result_file_data* row) = 0;
    // The shown rows as the last fill made them, in display order.
    virtual std::vector<stDirTreeListIndex>& ShownRowIndex() = 0;
    // The theme's colour index of the navigation's highlight.
    virtual int NavigationColour() = 0;
    virtual void EnableGotoNext(bool enable) = 0;
    virtual void EnableGotoPrev(bool enable) = 0;
    // The path boxes of the sides (1-3).
    virtual wxString GetPathBoxText(int side) = 0;
    virtual void SetPathBoxText(int side, const wxString& text) = 0;
    // The window's file name of a side, as the path box shows it after a comparison.
    virtual wxString SelectFileName(int side) = 0;
    // The rows the user selected, in selection order, and the window's state.
    virtual std::vector<directory_result_file_data*> SelectedRows() = 0;
    virtual bool IsBusy() = 0; // closing, comparing or without a folder session
    virtual void SetStatusPaneText(int pane, const wxString& text) = 0;
    // Compares the session's folders again, keeping the active line.
    virtual void RefreshFolders() = 0;
    // The folder filter dialog: false when cancelled; filter in and out.
    virtual bool AskMatchFilter(wxString& filter) = 0;
    virtual void SetMatchFilter(const wxString& filter) = 0;
    virtual void EnableGoButton() = 0;
    // Setting Display/"Automatically resize columns to fit the contents".
    virtual bool AutoResizeColumns() = 0;
    // The window's part of the end of a validation (the synchronisation state, column
    // widths, the output text).
    virtual void AfterValidation(bool wholeRun) = 0;
    // A start run (below null) or a nested run below a row is about to begin: it frees
    // and remakes result rows, so no shown row below may be read until the next fill.
    virtual void RunStarting(directory_result_file_data* below) = 0;
    // Any thread: the bodies of the start and nested threads (the window fetches
    // remote sides first, then calls CDirResultNew::GetDirResult).
    virtual void compareStart(stCompareParams& params) = 0;
    virtual void compare_dir_Nested(stCompareParams& params) = 0;
};
