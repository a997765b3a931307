#include "comparewindow/model/UrlDownload.h"

#include "platform/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

std::string FixtureScript()
{
    return std::string(ZD_TESTS_DIR) + "/comparewindow/model/http_fixture.py";
}

// The test server of http_fixture.py, stopped with the test.
class LocalServer
{
public:
    // With tls, a certificate of its own that nobody signed.
    explicit LocalServer(const TempDir& dir, bool tls = false)
        : m_portFile(dir.File("port")), m_scheme(tls ? "https" : "http")
    {
        const std::string script = FixtureScript();
        const std::string cert = dir.File("cert.pem");
        const std::string key = dir.File("key.pem");
        if (tls && !MakeCertificate(cert, key))
            return;
        std::vector<char*> argv = {const_cast<char*>("python3"), const_cast<char*>(script.c_str()),
                                   const_cast<char*>(m_portFile.c_str())};
        if (tls) {
            argv.push_back(const_cast<char*>(cert.c_str()));
            argv.push_back(const_cast<char*>(key.c_str()));
        }
        argv.push_back(nullptr);
        if (posix_spawnp(&m_pid, "python3", nullptr, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        for (int i = 0; i < 200 && m_pid > 0 && !TempDir::Exists(m_portFile); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ~LocalServer()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    bool Running() const { return m_pid > 0 && TempDir::Exists(m_portFile); }
    wxString Url(const char* path) const
    {
        return m_scheme + "://127.0.0.1:" + wxString::FromUTF8(TempDir::ReadFile(m_portFile)) +
               path;
    }

private:
    static bool MakeCertificate(const std::string& cert, const std::string& key)
    {
        const zdPlatform::ProcessOutput made =
            zdPlatform::RunProcess({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048",
                                    "-nodes", "-keyout", key, "-out", cert, "-days", "1", "-subj",
                                    "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        return made.exitStatus == 0;
    }

    std::string m_portFile;
    wxString m_scheme;
    pid_t m_pid = -1;
};

class UrlDownloadTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    static void TearDownTestSuite() { curl_global_cleanup(); }

    void SetUp() override { ASSERT_TRUE(server.Running()); }

    TempDir dir;
    LocalServer server{dir};
    const std::string target = dir.File("page.txt");
};

} // namespace

TEST(UrlToFetch, PutsTheSchemeInFrontOnlyWithoutHttp)
{
    EXPECT_EQ(UrlToFetch("example.org/a.txt"), "http://example.org/a.txt");
    EXPECT_EQ(UrlToFetch("https://example.org/a.txt"), "https://example.org/a.txt");
    EXPECT_EQ(UrlToFetch("http://example.org/"), "http://example.org/");
    EXPECT_EQ(UrlToFetch("myhttphost/x"), "myhttphost/x");
}

TEST_F(UrlDownloadTest, APageIsWrittenToTheFile)
{
    const stUrlDownloadResult got = GetURLContentToFile(server.Url("/page"), target);
    EXPECT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.httpStatus, 200);
    EXPECT_EQ(TempDir::ReadFile(target), "line one\nline two\n");
}

TEST_F(UrlDownloadTest, ARedirectIsFollowed)
{
    const stUrlDownloadResult got = GetURLContentToFile(server.Url("/moved"), target);
    EXPECT_TRUE(got.ok) << got.error;
    EXPECT_EQ(TempDir::ReadFile(target), "line one\nline two\n");
}

TEST_F(UrlDownloadTest, AnErrorStatusFailsWithTheStatus)
{
    const stUrlDownloadResult got = GetURLContentToFile(server.Url("/missing"), target);
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(got.httpStatus, 404);
    EXPECT_NE(got.error.Find("404"), wxNOT_FOUND) << got.error;
}

TEST_F(UrlDownloadTest, RedirectsLeaveHttpNeverAndEndAfterTheCap)
{
    stUrlDownloadResult got = GetURLContentToFile(server.Url("/to-file"), target);
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(TempDir::ReadFile(target).find("root:"), std::string::npos);
    got = GetURLContentToFile(server.Url("/loop"), target);
    EXPECT_FALSE(got.ok);
    EXPECT_FALSE(got.error.empty());
}

TEST_F(UrlDownloadTest, OtherProtocolsAndUnwritableFilesFail)
{
    EXPECT_FALSE(GetURLContentToFile("file:///etc/hostname", target).ok);
    EXPECT_FALSE(GetURLContentToFile("ftp://127.0.0.1/x", target).ok);
    const stUrlDownloadResult got =
        GetURLContentToFile(server.Url("/page"), dir.File("no/such/folder/x"));
    EXPECT_FALSE(got.ok);
    EXPECT_FALSE(got.error.empty());
    // Never written through a link.
    ::symlink(dir.File("elsewhere").c_str(), dir.File("link").c_str());
    EXPECT_FALSE(GetURLContentToFile(server.Url("/page"), dir.File("link")).ok);
    EXPECT_FALSE(TempDir::Exists(dir.File("elsewhere")));
}

// A server whose certificate no authority signed is refused.
TEST_F(UrlDownloadTest, AnUnverifiedCertificateFailsTheDownload)
{
    TempDir tlsDir;
    LocalServer tls(tlsDir, true);
    ASSERT_TRUE(tls.Running());
    const stUrlDownloadResult got = GetURLContentToFile(tls.Url("/page"), target);
    EXPECT_FALSE(got.ok);
    EXPECT_NE(got.error.Lower().Find("certificate"), wxNOT_FOUND) << got.error;
    EXPECT_EQ(TempDir::ReadFile(target), "");
}
