// Rows of a report list found by their exact name, and the entries of the selected
// rows taken in row order.
#include "Net/wx/ListControlItems.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/listctrl.h>

namespace {

TEST(ListControlItems, NamesMatchExactlyAndSelectedRowsGiveTheirEntriesInOrder)
{
    wxFrame frame(nullptr, wxID_ANY, "rows");
    wxListCtrl list(&frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    list.InsertColumn(0, "Name");
    orv::FileItemList entries(3);
    const char* names[] = {"readme", "README", "no entry", "last"};
    for (long row = 0; row < 4; ++row)
        list.InsertItem(row, names[row]);
    auto entry = entries.begin();
    for (long row : {0L, 1L, 3L}) {
        entry->name = names[row];
        list.SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(&*entry++));
    }
    EXPECT_EQ(orv::FindItemByName(list, "README"), 1);
    EXPECT_EQ(orv::FindItemByName(list, "readme"), 0);
    EXPECT_EQ(orv::FindItemByName(list, "Readme"), -1);
    EXPECT_EQ(orv::FindItemByName(list, ""), -1);

    for (long row : {3L, 2L, 0L})
        list.SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    orv::FileItemList selected(1);
    orv::GetSelectedFileItems(list, selected);
    ASSERT_EQ(selected.size(), 3u) << "appended, the row without an entry skipped";
    EXPECT_EQ((++selected.begin())->name, "readme");
    EXPECT_EQ(selected.back().name, "last");
}

} // namespace
