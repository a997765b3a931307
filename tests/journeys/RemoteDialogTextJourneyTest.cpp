// A file on the server opened through the remote file dialog into a text comparison, as
// a person does: File > FTP > Open FTP File..., Connect, into its folder, the file's row,
// Open First. A merged block saved with Ctrl+S goes back to the server; File > FTP >
// Save FTP File As sends the pane under a new name, and the pane's next save goes there
// too, the first file left as it was, and the tab names it. Judged on the server's disk.
#include "journeys/RemoteSite.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

constexpr char kOpenDialog[] = "FTP Open";
constexpr char kSaveDialog[] = "FTP Save As";
// Places in the open dialog, from its top left corner (its right edge for negative x).
constexpr int kConnectX = -55, kAccountRowY = 23, kNameX = 60, kFirstRowY = 120;
constexpr int kListTextY = 85, kListHeight = 200, kCloseX = -48, kCloseY = -58;

// Three blocks differ; each save takes one more of them.
const char kServerText[] = "alpha\nbeta\ngamma\ndelta\nepsilon\nzeta\neta\n";
const char kLocalText[] = "alpha\nBETA\ngamma\ndelta\nEPSILON\nzeta\nETA\n";
const char kFirstMerged[] = "alpha\nBETA\ngamma\ndelta\nepsilon\nzeta\neta\n";
const char kTwoMerged[] = "alpha\nBETA\ngamma\ndelta\nEPSILON\nzeta\neta\n";

class RemoteDialogTextJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "harbour")}));
        BuildTree(site.User().Home(), {TreeFile("docs/remote a.txt", kServerText)});
        site.User().HandOver(site.User().Home() + "/docs");
        BuildTree(desktop.Home(),
                  {TreeFile("stand-in.txt", "stand-in\n"), TreeFile("local b.txt", kLocalText)});
    }

    void Keep(const std::string& name)
    {
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-dialog-text-" + name + ".png");
    }
    bool Shown(const std::string& title)
    {
        const std::vector<std::string> titles = desktop.WindowTitles();
        return std::find(titles.begin(), titles.end(), title) != titles.end();
    }
    bool WaitShown(const std::string& title)
    {
        return DesktopProgram::WaitFor([&] { return Shown(title); }, std::chrono::seconds(20));
    }
    // The open dialog's list rows as words on the screen.
    ScreenWord ListedWord(const std::string& text)
    {
        const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
        for (const ScreenWord& word :
             ReadScreenWords(desktop, dialog.x + 5, dialog.y + kListTextY, 300, kListHeight))
            if (word.text.find(text) != std::string::npos)
                return word;
        return ScreenWord();
    }
    // Clicks the word of the dialog's lower half that holds text.
    void ClickDialogWord(const std::string& text)
    {
        const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
        ScreenWord found;
        for (const ScreenWord& word : ReadScreenWords(
                 desktop, dialog.x, dialog.y + dialog.height / 2, dialog.width, dialog.height / 2))
            if (found.width == 0 && word.text.find(text) != std::string::npos)
                found = word;
        ASSERT_GT(found.width, 0) << "no " << text << " in the dialog";
        desktop.Click(found.CentreX(), found.CentreY());
        ASSERT_TRUE(desktop.WaitSettled());
    }
    bool WaitListed(const std::string& text)
    {
        return DesktopProgram::WaitFor([&] { return ListedWord(text).width > 0; },
                                       std::chrono::seconds(30));
    }
    // The session's tab, above the path boxes.
    std::string TabCaption() { return ScreenText(desktop, 200, 192, 520, 26); }
    bool WaitServerBytes(const std::string& path, const std::string& bytes)
    {
        return DesktopProgram::WaitFor([&] { return TempDir::ReadFile(path) == bytes; },
                                       std::chrono::seconds(30));
    }
    // Alt+Left takes the second file's current block into the first, after its question.
    void MergeIntoFirst()
    {
        desktop.Keys({"alt+Left"});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no merge question";
        desktop.Keys({"alt+y"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1));
        ASSERT_TRUE(desktop.WaitSettled());
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string served = site.User().Home() + "/docs/remote a.txt";
};

