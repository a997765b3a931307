// The remote files of a run by content fetched ahead of its judge, from a folder served
// as a server would: taken in order each copy holds the server's bytes, the batches grow
// from a few files to their most, what the judge passed by is gone from disk and no more
// than the bound waits there; a file taken out of order or never planned is left to the
// judge; a failure is that file's alone, with its reason; a stop ends every wait; nothing
// is left in the run's temporary folder.
#include "folders/RemoteContentFetch.h"
#include "Config/SettingsSandbox.h"
#include "folders/ServedFolderRemoteFiles.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Fetch = RemoteContentFetch;
using namespace std::chrono_literals;

std::string Bytes(int i)
{
    return std::string(static_cast<size_t>(1 + i % 50), static_cast<char>('a' + i % 26));
}

size_t FilesIn(const wxString& folder)
{
    return TempDir::Names(folder.ToStdString()).size();
}

// A server whose batches wait until they are stopped.
class StallingRemoteFiles : public ServedFolderRemoteFiles
{
public:
    using ServedFolderRemoteFiles::ServedFolderRemoteFiles;
    bool DownloadFiles(const wxString&, std::vector<orv::RemoteFileFetch>& files,
                       const orv::RemoteStop& stop) override
    {
        while (!stop())
            std::this_thread::sleep_for(5ms);
        for (orv::RemoteFileFetch& file : files)
            file.error = "Stopped";
        return false;
    }
};

class RemoteContentFetchTest : public ::testing::Test
{
protected:
    void SetUp() override { sandbox.Settings(); }
    void TearDown() override
    {
        for (const std::string& name : TempDir::Names(zdConfig::TempPath(false).ToStdString()))
            ADD_FAILURE() << "left in the temporary folder: " << name;
    }

    // n files below the served "/srv", in folders of 40, planned on side 1.
    std::vector<PlannedFetch> Plan(int n)
    {
        std::vector<PlannedFetch> plan;
        std::vector<TreeEntry> tree;
        for (int i = 0; i < n; ++i) {
            const std::string path =
                "/srv/d" + std::to_string(i / 40) + "/file " + std::to_string(i) + ".txt";
            tree.push_back(TreeFile(path.substr(1), Bytes(i)));
            PlannedFetch fetch;
            fetch.side = 1;
            fetch.shownPath = "sftp://served" + wxString::FromUTF8(path);
            fetch.address = {"served", wxString::FromUTF8(path)};
            fetch.size = Bytes(i).size();
            plan.push_back(fetch);
        }
        BuildTree(dir.File("server"), tree);
        return plan;
    }

    SettingsSandbox sandbox;
    TempDir dir;
    std::shared_ptr<ServedFolderRemoteFiles> served =
        std::make_shared<ServedFolderRemoteFiles>(dir.File("server"));
};

TEST_F(RemoteContentFetchTest, TakenInOrderEachCopyIsTheServersFileAndThosePassedAreGone)
{
    const std::vector<PlannedFetch> plan = Plan(1500);
    {
        Fetch fetch(served, plan, {});
        wxString previous;
        for (size_t i = 0; i < plan.size(); ++i) {
            // Some rows the judge never asks for.
            if (i % 7 == 3)
                continue;
            const Fetch::Answer answer = fetch.Take(1, plan[i].shownPath);
            ASSERT_EQ(answer.state, Fetch::State::Landed) << i;
            EXPECT_EQ(TempDir::ReadFile(answer.copy->Path().ToStdString()),
                      Bytes(static_cast<int>(i)));
            if (!previous.empty()) {
                EXPECT_FALSE(TempDir::Exists(previous.ToStdString())) << i;
            }
            previous = answer.copy->Path();
        }
    }
    const std::vector<size_t> batches = served->Batches();
    ASSERT_GE(batches.size(), 3u);
    EXPECT_EQ(batches[0], Fetch::kFirstBatchFiles);
    EXPECT_EQ(batches[1], 2 * Fetch::kFirstBatchFiles);
    size_t all = 0;
    for (size_t batch : batches) {
        EXPECT_LE(batch, Fetch::kMostBatchFiles);
        all += batch;
    }
    EXPECT_EQ(all, plan.size());
    EXPECT_EQ(served->downloads.load(), served->batchedFiles.load());
}

