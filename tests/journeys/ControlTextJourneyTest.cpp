// The main window's controls read off the screen at the size it opens in: each shows
// its whole text, the panes' encoding tools name the encoding in their tips, and the
// output window's tabs number its lists.
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "journeys/ToolTipReading.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class ControlText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        TempDir::WriteFile(left, "one\ntwo\n");
        TempDir::WriteFile(right, "one\nthree\n");
        ASSERT_TRUE(desktop.Start({left, right}));
    }

    DesktopProgram desktop;
    std::string left = desktop.Home() + "/left.txt";
    std::string right = desktop.Home() + "/right.txt";
};

// The encoding tool of each pane's header on the 1400 by 900 screen: the fourth tool,
// right of the path box and Open, Close and Open from FTP.
constexpr int kEncodingToolY = 237;
constexpr int kEncodingToolX[] = {654, 1136};

// Plain ASCII text, and Word and PDF documents, whose text the panes read as UTF-8.
struct EncodingCase
{
    const char* name;
    const char* first;
    const char* second;
};

const EncodingCase kEncodingCases[] = {
    {"Text", nullptr, nullptr},
    {"Docx", "minutes-old.docx", "minutes-new.docx"},
    {"Pdf", "minutes-old.pdf", "minutes-new.pdf"},
};

class EncodingToolTip : public ::testing::TestWithParam<EncodingCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        const std::string documents = std::string(ZD_SOURCE_DIR) + "/tests/data/documents/";
        std::string left = desktop.Home() + "/left.txt", right = desktop.Home() + "/right.txt";
        if (GetParam().first) {
            left = documents + GetParam().first;
            right = documents + GetParam().second;
        } else {
            TempDir::WriteFile(left, "one\ntwo\n");
            TempDir::WriteFile(right, "one\nthree\n");
        }
        ASSERT_TRUE(desktop.Start({left, right}));
        std::string status;
        ASSERT_TRUE(WaitForStatusWords(desktop, "Block(s) diff", status)) << status;
    }

    DesktopProgram desktop;
};

// Every pane's encoding tool is a small picture whose tip names the pane's encoding,
// through refreshes, and the encoding chosen from its menu afterwards.
TEST_P(EncodingToolTip, NamesThePanesEncoding)
{
    for (int pane = 0; pane < 2; ++pane) {
        const std::string tip = ToolTipAt(desktop, kEncodingToolX[pane], kEncodingToolY, "UTF-8");
        EXPECT_NE(tip.find("UTF-8"), std::string::npos) << "pane " << pane + 1 << ": " << tip;
    }
    for (int refresh = 0; refresh < 2; ++refresh) {
        desktop.Keys({"ctrl+r"});
        // A refresh shows what it showed before: the program is let end it.
        ASSERT_TRUE(desktop.WaitSettled());
    }
    // UTF-8 Mac, the sixth of the tool's menu, once the menu shows.
    desktop.Click(kEncodingToolX[0], kEncodingToolY);
    ASSERT_TRUE(desktop.WaitForMenu()) << "the encoding tool shows no menu";
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Down", "Down", "Down", "Down", "Return"}));
    const std::string tip = ToolTipAt(desktop, kEncodingToolX[0], kEncodingToolY, "UTF-8 Mac");
    EXPECT_NE(tip.find("UTF-8 Mac"), std::string::npos) << tip;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/encoding-tool.png");
}

INSTANTIATE_TEST_SUITE_P(Window, EncodingToolTip, ::testing::ValuesIn(kEncodingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The encoding tool's menu shows each encoding's picture left of its name, and the lock
// its check box: nine marks down the menu's picture column.
TEST_F(ControlText, TheEncodingMenuShowsEachEncodingsPicture)
{
    std::string status;
    ASSERT_TRUE(WaitForStatusWords(desktop, "Block(s) diff", status)) << status;
    desktop.Click(kEncodingToolX[0], kEncodingToolY);
    ASSERT_TRUE(desktop.WaitForMenu()) << "the encoding tool shows no menu";
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return desktop.LastMenuDrawn(); }, std::chrono::seconds(10)));
    const DesktopProgram::Geometry menu = desktop.MenuPlaces().back();
    // Inside the menu's frame; the ground is what the picture column shows above its
    // first item.
    const ScreenImage column = desktop.Grab(menu.x + 4, menu.y + 3, 24, menu.height - 6);
    const unsigned long ground = column.At(column.X(), column.Y());
    int marks = 0;
    bool inMark = false;
    for (int y = column.Y(); y < column.Y() + column.Height(); ++y) {
        bool marked = false;
        for (int x = column.X(); x < column.X() + column.Width() && !marked; ++x)
            marked = column.At(x, y) != ground;
        marks += marked && !inMark;
        inMark = marked;
    }
    EXPECT_EQ(marks, 9);
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/encoding-menu.png");
    desktop.Keys({"Escape"});
}

