// Files of a folder comparison marked from their row's menu. A marked row takes the
// theme's mark fill in both panes, as a folder opens and closes, after Expand All and
// in a theme chosen from the View menu. Marked and hidden, then the panes flipped from
// the Layout menu: the hidden file stays hidden, the status bar still counts one hidden
// item, and Show Hidden brings its row back on the other side. The flip's tab names the
// sides in their new order.
#include "journeys/MenuWords.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <string>

namespace {

constexpr int kFlipRowX = 300, kFlipFirstFileRowY = 315, kFlipRowPitch = 19;
// The status bar's line: the hidden-item count stands after the first field's words,
// which end where they end.
constexpr int kFlipStatusX = 205, kFlipStatusY = 798, kFlipStatusWidth = 1000;
constexpr int kFlipRowsLeft = 226, kFlipRowsTop = 286, kFlipRowsWidth = 460, kFlipRowsHeight = 80;
// Enabled entries of a file row's menu of a 2-way comparison, counted from its top (the
// keys pass over disabled ones): Open in Pellmark, two merges, Accept All, then Mark,
// Reset Marked and Hide Marked while a row is marked, and Show Hidden right after Mark
// once the marked row is hidden.
constexpr int kFlipMarkEntry = 5, kFlipHideMarkedEntry = 7, kFlipShowHiddenEntry = 6;
// A blank stretch of a row between its name and its size, in each pane.
constexpr int kFlipLeftBlankX = 345, kFlipRightBlankX = 812, kFlipBlankWidth = 50;
// The expander of the folder row below the three files.
constexpr int kFlipExpanderX = 253;
constexpr int kFlipTabsX = 226, kFlipTabsY = 197, kFlipTabsWidth = 400, kFlipTabsHeight = 20;

class FolderHiddenFlipJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        const std::string left = desktop.Home() + "/release", right = desktop.Home() + "/nightly";
        std::filesystem::create_directories(left);
        std::filesystem::create_directories(right);
        for (const char* name : {"alpha.txt", "beta.txt", "gamma.txt"}) {
            TempDir::WriteFile(left + "/" + name, std::string(name) + "\n");
            TempDir::WriteFile(right + "/" + name, std::string(name) + "\n");
        }
        for (const std::string& side : {left, right}) {
            std::filesystem::create_directories(side + "/sub");
            TempDir::WriteFile(side + "/sub/inner.txt", "inner\n");
        }
        TempDir::WriteFile(right + "/beta.txt", "beta, rebuilt\n");
        desktop.PresetSettings("SelectedTheme=" + Hex(kFirstTheme) + "\n");
        ASSERT_TRUE(desktop.Start({left, right}));
        std::string rows;
        WaitUntilReads([&] { return Rows(); }, "gamma", rows);
    }

    // The menu of the row, the entry that many steps down, and Return.
    void RowMenu(int row, int entry)
    {
        const int y = kFlipFirstFileRowY + row * kFlipRowPitch;
        desktop.Click(kFlipRowX, y);
        ASSERT_TRUE(desktop.OpenContextMenuAt(kFlipRowX, y)) << "no row menu";
        std::vector<std::string> keys(static_cast<size_t>(entry), "Down");
        keys.push_back("Return");
        ASSERT_TRUE(desktop.ChooseMenuItem(keys));
    }

    // Layout > Flip Frames, and the tab names the sides the other way round.
    void FlipFrames()
    {
        ASSERT_TRUE(OpenMenuByTitle(desktop, "Layout")) << "no Layout menu";
        ASSERT_TRUE(ClickMenuItem(desktop, "Flip Frames")) << "no Flip Frames";
        std::string tabs;
        WaitUntilReads([&] { return Tabs(); }, "nightly|release", tabs);
    }

    std::string HiddenStatus()
    {
        return ScreenLine(desktop, kFlipStatusX, kFlipStatusY, kFlipStatusWidth, 20);
    }
    std::string Rows()
    {
        return ScreenText(desktop, kFlipRowsLeft, kFlipRowsTop, kFlipRowsWidth, kFlipRowsHeight);
    }
    // The tab strip's words run together: read off the screen, their blanks vary.
    std::string Tabs()
    {
        std::string tabs =
            ScreenLine(desktop, kFlipTabsX, kFlipTabsY, kFlipTabsWidth, kFlipTabsHeight);
        tabs.erase(std::remove(tabs.begin(), tabs.end(), ' '), tabs.end());
        return tabs;
    }

    static std::string Hex(const std::string& text)
    {
        std::string hex;
        for (const unsigned char c : text) {
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02X", c);
            hex += digits;
        }
        return hex;
    }
    // "#RRGGBB" of the folder mark colour of a built-in theme's file.
    static std::string MarkColour(const std::string& theme)
    {
        const std::string text = TempDir::ReadFile(std::string(ZD_SOURCE_DIR) +
                                                   "/resources/themes/" + theme + ".xe-theme");
        std::smatch found;
        if (!std::regex_search(
                text, found,
                std::regex("<Color ID=\"ID_FOLDER_MARKED\" Value=\"(#[0-9A-Fa-f]{6})\"")))
            return "";
        std::string colour = found[1];
        for (char& c : colour)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return colour;
    }
    // The commonest colour of a blank stretch of a row (0: alpha.txt) in a pane.
    std::string Fill(int pane, int row)
    {
        const int y = kFlipFirstFileRowY + row * kFlipRowPitch - 3;
        std::string most;
        int count = 0;
        for (const auto& [colour, pixels] :
             desktop.Colours(pane == 0 ? kFlipLeftBlankX : kFlipRightBlankX, y, kFlipBlankWidth, 6))
            if (pixels > count) {
                most = colour;
                count = pixels;
            }
        return most;
    }
    // Waits until the rows of beta.txt show colour in both panes.
    void WaitBetaMarked(const std::string& colour)
    {
        DesktopProgram::WaitFor([&] { return Fill(0, 1) == colour && Fill(1, 1) == colour; },
                                std::chrono::seconds(20));
    }
    // The rows of beta.txt are marked, gamma.txt's are not, in both panes.
    void ExpectBetaMarked(const std::string& colour, const std::string& when)
    {
        for (int pane : {0, 1}) {
            EXPECT_EQ(Fill(pane, 1), colour) << when << ", pane " << pane;
            EXPECT_NE(Fill(pane, 2), colour) << when << ", pane " << pane;
        }
    }

    static constexpr const char* kFirstTheme = "Midnight";
    static constexpr const char* kSecondTheme = "Espresso";

    DesktopProgram desktop;
};