TEST_F(RemoteContentFetchTest, AFileTakenOutOfOrderOrNeverPlannedIsLeftToTheJudge)
{
    const std::vector<PlannedFetch> plan = Plan(40);
    Fetch fetch(served, plan, {});
    EXPECT_EQ(fetch.Take(1, plan[10].shownPath).state, Fetch::State::Landed);
    // A row's second pair asks for the same file again.
    EXPECT_EQ(fetch.Take(1, plan[10].shownPath).state, Fetch::State::Landed);
    EXPECT_EQ(fetch.Take(1, plan[3].shownPath).state, Fetch::State::Unplanned);
    EXPECT_EQ(fetch.Take(0, plan[11].shownPath).state, Fetch::State::Unplanned);
    EXPECT_EQ(fetch.Take(1, "sftp://served/srv/other").state, Fetch::State::Unplanned);
    EXPECT_EQ(fetch.Take(1, plan[39].shownPath).state, Fetch::State::Landed);
}

TEST_F(RemoteContentFetchTest, NoMoreThanTheBoundWaitsOnDiskUnjudged)
{
    const std::vector<PlannedFetch> plan = Plan(static_cast<int>(Fetch::kWaitingFiles) + 3000);
    Fetch fetch(served, plan, {});
    const Fetch::Answer first = fetch.Take(1, plan[0].shownPath);
    ASSERT_EQ(first.state, Fetch::State::Landed);
    const wxString folder = wxFileName(first.copy->Path()).GetPath();
    // Until the fetching stands still at its bound.
    size_t seen = 0;
    for (auto limit = std::chrono::steady_clock::now() + 20s;
         std::chrono::steady_clock::now() < limit;) {
        std::this_thread::sleep_for(300ms);
        const size_t now = FilesIn(folder);
        if (now == seen)
            break;
        seen = now;
    }
    EXPECT_GE(seen, Fetch::kWaitingFiles);
    EXPECT_LE(seen, Fetch::kWaitingFiles + Fetch::kMostBatchFiles);
    EXPECT_LT(served->batchedFiles.load(), static_cast<int>(plan.size()));
    // The judge goes on to the last: what it passed by goes, the rest comes.
    EXPECT_EQ(fetch.Take(1, plan.back().shownPath).state, Fetch::State::Landed);
    EXPECT_LE(FilesIn(folder), Fetch::kMostBatchFiles + 1);
}

TEST_F(RemoteContentFetchTest, AFailedFileIsThatFilesAloneWithItsReason)
{
    const std::vector<PlannedFetch> plan = Plan(30);
    served->failPaths.insert(plan[5].address.path);
    Fetch fetch(served, plan, {});
    for (size_t i = 0; i < plan.size(); ++i) {
        const Fetch::Answer answer = fetch.Take(1, plan[i].shownPath);
        if (i == 5) {
            EXPECT_EQ(answer.state, Fetch::State::Failed);
            EXPECT_EQ(answer.error, "550 Failed to open file.");
            EXPECT_FALSE(answer.copy);
        } else {
            EXPECT_EQ(answer.state, Fetch::State::Landed) << i;
        }
    }
}

TEST_F(RemoteContentFetchTest, AStopEndsTheWaitingJudgeAndTheFetching)
{
    const std::vector<PlannedFetch> plan = Plan(30);
    auto stalling = std::make_shared<StallingRemoteFiles>(dir.File("server"));
    std::atomic<bool> stopped{false};
    const auto from = std::chrono::steady_clock::now();
    {
        Fetch fetch(stalling, plan, [&]() { return stopped.load(); });
        std::thread stopper([&]() {
            std::this_thread::sleep_for(200ms);
            stopped.store(true);
        });
        EXPECT_EQ(fetch.Take(1, plan[0].shownPath).state, Fetch::State::Stopped);
        EXPECT_EQ(fetch.Take(1, plan[20].shownPath).state, Fetch::State::Stopped);
        stopper.join();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - from, 5s);
}

} // namespace
