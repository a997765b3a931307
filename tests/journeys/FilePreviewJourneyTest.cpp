// The File Preview pane as a person uses it beside a folder comparison: its "Show
// Automatically" box reads whole, and with it ticked a click on a text file's row slides
// the pane out with the file's text, which stays out to be read while the pointer stays
// in the list; the pane goes back once the pointer has been over it and left. A text
// file inside an archive side is previewed the same way, from its unpacked copy.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ProgramOutput.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>

namespace {

// The pane's tab on the right bar, its first line (the check box and Hide) and its text,
// as the pane slides out over the window's right side.
constexpr int kPaneTabX = 1190, kPaneTabY = 195;
constexpr int kBoxLineX = 905, kBoxLineY = 196, kBoxLineWidth = 180;
constexpr int kTextX = 905, kTextY = 228, kTextWidth = 240, kTextHeight = 60;
// The first file's row in the left pane, and a place in that list below the rows.
constexpr int kFirstFileX = 297, kFirstFileY = 315, kListX = 450, kListY = 550;

class FilePreviewJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        for (const char* side : {"/left", "/right"})
            ::mkdir((desktop.Home() + side).c_str(), 0755);
        TempDir::WriteFile(desktop.Home() + "/left/a.txt", "hello\nworld\n");
        TempDir::WriteFile(desktop.Home() + "/right/a.txt", "hello\nthere\n");
    }
    bool StartFolders()
    {
        return desktop.Start({desktop.Home() + "/left", desktop.Home() + "/right"});
    }
    std::string PreviewText()
    {
        return ScreenText(desktop, kTextX, kTextY, kTextWidth, kTextHeight);
    }
    bool Previewing() { return PreviewText().find("world") != std::string::npos; }
    void MovePointer(int x, int y)
    {
        desktop.Tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
    }

    DesktopProgram desktop;
};

TEST_F(FilePreviewJourney, TheShowAutomaticallyBoxReadsWhole)
{
    ASSERT_TRUE(StartFolders());
    desktop.Click(kPaneTabX, kPaneTabY);
    std::string line;
    WaitUntilReads([&] { return ScreenLine(desktop, kBoxLineX, kBoxLineY, kBoxLineWidth, 24); },
                   "Automatically", line);
    EXPECT_NE(line.find("Automatically"), std::string::npos) << line;
}

TEST_F(FilePreviewJourney, APreviewStaysOutWhileThePointerStaysInTheList)
{
    desktop.PresetSettings("[Display]\nShow\\ Preview\\ File=true\n");
    ASSERT_TRUE(StartFolders());
    MovePointer(kListX, kListY);
    desktop.Click(kFirstFileX, kFirstFileY);
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return Previewing(); }, std::chrono::seconds(20)))
        << "no preview: " << PreviewText();
    // The pane's bar looks at the pointer every 750 ms: several looks, the pane still out.
    EXPECT_FALSE(DesktopProgram::WaitFor([&] { return !Previewing(); }, std::chrono::seconds(3)))
        << "the preview went while the pointer stayed in the list";
    // Over the pane for a few of its looks, as a person reading it, then back.
    MovePointer(kTextX + 100, kTextY + 200);
    DesktopProgram::WaitFor([] { return false; }, std::chrono::milliseconds(2500));
    MovePointer(kListX, kListY);
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return !Previewing(); }, std::chrono::seconds(10)))
        << "the pane stays out after the pointer left it";
}

TEST_F(FilePreviewJourney, AMemberOfAnArchiveSideIsPreviewed)
{
    desktop.PresetSettings("[Display]\nShow\\ Preview\\ File=true\n");
    const std::string archive = desktop.Home() + "/left.zip";
    ASSERT_NE(ProgramOutput({"zip", "-q", "-j", archive, desktop.Home() + "/left/a.txt"}),
              "<failed>");
    ASSERT_TRUE(desktop.Start({archive, desktop.Home() + "/right"}));
    MovePointer(kListX, kListY);
    desktop.Click(kFirstFileX, kFirstFileY);
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return Previewing(); }, std::chrono::seconds(20)))
        << "no preview: " << PreviewText();
}

} // namespace
