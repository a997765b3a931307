// Where typing goes after the caret moved without a click in the pane, as a person
// finds out on disk after saving: after an in-place edit (a click on the line, a double
// click on it in the active-line window, type, Enter) the caret stays at the end of the
// edited text; after Switch Panes (Ctrl+Alt+P) the
// pane switched to gets back the caret it had; after Return, or the keypad's Enter, at
// a line's end it stands on the new line below; after Undo it stands where the undone
// text was; after Go To a column past the line's text it stands at the text's end.
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "journeys/TextJourney.h"
#include "support/ReadingWaits.h"

namespace {

class TextCaretJourney : public TextJourney
{
protected:
    std::string File(const std::string& name, bool changed)
    {
        std::string text;
        for (int line = 1; line <= 60; ++line)
            text += (changed && line == 5 ? "changed " : "line ") + std::to_string(line) + "\n";
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }

    void Start()
    {
        first = File("first.txt", false);
        second = File("second.txt", true);
        secondText = TempDir::ReadFile(second);
        StartOn({first, second}, 2, 1);
    }

    // Saves the edited first file; done once the file on disk holds the edit.
    void Save()
    {
        const std::string before = TempDir::ReadFile(first);
        desktop.Keys({"ctrl+s"});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no save dialog";
        ASSERT_TRUE(desktop.WaitForDialog("Save files")) << desktop.ActiveTitle();
        desktop.Keys({"Return"});
        DesktopProgram::WaitFor([&] { return TempDir::ReadFile(first) != before; },
                                std::chrono::seconds(20));
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "a box says: " << desktop.ActiveTitle();
    }

    // The middle of the upper row of the active-line window under the panes, on the
    // line-number colour it stands on; -1 when none shows.
    int ActiveLineY()
    {
        const ScreenPicture picture(desktop);
        for (int y = screen.PaneBottom(0); y < picture.Height(); ++y)
            if (picture.At(screen.TextX(0) + 200, y) == kNumberBack)
                return y + screen.Pitch() / 2;
        return -1;
    }

    // Line (from 1) of a file on disk.
    static std::string LineOf(const std::string& path, int line)
    {
        const std::string text = TempDir::ReadFile(path);
        size_t start = 0;
        for (int k = 1; k < line && start != std::string::npos; ++k)
            start = text.find('\n', start) + 1;
        return text.substr(start, text.find('\n', start) - start);
    }

    std::string first, second, secondText;
};

TEST_F(TextCaretJourney, TypingAfterAnInPlaceEditGoesOnAtTheEditedTextsEnd)
{
    desktop.PresetSettings("Show\\ Active\\ Line\\ Window=true\n");
    Start();
    desktop.Click(screen.TextX(0), screen.RowY(9));
    // The active-line window shows the clicked line.
    std::string shown;
    WaitUntilReads(
        [&] {
            const int y = ActiveLineY();
            return y < 0 ? std::string() : ScreenLine(desktop, screen.TextX(0), y - 9, 300, 18);
        },
        "10", shown);
    const int activeLine = ActiveLineY();
    ASSERT_GE(activeLine, 0) << "no active-line window";
    desktop.DoubleClick(screen.TextX(0), activeLine);
    // The line is edited in place where it stands: nothing new shows.
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"End"});
    desktop.Type(" edited");
    Press("Return");
    desktop.Type("X");
    Save();
    EXPECT_EQ("line 10 editedX", LineOf(first, 10));
    EXPECT_EQ(secondText, TempDir::ReadFile(second));
}

TEST_F(TextCaretJourney, SwitchPanesGivesThePaneItsCaretBack)
{
    Start();
    desktop.Click(screen.TextX(0), screen.RowY(7));
    desktop.Click(screen.TextX(1), screen.RowY(19));
    Press("ctrl+alt+p");
    desktop.Type("Q");
    Save();
    std::string line = LineOf(first, 8);
    const size_t typed = line.find('Q');
    ASSERT_NE(std::string::npos, typed) << "nothing typed into line 8: " << line;
    EXPECT_EQ("line 8", line.erase(typed, 1));
    EXPECT_EQ(secondText, TempDir::ReadFile(second));
}

TEST_F(TextCaretJourney, TypingAfterUndoGoesWhereTheUndoneTextWas)
{
    Start();
    desktop.Click(screen.TextX(0) + 30, screen.RowY(9));
    desktop.Keys({"Home", "Right", "Right"});
    std::string status;
    ASSERT_TRUE(WaitForStatusWords(desktop, "Ln 10, Col 3", status)) << status;
    desktop.Type("abc");
    ASSERT_TRUE(WaitForStatusWords(desktop, "Ln 10, Col 6", status)) << status;
    desktop.Keys({"ctrl+z", "ctrl+z", "ctrl+z"});
    EXPECT_TRUE(WaitForStatusWords(desktop, "Ln 10, Col 3", status))
        << "the caret after the undo: " << status;
    desktop.Type("Z");
    Save();
    EXPECT_EQ("liZne 10", LineOf(first, 10));
    EXPECT_EQ("line 11", LineOf(first, 11));
}

TEST_F(TextCaretJourney, TypingAfterGoToPastALinesTextGoesAtItsEnd)
{
    Start();
    std::string expected = TempDir::ReadFile(first);
    expected.insert(expected.find("line 10\n") + 7, "x");
    desktop.Click(screen.TextX(0) + 30, screen.RowY(3));
    desktop.Keys({"ctrl+g"});
    ASSERT_TRUE(desktop.WaitForDialog("Go to")) << desktop.ActiveTitle();
    desktop.Type("10:40");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the Go to box stays open";
    std::string status;
    EXPECT_TRUE(WaitForStatusWords(desktop, "Ln 10, Col 8", status))
        << "the caret after Go To: " << status;
    desktop.Type("x");
    Save();
    EXPECT_EQ(expected, TempDir::ReadFile(first));
    EXPECT_EQ(secondText, TempDir::ReadFile(second));
}

class TextLineBreakJourney : public TextCaretJourney,
                             public ::testing::WithParamInterface<const char*>
{
};

TEST_P(TextLineBreakJourney, TheKeyBreaksTheLineAtTheCaret)
{
    Start();
    desktop.Click(screen.TextX(0), screen.RowY(9));
    Press("End");
    Press(GetParam());
    desktop.Type("X");
    Save();
    EXPECT_EQ("line 10", LineOf(first, 10));
    EXPECT_EQ("X", LineOf(first, 11));
    EXPECT_EQ("line 11", LineOf(first, 12));
    EXPECT_EQ(secondText, TempDir::ReadFile(second));
}

INSTANTIATE_TEST_SUITE_P(Keys, TextLineBreakJourney, ::testing::Values("Return", "KP_Enter"),
                         [](const auto& info) {
                             return std::string(info.param) == "Return" ? "Return" : "KeypadEnter";
                         });

} // namespace
