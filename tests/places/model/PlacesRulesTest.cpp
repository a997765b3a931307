/*
 * Checks the decisions behind the places panel as functions of plain values: what a double click
 * or a drag does in each session mode, which folder a parent row opens, where the explorer's
 * controls lie and how filter texts are read. The mode numbers mean the same from test to test,
 * and the arrays of three flags tell which panes are still empty. Expected values are written out
 * as literals, so a change of a rule shows up as a failing row.
 */
#include "places/model/PlacesRules.h"

#include <gtest/gtest.h>

namespace {

// Index 0 is pane 1, and true means empty: kTwoTaken leaves just pane 3 free.
constexpr std::array<bool, 3> kAllEmpty{true, true, true};
constexpr std::array<bool, 3> kFirstTaken{false, true, true};
constexpr std::array<bool, 3> kTwoTaken{false, false, true};
constexpr std::array<bool, 3> kAllTaken{false, false, false};

TEST(PlacesRules, ExplorerDoubleClickTable)
{
    struct Case
    {
        int mode;
        bool folder, file;
        std::array<bool, 3> empty;
        ExplorerClick expected;
    };
    using E = ExplorerClick;
    // A click loads the first empty pane the mode has. With kTwoTaken a folder goes to pane 3 in
    // mode 2, but in mode 1, which has two panes, the click falls back to toggling the folder. A
    // file has nothing to toggle, so mode 3 with two panes taken gives kNothing. Modes 7 and 9
    // give kNothing even for a folder.
    const Case cases[] = {
        {0, true, false, kAllEmpty, E::kToggle},      {1, true, false, kAllEmpty, E::kLoadPane1},
        {1, true, false, kFirstTaken, E::kLoadPane2}, {1, true, false, kTwoTaken, E::kToggle},
        {2, true, false, kTwoTaken, E::kLoadPane3},   {2, true, false, kAllTaken, E::kToggle},
        {7, true, false, kTwoTaken, E::kNothing},     {1, false, true, kAllEmpty, E::kNothing},
        {3, false, true, kAllEmpty, E::kLoadPane1},   {3, false, true, kTwoTaken, E::kNothing},
        {4, false, true, kTwoTaken, E::kLoadPane3},   {3, true, false, kAllEmpty, E::kToggle},
        {5, false, true, kFirstTaken, E::kLoadPane2}, {6, false, true, kTwoTaken, E::kNothing},
        {6, true, false, kAllEmpty, E::kToggle},      {3, false, false, kAllEmpty, E::kNothing},
        {9, true, false, kAllEmpty, E::kNothing}};
    for (const Case& c : cases)
        EXPECT_EQ(ExplorerDoubleClick(c.mode, c.folder, c.file, c.empty), c.expected)
            << "mode " << c.mode << " folder " << c.folder;
}

TEST(PlacesRules, PlaceListDoubleClickTable)
{
    // The result counts panes from 1, and 0 means that nothing is loaded. The same two taken panes
    // give 0 in mode 3 and 3 in mode 4, because only the latter has a third pane.
    EXPECT_EQ(PlaceListDoubleClickPane(3, true, kTwoTaken), 0);
    EXPECT_EQ(PlaceListDoubleClickPane(4, true, kTwoTaken), 3);
    EXPECT_EQ(PlaceListDoubleClickPane(3, true, kFirstTaken), 2);
    EXPECT_EQ(PlaceListDoubleClickPane(5, true, kAllEmpty), 1);
    EXPECT_EQ(PlaceListDoubleClickPane(6, true, kTwoTaken), 0);
    EXPECT_EQ(PlaceListDoubleClickPane(1, true, kAllEmpty), 0);
    EXPECT_EQ(PlaceListDoubleClickPane(0, true, kAllEmpty), 0);
    // With the flag off, three empty panes do not help: the result is still 0.
    EXPECT_EQ(PlaceListDoubleClickPane(3, false, kAllEmpty), 0);
}

TEST(PlacesRules, TheParentRowOpensTheFolderAbove)
{
    // The root has no folder above it, so there is nothing to open. One level down the answer must
    // be "/", not the empty text left by cutting "/usr" at its slash.
    EXPECT_EQ(FolderToOpen("/.."), std::nullopt);
    EXPECT_EQ(FolderToOpen("/usr/.."), wxString("/"));
    EXPECT_EQ(FolderToOpen("/usr/share/.."), wxString("/usr"));
    EXPECT_EQ(FolderToOpen("/a/b/c/.."), wxString("/a/b"));
    EXPECT_EQ(FolderToOpen("/a/b"), wxString("/a/b"));
    // A name that only begins with two dots is an ordinary folder.
    EXPECT_EQ(FolderToOpen("/tmp/..x"), wxString("/tmp/..x"));
    EXPECT_FALSE(HoldsParentStep("/tmp/..x"));
    EXPECT_TRUE(HoldsParentStep("/tmp/.."));
}

TEST(PlacesRules, DragRules)
{
    // Explorer: a folder session takes only its archives among files.
    EXPECT_TRUE(ExplorerMayDrag(1, false, false, true, "/d/a.tgz"));
    // The ending is matched without regard to case.
    EXPECT_TRUE(ExplorerMayDrag(1, false, false, true, "/d/A.JAR"));
    EXPECT_TRUE(ExplorerMayDrag(2, false, false, true, "/d/a.tar.gz"));
    // Being an archive is not enough: the .tar.bz2 and .rar endings are refused where .tgz, .jar
    // and .tar.gz pass.
    EXPECT_FALSE(ExplorerMayDrag(1, false, false, true, "/d/a.tar.bz2"));
    EXPECT_FALSE(ExplorerMayDrag(1, false, false, true, "/d/a.rar"));
    EXPECT_FALSE(ExplorerMayDrag(1, false, false, true, "/d/plain.txt"));
    EXPECT_TRUE(ExplorerMayDrag(3, false, true, false, "/d"));
    // Same mode and same file as the next line; the second argument alone turns the refusal into a
    // yes.
    EXPECT_FALSE(ExplorerMayDrag(0, false, false, true, "/d/a.txt"));
    EXPECT_TRUE(ExplorerMayDrag(0, true, false, true, "/d/a.txt"));
    // Places list: a folder drags in a smart binary session, not in a text one.
    EXPECT_TRUE(PlaceListMayDrag(6, true, false, "/d"));
    // The explorer allows the same folder in mode 3, so the two drag rules cannot be merged into
    // one.
    EXPECT_FALSE(PlaceListMayDrag(3, true, false, "/d"));
    EXPECT_FALSE(PlaceListMayDrag(5, true, false, "/d"));
    EXPECT_TRUE(PlaceListMayDrag(1, false, true, "/d/x.TGZ"));
    EXPECT_FALSE(PlaceListMayDrag(1, false, true, "/d/x.tar.bz2"));
    EXPECT_FALSE(PlaceListMayDrag(0, false, true, "/d/x.txt"));
    EXPECT_TRUE(PlaceListMayDrag(3, false, true, "/d/x.txt"));
}

TEST(PlacesRules, ModePanes)
{
    // Modes 2 and 4 have three panes, modes 1 and 5 lack the third, and mode 0 has not even a
    // first.
    EXPECT_TRUE(ModeHasPane(2, 3));
    EXPECT_TRUE(ModeHasPane(4, 3));
    EXPECT_FALSE(ModeHasPane(1, 3));
    EXPECT_FALSE(ModeHasPane(5, 3));
    EXPECT_TRUE(ModeHasPane(6, 2));
    EXPECT_FALSE(ModeHasPane(0, 1));
}

TEST(PlacesRules, ExplorerLayoutOfA300PixelWideExplorer)
{
    // Worked from the right edge with gaps of 4 and buttons 26 wide: 300 - 4 - 26 = 270 for the
    // split button, 270 - 4 - 26 = 240 for the filter button, and 240 - 4 - 4 = 232 for the width
    // of the list. The tree starts at 4 + 22 + 4 = 30 and takes the remaining 370 of the height.
    const ExplorerLayout layout = LayoutExplorer(300, 400, true, true);
    EXPECT_EQ(layout.splitButton, wxRect(270, 4, 26, 22));
    EXPECT_EQ(layout.filterButton, wxRect(240, 4, 26, 22));
    EXPECT_EQ(layout.filterList, wxRect(4, 4, 232, 22));
    EXPECT_EQ(layout.tree, wxRect(0, 30, 300, 370));
    // Without the split button the filter button takes its place.
    const ExplorerLayout one = LayoutExplorer(300, 400, false, true);
    EXPECT_EQ(one.filterButton.x, 270);
    // 270 - 4 - 4: the list gains the room the missing button gives up.
    EXPECT_EQ(one.filterList.width, 262);
    // The same sums would give a width of -48 and a height of 10 - 30 = -20; both are held at 0.
    const ExplorerLayout squeezed = LayoutExplorer(20, 10, true, true);
    EXPECT_EQ(squeezed.filterList.width, 0);
    EXPECT_EQ(squeezed.tree.height, 0);
}

TEST(PlacesRules, FilterPatterns)
{
    // The pattern is the text inside the parentheses without its outer blanks. Several patterns
    // stay joined by semicolons, and a text without parentheses is taken whole.
    EXPECT_EQ(FilterPatternOf("All files (*)"), "*");
    EXPECT_EQ(FilterPatternOf("Sources ( *.c;*.h )"), "*.c;*.h");
    EXPECT_EQ(FilterPatternOf("*.txt"), "*.txt");
    // A usable filter needs a bar between description and pattern; a text without one is replaced
    // by the default.
    EXPECT_EQ(ExplorerFilterOrDefault(""), "All files (*)|*");
    EXPECT_EQ(ExplorerFilterOrDefault("no bar"), "All files (*)|*");
    EXPECT_EQ(ExplorerFilterOrDefault("Text (*.txt)|*.txt"), "Text (*.txt)|*.txt");
}

} // namespace
