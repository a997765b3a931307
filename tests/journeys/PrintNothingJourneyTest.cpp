// A session switched to another mode shows nothing of what it held: its panes wait for
// Go, or a folder session its folders. File > Print Preview and Print Result are then
// off, and Ctrl+P opens no print dialog; before, the print of no pages reached the
// printer, whose "null maxPage" assertion box ended the program with Stop.
#include "journeys/MainWindowPlaces.h"
#include "journeys/ScreenText.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A mode switch's key, and what the window shows once it is done ("{home}" the run's
// home): a binary pane's Go, a text pane's box after its encoding button, a folder
// session's sync box.
struct PrintModeSwitch
{
    const char* key;
    const char* shown;               // a text of the window once it is in the mode
    const char* status = nullptr;    // or the status bar's words, blanks left out
};

struct PrintNothingCase
{
    const char* name;
    std::vector<std::string> files; // mine.c, base.c, theirs.c
    std::vector<PrintModeSwitch> switches;
};

void PrintTo(const PrintNothingCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintNothing : public ::testing::TestWithParam<PrintNothingCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    std::string FileMenu()
    {
        EXPECT_TRUE(desktop.OpenMenuBar("alt+f"));
        const std::string items = "\n" + accessibility.MenuItems(desktop) + "\n";
        desktop.Keys({"Escape"});
        EXPECT_TRUE(desktop.WaitForNoMenu());
        return items;
    }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
};

TEST_P(PrintNothing, PrintCommandsAreOffAndCtrlPOpensNoDialog)
{
    const std::string texts[] = {"int a;\nint b;\nint c;\n", "int a;\nint x;\nint c;\n",
                                 "int a;\nint b;\nint y;\n"};
    std::vector<std::string> args;
    for (size_t i = 0; i < GetParam().files.size(); ++i) {
        const std::string path = desktop.Home() + "/" + GetParam().files[i];
        TempDir::WriteFile(path, texts[i]);
        args.push_back(path);
    }
    if (args.size() == 3)
        args.insert(args.begin(), "-3");
    ASSERT_TRUE(desktop.Start(args, accessibility.Environment()));
    ASSERT_TRUE(accessibility.WaitForText(desktop, "mine.c"))
        << accessibility.ActiveWindowText(desktop);
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string compared = FileMenu();
    ASSERT_NE(compared.find("\nFile/Print Result\ton\n"), std::string::npos) << compared;
    for (const PrintModeSwitch& step : GetParam().switches) {
        desktop.Keys({step.key});
        std::string shown = step.shown;
        if (const size_t at = shown.find("{home}"); at != std::string::npos)
            shown.replace(at, 6, desktop.Home());
        if (step.status)
            ASSERT_TRUE(WaitStatusSummary(desktop, step.status))
                << step.key << "\n"
                << StatusSummary(desktop);
        else
            ASSERT_TRUE(accessibility.WaitForText(desktop, shown))
                << step.key << "\n"
                << accessibility.ActiveWindowText(desktop);
        ASSERT_TRUE(desktop.WaitSettled());
    }
    const std::string items = FileMenu();
    for (const char* item : {"File/Print Preview", "File/Print Result"})
        EXPECT_NE(items.find("\n" + std::string(item) + "\toff\n"), std::string::npos)
            << item << " is on\n"
            << items;

    desktop.Keys({"ctrl+p"});
    EXPECT_FALSE(desktop.WaitForDialog("Print", std::chrono::seconds(3)))
        << "a print dialog opened";
    if (desktop.WindowTitles().size() > 1) {
        desktop.Keys({"Down", "alt+p"}); // "Print to File", Print
        desktop.WaitSettled();
    }
    EXPECT_TRUE(desktop.Running());
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/print-nothing-" + GetParam().name +
                     ".png");
}

const PrintNothingCase kEmptyPrintCases[] = {
    {"ThreeWayToBinaryToText",
     {"mine.c", "base.c", "theirs.c"},
     {{"ctrl+b", "", "Offset:"}, {"ctrl+t", "", "Map"}}},
    {"TextToFolder", {"mine.c", "base.c"}, {{"ctrl+k", "Sync Folders"}}},
};

INSTANTIATE_TEST_SUITE_P(PrintNothingJourney, PrintNothing, ::testing::ValuesIn(kEmptyPrintCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
