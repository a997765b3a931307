/*
 * Checks how location sizes are written and how the columns order their rows. SortedPaths sorts a
 * copy of the sample rows with SortDuplicateLocations and returns just the paths, so an expected
 * order reads as a short list.
 */
#include "duplicates/LocationTexts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(LocationTexts, SizesAreCutToTwoDecimalsNeverRounded)
{
    // The rows sit on both sides of each limit: 10 stays in bytes and 11 turns to KB, 1048576 is
    // still KB and 1048577 is MB. 1535 / 1024 is 1.499, which rounding would show as 1.50.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0 bytes"},          {10, "10 bytes"},     {11, "0.01 KB"},
        {1023, "0.99 KB"},       {1535, "1.49 KB"},    {1048575, "1023.99 KB"},
        {1048576, "1024.00 KB"}, {1048577, "1.00 MB"}, {5242879, "4.99 MB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(LocationSizeText(bytes), text) << bytes;
}

stDupFileData File(const char* path, std::uint64_t size, const char* version)
{
    stDupFileData file;
    file.m_path = path;
    file.m_size = size;
    file.m_version = version;
    return file;
}

std::vector<wxString> SortedPaths(std::vector<stDupFileData> files, int column, bool ascending)
{
    // std::stable_sort needs a strict ordering: two equal rows must compare false both ways, in
    // descending order too.
    std::stable_sort(files.begin(), files.end(),
                     [&](const stDupFileData& a, const stDupFileData& b) {
                         return SortDuplicateLocations(a, b, column, ascending);
                     });
    std::vector<wxString> paths;
    for (const stDupFileData& file : files)
        paths.push_back(file.m_path);
    return paths;
}

TEST(LocationTexts, ColumnsSortByTheirValues)
{
    // Values whose text order is wrong: as text "1000" comes before "80" and "1.10" before "1.9",
    // but by value the sizes run 80, 900, 1000 and the versions 1.9, 1.10, 2.
    const std::vector<stDupFileData> files = {File("/b", 900, "1.10"), File("/A", 1000, "1.9"),
                                              File("/c", 80, "2")};
    EXPECT_EQ(SortedPaths(files, kFDPath, true), (std::vector<wxString>{"/A", "/b", "/c"}));
    EXPECT_EQ(SortedPaths(files, kFDPath, false), (std::vector<wxString>{"/c", "/b", "/A"}));
    EXPECT_EQ(SortedPaths(files, kFDSize, true), (std::vector<wxString>{"/c", "/b", "/A"}));
    EXPECT_EQ(SortedPaths(files, kFDVersion, true), (std::vector<wxString>{"/A", "/b", "/c"}));
}

} // namespace
