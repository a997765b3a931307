#include "places/model/PaneLoading.h"

#include "places/model/FakePlacesHost.h"

#include <gtest/gtest.h>

namespace {

TEST(PaneLoading, ByModeAndPane)
{
    FakePlacesHost host;
    EXPECT_FALSE(LoadIntoFirstFrame(host, "/a"));
    EXPECT_TRUE(host.calls.empty());
    host.mode = 1;
    EXPECT_TRUE(LoadIntoThirdFrame(host, "/a")); // no third pane: nothing, but true
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(LoadIntoSecondFrame(host, "/a"));
    EXPECT_EQ(host.calls.back(), (FakePlacesHost::Call{"pane", 2, "/a"}));
    // A failed binary load is false; a failed text load shows in its pane and is true.
    host.loadSucceeds = false;
    host.mode = 5;
    EXPECT_FALSE(LoadIntoFirstFrame(host, "/f"));
    host.mode = 3;
    EXPECT_TRUE(LoadIntoFirstFrame(host, "/f"));
    host.mode = 4;
    EXPECT_TRUE(LoadIntoThirdFrame(host, "/f"));
    EXPECT_EQ(host.calls.back(), (FakePlacesHost::Call{"pane", 3, "/f"}));
}

} // namespace
