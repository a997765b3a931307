// The comparison a row of a folder comparison opens, by its kind and its sides.
#include "foldersession/FolderPairOpening.h"
#include "folders/directory_result_file_data.h"

#include <gtest/gtest.h>

#include <string>

TEST(FolderPairOpeningTest, TheRowsKindAndSidesChooseTheComparison)
{
    std::wstring folders[3] = {L"/a/x/", L"/b/x/", L"/c/x/"};
    std::wstring name = L"it's \"odd\".txt";
    const struct
    {
        const char* what;
        bool folder;
        uint8_t kind;
        uint64_t present;
        bool threeWay;
        int mode;
        const wchar_t* first;
        const wchar_t* second;
        const wchar_t* third;
    } cases[] = {
        {"text pair", false, 1, 0x3, false, 3, L"/a/x/it's \"odd\".txt", L"/b/x/it's \"odd\".txt",
         L""},
        {"binary pair", false, 2, 0x3, false, 5, L"/a/x/it's \"odd\".txt", L"/b/x/it's \"odd\".txt",
         L""},
        {"text on three sides", false, 1, 0x7, true, 4, L"/a/x/it's \"odd\".txt",
         L"/b/x/it's \"odd\".txt", L"/c/x/it's \"odd\".txt"},
        {"text on the outer sides", false, 1, 0x5, true, 3, L"/a/x/it's \"odd\".txt",
         L"/c/x/it's \"odd\".txt", L""},
        {"binary on three sides", false, 2, 0x7, true, 5, L"/a/x/it's \"odd\".txt",
         L"/b/x/it's \"odd\".txt", L""},
        {"folder pair", true, 4, 0x3, false, 1, L"/a/x/", L"/b/x/", L""},
        {"folder on three sides", true, 4, 0x7, true, 2, L"/a/x/", L"/b/x/", L"/c/x/"},
        {"one side only", false, 1, 0x1, false, 0, L"/a/x/it's \"odd\".txt", L"", L""},
    };
    for (const auto& c : cases) {
        directory_result_file_data row{};
        row.name = name.data();
        row.file_kind = c.kind;
        row.status = c.present | (c.folder ? ZdStatusBit(ZD_ST_FOLDER) : 0);
        for (int s = 0; s < 3; ++s)
            row.path[s] = folders[s].data();
        const FolderPairOpening opening = PlanPairOpening(row, c.threeWay);
        EXPECT_EQ(opening.mode, c.mode) << c.what;
        EXPECT_EQ(opening.paths[0], c.first) << c.what;
        EXPECT_EQ(opening.paths[1], c.second) << c.what;
        EXPECT_EQ(opening.paths[2], c.third) << c.what;
    }
}
