// The session tab's right-click menu as a person reads it: its items in order with
// their pictures, and the one that has nothing to do with a single tab.
#include "mainframe/SessionTabMenu.h"

#include "MenuOutline.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string TabMenuWith(const char* exceptThis)
{
    return std::string("Rename=30071/30071|-|Save Active Session=30065/30065|"
                       "Close Active Session=30068/30068|Close All Sessions=30069/30069|") +
           exceptThis +
           "Close All Sessions Except This=30070/30070|Session Properties...=30067/30067|-|"
           "&New Session{Text=30055/30075|3-Way Text=30056/30076|Binary (fast)=30057/30077|"
           "Binary (smart)=30058/30078|Folder=30059/30079|3-Way Folder=30060/30080}";
}

TEST(SessionTabMenu, CloseAllButThisWantsASecondTab)
{
    const struct
    {
        std::size_t tabs;
        const char* exceptThis;
    } cases[] = {{0, "!"}, {1, "!"}, {2, ""}, {10, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(MenuOutline(SessionTabMenu(c.tabs), true), TabMenuWith(c.exceptThis))
            << c.tabs << " tabs";
}

} // namespace
