// A folder window as a person looks at it: the program started on two folders, its
// window maximised, its status bar and each pane's header and rows read off the screen.
#pragma once

#include "ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The main window once maximised: its status bar, and each pane's header and rows.
constexpr int kStatusBarY = 879, kStatusBarHeight = 20;
constexpr int kHeaderY = 162, kHeaderHeight = 22;
constexpr int kRowsY = 185, kRowsHeight = 100;
constexpr int kLeftPaneLeft = 25, kRightPaneLeft = 705, kPaneWidth = 660;
// The " Sync Folders" box: its bar stands lower in a comparison than in a synchronisation.
constexpr int kBoxX = 40, kBoxYComparing = 839, kBoxYSynchronising = 828;
// The title bar of the window as it opens.
constexpr int kTitleX = 714, kTitleY = 110;

// A licence file as two checkouts hold it.
inline const std::string kLicence = "GNU GENERAL PUBLIC LICENSE\nVersion 2, June 1991\n";

class FolderWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        left = desktop.Home() + "/checkout a";
        right = desktop.Home() + "/checkout b";
    }

    // The program on the two folders with options before them, its window maximised
    // with a double click on its title, as a person makes room for the columns; done once
    // the status bar at the screen's foot counts the rows.
    void Open(std::vector<std::string> options)
    {
        options.push_back(left);
        options.push_back(right);
        ASSERT_TRUE(desktop.Start(options));
        desktop.DoubleClick(kTitleX, kTitleY);
        std::string status;
        WaitUntilReads([&] { return Status(); }, "Number of lines", status);
    }

    std::string Status() { return ScreenText(desktop, 0, kStatusBarY, 1400, kStatusBarHeight); }
    std::string Header(int paneX)
    {
        return ScreenText(desktop, paneX, kHeaderY, kPaneWidth, kHeaderHeight);
    }
    std::string Rows(int paneX)
    {
        return ScreenText(desktop, paneX, kRowsY, kPaneWidth, kRowsHeight);
    }
    // The rows are shown again in the other mode, the same rows: nothing tells when.
    void ClickSyncBox(int y)
    {
        desktop.Click(kBoxX, y);
        ASSERT_TRUE(desktop.WaitSettled());
    }

    DesktopProgram desktop;
    std::string left;
    std::string right;
};
