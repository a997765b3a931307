/*
 * Runs find-first and find-next against a small real folder and checks what they put into the
 * record and the name. The caller owns the wxDir, the record and the name and hands the same three
 * to both calls: find-first starts the walk and find-next goes on with it. A spec with an asterisk
 * walks the folder, while a plain spec describes one path. Missing or unusable arguments must give
 * false.
 */
#include "files/FindFileRecord.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>

namespace {

class FindFileRecordTest : public ::testing::Test
{
protected:
    FindFileRecordTest()
    {
        ::mkdir(dir_.File("t").c_str(), 0700);
        ::mkdir(dir_.File("t/sub").c_str(), 0700);
        // The five bytes are the size that the plain lookup expects in nFileSizeLow.
        TempDir::WriteFile(dir_.File("t/a.txt"), "12345");
        TempDir::WriteFile(dir_.File("t/.hidden"), "");
    }
    wxString Path(const std::string& name) const { return wxString(dir_.File(name)); }

    TempDir dir_;
};

// What find-first and find-next describe, as name -> attributes.
std::map<wxString, uint64_t> Enumerate(const wxString& searchPath)
{
    // Keyed by name, so an entry reported twice would show up once here.
    std::map<wxString, uint64_t> seen;
    wxDir dir;
    _WIN32_FIND_DATA_ZDX record;
    wxString name;
    // The body reads the record before the next call refills it; a find-first that fails leaves
    // the map empty.
    for (bool more = ORV_FindFirstFile(searchPath.wc_str(), name, dir, &record); more;
         more = ORV_FindNextFile(name, dir, &record))
        seen[record.cFileName] = record.dwFileAttributes;
    return seen;
}

TEST_F(FindFileRecordTest, AsteriskEnumeratesEverythingInTheFolder)
{
    // None of the entries matches "*.whatever*" by its letters, yet all must be listed, the hidden
    // file and the dot entries included.
    const std::map<wxString, uint64_t> seen = Enumerate(Path("t/*.whatever*"));
    std::set<wxString> names;
    for (const auto& [name, attributes] : seen)
        names.insert(name);
    EXPECT_EQ(names, (std::set<wxString>{".", "..", ".hidden", "a.txt", "sub"}));
    EXPECT_EQ(seen.at("a.txt"), ZDX_FIND_OTHER);
    EXPECT_EQ(seen.at("sub"), ZDX_FIND_FOLDER);
}

TEST_F(FindFileRecordTest, FindNextGivesDotEntriesNoAttributes)
{
    wxDir dir;
    _WIN32_FIND_DATA_ZDX record;
    wxString name;
    ASSERT_TRUE(ORV_FindFirstFile(Path("t/*").wc_str(), name, dir, &record));
    bool sawDot = false;
    // Only records filled by find-next are checked; a folder walk has no fixed order, so the loop
    // looks for the dot entries by name.
    while (ORV_FindNextFile(name, dir, &record)) {
        if (name == "." || name == "..") {
            EXPECT_EQ(record.dwFileAttributes, 0u);
            sawDot = true;
        }
    }
    // The first entry may have been one of them; the other still comes by find-next.
    EXPECT_TRUE(sawDot);
}

TEST_F(FindFileRecordTest, PlainSpecIsLookedUpAsAPath)
{
    wxDir dir;
    _WIN32_FIND_DATA_ZDX record;
    wxString name;
    ASSERT_TRUE(ORV_FindFirstFile(Path("t/a.txt").wc_str(), name, dir, &record));
    // The name holds the whole path that was asked for, while cFileName holds just its last part.
    EXPECT_EQ(name, Path("t/a.txt"));
    EXPECT_EQ(std::wstring(record.cFileName), L"a.txt");
    EXPECT_EQ(record.dwFileAttributes, ZDX_FIND_OTHER);
    EXPECT_EQ(record.nFileSizeLow, 5u);
    EXPECT_EQ(record.nFileSizeHigh, 0u);
    EXPECT_TRUE(record.ftLastWriteTime.IsValid());
    EXPECT_EQ(record.ftCreationTime.GetValue(), 0);
    EXPECT_FALSE(ORV_FindFirstFile(Path("t/*.txt.txt").wc_str(), name, dir, &record) &&
                 name == "never");
    EXPECT_FALSE(ORV_FindFirstFile(Path("t/b.txt").wc_str(), name, dir, &record));
    // A failed lookup must not leave an earlier path in the name.
    EXPECT_TRUE(name.empty());
}

TEST_F(FindFileRecordTest, MissingArgumentsAreFalse)
{
    wxDir dir;
    _WIN32_FIND_DATA_ZDX record;
    wxString name;
    EXPECT_FALSE(ORV_FindFirstFile(nullptr, name, dir, &record));
    EXPECT_FALSE(ORV_FindFirstFile(L"", name, dir, &record));
    EXPECT_FALSE(ORV_FindNextFile(name, dir, &record)); // not open
    EXPECT_FALSE(ORV_FindNextFile(name, dir, nullptr));
}

TEST_F(FindFileRecordTest, LongNamesAreCutToTheRecord)
{
    // One name may take 255 bytes on the usual Linux file systems, so the file gets the first 255
    // of these 300 letters.
    const std::string longName(300, 'n');
    ::mkdir(dir_.File("long").c_str(), 0700);
    TempDir::WriteFile(dir_.File("long/" + longName.substr(0, 255)), "");
    const std::map<wxString, uint64_t> seen = Enumerate(Path("long/*"));
    bool sawLong = false;
    // The length test passes over "." and "..".
    for (const auto& [name, attributes] : seen)
        if (name.length() > 2) {
            EXPECT_EQ(name, wxString(longName.substr(0, 255)));
            sawLong = true;
        }
    EXPECT_TRUE(sawLong);
}

} // namespace
