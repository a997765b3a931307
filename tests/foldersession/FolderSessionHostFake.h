// The compare window as the folder controller sees it: the engine's test host, three
// fake views, the session's sort and path values, path boxes, a selection the test
// sets, and start and nested bodies that run the engine as the window does.
#pragma once

#include "folders/FolderCompareHostFake.h"
#include "folders/FolderEngineFixture.h"
#include "folders/FolderViewFake.h"
#include "foldersession/CDirModes.h"
#include "foldersession/FolderSessionHost.h"

#include <algorithm>
#include <cwctype>

class FolderSessionHostFake : public FolderCompareHostFakeT<FolderSessionHost>
{
public:
    FolderView* GetView(int side) override
    {
        return side >= 1 && side <= 3 && hasView[side - 1] ? &views[side - 1] : nullptr;
    }
    wxString GetSidePath(int side) override { return paths[side - 1]; }
    int GetSortColumn() override { return sortColumn; }
    void SetSortColumn(int position) override { sortColumn = position; }
    int GetSortDirection() override { return sortDirection; }
    void SetSortDirection(int direction) override { sortDirection = direction; }
    bool SortRows(int side, int column, directory_result_file_data* row) override
    {
        Sort(side, column, row);
        return true;
    }
    void FillTree(directory_result_file_data*) override
    {
        ++fills;
        shown.clear();
        const directory_result_file_data* root = modes->Engine().GetRootItem();
        for (const directory_result_file_data* row = root; row; row = row->shown_next) {
            stDirTreeListIndex entry;
            for (int s = 0; s < 3; ++s)
                entry.item[s] = reinterpret_cast<long>(row);
            entry.differs = modes->IsNotIdenticalOrName(0, row->status, 0);
            shown.push_back(entry);
        }
    }
    std::vector<stDirTreeListIndex>& ShownRowIndex() override { return shown; }
    int NavigationColour() override { return 99; }
    void EnableGotoNext(bool enable) override { gotoNext = enable; }
    void EnableGotoPrev(bool enable) override { gotoPrev = enable; }
    wxString GetPathBoxText(int side) override { return boxes[side - 1]; }
    void SetPathBoxText(int side, const wxString& text) override { boxes[side - 1] = text; }
    wxString SelectFileName(int side) override { return paths[side - 1]; }
    std::vector<directory_result_file_data*> SelectedRows() override { return selected; }
    bool IsBusy() override { return false; }
    void SetStatusPaneText(int pane, const wxString& text) override { statusPanes[pane] = text; }
    void RefreshFolders() override { ++refreshes; }
    bool AskMatchFilter(wxString& filter) override
    {
        if (!answerFilter)
            return false;
        filter = filterAnswer;
        return true;
    }
    void SetMatchFilter(const wxString& filter) override { settings.matchFilter = filter; }
    void EnableGoButton() override { goEnabled = true; }
    bool AutoResizeColumns() override { return true; }
    void AfterValidation(bool) override { ++afterValidations; }
    void RunStarting(directory_result_file_data*) override {}
    void compareStart(stCompareParams& params) override
    {
        bool started = false;
        modes->Engine().GetDirResult(paths[0], paths[1], paths[2], 0, started, 0, nullptr, 0, 0, 0,
                                     params.loadOnly != 0);
    }
    void compare_dir_Nested(stCompareParams& params) override
    {
        bool started = false;
        modes->Engine().GetDirResult(params.path1, params.path2, params.path3, 0, started, 1,
                                     params.row, 0, 0, 1, params.loadOnly != 0);
    }

    CDirModes* modes = nullptr;
    FolderViewFake views[3] = {FolderViewFake(1), FolderViewFake(2), FolderViewFake(3)};
    bool hasView[3] = {true, true, true};
    wxString paths[3];
    wxString boxes[3];
    int sortColumn = 0;
    int sortDirection = 1;
    std::vector<stDirTreeListIndex> shown;
    std::vector<directory_result_file_data*> selected;
    std::map<int, wxString> statusPanes;
    bool gotoNext = true;
    bool gotoPrev = true;
    bool answerFilter = false;
    wxString filterAnswer;
    bool goEnabled = false;
    int fills = 0;
    int refreshes = 0;
    int afterValidations = 0;

private:
    // The name (ignoring case) and size columns, files before folders, each list on its
    // own and every folder below.
    void Sort(int side, int column, directory_result_file_data* row)
    {
        auto order = [&](const directory_result_file_data* a, const directory_result_file_data* b) {
            int result = 0;
            if (column == 2) {
                const uint64_t x = a->size[side - 1];
                const uint64_t y = b->size[side - 1];
                result = x < y ? -1 : (x > y ? 1 : 0);
            } else {
                result = wxString(a->name).CmpNoCase(b->name);
            }
            return result * sortDirection < 0;
        };
        for (directory_result_file_data** head : {&row->files, &row->folders}) {
            std::vector<directory_result_file_data*> rows;
            for (directory_result_file_data* at = *head; at; at = at->next)
                rows.push_back(at);
            std::stable_sort(rows.begin(), rows.end(), order);
            *head = nullptr;
            directory_result_file_data* last = nullptr;
            for (directory_result_file_data* at : rows) {
                at->next = nullptr;
                (last ? last->next : *head) = at;
                last = at;
            }
        }
        for (directory_result_file_data* sub = row->folders; sub; sub = sub->next)
            Sort(side, column, sub);
    }
};

// A controller on the fake window, the window's engine wired to it.
struct FolderSession
{
    explicit FolderSession(int kind = 0) : modes(host, kind, 0)
    {
        host.modes = &modes;
        host.engine = &modes.Engine();
    }
    // A whole comparison as the window starts it, validated on this thread.
    void Run(const std::string& a, const std::string& b, const std::string& c = std::string())
    {
        host.paths[0] = PathText(a);
        host.paths[1] = PathText(b);
        host.paths[2] = PathText(c);
        ASSERT_TRUE(modes.Compare(0, 0, false));
        WaitIdle();
    }
    void WaitIdle()
    {
        ASSERT_TRUE(host.PumpUntil([&]() { return !modes.IsComparing(); }));
    }

    FolderSessionHostFake host;
    CDirModes modes;
};
