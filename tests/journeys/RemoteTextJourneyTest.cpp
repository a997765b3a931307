// A text comparison of a file on the site's servers beside a local one, as a person works
// with it: named on the command line (a URL, or the remote tree's "FTP::" form), a
// block merged into the remote side with the keys and saved with Ctrl+S, judged on the
// server's disk; a file another writer changed on the server meanwhile is not
// overwritten when the question is answered with Escape, and Save asks again after No;
// a save keeps the server's file's permission bits, over SFTP from the moment it is
// made; a merge the server refused is asked about again at the quit; the remote tree's
// item menu loads a file into a pane, through the account of the tree's item, which its
// address keeps in the next run.
#include "Net/accounts/AccountKeys.h"
#include "journeys/PlacesRemoteTab.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "journeys/SftpServerLog.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <sys/stat.h>

namespace {

bool WaitServerBytes(const std::string& path, const std::string& bytes)
{
    return DesktopProgram::WaitFor([&] { return TempDir::ReadFile(path) == bytes; },
                                   std::chrono::seconds(30));
}

struct RemoteForm
{
    const char* name;
    RemoteSite::Login login;
    bool accountForm; // "FTP::" and the account's name, else a URL
};

const RemoteForm kForms[] = {{"SftpUrl", RemoteSite::Login::Sftp, false},
                             {"FtpAccountForm", RemoteSite::Login::Ftp, true},
                             {"FtpsUrl", RemoteSite::Login::FtpsData, false}};

// The first pane's path box.
constexpr int kFirstPathX = 460, kPathY = 235;

const char kServerText[] = "alpha\nbeta\ngamma\n";
// What another writer made of the server's file meanwhile.
const char kTheirs[] = "alpha\nbeta\ngamma\ndelta from another writer\n";
const char kLocalText[] = "alpha\nBETA\ngamma\n";

class RemoteTextJourney : public ::testing::TestWithParam<RemoteForm>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        served = site.User().Home() + "/docs/remote a.txt";
        ::mkdir((site.User().Home() + "/docs").c_str(), 0755);
        TempDir::WriteFile(served, kServerText);
        site.User().HandOver(site.User().Home() + "/docs");
        local = desktop.Home() + "/local b.txt";
        TempDir::WriteFile(local, kLocalText);
    }

    // The address a person gives for the served file.
    std::string AddressOf(const RemoteForm& form)
    {
        const std::string path = site.User().Home() + "/docs/remote%20a.txt";
        if (form.accountForm)
            return "FTP::Harbour\\" + site.User().Home() + "/docs/remote a.txt";
        // As the remote tree writes them: an FTP path after the server's "/".
        const bool sftp = form.login == RemoteSite::Login::Sftp;
        return std::string(sftp ? "sftp" : "ftp") + "://" + site.User().Name() +
               "@127.0.0.1:" + std::to_string(site.PortOf(form.login)) + (sftp ? "" : "/") + path;
    }

    void StartOn(const RemoteForm& form)
    {
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(form.login, "Harbour")}));
        if (form.login == RemoteSite::Login::Sftp)
            site.TrustSftpHostKeys();
        const bool started = desktop.Start({AddressOf(form), local}, site.Environment());
        if (!started)
            Keep("start");
        ASSERT_TRUE(started) << desktop.Output();
        if (!WaitStatusSummary(desktop, "1Block(s)diff"))
            Keep("opened");
        ASSERT_TRUE(WaitStatusSummary(desktop, "1Block(s)diff")) << StatusSummary(desktop);
    }

    // Alt+Left takes the second file's block into the first, after its question.
    void MergeIntoRemoteSide()
    {
        desktop.Keys({"alt+Left"});
        ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no merge question";
        desktop.Keys({"alt+y"});
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
        // The panes are compared again: the block is gone.
        ASSERT_TRUE(WaitStatusSummary(desktop, "0Block(s)diff")) << StatusSummary(desktop);
    }

    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-text-" + name + ".png");
    }

    // The address of "tree pick.txt" in the login's home as the remote tree writes it.
    std::string TreePickUrl()
    {
        return "ftp://127.0.0.1:" + std::to_string(site.PortOf(RemoteSite::Login::Ftp)) +
               site.User().Home() + "/tree%20pick.txt";
    }

    // In the remote tree of the Places & Sessions pane: the account expanded, the file's
    // item menu, "Load into the First Frame"; the pane slides back.
    void LoadIntoFirstPaneFromTree(const std::string& account, const std::string& file)
    {
        ASSERT_TRUE(OpenRemoteTab(desktop));
        const auto find = [&](const std::string& text) {
            for (const ScreenWord& word : ReadScreenWords(desktop, 220, 185, 230, 580))
                if (word.text.find(text) != std::string::npos)
                    return word;
            return ScreenWord();
        };
        ASSERT_TRUE(DesktopProgram::WaitFor([&] { return find(account).width > 0; },
                                            std::chrono::seconds(30)));
        const ScreenWord item = find(account);
        desktop.Click(item.CentreX(), item.CentreY());
        desktop.Keys({"Right"});
        ASSERT_TRUE(DesktopProgram::WaitFor([&] { return find(file).width > 0; },
                                            std::chrono::seconds(30)));
        const ScreenWord entry = find(file);
        desktop.Tool({"xdotool", "mousemove", std::to_string(entry.CentreX()),
                      std::to_string(entry.CentreY()), "click", "3"});
        ASSERT_TRUE(desktop.WaitForMenu()) << "no item menu";
        ScreenWord first;
        WaitForWord(desktop, entry.x, entry.y - 20, 400, 300, "First", first, false,
                    std::chrono::seconds(10));
        ASSERT_GT(first.width, 0) << "no Load into the First Frame";
        desktop.Click(first.CentreX(), first.CentreY());
        ASSERT_TRUE(desktop.WaitForNoMenu());
        desktop.Click(900, 500); // the pane slides back
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the pane stays out";
    }

    // A file below the program's temporary folder holds bytes: a fetched copy.
    bool WaitForCopyHolding(const std::string& bytes)
    {
        return DesktopProgram::WaitFor(
            [&] {
                const std::string found =
                    desktop.Tool({"find", desktop.TempFolder(), "-type", "f", "-size", "-2k"});
                for (size_t at = 0; at < found.size();) {
                    size_t end = found.find('\n', at);
                    if (end == std::string::npos)
                        end = found.size();
                    if (TempDir::ReadFile(found.substr(at, end - at)) == bytes)
                        return true;
                    at = end + 1;
                }
                return false;
            },
            std::chrono::seconds(30));
    }

    // Ctrl+S and the text of the question it brings; empty when none comes.
    std::string SaveAndReadQuestion()
    {
        desktop.Keys({"ctrl+s"});
        if (!desktop.WaitForFocusedWindows(2))
            return std::string();
        const DesktopProgram::Geometry box = desktop.ActiveGeometry();
        std::string asked;
        WaitUntilReads([&] { return DialogText(desktop, box.x, box.y, box.width, box.height, 6); },
                       "changed on the server", asked);
        return asked;
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string served;
    std::string local;
};

