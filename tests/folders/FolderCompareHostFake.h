// A compare window as the folder compare engine sees it: settings the test sets, a
// stop switch (also one that trips after a number of progress steps), a queue of
// user-interface tasks that the test thread runs (the validation requests), the
// method-2 text comparison through the project's own line engine, a type detector
// by content, a settable archive lister, an archive side's files as bsdtar extracts
// them, and a record of the reports and summaries.
#pragma once

#include "diff/CDiff.h"
#include "diff/CDiffTestSupport.h"
#include "folders/CDirResultNew.h"
#include "folders/ContentKindDetector.h"
#include "folders/FileKindDetector.h"
#include "folders/FolderColumnTexts.h"
#include "folders/FolderCompareHost.h"
#include "folders/FolderRunReport.h"
#include "folders/ReaderArchiveLister.h"
#include "folders/directory_result_file_data.h"
#include "platform/Process.h"
#include "services/zdxProgressReporter.h"
#include "support/TempDir.h"
#include "textcompare/TextPairCompare.h"
#include "textcompare/TextPairCompareHost.h"
#include "textmodel/TextHostFake.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The text comparison of one pair through TextPairCompare, under options.
class TextPairsFake : public TextPairCompareHost
{
public:
    bool HasSession() const override { return true; }
    stTextPaneSession& PaneSession(int pane) override { return m_panes[pane - 1]; }
    stTextSessionState& Session() override { return m_session; }
    int GetNonTXTType(const wxString&) const override { return 0; }
    std::unique_ptr<CDiff> CreateDiffEngine() override
    {
        return std::make_unique<CDiff>(&diff, CDiffSettings());
    }

    TextPairAnswer Compare(const wxString& a, const wxString& b)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        TextPairCompare pair(&m_text, this, 0);
        if (pair.LoadFile_Lite(1, a, 0) != 1 || pair.LoadFile_Lite(2, b, 0) != 1 ||
            pair.Compare() != 0)
            return TextPairAnswer::Failed;
        const int same = pair.init_Lite(0, 0, 0);
        if (same == TextPairCompare::kNotCompared)
            return TextPairAnswer::Failed;
        return same == TextPairCompare::kSame ? TextPairAnswer::Same : TextPairAnswer::Differ;
    }

    FakeDiffHost diff; // its options are the session's text ignore options

private:
    std::mutex m_lock;
    FakeTextHost m_text;
    stTextPaneSession m_panes[3];
    stTextSessionState m_session;
};

// Base is FolderCompareHost, or an interface derived from it that a higher folder's
// fake completes.
template <class Base = FolderCompareHost> class FolderCompareHostFakeT : public Base
{
public:
    FolderCompareHostFakeT()
    {
        settings.loaded[0] = settings.loaded[1] = true;
        settings.compareMethod = 1;
    }

    // Any thread.
    FolderRunSettings GetRunSettings() override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return settings;
    }
    bool IsStopped() override
    {
        const long after = stopAfterPolls.load();
        if (after >= 0 && ++m_polls > after)
            stop.store(true);
        return stop.load();
    }
    std::unique_ptr<zdxProgressReporter> MakeProgress() override
    {
        return std::make_unique<Progress>(*this);
    }
    TextPairAnswer CompareTextFiles(const wxString& a, const wxString& b) override
    {
        ++textComparisons;
        return compareText ? compareText(a, b) : textPairs.Compare(a, b);
    }
    bool ArchivedFileCopy(wxString& path, wxString&) override
    {
        return archivedCopy ? archivedCopy(path) : Extracted(path);
    }
    void ReportReadError() override { ++readErrorsReported; }
    FileKindDetector& KindDetector() override { return kindDetector ? *kindDetector : detector; }
    ArchiveLister& Archives() override { return archives ? *archives : m_reader; }
    FolderColumnTexts& ColumnTexts() override { return texts; }
    wxString DateTimeFormat() override { return dateFormat; }
    void RequestValidation(unsigned remoteFlags) override
    {
        Post([this, remoteFlags]() { engine->OnValidateRequest(remoteFlags); });
    }
    void WriteRunReport(const FolderRunReport& report) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        reports.push_back(report);
    }
    void SubFolderScanThread(stDirScanParams& params) override
    {
        ++scanBodies;
        if (beforeScan)
            beforeScan();
        engine->RunSideScan(params);
    }
    void CompareFolderThread(stDirCompareParamsNew& params) override
    {
        if (beforeMatching)
            beforeMatching();
        engine->RunMatching(params);
    }
    bool IsClosePending() override { return closePending.load(); }
    bool IsFTPFileDeleted(int side, const wxString& path) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return deletedRemote.count(std::to_wstring(side) + L":" + path.ToStdWstring()) != 0;
    }
    bool GetResultOnly() override { return resultOnly.load(); }
    void SetResultOnly(bool value) override { resultOnly.store(value); }

    // User-interface thread.
    bool HasFolderPane() override { return true; }
    int GetFilterDirHide() override { return hide; }
    bool GetCRCConfirmed() override { return crcConfirmed; }
    void SetSummary(const int32_t* counts, bool allIdentical) override
    {
        std::copy(counts, counts + 60, summary);
        summaryAllIdentical = allIdentical;
    }
    void ExpandItem(directory_result_file_data* row) override { Expand(row, false); }
    void ExpandAll(directory_result_file_data* row, bool recursive) override
    {
        Expand(row, recursive);
    }

    // Test side: hands task to the "user-interface thread" (the test thread).
    void Post(std::function<void()> task)
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_tasks.push_back(std::move(task));
        }
        m_wake.notify_all();
    }
    // Runs posted tasks on this thread until done() holds; false at the limit.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(60))
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock<std::mutex> hold(m_lock);
                m_wake.wait_for(hold, std::chrono::milliseconds(2),
                                [this]() { return !m_tasks.empty(); });
                if (!m_tasks.empty()) {
                    task = std::move(m_tasks.front());
                    m_tasks.pop_front();
                }
            }
            if (task) {
                task();
                continue;
            }
            if (done())
                return true;
            if (std::chrono::steady_clock::now() > end)
                return false;
        }
    }
    FolderRunReport LastReport()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return reports.empty() ? FolderRunReport{} : reports.back();
    }
    void MarkRemoteDeleted(int side, const wxString& path)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        deletedRemote.insert(std::to_wstring(side) + L":" + path.ToStdWstring());
    }

    FolderRunSettings settings;
    CDirResultNew* engine = nullptr;
    std::atomic<bool> stop{false};
    // Trips stop at this many progress steps (negative: never).
    std::atomic<long> stopAtStep{-1};
    // Trips stop once IsStopped has been asked more than this many times in all
    // (negative: never); Polls() is the count so far.
    std::atomic<long> stopAfterPolls{-1};
    long Polls() const { return m_polls.load(); }
    // The run's progress: its total and the count it last gave.
    std::atomic<uint64_t> progressTotal{0};
    std::atomic<uint64_t> progressStep{0};
    std::function<void()> beforeScan;
    std::function<void()> beforeMatching;
    std::atomic<int> scanBodies{0};
    std::atomic<int> textComparisons{0};
    std::atomic<int> readErrorsReported{0};
    std::atomic<bool> closePending{false};
    std::atomic<bool> resultOnly{false};
    ArchiveLister* archives = nullptr;
    ContentKindDetector detector;
    FileKindDetector* kindDetector = nullptr; // another detector in place of detector
    TextPairsFake textPairs;
    // Another comparison of text pairs in place of textPairs.
    std::function<TextPairAnswer(const wxString&, const wxString&)> compareText;
    // An archive side's readable copies in place of the archive as bsdtar extracts it.
    std::function<bool(wxString&)> archivedCopy;
    FolderColumnTexts texts;
    wxString dateFormat = "yyyy-MM-dd HH:mm:ss"; // the user's, as the window gives it
    std::vector<FolderRunReport> reports;
    int hide = 0;
    bool crcConfirmed = false;
    int32_t summary[60] = {};
    bool summaryAllIdentical = false;

