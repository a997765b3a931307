// Two commands offered as a person meets them in the menus (their states read from the
// accessibility bus): Options > Decimal Offset only in a binary session, where there are
// offsets to show; Merge > Undo All Changes as soon as a pane has been typed into, as
// it is after a merge. Before, Decimal Offset was offered, and ticked by a click, in
// text and folder sessions, and typing left Undo All Changes off.
#include "journeys/MainWindowPlaces.h"
#include "journeys/ScreenText.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kOptionStatesMenuX = 479;
// The end of the first pane's first line, in the window as it opens.
constexpr int kOptionStatesLineEndX = 300, kOptionStatesLineY = 262;

class OptionMenuStates : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    std::string OpenedMenu(int x)
    {
        desktop.Click(x, kMenuBarY);
        EXPECT_TRUE(desktop.WaitForMenu());
        const std::string items = "\n" + accessibility.MenuItems(desktop) + "\n";
        desktop.Keys({"Escape"});
        EXPECT_TRUE(desktop.WaitForNoMenu());
        return items;
    }
    bool Offered(int menuX, const std::string& item, bool on)
    {
        return OpenedMenu(menuX).find("\n" + item + (on ? "\ton\n" : "\toff\n")) !=
               std::string::npos;
    }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
};

TEST_F(OptionMenuStates, ATextSessionOffersNoDecimalOffsetAndUndoAllAfterTyping)
{
    const std::string a = desktop.Home() + "/a.txt", b = desktop.Home() + "/b.txt";
    TempDir::WriteFile(a, "one\ntwo\nthree\n");
    TempDir::WriteFile(b, "one\nTWO\nthree\n");
    ASSERT_TRUE(desktop.Start({a, b}, accessibility.Environment()));
    ASSERT_TRUE(accessibility.WaitForText(desktop, "a.txt"));
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_TRUE(Offered(kOptionStatesMenuX, "Options/Decimal Offset", false))
        << "offered in a text session\n"
        << OpenedMenu(kOptionStatesMenuX);
    EXPECT_TRUE(Offered(kMergeMenuX, "Merge/Undo All Changes", false));

    desktop.Click(kOptionStatesLineEndX, kOptionStatesLineY);
    desktop.Keys({"End"});
    desktop.Type("s");
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return Offered(kMergeMenuX, "Merge/Undo All Changes", true); },
        std::chrono::seconds(10)))
        << "not offered after typing\n"
        << OpenedMenu(kMergeMenuX);

    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/option-menu-states.png");
}

TEST_F(OptionMenuStates, ABinarySessionOffersDecimalOffset)
{
    const std::string a = desktop.Home() + "/a.bin", b = desktop.Home() + "/b.bin";
    TempDir::WriteFile(a, std::string(64, 'a'));
    TempDir::WriteFile(b, std::string(64, 'b'));
    ASSERT_TRUE(desktop.Start({"-p", a, b}, accessibility.Environment()));
    ASSERT_TRUE(WaitStatusSummary(desktop, "Byte(s)diff")) << StatusSummary(desktop);
    EXPECT_TRUE(Offered(kOptionStatesMenuX, "Options/Decimal Offset", true))
        << OpenedMenu(kOptionStatesMenuX);
}

} // namespace
