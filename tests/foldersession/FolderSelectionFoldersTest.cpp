// The folders a selection of folder rows stands for: top rows give the loaded roots,
// folder rows their sides' folders, files nothing, the last collected first.
#include "foldersession/FolderSelectionFolders.h"
#include "folders/directory_result_file_data.h"

#include <gtest/gtest.h>

#include <string>

TEST(FolderSelectionFoldersTest, RowsGiveTheirFoldersTheLastFirst)
{
    std::wstring folders[3] = {L"/a/x y/", L"/b/x y/", L"/c/x y/"};
    std::wstring name = L"x y";
    auto makeRow = [&](bool folder, uint64_t present, bool top) {
        directory_result_file_data row{};
        row.name = name.data();
        row.status = present | (folder ? ZdStatusBit(ZD_ST_FOLDER) : 0);
        row.row_flags = top ? ZD_ROW_ROOT : 0;
        for (int s = 0; s < 3; ++s)
            row.path[s] = folders[s].data();
        return row;
    };
    directory_result_file_data pair = makeRow(true, 0x3, false);
    directory_result_file_data outer = makeRow(true, 0x5, false);
    directory_result_file_data file = makeRow(false, 0x7, false);
    directory_result_file_data top = makeRow(true, 0x7, true);
    const std::vector<wxString> roots = {L"/a/", L"/", L""};
    const struct
    {
        const char* what;
        std::vector<directory_result_file_data*> rows;
        bool threeWay;
        std::vector<wxString> paths;
    } cases[] = {
        {"folder pair", {&pair}, false, {L"/b/x y", L"/a/x y"}},
        {"folder on the outer sides", {&outer}, true, {L"/c/x y", L"/a/x y"}},
        {"file", {&file}, true, {}},
        {"top row: loaded roots, the root folder kept", {&top}, true, {L"/", L"/a"}},
        {"in selection order", {&top, &file, &pair}, false, {L"/b/x y", L"/a/x y", L"/", L"/a"}},
        {"nothing selected", {}, false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectedRowFolders(c.rows, roots, c.threeWay), c.paths) << c.what;
}
