// What the Find Duplicates window shows of long paths and dates, and how it titles its
// boxes, as a person reads them: a search folder longer than its list and two copies of
// one file deep below it. The list and the rows show the paths' ends, middle folders
// given up, and the pointer resting on a row shows its whole path; the dates show down
// to their seconds in the column beside the sizes; a refusal is titled with the
// window's name. What the lists show is read off the screen.
#include "journeys/FindDuplicatesWindow.h"
#include "journeys/ScreenReading.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

namespace {

const std::string kMiddle = "the_second_long_folder_name_of_the_tree";

// The text without the blanks and underscores a screen reading may take one for the
// other, or drop.
std::string WithoutBlanks(std::string text)
{
    text.erase(
        std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '_'; }),
        text.end());
    return text;
}

bool Reads(const std::string& text, const std::string& part)
{
    return WithoutBlanks(text).find(WithoutBlanks(part)) != std::string::npos;
}

// Whether a row of the locations list reads part, each row read at two scales.
bool SomeRowReads(FindDuplicatesWindow& window, const std::string& part)
{
    for (const int scale : {300, 400})
        for (int row = 0; row < FindDuplicatesWindow::kRowsRead; ++row)
            if (Reads(window.RowText(row, scale), part))
                return true;
    return false;
}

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
    // The folders list's first row, read each time in another way: one reading may take
    // a letter of a long path for another.
    std::string FirstFolderRow()
    {
        const int x = window.x + 5, y = window.y + 93;
        return ++m_rowReadings % 2 ? ScreenLine(desktop, x, y, 610, 22)
                                   : DialogText(desktop, x, y, 610, 22, 7);
    }
    int m_rowReadings = 0;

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
            return Reads(row, "end_of_the_search_folder");
        },
        std::chrono::seconds(10));
    window.Keep("long-folder");
    EXPECT_TRUE(Reads(row, "end_of_the_search_folder")) << row;
    EXPECT_FALSE(Reads(row, kMiddle)) << row;

    // The pointer rests on the row: its whole path shows beside it.
    desktop.Tool(
        {"xdotool", "mousemove", std::to_string(window.x + 300), std::to_string(window.y + 100)});
    desktop.Tool(
        {"xdotool", "mousemove", std::to_string(window.x + 310), std::to_string(window.y + 104)});
    std::string tip;
    const bool shown = DesktopProgram::WaitFor(
        [&] {
            tip = ScreenText(desktop, window.x, window.y + 110, 800, 80);
            return Reads(tip, kMiddle);
        },
        std::chrono::seconds(10));
    window.Keep("folder-tooltip");
    EXPECT_TRUE(shown) << "no whole path beside the row: " << tip;

    ASSERT_EQ(window.Search(1).size(), 1u) << desktop.Output();
    window.Locations();
    window.Keep("long-rows");
    EXPECT_TRUE(SomeRowReads(window, "first_copy/same.txt")) << window.LocationsShown();
    EXPECT_TRUE(SomeRowReads(window, "second_copy/same.txt")) << window.LocationsShown();
    // Beside the path and the size the created time reads to its seconds, once the list
    // is turned sideways to it as a person turns it: the columns are wider than the list.
    desktop.Tool({"xdotool", "mousemove", std::to_string(window.x + 500),
                  std::to_string(window.y + 160), "click", "--repeat", "6", "7"});
    ASSERT_TRUE(desktop.WaitSettled());
    const std::regex seconds("[0-9]:[0-9][0-9]:[0-9][0-9]");
    const std::string first = window.RowText(0);
    EXPECT_TRUE(std::regex_search(first, seconds)) << first;
}

// The x of the locations list's header word that holds part, -1 when none does.
int HeaderX(DesktopProgram& desktop, const FindDuplicatesWindow& window, const std::string& part)
{
    for (const ScreenWord& word :
         ReadScreenWords(desktop, window.x + 255, window.y + 55, 476, 20, true))
        if (word.text.find(part) != std::string::npos)
            return word.x;
    return -1;
}

// Two copies of a file of exactly 1024 KB: the row says so in KB. Hiding the Size
// column from the header's menu gives its room to the Path column: the dates stay where
// they were.
TEST_F(FindDuplicatesShownJourney, AMebibyteIsSizedInKilobytesAndAHiddenColumnsRoomGoesToThePath)
{
    const std::string big = desktop.Home() + "/big";
    const std::string bytes(1048576, 'z');
    ProgramOutput({"mkdir", "-p", "--", big});
    for (const char* name : {"/one.bin", "/two.bin"})
        TempDir::WriteFile(big + name, bytes);
    window.AddFolder(big);
    ASSERT_EQ(window.Search(1).size(), 1u) << desktop.Output();
    window.Locations();
    window.Keep("mebibyte");
    EXPECT_TRUE(SomeRowReads(window, "1024.00 KB")) << window.RowText(0);

    const int created = HeaderX(desktop, window, "Created");
    const int size = HeaderX(desktop, window, "Size");
    ASSERT_GE(created, 0);
    ASSERT_GE(size, 0);
    desktop.Tool({"xdotool", "mousemove", std::to_string(size + 10), std::to_string(window.y + 65),
                  "click", "3"});
    desktop.WaitSettled();
    desktop.Keys({"Down", "Down", "Return"}); // Path, Size
    desktop.WaitSettled();
    window.Keep("size-hidden");
    EXPECT_EQ(HeaderX(desktop, window, "Size"), -1) << "the Size column still shows";
    EXPECT_NEAR(HeaderX(desktop, window, "Created"), created, 3);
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
