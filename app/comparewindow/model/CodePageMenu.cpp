/*
 * Looks up menu items by command id, encoding or image in one static table, and decides what a
 * chosen item does to a pane. The decision is only returned as an action with an encoding; nothing
 * is changed here.
 */
#include "comparewindow/model/CodePageMenu.h"

const std::vector<stCodePageItem>& CodePageItems()
{
    static const std::vector<stCodePageItem> items = {
        {645, "ANSI", 0, 30250}, {646, "Unicode", 1, 30189},     {647, "UTF-8", 2, 30253},
        {648, "Mac", 3, 30252},  {649, "Unicode Mac", 4, 30255}, {650, "UTF-8 Mac", 5, 30254},
        {651, "OEM", 6, 30256},  {652, "EBCDIC", 7, 30251},
    };
    return items;
}

const stCodePageItem* FindCodePageItem(int id)
{
    for (const stCodePageItem& item : CodePageItems()) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

int CodeToolImage(int encoding, int shownImage)
{
    if (encoding == -1)
        return shownImage;
    for (const stCodePageItem& item : CodePageItems()) {
        if (item.encoding == encoding)
            return item.imageId;
    }
    // Relies on item 647 being in the table, as the pointer is not tested; encoding 9, for
    // instance, gets image 30253.
    return FindCodePageItem(647)->imageId;
}

const char* CodeToolTip(int imageId)
{
    for (const stCodePageItem& item : CodePageItems()) {
        if (item.imageId == imageId)
            return item.label;
    }
    return CodePageItems().front().label;
}

stCodePageChoice ChooseCodePageItem(int id, int mode, int pane, int lockedEncoding,
                                    int currentEncoding)
{
    const bool paneShown =
        (mode == 3 && (pane == 1 || pane == 2)) || (mode == 4 && pane >= 1 && pane <= 3);
    if (!paneShown)
        return {};
    // Handled before the test for a locked pane, because this item must still work there to unlock
    // it. Locking hands back the encoding the pane reads now.
    if (id == kLockEncodingId) {
        if (lockedEncoding >= 0)
            return {CodePageAction::Unlock, -1};
        return {CodePageAction::Lock, currentEncoding};
    }
    const stCodePageItem* item = FindCodePageItem(id);
    if (!item || lockedEncoding >= 0)
        return {};
    return {CodePageAction::ReadInEncoding, item->encoding};
}
