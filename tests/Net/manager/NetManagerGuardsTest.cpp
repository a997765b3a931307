// The manager's operations that hosts fire and forget: a failure inside them is
// logged and answered false; the other operations pass it to their caller.
#include "Net/accounts/AccountKeys.h"
#include "Net/events/NetUserData.h"
#include "Net/manager/NetManager.h"
#include "common/SimpleLogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using orv::NetManager;

class GuardedOperations : public ::testing::Test
{
protected:
    GuardedOperations()
    {
        orv::AccountList accounts;
        orv::AccountSettings account;
        account[orv::keyAccountId] = "A";
        accounts.Insert(account);
        manager->SetAccountList(accounts);
    }
    ~GuardedOperations() override { manager->ShutDown(); }

    // No worker can be made: the failure comes from inside the operation.
    std::unique_ptr<NetManager> manager = std::make_unique<NetManager>(
        [](const orv::AccountSettings&, std::shared_ptr<wxEvtHandler>) -> orv::NetThread* {
            throw std::runtime_error("no thread left");
        });
    const orv::NET_USER_DATA none;
};

TEST_F(GuardedOperations, AFailureIsLoggedAndAnsweredFalse)
{
    const struct
    {
        const char* name;
        std::function<bool(NetManager&)> call;
    } operations[] = {
        {"DeleteItems",
         [&](NetManager& m) {
             return m.DeleteItems("/", orv::FileItemList{}, "A", true, "op", none);
         }},
        {"DeleteDirectory",
         [&](NetManager& m) { return m.DeleteDirectory("/d", "A", true, "op", none); }},
        {"DownloadDirectory",
         [&](NetManager& m) { return m.DownloadDirectory("/tmp", "/d", "A", true, "op", none); }},
        {"DownloadFile",
         [&](NetManager& m) { return m.DownloadFile("/tmp", "/f", "A", "op", none); }},
        {"DeleteFile", [&](NetManager& m) { return m.DeleteFile("/f", "A", "op", none); }},
        {"RenameFile", [&](NetManager& m) { return m.RenameFile("/f", "/g", "A", "op", none); }},
        {"CheckFeatures", [&](NetManager& m) { return m.CheckFeatures("A", "op"); }},
    };
    // Logging stays switched off, as the program leaves it: these lines are written anyway.
    ASSERT_FALSE(SimpleLogger::enabled_);
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.name);
        ::testing::internal::CaptureStdout();
        bool queued = true;
        EXPECT_NO_THROW(queued = operation.call(*manager));
        const std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_FALSE(queued);
        EXPECT_NE(log.find("NetManagerOperations.cpp:"), std::string::npos) << log;
        EXPECT_NE(log.find(": no thread left\n"), std::string::npos) << log;
        EXPECT_FALSE(manager->IsOperationRunning("op")) << "nothing recorded";
    }
}

TEST_F(GuardedOperations, TheOtherOperationsPassTheFailureOn)
{
    EXPECT_THROW(manager->SaveFile("/tmp/f", "/f", "A", "op", none), std::runtime_error);
    EXPECT_THROW(manager->OpenFile("/tmp/f", "/f", "A", "op", none), std::runtime_error);
    // The manager's lock was given back on the way out.
    EXPECT_FALSE(manager->DeleteFile("/f", "A", "op", none));
}

} // namespace
