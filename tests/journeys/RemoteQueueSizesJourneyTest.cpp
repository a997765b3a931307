// The transfer queue names each file with its own size, up and down, however quickly
// the files follow one another: three files of 101, 202 and 303 bytes copied to an FTP
// server in one copy of the folder window, and three of 404, 505 and 606 bytes opened
// one after another from the remote tree, each row read off the queue's page. Each row
// says where the file is on the server as a person reads it: its real folder and its
// name as the server has it, nothing escaped.
#include "journeys/FolderPaneInput.h"
#include "journeys/OutputWindowPage.h"
#include "journeys/PlacesRemoteTab.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/ScreenReading.h"
#include "support/FileWaits.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>

namespace {

class RemoteQueueSizes : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // A word of the remote tree's page of the Places & Sessions pane.
    ScreenWord TreeWord(const std::string& text)
    {
        for (const ScreenWord& word : ReadScreenWords(desktop, 220, 185, 230, 580))
            if (word.text.find(text) != std::string::npos)
                return word;
        return ScreenWord();
    }

    // The queue's page as the Output Window's tab "Remote Transfers" shows it, once it
    // shows each of texts (as it stands after twenty seconds otherwise). Its first three
    // rows are read whole: a sliver of the next one above the tabs garbles the reading of
    // the row above it.
    std::string QueueText(std::initializer_list<const char*> texts)
    {
        constexpr int kRowsX = 229, kRowsY = 597, kRowsWidth = 945, kQueueRowHeight = 49;
        EXPECT_TRUE(ShowTransfersPage(desktop));
        std::string text;
        DesktopProgram::WaitFor(
            [&] {
                text.clear();
                for (const ScreenWord& word :
                     ReadScreenWords(desktop, kRowsX, kRowsY, kRowsWidth, 3 * kQueueRowHeight))
                    text += word.text + " ";
                return std::all_of(texts.begin(), texts.end(), [&](const char* shown) {
                    return text.find(shown) != std::string::npos;
                });
            },
            std::chrono::seconds(20));
        desktop.Keys({"Escape"});
        return text;
    }

    // The queue's page names each of sizes and no empty file.
    void ExpectSizes(std::initializer_list<const char*> sizes)
    {
        const std::string shown = QueueText(sizes);
        for (const char* size : sizes)
            EXPECT_NE(shown.find(size), std::string::npos) << size << " in: " << shown;
        EXPECT_EQ(shown.find(" 0 bytes"), std::string::npos) << shown;
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string left = desktop.Home() + "/here";
    std::string home = site.User().Home();
    std::string server = home + "/there";
};

TEST_F(RemoteQueueSizes, EachFileOfABatchShowsItsOwnSize)
{
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "queue")}));
    BuildTree(left,
              {TreeFile("a up", std::string(101, 'a')), TreeFile("b up", std::string(202, 'b')),
               TreeFile("c up", std::string(303, 'c'))});
    BuildTree(server, {});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", server});
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-d"}, left,
                                   ServerFolderUrl(site, RemoteSite::Login::Ftp, server)));
    ChooseRow(desktop, kLeftPaneX, 1, {"shift+Down", "shift+Down", "alt+Right"});
    ASSERT_TRUE(AnswerYes(desktop));
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return TempDir::ReadFile(server + "/c up").size() == 303; },
                                std::chrono::seconds(30)));
    ExpectSizes({"101 bytes", "202 bytes", "303 bytes"});
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-queue-up.png");
}

TEST_F(RemoteQueueSizes, EachFileOpenedFromTheTreeShowsItsOwnSize)
{
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "queue")}));
    const char* const names[] = {"delta.txt", "echo.txt", "foxtrot.txt"};
    BuildTree(home,
              {TreeFile(names[0], std::string(404, 'd')), TreeFile(names[1], std::string(505, 'e')),
               TreeFile(names[2], std::string(606, 'f'))});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", home});
    ASSERT_TRUE(desktop.Start({}, site.Environment()));
    ASSERT_TRUE(OpenRemoteTab(desktop));
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return TreeWord("queue").width > 0; },
                                        std::chrono::seconds(30)));
    const ScreenWord account = TreeWord("queue");
    desktop.Click(account.CentreX(), account.CentreY());
    desktop.Keys({"Right"});
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return TreeWord("foxtrot").width > 0; },
                                        std::chrono::seconds(30)));
    // One after another, each opened for a comparison as soon as it is chosen.
    std::vector<ScreenWord> rows;
    for (const char* name : names)
        rows.push_back(TreeWord(name));
    for (const ScreenWord& row : rows) {
        ASSERT_GT(row.width, 0);
        desktop.Click(row.CentreX(), row.CentreY());
        desktop.Keys({"Return"});
    }
    ExpectSizes({"404 bytes", "505 bytes", "606 bytes"});
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-queue-down.png");
}

class RemoteQueuePlaces : public RemoteQueueSizes,
                          public ::testing::WithParamInterface<RemoteSite::Login>
{
};

TEST_P(RemoteQueuePlaces, EachRowNamesTheFilesFolderAndNameAsTheServerHasThem)
{
    if (GetParam() == RemoteSite::Login::Sftp)
        site.TrustSftpHostKeys();
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(GetParam(), "queue")}));
    BuildTree(left, {TreeFile("a up.txt", "up\n")});
    BuildTree(server, {TreeFile("b down.txt", "down\n")});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", server});
    ASSERT_TRUE(
        OpenWithServerSide(desktop, site, {"-d"}, left, ServerFolderUrl(site, GetParam(), server)));
    // Rows: 1 "a up.txt", 2 "b down.txt".
    ChooseRow(desktop, kLeftPaneX, 1, {"alt+Right"});
    ASSERT_TRUE(AnswerYes(desktop));
    // The upload has landed before the download is asked for.
    WaitForFileText(server + "/a up.txt", "up\n", std::chrono::seconds(30));
    ChooseRow(desktop, kRightPaneX, 2, {"alt+Left"});
    ASSERT_TRUE(AnswerYes(desktop));
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            return TempDir::ReadFile(server + "/a up.txt") == "up\n" &&
                   TempDir::ReadFile(left + "/b down.txt") == "down\n";
        },
        std::chrono::seconds(30)));
    // The server folder's last part: the text is read off the screen, whose reading of the
    // whole path may take one letter for another.
    const std::initializer_list<const char*> places = {"/there/a up.txt", "/there/b down.txt"};
    const std::string shown = QueueText(places);
    for (const char* place : places)
        EXPECT_NE(shown.find(place), std::string::npos) << place << " in: " << shown;
    EXPECT_EQ(shown.find('%'), std::string::npos) << shown;
    EXPECT_EQ(shown.find('~'), std::string::npos) << shown;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-queue-places.png");
}

INSTANTIATE_TEST_SUITE_P(FtpAndSftp, RemoteQueuePlaces,
                         ::testing::Values(RemoteSite::Login::Ftp, RemoteSite::Login::Sftp),
                         [](const ::testing::TestParamInfo<RemoteSite::Login>& info) {
                             return info.param == RemoteSite::Login::Ftp ? "Ftp" : "Sftp";
                         });

} // namespace
