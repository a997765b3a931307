/*
 * Runs theme startup against a sandboxed settings folder and checks which theme ends up current.
 * Each test may first write theme files to disk, then calls Start, which stores the selected name,
 * prepares the folders and loads the themes into the global ThemeLibrary. Because the library and
 * Theme::mode are process-wide, the fixture tears down the one and restores the other after each
 * test.
 */
#include "ORVThemes/ThemeStartup.h"

#include "ORVThemes/ThemeLibrary.h"

#include "Config/SettingsSandbox.h"
#include "ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace {

using orvThemes::ThemeLibrary;
using orvThemes::ThemeStartup;

// Files that a test wants loaded have to be written before Start, since loading happens there. The
// destructor body runs before the members are destroyed, so the library is shut down while the
// sandbox still exists.
class ThemeStartupTest : public ::testing::Test
{
protected:
    ~ThemeStartupTest() override
    {
        ThemeLibrary::Done();
        orvThemes::Theme::mode = savedMode_;
    }

    // Converts to the file name encoding that the POSIX calls expect.
    static std::string Path(const wxString& folder) { return std::string(folder.fn_str()); }

    // Starts the library as the application does and names the current theme.
    std::string Start(const wxString& selected)
    {
        sandbox_.Settings().m_selectedTheme = selected;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used
        // in a function that returns a string.
        EXPECT_TRUE(ThemeStartup::Prepare());
        ThemeStartup::LoadThemes();
        ThemeLibrary& library = ThemeLibrary::Get();
        const auto current = library.GetCurrentIterator();
        return current == library.end() ? "<none>" : (*current)->name_;
    }

    // Creates the folder itself because it may run before startup has done so; if the folder is
    // already there, mkdir fails and the result is ignored. The file sets a single colour, which
    // is enough to recognise the theme.
    void WriteCustom(const std::string& name, const char* dockBackground)
    {
        ::mkdir(Path(ThemeStartup::GetCustomThemeDir()).c_str(), 0700);
        TempDir::WriteFile(Path(ThemeStartup::GetCustomThemeDir()) + "/" + name + ".xe-theme",
                           std::string("<XETheme><Window><Color ID=\"ID_DOCKABLE_WINDOW_BACKGROUND"
                                       "\" Value=\"") +
                               dockBackground + "\"/></Window></XETheme>");
    }

    SettingsSandbox sandbox_;
    // Initialised when the fixture is constructed, so it holds the mode from before startup
    // changes it.
    orvThemes::Theme::MODE savedMode_ = orvThemes::Theme::mode;
};

TEST_F(ThemeStartupTest, CreatesPrivateThemeFoldersUnderTheSettingsFolder)
{
    EXPECT_EQ(ThemeStartup::GetDefaultThemeDir(), zdConfig::ConfigPath(true) + "DefaultThemeFiles");
    EXPECT_EQ(ThemeStartup::GetCustomThemeDir(), zdConfig::ConfigPath(true) + "CustomThemeFiles");
    // An empty stored name selects Midnight.
    EXPECT_EQ(Start(wxString()), "Midnight");
    for (const wxString& folder :
         {ThemeStartup::GetDefaultThemeDir(), ThemeStartup::GetCustomThemeDir()}) {
        struct stat info
        {
        };
        ASSERT_EQ(::stat(Path(folder).c_str(), &info), 0) << folder;
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // The mask drops the file type bits; 0700 leaves access to the owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    EXPECT_EQ(orvThemes::Theme::mode, orvThemes::Theme::MODE_COMPARE);
    EXPECT_EQ(ThemeLibrary::Get().size(), 9u);
}

TEST_F(ThemeStartupTest, TheStoredThemeBecomesCurrent)
{
    WriteCustom("Mine", "#010203");
    EXPECT_EQ(Start("Mine"), "Mine");
    // The nine built-in themes plus the one written above.
    EXPECT_EQ(ThemeLibrary::Get().size(), 10u);
    EXPECT_EQ(ThemeLibrary::Get()
                  .GetCurrent()
                  ->GetWindowLayout()
                  .dockableWindowBackground_.GetColor()
                  .GetString(),
              "#010203");
}

TEST_F(ThemeStartupTest, AStoredNameOfABuiltInAndACustomThemePicksTheBuiltIn)
{
    // "Ore" is also the name of a built-in theme, so the stored name matches two entries.
    WriteCustom("Ore", "#010203");
    EXPECT_EQ(Start("Ore"), "Ore");
    EXPECT_TRUE((*ThemeLibrary::Get().GetCurrentIterator())->IsBuiltIn());
}

TEST_F(ThemeStartupTest, AnUnknownStoredNameLeavesMidnight)
{
    EXPECT_EQ(Start("No Such Theme"), "Midnight");
}

// A file in the default folder named after a built-in theme changes that theme's theme_, while
// defaultTheme_ keeps the built-in value: #0F0F0F against #24231E.
TEST_F(ThemeStartupTest, OverridesOfBuiltInThemesAreRead)
{
    ::mkdir(Path(ThemeStartup::GetDefaultThemeDir()).c_str(), 0700);
    TempDir::WriteFile(Path(ThemeStartup::GetDefaultThemeDir()) + "/Midnight.xe-theme",
                       "<XETheme><Window><Color ID=\"ID_APPLICATION_BACKGROUND\" "
                       "Value=\"#0F0F0F\"/></Window></XETheme>");
    EXPECT_EQ(Start(wxString()), "Midnight");
    const auto& midnight = **ThemeLibrary::Get().GetCurrentIterator();
    EXPECT_EQ(midnight.theme_->GetWindowLayout().applicationBackground_.GetColor().GetString(),
              "#0F0F0F");
    EXPECT_EQ(
        midnight.defaultTheme_->GetWindowLayout().applicationBackground_.GetColor().GetString(),
        "#24231E");
}

} // namespace
