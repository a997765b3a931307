#include "Net/wx/model/RemoteDraggedEntry.h"

#include <gtest/gtest.h>

namespace {

// A ".." row stands for the folder it shows: its name in the folder above, so the
// drag names it as a folder row of that folder would.
TEST(RemoteDraggedEntry, AnUpRowIsTheListedFolderInTheFolderAboveIt)
{
    const struct
    {
        const char* listed;
        const char* folder;
        const char* name;
    } cases[] = {
        {"/home/u/two words", "/home/u", "two words"},
        {"/home/u", "/home", "u"},
        {"/pub", "/pub", ""},
        {"/", "/", ""},
        {"/home/u/", "/home/u/", ""},
    };
    for (const auto& c : cases) {
        orv::FileItem up;
        up.name = "..";
        up.type = orv::FileItemTypeUpDir;
        up.accountId = "{id}";
        up.remoteFolder = wxString::FromUTF8(c.listed);
        const orv::FileItem dragged = orv::RemoteDraggedEntry(up);
        EXPECT_EQ(dragged.type, orv::FileItemTypeDirectory) << c.listed;
        EXPECT_EQ(dragged.remoteFolder, wxString::FromUTF8(c.folder)) << c.listed;
        EXPECT_EQ(dragged.name, wxString::FromUTF8(c.name)) << c.listed;
        EXPECT_EQ(dragged.accountId, "{id}");
    }
}

TEST(RemoteDraggedEntry, OtherRowsAreTheirOwnEntries)
{
    orv::FileItem file;
    file.name = "a.txt";
    file.remoteFolder = "/home/u";
    file.type = orv::FileItemTypeFile;
    const orv::FileItem dragged = orv::RemoteDraggedEntry(file);
    EXPECT_EQ(dragged.name, "a.txt");
    EXPECT_EQ(dragged.remoteFolder, "/home/u");
    EXPECT_EQ(dragged.type, orv::FileItemTypeFile);
}

} // namespace
