// Ordering result rows by a column of a side: each list on its own, folders below
// too, ties in their old order, the direction reversing the order.
#include "foldersession/FolderRowSort.h"
#include "folders/directory_result_file_data.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

struct SortRows
{
    std::deque<directory_result_file_data> store;
    std::deque<std::wstring> names;

    directory_result_file_data* Add(directory_result_file_data* parent, const std::wstring& name,
                                    bool folder, uint64_t size0, uint64_t size1)
    {
        names.push_back(name);
        store.push_back(directory_result_file_data{});
        directory_result_file_data* row = &store.back();
        row->name = names.back().data();
        row->size[0] = size0;
        row->size[1] = size1;
        row->parent = parent;
        if (parent) {
            directory_result_file_data** head = folder ? &parent->folders : &parent->files;
            while (*head)
                head = &(*head)->next;
            *head = row;
        }
        return row;
    }
};

std::vector<std::wstring> Names(const directory_result_file_data* head)
{
    std::vector<std::wstring> out;
    for (; head; head = head->next)
        out.push_back(head->name);
    return out;
}

} // namespace

TEST(FolderRowSortTest, OrdersEachListByTheColumnOfTheSide)
{
    SortRows rows;
    directory_result_file_data* root = rows.Add(nullptr, L"", true, 0, 0);
    rows.Add(root, L"b.txt", false, 30, 1);
    rows.Add(root, L"A.txt", false, 10, 3);
    rows.Add(root, L"c.txt", false, 20, 2);
    directory_result_file_data* sub = rows.Add(root, L"zdir", true, 0, 0);
    rows.Add(root, L"adir", true, 0, 0);
    rows.Add(sub, L"y", false, 5, 5);
    rows.Add(sub, L"x", false, 5, 5);

    SortFolderRows(root, 1, 1, 1);
    EXPECT_EQ(Names(root->files), (std::vector<std::wstring>{L"A.txt", L"b.txt", L"c.txt"}));
    EXPECT_EQ(Names(root->folders), (std::vector<std::wstring>{L"adir", L"zdir"}));
    EXPECT_EQ(Names(sub->files), (std::vector<std::wstring>{L"x", L"y"}));

    SortFolderRows(root, 1, 1, -1);
    EXPECT_EQ(Names(root->files), (std::vector<std::wstring>{L"c.txt", L"b.txt", L"A.txt"}));

    const struct
    {
        int side;
        std::vector<std::wstring> order;
    } bySize[] = {{1, {L"A.txt", L"c.txt", L"b.txt"}}, {2, {L"b.txt", L"c.txt", L"A.txt"}}};
    for (const auto& c : bySize) {
        SortFolderRows(root, c.side, 2, 1);
        EXPECT_EQ(Names(root->files), c.order) << c.side;
    }
    // Equal sizes keep the order the name sort gave them.
    SortFolderRows(sub, 1, 1, -1);
    SortFolderRows(sub, 1, 2, 1);
    EXPECT_EQ(Names(sub->files), (std::vector<std::wstring>{L"y", L"x"}));
    SortFolderRows(nullptr, 1, 1, 1); // nothing to sort
}
