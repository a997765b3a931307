// The permission bits of the files the program writes, as ls -l shows them, under the
// usual creation mask 022: a report written after a comparison with a server, a result
// saved in the window after one, the ".bak" of a 0644 file and a web page kept under a
// new name are all 0644, and the program still runs with the mask it was started with.
#include "journeys/RemoteSite.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/FileWaits.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int ModeBitsOnDisk(const std::string& path)
{
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0)
        return -1;
    return status.st_mode & 07777;
}

// The "Umask:" line of a process's status, as a person reads it with cat.
std::string ProcessUmask(pid_t pid)
{
    const std::string status = TempDir::ReadFile("/proc/" + std::to_string(pid) + "/status");
    const size_t at = status.find("Umask:");
    if (at == std::string::npos)
        return std::string();
    const size_t value = status.find_first_not_of(" \t", at + 6);
    return status.substr(value, status.find('\n', value) - value);
}

class NewFileModes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        oldMask = ::umask(022);
    }
    void TearDown() override
    {
        ::umask(oldMask);
        if (HasFailure())
            desktop.Shot(std::string(::testing::TempDir()) + "/new-file-modes.png");
    }

    DesktopProgram desktop;
    mode_t oldMask = 022;
};

// A tree of a hundred and more files, fetched one by one by the comparison by content,
// and its copy on the SFTP server with a few files changed.
class ServerComparisonModes : public NewFileModes
{
protected:
    void SetUp() override
    {
        NewFileModes::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ::mkdir(left.c_str(), 0755);
        for (const char* folder : {"json", "email", "xml", "asyncio", "unittest", "http", "logging",
                                   "importlib", "urllib", "multiprocessing"})
            desktop.Tool({"cp", "-a", std::string("/usr/lib/python3.11/") + folder, left + "/"});
        desktop.Tool(
            {"find", left, "-name", "__pycache__", "-prune", "-exec", "rm", "-rf", "{}", ";"});
        desktop.Tool({"cp", "-a", left, served});
        const std::string changed = served + "/json/decoder.py";
        TempDir::WriteFile(changed, TempDir::ReadFile(changed) + "# changed on the server\n");
        desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
        site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "tree")}));
        url = "sftp://" + site.User().Name() +
              "@127.0.0.1:" + std::to_string(site.PortOf(RemoteSite::Login::Sftp)) + served + "/";
    }

    RemoteSite site{desktop};
    std::string left = desktop.Home() + "/local tree";
    std::string served = site.User().Home() + "/served tree";
    std::string url;
};

// The fetches of one comparison run on several threads at once: each run's report is
// written after all of them.
TEST_F(ServerComparisonModes, ReportsWrittenAfterTheComparisonAre0644)
{
    for (int run = 1; run <= 10; ++run) {
        SCOPED_TRACE(run);
        const std::string report = desktop.Home() + "/report" + std::to_string(run) + ".txt";
        ASSERT_EQ(desktop.RunToEnd({"-d", "-r", "-dmf", left, url, "-o", report},
                                   site.Environment(), std::chrono::seconds(120)),
                  0)
            << desktop.Output();
        ASSERT_TRUE(TempDir::Exists(report));
        EXPECT_EQ(ModeBitsOnDisk(report), 0644);
    }
}

// The window fetches the files again at each Refresh (the toolbar's), on several
// threads at once.
TEST_F(ServerComparisonModes, TheWindowKeepsItsMaskAndSavesTheResult0644)
{
    ASSERT_TRUE(desktop.Start({"-d", "-r", "-dmf", left, url}, site.Environment()))
        << desktop.Output();
    for (int comparison = 1; comparison <= 8; ++comparison) {
        SCOPED_TRACE(comparison);
        if (comparison > 1)
            desktop.Click(768, 168);
        // Each comparison ends with the status the last one showed: the program is let
        // end it.
        ASSERT_TRUE(desktop.WaitSettled());
        std::string status;
        ASSERT_TRUE(DesktopProgram::WaitFor(
            [&] {
                status = ScreenText(desktop, 200, 800, 1000, 20);
                return status.find("Compare method") != std::string::npos &&
                       status.find("Complete") != std::string::npos;
            },
            std::chrono::seconds(120)))
            << status;
        EXPECT_EQ(ProcessUmask(desktop.Pid()), "0022");
    }

    // File > Save Result..., past the items that are off in a folder comparison.
    ASSERT_TRUE(desktop.OpenMenuBar("alt+f"));
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Down", "Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(desktop.WaitForDialog("Save As")) << desktop.ActiveTitle();
    const std::string result = desktop.Home() + "/result.txt";
    desktop.Keys({"ctrl+a"});
    desktop.Type(result);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Save As"));
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return TempDir::Exists(result); }, std::chrono::seconds(20)));
    EXPECT_EQ(ModeBitsOnDisk(result), 0644);
    EXPECT_EQ(ProcessUmask(desktop.Pid()), "0022");
}

