/*
 * Checks how theme files get from a folder into the library and back to disk. The loader lists a
 * folder and reads each file as UTF-8 text, which a Theme then parses; what parses becomes a new
 * custom entry or replaces the saved theme of a built-in one, and the paths of unreadable files
 * are returned. The other direction covers names, safe replacement and the message for a file that
 * holds no theme. Most tests work in a temporary folder, and those that use the library open a
 * scope for it.
 */
#include "ORVThemes/ThemeLoader.h"
#include "ORVThemes/ThemeFile.h"
#include "ORVThemes/ThemeLibrary.h"

#include "ThemeTestSupport.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <wx/log.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using orvThemes::Color;
using orvThemes::Theme;
using orvThemes::ThemeFile;
using orvThemes::ThemeLibrary;
using orvThemes::ThemeLoader;

// A small theme that sets a single colour. The tests give each file its own value, so the colour
// found later tells which file it came from.
std::string ThemeText(const char* dockBackground)
{
    return std::string("<?xml version=\"1.0\"?>\n<XETheme>\n  <Window>\n"
                       "    <Color ID=\"ID_DOCKABLE_WINDOW_BACKGROUND\" Value=\"") +
           dockBackground + "\"/>\n  </Window>\n</XETheme>\n";
}

std::vector<std::string> LoadedNames(ThemeLibrary& library)
{
    std::vector<std::string> names;
    for (const auto& item : library)
        names.push_back(item->name_);
    return names;
}

std::string Dock(const Theme& theme)
{
    return theme.GetWindowLayout().dockableWindowBackground_.GetColor().GetString();
}

// Each test gets an empty folder and a library with no themes loaded. Tests that need the built-in
// ones load them themselves.
class ThemeLoaderTest : public ::testing::Test
{
protected:
    void Write(const std::string& name, const std::string& text)
    {
        TempDir::WriteFile(dir_.File(name), text);
    }
    wxString Folder() const { return wxString::FromUTF8(dir_.Path()); }

    TempDir dir_;
    themeTest::LibraryScope scope_;
};

TEST_F(ThemeLoaderTest, CustomThemesComeInFileNameOrder)
{
    // Written out of order, so the expected result cannot come from the order of creation. Sorting
    // is by character code: A (0x41), a (0x61), b (0x62).
    Write("b.xe-theme", ThemeText("#000001"));
    Write("A.xe-theme", ThemeText("#000002"));
    Write("a.xe-theme", ThemeText("#000003"));
    // The extension must match in case and stand at the end of the name, so this file and the next
    // two are not theme files.
    Write("x.XE-THEME", ThemeText("#000004"));
    Write("x.xe-theme.bak", ThemeText("#000005"));
    Write("notes.txt", ThemeText("#000006"));
    ::mkdir(dir_.File("sub").c_str(), 0700);
    // Subfolders are not searched, and a folder is not taken for a file even if its name has the
    // extension.
    Write("sub/inner.xe-theme", ThemeText("#000007"));
    ::mkdir(dir_.File("folder.xe-theme").c_str(), 0700);

    const wxArrayString skipped = ThemeLoader::LoadCustomThemes(Folder());
    ThemeLibrary& library = scope_.Library();
    EXPECT_EQ(LoadedNames(library), (std::vector<std::string>{"A", "a", "b"}));
    // Files that are passed over for their name are not reported as skipped.
    EXPECT_TRUE(skipped.empty());
    EXPECT_EQ(library.GetCurrent(), nullptr);
    auto entry = library.begin();
    // A came first and carries the colour written to A.xe-theme, so names and contents belong
    // together.
    EXPECT_EQ(Dock(*(*entry)->theme_), "#000002");
    EXPECT_FALSE((*entry)->IsBuiltIn());
}

TEST_F(ThemeLoaderTest, FilesThatHoldNoThemeAddNothing)
{
    Write("empty.xe-theme", "");
    Write("broken.xe-theme", "<XETheme><Window>");
    Write("other.xe-theme", "<Menu/>");
    Write(".hidden.xe-theme", ThemeText("#000001"));
    Write("good.xe-theme", ThemeText("#000002"));
    // The trailing slash must make no difference to the files found.
    const wxArrayString skipped = ThemeLoader::LoadCustomThemes(Folder() + "/");
    EXPECT_EQ(LoadedNames(scope_.Library()), std::vector<std::string>{"good"});
    // The empty, broken and foreign files and the hidden one. The hidden file is reported although
    // its text is a proper theme.
    EXPECT_EQ(skipped.size(), 4u);
}

