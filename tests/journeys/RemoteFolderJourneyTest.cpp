// A folder comparison of a local tree against its copy on a server, opened from the
// command line as a person would: the window's counts (its output window, copied with
// its own Copy To Clipboard) are those diff -rq gives between the two trees on disk,
// and the status bar says how the remote files were judged: by size and time, by
// download, or by the server's checksums.
#include "FolderWindowScreen.h"
#include "Net/accounts/AccountKeys.h"
#include "folders/DiffRqOracle.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/RemoteSite.h"
#include "support/FolderTree.h"
#include "support/LoopbackPyFtpServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A real source tree, a few hundred files in nested folders.
const char* const kSourceFolders[] = {"email",     "json",  "asyncio", "xml",
                                      "unittest",  "http",  "logging", "multiprocessing",
                                      "importlib", "urllib"};
constexpr const char* kPythonLib = "/usr/lib/python3.11";

struct Served
{
    const char* name;
    RemoteSite::Login login; // ignored for pyftpdlib
    bool pyftpd;
    const char* method; // "-dmb" or "-dmf"
    bool useChecksums;
    const char* judging; // what the status bar says after the method
    // The server announces no checksum command: the program asks whether to go on
    // without, and OK is pressed.
    bool asked = false;
};

void PrintTo(const Served& c, std::ostream* os)
{
    *os << c.name;
}

const Served kServed[] = {
    {"SftpByDownload", RemoteSite::Login::Sftp, false, "-dmf", false, "| by download"},
    {"FtpByDownload", RemoteSite::Login::Ftp, false, "-dmf", false, "| by download"},
    {"FtpsBySizeAndTime", RemoteSite::Login::FtpsData, false, "-dmb", false,
     "Compare method: Basic"},
    // Basic, the files fetched: the sizes judged are the bytes that came.
    {"SftpBasicByDownload", RemoteSite::Login::Sftp, false, "-dmb", false, "| by download"},
    {"PyFtpByChecksums", RemoteSite::Login::Ftp, true, "-dmf", true, "| by the server's checksums"},
    // By content, unasked: the server's digest command stands for the downloads.
    {"PyFtpByContentTakesItsDigests", RemoteSite::Login::Ftp, true, "-dmf", false,
     "| by the server's checksums"},
    {"FtpWithoutChecksumsAsksThenDownloads", RemoteSite::Login::Ftp, false, "-dmf", true,
     "| by download", true},
};

// The regular files below root, as paths relative to it.
std::vector<std::string> FilesBelow(DesktopProgram& desktop, const std::string& root)
{
    std::vector<std::string> files;
    std::string line;
    std::istringstream listed(desktop.Tool({"find", root, "-type", "f", "-printf", "%P\\n"}));
    while (std::getline(listed, line))
        files.push_back(line);
    return files;
}

// The counts of a report's "label: n  n" line (the first n), -1 without the line.
int Count(const std::string& text, const std::string& label)
{
    const size_t at = text.find("\n" + label + ": ");
    return at == std::string::npos ? 0 : std::stoi(text.substr(at + label.size() + 3));
}

class RemoteFolderJourney : public FolderWindow, public ::testing::WithParamInterface<Served>
{
protected:
    // The local tree, and its copy at serverTree with files changed, added and removed
    // on each side.
    void BuildTrees(const std::string& serverTree)
    {
        ::mkdir(left.c_str(), 0755);
        for (const char* folder : kSourceFolders)
            desktop.Tool({"cp", "-a", std::string(kPythonLib) + "/" + folder, left + "/"});
        desktop.Tool(
            {"find", left, "-name", "__pycache__", "-prune", "-exec", "rm", "-rf", "{}", ";"});
        desktop.Tool({"cp", "-a", left, serverTree});
        desktop.Tool({"chmod", "-R", "a+rX", serverTree});
        for (const char* changed : {"json/decoder.py", "email/utils.py", "xml/dom/minidom.py"}) {
            const std::string path = serverTree + "/" + changed;
            TempDir::WriteFile(path, TempDir::ReadFile(path) + "# changed on the server\n");
        }
        for (const char* gone : {"asyncio/queues.py", "http/cookies.py"})
            ::unlink((serverTree + "/" + gone).c_str());
        TempDir::WriteFile(serverTree + "/json/added_on_server.py", "x = 1\n");
        TempDir::WriteFile(serverTree + "/unittest/added_too.txt", "y\n");
        for (const char* gone : {"logging/handlers.py"})
            ::unlink((left + "/" + gone).c_str());
        TempDir::WriteFile(left + "/email/added_here.py", "z = 3\n");
    }

