// In the Toolbar Customization a move leaves the moved item chosen; the row the person
// clicks next is then the only one chosen, so the next removal, move or addition of a
// command or a separator takes that row alone. The main toolbar shows the result after
// OK, and the toolbar file holds it.
#include "journeys/PreferencesWindow.h"
#include "journeys/ScreenReading.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// With "About" in the Find Command box the command list offers About ZandolinX... and,
// sorted after it, the separator.
constexpr int kAboutRow = 0, kSeparatorRow = 1;

struct ItemPlaceCase
{
    const char* name;
    std::vector<PreferencesSpot> clicks;
    // The main toolbar's first items after OK, "|" for a separator.
    std::vector<std::string> items;
};

void PrintTo(const ItemPlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

// The items of the toolbar file's main toolbar, in order: command names and "|".
std::vector<std::string> MainToolbarFile(const std::string& file)
{
    std::vector<std::string> items;
    std::istringstream lines(file);
    bool inMain = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("<ToolBarName ", 0) == 0)
            inMain = line.find("Label=\"Main\"") != std::string::npos;
        else if (!inMain)
            continue;
        else if (line.rfind("<Separator", 0) == 0)
            items.push_back("|");
        else if (const auto start = line.find("IDName =\""); start != std::string::npos)
            items.push_back(line.substr(start + 9, line.find('"', start + 9) - start - 9));
    }
    return items;
}

// The strip of the main window, from its top, that shows the tools' labels.
constexpr int kLabelsTop = 32, kLabelsHeight = 24;

// A word of each tool's label the toolbar shows, by command name.
const std::pair<const char*, const char*> kLabelWords[] = {
    {"ID_NEW_SESSION", "Session"},
    {"ID_FILE_FIND_DUPLICATES", "Duplicates"},
    {"ID_FILE_PRINT_PREVIEW", "Preview"},
    {"ID_FILE_PRINT_RESULT", "Result"},
    {"ID_VIEW_ALL", "All"},
    {"ID_VIEW_DIFFERENCES", "Differences"},
    {"ID_VIEW_MATCHING", "Matching"},
    {"ID_VIEW_REFRESH", "Refresh"},
    {"ID_HELP_ABOUT", "andolin"},
    {"ID_NOGRP_STOP_COMPARE", "Stop"},
};

// The words of kLabelWords the main window's toolbar shows under its tools, from left to
// right. The greys between the dark ground and white are stretched, so the dimmed
// labels of disabled tools read too.
std::vector<std::string> ToolbarWords(DesktopProgram& desktop)
{
    const DesktopProgram::Geometry window = desktop.ActiveGeometry();
    std::vector<ScreenWord> words = ReadPreparedScreenWords(
        desktop, window.x, window.y + kLabelsTop, window.width, kLabelsHeight,
        {"-colorspace", "Gray", "-level", "15%,55%", "-negate"});
    std::sort(words.begin(), words.end(),
              [](const ScreenWord& a, const ScreenWord& b) { return a.x < b.x; });
    std::vector<std::string> shown;
    for (const ScreenWord& word : words)
        for (const auto& [command, label] : kLabelWords)
            if (word.text.find(label) != std::string::npos)
                shown.push_back(label);
    return shown;
}

// The words of kLabelWords that items show, in their order.
std::vector<std::string> LabelWords(const std::vector<std::string>& items)
{
    std::vector<std::string> words;
    for (const std::string& item : items)
        for (const auto& [command, label] : kLabelWords)
            if (item == command)
                words.push_back(label);
    return words;
}

class ToolbarItemPlace : public ::testing::TestWithParam<ItemPlaceCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        ASSERT_TRUE(desktop.Start({}));
    }

    DesktopProgram desktop;
};