TEST_F(RemoteDialogTextJourney, AFileOpenedInTheDialogIsSavedBackAndThenUnderANewName)
{
    // Each merge makes the next block the current one, for the merge after it: the
    // site's settings end in their layout group.
    const std::string settings = desktop.OwnFolder() + "/zdx.conf";
    TempDir::WriteFile(settings, TempDir::ReadFile(settings) +
                                     "Move\\ To\\ Next\\ Difference\\ after\\ compare=true\n");
    ASSERT_TRUE(desktop.Start({desktop.Home() + "/stand-in.txt", desktop.Home() + "/local b.txt"},
                              site.Environment()));
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"alt+f", "Down", "Down", "Down", "Down", "Down", "Right", "o"});
    ASSERT_TRUE(WaitShown(kOpenDialog)) << "no remote file dialog";
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_TRUE(desktop.ClickInWindow(kOpenDialog, kConnectX, kAccountRowY));
    ASSERT_TRUE(WaitListed("docs"));
    ASSERT_TRUE(desktop.DoubleClickInWindow(kOpenDialog, kNameX, kFirstRowY));
    ASSERT_TRUE(WaitListed("remote"));
    const ScreenWord row = ListedWord("remote");
    desktop.Click(row.CentreX(), row.CentreY());
    ASSERT_TRUE(desktop.WaitSettled());
    ClickDialogWord("First"); // Open First
    // "Close after transfer" is ticked: the pick went to the comparison and the dialog
    // closed.
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog stays open";
    // The server's file is fetched and compared with the local one.
    if (!WaitStatusSummary(desktop, "3Block(s)diff"))
        Keep("opened");
    ASSERT_TRUE(WaitStatusSummary(desktop, "3Block(s)diff")) << StatusSummary(desktop);

    MergeIntoFirst();
    desktop.Keys({"ctrl+s"});
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_TRUE(WaitServerBytes(served, kFirstMerged)) << TempDir::ReadFile(served);

    // The comparison is read again from the server's file: two blocks are left.
    ASSERT_TRUE(WaitStatusSummary(desktop, "2Block(s)diff")) << StatusSummary(desktop);

    // The next merge goes to a new name: File > FTP > Save FTP File As opens in the
    // file's folder with its name.
    MergeIntoFirst();
    desktop.Keys({"alt+f", "Down", "Down", "Down", "Down", "Down", "Right", "a"});
    if (!WaitShown(kSaveDialog))
        Keep("no-save-as");
    ASSERT_TRUE(WaitShown(kSaveDialog)) << "no remote save-as dialog";
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"ctrl+a"});
    desktop.Type("picked copy.txt");
    ASSERT_TRUE(desktop.WaitSettled());
    ClickDialogWord("First"); // Save First
    const std::string picked = site.User().Home() + "/docs/picked copy.txt";
    EXPECT_TRUE(WaitServerBytes(picked, kTwoMerged)) << TempDir::ReadFile(picked);
    EXPECT_EQ(TempDir::ReadFile(served), kFirstMerged);
    if (Shown(kSaveDialog))
        ASSERT_TRUE(desktop.ClickInWindow(kSaveDialog, kCloseX, kCloseY));
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog stays open";
    ASSERT_TRUE(desktop.WaitSettled());
    // The tab names the new file.
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return TabCaption().find("picked copy.txt") != std::string::npos; },
        std::chrono::seconds(10)))
        << TabCaption();

    // The pane is the new file now: its next save goes there, the first file stays.
    MergeIntoFirst();
    desktop.Keys({"ctrl+s"});
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_TRUE(WaitServerBytes(picked, kLocalText)) << TempDir::ReadFile(picked);
    EXPECT_EQ(TempDir::ReadFile(served), kFirstMerged);
    EXPECT_EQ(TempDir::ReadFile(desktop.Home() + "/local b.txt"), kLocalText);
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    if (HasFailure())
        Keep("end");
}

} // namespace
