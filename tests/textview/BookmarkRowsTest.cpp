// Which bookmarks the dialog lists, in which order, and where Go To leads.
#include "textview/model/BookmarkRows.h"

#include <gtest/gtest.h>

namespace {

using namespace textview;

TEST(BookmarkRows, TheDialogListsTheShownFilesBookmarksNewestFirst)
{
    CBookmarkList list;
    list.add("first", "/a", 3, "x", 1, 1, 1);
    list.add("gone", "/elsewhere", 3, "x", 1, 1, 1);
    list.add("second", "/b", 4, "y", 2, 2, 1);
    list.add("dropped", "/a", 9, "z", 1, 1, 1);
    list.apply_merge("/a", 8, 10, 1); // drops "dropped"
    const wxString paths[3] = {"/a", "/b", ""};
    const auto rows = ListedBookmarks(list, paths);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("second", rows[0].title);
    EXPECT_EQ("first", rows[1].title);
}

TEST(BookmarkRows, GoToFindsThePaneOfTheBookmarksFile)
{
    struct Case
    {
        wxString file;
        int pane;
        int viewMode;
        bool threeWay;
        BookmarkTarget target;
    };
    const Case cases[] = {
        {"/a", 1, 1, false, {1, 1, 0}},
        {"/b", 2, 1, false, {2, 1, 1}}, // added with pair 1-2 active: slot 1
        {"/b", 2, 2, true, {2, 2, 2}},
        {"/b", 2, 2, false, {2, 1, 0}},
        {"/c", 3, 2, true, {3, 2, 3}},
        {"/c", 3, 2, false, {0, 1, 0}},
        {"/a", 2, 1, false, {0, 1, 0}}, // the file is not in the bookmark's pane
    };
    const wxString paths[3] = {"/a", "/b", "/c"};
    for (const Case& c : cases) {
        CBookmarkList list;
        list.add("b", c.file, 5, "x", c.pane, c.pane, c.viewMode);
        const BookmarkTarget target = TargetOf(list.items()[0], paths, c.threeWay);
        EXPECT_EQ(c.target.pane, target.pane) << c.file << c.pane << c.viewMode;
        if (target.pane) {
            EXPECT_EQ(c.target.pair, target.pair) << c.file << c.pane;
            EXPECT_EQ(c.target.slot, target.slot) << c.file << c.pane;
        }
    }
}

// A bookmark keeps its line's first 51 bytes, never half a character.
TEST(BookmarkRows, TheLineTextIsTheLinesFirst51Bytes)
{
    const std::string ascii(60, 'a');
    const std::string e = "\xC3\xA9";        // two bytes
    const std::string euro = "\xE2\x82\xAC"; // three bytes
    const struct
    {
        std::string line;
        wxString kept;
    } cases[] = {
        {"short line", "short line"},
        {ascii.substr(0, 51), wxString(ascii.substr(0, 51))},
        {ascii, wxString(ascii.substr(0, 51))},
        // The 51st byte starts a character the cut splits: it goes whole.
        {std::string(50, 'b') + e + "tail", wxString(std::string(50, 'b'))},
        {std::string(49, 'c') + e + "tail", wxString::FromUTF8(std::string(49, 'c') + e)},
        {std::string(49, 'd') + euro + "tail", wxString(std::string(49, 'd'))},
        {std::string(48, 'f') + euro + "tail", wxString::FromUTF8(std::string(48, 'f') + euro)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.kept,
                  textview::BookmarkLineText(c.line.data(), static_cast<int>(c.line.size())))
            << c.line;
    EXPECT_EQ(wxString(), textview::BookmarkLineText(nullptr, 0));
}

} // namespace
