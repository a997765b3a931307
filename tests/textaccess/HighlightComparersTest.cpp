/*
 * Checks when HighlightComparers::Prepare keeps the two comparers it holds and when it sets them
 * to null. The test plants new comparers through MakeBoth, calls Prepare again and compares the
 * pointers with those remembered in Made.
 */
#include "textaccess/HighlightComparers.h"

#include "lcs/CCompareDadiText.h"
#include "lcs/CCompareDadiTextNew.h"
#include "lcs/LcsTestSupport.h"
#include "lcs/zdxLcsHostFake.h"
#include "services/zdxResult.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Made
{
    CCompareDadiText* text;
    CCompareDadiTextNew* textNew;
};

Made MakeBoth(HighlightComparers& comparers, zdxLcsHost* host)
{
    // Prepare goes first because a change of host nulls both pointers; after the assignments it
    // would drop the new comparers.
    comparers.Prepare(host);
    comparers.text = new CCompareDadiText(host);
    comparers.textNew = new CCompareDadiTextNew(host);
    return {comparers.text, comparers.textNew};
}

// A fill after another through the same window keeps its comparers; one through another
// window, or after a comparer gave its reserve up, starts as the first fill did.
TEST(HighlightComparers, KeptForTheSameHostWhileTheyHoldTheirReserve)
{
    FakeLcsHost host;
    FakeLcsHost other;
    HighlightComparers comparers;
    const Made made = MakeBoth(comparers, &host);
    comparers.Prepare(&host);
    EXPECT_EQ(comparers.text, made.text);
    EXPECT_EQ(comparers.textNew, made.textNew);

    comparers.Prepare(&other);
    EXPECT_EQ(comparers.text, nullptr);
    EXPECT_EQ(comparers.textNew, nullptr);
    EXPECT_EQ(comparers.host, &other);

    const Made again = MakeBoth(comparers, &other);
    zdxResult result(&other);
    again.text->SetResult(&result);
    {
        // Under a record limit of 0 the compare returns 0 and this comparer loses its reserve. The
        // next Prepare then nulls text alone; textNew, untouched, stays.
        ScopedRecordLimit limit(0);
        const std::string first = "abcdefgh", second = "aXcdYfgZ";
        EXPECT_EQ(again.text->CompareLinesA(Bytes(first), 8, Bytes(second), 8, false), 0);
    }
    ASSERT_FALSE(again.text->HoldsReserve());
    comparers.Prepare(&other);
    EXPECT_EQ(comparers.text, nullptr);
    EXPECT_EQ(comparers.textNew, again.textNew);
}

} // namespace
