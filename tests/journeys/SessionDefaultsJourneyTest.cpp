// The session defaults of the Preferences as the sessions a person opens take them: with
// character highlighting off, the commands that step through differing characters are off
// in a text comparison, also once it comes back after a restart; with line numbers off
// its rows show none; with recursive compare on, a folder comparison from the command line
// and an unattended report of it go down into the subfolders.
#include "journeys/ScreenText.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kDefaults[] = "DisableCharacterHighlighting=true\n"
                         "Show\\ Line\\ Numbers=false\n"
                         "[FolderComparison]\n"
                         "FolderCompareRecursiveMode=true\n";
const char kNextCharacters[] = "Edit/Go To Next Difference Characters\t";

class SessionDefaultsJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        desktop.PresetSettings(kDefaults);
        for (const char* side : {"/L/sub", "/R/sub"})
            ProgramOutput({"mkdir", "-p", "--", desktop.Home() + side});
        TempDir::WriteFile(desktop.Home() + "/L/top.txt", "same\n");
        TempDir::WriteFile(desktop.Home() + "/R/top.txt", "same\n");
        TempDir::WriteFile(desktop.Home() + "/L/sub/deep.txt", "first words\n");
        TempDir::WriteFile(desktop.Home() + "/R/sub/deep.txt", "first other words\n");
    }
    std::string Path(const char* name) const { return desktop.Home() + name; }
    // Whether the Edit menu offers the next differing characters, as it opens.
    std::string NextCharacters()
    {
        EXPECT_TRUE(desktop.OpenMenuBar("alt+e"));
        const std::string items = accessibility.MenuItems(desktop);
        EXPECT_TRUE(desktop.ChooseMenuItem({"Escape"}));
        const size_t at = items.find(kNextCharacters);
        return at == std::string::npos ? "missing"
                                       : items.substr(at + sizeof kNextCharacters - 1, 3);
    }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
};

TEST_F(SessionDefaultsJourney, ATextSessionHasNoCharacterHighlightsNorLineNumbersAfterARestart)
{
    const std::string left = Path("/L/sub/deep.txt"), right = Path("/R/sub/deep.txt");
    ASSERT_TRUE(desktop.Start({left, right}, accessibility.Environment())) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(NextCharacters(), "off");
    // The first row of the left pane starts with its text, not a number.
    const std::string row = ScreenLine(desktop, 225, 252, 240, 22);
    desktop.Shot(std::string(::testing::TempDir()) + "/session-defaults-text.png");
    EXPECT_EQ(row.rfind("first", 0), 0u) << "the row reads " << row;

    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();
    ASSERT_TRUE(desktop.Start({}, accessibility.Environment())) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(NextCharacters(), "off") << "after the restart";
}

TEST_F(SessionDefaultsJourney, AFolderComparisonAndItsReportGoIntoTheSubfolders)
{
    const std::string report = Path("/report.txt");
    ASSERT_EQ(desktop.RunToEnd({"-d", Path("/L"), Path("/R"), "-o", report}), 0)
        << desktop.Output();
    EXPECT_NE(TempDir::ReadFile(report).find("deep.txt"), std::string::npos)
        << TempDir::ReadFile(report);

    ASSERT_TRUE(desktop.Start({Path("/L"), Path("/R")}, accessibility.Environment()))
        << desktop.Output();
    std::string rows;
    DesktopProgram::WaitFor(
        [&] {
            rows = ScreenText(desktop, 225, 280, 450, 120);
            return rows.find("deep.txt") != std::string::npos;
        },
        std::chrono::seconds(20));
    desktop.Shot(std::string(::testing::TempDir()) + "/session-defaults-folder.png");
    EXPECT_NE(rows.find("deep.txt"), std::string::npos) << rows;
}

} // namespace
