// The session's folder controller as the engine sees it: hidden paths the test sets
// (each a side and a full path), the synchronisation flag, the rows' classification
// (the same pure rule the controller uses, on the settings of the engine's last run)
// and a record of the validation steps.
#pragma once

#include "folders/CDirResultNew.h"
#include "folders/FolderCompareHostFake.h"
#include "folders/FolderController.h"
#include "folders/RowSummary.h"
#include "folders/directory_result_file_data.h"

#include <atomic>
#include <mutex>
#include <set>
#include <string>

class FolderControllerFake : public FolderController
{
public:
    explicit FolderControllerFake(FolderCompareHostFake& host) : m_host(host) {}

    bool IsFileHidden(int side, const wchar_t* folderPath, const wchar_t* name) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return hidden.count(std::to_wstring(side) + L":" + ZdHideListKey(folderPath, name)) != 0;
    }

    bool AreMarkedHiddenFiles(bool wantMarked) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return !wantMarked && !hidden.empty();
    }
    void NoteHiddenLeftOut() override { ++leftOut; }
    int GetSyncMode() override { return syncMode; }
    int GetDirResultStatusData(directory_result_file_data* row, int store) override
    {
        if (!row)
            return ZD_ROW_UNJUDGED;
        const FolderRunSettings& settings = m_host.engine->Settings();
        const bool loaded[3] = {settings.loaded[0], settings.loaded[1],
                                settings.ThreeWay() && settings.loaded[2]};
        return DirResultSummaryClass(*row, loaded, settings.compareMode, store);
    }
    void ShowCRCColumns(bool show) override { crcShown = show; }
    void OnResultValidated(bool wholeRun, directory_result_file_data*) override
    {
        ++validations;
        lastWholeRun = wholeRun;
    }

    void Hide(int side, const std::wstring& path)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        hidden.insert(std::to_wstring(side) + L":" + path);
    }

    int syncMode = 0;
    std::atomic<int> leftOut{0};
    bool crcShown = false;
    int validations = 0;
    bool lastWholeRun = false;

private:
    FolderCompareHostFake& m_host;
    std::mutex m_lock;
    std::set<std::wstring> hidden;
};
