// Which folder the file manager is shown for a side: the side's folder itself when
// its path ends in "/", the folder above otherwise or for an archive side, nothing
// when that folder is gone.
#include "foldersession/FolderExplorePath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(FolderExplorePathTest, TheSidesFolderPartIsShownWhenItExists)
{
    TempDir dir;
    const std::string top = dir.File("it's a folder");
    ::mkdir(top.c_str(), 0755);
    TempDir::WriteFile(top + "/a.zip", "PK");
    const wxString folder = wxString::FromUTF8(top);
    const struct
    {
        wxString side;
        bool archive;
        wxString shown;
    } cases[] = {
        {folder + "/", false, folder},                   // a folder side ends in "/": itself
        {folder, false, wxString::FromUTF8(dir.Path())}, // no "/": the folder above
        {folder + "/a.zip/", true, folder},              // an archive: the folder holding it
        {folder + "/gone/x", false, ""},                 // the folder part is gone
        {"relative", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExploreFolderOf(c.side, c.archive), c.shown) << c.side;
}