TEST_F(FolderHiddenFlipJourney, AMarkedRowTakesTheThemesMarkFill)
{
    const std::string first = MarkColour(kFirstTheme), second = MarkColour(kSecondTheme);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    ASSERT_NE(first, second);
    ASSERT_NO_FATAL_FAILURE(RowMenu(1, kFlipMarkEntry)); // beta.txt
    // Another row chosen, so beta.txt's shows its own fill.
    desktop.Click(kFlipRowX, kFlipFirstFileRowY);
    WaitBetaMarked(first);
    ExpectBetaMarked(first, "marked");

    // The folder row below opened from its expander: the rows are filled again.
    desktop.Click(kFlipExpanderX, kFlipFirstFileRowY + 3 * kFlipRowPitch);
    const auto shown = [&] {
        return ScreenText(desktop, kFlipRowsLeft, kFlipRowsTop, kFlipRowsWidth, 6 * kFlipRowPitch);
    };
    std::string opened;
    WaitUntilReads(shown, "inner", opened);
    ASSERT_NE(opened.find("inner"), std::string::npos) << opened;
    ExpectBetaMarked(first, "after a folder opened");
    desktop.Keys({"shift+ctrl+x"}); // View > Expand All
    // The open folder stays as it is: the program is let end the command.
    ASSERT_TRUE(desktop.WaitSettled());
    ExpectBetaMarked(first, "after Expand All");
    desktop.Click(kFlipExpanderX, kFlipFirstFileRowY + 3 * kFlipRowPitch);
    DesktopProgram::WaitFor([&] { return shown().find("inner") == std::string::npos; },
                            std::chrono::seconds(20));
    ExpectBetaMarked(first, "after the folder closed");

    // View > Themes, past Manage Themes and the themes before it in the list.
    ASSERT_TRUE(desktop.OpenMenuBar("alt+v")) << "no View menu";
    ASSERT_TRUE(desktop.OpenSubmenu({"Right"})) << "no Themes menu";
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Return"}));
    WaitBetaMarked(second);
    ExpectBetaMarked(second, std::string("in ") + kSecondTheme);
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/folder-marked-fill.png");
}

TEST_F(FolderHiddenFlipJourney, TheTabNamesTheSidesInTheirOrderAfterAFlip)
{
    ASSERT_NE(Tabs().find("release|nightly"), std::string::npos) << Tabs();
    ASSERT_NO_FATAL_FAILURE(FlipFrames());
    EXPECT_NE(Tabs().find("nightly|release"), std::string::npos) << Tabs();
    // The panes show the sides so too.
    EXPECT_NE(ScreenLine(desktop, kFlipRowsLeft, 225, kFlipRowsWidth, 20).find("nightly"),
              std::string::npos);
}

TEST_F(FolderHiddenFlipJourney, AHiddenFileStaysHiddenAndCountedOnceAfterAFlip)
{
    ASSERT_NO_FATAL_FAILURE(RowMenu(1, kFlipMarkEntry)); // beta.txt
    ASSERT_NO_FATAL_FAILURE(RowMenu(0, kFlipHideMarkedEntry));
    std::string hidden;
    WaitUntilReads([&] { return HiddenStatus(); }, "Hidden: 1", hidden);
    ASSERT_NE(HiddenStatus().find("Hidden: 1"), std::string::npos) << HiddenStatus();
    ASSERT_EQ(Rows().find("beta"), std::string::npos) << Rows();

    ASSERT_NO_FATAL_FAILURE(FlipFrames());
    EXPECT_NE(HiddenStatus().find("Hidden: 1"), std::string::npos) << HiddenStatus();
    EXPECT_EQ(Rows().find("beta"), std::string::npos) << Rows();

    ASSERT_NO_FATAL_FAILURE(RowMenu(0, kFlipShowHiddenEntry));
    std::string rows;
    WaitUntilReads([&] { return Rows(); }, "beta", rows);
    EXPECT_EQ(HiddenStatus().find("Hidden"), std::string::npos) << HiddenStatus();
    EXPECT_NE(Rows().find("beta"), std::string::npos) << Rows();
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/folder-hidden-flip.png");
}

} // namespace
