/*
 * Checks how scan entries are linked into a parent's sorted lists, and how entries and result rows
 * are prepared, reused and cleared. The ScanListing tests pass the same parent, root and last
 * record to every insertion, so each call continues from what the one before left behind, and then
 * they read the linked lists and the reported flags. The other tests call the record functions
 * directly on rows and entries filled by hand. Texts that a record owns are heap copies, because
 * clearing a record releases them.
 */
#include "folders/FolderRecordUpkeep.h"
#include "services/HeapWideString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pointer starts as null, so RewriteString finds no earlier text to replace. The result
// belongs to the caller: a record that is cleared later, or a delete[] by hand.
wchar_t* Owned(const wchar_t* text)
{
    wchar_t* copy = nullptr;
    RewriteString(copy, text, 1);
    return copy;
}

// Scan entries made and released by the test.
class ScanListing : public ::testing::Test
{
protected:
    // Entries are released through made and not through the lists, so a duplicate that no list
    // took is freed like a linked one. Root and folder are not in made: a test that gives them
    // names must clear those itself.
    ~ScanListing() override
    {
        for (directory_file_data* item : made) {
            ClearDirFindData(&item->find_data);
            delete item;
        }
    }

    // A null name stays null, which the nameless case needs. The entry is registered before any
    // insertion, so the fixture owns it whatever the insertion does.
    directory_file_data* Entry(const wchar_t* name, int64_t time = 0, uint64_t size = 0)
    {
        auto* item = new directory_file_data{};
        item->find_data.name = name ? Owned(name) : nullptr;
        item->find_data.mod_time = time;
        item->find_data.size = size;
        made.push_back(item);
        return item;
    }

    // An asFolder of 0 puts the entry into the parent's files, 1 into its folders. The outcome is
    // left in last, inserted and replaced for the test to read.
    int Insert(directory_file_data* item, int asFolder = 0)
    {
        directory_file_data* in = item;
        return InsertItemToList(parent, in, &root, last, inserted, asFolder, replaced);
    }

    static std::vector<std::wstring> Names(const directory_file_data* head)
    {
        std::vector<std::wstring> names;
        for (; head; head = head->next)
            names.push_back(head->find_data.name ? head->find_data.name : L"<none>");
        return names;
    }

    std::vector<directory_file_data*> made;
    // Becomes the owner of an entry inserted while parent is null.
    directory_file_data root{};
    directory_file_data folder{};
    directory_file_data* parent = &folder;
    directory_file_data* last = nullptr;
    // The calls report 0 or 1, so -1 shows up as a flag that was not written.
    int inserted = -1;
    int replaced = -1;
};

TEST_F(ScanListing, InsertsInNameOrderAndUpdatesDuplicates)
{
    // The three names reach an empty list, the place before the head (a before b) and the place
    // after the tail (c after b).
    for (const wchar_t* name : {L"b", L"a", L"c"}) {
        EXPECT_EQ(Insert(Entry(name)), 1);
        EXPECT_EQ(inserted, 1);
        EXPECT_EQ(replaced, 0);
    }
    EXPECT_EQ(Names(folder.files), (std::vector<std::wstring>{L"a", L"b", L"c"}));
    EXPECT_EQ(folder.folders, nullptr);

    // The second b is not linked. Its time 77, size 5 and crc text go into the listed b, which
    // also becomes the last record.
    directory_file_data* again = Entry(L"b", 77, 5);
    again->find_data.crc = Owned(L"CAFE");
    EXPECT_EQ(Insert(again), 0);
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(replaced, 1);
    const directory_file_data* b = folder.files->next;
    EXPECT_EQ(last, b);
    EXPECT_EQ(b->find_data.mod_time, 77);
    EXPECT_EQ(b->find_data.size, 5u);
    EXPECT_STREQ(b->find_data.crc, L"CAFE");
    // Equal text in two buffers: both records are cleared at the end, and a shared buffer would be
    // released twice.
    EXPECT_NE(b->find_data.crc, again->find_data.crc);
    EXPECT_EQ(again->next, nullptr);
    EXPECT_EQ(Names(folder.files), (std::vector<std::wstring>{L"a", L"b", L"c"}));
}

