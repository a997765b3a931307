// The paths a side's box offers, as a person keeps and clears them: "<clear history>"
// and Yes empties the side's history for good (the settings file at once, the next run's
// list); a path typed that opens nothing and was never listed leaves the box empty once
// it is said; a folder comparison's Flip Frames puts each side's new folder on top of its
// box's list.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The settings store keeps a text as the upper-case hexadecimal of its UTF-8 bytes.
std::string InHex(const std::string& text)
{
    std::string hex;
    char two[3];
    for (const unsigned char c : text) {
        std::snprintf(two, sizeof two, "%02X", c);
        hex += two;
    }
    return hex;
}

// On the 1400 by 900 screen: a text session's first path box and its drop-down button,
// a folder session's first drop-down button, the Layout menu and its Flip Frames.
constexpr int kTextBoxX = 449, kTextBoxY = 235;
constexpr int kTextDropX = 550, kTextDropY = 237;
constexpr int kFolderDropX = 559, kFolderDropY = 237;
constexpr int kLayoutMenuX = 598, kLayoutMenuY = 132, kFlipItemX = 636, kFlipItemY = 208;

class PaneHistory : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }
    void TearDown() override
    {
        if (HasFailure())
            desktop.Shot(std::string(::testing::TempDir()) + "/pane-history.png");
    }

    std::string HomeFile(const std::string& name)
    {
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, name + "\n");
        return path;
    }
    std::string Stored(const std::string& key)
    {
        const std::string text = TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf");
        const size_t at = text.find("\n" + key + "=");
        return at == std::string::npos ? std::string()
                                       : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    }
    void Quit()
    {
        desktop.Keys({"ctrl+q"});
        ASSERT_EQ(desktop.WaitExit(), 0);
    }
    // The drop-down list of the box whose button is at x, y, read once it shows what is
    // expected: its lines, top first (the list is light, its chosen row too).
    std::string DroppedList(int x, int y, const std::string& expected)
    {
        desktop.Click(x, y);
        EXPECT_TRUE(desktop.WaitForMenu());
        std::string lines;
        DesktopProgram::WaitFor(
            [&] {
                lines = DialogText(desktop, x - 340, y + 14, 350, 100, 6);
                return lines.find(expected) != std::string::npos;
            },
            std::chrono::seconds(20));
        return lines;
    }

    DesktopProgram desktop;
};

TEST_F(PaneHistory, ClearHistoryEmptiesTheSidesHistoryForGood)
{
    const std::string a = HomeFile("Apple.txt"), b = HomeFile("Berry.txt");
    ASSERT_TRUE(desktop.Start({a, b})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    Quit();
    ASSERT_NE(Stored("History\\ File\\ 1\\ Paths").find(InHex(a)), std::string::npos);

    const std::string c = HomeFile("Cherry.txt"), d = HomeFile("Date.txt");
    ASSERT_TRUE(desktop.Start({c, d})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string listed = DroppedList(kTextDropX, kTextDropY, "clear");
    ASSERT_NE(listed.find("Apple"), std::string::npos) << listed;
    // Cherry, Apple, then the clear command.
    desktop.Keys({"Down", "Down", "Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_NE(FrontBoxText(desktop).find("clear history"), std::string::npos);
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());
    // Cleared: so in the file, at once.
    std::string stored = Stored("History\\ File\\ 1\\ Paths");
    EXPECT_EQ(stored.find(InHex(a)), std::string::npos) << stored;
    Quit();
    stored = Stored("History\\ File\\ 1\\ Paths");
    EXPECT_EQ(stored.find(InHex(a)), std::string::npos) << stored;
    EXPECT_EQ(stored.find(InHex(c)), std::string::npos) << stored;

    const std::string e = HomeFile("Elder.txt");
    ASSERT_TRUE(desktop.Start({e, d})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string offered = DroppedList(kTextDropX, kTextDropY, "Elder");
    EXPECT_NE(offered.find("Elder"), std::string::npos) << offered;
    EXPECT_EQ(offered.find("Apple"), std::string::npos) << offered;
    EXPECT_EQ(offered.find("Cherry"), std::string::npos) << offered;
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForNoMenu());
}

TEST_F(PaneHistory, AMissingPathNeverListedLeavesTheBoxEmpty)
{
    const std::string a = HomeFile("Apple.txt"), b = HomeFile("Berry.txt");
    ASSERT_TRUE(desktop.Start({a, b})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(kTextBoxX, kTextBoxY);
    desktop.Keys({"ctrl+a"});
    desktop.Type(desktop.Home() + "/Nowhere.txt");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialog("ZandolinX Error!")) << desktop.ActiveTitle();
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("ZandolinX Error!"));
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(kTextBoxX, kTextBoxY); // the box whole, as it shows with the focus
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string field = ScreenText(desktop, 340, 222, 240, 26);
    EXPECT_EQ(field.find("Nowhere"), std::string::npos) << field;
    EXPECT_EQ(field.find("Apple"), std::string::npos) << field;
}

TEST_F(PaneHistory, FlipFramesPutsEachSidesNewFolderOnTopOfItsList)
{
    const std::string alphaDir = desktop.Home() + "/Alpha", betaDir = desktop.Home() + "/Beta";
    BuildTree(alphaDir, {TreeFile("x.txt", "a\n")});
    BuildTree(betaDir, {TreeFile("x.txt", "b\n")});
    ASSERT_TRUE(desktop.Start({alphaDir, betaDir})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(kLayoutMenuX, kLayoutMenuY);
    ASSERT_TRUE(desktop.WaitForMenu());
    desktop.Click(kFlipItemX, kFlipItemY);
    ASSERT_TRUE(desktop.WaitForNoMenu());
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string listed = DroppedList(kFolderDropX, kFolderDropY, "Beta");
    const size_t beta = listed.find("Beta"), alpha = listed.find("Alpha");
    ASSERT_NE(beta, std::string::npos) << listed;
    ASSERT_NE(alpha, std::string::npos) << listed;
    EXPECT_LT(beta, alpha) << listed;
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForNoMenu());
}

} // namespace