TEST_F(ThemeLoaderTest, AMissingFolderAddsNothing)
{
    // Neither a missing folder nor an empty path counts as a skipped file.
    EXPECT_TRUE(ThemeLoader::LoadCustomThemes(Folder() + "/missing").empty());
    EXPECT_TRUE(ThemeLoader::LoadCustomThemes(wxString()).empty());
    EXPECT_EQ(scope_.Library().size(), 0u);
}

TEST_F(ThemeLoaderTest, OverridesReplaceTheSavedBuiltInThemeOnly)
{
    ThemeLibrary& library = scope_.Library();
    // The first pass at start-up meets an empty library.
    Write("Slate.xe-theme", ThemeText("#ABCDEF"));
    // Slate.xe-theme is there, but an override needs an entry to replace and does not add one.
    EXPECT_TRUE(ThemeLoader::LoadDefaultThemeOverrides(Folder()).empty());
    EXPECT_EQ(library.size(), 0u);

    library.LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    library.Add("Custom", false);
    Write("Custom.xe-theme", ThemeText("#111111"));
    Write("Unknown.xe-theme", ThemeText("#222222"));
    Write("Ore.xe-theme", "<XETheme><Window>");
    // Only the file that does not parse is reported. Custom is no built-in theme and Unknown has
    // no entry, so both are passed over silently.
    const wxArrayString unreadable = ThemeLoader::LoadDefaultThemeOverrides(Folder());
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_TRUE(unreadable[0].EndsWith("/Ore.xe-theme"));

    for (const auto& item : library) {
        if (item->name_ == "Slate") {
            // The override goes into the saved theme, while the shipped copy keeps its own colour.
            EXPECT_EQ(Dock(*item->theme_), "#ABCDEF");
            EXPECT_EQ(Dock(*item->defaultTheme_), "#606060");
        } else if (item->name_ == "Ore") {
            // A file that cannot be parsed must not leave a half-loaded theme: Ore keeps its
            // shipped colour.
            EXPECT_EQ(Dock(*item->theme_), "#202020");
        } else if (item->name_ == "Custom") {
            // The white of a default theme and not the #111111 from the file.
            EXPECT_EQ(Dock(*item->theme_), "#FFFFFF");
        } else {
            EXPECT_TRUE(themeTest::AllSectionsEqual(*item->theme_, *item->defaultTheme_));
        }
    }
    // Nine built-in themes and Custom; Unknown.xe-theme added none.
    EXPECT_EQ(library.size(), 10u);
}

TEST_F(ThemeLoaderTest, MissingOverridesAreSilentAndLoggingComesBack)
{
    scope_.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    // The wxLog switch outlives the test and other code sees it, so it is set to a known state
    // before each check.
    wxLog::EnableLogging(true);
    EXPECT_TRUE(ThemeLoader::LoadDefaultThemeOverrides(Folder() + "/none").empty());
    EXPECT_TRUE(wxLog::IsEnabled());
    // With logging off beforehand it must still be off afterwards: the loader has to restore the
    // earlier state and not just switch logging on.
    wxLog::EnableLogging(false);
    ThemeLoader::LoadDefaultThemeOverrides(Folder());
    EXPECT_FALSE(wxLog::IsEnabled());
    // Left on for the tests that follow.
    wxLog::EnableLogging(true);
}

// A reader that dropped line ends glued `ID="..."` to the next line's `Value=`,
// which is not XML; theme files written by hand or by other tools do that.
TEST_F(ThemeLoaderTest, LineEndsStaySoAttributesOnTheirOwnLinesStaySeparate)
{
    // Mixes LF and CRLF, with the CRLF as the only space between the two attributes. The text must
    // come back byte for byte.
    const std::string text = "<XETheme>\n<Window>\n<Color ID=\"ID_DOCKABLE_WINDOW_BACKGROUND\"\r\n"
                             "Value=\"#123456\"/>\n</Window>\n</XETheme>";
    Write("split.xe-theme", text);
    const std::string read = ThemeFile::LoadDefFromFile(Folder() + "/split.xe-theme");
    EXPECT_EQ(read, text);
    Theme theme;
    ASSERT_TRUE(theme.Load(read));
    EXPECT_EQ(Dock(theme), "#123456");

    ThemeLoader::LoadCustomThemes(Folder());
    ASSERT_EQ(scope_.Library().size(), 1u);
    EXPECT_EQ(Dock(*(*scope_.Library().begin())->theme_), "#123456");
}

