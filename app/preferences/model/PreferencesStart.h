// The preferences' pages in page order with their tab counts, and the page and tab the
// dialog opens on at its first opening in a run: the remembered page (or the one
// asked for), and the tab that fits the active compare window's mode.
#pragma once

#include <optional>

struct PreferencesPage
{
    const char* label; // untranslated
    int tabs;          // tabs of the page's notebook, 0 without one
};

constexpr int kPreferencesPageCount = 12;
extern const PreferencesPage kPreferencesPages[kPreferencesPageCount];

struct PreferencesStart
{
    enum class Selected
    {
        kTab,  // the tab's item under the page's item
        kPage, // the page's own item; its notebook shows tab 0
        kNone  // no item: the page number was out of range
    };
    int page = 0;
    int tab = 0; // the notebook's tab; -1 leaves it as it is
    Selected selected = Selected::kTab;
};

// initialPage -1 takes lastPage ("LastActiveCfgPage"); without an active compare
// window (compareMode empty) the tab is 0, text modes give 0, binary modes 1, folder
// and synchronisation modes 2, any other mode lastSubPage ("LastConfigSubPage").
PreferencesStart StartingPreferencesPlace(int initialPage, int lastPage, int lastSubPage,
                                          std::optional<int> compareMode);