TEST_P(ToolbarItemPlace, TheChangeTakesTheRowClicked)
{
    const ItemPlaceCase& c = GetParam();
    ASSERT_TRUE(OpenToolbarCustomization(desktop));
    ASSERT_TRUE(desktop.WaitForDialog("Toolbar Customization"));
    ASSERT_TRUE(ClickToolbarCustomization(desktop, kFindCommand));
    desktop.Type("About");
    // The commands offered are those the typed word finds: About first.
    WaitForOfferedCommand(desktop, "About");
    for (const PreferencesSpot spot : c.clicks)
        ASSERT_TRUE(ClickToolbarCustomization(desktop, spot));
    ASSERT_TRUE(ClickToolbarCustomization(desktop, kToolbarCustomizationOk));
    ASSERT_TRUE(ClickPreferences(desktop, kPreferencesOk));
    ASSERT_TRUE(desktop.WaitForWindowCount(1));

    const std::vector<std::string> saved =
        MainToolbarFile(TempDir::ReadFile(desktop.OwnFolder() + "/ToolConfig.xml"));
    ASSERT_GE(saved.size(), c.items.size());
    EXPECT_EQ(std::vector<std::string>(saved.begin(), saved.begin() + c.items.size()), c.items);
    const std::vector<std::string> expected = LabelWords(c.items);
    std::vector<std::string> shown;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            shown = ToolbarWords(desktop);
            return shown.size() >= expected.size() &&
                   std::equal(expected.begin(), expected.end(), shown.begin());
        },
        std::chrono::seconds(10)))
        << ::testing::PrintToString(shown);
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(), 0) << desktop.Output();
}

// The main toolbar's items as they come: New Session, Find Duplicates, Print Preview,
// Print Result, All, Differences, Matching, Refresh, Stop Compare, ...
const ItemPlaceCase kItemPlaces[] = {
    // All moved down below Differences, then Find Duplicates removed.
    {"RemovalAfterAMoveDown",
     {ToolbarItemRow(4), kMoveToolDown, ToolbarItemRow(1), kRemoveTool},
     {"ID_NEW_SESSION", "ID_FILE_PRINT_PREVIEW", "ID_FILE_PRINT_RESULT", "ID_VIEW_DIFFERENCES",
      "ID_VIEW_ALL", "ID_VIEW_MATCHING", "ID_VIEW_REFRESH"}},
    // All moved down, then Print Preview moved up.
    {"MoveAfterAMoveDown",
     {ToolbarItemRow(4), kMoveToolDown, ToolbarItemRow(2), kMoveToolUp},
     {"ID_NEW_SESSION", "ID_FILE_PRINT_PREVIEW", "ID_FILE_FIND_DUPLICATES", "ID_FILE_PRINT_RESULT",
      "ID_VIEW_DIFFERENCES", "ID_VIEW_ALL", "ID_VIEW_MATCHING"}},
    // Print Result moved up, then About added in front of Matching, below it.
    {"CommandAfterAMoveUp",
     {ToolbarItemRow(3), kMoveToolUp, ToolbarItemRow(6), CommandRow(kAboutRow), kAddTool},
     {"ID_NEW_SESSION", "ID_FILE_FIND_DUPLICATES", "ID_FILE_PRINT_RESULT", "ID_FILE_PRINT_PREVIEW",
      "ID_VIEW_ALL", "ID_VIEW_DIFFERENCES", "ID_HELP_ABOUT", "ID_VIEW_MATCHING"}},
    // Print Result moved up, then a separator inserted in front of Matching.
    {"SeparatorAfterAMoveUp",
     {ToolbarItemRow(3), kMoveToolUp, ToolbarItemRow(6), CommandRow(kSeparatorRow), kAddTool},
     {"ID_NEW_SESSION", "ID_FILE_FIND_DUPLICATES", "ID_FILE_PRINT_RESULT", "ID_FILE_PRINT_PREVIEW",
      "ID_VIEW_ALL", "ID_VIEW_DIFFERENCES", "|", "ID_VIEW_MATCHING"}},
};

INSTANTIATE_TEST_SUITE_P(ToolbarItemPlaceJourney, ToolbarItemPlace,
                         ::testing::ValuesIn(kItemPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