TEST_F(ThemeLoaderTest, ReaderHonoursAByteOrderMarkAndGivesUtf8)
{
    // The accented letter takes two bytes in UTF-8 and a different pair in UTF-16, so a conversion
    // that handles only ASCII would fail.
    const std::string text = ThemeText("#654321") + "<!-- caf\xC3\xA9 -->\n";
    Write("utf8.xe-theme", text);
    const std::string utf8Path = dir_.File("utf8.xe-theme");
    const std::string utf16Path = dir_.File("utf16.xe-theme");
    // printf writes the bytes FF FE, the little-endian mark, because iconv adds none when the byte
    // order is named in the target. The converted text is then appended.
    const std::string command = "printf '\\377\\376' > '" + utf16Path +
                                "' && iconv -f UTF-8 -t UTF-16LE '" + utf8Path + "' >> '" +
                                utf16Path + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    Write("bom.xe-theme", "\xEF\xBB\xBF" + text);

    // The mark only selects the encoding: it is not part of the text returned.
    EXPECT_EQ(ThemeFile::LoadDefFromFile(wxString::FromUTF8(utf16Path)), text);
    EXPECT_EQ(ThemeFile::LoadDefFromFile(Folder() + "/bom.xe-theme"), text);
    // A missing file gives an empty string, the same as an empty one.
    EXPECT_EQ(ThemeFile::LoadDefFromFile(Folder() + "/missing.xe-theme"), "");
}

// What the reader gives is UTF-8: a file whose bytes decode to a surrogate (ED BB BF,
// the fuzz target's finding, which looks like a byte-order mark) reads as no theme.
TEST_F(ThemeLoaderTest, AFileWithoutUnicodeTextReadsAsNothing)
{
    // ED BB BF decodes to U+DEFF and ED A0 80 to U+D800, both surrogates. The second text is a
    // proper theme with the bad bytes only in a comment, and the file is still refused as a whole.
    for (const std::string& bytes : {std::string("\xED\xBB\xBF<meta>theme>\n"),
                                     ThemeText("#654321") + "<!-- \xED\xA0\x80 -->\n"}) {
        Write("odd.xe-theme", bytes);
        EXPECT_EQ(ThemeFile::LoadDefFromFile(Folder() + "/odd.xe-theme"), "");
    }
}

TEST(ThemeFileName, RefusesNamesThatWouldLeaveOrHideInTheFolder)
{
    // The length limit lies between 255 and 256 bytes. Dots are refused at the front only, so
    // "Wait..." passes. The name with a NUL gives its length, 5, because the string would
    // otherwise end at the NUL, and C2 85 is the UTF-8 form of the control character U+0085.
    const struct
    {
        std::string name;
        bool valid;
    } cases[] = {
        {"Midnight", true},
        {"Modern Light", true},
        {"caf\xC3\xA9 au lait", true},
        {"Wait...", true},
        {std::string(255, 'x'), true},
        {"", false},
        {".", false},
        {"..", false},
        {"../escape", false},
        {".hidden", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"tab\there", false},
        {"line\nbreak", false},
        {std::string("nul\0x", 5), false},
        {"del\x7F", false},
        {"c1\xC2\x85", false},
        {std::string(256, 'x'), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ThemeFile::IsValidThemeName(c.name), c.valid) << c.name;
        const wxString path = ThemeFile::PathInFolder("/themes", c.name);
        // The path is empty exactly when the name is refused, so a caller can test the path alone.
        EXPECT_EQ(path.empty(), !c.valid) << c.name;
        if (c.valid) {
            EXPECT_TRUE(path.StartsWith("/themes/")) << c.name;
            // "/themes/" takes up positions 0 to 7, so a slash from position 8 on would mean that
            // the name leads into another folder.
            EXPECT_EQ(path.find('/', 8), wxString::npos) << c.name;
        }
    }
    // A slash already at the end of the folder is not doubled, and an empty folder gives no path.
    EXPECT_EQ(ThemeFile::PathInFolder("/themes/", "Ore"), "/themes/Ore.xe-theme");
    EXPECT_EQ(ThemeFile::PathInFolder("", "Ore"), "");
}

