// The main window makes the program's remote files over its manager when it starts and
// takes them away before the manager goes, however the window goes: a session still
// holding them is then answered that remote files cannot be reached, never by a manager
// that no longer exists.
#include "MainFrameFixture.h"

#include "Net/manager/RemoteFiles.h"

#include <memory>

namespace {

class MainWindowRemoteFiles : public MainFrame, public ::testing::WithParamInterface<bool>
{
protected:
    void TearDown() override
    {
        if (frame)
            MainFrame::TearDown();
        SetPromptsClosing(false);
    }
};

TEST_P(MainWindowRemoteFiles, TheyLiveWithTheManagerAndAnswerFalseOnceItIsGone)
{
    const std::shared_ptr<orv::RemoteFiles> held = orv::ProgramRemoteFiles();
    ASSERT_NE(held, nullptr);
    orv::RemoteAddress address;
    // The sandbox's store holds no account.
    EXPECT_FALSE(held->Resolve("sftp://ann@127.0.0.1:22/home/ann", address));

    if (GetParam())
        ASSERT_TRUE(frame->Close());
    else
        frame->Destroy();
    wxTheApp->ProcessIdle();
    frame = nullptr;
    EXPECT_EQ(orv::ProgramRemoteFiles(), nullptr);
    wxString error;
    EXPECT_FALSE(held->Download({"any", "/file"}, "/tmp/never-written", error, {}));
    EXPECT_TRUE(error.Contains("shut down")) << error;
    EXPECT_EQ(held->Features("any", error, {}), 0);
    EXPECT_FALSE(held->Resolve("sftp://ann@127.0.0.1:22/home/ann", address));
}

INSTANTIATE_TEST_SUITE_P(ClosedOrDestroyed, MainWindowRemoteFiles, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Closed" : "Destroyed"; });

} // namespace
