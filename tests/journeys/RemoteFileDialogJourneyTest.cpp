// The remote file dialog as a person reaches it from a text comparison, against the
// test's vsftpd: File > FTP > Open FTP File..., Connect, into a folder by a double
// click, a local filter that keeps the text files, one that does not compile, and the
// filter cleared again; a row chosen by its typed name gives way to the row clicked
// next. The rows are read off the screen.
#include "journeys/RemoteSite.h"
#include "journeys/ScreenText.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/forms/ValueTextForms.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <sstream>

namespace {

constexpr char kDialog[] = "FTP Open";
// Places in the dialog, from its top left corner (its right or bottom edge when negative).
constexpr int kConnectX = -55, kAccountRowY = 23, kFilterX = -80, kFolderRowY = 62;
constexpr int kNameX = 60, kFirstRowY = 120, kRowHeight = 25;
constexpr int kNameFieldX = 100, kNameFieldY = -151, kRefreshX = 124, kOpenFirstX = 132,
              kOpenFirstY = -106;
// Places on the screen from where the focused dialog's geometry says it is.
constexpr int kListTextY = 85, kStatusTextY = 477;

class RemoteFileDialogJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        orv::AccountSettings account = site.AccountFor(RemoteSite::Login::Ftp, "loopback");
        account[orv::keyFilterType] = "FilterTypeLocal";
        ASSERT_TRUE(site.WriteAccounts({account}));
        BuildTree(site.User().Home(),
                  {TreeFile("top.txt", "top\n"), TreeFolder("docs"),
                   TreeFile("docs/report.txt", "report\n"), TreeFile("docs/notes.txt", "notes\n"),
                   TreeFile("docs/data.bin", "\x01\x02")});
        site.User().HandOver(site.User().Home() + "/docs");
        BuildTree(desktop.Home(), {TreeFile("one.txt", "a\nb\n"), TreeFile("two.txt", "a\nc\n")});
    }
    void OpenDialog()
    {
        ASSERT_TRUE(desktop.Start({desktop.Home() + "/one.txt", desktop.Home() + "/two.txt"},
                                  site.Environment()));
        ASSERT_TRUE(desktop.WaitSettled());
        desktop.Keys({"alt+f", "Down", "Down", "Down", "Down", "Down", "Right", "o"});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no dialog";
        ASSERT_TRUE(desktop.WaitSettled());
        const std::vector<std::string> titles = desktop.WindowTitles();
        ASSERT_NE(std::find(titles.begin(), titles.end(), kDialog), titles.end());
    }

    // A double click on the dialog's row at x, y.
    void DoubleClick(int x, int y) { ASSERT_TRUE(desktop.DoubleClickInWindow(kDialog, x, y)); }

    // What the dialog's rectangle at x, y (from its top left corner) reads.
    std::string DialogArea(int x, int y, int width, int height)
    {
        const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
        return ScreenText(desktop, dialog.x + x, dialog.y + y, width, height);
    }
    std::string ListText() { return DialogArea(5, kListTextY, 160, 8 * kRowHeight); }
    // The names of the list's rows, in order, one blank between.
    std::string ListNames()
    {
        // The rows' type icons read as stray one-letter words before the names.
        std::istringstream words(ListText());
        std::string names, word;
        while (words >> word)
            if (word.size() > 1)
                names += (names.empty() ? "" : " ") + word;
        return names;
    }
    std::string StatusText() { return DialogArea(5, kStatusTextY, 470, 24); }
    bool WaitListed(const std::string& name)
    {
        return DesktopProgram::WaitFor([&] { return ListText().find(name) != std::string::npos; },
                                       std::chrono::seconds(30));
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
};

TEST_F(RemoteFileDialogJourney, ConnectGoIntoAFolderAndFilterItsFiles)
{
    OpenDialog();
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kConnectX, kAccountRowY));
    ASSERT_TRUE(WaitListed("top.txt"));
    EXPECT_NE(ListText().find("docs"), std::string::npos);

    DoubleClick(kNameX, kFirstRowY); // docs: folders come first
    ASSERT_TRUE(WaitListed("report.txt"));
    EXPECT_EQ(ListNames(), "data.bin notes.txt report.txt");

    // The full stop of "*.txt" stands for any character; the whole name must match.
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kFilterX, kFolderRowY));
    desktop.Type("*.txt");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(ListNames(), "notes.txt report.txt");

    // A pattern that does not compile keeps the rows and says so.
    desktop.Keys({"ctrl+a"});
    desktop.Type("report(");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(ListNames(), "notes.txt report.txt");
    EXPECT_NE(StatusText().find("not a valid regular expression"), std::string::npos)
        << StatusText();

    desktop.Keys({"ctrl+a", "BackSpace", "Return"});
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(ListNames(), "data.bin notes.txt report.txt");
}

