// A pane pinned and dragged out of the main window floats; after a restart it comes back
// in front of the main window, and stays there when the main window is clicked, and the
// Output Window tall enough for its first lines.
// Each pane is slid out from its bar, pinned with its panel's pin and dragged out by its
// caption, as a person does it; the program is quit with Ctrl+Q and started again.
#include "journeys/ScreenText.h"
#include "journeys/WindowRect.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct FloatedPane
{
    const char* title;
    int tabX, tabY;         // its tab on the main window's bar, as fresh settings place it
    int pinX, pinY;         // the pin of its slid-out panel
    int captionX, captionY; // its caption once pinned, where the drag starts
    const char* shows;      // a text it shows once floating
    int leastHeight;        // of its floating window
};

const FloatedPane kPanes[] = {
    {"Output Window", 262, 787, 1156, 582, 450, 610, "Summary", 150},
    {"Places & Sessions", 210, 210, 431, 153, 280, 199, "Places", 200},
};

// A place in the main window's second text pane that no floating pane covers.
constexpr int kBesideFloatingX = 1100, kBesideFloatingY = 720;

void PrintTo(const FloatedPane& pane, std::ostream* out)
{
    *out << pane.title;
}

class FloatingPanes : public ::testing::TestWithParam<FloatedPane>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        TempDir::WriteFile(left, "one\ntwo\n");
        TempDir::WriteFile(right, "one\nthree\n");
    }
    // The pane's floating window; an empty rectangle when none is shown.
    WindowRect Floating(const std::string& title)
    {
        const std::string id = TrimmedLine(
            desktop.Tool({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}));
        return id.empty() ? WindowRect{} : WindowRectOf(desktop, id);
    }
    // Step by step, as a hand drags, each step given time to land.
    void Drag(int x, int y, int toX, int toY)
    {
        desktop.Tool(
            {"xdotool", "mousemove", std::to_string(x), std::to_string(y), "mousedown", "1"});
        for (int step = 1; step <= 10; ++step)
            desktop.Tool({"xdotool", "mousemove", std::to_string(x + (toX - x) * step / 10),
                          std::to_string(y + (toY - y) * step / 10), "sleep", "0.1"});
        desktop.Tool({"xdotool", "mouseup", "1"});
    }

    DesktopProgram desktop;
    std::string left = desktop.Home() + "/left.txt";
    std::string right = desktop.Home() + "/right.txt";
};

TEST_P(FloatingPanes, ComeBackInFrontOfTheMainWindowAfterARestart)
{
    const FloatedPane& pane = GetParam();
    ASSERT_TRUE(desktop.Start({left, right}));
    WaitStatusSummary(desktop, "1Block(s)diff"); // the files are compared
    desktop.Click(pane.tabX, pane.tabY);
    desktop.WaitForFocusedWindows(2); // the panel slid out
    desktop.Click(pane.pinX, pane.pinY);
    // Pinned, it stands in the main window: no panel of its own is shown.
    DesktopProgram::WaitFor([&] { return desktop.WindowCount() == 1; }, std::chrono::seconds(10));
    Drag(pane.captionX, pane.captionY, 600, 350);
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return Floating(pane.title).width > 0; },
                                        std::chrono::seconds(10)))
        << "the pane does not float";
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();

    ASSERT_TRUE(desktop.StartShowing(2, {})) << "the main window and the floating pane";
    // The floating pane is drawn once it shows its text.
    DesktopProgram::WaitFor(
        [&] {
            const WindowRect shown = Floating(pane.title);
            return shown.width > 0 &&
                   ScreenText(desktop, shown.x, shown.y, shown.width, shown.height)
                           .find(pane.shows) != std::string::npos;
        },
        std::chrono::seconds(20));
    const WindowRect floating = Floating(pane.title);
    desktop.Shot(std::string(::testing::TempDir()) + "/floating-pane.png");
    ASSERT_GT(floating.width, 0) << "the pane does not float after the restart";
    EXPECT_GE(floating.height, pane.leastHeight) << floating;
    const std::string shown =
        ScreenText(desktop, floating.x, floating.y, floating.width, floating.height);
    EXPECT_NE(shown.find(pane.shows), std::string::npos)
        << "the pane is behind the main window: " << shown;

    // A click in the main window, beside the pane, leaves the pane in front of it.
    desktop.Click(kBesideFloatingX, kBesideFloatingY);
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveTitle() == "ZandolinX"; },
                                        std::chrono::seconds(10)));
    std::string after;
    DesktopProgram::WaitFor(
        [&] {
            after = ScreenText(desktop, floating.x, floating.y, floating.width, floating.height);
            return after.find(pane.shows) != std::string::npos;
        },
        std::chrono::seconds(10));
    EXPECT_NE(after.find(pane.shows), std::string::npos)
        << "a click in the main window sends the pane behind it: " << after;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/floating-pane-after-click.png");
}

INSTANTIATE_TEST_SUITE_P(FloatingPanesJourney, FloatingPanes, ::testing::ValuesIn(kPanes),
                         [](const ::testing::TestParamInfo<FloatedPane>& info) {
                             return info.index == 0 ? "OutputWindow" : "PlacesAndSessions";
                         });

} // namespace
