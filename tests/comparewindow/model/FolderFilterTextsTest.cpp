// The folder filters' texts: a typed ignore filter made tidy, and which filters the
// status text names.
#include "comparewindow/model/FolderFilterTexts.h"

#include <gtest/gtest.h>

namespace {

// Runs two functions over tables of inputs and exact outputs: one drops empty entries from a
// semicolon-separated filter, the other turns a filter state into a line of letters. Neither test
// keeps state between cases.
TEST(FolderFilterTexts, ATypedIgnoreFilterLosesItsEmptyEntries)
{
    // Only truly empty entries go: in ;*.o; ;*.tmp; the outer semicolons vanish, but the entry
    // holding one space stays. A comma is ordinary text and separates nothing.
    const struct
    {
        const char* typed;
        const char* stored;
    } cases[] = {{"", ""},
                 {";;", ""},
                 {"a;;b;", "a;b"},
                 {";*.o; ;*.tmp;", "*.o; ;*.tmp"},
                 {"*.o,*.tmp;x", "*.o,*.tmp;x"},
                 {"no separator", "no separator"}};
    for (const auto& c : cases)
        EXPECT_EQ(NormalisedIgnoreFilter(c.typed), c.stored) << c.typed;
}

TEST(FolderFilterTexts, TheStatusNamesTheFiltersThatAreOn)
{
    // The letters keep the order H, I, M, T. T needs compare method 0; with method 1 and no other
    // filter the heading stands alone. Mode 3 gives no text even with filters set.
    const struct
    {
        int mode, hide;
        const char* ignore;
        const char* match;
        bool timestamps;
        int method;
        const char* text;
    } cases[] = {
        {3, 1, "*.svn", "", false, 0, ""}, // a text session
        {1, 0, "", "", false, 0, ""},
        {1, 0, "", "", true, 1, "Active Filters:"},
        {1, 0, "", "", true, 0, "Active Filters:T"},
        {1, 4, "*.svn", "", false, 0, "Active Filters:H | I"},
        {2, 0, "", "*.cpp", false, 0, "Active Filters:M"},
        {7, 2, "*.o", "*.c", true, 0, "Active Filters:H | I | M | T"},
        {7, 2, "*.o", "*.c", true, 2, "Active Filters:H | I | M"},
    };
    for (const auto& c : cases) {
        FolderFilterState state;
        state.mode = c.mode;
        state.hideBits = c.hide;
        state.ignoreFilter = c.ignore;
        state.matchFilter = c.match;
        state.ignoreTimestamps = c.timestamps;
        state.compareMethod = c.method;
        EXPECT_EQ(FolderFiltersStatusText(state), c.text) << c.text;
    }
}

} // namespace