// A merged block saved: the file's ".bak" beside it has the file's own bits.
TEST_F(NewFileModes, TheBackupOfASavedFileHasTheFilesBits)
{
    const std::string first = desktop.Home() + "/first.txt";
    const std::string second = desktop.Home() + "/second.txt";
    TempDir::WriteFile(first, "one\ntwo\nthree\n");
    TempDir::WriteFile(second, "one\nTWO\nthree\n");
    ASSERT_EQ(0, ::chmod(second.c_str(), 0644));
    ASSERT_TRUE(desktop.Start({first, second})) << desktop.Output();
    WaitStatusSummary(desktop, "1Block(s)diff"); // the files are compared
    desktop.Click(400, 279);                     // the second line of the first pane
    desktop.Keys({"alt+Right"});
    ASSERT_TRUE(desktop.WaitForDialog("ZandolinX")) << "no question about the merge";
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the question stays";
    WaitStatusSummary(desktop, "0Block(s)diff"); // compared again: the block is gone
    desktop.Keys({"ctrl+s"});
    ASSERT_TRUE(desktop.WaitForDialog("Save files")) << desktop.ActiveTitle();
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Save files"));
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return TempDir::Exists(second + ".bak"); },
                                        std::chrono::seconds(20)));
    EXPECT_EQ(TempDir::ReadFile(second), "one\ntwo\nthree\n");
    EXPECT_EQ(TempDir::ReadFile(second + ".bak"), "one\nTWO\nthree\n");
    EXPECT_EQ(ModeBitsOnDisk(second + ".bak"), 0644);
}

// A page fetched from a web server on 127.0.0.1, edited and kept under a new name.
TEST_F(NewFileModes, AWebPageKeptUnderANewNameIs0644)
{
    TempDir site;
    TempDir::WriteFile(site.File("theirs.h"), "int a;\nint b;\nint c;\n");
    const ListeningServer server = StartListening([&](int port) {
        return ServerProcess::Launch{{"/usr/bin/python3", "-m", "http.server", std::to_string(port),
                                      "--bind", "127.0.0.1", "--directory", site.Path()},
                                     {},
                                     {},
                                     site.File("server.log")};
    });
    const std::string page = "http://127.0.0.1:" + std::to_string(server.port) + "/theirs.h";
    const std::string first = desktop.Home() + "/b.txt";
    const std::string second = desktop.Home() + "/mine.h";
    TempDir::WriteFile(first, "x\n");
    TempDir::WriteFile(second, "int a;\nint B;\nint c;\n");
    ASSERT_TRUE(desktop.Start({first, second})) << desktop.Output();
    WaitStatusSummary(desktop, "Block(s)diff"); // the files are compared
    desktop.Click(449, 240);                    // the first pane's path box
    desktop.Keys({"ctrl+a"});
    desktop.Type(page);
    desktop.Keys({"Return"});
    // The session's tab names the page once it is taken.
    DesktopProgram::WaitFor(
        [&] { return ScreenText(desktop, 225, 195, 560, 22).find("theirs") != std::string::npos; },
        std::chrono::seconds(20));
    desktop.Keys({"shift+ctrl+r"}); // View > Start fetches the page and compares
    // The page comes again as it was: the program is let end the comparison.
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(400, 262); // the page's first line
    desktop.Keys({"End"});
    desktop.Type("zz");
    desktop.Click(900, 295);
    desktop.Keys({"ctrl+s"});
    ASSERT_TRUE(desktop.WaitForDialog("Save files")) << desktop.ActiveTitle();
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialog("Save First File")) << desktop.ActiveTitle();
    const std::string kept = desktop.Home() + "/kept.h";
    desktop.Keys({"ctrl+a"});
    desktop.Type(kept);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Save First File"));
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return TempDir::Exists(kept); }, std::chrono::seconds(20)));
    WaitForFileText(kept, "int a;zz\nint b;\nint c;\n");
    EXPECT_EQ(TempDir::ReadFile(kept), "int a;zz\nint b;\nint c;\n");
    EXPECT_EQ(ModeBitsOnDisk(kept), 0644);
}

} // namespace