// Names are ordered by character code: A is 65 and a is 97, so Abc goes before abc. The nameless
// entry updates the head of the list, which takes over the null name along with time 9.
TEST_F(ScanListing, CapitalsSortFirstAndANamelessRecordMatchesTheFirst)
{
    Insert(Entry(L"abc"));
    Insert(Entry(L"Abc"));
    EXPECT_EQ(Names(folder.files), (std::vector<std::wstring>{L"Abc", L"abc"}));
    EXPECT_EQ(Insert(Entry(nullptr, 9)), 0);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(folder.files->find_data.mod_time, 9);
    EXPECT_EQ(folder.files->find_data.name, nullptr);
}

// Without a parent the entry itself becomes parent and last, so the x inserted next lands in the
// files of top. A null entry is refused with 0.
TEST_F(ScanListing, AMissingParentStartsAListing)
{
    parent = nullptr;
    directory_file_data* first = Entry(L"top");
    EXPECT_EQ(Insert(first), 1);
    EXPECT_EQ(parent, first);
    EXPECT_EQ(last, first);
    EXPECT_EQ(first->owner, &root);
    EXPECT_EQ(inserted, 1);
    Insert(Entry(L"x"));
    EXPECT_EQ(Names(first->files), (std::vector<std::wstring>{L"x"}));
    directory_file_data* none = nullptr;
    EXPECT_EQ(InsertItemToList(parent, none, &root, last, inserted, 0, replaced), 0);
}

// Mended: when the last record sorted after the new one, the walk started at the
// parent record and went along the parent's siblings instead of its children.
TEST_F(ScanListing, AWalkBackwardsStaysInTheChildList)
{
    directory_file_data sibling{};
    sibling.find_data.name = Owned(L"a");
    folder.find_data.name = Owned(L"dir");
    folder.next = &sibling;
    Insert(Entry(L"m"));
    // The last record is m and c sorts before it, so the place must be searched from the start of
    // folder's files. The sibling and both names must come out unchanged.
    Insert(Entry(L"c"));
    EXPECT_EQ(Names(folder.files), (std::vector<std::wstring>{L"c", L"m"}));
    EXPECT_EQ(sibling.next, nullptr);
    EXPECT_STREQ(sibling.find_data.name, L"a");
    EXPECT_STREQ(folder.find_data.name, L"dir");
    ClearDirFindData(&sibling.find_data);
    ClearDirFindData(&folder.find_data);
}

// Mended: the walk could continue from a last record of the other list.
TEST_F(ScanListing, FilesAndFoldersInterleavedKeepTheirLists)
{
    Insert(Entry(L"b"), 1);
    Insert(Entry(L"c"), 0);
    Insert(Entry(L"d"), 1);
    // The last record is now the folder d, yet a has to be placed before c among the files.
    Insert(Entry(L"a"), 0);
    EXPECT_EQ(Names(folder.folders), (std::vector<std::wstring>{L"b", L"d"}));
    EXPECT_EQ(Names(folder.files), (std::vector<std::wstring>{L"a", L"c"}));
    EXPECT_EQ(folder.files->owner, &folder);
}

