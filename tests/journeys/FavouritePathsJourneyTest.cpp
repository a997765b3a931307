// The Favorite Files list shows every path it is given whole: paths added one after
// another, each a little longer than the one before, are drawn as wide as when the
// dialog opens again with them, where the column is made to fit the widest. A server
// file added from its pane keeps the user name of its address, which picks its account.
#include "common/HexString.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

constexpr char kFavouriteFiles[] = "Favorite Files";
// The inside of the list of paths, from the dialog's corner, and the places of the
// path field, Add and OK (negative: from the right or bottom edge).
constexpr int kPathsLeft = 8, kPathsRight = 500, kPathsTop = 8, kPathsBottom = 300;
constexpr int kPathFieldX = 100, kPathFieldY = -62, kAddPathX = -147, kAddPathY = -22,
              kKeepPathsX = -60, kKeepPathsY = 23, kAddFirstX = -60, kAddFirstY = 146;

class FavouritePaths : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // File > Favorites... (Open First, Open Second, Find Duplicates, Close All Files,
    // FTP, Favorites...; Save As... too while the panes show files).
    ::testing::AssertionResult OpenFavourites(bool filesShown = false)
    {
        if (!desktop.OpenMenuBar("alt+f"))
            return ::testing::AssertionFailure() << "no File menu";
        std::vector<std::string> keys(filesShown ? 6 : 5, "Down");
        keys.push_back("Return");
        if (!desktop.ChooseMenuItem(keys))
            return ::testing::AssertionFailure() << "the File menu stays";
        if (!desktop.WaitForDialog(kFavouriteFiles))
            return ::testing::AssertionFailure() << "no " << kFavouriteFiles;
        return ::testing::AssertionSuccess();
    }

    // For each line of text the list shows, from the top, how far to the right its
    // darkest pixels reach.
    std::vector<int> TextEnds()
    {
        const ScreenImage dialog = desktop.GrabActiveWindow();
        const auto dark = [&](int x, int y) {
            const unsigned long rgb = dialog.At(x, y);
            return (rgb >> 16 & 0xff) + (rgb >> 8 & 0xff) + (rgb & 0xff) < 3 * 90;
        };
        std::vector<int> ends;
        bool inLine = false;
        for (int y = dialog.Y() + kPathsTop; y < dialog.Y() + kPathsBottom; ++y) {
            int end = -1;
            for (int x = dialog.X() + kPathsLeft; x < dialog.X() + kPathsRight; ++x)
                if (dark(x, y))
                    end = x - dialog.X();
            if (end < 0) {
                inLine = false;
                continue;
            }
            if (!inLine)
                ends.push_back(end);
            ends.back() = std::max(ends.back(), end);
            inLine = true;
        }
        return ends;
    }

    DesktopProgram desktop;
};

TEST_F(FavouritePaths, APathAddedIsShownWhole)
{
    ASSERT_TRUE(desktop.Start({}));
    ASSERT_TRUE(OpenFavourites());
    // Each a narrow letter longer than the one before, so that one of them comes within
    // the last few pixels of the column the ones before it made. What the list shows
    // after each addition: a path cut there is whole again once a later one widens the
    // column.
    std::vector<std::vector<int>> shown;
    std::string path = "/srv/notes/plan";
    for (int added = 0; added < 6; ++added, path += "t") {
        ASSERT_TRUE(desktop.ClickInWindow(kFavouriteFiles, kPathFieldX, kPathFieldY));
        desktop.Type(path);
        ASSERT_TRUE(desktop.ClickInWindow(kFavouriteFiles, kAddPathX, kAddPathY));
        DesktopProgram::WaitFor([&] { return TextEnds().size() == static_cast<size_t>(added) + 2; },
                                std::chrono::seconds(20));
        // The column may widen after the row shows, and nothing says when it has.
        desktop.WaitSettled();
        shown.push_back(TextEnds());
    }
    ASSERT_TRUE(desktop.ClickInWindow(kFavouriteFiles, kKeepPathsX, kKeepPathsY));
    ASSERT_TRUE(desktop.WaitForWindowCount(1));

    ASSERT_TRUE(OpenFavourites());
    DesktopProgram::WaitFor([&] { return TextEnds().size() == 7; }, std::chrono::seconds(20));
    const std::vector<int> whole = TextEnds();
    // The column's title and the six paths.
    ASSERT_EQ(whole.size(), 7u);
    for (size_t added = 0; added < shown.size(); ++added)
        EXPECT_EQ(shown[added], std::vector<int>(whole.begin(), whole.begin() + added + 2))
            << "after adding path " << added + 1;
    desktop.Keys({"Escape"});
}

TEST_F(FavouritePaths, AServerFileAddedFromItsPaneKeepsItsUserName)
{
    RemoteSite site(desktop);
    const std::string folder = site.User().Home() + "/docs";
    ::mkdir(folder.c_str(), 0755);
    TempDir::WriteFile(folder + "/plan.txt", "alpha\nbeta\n");
    site.User().HandOver(folder);
    const std::string local = desktop.Home() + "/plan.txt";
    TempDir::WriteFile(local, "alpha\nBETA\n");
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "Harbour")}));
    const std::string address = "ftp://" + site.User().Name() + "@127.0.0.1:" +
                                std::to_string(site.PortOf(RemoteSite::Login::Ftp)) + "/" + folder +
                                "/plan.txt";
    ASSERT_TRUE(desktop.Start({address, local}, site.Environment())) << desktop.Output();
    ASSERT_TRUE(WaitStatusSummary(desktop, "1Block(s)diff")) << StatusSummary(desktop);

    ASSERT_TRUE(OpenFavourites(true));
    ASSERT_TRUE(desktop.ClickInWindow(kFavouriteFiles, kAddFirstX, kAddFirstY));
    ASSERT_TRUE(desktop.ClickInWindow(kFavouriteFiles, kKeepPathsX, kKeepPathsY));
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    // The list as the settings file keeps it, the row's text in hexadecimal.
    DesktopProgram::WaitFor(
        [&] {
            return TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf")
                       .find("Favorite\\ File\\ Paths=") != std::string::npos;
        },
        std::chrono::seconds(20));
    const std::string kept = TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf");
    EXPECT_NE(kept.find("Favorite\\ File\\ Paths=" +
                        orv::ToHexString(wxString::FromUTF8(address)).utf8_string() + "\n"),
              std::string::npos)
        << "the address kept is not " << address << ":\n"
        << kept;
}

} // namespace
