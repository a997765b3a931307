// The copies of a server's files that a comparison fetches into the run's temporary
// folder are the user's alone: each file 0600, each folder 0700, whatever bits the file
// has on the server and whatever the creation mask lets through. Opened from the command
// line as a person does: a file beside its server copy, and a folder beside the server's
// folder, whose files of equal size are fetched to be compared.
#include "journeys/RemoteFolderSide.h"
#include "journeys/RemoteSite.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

const char kServedNotes[] = "SERVED notes\n";
const char kLocalNotes[] = "local notes\n\n";

struct CopyCase
{
    const char* name;
    RemoteSite::Login login;
    bool folder; // the folders compared, else the files
};

class RemotePrivateCopies : public ::testing::TestWithParam<CopyCase>
{
protected:
    // "mode type path" of each entry below the run's temporary folder.
    std::string TempEntries()
    {
        return ProgramOutput(
            {"find", desktop.TempFolder(), "-mindepth", "1", "-printf", "%m %y %p\\n"});
    }

    // Whether a file below the temporary folder holds the server's bytes.
    bool ServedCopyThere()
    {
        std::istringstream found(ProgramOutput({"find", desktop.TempFolder(), "-type", "f", "-size",
                                                std::to_string(sizeof kServedNotes - 1) + "c"}));
        for (std::string path; std::getline(found, path);)
            if (TempDir::ReadFile(path) == kServedNotes)
                return true;
        return false;
    }

    DesktopProgram desktop;
};

TEST_P(RemotePrivateCopies, FetchedCopiesAreTheUsersAlone)
{
    ASSERT_TRUE(desktop.Ready());
    RemoteSite site(desktop);
    site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(GetParam().login, "copies")}));
    const std::string served = site.User().Home() + "/shared";
    BuildTree(served, {TreeFile("notes.txt", kServedNotes), TreeMode("notes.txt", 0644)});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", served});
    const std::string local = desktop.Home() + "/mine";
    BuildTree(local, {TreeFile("notes.txt", kLocalNotes)});
    const std::string url = ServerFolderUrl(site, GetParam().login, served);

    const std::vector<std::string> args =
        GetParam().folder ? std::vector<std::string>{"-d", local, url}
                          : std::vector<std::string>{local + "/notes.txt", url + "notes.txt"};
    ASSERT_TRUE(desktop.Start(args, site.Environment())) << desktop.Output();
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return ServedCopyThere(); }, std::chrono::seconds(60)))
        << TempEntries();

    std::istringstream entries(TempEntries());
    int files = 0;
    for (std::string mode, type, path; entries >> mode >> type && std::getline(entries, path);) {
        SCOPED_TRACE(path);
        if (type == "f") {
            ++files;
            EXPECT_EQ(mode, "600");
        } else if (type == "d") {
            EXPECT_EQ(mode, "700");
        }
    }
    EXPECT_GT(files, 0);
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-private-copies.png");
}

INSTANTIATE_TEST_SUITE_P(RemotePrivateCopiesJourney, RemotePrivateCopies,
                         ::testing::Values(CopyCase{"SftpFile", RemoteSite::Login::Sftp, false},
                                           CopyCase{"FtpFile", RemoteSite::Login::Ftp, false},
                                           CopyCase{"SftpFolder", RemoteSite::Login::Sftp, true},
                                           CopyCase{"FtpFolder", RemoteSite::Login::Ftp, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
