// The busy cursor of a comparison as a person sees it: with the pointer resting over a
// text pane, Refresh compares two long files again; while the comparison runs the
// pointer shows another cursor than the pane's own, and the pane's cursor is back once
// the result is shown.
#include "journeys/TextJourney.h"

#include <chrono>
#include <thread>

namespace {

class BusyCursorJourney : public TextJourney
{
protected:
    // Long files with a changed line every few lines, so a comparison takes a while.
    std::string File(const std::string& name, bool changed)
    {
        std::string text;
        for (int line = 1; line <= 300000; ++line)
            text += (changed && line % 7 == 3 ? "changed " : "line ") + std::to_string(line) +
                    " of a long file\n";
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }
};

TEST_F(BusyCursorJourney, AComparisonShowsTheBusyCursorUntilItsResultIsShown)
{
    StartOn({File("first.txt", false), File("second.txt", true)}, 2, 1);
    desktop.Tool(
        {"xdotool", "mousemove", std::to_string(screen.TextX(1)), std::to_string(screen.RowY(8))});
    // The pane sets its cursor as the pointer comes in; nothing else shows that.
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string idle = desktop.PointerCursor();
    ASSERT_FALSE(idle.empty()) << "the display does not tell the cursor";

    // View > Refresh; Keys would wait until the comparison has ended.
    desktop.Tool({"xdotool", "key", "--clearmodifiers", "ctrl+r"});
    bool busy = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!busy && std::chrono::steady_clock::now() < until) {
        busy = desktop.PointerCursor() != idle;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(busy) << "the cursor did not change while comparing";
    DesktopProgram::WaitFor([&] { return desktop.PointerCursor() == idle; },
                            std::chrono::seconds(30));
    EXPECT_EQ(idle, desktop.PointerCursor()) << "the busy cursor stays after the comparison";
}

} // namespace
