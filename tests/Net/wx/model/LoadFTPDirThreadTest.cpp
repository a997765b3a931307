// The loader of a remote folder tree answers every listing it was given, also one that
// cannot reach any server, and an answer whose receiver has gone is dropped.
#include "Net/workers/NetEventRelay.h"
#include "Net/wx/model/zdxLoadFTPDirThread.h"
#include "support/ConsoleEventLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct ListedAnswers : wxEvtHandler
{
    ListedAnswers()
    {
        Bind(
            wxEVT_THREAD,
            [this](wxThreadEvent& event) { answers.push_back(event.GetPayload<stFTPDirListed>()); },
            zdxFTP_DIR_LISTED);
    }
    std::vector<stFTPDirListed> answers;
};

TEST(LoadFTPDirThread, WithoutRemoteFilesTheAnswerSaysNotListedAndAGoneReceiverGetsNothing)
{
    ListedAnswers receiver;
    auto relay = std::make_shared<orv::NetEventRelay>(&receiver);
    EXPECT_EQ(ListDirToSMFTPThread(nullptr), 0);

    auto load = std::make_unique<stFTPLoadDir>();
    load->accountId = "A";
    load->itemPath = "/pub";
    load->token = 7;
    load->reply = relay;
    ASSERT_TRUE(zdxLoadFTPDirThread::Start(std::move(load)));
    ASSERT_TRUE(ProcessEventsUntil([&] { return !receiver.answers.empty(); }));
    EXPECT_EQ(receiver.answers[0].token, 7u);
    EXPECT_FALSE(receiver.answers[0].listed);
    EXPECT_TRUE(receiver.answers[0].children.empty());
    EXPECT_TRUE(receiver.answers[0].error.Contains("cannot be reached"))
        << receiver.answers[0].error;

    relay->Detach();
    auto late = std::make_unique<stFTPLoadDir>();
    late->token = 8;
    late->reply = relay;
    ListDirToSMFTPThread(late.release());
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(receiver.answers.size(), 1u);
}

} // namespace