private:
    // path's copy in its archive side's archive, extracted whole by bsdtar on first use
    // and again whenever the archive changed.
    bool Extracted(wxString& path)
    {
        for (const wxString& archive : settings.archivePath) {
            if (archive.empty() || !path.StartsWith(archive + "/"))
                continue;
            struct stat info = {};
            ::stat(archive.utf8_string().c_str(), &info);
            const std::string key = archive.utf8_string() + "\n" + std::to_string(info.st_size) +
                                    "\n" + std::to_string(info.st_mtim.tv_sec) + "." +
                                    std::to_string(info.st_mtim.tv_nsec);
            std::lock_guard<std::mutex> hold(m_lock);
            std::string& folder = m_extracted[key];
            if (folder.empty()) {
                folder = m_extractRoot.File(std::to_string(m_extracted.size()));
                ::mkdir(folder.c_str(), 0700);
                zdPlatform::RunProcess(
                    {"/usr/bin/bsdtar", "-xf", archive.utf8_string(), "-C", folder});
            }
            path = wxString::FromUTF8(folder) + path.Mid(archive.length());
            return TempDir::Exists(path.utf8_string());
        }
        return true;
    }

    class Progress : public zdxProgressReporter
    {
    public:
        explicit Progress(FolderCompareHostFakeT& host) : m_host(host) {}
        void SetInitData(std::uint64_t total, const wxString&, int, bool) override
        {
            m_host.progressTotal.store(total);
        }
        void SetInitDataReqursive(const wxString&, int, int, int, bool) override {}
        bool setIncrement(std::uint64_t current) override
        {
            m_host.progressStep.store(current);
            const long at = m_host.stopAtStep.load();
            if (at >= 0 && static_cast<long>(current) >= at)
                m_host.stop.store(true);
            return !m_host.stop.load();
        }
        void SetComplete(unsigned) override {}
        void SetAborted(unsigned) override {}

    private:
        FolderCompareHostFakeT& m_host;
    };

    static void Expand(directory_result_file_data* row, bool recursive)
    {
        if (!row)
            return;
        row->view_flags |= ZD_VIEW_EXPANDED | ZD_VIEW_SHOWN;
        for (directory_result_file_data* file = row->files; file; file = file->next)
            file->view_flags |= ZD_VIEW_SHOWN;
        for (directory_result_file_data* sub = row->folders; sub; sub = sub->next) {
            sub->view_flags |= ZD_VIEW_SHOWN;
            if (recursive)
                Expand(sub, true);
        }
    }

    std::atomic<long> m_polls{0};
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    std::set<std::wstring> deletedRemote;
    ReaderArchiveLister m_reader;
    TempDir m_extractRoot;
    // An archive as it was (path, size, time) to its extraction.
    std::map<std::string, std::string> m_extracted;
};

using FolderCompareHostFake = FolderCompareHostFakeT<>;