// The filter stays in its box once it took: a Refresh afterwards lists only the rows
// it keeps.
TEST_F(RemoteFileDialogJourney, AFilterTakenStaysForTheNextListings)
{
    OpenDialog();
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kConnectX, kAccountRowY));
    ASSERT_TRUE(WaitListed("top.txt"));
    DoubleClick(kNameX, kFirstRowY); // docs
    ASSERT_TRUE(WaitListed("report.txt"));
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kFilterX, kFolderRowY));
    desktop.Type("*.txt");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_EQ(ListNames(), "notes.txt report.txt");

    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kRefreshX, kFolderRowY));
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_TRUE(WaitListed("report.txt"));
    EXPECT_EQ(ListNames(), "notes.txt report.txt");
}

// On fresh settings "Close after transfer" is ticked: the file opened goes into the
// comparison and the dialog closes.
TEST_F(RemoteFileDialogJourney, OnFreshSettingsTheDialogClosesAfterItsTransfer)
{
    OpenDialog();
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kConnectX, kAccountRowY));
    ASSERT_TRUE(WaitListed("top.txt"));
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kNameX, kFirstRowY + kRowHeight)); // top.txt
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kOpenFirstX, kOpenFirstY));
    EXPECT_TRUE(desktop.WaitForWindowCount(1, std::chrono::seconds(30)))
        << "the dialog stays: " << StatusText();
}

// The rows' dates are the locale's date text, a blank and its time text (here the C
// locale's), whole, whatever the user's own Date and Time Format says.
TEST_F(RemoteFileDialogJourney, TheDatesAreTheLocalesDateAndTimeAndShowWhole)
{
    const std::string settings = desktop.OwnFolder() + "/zdx.conf";
    TempDir::WriteFile(settings, TempDir::ReadFile(settings) +
                                     "[Display]\nSet\\ Date\\ and\\ Time\\ Format="
                                     "797979792D4D4D2D64642048483A6D6D3A7373\n");
    OpenDialog();
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kConnectX, kAccountRowY));
    ASSERT_TRUE(WaitListed("top.txt"));
    // The docs folder is today's, the file is of 2020.
    const std::string rows = DialogArea(5, kListTextY, 480, 2 * kRowHeight);
    const std::regex shown("[0-9]{2}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}");
    EXPECT_TRUE(std::regex_search(LineWith(rows, "docs"), shown)) << rows;
    EXPECT_NE(LineWith(rows, "top.txt").find("09/13/20 "), std::string::npos) << rows;
    EXPECT_EQ(rows.find("2020-09-13"), std::string::npos) << rows;
}

// Enter on a folder's row goes into it, as a double click does, rather than pressing
// one of the dialog's buttons.
TEST_F(RemoteFileDialogJourney, EnterOnAFolderRowGoesIntoIt)
{
    OpenDialog();
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kConnectX, kAccountRowY));
    ASSERT_TRUE(WaitListed("top.txt"));
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kNameX, kFirstRowY + kRowHeight)); // top.txt
    desktop.Keys({"Up"});                                                         // docs
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"Return"});
    ASSERT_TRUE(WaitListed("report.txt")) << ListNames();
    EXPECT_EQ(ListNames(), "data.bin notes.txt report.txt");
    EXPECT_EQ(desktop.WindowCount(), 2u) << "nothing was opened";
}

