/*
 * Fetches pages over HTTP from a server started for the test and checks both what the download
 * reports and what it leaves on disk. The fixture gives a test its own folder, a server built on
 * that folder and a target path inside it. Success is judged by the file's content. Failures need
 * a false result, mostly with a reason in the error text, and often a look at the disk for
 * anything written where it should not be.
 */
#include "comparewindow/model/UrlDownload.h"

#include "LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

class UrlDownloadTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running against a server that did not start.
    void SetUp() override { ASSERT_TRUE(server.Running()); }

    // Declared first because the server and the target path are built from it; destruction runs in
    // reverse, so the server goes before its folder.
    TempDir dir;
    LocalHttpServer server{dir};
    const std::string target = dir.File("page.txt");
};

} // namespace

TEST(UrlToFetch, PutsTheSchemeInFrontOnlyWithoutHttp)
{
    EXPECT_EQ(UrlToFetch("example.org/a.txt"), "http://example.org/a.txt");
    EXPECT_EQ(UrlToFetch("https://example.org/a.txt"), "https://example.org/a.txt");
    EXPECT_EQ(UrlToFetch("http://example.org/"), "http://example.org/");
    // "http" inside the host name is enough for the address to come back unchanged.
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
    // The status is kept on failure too, so a caller can tell a refusal by the server from a
    // transfer that broke.
    EXPECT_EQ(got.httpStatus, 404);
    EXPECT_NE(got.error.Find("404"), wxNOT_FOUND) << got.error;
}

TEST_F(UrlDownloadTest, RedirectsLeaveHttpNeverAndEndAfterTheCap)
{
    stUrlDownloadResult got = GetURLContentToFile(server.Url("/to-file"), target);
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(TempDir::ReadFile(target).find("root:"), std::string::npos);
    // Without a limit on redirects this call would not return.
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
    // The link dangles: an open that followed it would create "elsewhere", which the next check
    // would find.
    EXPECT_FALSE(GetURLContentToFile(server.Url("/page"), dir.File("link")).ok);
    EXPECT_FALSE(TempDir::Exists(dir.File("elsewhere")));
}

// A server whose certificate no authority signed is refused.
TEST_F(UrlDownloadTest, AnUnverifiedCertificateFailsTheDownload)
{
    TempDir tlsDir;
    LocalHttpServer tls(tlsDir, true);
    ASSERT_TRUE(tls.Running());
    const stUrlDownloadResult got = GetURLContentToFile(tls.Url("/page"), target);
    EXPECT_FALSE(got.ok);
    EXPECT_NE(got.error.Lower().Find("certificate"), wxNOT_FOUND) << got.error;
    EXPECT_EQ(TempDir::ReadFile(target), "");
}

TEST_F(UrlDownloadTest, AStopEndsARunningDownload)
{
    // Atomic because both threads use it while the download runs. The plain result is read only
    // after join, which orders the worker's write before the checks.
    std::atomic<bool> stop{false};
    stUrlDownloadResult got;
    std::thread worker([&] { got = GetURLContentToFile(server.Url("/slow"), target, &stop); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    stop = true;
    worker.join();
    EXPECT_FALSE(got.ok);
    EXPECT_NE(got.error.Find("stopped"), wxNOT_FOUND) << got.error;
    // A partial file may remain; its size shows that the transfer was cut short.
    EXPECT_LT(TempDir::ReadFile(target).size(), 200u);
}

// The session folder a page is fetched into, as it should never be: the file's name
// taken by a link to a file elsewhere, a folder, a folder that cannot be written.
// The download fails with a reason and writes nothing anywhere.
TEST_F(UrlDownloadTest, HostileLocalFilesFailAndNothingIsWritten)
{
    TempDir outside;
    const std::string victim = outside.File("victim.txt");
    TempDir::WriteFile(victim, "keep\n");
    ASSERT_EQ(0, ::symlink(victim.c_str(), dir.File("linked").c_str()));
    ASSERT_EQ(0, ::mkdir(dir.File("sub").c_str(), 0700));
    // The last two names resolve to directories, "sub" itself and its parent.
    for (const std::string local :
         {dir.File("linked"), dir.File("sub"), dir.File("sub") + "/.", dir.File("sub") + "/.."}) {
        SCOPED_TRACE(local);
        const stUrlDownloadResult got = GetURLContentToFile(server.Url("/page"), local);
        EXPECT_FALSE(got.ok);
        EXPECT_TRUE(got.error.Contains("could not be written"));
    }
    EXPECT_EQ(TempDir::ReadFile(victim), "keep\n");

    const std::string locked = dir.File("locked");
    // Mode 0500 lets the owner list and enter the folder but create nothing in it.
    ASSERT_EQ(0, ::mkdir(locked.c_str(), 0500));
    const std::string url = server.Url("/page").ToStdString();
    // Root passes over permission bits, so the refusal shows only without privileges.
    EXPECT_TRUE(RunUnprivileged(
        [&] {
            const stUrlDownloadResult got = GetURLContentToFile(url, locked + "/page.txt");
            return !got.ok && !got.error.empty() && !TempDir::Exists(locked + "/page.txt");
        },
        dir.Path()));
}