    std::string CopiedOutput() { return CopiedOutputWindow(desktop); }
};

TEST_P(RemoteFolderJourney, CountsEqualDiffAndTheStatusSaysHowFilesWereJudged)
{
    const Served& served = GetParam();
    RemoteSite site(desktop);
    std::unique_ptr<LoopbackPyFtpServer> pyftpd;
    std::string serverTree;
    std::string url;
    orv::AccountSettings account = site.AccountFor(served.login, "tree server");
    if (served.pyftpd) {
        pyftpd = std::make_unique<LoopbackPyFtpServer>(desktop.Home() + "/pyftpd",
                                                       desktop.Home() + "/served");
        serverTree = pyftpd->Root() + "/tree";
        account[orv::keyPort] = wxString::Format("%d", pyftpd->Port());
        account[orv::keyUserName] = LoopbackPyFtpServer::kUser;
        account[orv::keyPassword] = LoopbackPyFtpServer::kPassword;
        url = pyftpd->Url("/tree/");
    } else {
        serverTree = site.User().Home() + "/tree";
        const std::string scheme = served.login == RemoteSite::Login::Sftp  ? "sftp"
                                   : served.login == RemoteSite::Login::Ftp ? "ftp"
                                                                            : "ftps";
        url = scheme + "://" + site.User().Name() +
              "@127.0.0.1:" + std::to_string(site.PortOf(served.login)) + serverTree + "/";
    }
    if (served.login == RemoteSite::Login::Sftp)
        site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({account}));
    if (served.useChecksums) {
        const std::string conf = site.OwnFolder() + "/zdx.conf";
        // Into the group the site wrote: a second group of that name trips the
        // configuration reader's check.
        std::string text = TempDir::ReadFile(conf);
        const std::string group = "[Settings]\n";
        const size_t at = text.find(group);
        ASSERT_NE(at, std::string::npos) << text;
        text.insert(at + group.size(), "FTPUseCRC=1\nFTPShowCRCNSMsg=1\n");
        TempDir::WriteFile(conf, text);
    }
    BuildTrees(serverTree);

    const std::map<std::string, OracleVerdict> oracle = DiffRq(left, serverTree);
    int differ = 0, onlyLeft = 0, onlyRight = 0;
    for (const auto& [path, verdict] : oracle) {
        differ += verdict == OracleVerdict::Differ;
        onlyLeft += verdict == OracleVerdict::OnlyFirst;
        onlyRight += verdict == OracleVerdict::OnlySecond;
    }
    ASSERT_EQ(differ, 3);
    const int identical = static_cast<int>(FilesBelow(desktop, left).size()) - differ - onlyLeft;
    ASSERT_GT(identical, 150) << "a few hundred files";

    right = url;
    std::vector<std::string> options = {"-r", "-d", served.method};
    options.push_back(left);
    options.push_back(right);
    const bool started = desktop.Start(options, site.Environment());
    desktop.Shot(std::string(::testing::TempDir()) + "/remote-folder-" + served.name +
                 "-start.png");
    ASSERT_TRUE(started) << desktop.Output();
    if (served.asked) {
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the checksum question";
        // The box is mapped before its text is painted.
        std::string question;
        EXPECT_TRUE(DesktopProgram::WaitFor(
            [&] {
                question = ScreenText(desktop, 300, 300, 800, 300);
                return question.find("does not support CRC command") != std::string::npos;
            },
            std::chrono::seconds(20)))
            << question;
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1));
    }
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.DoubleClick(kTitleX, kTitleY);
    std::string status;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            status = Status();
            return status.find("Compare method") != std::string::npos;
        },
        std::chrono::seconds(120)))
        << status;
    desktop.Shot(std::string(::testing::TempDir()) + "/remote-folder-" + served.name + ".png");
    EXPECT_NE(status.find("Different"), std::string::npos) << status;
    EXPECT_NE(status.find(served.judging), std::string::npos) << status;

    const std::string copied = CopiedOutput();
    EXPECT_EQ(Count(copied, "Identical Files"), identical) << copied;
    EXPECT_EQ(Count(copied, "Different") + Count(copied, "Same Time, but Different Content"),
              differ)
        << copied;
    EXPECT_EQ(Count(copied, "First only Directory"), onlyLeft) << copied;
    EXPECT_EQ(Count(copied, "Second only"), onlyRight) << copied;
    EXPECT_EQ(copied.find("failed"), std::string::npos) << copied;
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteFolderJourney, ::testing::ValuesIn(kServed),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
