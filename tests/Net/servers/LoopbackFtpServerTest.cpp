// vsftpd as the fixture starts it, judged by curl as an outside client and GNU diff.
#include "support/LoopbackFtpServer.h"
#include "Net/servers/ServerTestFiles.h"
#include "support/CurlClient.h"
#include "support/LoopbackPorts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <pwd.h>

namespace {

using Tls = LoopbackFtpServer::Tls;
using Certificate = LoopbackFtpServer::Certificate;

struct FtpSite
{
    explicit FtpSite(Tls tls = Tls::Explicit, Certificate certificate = Certificate::Trusted)
        : account(dir.File("home")), authority(dir.File("ca")),
          server(dir.File("ftp"), account, authority, tls, certificate)
    {
    }
    CurlLogin Login() const { return {account.Name(), account.Password()}; }

    TempDir dir;
    TestAccount account;
    TestCertificateAuthority authority;
    LoopbackFtpServer server;
};

struct ModeCase
{
    const char* label;
    Tls tls;
    bool tlsRequired; // --ssl-reqd: curl gives up unless the session is encrypted
};

class FtpModes : public testing::TestWithParam<ModeCase>
{
};

TEST_P(FtpModes, CurlSendsListsAndFetchesATreeThroughTheServer)
{
    FtpSite site(GetParam().tls);
    std::vector<std::string> tls = {"--cacert", site.authority.CaFile()};
    if (GetParam().tlsRequired)
        tls.push_back("--ssl-reqd");
    const std::string local = site.dir.File("local");
    ::mkdir(local.c_str(), 0700);
    BuildTree(local, SentTree());

    for (const std::string& file : SentFiles()) {
        std::vector<std::string> args = tls;
        args.insert(args.end(), {"--ftp-create-dirs", "-T", local + "/" + file,
                                 site.server.Url(UrlPath(file))});
        const ProgramResult sent = RunCurl(site.Login(), args);
        ASSERT_EQ(sent.status, 0) << file << ": " << sent.output;
    }
    EXPECT_TRUE(SameTrees(local, site.server.Root()));

    std::vector<std::string> list = tls;
    list.insert(list.end(), {"--list-only", site.server.Url("Gr%C3%BC%C3%9Fe/")});
    const ProgramResult listed = RunCurl(site.Login(), list);
    ASSERT_EQ(listed.status, 0) << listed.output;
    EXPECT_EQ(ListedNames(listed.output), (std::set<std::string>{"deeper", "ü b.bin"}));

    for (const std::string& file : SentFiles()) {
        const std::string fetched = site.dir.File("fetched");
        std::vector<std::string> args = tls;
        args.insert(args.end(), {"-o", fetched, site.server.Url(UrlPath(file))});
        const ProgramResult got = RunCurl(site.Login(), args);
        ASSERT_EQ(got.status, 0) << file << ": " << got.output;
        EXPECT_TRUE(SameFiles(local + "/" + file, fetched)) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(LoopbackFtpServer, FtpModes,
                         testing::Values(ModeCase{"Plain", Tls::Explicit, false},
                                         ModeCase{"ExplicitTls", Tls::Explicit, true},
                                         ModeCase{"ImplicitTls", Tls::Implicit, false}),
                         [](const auto& info) { return std::string(info.param.label); });

struct FtpRefusalCase
{
    const char* label;
    Tls tls;
    Certificate certificate;
    bool wrongPassword;
    int curlStatus; // 60: the peer was not verified; 67: the login was denied
};

class FtpRefusals : public testing::TestWithParam<FtpRefusalCase>
{
};

TEST_P(FtpRefusals, NothingArrivesWhenTheClientMustRefuseOrIsRefused)
{
    const FtpRefusalCase& refusal = GetParam();
    FtpSite site(refusal.tls, refusal.certificate);
    const std::string file = site.dir.File("sent.txt");
    TempDir::WriteFile(file, "never to arrive\n");
    CurlLogin login = site.Login();
    if (refusal.wrongPassword)
        login.password += "x";

    const ProgramResult sent = RunCurl(login, {"--ssl-reqd", "--cacert", site.authority.CaFile(),
                                               "-T", file, site.server.Url("sent.txt")});

    EXPECT_EQ(sent.status, refusal.curlStatus) << sent.output;
    EXPECT_EQ(TempDir::Names(site.server.Root()), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    LoopbackFtpServer, FtpRefusals,
    testing::Values(
        FtpRefusalCase{"ExplicitUntrusted", Tls::Explicit, Certificate::Untrusted, false, 60},
        FtpRefusalCase{"ImplicitUntrusted", Tls::Implicit, Certificate::Untrusted, false, 60},
        FtpRefusalCase{"ExplicitOtherName", Tls::Explicit, Certificate::OtherName, false, 60},
        FtpRefusalCase{"ImplicitOtherName", Tls::Implicit, Certificate::OtherName, false, 60},
        FtpRefusalCase{"WrongPassword", Tls::Explicit, Certificate::Trusted, true, 67}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(LoopbackFtpServer, TwoSitesAtOnceMeetNothingOfEachOtherAndLeaveNothingBehind)
{
    int ports[2];
    std::string names[2];
    {
        FtpSite first;
        FtpSite second(Tls::Implicit);
        ports[0] = first.server.Port();
        ports[1] = second.server.Port();
        names[0] = first.account.Name();
        names[1] = second.account.Name();
        EXPECT_NE(names[0], names[1]);
        EXPECT_NE(ports[0], ports[1]);
        // A login forks a session run as the account, which must end before the account can.
        const ProgramResult listed = RunCurl(first.Login(), {first.server.Url()});
        EXPECT_EQ(listed.status, 0) << listed.output;
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(LoopbackAccepts(ports[i])) << ports[i];
        // userdel takes no account that a process still runs as.
        EXPECT_EQ(::getpwnam(names[i].c_str()), nullptr) << names[i];
    }
}

} // namespace
