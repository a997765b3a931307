// sshd as the fixture starts it, judged by curl's SFTP as an outside client.
#include "support/LoopbackSshServer.h"
#include "Net/servers/ServerTestFiles.h"
#include "support/CurlClient.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Keys = LoopbackSshServer::HostKeys;

struct SshSite
{
    SshSite() : account(dir.File("home")), server(dir.File("ssh"), account) {}

    TempDir dir;
    TestAccount account;
    LoopbackSshServer server;
};

std::vector<std::string> KeyLogin(const LoopbackSshServer::KeyPair& key)
{
    return {"--key", key.privateKey, "--pubkey", key.publicKey};
}

struct LoginCase
{
    const char* label;
    bool password;
    // The client's key and host key check, from the site.
    std::function<std::vector<std::string>(const SshSite&)> args;
};

class SftpLogins : public testing::TestWithParam<LoginCase>
{
};

TEST_P(SftpLogins, CurlSendsListsAndFetchesATreeThroughTheServer)
{
    SshSite site;
    const CurlLogin login{site.account.Name(), GetParam().password ? site.account.Password() : ""};
    const std::vector<std::string> common = GetParam().args(site);
    const std::string local = site.dir.File("local");
    ::mkdir(local.c_str(), 0700);
    BuildTree(local, SentTree());

    for (const std::string& file : SentFiles()) {
        std::vector<std::string> args = common;
        args.insert(args.end(), {"--ftp-create-dirs", "-T", local + "/" + file,
                                 site.server.Url(UrlPath(file))});
        const ProgramResult sent = RunCurl(login, args);
        ASSERT_EQ(sent.status, 0) << file << ": " << sent.output << site.server.Log();
    }
    EXPECT_TRUE(SameTrees(local, site.server.Root()));

    std::vector<std::string> list = common;
    list.insert(list.end(), {"--list-only", site.server.Url("Gr%C3%BC%C3%9Fe/")});
    const ProgramResult listed = RunCurl(login, list);
    ASSERT_EQ(listed.status, 0) << listed.output;
    EXPECT_EQ(ListedNames(listed.output), (std::set<std::string>{".", "..", "deeper", "ü b.bin"}));

    for (const std::string& file : SentFiles()) {
        const std::string fetched = site.dir.File("fetched");
        std::vector<std::string> args = common;
        args.insert(args.end(), {"-o", fetched, site.server.Url(UrlPath(file))});
        const ProgramResult got = RunCurl(login, args);
        ASSERT_EQ(got.status, 0) << file << ": " << got.output;
        EXPECT_TRUE(SameFiles(local + "/" + file, fetched)) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LoopbackSshServer, SftpLogins,
    testing::Values(
        LoginCase{"PasswordCheckingTheSha256", true,
                  [](const SshSite& site) {
                      return std::vector<std::string>{"--hostpubsha256",
                                                      site.server.Shown().ed25519.sha256};
                  }},
        LoginCase{"KeyCheckingTheMd5", false,
                  [](const SshSite& site) {
                      std::vector<std::string> args = KeyLogin(site.server.ClientKey());
                      args.insert(args.end(), {"--hostpubmd5", site.server.Shown().ed25519.md5});
                      return args;
                  }},
        LoginCase{"KeyWithPassphrase", false,
                  [](const SshSite& site) {
                      std::vector<std::string> args =
                          KeyLogin(site.server.ClientKeyWithPassphrase());
                      args.insert(args.end(),
                                  {"--pass", LoopbackSshServer::kKeyPassphrase, "--hostpubsha256",
                                   site.server.Shown().ed25519.sha256});
                      return args;
                  }}),
    [](const auto& info) { return std::string(info.param.label); });

struct SftpRefusalCase
{
    const char* label;
    bool wrongPassword;
    bool strangeKey;   // a key pair the server does not know
    bool changedPrint; // the fingerprint of the other host key set
    int curlStatus;    // 60: the host key did not match; 67: the login was denied
};

class SftpRefusals : public testing::TestWithParam<SftpRefusalCase>
{
};

TEST_P(SftpRefusals, NothingArrivesWhenTheClientMustRefuseOrIsRefused)
{
    const SftpRefusalCase& refusal = GetParam();
    SshSite site;
    CurlLogin login{site.account.Name(), site.account.Password()};
    std::vector<std::string> args;
    if (refusal.wrongPassword)
        login.password += "x";
    if (refusal.strangeKey) {
        const std::string key = site.dir.File("strange");
        ASSERT_EQ(RunProgram({"ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", key}).status, 0);
        login.password.clear();
        args = KeyLogin({key, key + ".pub"});
    }
    const Keys& keys = refusal.changedPrint ? site.server.Changed() : site.server.Shown();
    args.insert(args.end(), {"--hostpubsha256", keys.ed25519.sha256});
    const std::string file = site.dir.File("sent.txt");
    TempDir::WriteFile(file, "never to arrive\n");
    args.insert(args.end(), {"-T", file, site.server.Url("sent.txt")});

    const ProgramResult sent = RunCurl(login, args);

    EXPECT_EQ(sent.status, refusal.curlStatus) << sent.output;
    EXPECT_EQ(TempDir::Names(site.server.Root()), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(LoopbackSshServer, SftpRefusals,
                         testing::Values(SftpRefusalCase{"WrongPassword", true, false, false, 67},
                                         SftpRefusalCase{"StrangeKey", false, true, false, 67},
                                         SftpRefusalCase{"OtherHostKey", false, false, true, 60}),
                         [](const auto& info) { return std::string(info.param.label); });

// curl checks the host against $HOME/.ssh/known_hosts when that file exists.
ProgramResult ListKnowing(const SshSite& site, const std::string& knownHosts)
{
    const std::string home = site.dir.File("client");
    ::mkdir(home.c_str(), 0700);
    ::mkdir((home + "/.ssh").c_str(), 0700);
    TempDir::WriteFile(home + "/.ssh/known_hosts", knownHosts + "\n");
    ScopedEnv env("HOME", home.c_str());
    return RunCurl({site.account.Name(), site.account.Password()}, {site.server.Url()});
}

TEST(LoopbackSshServer, AClientThatKnewTheHostRefusesItOnceItsKeysChangedOnTheSamePort)
{
    SshSite site;
    const int port = site.server.Port();
    const std::string known = site.server.KnownHostsLine(site.server.Shown().ed25519);
    ASSERT_EQ(ListKnowing(site, known).status, 0) << ListKnowing(site, known).output;

    site.server.RestartWithChangedHostKeys();

    EXPECT_EQ(site.server.Port(), port);
    EXPECT_EQ(ListKnowing(site, known).status, 60);
    const std::string changed = site.server.KnownHostsLine(site.server.Shown().ed25519);
    EXPECT_EQ(ListKnowing(site, changed).status, 0) << ListKnowing(site, changed).output;
}

} // namespace
