/*
 * Checks the menus of the explorer and of the places list, and the question asked before a delete,
 * as plain data. A test fills a state struct, hands it to the menu builder and turns the returned
 * entries into strings with Labels, so a menu's rows, order and separators are compared in one
 * step. Labels drops ids and pictures, so a separate test looks at those.
 */
#include "places/model/PlacesMenus.h"

#include <gtest/gtest.h>

namespace {

// The labels in order, "-" for a separator.
std::vector<std::string> Labels(const PlacesMenu& menu)
{
    std::vector<std::string> labels;
    // An entry counts as a separator by its id 0 alone; the label it carries is not looked at.
    for (const PlacesMenuEntry& entry : menu)
        labels.push_back(entry.id == 0 ? "-" : entry.label.ToStdString());
    return labels;
}

using Labels_ = std::vector<std::string>;

TEST(ExplorerMenu, TheRowsOfTheEdgeCases)
{
    struct Case
    {
        const char* what;
        // Filled by position, and values left out take their defaults, as in {true, false}. If
        // members of the state struct change places, a row can still compile and then test another
        // case than the one it names.
        ExplorerMenuState state;
        Labels_ labels;
    };
    // The last number is the session mode: 0 for no compare window, 1 and 2 for 2-way and 3-way
    // folders, 3 and 4 for 2-way and 3-way text, 5 for binary. Before it stand the counts of
    // folders and of files, so {true, true, true, 1, 2, 0, 2} is two folders in mode 2 and expects
    // "Delete Directories". The 1 in front of the counts marks a root already set, which turns
    // "Set Directory as Root" into "Restore Default Root".
    const Case cases[] = {
        {"empty space", {false}, {}},
        {"an item without a record", {true, false}, {"Set Filters..."}},
        {"a folder in a 2-way folder session",
         {true, true, true, 0, 1, 0, 1},
         {"Set Directory as Root", "-", "Load into the First Frame", "Load into the Second Frame",
          "-", "Load in new Session", "Load in new 3-way Session", "-", "Refresh", "-",
          "Open Terminal Here", "-", "Delete Directory", "-", "Set Filters...", "Home"}},
        {"a folder in a 3-way folder session with the root set",
         {true, true, true, 1, 2, 0, 2},
         {"Restore Default Root", "-", "Load into the First Frame", "Load into the Second Frame",
          "Load into the Third Frame", "-", "Load in new Session", "Load in new 3-way Session", "-",
          "Refresh", "-", "Open Terminal Here", "-", "Delete Directories", "-", "Set Filters...",
          "Home"}},
        {"a file in a binary session",
         {true, true, false, 0, 0, 1, 5},
         {"Load into the First Frame", "Load into the Second Frame", "-", "Load in new Session",
          "Load in new 3-way Session", "-", "Open File in Default Application", "-", "Delete File",
          "-", "Set Filters...", "Home"}},
        {"a folder in a text session",
         {true, true, true, 0, 1, 0, 3},
         {"Set Directory as Root", "-", "Load in new Session", "Load in new 3-way Session", "-",
          "Refresh", "-", "Delete Directory", "-", "Set Filters...", "Home"}},
        {"two files in a 3-way text session",
         {true, true, false, 0, 0, 2, 4},
         {"Load into the First Frame", "Load into the Second Frame", "Load into the Third Frame",
          "-", "Load in new Session", "Load in new 3-way Session", "-",
          "Open Files in Default Application", "-", "Delete Files", "-", "Set Filters...", "Home"}},
        {"a file without a compare window",
         {true, true, false, 0, 0, 1, 0},
         {"Load into the First Frame", "Load into the Second Frame", "-", "Load in new Session",
          "Load in new 3-way Session", "-", "Open File in Default Application", "-", "Delete File",
          "-", "Set Filters...", "Home"}},
        {"a folder without a compare window",
         {true, true, true, 0, 1, 0, 0},
         {"Set Directory as Root", "-", "Load in new Session", "Load in new 3-way Session", "-",
          "Refresh", "-", "Delete Directory", "-", "Set Filters...", "Home"}},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the streamed name tells which row
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(Labels(ExplorerMenu(c.state)), c.labels) << c.what;
}

TEST(PlaceListMenu, TheRowsOfTheEdgeCases)
{
    struct Case
    {
        const char* what;
        PlaceListMenuState state;
        Labels_ labels;
    };
    // Three numbers make up this state: folders, files and session mode. Frame rows need a
    // selection that fits the session: one folder gets three of them in mode 2 and none in the
    // text mode 3. {2, 1, 1} mixes both kinds, so there is no refresh or open row and the delete
    // row names both.
    const Case cases[] = {
        {"two folders and a file",
         {2, 1, 1},
         {"Load in new Session", "Load in new 3-way Session", "-", "Delete Files/Directories"}},
        {"one folder in a text session",
         {1, 0, 3},
         {"Load in new Session", "Load in new 3-way Session", "-", "Refresh", "-",
          "Delete Directory"}},
        {"one folder in a 3-way folder session",
         {1, 0, 2},
         {"Load into the First Frame", "Load into the Second Frame", "Load into the Third Frame",
          "-", "Load in new Session", "Load in new 3-way Session", "-", "Refresh", "-",
          "Open Terminal Here", "-", "Delete Directory"}},
        {"one file without a compare window",
         {0, 1, 0},
         {"Load into the First Frame", "Load into the Second Frame", "-", "Load in new Session",
          "Load in new 3-way Session", "-", "Open File in Default Application", "-",
          "Delete File"}},
        {"two files in a folder session",
         {0, 2, 1},
         {"Load in new Session", "Load in new 3-way Session", "-",
          "Open Files in Default Application", "-", "Delete Files"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Labels(PlaceListMenu(c.state)), c.labels) << c.what;
}

TEST(PlacesMenus, EntriesCarryTheirIdsAndPictures)
{
    // One folder in a 2-way folder session: the menu starts with the first frame and ends with the
    // delete row, so front() and back() each reach a known entry.
    const PlacesMenu menu = PlaceListMenu({1, 0, 1});
    EXPECT_EQ(menu.front().id, PlaceListCommand::kLoadFirst);
    EXPECT_EQ(menu.front().image, 30001);
    EXPECT_EQ(menu.back().id, PlaceListCommand::kDelete);
    EXPECT_EQ(menu.back().image, 30200);
    // Here "Home" comes last, after the delete row that closes the places list's menu.
    const PlacesMenu explorer = ExplorerMenu({true, true, false, 0, 0, 1, 3});
    EXPECT_EQ(explorer.back().id, ExplorerCommand::kHome);
}

TEST(PlacesMenus, DeleteQuestions)
{
    // With two items the text carries the count and no name.
    const DeleteQuestion several = DeleteQuestionFor(2, false, "");
    EXPECT_EQ(several.text, "Do you really want to delete these (2) items?");
    EXPECT_EQ(several.caption, "Confirm deleting more files");
    // The name stands between the quotes unchanged, blank included. The file question below has a
    // space before its question mark, which the folder question has not.
    const DeleteQuestion folder = DeleteQuestionFor(1, true, "a b");
    EXPECT_EQ(folder.text,
              "Do you really want to delete the folder \"a b\" and everything that it contains?");
    EXPECT_EQ(folder.caption, "Confirm deleting folder");
    EXPECT_EQ(DeleteQuestionFor(1, false, "-rf").text,
              "Do you really want to delete the file \"-rf\" ?");
}

} // namespace