// With consumed at 0 the row is emptied and used again; with 1 a new row is made, because the old
// one may be in use elsewhere. The last argument chooses a folder row (1) or a file row (0).
TEST(InitDirFileData, ReusesOnlyAnUnconsumedRow)
{
    directory_result_file_data* row = nullptr;
    int consumed = 1;
    ASSERT_EQ(InitDirFileData(row, consumed, 1), 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(consumed, 0);
    EXPECT_EQ(row->view_flags, ZD_VIEW_OWNS_PATHS);
    EXPECT_EQ(row->status, ZdStatusBit(ZD_ST_FOLDER));
    EXPECT_EQ(row->file_kind, 4);

    row->name = Owned(L"n");
    row->path[0] = Owned(L"/p");
    row->time_text[1] = Owned(L"t");
    RowCounters(row)[7] = 3;
    directory_result_file_data* held = row;
    ASSERT_EQ(InitDirFileData(row, consumed, 0), 1);
    EXPECT_EQ(row, held);
    EXPECT_EQ(row->name, nullptr);
    EXPECT_EQ(row->path[0], nullptr);
    EXPECT_EQ(row->time_text[1], nullptr);
    EXPECT_EQ(row->num_files, nullptr);
    EXPECT_EQ(row->status, 0u);
    EXPECT_EQ(row->list_index, 0);

    // This text shows whether the next call touched a row that is already consumed.
    held->name = Owned(L"linked");
    consumed = 1;
    ASSERT_EQ(InitDirFileData(row, consumed, 0), 1);
    EXPECT_NE(row, held);
    EXPECT_STREQ(held->name, L"linked");
    ClearDirFileData(held);
    delete held;
    delete row;
}

// The row's view_flags are 0, so it does not own its paths: path[2] is only set to null, and the
// shared text stays readable until the test deletes it. A null row is accepted.
TEST(ClearDirFileData, ForgetsPathsItDoesNotOwn)
{
    wchar_t* shared = Owned(L"/shared");
    directory_result_file_data row{};
    row.path[2] = shared;
    row.side_text[1] = Owned(L"s");
    row.crc_text[0] = Owned(L"c");
    directory_result_file_data other{};
    row.shown_prev = row.shown_next = &other;
    ClearDirFileData(&row);
    EXPECT_EQ(row.path[2], nullptr);
    EXPECT_EQ(row.side_text[1], nullptr);
    EXPECT_EQ(row.crc_text[0], nullptr);
    EXPECT_EQ(row.shown_prev, nullptr);
    EXPECT_EQ(row.shown_next, nullptr);
    EXPECT_STREQ(shared, L"/shared");
    delete[] shared;
    ClearDirFileData(nullptr);
}

// kShared is a static array and must never be deleted, so these pointers may only be forgotten.
// The list index goes back to -1, not to the 0 of a row that InitDirFileData prepared.
TEST(ClearOutPutDirFileData, ForgetsSharedTextsAndReleasesOwnedOnes)
{
    static const wchar_t kShared[] = L"cached";
    directory_result_file_data row{};
    row.status_text[0] = kShared;
    row.type_text = kShared;
    row.size_text[2] = Owned(L"12");
    row.list_index = 4;
    row.sync_flags = 1;
    row.sync_action[0] = row.sync_action[1] = 2;
    ClearOutPutDirFileData(&row);
    EXPECT_EQ(row.status_text[0], nullptr);
    EXPECT_EQ(row.type_text, nullptr);
    EXPECT_EQ(row.size_text[2], nullptr);
    EXPECT_EQ(row.list_index, -1);
    EXPECT_EQ(row.sync_flags, 0);
    EXPECT_EQ(row.sync_action[1], 0);
}

TEST(InitScanDirFileData, ReusesOnlyAnUnconsumedEntry)
{
    directory_file_data* item = nullptr;
    int consumed = 0;
    ASSERT_EQ(InitScanDirFileData(item, consumed, 0), 1);
    ASSERT_NE(item, nullptr);
    item->link_target = Owned(L"/p");
    item->find_data.name = Owned(L"n");
    item->find_data.size = 3;
    directory_file_data* held = item;
    ASSERT_EQ(InitScanDirFileData(item, consumed, 0), 1);
    EXPECT_EQ(item, held);
    EXPECT_EQ(item->link_target, nullptr);
    EXPECT_EQ(item->find_data.name, nullptr);
    EXPECT_EQ(item->find_data.size, 0u);
    consumed = 1;
    ASSERT_EQ(InitScanDirFileData(item, consumed, 0), 1);
    EXPECT_NE(item, held);
    EXPECT_EQ(consumed, 0);
    // The reuse above emptied this entry, so it holds no text that would have to be cleared first.
    delete held;
    delete item;
}

} // namespace