// Started on an empty text session, as from the desktop, a second text session opened
// from the keyboard shows its panes' headers, and a file typed into a header's box gets
// its encoding's name on the encoding tool's tip ("ANSI" while the pane is empty).
TEST(EncodingToolOfANewSession, NamesTheTypedFilesEncoding)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string file = desktop.Home() + "/plain.txt";
    TempDir::WriteFile(file, "one\ntwo\n");
    ASSERT_TRUE(desktop.Start({"-t"}));
    desktop.Keys({"ctrl+shift+t"});
    // The new session's tab stands beside the first one's.
    std::string strip;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            // The reading's blanks are not to be trusted.
            strip = ScreenLine(desktop, 225, 195, 560, 22);
            strip.erase(std::remove(strip.begin(), strip.end(), ' '), strip.end());
            const size_t first = strip.find("TextCompare");
            return first != std::string::npos &&
                   strip.find("TextCompare", first + 1) != std::string::npos;
        },
        std::chrono::seconds(20)))
        << "no second session: " << strip;
    const std::string empty = ToolTipAt(desktop, kEncodingToolX[0], kEncodingToolY, "ANSI");
    ASSERT_NE(empty.find("ANSI"), std::string::npos) << "the new session shows no pane header";
    desktop.Click(kEncodingToolX[0] - 200, kEncodingToolY);
    desktop.Type(file);
    desktop.Keys({"Return"});
    // The session's tab takes the file's name once the pane has loaded it.
    ASSERT_TRUE(
        WaitUntilReads([&] { return ScreenLine(desktop, 225, 195, 560, 22); }, "plain.txt", strip))
        << "the file is not taken: " << strip;
    const std::string loaded = ToolTipAt(desktop, kEncodingToolX[0], kEncodingToolY, "UTF-8");
    EXPECT_NE(loaded.find("UTF-8"), std::string::npos) << loaded;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/new-session-encoding.png");
}

TEST_F(ControlText, ThePlacesFilterBoxShowsItsWholeText)
{
    desktop.Click(210, 210); // the Places & Sessions pane's tab on the left bar
    std::string filter;
    WaitUntilReads([&] { return ScreenLine(desktop, 226, 186, 150, 40); }, "All files (*)", filter);
    EXPECT_NE(filter.find("All files (*)"), std::string::npos) << "it reads: " << filter;
}

// Written while the pane was slid in, the summary's last lines show whole once it
// slides out, not cut off by the pane's tabs.
TEST_F(ControlText, TheOutputWindowShowsTheNewestLinesOfTheSummary)
{
    desktop.Click(262, 788); // the Output Window's tab on the bottom bar
    std::string lines;
    WaitUntilReads([&] { return ScreenText(desktop, 222, 585, 940, 165); }, "1 block diff", lines);
    EXPECT_NE(lines.find("Summary for 1 <--> 2:"), std::string::npos) << lines;
    EXPECT_NE(lines.find("1 block diff"), std::string::npos) << lines;
}

// The two output lists are numbered, the transfer queue named.
TEST_F(ControlText, TheOutputWindowsTabsAreTheListsNumbersAndTheQueue)
{
    desktop.Click(262, 788); // the Output Window's tab on the bottom bar
    std::string tabs;
    WaitUntilReads([&] { return ScreenLine(desktop, 222, 750, 420, 24); }, "Remote Transfers",
                   tabs);
    const size_t queue = tabs.find("Remote Transfers");
    ASSERT_NE(queue, std::string::npos) << tabs;
    const std::string lists = tabs.substr(0, queue);
    EXPECT_EQ(lists.find("Output"), std::string::npos) << lists;
    const size_t first = lists.find('1');
    ASSERT_NE(first, std::string::npos) << lists;
    EXPECT_NE(lists.find('2', first), std::string::npos) << lists;
}

} // namespace
