// The main window's controls read off the screen at the size it opens in: each shows
// its whole text, and the output window's tabs say what they hold.
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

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

// The box round the dark pixels (a light control's letters) of a part of the screen.
ScreenBox InkBox(DesktopProgram& desktop, const ScreenBox& area)
{
    constexpr long kInk = 0x60;
    return PixelBox(desktop, area.x, area.y, area.width, area.height, [](long rgb) {
        return (rgb >> 16) <= kInk && ((rgb >> 8) & 0xff) <= kInk && (rgb & 0xff) <= kInk;
    });
}

// A text pane's encoding button: its light face, found from the rows above its name
// (the path box beside it shows its path on the same rows as the name).
ScreenBox EncodingButton(DesktopProgram& desktop, int paneX)
{
    const ScreenBox face = LightBox(desktop, paneX, 215, 140, 16);
    return face.Found() ? LightBox(desktop, face.x, 215, face.width, 36) : face;
}

// What the button reads inside its rounded edges.
std::string ButtonLabel(DesktopProgram& desktop, const ScreenBox& button)
{
    constexpr int kClear = 3;
    return DialogText(desktop, button.x + kClear, button.y, button.width - 2 * kClear,
                      button.height, 7);
}

// Waits until the pane's button reads name: the pane has loaded its file.
bool WaitForButtonName(DesktopProgram& desktop, int paneX, const std::string& name)
{
    std::string read;
    return WaitUntilReads([&] { return ButtonLabel(desktop, EncodingButton(desktop, paneX)); },
                          name, read);
}

// The button names the encoding whole, clear of its rounded edges.
void ExpectWholeName(DesktopProgram& desktop, const ScreenBox& button, const std::string& name)
{
    constexpr int kClear = 3;
    // Read inside the rounded edge, which would read as a bar.
    const std::string label = ButtonLabel(desktop, button);
    EXPECT_EQ(label.substr(0, name.size()), name) << "the button reads " << label;
    const ScreenBox ink = InkBox(desktop, button);
    ASSERT_TRUE(ink.Found()) << "the button shows no name";
    EXPECT_GE(ink.x - button.x, kClear) << "the name touches the button's left edge";
    EXPECT_GE(button.x + button.width - (ink.x + ink.width), kClear)
        << "the name touches the button's right edge";
}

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

class EncodingButtonText : public ::testing::TestWithParam<EncodingCase>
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

// Every pane names its encoding whole, and the button keeps its size through refreshes
// and a longer name chosen from its menu.
TEST_P(EncodingButtonText, NamesThePanesEncodingWholeAtOneSize)
{
    constexpr int kPanes[] = {245, 705};
    int widths[2] = {};
    for (int pane = 0; pane < 2; ++pane) {
        SCOPED_TRACE(pane + 1);
        const ScreenBox button = EncodingButton(desktop, kPanes[pane]);
        ASSERT_TRUE(button.Found()) << "no encoding button";
        ExpectWholeName(desktop, button, "UTF-8");
        widths[pane] = button.width;
    }
    for (int refresh = 0; refresh < 2; ++refresh) {
        desktop.Keys({"ctrl+r"});
        // A refresh shows what it showed before: the program is let end it.
        ASSERT_TRUE(desktop.WaitSettled());
    }
    for (int pane = 0; pane < 2; ++pane)
        EXPECT_EQ(EncodingButton(desktop, kPanes[pane]).width, widths[pane])
            << "pane " << pane + 1 << "'s button changed its size on a refresh";
    // UTF-8 Mac, the sixth of the button's menu.
    const ScreenBox first = EncodingButton(desktop, kPanes[0]);
    desktop.Click(first.CentreX(), first.CentreY());
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Down", "Down", "Down", "Down", "Return"}))
        << "no menu of encodings";
    WaitForButtonName(desktop, kPanes[0], "UTF-8 Mac");
    const ScreenBox chosen = EncodingButton(desktop, kPanes[0]);
    EXPECT_EQ(chosen.width, widths[0]) << "the button changed its size for a longer name";
    ExpectWholeName(desktop, chosen, "UTF-8 Mac");
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/encoding-button.png");
}

INSTANTIATE_TEST_SUITE_P(Window, EncodingButtonText, ::testing::ValuesIn(kEncodingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Started on an empty text session, as from the desktop, a second text session opened
// from the keyboard shows its panes' headers, and a file typed into a header's box gets
// its encoding's name on the button, at the button's size.
TEST(EncodingButtonOfANewSession, NamesTheTypedFilesEncoding)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string file = desktop.Home() + "/plain.txt";
    TempDir::WriteFile(file, "one\ntwo\n");
    ASSERT_TRUE(desktop.Start({"-t"}));
    desktop.Keys({"ctrl+shift+t"});
    DesktopProgram::WaitFor([&] { return EncodingButton(desktop, 245).Found(); },
                            std::chrono::seconds(20));
    const ScreenBox empty = EncodingButton(desktop, 245);
    ASSERT_TRUE(empty.Found()) << "the new session shows no pane header";
    desktop.Click(empty.x + empty.width + 60, empty.CentreY());
    desktop.Type(file);
    desktop.Keys({"Return"});
    WaitForButtonName(desktop, 245, "UTF-8");
    const ScreenBox loaded = EncodingButton(desktop, 245);
    ASSERT_TRUE(loaded.Found()) << "no encoding button";
    EXPECT_EQ(loaded.width, empty.width) << "the button changed its size";
    ExpectWholeName(desktop, loaded, "UTF-8");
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

TEST_F(ControlText, TheOutputWindowsTabsSayWhatTheyHold)
{
    desktop.Click(262, 788); // the Output Window's tab on the bottom bar
    std::string tabs;
    WaitUntilReads([&] { return ScreenLine(desktop, 222, 750, 420, 24); }, "Remote Transfers",
                   tabs);
    for (const char* tab : {"Output", "Output 2", "Remote Transfers"})
        EXPECT_NE(tabs.find(tab), std::string::npos) << tab << " in: " << tabs;
}

} // namespace
