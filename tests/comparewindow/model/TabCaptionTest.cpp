/*
 * Checks the text a comparison tab shows: captions built from a mode and up to three pane paths,
 * names cut from single paths, and names cut from remote addresses. Captions go through one helper
 * that fills the name and flag arrays, while the other tests walk tables of input and expected
 * name.
 */
#include "comparewindow/model/TabCaption.h"

#include "services/PathTextMeasurer.h"

#include <gtest/gtest.h>

namespace {

// Every character 7 pixels wide.
class FixedWidth : public PathTextMeasurer
{
public:
    wxSize zdxGetTextExtent(const wchar_t*, int length) const override
    {
        return wxSize(7 * length, 12);
    }
};

wxString Caption(int mode, const wxString& a, const wxString& b, const wxString& c = wxString())
{
    const wxString names[3] = {a, b, c};
    // A pane counts as set when its path is not empty, so "" stands for a pane with nothing in it.
    const bool set[3] = {!a.empty(), !b.empty(), !c.empty()};
    return TabCaption(mode, names, set);
}

} // namespace

TEST(TabCaption, FollowsThePanes)
{
    EXPECT_EQ(Caption(3, "", ""), "Text Compare");
    EXPECT_EQ(Caption(3, "/home/u/one.txt", ""), "one.txt");
    EXPECT_EQ(Caption(3, "/home/u/one.txt", "/tmp/two.txt"), "one.txt | two.txt");
    // An unset middle pane leaves no gap: a single separator joins the names around it.
    EXPECT_EQ(Caption(4, "/a/one.txt", "", "/c/three.txt"), "one.txt | three.txt");
    EXPECT_EQ(Caption(4, "/a/1", "/b/2", "/c/3"), "1 | 2 | 3");
    EXPECT_EQ(Caption(1, "/work/Projects/", ""), "Projects");
    EXPECT_EQ(Caption(3, "/a/|odd name|", ""), "odd name");
    EXPECT_EQ(Caption(2, "", ""), "3-way Folder Compare");
    EXPECT_EQ(Caption(6, "", ""), "Binary(smart) Compare");
    // An unlisted mode gets the same title as mode 3.
    EXPECT_EQ(Caption(42, "", ""), "Text Compare");
}

TEST(TabCaption, NamesOfPaths)
{
    struct Row
    {
        const char* path;
        const char* name;
    } rows[] = {
        {"/home/u/file.txt", "file.txt"},
        {"/home/u/dir/", "dir"},
        {"relative", "relative"},
        {"a/dir//", "dir"},
        {"/home/u/dir//", "/home/u/dir//"},
        {"/", "/"},
        {"", ""},
        {"ftp://host/pub/", "pub"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(GetTabName(row.path), row.name) << row.path;
    // The last component has 600 characters, so this can hold only while the limit is at most 600.
    EXPECT_EQ(GetTabName("/a/" + wxString('n', 600)).length(), kTabNameMaxLength);
}

TEST(TabCaption, AServersFileIsNamedAsItsUserWritesIt)
{
    struct Row
    {
        const char* address;
        const char* name;
    } rows[] = {
        {"sftp://u@127.0.0.1:22/docs/picked%20copy.txt", "picked copy.txt"},
        {"ftp://host/caf%C3%A9.txt", "caf\xC3\xA9.txt"},
        {"ftp://host/100%.txt", "100%.txt"},     // no escape: as written
        {"ftp://host/bad%FF.txt", "bad%FF.txt"}, // no UTF-8: as written
    };
    // Expected names are decoded as UTF-8, so the bytes C3 A9 compare as one character.
    for (const Row& row : rows)
        EXPECT_EQ(RemoteTabName(row.address), wxString::FromUTF8(row.name)) << row.address;
}
