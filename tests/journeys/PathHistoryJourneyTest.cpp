// The paths used before, as a person meets them from one run of the program to the
// next: the folders of a folder comparison are kept in the settings at exit and offered
// in the folder address bar of a later run (its drop-down read off the screen); a file
// in the file history that has gone is asked about, or with "Prompt when file/folder in
// file history does not exist" off, leaves the history without a question. A folder or
// binary file picked from its side's drop-down that has gone is asked about too, only
// Yes takes it out of the history, and either way the side then shows nothing of what
// it held before.
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "journeys/StoredText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

class PathHistory : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    std::string Folder(const std::string& name)
    {
        const std::string path = desktop.Home() + "/" + name;
        ::mkdir(path.c_str(), 0700);
        TempDir::WriteFile(path + "/x.txt", name + "\n");
        return path;
    }

    // One run on args, ended with Ctrl+Q.
    void Run(const std::vector<std::string>& args)
    {
        ASSERT_TRUE(desktop.Start(args)) << desktop.Output();
        ASSERT_TRUE(desktop.WaitSettled());
        Quit();
    }

    void Quit()
    {
        desktop.Keys({"ctrl+q"});
        ASSERT_EQ(desktop.WaitExit(), 0);
    }

    DesktopProgram desktop;
};

TEST_F(PathHistory, FoldersUsedBeforeAreKeptAndOfferedInALaterRun)
{
    const std::string a = Folder("Alpha");
    const std::string b = Folder("Beta");
    Run({a, b});
    EXPECT_NE(SettingsLine(desktop, "History\\ Dir\\ 1\\ Paths").find(StoredText(a)),
              std::string::npos)
        << SettingsLine(desktop, "History\\ Dir\\ 1\\ Paths");
    EXPECT_NE(SettingsLine(desktop, "History\\ Dir\\ 2\\ Paths").find(StoredText(b)),
              std::string::npos);

    const std::string c = Folder("Gamma");
    const std::string d = Folder("Delta");
    ASSERT_TRUE(desktop.Start({c, d})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(559, 237); // the left folder address bar's drop-down button
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string offered = ScreenText(desktop, 230, 250, 350, 110);
    EXPECT_NE(offered.find("Alpha"), std::string::npos) << offered;
    EXPECT_NE(offered.find("Gamma"), std::string::npos) << offered;
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitSettled());
    Quit();
    const std::string kept = SettingsLine(desktop, "History\\ Dir\\ 1\\ Paths");
    EXPECT_NE(kept.find(StoredText(a)), std::string::npos) << kept;
    EXPECT_NE(kept.find(StoredText(c)), std::string::npos) << kept;
}

struct PromptCase
{
    const char* name;
    bool prompt; // "HistoryDoesNotContain"
};

class HistoryPrompt : public PathHistory, public ::testing::WithParamInterface<PromptCase>
{
};

// A file of the history that has gone, typed into the first pane's box again.
TEST_P(HistoryPrompt, AFileThatHasGoneIsAskedAboutAsTheSettingSays)
{
    const std::string gone = desktop.Home() + "/gone.txt";
    const std::string other = desktop.Home() + "/other.txt";
    TempDir::WriteFile(gone, "one\n");
    TempDir::WriteFile(other, "two\n");
    Run({gone, other});
    ASSERT_NE(SettingsLine(desktop, "History\\ File\\ 1\\ Paths").find(StoredText(gone)),
              std::string::npos);
    std::remove(gone.c_str());
    if (!GetParam().prompt) {
        const std::string conf = desktop.OwnFolder() + "/zdx.conf";
        std::string text = TempDir::ReadFile(conf);
        text.replace(text.find("[Settings]\n"), 11, "[Settings]\nHistoryDoesNotContain=false\n");
        TempDir::WriteFile(conf, text);
    }

    const std::string third = desktop.Home() + "/third.txt";
    TempDir::WriteFile(third, "three\n");
    ASSERT_TRUE(desktop.Start({third, other})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(450, 235); // the first pane's path box
    desktop.Keys({"ctrl+a"});
    desktop.Type(gone);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitSettled());
    if (GetParam().prompt) {
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
        desktop.Keys({"alt+y"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1));
    } else {
        EXPECT_EQ(desktop.WindowCount(), 1u) << "a box: " << desktop.ActiveTitle();
    }
    ASSERT_TRUE(desktop.WaitSettled());
    // The first pane shows nothing of third.txt, the status bar nothing of its comparison.
    EXPECT_EQ(desktop.Colours(255, 258, 430, 120).size(), 1u) << "third.txt is still shown";
    const std::string status = ScreenText(desktop, 560, 798, 600, 20);
    EXPECT_EQ(status.find("diff"), std::string::npos) << status;
    Quit();
    EXPECT_EQ(SettingsLine(desktop, "History\\ File\\ 1\\ Paths").find(StoredText(gone)),
              std::string::npos)
        << "the file that went stays in the history";
}

