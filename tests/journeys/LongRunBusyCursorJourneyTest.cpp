// The busy cursor of long folder and binary comparisons as a person sees it: with the
// pointer resting over the first pane, a comparison that runs until it is stopped is
// started; while it runs the pointer shows another cursor than the pane's own, also
// late in the run, and once Stop has ended it the pane's cursor is back.
#include "journeys/LongFolderPair.h"
#include "journeys/ScreenReading.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// The binary window's Go button and the toolbar's Stop Compare, as the window opens.
constexpr int kBinaryGoX = 697, kBinaryGoY = 237;
constexpr int kStopCompareX = 841, kStopCompareY = 162;

// A point of the screen; x -1 for none.
struct Spot
{
    int x = -1;
    int y = -1;
};

class LongRunBusyCursorJourney : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // Over the first pane of the side-by-side layout, halfway down; nothing waits for
    // the program, which may be comparing. Just after a question has gone no window may
    // be active yet: the main window's place is waited for.
    void RestPointer()
    {
        DesktopProgram::Geometry window;
        ASSERT_TRUE(DesktopProgram::WaitFor(
            [&] {
                window = desktop.ActiveGeometry();
                return window.width > 0;
            },
            std::chrono::seconds(10)))
            << "no active window";
        desktop.Tool({"xdotool", "mousemove", std::to_string(window.x + window.width / 4),
                      std::to_string(window.y + window.height / 2)});
    }

    // start begins a comparison that runs until it is stopped; stop answers where to
    // click to stop it, which it finds while the run goes on.
    void BusyUntilStopped(const std::function<void()>& start, const std::function<Spot()>& stop)
    {
        RestPointer();
        ASSERT_TRUE(desktop.WaitSettled());
        const std::string idle = desktop.PointerCursor();
        ASSERT_FALSE(idle.empty()) << "the display does not tell the cursor";

        start();
        RestPointer();
        EXPECT_TRUE(DesktopProgram::WaitFor([&] { return desktop.PointerCursor() != idle; },
                                            std::chrono::seconds(30)))
            << "the cursor did not change while comparing";
        const Spot click = stop();
        ASSERT_GE(click.x, 0) << "no Stop while comparing";
        EXPECT_NE(idle, desktop.PointerCursor()) << "the busy cursor went before the run ended";
        desktop.Click(click.x, click.y);
        ASSERT_TRUE(desktop.WaitSettled(std::chrono::seconds(20))) << "the run goes on";

        RestPointer();
        ASSERT_TRUE(desktop.WaitSettled());
        EXPECT_EQ(idle, desktop.PointerCursor()) << "the busy cursor stays after the run";
    }

    static void RandomBytes(const std::string& path, size_t count, unsigned seed)
    {
        std::mt19937 bytes(seed);
        std::string text(count, '\0');
        for (char& byte : text)
            byte = static_cast<char>(bytes());
        TempDir::WriteFile(path, text);
    }

    DesktopProgram desktop;
};

TEST_F(LongRunBusyCursorJourney, AFolderComparisonShowsTheBusyCursorUntilItIsStopped)
{
    ASSERT_TRUE(StartOnLongFolderPair(desktop, "huge.img"));

    BusyUntilStopped(
        [&] {
            // View > Refresh; Keys would wait until the comparison has ended.
            desktop.Tool({"xdotool", "key", "--clearmodifiers", "ctrl+r"});
        },
        [&] {
            std::vector<ScreenWord> words;
            const ScreenWord* progress = nullptr;
            DesktopProgram::WaitFor(
                [&] {
                    words = StatusWords(desktop);
                    progress = FindWord(words, "Comparison");
                    return progress != nullptr;
                },
                std::chrono::seconds(30));
            const ScreenBox stop =
                progress ? StopOn(desktop, LineAfter(desktop, *progress)) : ScreenBox{};
            return stop.Found() ? Spot{stop.CentreX(), stop.CentreY()} : Spot{};
        });
}

TEST_F(LongRunBusyCursorJourney, ABinaryComparisonShowsTheBusyCursorUntilItIsStopped)
{
    const std::string first = desktop.Home() + "/first.bin";
    const std::string second = desktop.Home() + "/second.bin";
    TempDir::WriteFile(first, "same");
    TempDir::WriteFile(second, "same");
    ASSERT_TRUE(desktop.Start({"-x", first, second}));
    ASSERT_TRUE(desktop.WaitSettled());
    // Unlike bytes of a few megabytes: a smart comparison of them takes long.
    RandomBytes(first, 3000000, 1);
    RandomBytes(second, 3000000, 2);

    BusyUntilStopped(
        [&] {
            desktop.Click(kBinaryGoX, kBinaryGoY);
            ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question before a long comparison";
            // Its buttons carry no mnemonics: Yes is clicked, and nothing waits for the
            // program, which then compares.
            ScreenWord yes;
            ASSERT_TRUE(DesktopProgram::WaitFor(
                [&] {
                    const DesktopProgram::Geometry window = desktop.ActiveGeometry();
                    const std::vector<ScreenWord> words = ReadScreenWords(
                        desktop, window.x, window.y, window.width, window.height, true);
                    const ScreenWord* found = FindWord(words, "Yes");
                    if (found)
                        yes = *found;
                    return found != nullptr;
                },
                std::chrono::seconds(20)))
                << "no Yes in the question";
            desktop.Tool({"xdotool", "mousemove", std::to_string(yes.CentreX()),
                          std::to_string(yes.CentreY()), "click", "1"});
            ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the question stays open";
        },
        [] {
            return Spot{kStopCompareX, kStopCompareY};
        });
}

} // namespace
