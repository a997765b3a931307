/*
 * The remembered or asked page number is clamped into the page table, and the tab chosen from the
 * compare mode is then tested against that page's own tab count, so a stale stored number cannot
 * index past either.
 */
#include "preferences/model/PreferencesStart.h"

#include <algorithm>

const PreferencesPage kPreferencesPages[kPreferencesPageCount] = {
    {"Compare", 3},
    {"Ignore Options", 2},
    {"Sessions", 0},
    {"Display", 2},
    {"Application Layout", 0},
    {"Date & Time Format", 0},
    {"File Handling", 0},
    {"Backup & Save", 0},
    {"Toolbars / Menus", 0},
    {"Key Mapping", 0},
    {"FTP", 0},
    {"Find Duplicates", 2},
};

namespace {

// The stored sub-page comes back untested and may be negative or too large; the caller checks it
// against the page.
int TabForMode(std::optional<int> compareMode, int lastSubPage)
{
    if (!compareMode)
        return 0;
    switch (*compareMode) {
    case 3:
    case 4:
        return 0;
    case 5:
    case 6:
        return 1;
    case 1:
    case 2:
    case 7:
        return 2;
    default:
        return lastSubPage;
    }
}

} // namespace

PreferencesStart StartingPreferencesPlace(int initialPage, int lastPage, int lastSubPage,
                                          std::optional<int> compareMode)
{
    const int asked = initialPage == -1 ? lastPage : initialPage;
    const int tab = TabForMode(compareMode, lastSubPage);
    PreferencesStart start;
    start.page = std::clamp(asked, 0, kPreferencesPageCount - 1);
    // Page 20 is clamped to 11, which differs from what was asked, so nothing is selected.
    if (asked != start.page) {
        start.tab = -1;
        start.selected = PreferencesStart::Selected::kNone;
    } else if (tab >= 0 && tab < kPreferencesPages[start.page].tabs) {
        start.tab = tab;
        start.selected = PreferencesStart::Selected::kTab;
    } else {
        // A folder mode wants tab 2, but "Ignore Options" has only tabs 0 and 1, so its page item
        // is selected instead.
        start.tab = 0;
        start.selected = PreferencesStart::Selected::kPage;
    }
    return start;
}