TEST_F(ThemeLoaderTest, WriteReplacesTheFileWholeAndKeepsItsMode)
{
    Theme theme;
    theme.GetWindowLayout().dockableWindowBackground_.GetColor() = Color("#0A0B0C");
    const std::string path = dir_.File("Mine.xe-theme");
    // An existing file with a mode of its own. If the write puts a new file in its place, it has
    // to carry the 0640 over.
    Write("Mine.xe-theme", "old");
    ::chmod(path.c_str(), 0640);

    std::string error;
    ASSERT_TRUE(ThemeFile::Write(Folder(), "Mine", theme, &error)) << error;
    EXPECT_EQ(TempDir::ReadFile(path), theme.Dump());
    struct stat info
    {
    };
    ::stat(path.c_str(), &info);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    Theme back;
    // The saved text goes back through the reader and the parser, so the round trip is checked and
    // not just the bytes.
    ASSERT_TRUE(back.Load(ThemeFile::LoadDefFromFile(Folder() + "/Mine.xe-theme")));
    EXPECT_EQ(Dock(back), "#0A0B0C");

    // Refused with an error text, and the check on the parent folder shows that nothing was
    // written there.
    EXPECT_FALSE(ThemeFile::Write(Folder(), "../Mine", theme, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(TempDir::Exists(dir_.Path() + "/../Mine.xe-theme"));
}

TEST_F(ThemeLoaderTest, AFailedWriteLeavesTheOldFile)
{
    Write("Mine.xe-theme", "old");
    ::chmod(dir_.Path().c_str(), 0500);
    const std::string folder = dir_.Path();
    // Mode 0500 lets the folder be read but no file be created in it. Root is not bound by that,
    // so the write runs without privileges. The mode is set back before the expectations, so the
    // folder can be removed whether or not they hold.
    const bool refused = RunUnprivileged(
        [folder] {
            std::string error;
            // True only if the write fails and also says why.
            return !ThemeFile::Write(wxString::FromUTF8(folder), "Mine", Theme(), &error) &&
                   !error.empty();
        },
        folder);
    ::chmod(dir_.Path().c_str(), 0700);
    EXPECT_TRUE(refused);
    EXPECT_EQ(TempDir::ReadFile(dir_.File("Mine.xe-theme")), "old");
}

} // namespace

namespace {

// Why a theme file is skipped, as the user is told at start.
TEST(ThemeFileProblem, NamesWhatIsWrong)
{
    TempDir dir;
    const struct
    {
        const char* text;
        const char* told; // empty: no problem
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<XETheme>\n  <Window>\n    <Color ID=\"ID_", "not well-formed XML (line 4"},
        {"\x89PNG\r\n\x1a\n", "not well-formed XML (line 1"},
        {"", "empty"},
        {"<?xml version=\"1.0\"?>\n<Other/>\n", "holds no theme"},
        {"<?xml version=\"1.0\"?>\n<XETheme>\n</XETheme>\n", ""},
    };
    for (const auto& c : cases) {
        TempDir::WriteFile(dir.File("t.xe-theme"), c.text);
        const std::string problem =
            ThemeFile::Problem(wxString::FromUTF8(dir.File("t.xe-theme"))).utf8_string();
        // Needs its own branch: searching for an empty string succeeds in any text, so an
        // unexpected message would go unnoticed.
        if (*c.told == '\0')
            EXPECT_EQ(problem, "") << c.text;
        else
            EXPECT_NE(problem.find(c.told), std::string::npos) << c.text << ": " << problem;
    }
}

// A theme saved under the name of a file that holds no theme keeps that file first.
TEST(ThemeFileProblem, AWriteOverAFileHoldingNoThemeKeepsItFirst)
{
    TempDir dir;
    themeTest::LibraryScope scope;
    // Cut off inside a tag, so it does not parse. These bytes must turn up unchanged in the .bak
    // file.
    const std::string cut = "<?xml version=\"1.0\"?>\n<XETheme>\n  <Win";
    TempDir::WriteFile(dir.File("Mine.xe-theme"), cut);
    const wxString folder = wxString::FromUTF8(dir.Path());
    ASSERT_TRUE(ThemeFile::Write(folder, "Mine", Theme()));
    EXPECT_EQ(TempDir::ReadFile(dir.File("Mine.xe-theme.bak")), cut);
    EXPECT_TRUE(ThemeFile::Problem(wxString::FromUTF8(dir.File("Mine.xe-theme"))).empty());
    // A theme over a theme needs no copy.
    ASSERT_TRUE(ThemeFile::Write(folder, "Mine", Theme()));
    // The second write meets the theme saved by the first one, so no further numbered copy may
    // appear.
    EXPECT_FALSE(TempDir::Exists(dir.File("Mine.xe-theme.bak1")));
}

} // namespace
