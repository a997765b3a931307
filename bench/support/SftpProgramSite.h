// The loopback SSH server with a throw-away account, the program's remote files over a
// manager of its own logged in to it as account "B", and what ssh needs to reach the
// same server for rsync. Needs root (the account).
#pragma once

#include "Net/accounts/AccountKeys.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetPromptAnswerer.h"
#include "Net/manager/NetRemoteFiles.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/workers/NetPromptRequest.h"
#include "Net/workers/ThreadFactory.h"
#include "platform/Process.h"
#include "support/LoopbackSshServer.h"
#include "support/TempDir.h"
#include "support/TestAccount.h"

#include <wx/app.h>
#include <wx/init.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

class SftpBenchAnswerer : public orv::NetPromptAnswerer
{
public:
    wxString AskSecret(const orv::NetPromptRequest&) override { return TestAccount::kPassword; }
    bool ConfirmNewHostKey(const orv::NetPromptRequest&) override { return true; }
};

struct SftpProgramSite
{
    // connections: the account's connection limit.
    explicit SftpProgramSite(int connections = 1)
        : account(dir.File("home")),
          server(dir.File("ssh"), account, LoopbackSshServer::Commands::Allowed)
    {
        // The ssh client trusts the server's keys and logs in with the account's key.
        knownHosts = dir.File("known_hosts");
        TempDir::WriteFile(knownHosts, server.KnownHostsLine(server.Shown().ed25519) + "\n");
        ::chmod(server.ClientKey().privateKey.c_str(), 0600);

        connection.connectTimeoutSeconds = 10;
        connection.knownHostsFile = dir.File("program_known_hosts");
        manager = std::make_unique<orv::NetManager>(
            [this](const orv::AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
                return orv::ThreadFactory(s, std::move(h), connection);
            });
        orv::AccountList accounts;
        accounts.Insert({{orv::keyAccountId, "B"},
                         {orv::keyAccountType, "AccountTypeSFTP"},
                         {orv::keyProtocol, "SFTP"},
                         {orv::keySSHAuthenticationType, "AuthenticationTypePassword"},
                         {orv::keyServerAddress, "127.0.0.1"},
                         {orv::keyPort, wxString::Format("%d", server.Port())},
                         {orv::keyUserName, account.Name()},
                         {orv::keyPassword, account.Password()},
                         {orv::keyConnectionLimit, wxString::Format("%d", connections)},
                         {orv::keyNoPassword, "false"},
                         {orv::keyUseProxy, "false"},
                         {orv::keySSHKeyRequiresPassphrase, "false"},
                         {orv::keySSLCertificateRequiresPassphrase, "false"}});
        manager->SetAccountList(accounts);
        manager->SetPromptAnswerer(&answerer);
        files = std::make_shared<orv::NetRemoteFiles>(*manager);
    }

    // The ssh command line rsync's -e takes.
    std::string Ssh() const
    {
        return "ssh -p " + std::to_string(server.Port()) + " -i " + server.ClientKey().privateKey +
               " -o UserKnownHostsFile=" + knownHosts +
               " -o StrictHostKeyChecking=yes -o BatchMode=yes";
    }

    // rsync with the options from local to the server's folder; its time, or a negative
    // one when it failed.
    double Rsync(const std::vector<std::string>& options, const std::string& local,
                 const std::string& served) const
    {
        std::vector<std::string> args = {"/usr/bin/rsync"};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(),
                    {"-e", Ssh(), local + "/", account.Name() + "@127.0.0.1:" + served + "/"});
        const auto from = std::chrono::steady_clock::now();
        const zdPlatform::ProcessOutput run = zdPlatform::RunProcess(args);
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        return run.exitStatus == 0 ? took : -1;
    }

    // Runs work on a thread while this one handles the remote answers.
    template <typename Work> void OnWorker(Work work)
    {
        std::atomic<bool> done{false};
        std::thread worker([&]() {
            work();
            done.store(true);
        });
        while (!done.load()) {
            wxTheApp->ProcessPendingEvents();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        worker.join();
    }

    wxInitializer toolkit;
    TempDir dir;
    TestAccount account;
    LoopbackSshServer server;
    std::string knownHosts;
    orv::NetConnectionSettings connection;
    SftpBenchAnswerer answerer;
    std::unique_ptr<orv::NetManager> manager;
    std::shared_ptr<orv::NetRemoteFiles> files;
};
