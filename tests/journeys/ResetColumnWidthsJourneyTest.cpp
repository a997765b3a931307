// Reset Column Widths as a person uses it, with the columns not fitted to their
// contents (a preference): a column widened by dragging its title's border keeps its
// width over a refresh, and Reset Column Widths, put in the View menu, brings the
// laid-out widths back. The widths are read off the screen: where a column's title
// stands in the header.
#include "journeys/StatusBarStop.h"
#include "journeys/TesseractReads.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

// The left pane's header in the window as it opens; the border between its name and
// size columns lies just before the size title.
constexpr int kLeftHeaderX = 232, kLeftHeaderY = 264, kLeftHeaderWidth = 460,
              kLeftHeaderHeight = 20;
constexpr int kBorderBeforeTitle = 4, kBorderY = 274;
constexpr int kScale = 3;

// Where the word starts on the screen in the left pane's header; -1 when it is not read.
int TitleX(DesktopProgram& desktop, const std::string& word)
{
    std::istringstream rows(
        TesseractReads(desktop, kLeftHeaderX, kLeftHeaderY, kLeftHeaderWidth, kLeftHeaderHeight,
                       {"-depth", "16", "-resize", std::to_string(kScale * 100) + "%",
                        "-colorspace", "Gray", "-negate"},
                       {"--psm", "6", "tsv"}));
    // level page block paragraph line word left top width height confidence text
    std::string row;
    while (std::getline(rows, row)) {
        std::istringstream fields(row);
        std::string field[12];
        for (std::string& f : field)
            std::getline(fields, f, '\t');
        if (field[11] == word)
            return kLeftHeaderX + std::stoi(field[6]) / kScale;
    }
    return -1;
}

// The settings and menus the program writes on its first run, changed as a person
// changes them: the columns not fitted, Reset Column Widths at the end of View.
void PrepareOwnFiles(DesktopProgram& desktop)
{
    ASSERT_TRUE(desktop.Start({}));
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0);
    const std::string settings = desktop.OwnFolder() + "/zdx.conf";
    std::string text = TempDir::ReadFile(settings);
    const std::string display = "[Display]\n";
    const size_t at = text.find(display);
    ASSERT_NE(at, std::string::npos) << text;
    text.insert(at + display.size(),
                "Automatically\\ resize\\ columns\\ to\\ fit\\ the\\ contents=false\n");
    TempDir::WriteFile(settings, text);
    const std::string menus = desktop.OwnFolder() + "/MenuConfig.xml";
    std::string menu = TempDir::ReadFile(menus);
    const std::string go = "<CommandItem IDName =\"ID_VIEW_GO\" />";
    const size_t goAt = menu.find(go);
    ASSERT_NE(goAt, std::string::npos);
    menu.insert(goAt + go.size(), "\n    <CommandItem IDName =\"ID_NOGRP_RESET_COLUMN_WIDTH\" />");
    TempDir::WriteFile(menus, menu);
}

TEST(ResetColumnWidthsJourney, BringsADraggedColumnBack)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_NO_FATAL_FAILURE(PrepareOwnFiles(desktop));
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    BuildTree(left, {TreeFile("notes.txt", "one\n"), TreeFile("docs/readme.txt", "same\n")});
    BuildTree(right, {TreeFile("notes.txt", "two\n"), TreeFile("docs/readme.txt", "same\n")});
    ASSERT_TRUE(desktop.Start({left, right}));
    // The comparison has ended once the status bar counts the rows.
    std::string status;
    WaitForStatusWords(desktop, "Number of lines", status);
    DesktopProgram::WaitFor([&] { return TitleX(desktop, "Size") > 0; }, std::chrono::seconds(20));
    const int laidOut = TitleX(desktop, "Size");
    ASSERT_GT(laidOut, 0) << "no Size title read";
    const int borderX = laidOut - kBorderBeforeTitle;

    desktop.Tool({"xdotool",
                  "mousemove",
                  std::to_string(borderX),
                  std::to_string(kBorderY),
                  "mousedown",
                  "1",
                  "sleep",
                  "0.3",
                  "mousemove",
                  std::to_string(borderX + 50),
                  std::to_string(kBorderY),
                  "sleep",
                  "0.2",
                  "mousemove",
                  std::to_string(borderX + 100),
                  std::to_string(kBorderY),
                  "sleep",
                  "0.3",
                  "mouseup",
                  "1"});
    DesktopProgram::WaitFor([&] { return TitleX(desktop, "Size") > laidOut + 80; },
                            std::chrono::seconds(20));
    desktop.Keys({"ctrl+r"}); // Refresh keeps a width the user gave
    // The rows come again as they were: the program is let end the comparison.
    ASSERT_TRUE(desktop.WaitSettled());
    const int widened = TitleX(desktop, "Size");
    EXPECT_GT(widened, laidOut + 80) << "the drag did not widen the name column";

    // View > Reset Column Widths, its last item.
    ASSERT_TRUE(desktop.OpenMenuBar("alt+v")) << "no View menu";
    ASSERT_TRUE(desktop.ChooseMenuItem({"Up", "Return"}));
    DesktopProgram::WaitFor([&] { return std::abs(TitleX(desktop, "Size") - laidOut) <= 4; },
                            std::chrono::seconds(20));
    const int reset = TitleX(desktop, "Size");
    EXPECT_NEAR(reset, laidOut, 4);
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/reset-column-widths.png");

    // The request was taken: it is not left for the next run.
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0);
    EXPECT_EQ(TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf").find("ResetColumnWidth=true"),
              std::string::npos);
}

} // namespace
