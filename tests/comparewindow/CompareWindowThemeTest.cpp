// The compare window's own background in the theme's colours: the dockable-window
// background the theme's file gives, taken when the window opens and again when the
// theme changes.
#include "CompareWindowFixture.h"

#include "ORVThemes/ThemableControl.h"

#include <regex>

namespace {

// "#RRGGBB" of ID_DOCKABLE_WINDOW_BACKGROUND in a built-in theme's file.
std::string DockableBackgroundOf(const std::string& file)
{
    const std::string text = TempDir::ReadFile(ZD_TESTS_DIR "/../resources/themes/" + file);
    std::smatch found;
    if (!std::regex_search(
            text, found,
            std::regex("<Color ID=\"ID_DOCKABLE_WINDOW_BACKGROUND\" Value=\"(#[0-9A-Fa-f]{6})\"")))
        return "";
    return wxColour(wxString::FromUTF8(found[1].str()))
        .GetAsString(wxC2S_HTML_SYNTAX)
        .utf8_string();
}

std::string BackgroundOf(const wxWindow& window)
{
    return window.GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
}

class CompareWindowThemeTest : public CompareWindowFixture
{
protected:
    void TearDown() override
    {
        orvThemes::ThemeLibrary::Get().SetCurrent(orvThemes::ThemeLibrary::MIDNIGHT);
        orvThemes::ThemableControl::ApplyThemes();
        CompareWindowFixture::TearDown();
    }
};

TEST_F(CompareWindowThemeTest, TheBackgroundIsTheThemesDockableWindowColourAndFollowsIt)
{
    const std::string midnight = DockableBackgroundOf("Midnight.xe-theme");
    const std::string light = DockableBackgroundOf("Modern_Light.xe-theme");
    ASSERT_FALSE(midnight.empty());
    ASSERT_FALSE(light.empty());
    ASSERT_NE(midnight, light);
    const std::string a = Write("one.txt", "same\nold\n");
    const std::string b = Write("two.txt", "same\nnew\n");
    zdMDIChildFrame& first = Open(3, a, b);
    EXPECT_EQ(BackgroundOf(first), midnight);

    ASSERT_TRUE(orvThemes::ThemeLibrary::Get().SetCurrent(orvThemes::ThemeLibrary::MODERN_LIGHT));
    orvThemes::ThemableControl::ApplyThemes();
    EXPECT_EQ(BackgroundOf(first), light);
    // A folder window opened in the new theme takes it at once.
    EXPECT_EQ(BackgroundOf(Open(1, dir.Path(), dir.Path())), light);

    ASSERT_TRUE(orvThemes::ThemeLibrary::Get().SetCurrent(orvThemes::ThemeLibrary::MIDNIGHT));
    orvThemes::ThemableControl::ApplyThemes();
    EXPECT_EQ(BackgroundOf(first), midnight);
}

} // namespace
