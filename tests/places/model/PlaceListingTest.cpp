#include "places/model/PlaceListing.h"

#include "platform/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

std::vector<std::string> Names(const std::vector<PlaceListRow>& rows)
{
    std::vector<std::string> names;
    for (const PlaceListRow& row : rows)
        names.push_back(row.name.ToStdString());
    return names;
}

// `ls -A` without dot names, folders then files, each in LC_ALL=C sort order, ".." first.
std::vector<std::string> Oracle(const std::string& folder)
{
    const zdPlatform::ProcessOutput ls = zdPlatform::RunProcess({"/bin/ls", "-A", folder});
    std::vector<std::string> folders{".."}, files;
    for (const std::string& name : ls.out) {
        if (name.empty() || name[0] == '.')
            continue;
        struct stat status;
        const bool isFolder =
            ::stat((folder + "/" + name).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
        (isFolder ? folders : files).push_back(name);
    }
    std::sort(folders.begin() + 1, folders.end());
    std::sort(files.begin(), files.end());
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
}

class PlaceListingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* folder : {"Zeta", "alpha", "..x", "a b", ".hidden"})
            ::mkdir(dir_.File(folder).c_str(), 0755);
        TempDir::WriteFile(dir_.File("b.txt"), std::string(1023, 'b'));
        TempDir::WriteFile(dir_.File("a.log"), std::string(1024, 'a'));
        TempDir::WriteFile(dir_.File("C.log"), std::string(1536, 'c'));
        TempDir::WriteFile(dir_.File("-rf"), "x");
        TempDir::WriteFile(dir_.File(".dot.txt"), "hidden");
        TempDir::WriteFile(dir_.File("plain"), "");
        ::symlink("Zeta", dir_.File("zlink").c_str());
        ::symlink("nowhere", dir_.File("dangling").c_str());
    }
    TempDir dir_;
};

TEST_F(PlaceListingTest, NamesAndOrderFollowLsWithFoldersFirst)
{
    const auto rows = ListPlaceFolder(dir_.Path(), "");
    ASSERT_TRUE(rows);
    EXPECT_EQ(Names(*rows), Oracle(dir_.Path()));
    // "Zeta" before "alpha": character codes, not the locale.
    const auto names = Names(*rows);
    EXPECT_LT(std::find(names.begin(), names.end(), "Zeta"),
              std::find(names.begin(), names.end(), "alpha"));
}

TEST_F(PlaceListingTest, CellsOfFoldersFilesAndTheParentRow)
{
    const auto rows = ListPlaceFolder(dir_.Path(), "");
    ASSERT_TRUE(rows);
    std::map<std::string, PlaceListRow> byName;
    for (const PlaceListRow& row : *rows)
        byName[row.name.ToStdString()] = row;
    ASSERT_FALSE(byName.count("."));
    const PlaceListRow& parent = byName.at("..");
    EXPECT_TRUE(parent.isFolder);
    EXPECT_EQ(parent.type, "");
    EXPECT_EQ(parent.date, "");
    EXPECT_EQ(parent.fullPath, " " + dir_.File(".."));
    const PlaceListRow& folder = byName.at("Zeta");
    EXPECT_EQ(folder.type, "Folder");
    EXPECT_EQ(folder.date, "");
    EXPECT_EQ(folder.size, "");
    EXPECT_EQ(byName.at("zlink").type, "Folder"); // a link to a folder lists as one
    EXPECT_EQ(byName.at("b.txt").size, "1023 bytes");
    EXPECT_EQ(byName.at("a.log").size, "1.0 KB");
    EXPECT_EQ(byName.at("C.log").size, "1.5 KB");
    EXPECT_EQ(byName.at("b.txt").type, "File");
    EXPECT_EQ(byName.at("b.txt").extension, "txt");
    EXPECT_FALSE(byName.at("b.txt").date.empty());
    EXPECT_EQ(byName.at("-rf").fullPath, " " + dir_.File("-rf"));
    EXPECT_EQ(RowPath(byName.at("-rf").fullPath), dir_.File("-rf"));
    // A dangling link is a file whose size cannot be read.
    EXPECT_EQ(byName.at("dangling").size, "Not available");
}

TEST_F(PlaceListingTest, TwoPatternsListEveryFolderAndEachMatchingFileOnce)
{
    const auto rows = ListPlaceFolder(dir_.Path(), "*.log;*.l*;*.txt");
    ASSERT_TRUE(rows);
    // "..x" begins with a dot, so it is hidden like ".hidden".
    EXPECT_EQ(Names(*rows), (std::vector<std::string>{"..", "Zeta", "a b", "alpha", "zlink",
                                                      "C.log", "a.log", "b.txt"}));
    // A dot name never matches, not even a pattern that begins with a dot.
    const auto dots = ListPlaceFolder(dir_.Path(), ".*;*.txt");
    ASSERT_TRUE(dots);
    EXPECT_EQ(Names(*dots).back(), "b.txt");
    // No match: the folders only.
    const auto none = ListPlaceFolder(dir_.Path(), "*.none");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->size(), 5u);
    // "*" and "*.*" alone do not filter.
    for (const char* all : {"*", "*.*"}) {
        wxArrayString names;
        EXPECT_FALSE(GetFiles(dir_.Path(), names, all));
        EXPECT_TRUE(names.empty());
        EXPECT_EQ(Names(*ListPlaceFolder(dir_.Path(), all)), Oracle(dir_.Path()));
    }
}

TEST(PlaceListing, TheRootHasSingleSeparators)
{
    const auto rows = ListPlaceFolder("/", "");
    ASSERT_TRUE(rows);
    std::set<wxString> paths;
    for (const PlaceListRow& row : *rows)
        paths.insert(row.fullPath);
    EXPECT_TRUE(paths.count(" /.."));
    EXPECT_TRUE(paths.count(" /bin"));
}

TEST(PlaceListing, AFolderThatCannotBeOpenedListsNothing)
{
    TempDir dir;
    EXPECT_FALSE(ListPlaceFolder(dir.File("gone"), ""));
}

TEST(PlaceListing, SizeTexts)
{
    const std::pair<uint64_t, const char*> cases[] = {{0, "0 bytes"},       {512, "512 bytes"},
                                                      {1023, "1023 bytes"}, {1024, "1.0 KB"},
                                                      {1536, "1.5 KB"},     {1048576, "1.0 MB"}};
    for (const auto& [size, text] : cases)
        EXPECT_EQ(PlaceSizeText(size), text) << size;
}

TEST(PlaceListing, DateTextIsTheMediumDateABlankAndTheTime)
{
    const wxDateTime when(1, wxDateTime::Oct, 2024, 14, 3, 5);
    const wxString text = GetFinderDateTimeString(when, "en_US");
    EXPECT_EQ(text, "Oct 1, 2024 " + when.FormatTime());
    EXPECT_EQ(GetFinderDateTimeString(wxDateTime(), "en_US"), "");
}

} // namespace
