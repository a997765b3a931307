// The page and tab the preferences open on at the first opening in a run, for the
// remembered page, the page asked for and the active compare window's mode.
#include "preferences/model/PreferencesStart.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Selected = PreferencesStart::Selected;

// Runs one table of starting situations through StartingPreferencesPlace and compares page, tab
// and selection kind. An initial page of -1 leaves the choice to the remembered page; any other
// page here overrides it. Modes 3 and 4 lead to tab 0, 5 and 6 to tab 1, and 1, 2 and 7 to tab 2,
// provided the page has that tab.
TEST(PreferencesStart, PageAndTabForEveryStartingCase)
{
    // The remembered sub-page counts only for mode -1: 1 is kept, while 7 is beyond the tabs and
    // gives tab 0 with kPage. Remembered pages out of range are clamped, 20 to 11 and -5 to 0,
    // with tab -1 and kNone.
    const struct
    {
        const char* what;
        int initialPage, lastPage, lastSubPage;
        std::optional<int> mode;
        int page, tab;
        Selected selected;
    } cases[] = {
        {"no compare window", -1, 0, 2, std::nullopt, 0, 0, Selected::kTab},
        {"text window", -1, 0, 2, 3, 0, 0, Selected::kTab},
        {"3-way text window", -1, 0, 2, 4, 0, 0, Selected::kTab},
        {"binary window", -1, 0, 0, 5, 0, 1, Selected::kTab},
        {"smart binary window", -1, 0, 0, 6, 0, 1, Selected::kTab},
        {"folder window", -1, 0, 0, 1, 0, 2, Selected::kTab},
        {"3-way folder window", -1, 0, 0, 2, 0, 2, Selected::kTab},
        {"synchronisation window", -1, 0, 0, 7, 0, 2, Selected::kTab},
        {"ignore options, binary window", -1, 1, 0, 5, 1, 1, Selected::kTab},
        {"ignore options, folder window: no tab 2", -1, 1, 0, 1, 1, 0, Selected::kPage},
        {"a window without a session", -1, 0, 1, -1, 0, 1, Selected::kTab},
        {"remembered sub-page beyond the tabs", -1, 0, 7, -1, 0, 0, Selected::kPage},
        {"a page without tabs", -1, 9, 0, 3, 9, 0, Selected::kPage},
        {"remembered page 20", -1, 20, 0, std::nullopt, 11, -1, Selected::kNone},
        {"remembered page -5", -1, -5, 0, std::nullopt, 0, -1, Selected::kNone},
        {"the page asked for wins", 3, 0, 0, 5, 3, 1, Selected::kTab},
    };
    for (const auto& c : cases) {
        const PreferencesStart start =
            StartingPreferencesPlace(c.initialPage, c.lastPage, c.lastSubPage, c.mode);
        EXPECT_EQ(start.page, c.page) << c.what;
        EXPECT_EQ(start.tab, c.tab) << c.what;
        EXPECT_EQ(start.selected, c.selected) << c.what;
    }
}

} // namespace
