// One local folder listed for the browser's local pane, judged against find(1) on a
// tree with hidden entries, links, odd names and a nested folder that is not entered.
#include "Net/wx/model/SingleDirTraverser.h"

#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <sys/stat.h>

namespace {

using orv::FileItem;
using orv::FileItemList;

// find's view of the folder's visible direct entries: name -> "d" or "f" and size.
std::map<std::string, std::string> FoundEntries(const std::string& folder)
{
    // Each record is name, kind and size, parted by tabs and closed by a NUL, so the name with a
    // line break stays in one piece. B.bin arrives as name, "f" and "3000" and is stored as
    // "f3000".
    const std::string out = ProgramOutput({"find", folder, "-mindepth", "1", "-maxdepth", "1", "!",
                                           "-name", ".*", "-printf", "%P\\t%Y\\t%s\\0"});
    std::map<std::string, std::string> entries;
    std::stringstream lines(out);
    for (std::string line; std::getline(lines, line, '\0');) {
        // The name ends at the first tab, so the tree must not contain names with a tab.
        const size_t tab = line.find('\t');
        const size_t tab2 = line.find('\t', tab + 1);
        const std::string kind = line.substr(tab + 1, tab2 - tab - 1);
        entries[line.substr(0, tab)] = kind == "d" ? std::string("d") : "f" + line.substr(tab2 + 1);
    }
    return entries;
}

// Brings the listing into the same form as FoundEntries, so the two maps can be compared directly.
// Folders drop their size, which find and the listing report differently.
std::map<std::string, std::string> Listed(const FileItemList& items)
{
    std::map<std::string, std::string> entries;
    for (const FileItem& item : items) {
        const std::string name = item.name.utf8_string();
        // Checked before storing, because the map would silently merge an entry listed twice.
        EXPECT_EQ(entries.count(name), 0u) << "listed twice: " << name;
        entries[name] = item.type == orv::FileItemTypeDirectory
                            ? std::string("d")
                            : "f" + std::to_string(static_cast<long long>(item.size));
    }
    return entries;
}

TEST(LocalListing, ListsTheVisibleDirectEntriesAsFindSeesThemFollowingLinks)
{
    TempDir root;
    // The hidden folder and sub have contents of their own, which would turn up as extra entries
    // if the listing went deeper. The empty file must appear as "f0".
    BuildTree(root.Path(), {TreeFile("a.txt", "hello\n"), TreeFile("B.bin", std::string(3000, 'x')),
                            TreeFile(".hidden", "h"), TreeFile(".hiddenfolder/x", "x"),
                            TreeFile("sub/deeper/y", "yy"), TreeFile("caf\xC3\xA9 -rf", ""),
                            TreeFile("with\nbreak", "nl"), TreeLink("tofile", "a.txt"),
                            TreeLink("tofolder", "sub")});
    const FileItemList items = orv::ListLocalFolder(wxString::FromUTF8(root.Path()));
    // find -printf %Y follows links for the kind; %s is the link's own size, so links
    // are compared by kind alone.
    std::map<std::string, std::string> found = FoundEntries(root.Path());
    std::map<std::string, std::string> listed = Listed(items);
    // Six is the length of "hello\n", the file the link points to, and not the size of the link
    // itself.
    EXPECT_EQ(listed.at("tofile"), "f6");
    EXPECT_EQ(listed.at("tofolder"), "d");
    found.erase("tofile");
    found.erase("tofolder");
    listed.erase("tofile");
    listed.erase("tofolder");
    EXPECT_EQ(listed, found);
}

TEST(LocalListing, EntriesCarryTheirPathsAndDatesAndFoldersEndInTheSeparator)
{
    TempDir root;
    BuildTree(root.Path(), {TreeFile("f.txt", "12345", 1600000000), TreeFolder("d")});
    const wxString folder = wxString::FromUTF8(root.Path());
    const FileItemList items = orv::ListLocalFolder(folder);
    // Stops the test here on a short list; the loop below would pass without checking anything if
    // the list were empty.
    ASSERT_EQ(items.size(), 2u);
    for (const FileItem& item : items) {
        SCOPED_TRACE(item.name.utf8_string());
        if (item.type == orv::FileItemTypeDirectory) {
            // For a folder, localPath ends in the separator and localFolder is the folder itself
            // without it. For a file, localFolder is the folder that contains it.
            EXPECT_EQ(item.localPath, folder + "/d/");
            EXPECT_EQ(item.localFolder, folder + "/d");
            EXPECT_EQ(item.size, 0);
            EXPECT_EQ(item.typeText, "Folder");
        } else {
            EXPECT_EQ(item.localPath, folder + "/f.txt");
            EXPECT_EQ(item.localFolder, folder);
            EXPECT_EQ(item.size, 5);
            // The time given to the file when the tree was built, so the date comes from its last
            // modification.
            EXPECT_EQ(item.date.GetTicks(), 1600000000);
            EXPECT_EQ(item.dateText, item.date.FormatDate());
            EXPECT_EQ(item.typeText, "File");
        }
    }
}

// A path that does not exist and one that is a plain file both give an empty list, so a caller
// cannot tell them from an empty folder by the result.
TEST(LocalListing, AFolderThatCannotBeReadListsAsEmpty)
{
    TempDir root;
    EXPECT_TRUE(orv::ListLocalFolder(wxString::FromUTF8(root.File("missing"))).empty());
    TempDir::WriteFile(root.File("plain"), "not a folder");
    EXPECT_TRUE(orv::ListLocalFolder(wxString::FromUTF8(root.File("plain"))).empty());
}

} // namespace