// The save replaces the server's file whole: the new one keeps the old one's permission
// bits, a private file staying private and a script runnable.
TEST_P(RemoteTextJourney, TheServersFileComparesBesideALocalOneAndAMergeGoesBackToIt)
{
    ::chmod(served.c_str(), 0750);
    StartOn(GetParam());
    if (HasFatalFailure())
        return;
    MergeIntoRemoteSide();
    desktop.Keys({"ctrl+s"});
    EXPECT_TRUE(WaitServerBytes(served, kLocalText)) << TempDir::ReadFile(served);
    // The bits may follow the bytes.
    DesktopProgram::WaitFor(
        [&] {
            struct stat now;
            return ::stat(served.c_str(), &now) == 0 && (now.st_mode & 07777) == 0750u;
        },
        std::chrono::seconds(10));
    struct stat info;
    ASSERT_EQ(::stat(served.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0750u);
    // Over SFTP the new file is made with those bits, never readable by more meanwhile.
    if (GetParam().login == RemoteSite::Login::Sftp) {
        const std::vector<SftpModeLine> lines =
            SftpModeLinesOf(site.Sftp().FileLog(), "remote a.txt");
        EXPECT_FALSE(lines.empty()) << site.Sftp().FileLog();
        for (const SftpModeLine& line : lines)
            EXPECT_EQ(line.mode & ~0750u & 0777, 0u) << line.path << " " << std::oct << line.mode;
    }
    // A box, had the save gone wrong, is up once the program is quiet.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    EXPECT_EQ(TempDir::ReadFile(local), kLocalText);
    if (HasFailure()) {
        Keep(GetParam().name);
        std::cerr << desktop.Output();
    }
}

// A merge the server refused is still asked about when the program quits; the Yes then
// sends it once the server takes files again, so the copy that held it is not lost.
TEST_P(RemoteTextJourney, AMergeTheServerRefusedIsAskedAboutAtTheQuitAndSentThen)
{
    StartOn(GetParam());
    MergeIntoRemoteSide();
    const std::string folder = site.User().Home() + "/docs";
    ::chmod(served.c_str(), 0444);
    ::chmod(folder.c_str(), 0555);
    desktop.Keys({"ctrl+s"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no word of the refused upload";
    const DesktopProgram::Geometry box = desktop.ActiveGeometry();
    std::string refusal;
    WaitUntilReads([&] { return DialogText(desktop, box.x, box.y, box.width, box.height, 6); },
                   "changes are in", refusal);
    EXPECT_NE(refusal.find("changes are in"), std::string::npos) << refusal;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
    EXPECT_EQ(TempDir::ReadFile(served), kServerText);

    ::chmod(folder.c_str(), 0755);
    ::chmod(served.c_str(), 0644);
    desktop.Keys({"ctrl+q"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the quit asked nothing";
    const DesktopProgram::Geometry question = desktop.ActiveGeometry();
    std::string asked;
    WaitUntilReads(
        [&] {
            return DialogText(desktop, question.x, question.y, question.width, question.height, 6);
        },
        "changed", asked);
    EXPECT_NE(asked.find("changed"), std::string::npos) << asked;
    desktop.Keys({"alt+y"});
    EXPECT_TRUE(WaitServerBytes(served, kLocalText)) << TempDir::ReadFile(served);
    EXPECT_TRUE(
        DesktopProgram::WaitFor([&] { return !desktop.Running(); }, std::chrono::seconds(30)));
    if (HasFailure()) {
        Keep(std::string("refused-") + GetParam().name);
        std::cerr << desktop.Output();
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, RemoteTextJourney, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

using RemoteTextChangeJourney = RemoteTextJourney;

TEST_F(RemoteTextChangeJourney, AFileAnotherWriterChangedIsKeptWhenTheQuestionIsEscaped)
{
    StartOn(kForms[0]);
    MergeIntoRemoteSide();
    TempDir::WriteFile(served, kTheirs);
    const std::string question = SaveAndReadQuestion();
    ASSERT_NE(question, "") << "no question before the overwrite";
    EXPECT_NE(question.find("changed on the server"), std::string::npos) << question;
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
    // Nothing is to be sent: the program is let end what Escape does.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(TempDir::ReadFile(served), kTheirs);
    // The declined save is asked about at the quit; No leaves the server's file.
    desktop.Keys({"ctrl+q"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the quit asked nothing";
    desktop.Keys({"alt+n"});
    EXPECT_TRUE(
        DesktopProgram::WaitFor([&] { return !desktop.Running(); }, std::chrono::seconds(30)));
    EXPECT_EQ(TempDir::ReadFile(served), kTheirs);
    if (HasFailure())
        Keep("changed");
}

// No to the overwrite leaves the merge unsent: Save asks again, and Yes then sends it.
TEST_F(RemoteTextChangeJourney, AfterNoToTheOverwriteSaveAsksAgainAndYesSendsTheMerge)
{
    StartOn(kForms[0]);
    MergeIntoRemoteSide();
    TempDir::WriteFile(served, kTheirs);
    ASSERT_NE(SaveAndReadQuestion(), "") << "no question before the overwrite";
    desktop.Keys({"alt+n"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
    // Nothing is to be sent: the program is let end what No does.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(TempDir::ReadFile(served), kTheirs);

    const std::string question = SaveAndReadQuestion();
    EXPECT_NE(question.find("changed on the server"), std::string::npos)
        << "the second save asked: " << question;
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    EXPECT_TRUE(WaitServerBytes(served, kLocalText)) << TempDir::ReadFile(served);
    if (HasFailure())
        Keep("asked-again");
}

TEST_F(RemoteTextChangeJourney, AnAddressNoAccountServesIsSaid)
{
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "Harbour")}));
    const std::string elsewhere = "sftp://nobody@127.0.0.1:1/nothing/here.txt";
    ASSERT_TRUE(desktop.StartShowing(2, {elsewhere, local}, site.Environment())) << "nothing said";
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << desktop.ActiveTitle();
    const DesktopProgram::Geometry box = desktop.ActiveInside();
    std::string text;
    WaitUntilReads([&] { return DialogText(desktop, box.x, box.y, box.width, box.height, 6); },
                   "No remote account serves", text);
    EXPECT_NE(text.find("No remote account serves"), std::string::npos) << text;
    if (HasFailure())
        Keep("no-account");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
}

TEST_F(RemoteTextChangeJourney, SaveFtpFileAsSendsTheMergeToANameTheUserPicks)
{
    StartOn(kForms[0]);
    MergeIntoRemoteSide();
    ASSERT_TRUE(desktop.OpenMenuBar("alt+f")) << "no File menu";
    ASSERT_TRUE(desktop.OpenSubmenu({"Down", "Down", "Down", "Down", "Down", "Right"}))
        << "no FTP menu";
    ASSERT_TRUE(desktop.ChooseMenuItem({"a"}));
    ASSERT_TRUE(desktop.WaitForDialog("FTP Save As")) << "no remote save-as dialog";
    // The dialog opens in the file's folder with its name in the name box, once the
    // folder's listing shows the file.
    const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
    const auto dialogText = [&] {
        return DialogText(desktop, dialog.x, dialog.y, dialog.width, dialog.height, 6);
    };
    std::string shown;
    WaitUntilReads(dialogText, "remote a", shown);
    desktop.Keys({"ctrl+a"});
    desktop.Type("picked copy.txt");
    WaitUntilReads(dialogText, "picked copy", shown);
    // "Save First", the first of the three buttons below the name.
    desktop.Click(dialog.x + dialog.width / 2 - 120, dialog.y + dialog.height - 108);
    const std::string picked = site.User().Home() + "/docs/picked copy.txt";
    EXPECT_TRUE(WaitServerBytes(picked, kLocalText)) << TempDir::ReadFile(picked);
    if (HasFailure())
        std::cerr << desktop.Output();
    EXPECT_EQ(TempDir::ReadFile(served), kServerText);
    if (HasFailure())
        Keep("save-as");
}

TEST_F(RemoteTextChangeJourney, TheRemoteTreesItemMenuLoadsAFileIntoTheFirstPane)
{
    const std::string other = desktop.Home() + "/other.txt";
    TempDir::WriteFile(other, "alpha\nx\ngamma\ny\n");
    TempDir::WriteFile(site.User().Home() + "/tree pick.txt", kServerText);
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "Harbour")}));
    ASSERT_TRUE(desktop.Start({other, local}, site.Environment()));
    ASSERT_TRUE(WaitStatusSummary(desktop, "2Block(s)diff")) << StatusSummary(desktop);
    LoadIntoFirstPaneFromTree("Harbour", "pick.txt");
    // The file is compared as soon as it has arrived.
    EXPECT_TRUE(WaitStatusSummary(desktop, "1Block(s)diff")) << StatusSummary(desktop);
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    // Its address in the pane's path box, as a person writes it.
    desktop.Click(kFirstPathX, kPathY);
    desktop.Keys({"ctrl+a", "ctrl+c"});
    const std::string shown =
        desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"});
    EXPECT_EQ(shown, TreePickUrl());
    if (HasFailure())
        Keep("tree");
}

// Two accounts of the one login on the one server, the first by id with a password the
// server refuses: the file loaded from the second account's tree is fetched through
// that account, and so is its address given on the command line of the next run. The
// fetched copies are read in the program's temporary folder.
TEST_F(RemoteTextChangeJourney, AFileLoadedFromTheTreeKeepsItsAccountAlsoInTheNextRun)
{
    const std::string other = desktop.Home() + "/other.txt";
    TempDir::WriteFile(other, "alpha\nx\ngamma\ny\n");
    const std::string picked = site.User().Home() + "/tree pick.txt";
    TempDir::WriteFile(picked, kServerText);
    orv::AccountSettings refused = site.AccountFor(RemoteSite::Login::Ftp, "Amber");
    refused[orv::keyAccountId] = "00000000-0000-0000-0000-000000000001";
    refused[orv::keyPassword] = "not the password";
    orv::AccountSettings served = site.AccountFor(RemoteSite::Login::Ftp, "Harbour");
    served[orv::keyAccountId] = "FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF";
    ASSERT_TRUE(site.WriteAccounts({refused, served}));
    ASSERT_TRUE(desktop.Start({other, local}, site.Environment()));
    WaitStatusSummary(desktop, "2Block(s)diff");
    LoadIntoFirstPaneFromTree("Harbour", "pick.txt");
    EXPECT_TRUE(WaitForCopyHolding(kServerText)) << "no copy of the server's file arrived";
    // The copy is compared once it has arrived, unless a box says why not.
    WaitStatusSummary(desktop, "1Block(s)diff");
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    if (HasFailure())
        Keep("tree-account");
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0);

    TempDir::WriteFile(picked, kTheirs);
    ASSERT_TRUE(desktop.Start({TreePickUrl(), local}, site.Environment()));
    EXPECT_TRUE(WaitForCopyHolding(kTheirs)) << "the next run fetched nothing";
    // The copy is compared once it has arrived, unless a box says why not.
    WaitStatusSummary(desktop, "2Block(s)diff");
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    if (HasFailure())
        Keep("next-run-account");
}

} // namespace
