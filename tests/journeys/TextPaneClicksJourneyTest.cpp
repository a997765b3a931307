// Double and triple clicks in a text pane as a person makes them, with the Preferences'
// "Use double click to select word" and "Use triple click to select line" as they were
// saved: a double click on a word selects exactly the word and a triple click the whole
// line (what Ctrl+C then puts on the clipboard); with both boxes off, or with Ctrl held,
// a double click opens the files in the text editor (here the page that says it is not
// installed), and on a pane without its file the pane's open-file dialog. A right click
// beside the selection leaves the caret where it was made: what is typed then goes in
// there, as the file saved shows.
#include "journeys/TextJourney.h"

namespace {

enum class Clicks
{
    Double,
    CtrlDouble,
    Triple
};

struct ClickCase
{
    const char* name;
    bool word; // "Use double click to select word"
    bool line; // "Use triple click to select line"
    Clicks clicks;
    const char* copied; // what Ctrl+C copies afterwards; null: a window opens instead
    const char* window; // its title
};

class TextPaneClicksJourney : public TextJourney, public ::testing::WithParamInterface<ClickCase>
{
protected:
    static std::string Settings(bool word, bool line)
    {
        return std::string("TMSDblclkWord=") + (word ? "true" : "false") +
               "\nTMSTripleLine=" + (line ? "true" : "false") + "\n";
    }

    // The clicks on character column of the row at y of the first pane.
    void ClickOn(int column, int y, Clicks clicks)
    {
        const int x = screen.NumbersRight(0) + 5 + column * screen.Advance() + screen.Advance() / 2;
        std::vector<std::string> args{"xdotool", "mousemove", std::to_string(x), std::to_string(y)};
        if (clicks == Clicks::CtrlDouble)
            args.insert(args.end(), {"keydown", "ctrl"});
        args.insert(args.end(), {"click", "--repeat", clicks == Clicks::Triple ? "3" : "2",
                                 "--delay", "120", "1"});
        if (clicks == Clicks::CtrlDouble)
            args.insert(args.end(), {"keyup", "ctrl"});
        desktop.Tool(args);
    }

    std::string Clipboard()
    {
        return desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"});
    }
};

TEST_P(TextPaneClicksJourney, TheClicksSelectOrOpenAsTheSettingsSay)
{
    const ClickCase& c = GetParam();
    desktop.PresetSettings(Settings(c.word, c.line));
    // Line 14 holds the words clicked.
    StartOnVersions(2, [this](const std::string& name, bool changed) {
        std::string text;
        for (int line = 1; line <= 20; ++line)
            text += line == 14 ? (changed ? "alpha beta delta\n" : "alpha beta gamma\n")
                               : "line " + std::to_string(line) + "\n";
        return HomeFile(name, text);
    });
    desktop.Tool({"timeout", "10", "xclip", "-selection", "clipboard", "-i",
                  HomeFile("clip.txt", "nothing copied")});
    ASSERT_NO_FATAL_FAILURE(ClickOn(7, screen.RowY(13), c.clicks)); // on "beta"
    if (c.copied) {
        Press("ctrl+c");
        EXPECT_EQ(c.copied, Clipboard());
        EXPECT_EQ(1u, desktop.WindowCount()) << desktop.ActiveTitle();
    } else {
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no window opens";
        // The window is mapped before it takes the focus.
        EXPECT_TRUE(desktop.WaitForDialog(c.window)) << desktop.ActiveTitle();
    }
    if (HasFailure())
        Keep(std::string("clicks-") + c.name);
}

const ClickCase kClickCases[] = {
    {"WordByDoubleClick", true, false, Clicks::Double, "beta", nullptr},
    {"WordWithBothOn", true, true, Clicks::Double, "beta", nullptr},
    {"LineByTripleClick", false, true, Clicks::Triple, "alpha beta gamma", nullptr},
    {"LineWithBothOn", true, true, Clicks::Triple, "alpha beta gamma", nullptr},
    {"EditorWithBothOff", false, false, Clicks::Double, nullptr, "Pellmark is not installed"},
    {"EditorByCtrlDoubleClick", true, true, Clicks::CtrlDouble, nullptr,
     "Pellmark is not installed"},
};

INSTANTIATE_TEST_SUITE_P(Settings, TextPaneClicksJourney, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextPaneClicksJourney, ARightClickLeavesTheCaretAtItsPoint)
{
    StartOnVersions(2, [this](const std::string& name, bool changed) {
        std::string text;
        for (int line = 1; line <= 20; ++line)
            text += (changed && line == 14 ? "other " : "line ") + std::to_string(line) + "\n";
        return HomeFile(name, text);
    });
    desktop.Click(screen.TextX(0), screen.RowY(0));
    // Between "li" and "ne" of line 3, then the menu closed again.
    const int x = screen.NumbersRight(0) + 5 + 2 * screen.Advance();
    desktop.Tool(
        {"xdotool", "mousemove", std::to_string(x), std::to_string(screen.RowY(2)), "click", "3"});
    ASSERT_TRUE(desktop.ChooseMenuItem({"Escape"})) << "no menu";
    desktop.Type("X");
    Press("ctrl+s");
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no save question";
    ASSERT_TRUE(desktop.WaitForDialog("Save files")) << desktop.ActiveTitle();
    Press("Return");
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "a box says: " << desktop.ActiveTitle();
    const std::string text = TempDir::ReadFile(desktop.Home() + "/first.txt");
    EXPECT_EQ(0u, text.find("line 1\nline 2\nliXne 3\n")) << text.substr(0, 40);
    if (HasFailure())
        Keep("right-click-caret");
}

// The empty pane of a program started without files.
TEST(TextPaneClicksOnEmptyPane, ADoubleClickOpensThePanesFileDialog)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_TRUE(desktop.Start({})) << desktop.Output();
    desktop.DoubleClick(960, 470); // the right pane
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no file dialog";
    EXPECT_EQ("Open Second File", desktop.ActiveTitle());
}

} // namespace
