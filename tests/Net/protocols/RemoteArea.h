// A fixture for the batch and listing tests: the suite's real servers, a fresh
// served folder per test owned by the account, a local folder of the test, and
// GNU diff as the judge of what went over.
#pragma once

#include "Net/protocols/ProtocolSites.h"

#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/ProgramRun.h"

#include <sys/stat.h>

class RemoteArea : public testing::TestWithParam<Login>
{
protected:
    static void SetUpTestSuite() { sites_ = new ProtocolSites; }
    static void TearDownTestSuite()
    {
        delete sites_;
        sites_ = nullptr;
    }
    void SetUp() override
    {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            c = c == '/' ? '_' : c;
        area_ = sites_->ftp.Root() + "/" + name;
        ProgramOutput({"rm", "-rf", area_});
        ::mkdir(area_.c_str(), 0755);
        sites_->account.HandOver(area_);
        local_ = dir_.File("local");
        ::mkdir(local_.c_str(), 0755);
    }
    void TearDown() override { ProgramOutput({"rm", "-rf", area_}); }

    std::unique_ptr<orv::NetProtocolCurl> Protocol(orv::AccountSettings settings = {},
                                                   orv::ProtocolPrompts* prompts = nullptr)
    {
        orv::AccountSettings account = AccountFor(*sites_, GetParam());
        for (const auto& setting : settings)
            account[setting.first] = setting.second;
        auto protocol =
            ProtocolFor(account, events_, *sites_, TrustingKnownHosts(dir_, sites_->ssh), prompts);
        orv::NetConnectionSettings connection;
        connection.caFile = sites_->authority.CaFile();
        connection.knownHostsFile = dir_.File("known_hosts");
        connection.temporaryFolder = local_;
        connection.connectTimeoutSeconds = 10;
        protocol->SetConnectionSettings(connection);
        return protocol;
    }
    // A tree in the served folder, given to the account so it may change it.
    void Serve(const std::vector<TreeEntry>& tree)
    {
        BuildTree(area_, tree);
        sites_->account.HandOver(area_);
    }
    // What diff -r --no-dereference says of two trees; empty when they are the same.
    static std::string Differences(const std::string& a, const std::string& b)
    {
        return RunProgram({"diff", "-r", "--no-dereference", a, b}).output;
    }
    static orv::FileItem Item(const wxString& name, orv::FileItemType type,
                              const wxString& remoteFolder = wxString())
    {
        orv::FileItem item;
        item.name = name;
        item.type = type;
        item.remoteFolder = remoteFolder;
        return item;
    }

    static ProtocolSites* sites_;
    TempDir dir_;
    std::string area_;
    std::string local_;
    EventRecorder events_;
};

inline ProtocolSites* RemoteArea::sites_ = nullptr;
