// The paths a row of a folder comparison stands for, by its kind and its sides.
#include "foldersession/FolderRowEntryPaths.h"
#include "folders/directory_result_file_data.h"

#include <gtest/gtest.h>

#include <string>

TEST(FolderRowEntryPathsTest, EachSideWithTheEntryGivesItsPathInSideOrder)
{
    std::wstring folders[3] = {L"/a/x/", L"/b/x/", L"/c/x/"};
    std::wstring name = L"it's \"odd\".txt";
    const wchar_t* a = L"/a/x/it's \"odd\".txt";
    const wchar_t* b = L"/b/x/it's \"odd\".txt";
    const wchar_t* c3 = L"/c/x/it's \"odd\".txt";
    const struct
    {
        const char* what;
        bool folder;
        uint64_t present;
        bool threeWay;
        std::vector<wxString> paths;
    } cases[] = {
        {"file pair", false, 0x3, false, {a, b}},
        {"file on three sides", false, 0x7, true, {a, b, c3}},
        {"file on the outer sides", false, 0x5, true, {a, c3}},
        {"third side left out of a 2-way row", false, 0x7, false, {a, b}},
        {"folder pair", true, 0x3, false, {L"/a/x/", L"/b/x/"}},
        {"folder on three sides", true, 0x7, true, {L"/a/x/", L"/b/x/", L"/c/x/"}},
        {"one side only", false, 0x1, false, {a}},
        {"no side", false, 0x0, true, {}},
    };
    for (const auto& c : cases) {
        directory_result_file_data row{};
        row.name = name.data();
        row.status = c.present | (c.folder ? ZdStatusBit(ZD_ST_FOLDER) : 0);
        for (int s = 0; s < 3; ++s)
            row.path[s] = folders[s].data();
        EXPECT_EQ(RowEntryPaths(row, c.threeWay), c.paths) << c.what;
    }
}