// Where a side's pane and its drop-down button stand, and what it keeps its paths in.
struct SideCase
{
    const char* name;
    bool folders;      // else binary files, compared with -p
    bool yes;          // the answer to the question
    int dropX, dropY;  // the first side's drop-down button
    int rowsX, rowsY;  // the top of the first side's rows
    const char* key;   // the history's setting
    const char* asked; // what the question says
    bool kept;         // the side keeps what it showed (a binary side stays as it was)
};

class GoneSide : public PathHistory, public ::testing::WithParamInterface<SideCase>
{
protected:
    std::string Side(const std::string& name)
    {
        if (GetParam().folders)
            return Folder(name);
        const std::string path = desktop.Home() + "/" + name + ".bin";
        TempDir::WriteFile(path, std::string(600, name[0]) + name);
        return path;
    }
    std::vector<std::string> Args(const std::string& first, const std::string& second)
    {
        if (GetParam().folders)
            return {first, second};
        return {"-p", first, second};
    }
    // The first side's rows show one colour: nothing.
    bool FirstSideEmpty()
    {
        return desktop.Colours(GetParam().rowsX, GetParam().rowsY, 420, 120).size() == 1;
    }
};

TEST_P(GoneSide, APathThatHasGoneIsAskedAboutAndTheSideShowsWhatItsModeKeeps)
{
    const SideCase& side = GetParam();
    const std::string gone = Side("Alpha");
    Run(Args(gone, Side("Beta")));
    ASSERT_NE(SettingsLine(desktop, side.key).find(StoredText(gone)), std::string::npos)
        << SettingsLine(desktop, side.key);
    ASSERT_EQ(std::system(("rm -r '" + gone + "'").c_str()), 0);

    ASSERT_TRUE(desktop.Start(Args(Side("Gamma"), Side("Delta")))) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_FALSE(FirstSideEmpty()) << "Gamma is not shown";
    desktop.Click(side.dropX, side.dropY);
    ASSERT_TRUE(desktop.WaitSettled());
    // The list drops down once the toolkit gets to it: a loaded machine takes a while.
    std::vector<ScreenWord> offered;
    const auto isAlpha = [](const ScreenWord& word) {
        return word.text.find("Alpha") != std::string::npos;
    };
    DesktopProgram::WaitFor(
        [&] {
            offered = ReadScreenWords(desktop, side.dropX - 350, side.dropY + 10, 360, 110, true);
            return std::any_of(offered.begin(), offered.end(), isAlpha);
        },
        std::chrono::seconds(20));
    const auto entry = std::find_if(offered.begin(), offered.end(), isAlpha);
    ASSERT_NE(entry, offered.end()) << "Alpha is not offered";
    desktop.Click(entry->CentreX(), entry->CentreY());
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
    ASSERT_TRUE(desktop.WaitSettled());
    const DesktopProgram::Geometry box = desktop.ActiveGeometry();
    // The box's first line stands at the top of its client area.
    std::string said = DialogText(desktop, box.x, box.y - 30, box.width, box.height, 6);
    EXPECT_NE(said.find(side.asked), std::string::npos) << said;
    EXPECT_NE(said.find("remove this filepath from the history"), std::string::npos) << said;
    desktop.Keys({side.yes ? "alt+y" : "alt+n"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(FirstSideEmpty(), !side.kept) << (side.kept ? "Gamma is gone" : "Gamma stays");
    // A side that stays keeps its comparison's summary in the status bar.
    const std::string status = ScreenText(desktop, 560, 798, 600, 20);
    EXPECT_EQ(status.find("diff") == std::string::npos, !side.kept) << status;
    Quit();
    EXPECT_EQ(SettingsLine(desktop, side.key).find(StoredText(gone)) == std::string::npos, side.yes)
        << SettingsLine(desktop, side.key);
}

INSTANTIATE_TEST_SUITE_P(
    PathHistoryJourney, GoneSide,
    ::testing::Values(SideCase{"FolderYes", true, true, 559, 237, 232, 290,
                               "History\\ Dir\\ 1\\ Paths", "Cannot find the specified folder",
                               false},
                      SideCase{"FolderNo", true, false, 559, 237, 232, 290,
                               "History\\ Dir\\ 1\\ Paths", "Cannot find the specified folder",
                               false},
                      SideCase{"BinaryYes", false, true, 585, 237, 232, 290,
                               "History\\ File\\ 1\\ Paths", "Cannot open file", true},
                      SideCase{"BinaryNo", false, false, 585, 237, 232, 290,
                               "History\\ File\\ 1\\ Paths", "Cannot open file", true}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(PathHistoryJourney, HistoryPrompt,
                         ::testing::Values(PromptCase{"Asked", true},
                                           PromptCase{"NotAsked", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