// The filter typed in the dialog is kept with the account: in the account file after
// the program is closed, and applied again when the account is connected in a new run.
TEST_F(RemoteFileDialogJourney, TheFilterAndItsHistoryOutlastARestart)
{
    OpenDialog();
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kConnectX, kAccountRowY));
    ASSERT_TRUE(WaitListed("top.txt"));
    DoubleClick(kNameX, kFirstRowY); // docs
    ASSERT_TRUE(WaitListed("report.txt"));
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kFilterX, kFolderRowY));
    desktop.Type("*.txt");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_EQ(ListNames(), "notes.txt report.txt");
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();

    const std::vector<orv::AccountSettings> stored = site.ReadAccounts();
    ASSERT_EQ(stored.size(), 1u);
    const orv::AccountSettings& account = stored.front();
    ASSERT_EQ(account.count(orv::keyRemoteLastFilter), 1u);
    EXPECT_EQ(account.at(orv::keyRemoteLastFilter), "*.txt");
    wxArrayString history;
    orv::FromString(history, account.at(orv::keyRemoteFilterHistory));
    EXPECT_EQ(history.size(), 1u);
    EXPECT_EQ(history.Index("*.txt"), 0);

    OpenDialog();
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kConnectX, kAccountRowY));
    ASSERT_TRUE(WaitListed("top.txt"));
    DoubleClick(kNameX, kFirstRowY); // docs
    ASSERT_TRUE(WaitListed("report.txt"));
    EXPECT_EQ(ListNames(), "notes.txt report.txt");
}

// A name typed in the name field chooses its row in place of the row clicked before; a
// click on another row then chooses that row alone, and Open First opens it, not the
// typed one.
TEST_F(RemoteFileDialogJourney, ARowClickedAfterATypedNameIsTheOneOpened)
{
    OpenDialog();
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kConnectX, kAccountRowY));
    ASSERT_TRUE(WaitListed("top.txt"));
    DoubleClick(kNameX, kFirstRowY); // docs
    ASSERT_TRUE(WaitListed("report.txt"));
    // data.bin, notes.txt, report.txt
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kNameX, kFirstRowY));
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kNameFieldX, kNameFieldY));
    desktop.Keys({"ctrl+a"});
    desktop.Type("notes.txt");
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kNameX, kFirstRowY + 2 * kRowHeight));
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_TRUE(desktop.ClickInWindow(kDialog, kOpenFirstX, kOpenFirstY));
    // "Close after transfer" is ticked on fresh settings.
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the dialog stays";
    // The session's tab names the files of its panes.
    const auto tab = [&] { return ScreenLine(desktop, 228, 196, 160, 22); };
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return tab().find("report.txt") != std::string::npos; }, std::chrono::seconds(30)))
        << tab();
    EXPECT_EQ(tab().find("notes"), std::string::npos) << tab();
}

// Over SFTP, once a file was fetched, the dialog shows its folder with the closing "/":
// a typed "../" goes from the folder shown to its parent all the same, so
// ../home/docs/report.txt names the login folder's own docs/report.txt, and Open First
// opens it.
TEST_F(RemoteFileDialogJourney, ATypedRelativeNameGoesFromTheFolderShown)
{
    site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "loopback")}));
    const auto tab = [&] { return ScreenLine(desktop, 228, 196, 160, 22); };
    OpenDialog();
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "chosen");
        if (typed) {
            ASSERT_TRUE(desktop.OpenMenuBar("alt+f"));
            ASSERT_TRUE(desktop.OpenSubmenu({"Down", "Down", "Down", "Down", "Down", "Right"}));
            ASSERT_TRUE(desktop.ChooseMenuItem({"o"}));
            ASSERT_TRUE(desktop.WaitForDialog(kDialog));
        }
        ASSERT_TRUE(desktop.ClickInWindow(kDialog, kConnectX, kAccountRowY));
        ASSERT_TRUE(WaitListed("top.txt"));
        if (typed) {
            ASSERT_TRUE(desktop.ClickInWindow(kDialog, kNameFieldX, kNameFieldY));
            desktop.Keys({"ctrl+a"});
            desktop.Type("../home/docs/report.txt");
        } else {
            ASSERT_TRUE(desktop.ClickInWindow(kDialog, kNameX, kFirstRowY + kRowHeight));
        }
        ASSERT_TRUE(desktop.WaitSettled());
        ASSERT_TRUE(desktop.ClickInWindow(kDialog, kOpenFirstX, kOpenFirstY));
        ASSERT_TRUE(desktop.WaitForDialogGone(kDialog, std::chrono::seconds(30)))
            << "the dialog stays: " << StatusText();
        const std::string opened = typed ? "report.txt" : "top.txt";
        EXPECT_TRUE(DesktopProgram::WaitFor([&] { return tab().find(opened) != std::string::npos; },
                                            std::chrono::seconds(30)))
            << tab();
    }
}

} // namespace
