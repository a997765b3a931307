// What the Find Duplicates window shows of long paths and dates, and how it titles its
// boxes, as a person reads them: a search folder longer than its list and two copies of
// one file deep below it. The list and the rows show the paths' ends, middle folders
// given up, and the pointer resting on a row shows its whole path; the dates show down
// to their seconds in the column beside the sizes; a refusal is titled with the
// window's name. What the lists show is read off the screen.
#include "journeys/FindDuplicatesWindow.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

const std::string kMiddle = "the_second_long_folder_name_of_the_tree";

class FindDuplicatesShownJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        folder = desktop.Home() + "/deep/the_first_long_folder_name_of_the_tree/" + kMiddle +
                 "/and_a_third_one_below_it/end_of_the_search_folder";
        ProgramOutput({"mkdir", "-p", "--", folder + "/first_copy", folder + "/second_copy"});
        for (const char* copy : {"/first_copy", "/second_copy"})
            TempDir::WriteFile(folder + copy + "/same.txt", "the same bytes\n");
        CompareContentsOnly(desktop);
        window.AskThrough(&accessibility);
        ASSERT_TRUE(desktop.Start({}, accessibility.Environment()));
        ASSERT_TRUE(window.Open());
    }
    // The folders list's first row.
    std::string FirstFolderRow()
    {
        return ScreenLine(desktop, window.x + 5, window.y + 93, 610, 22);
    }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    FindDuplicatesWindow window{desktop};
    std::string folder;
};

TEST_F(FindDuplicatesShownJourney, LongPathsShowTheirEndsAndWholeAsTooltipDatesTheirSeconds)
{
    window.AddFolder(folder);
    std::string row;
    DesktopProgram::WaitFor(
        [&] {
            row = FirstFolderRow();
            return row.find("end_of_the_search_folder") != std::string::npos;
        },
        std::chrono::seconds(10));
    window.Keep("long-folder");
    EXPECT_NE(row.find("end_of_the_search_folder"), std::string::npos) << row;
    EXPECT_EQ(row.find(kMiddle), std::string::npos) << row;

    // The pointer rests on the row: its whole path shows beside it.
    desktop.Tool(
        {"xdotool", "mousemove", std::to_string(window.x + 300), std::to_string(window.y + 100)});
    desktop.Tool(
        {"xdotool", "mousemove", std::to_string(window.x + 310), std::to_string(window.y + 104)});
    std::string tip;
    const bool shown = DesktopProgram::WaitFor(
        [&] {
            tip = ScreenText(desktop, window.x, window.y + 110, 800, 80);
            return tip.find(kMiddle) != std::string::npos;
        },
        std::chrono::seconds(10));
    window.Keep("folder-tooltip");
    EXPECT_TRUE(shown) << "no whole path beside the row: " << tip;

    ASSERT_EQ(window.Search(1).size(), 1u) << desktop.Output();
    window.Locations();
    window.Keep("long-rows");
    EXPECT_GE(window.RowOf("first_copy/same.txt"), 0) << window.LocationsShown();
    EXPECT_GE(window.RowOf("second_copy/same.txt"), 0) << window.LocationsShown();
    // Beside the path and the size the created time reads to its seconds.
    const std::regex seconds("[0-9]:[0-9][0-9]:[0-9][0-9]");
    const std::string first = window.RowText(0);
    EXPECT_TRUE(std::regex_search(first, seconds)) << first;
}

TEST_F(FindDuplicatesShownJourney, ItsRefusalsAreTitledWithTheWindowsName)
{
    window.Keep("no-folder");
    desktop.Keys({"alt+s"});
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no refusal";
    desktop.WaitSettled();
    EXPECT_NE(window.BoxText().find("Please specify a folder path to search."), std::string::npos)
        << window.BoxText();
    EXPECT_EQ(desktop.ActiveTitle(), "Find Duplicates");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2));
}

} // namespace
