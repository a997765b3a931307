/*
 * Hands out the addresses of the item pointers, so a caller can read or reset each in place.
 */
#include "menus/wx/MenuItemSlots.h"

std::array<wxMenuItem**, 12> zdxMenuItemSlots::ItemSlots()
{
    return {&compareColumnRanges, &ignoreColumnRanges, &fileIgnore,    &folderFilters,
            &folderIgnore,        &previewFirst,       &previewSecond, &previewThird,
            &printFirst,          &printSecond,        &printThird,    &syncFolders};
}
