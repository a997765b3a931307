// The program's worker factory: a file-based worker for the account types that have a
// protocol, none for the others.
#include "Net/workers/ThreadFactory.h"
#include "Net/accounts/AccountKeys.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/protocols/NetProtocolSFTP.h"
#include "Net/workers/NetThreadFileBased.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ThreadFactory, MakesAFileBasedWorkerOnlyForTheTypesWithAProtocol)
{
    const struct
    {
        const char* type;
        bool worker;
    } cases[] = {{"AccountTypeFTP", true},    {"AccountTypeFTPS", true},
                 {"AccountTypeSFTP", true},   {"", true},
                 {"AccountTypeS3", false},    {"AccountTypeGoogleDocs", false},
                 {"AccountTypeWebDAV", false}};
    auto handler = std::make_shared<wxEvtHandler>();
    for (const auto& c : cases) {
        orv::AccountSettings settings;
        settings[orv::keyAccountId] = "F";
        if (*c.type)
            settings[orv::keyAccountType] = c.type;
        // Never run: deleting it is the owner's part.
        std::unique_ptr<orv::NetThread> worker(
            orv::ThreadFactory(settings, handler, orv::NetConnectionSettings()));
        EXPECT_EQ(c.worker, worker != nullptr) << c.type;
        if (worker)
            EXPECT_NE(nullptr, dynamic_cast<orv::NetThreadFileBased*>(worker.get()));
    }
    orv::AccountSettings sftp{{orv::keyAccountType, "AccountTypeSFTP"}};
    std::unique_ptr<orv::NetThread> worker(
        orv::ThreadFactory(sftp, handler, orv::NetConnectionSettings()));
    ASSERT_TRUE(worker);
    EXPECT_NE(nullptr, dynamic_cast<orv::NetProtocolSFTP*>(worker->GetProtocol()));
}

} // namespace
