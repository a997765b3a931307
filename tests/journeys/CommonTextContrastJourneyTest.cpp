// The characters a changed line shares with its partner, read in every built-in theme:
// a 3-way comparison whose middle file ends line 14 in another word, looked at as it
// opens (the first pair's difference rows), after Shift+Ctrl+N (its current
// difference), after a click in the third pane (the second pair's difference rows) and
// Shift+Ctrl+N again (its current difference). In the active pair's panes the shared
// characters reach 4.5:1 on what they stand on, as the screen shows them. Each figure is printed as
// "contrast THEME PLACE RATIO".
#include "journeys/ScreenContrast.h"
#include "journeys/TextJourney.h"

#include <cstdio>
#include <memory>

namespace {

class CommonTextContrastJourney : public TextJourney,
                                  public ::testing::WithParamInterface<const char*>
{
protected:
    // Where the rows stand is the same in every theme; the screen's reading of the panes
    // learns it in the theme whose colours it knows.
    static void SetUpTestSuite()
    {
        DesktopProgram learning;
        ASSERT_TRUE(learning.Ready());
        const std::vector<std::string> files = Files(learning.Home());
        ASSERT_TRUE(learning.Start(files)) << learning.Output();
        ASSERT_TRUE(learning.WaitSettled());
        const ScreenPicture picture(learning);
        s_screen = std::make_unique<TextPaneScreen>();
        ASSERT_TRUE(s_screen->Learn(picture, 3, 0)) << "the panes' numbers are not found";
    }
    static void TearDownTestSuite() { s_screen.reset(); }

    static std::vector<std::string> Files(const std::string& home)
    {
        std::vector<std::string> paths;
        for (const char* name : {"first.txt", "second.txt", "third.txt"}) {
            std::string text;
            for (int line = 1; line <= 20; ++line)
                text += "shared words of line " + std::to_string(line) +
                        (line == 14 && std::string(name) == "second.txt" ? " two\n" : " one\n");
            paths.push_back(home + "/" + name);
            TempDir::WriteFile(paths.back(), text);
        }
        return paths;
    }

    // The shared characters of line 14 in pane (from 0): "ared words of line 1", inside
    // the row, clear of the caret at the line's start and of the row's frame.
    void Expect(size_t pane, const std::string& place)
    {
        const TextPaneScreen& at = *s_screen;
        const int left = at.NumbersRight(pane) + 4 + 2 * at.Advance();
        const int top = at.RowY(13) - at.Pitch() / 2 + 2;
        std::string colours;
        const double ratio =
            DrawnContrast(desktop.Grab(left, top, 20 * at.Advance(), at.Pitch() - 4), &colours);
        std::printf("contrast %s %s, pane %zu %.2f (%s)\n", GetParam(), place.c_str(), pane + 1,
                    ratio, colours.c_str());
        EXPECT_GE(ratio, 4.5) << place << ", pane " << pane + 1 << ": " << colours;
    }

    static std::unique_ptr<TextPaneScreen> s_screen;
};

std::unique_ptr<TextPaneScreen> CommonTextContrastJourney::s_screen;

TEST_P(CommonTextContrastJourney, SharedCharactersReadOnEveryGround)
{
    ASSERT_TRUE(s_screen);
    std::string hex;
    for (const unsigned char c : std::string(GetParam())) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", c);
        hex += digits;
    }
    desktop.PresetSettings("SelectedTheme=" + hex + "\n");
    ASSERT_TRUE(desktop.Start(Files(desktop.Home()))) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    // The active pair's panes mark the characters.
    for (size_t pane = 0; pane < 2; ++pane)
        Expect(pane, "difference row 1 - 2");
    Press("ctrl+shift+n");
    for (size_t pane = 0; pane < 2; ++pane)
        Expect(pane, "current difference 1 - 2");

    desktop.Click(s_screen->TextX(2), s_screen->RowY(0));
    ASSERT_TRUE(desktop.WaitSettled());
    for (size_t pane = 1; pane < 3; ++pane)
        Expect(pane, "difference row 2 - 3");
    Press("ctrl+shift+n");
    for (size_t pane = 1; pane < 3; ++pane)
        Expect(pane, "current difference 2 - 3");
    if (HasFailure())
        Keep(std::string("common-contrast-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(BuiltInThemes, CommonTextContrastJourney,
                         ::testing::Values("Charcoal", "Espresso", "Glitch", "Midnight",
                                           "Modern Light", "Ore", "Slate", "Sterling", "Titanium"),
                         [](const auto& info) {
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

} // namespace
