// A session started with the program reaches for the remote files before the main
// window made them: it waits for them while the start-up runs, gives up when stopped,
// and never waits once no start-up runs.
#include "Net/manager/RemoteFilesStartup.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace {

// Remote files that answer nothing: only who they are counts here.
class SilentRemoteFiles : public orv::RemoteFiles
{
public:
    bool Resolve(const wxString&, orv::RemoteAddress&) override { return false; }
    bool Download(const orv::RemoteAddress&, const wxString&, wxString&,
                  const orv::RemoteStop&) override
    {
        return false;
    }
    bool Upload(const wxString&, const orv::RemoteAddress&, wxString&,
                const orv::RemoteStop&) override
    {
        return false;
    }
    bool Stat(const orv::RemoteAddress&, orv::FileItem&, wxString&, const orv::RemoteStop&) override
    {
        return false;
    }
    bool List(const orv::RemoteAddress&, const orv::RemoteListingRequest&, orv::FileItemList&,
              wxString&, const orv::RemoteStop&) override
    {
        return false;
    }
    bool UploadItems(const wxString&, const orv::RemoteAddress&, const orv::FileItemList&,
                     wxString&, const orv::RemoteStop&) override
    {
        return false;
    }
    bool DeleteItems(const orv::RemoteAddress&, const orv::FileItemList&, wxString&,
                     const orv::RemoteStop&) override
    {
        return false;
    }
    int Features(const wxString&, wxString&, const orv::RemoteStop&) override { return 0; }
};

class RemoteFilesStartup : public ::testing::Test
{
protected:
    void TearDown() override
    {
        orv::SetRemoteFilesStarting(false);
        orv::SetProgramRemoteFiles(nullptr);
    }
    // A waiter on another thread; it has started asking once asked is set.
    std::future<std::shared_ptr<orv::RemoteFiles>> Waiter()
    {
        return std::async(std::launch::async, [this] {
            return orv::AwaitProgramRemoteFiles([this] {
                asked = true;
                return stop.load();
            });
        });
    }
    void WaitUntilAsked()
    {
        while (!asked)
            std::this_thread::yield();
    }

    std::atomic<bool> asked{false};
    std::atomic<bool> stop{false};
};

TEST_F(RemoteFilesStartup, AWaiterGetsTheFilesMadeDuringTheStartUp)
{
    orv::SetRemoteFilesStarting(true);
    auto waiter = Waiter();
    WaitUntilAsked();
    const auto files = std::make_shared<SilentRemoteFiles>();
    orv::SetProgramRemoteFiles(files);
    EXPECT_EQ(waiter.get(), files);
}

TEST_F(RemoteFilesStartup, AStartUpThatMadeNoneOrAStopEndsTheWaitEmptyHanded)
{
    for (const bool byStop : {false, true}) {
        SCOPED_TRACE(byStop ? "stopped" : "start-up over");
        asked = false;
        stop = false;
        orv::SetRemoteFilesStarting(true);
        auto waiter = Waiter();
        WaitUntilAsked();
        if (byStop)
            stop = true;
        else
            orv::SetRemoteFilesStarting(false);
        EXPECT_EQ(waiter.get(), nullptr);
    }
}

TEST_F(RemoteFilesStartup, WithoutAStartUpTheAnswerIsAtOnce)
{
    EXPECT_EQ(orv::AwaitProgramRemoteFiles([] { return false; }), nullptr);
    const auto files = std::make_shared<SilentRemoteFiles>();
    orv::SetProgramRemoteFiles(files);
    orv::SetRemoteFilesStarting(true);
    EXPECT_EQ(orv::AwaitProgramRemoteFiles([] { return false; }), files);
}

} // namespace
