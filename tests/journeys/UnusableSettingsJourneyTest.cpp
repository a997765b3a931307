// Files of the program's own that read but hold what it cannot use: a settings file with
// a version stamp that is no version, a key set out of range or a saved session it cannot
// hold, and a custom theme file cut short or of garbage. The box at start names each file
// and what was wrong; a settings file is kept as a copy before it is replaced, and the
// program works (its shortcut keys among it) on the defaults in their place.
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct UnusableFileCase
{
    const char* name;
    const char* file; // below the program's own folder
    std::string bytes;
    const char* told; // what the box says of it
    bool copied;      // a settings file kept as "NAME.bak" before it is replaced
};

// 200,000 characters of stored text: "A" 100,000 times in the file's hexadecimal form.
std::string StoredAs()
{
    std::string hex;
    for (int n = 0; n < 100000; ++n)
        hex += "41";
    return hex;
}

void PrintTo(const UnusableFileCase& c, std::ostream* os)
{
    *os << c.name;
}

const UnusableFileCase kUnusableFiles[] = {
    {"AVersionPastEveryNumber", "zdx.conf",
     "[Settings]\nConfig Version=99999999999999999999\nTabStopValue=7\n",
     "\"Config Version\" 99999999999999999999 is no version", true},
    {"AKeySetOutOfRange", "zdx.conf", "[Settings]\nConfig Version=5\nKeyMapMode=-7\n",
     "\"KeyMapMode\" is -7", true},
    {"ASavedSessionOfGarbage", "zdx.conf",
     "[Settings]\nConfig Version=5\nSession\\ Property=" + StoredAs() + "\n",
     "\"Session Property\" (100000 characters) is no saved session", true},
    {"AThemeCutShort", "CustomThemeFiles/Cut.xe-theme",
     "<?xml version=\"1.0\"?>\n<XETheme>\n  <Window>\n    <Color ID=\"ID_DOCK",
     "it is not well-formed XML (line 4", false},
    {"AThemeOfGarbage", "CustomThemeFiles/Noise.xe-theme", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
     "it is not well-formed XML", false},
};

class UnusableOwnFile : public ::testing::TestWithParam<UnusableFileCase>
{
};

TEST_P(UnusableOwnFile, IsNamedAtStartAndKeptBeforeItIsReplaced)
{
    const UnusableFileCase& c = GetParam();
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ::mkdir(desktop.OwnFolder().c_str(), 0700);
    ::mkdir((desktop.OwnFolder() + "/CustomThemeFiles").c_str(), 0700);
    const std::string path = desktop.OwnFolder() + "/" + c.file;
    TempDir::WriteFile(path, c.bytes);

    ASSERT_TRUE(desktop.StartShowing(2, {})) << "no box at start\n" << desktop.Output();
    EXPECT_NE(desktop.Output().find(path + ": "), std::string::npos) << desktop.Output();
    EXPECT_NE(desktop.Output().find(c.told), std::string::npos) << desktop.Output();
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the box stays open";
    // The shortcut keys work: the program ends on its Quit key.
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(), 0);

    if (c.copied) {
        EXPECT_EQ(TempDir::ReadFile(path + ".bak"), c.bytes);
        EXPECT_NE(TempDir::ReadFile(path).find("Version=5"), std::string::npos);
    } else {
        EXPECT_EQ(TempDir::ReadFile(path), c.bytes) << "left as it was";
        EXPECT_FALSE(TempDir::Exists(path + ".bak"));
    }
}

INSTANTIATE_TEST_SUITE_P(UnusableSettingsJourney, UnusableOwnFile,
                         ::testing::ValuesIn(kUnusableFiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
