#include "comparewindow/model/PathBoxMenu.h"

#include "../../textcompare/ClipboardFake.h"

#include <gtest/gtest.h>

// Cut, Copy, Paste and Delete, each with its command's picture; Paste alone goes
// without a selection.
TEST(PathBoxMenu, ItemsInOrder)
{
    const std::vector<stPathBoxMenuItem>& items = PathBoxMenuItems();
    ASSERT_EQ(items.size(), 4u);
    const int images[] = {30023, 30024, 30026, 30200};
    const char* labels[] = {"Cut", "Copy", "Paste", "Delete"};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].id, kPathBoxCut + static_cast<int>(i));
        EXPECT_STREQ(items[i].label, labels[i]);
        EXPECT_EQ(items[i].imageId, images[i]);
        EXPECT_EQ(items[i].needsSelection, items[i].id != kPathBoxPaste);
    }
}

// Paste is off only for a clipboard that opens and offers an empty text; it is left
// closed again.
TEST(PathBoxMenu, PasteFollowsTheClipboard)
{
    struct Row
    {
        bool canOpen, hasText;
        const char* text;
        bool enabled;
    } rows[] = {
        {true, true, "/tmp/a.txt", true},
        {true, true, "", false},
        {true, false, "", true},
        {false, true, "", true},
    };
    for (const Row& row : rows) {
        ClipboardFake clipboard;
        clipboard.canOpen = row.canOpen;
        clipboard.hasText = row.hasText;
        clipboard.text = row.text;
        EXPECT_EQ(PathBoxPasteEnabled(clipboard), row.enabled) << row.canOpen << row.hasText;
        EXPECT_FALSE(clipboard.open);
    }
}
