// The one-line editor's text, caret, selection and undo steps, driven by scripts of
// the keys and commands a user gives.
#include "textview/model/LineEditText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using textview::LineEditText;

// Runs space-separated steps: "type:X" (X typed; "\\r" is Return), "bs", "del",
// "left", "right", "home", "end" (with an "s" before them: Shift held), "copy",
// "cut", "paste:X", "undo", "set:X" (the owner sets the text).
std::u32string RunScript(LineEditText& edit, const std::string& script)
{
    std::u32string clipboard;
    std::istringstream steps(script);
    std::string step;
    // The argument after ':', with "\\r" and "\\n" standing for CR and LF.
    const auto arg = [&step] {
        std::u32string text;
        for (size_t i = step.find(':') + 1; i < step.size(); ++i) {
            const bool escape = step[i] == '\\' && i + 1 < step.size();
            text += !escape ? char32_t(step[i]) : step[++i] == 'r' ? U'\r' : U'\n';
        }
        return text;
    };
    while (steps >> step) {
        const int caret = edit.Selection().caret;
        if (step.rfind("type:", 0) == 0)
            edit.InsertChar(arg()[0]);
        else if (step == "bs")
            edit.RemoveBackward();
        else if (step == "del")
            edit.RemoveForward();
        else if (step == "left" || step == "right" || step == "home" || step == "end")
            edit.MoveTo(step == "left"    ? caret - 1
                        : step == "right" ? caret + 1
                        : step == "home"  ? 0
                                          : edit.Length());
        else if (step == "sleft" || step == "sright" || step == "shome" || step == "send")
            edit.ExtendTo(step == "sleft"    ? caret - 1
                          : step == "sright" ? caret + 1
                          : step == "shome"  ? 0
                                             : edit.Length());
        else if (step == "copy")
            clipboard = edit.SelectedText();
        else if (step == "cut") {
            clipboard = edit.SelectedText();
            edit.DeleteSelection(false);
        } else if (step.rfind("paste:", 0) == 0)
            edit.Paste(arg() == U"<empty>" ? std::u32string() : arg());
        else if (step == "undo")
            edit.Undo();
        else if (step.rfind("set:", 0) == 0)
            edit.SetText(arg());
        else
            ADD_FAILURE() << "unknown step " << step;
    }
    return clipboard;
}

std::string Narrow(const std::u32string& text)
{
    std::string narrow;
    for (char32_t ch : text)
        narrow += ch < 0x80 ? static_cast<char>(ch) : '?';
    return narrow;
}

TEST(LineEditText, ScriptsOfKeysAndCommands)
{
    struct Case
    {
        const char* text;
        int selStart, selEnd; // SetSel before the script
        const char* script;
        const char* after;
        int start, end, caret;
        const char* clipboard;
    };
    const Case cases[] = {
        // Typing at the caret and over a selection; the caret ends after the character.
        {"abc", 1, 1, "type:X", "aXbc", 2, 2, 2, ""},
        {"abcd", 1, 3, "type:X", "aXd", 2, 2, 2, ""},
        {"abc", 0, -1, "type:X type:Y", "XY", 2, 2, 2, ""},
        // Return never inserts.
        {"abc", 1, 1, "type:\\r", "abc", 1, 1, 1, ""},
        // Backspace and Delete: the neighbour, the selection, nothing at the ends.
        {"abc", 2, 2, "bs", "ac", 1, 1, 1, ""},
        {"abc", 1, 1, "del", "ac", 1, 1, 1, ""},
        {"abcd", 1, 3, "bs", "ad", 1, 1, 1, ""},
        {"abcd", 1, 3, "del", "ad", 1, 1, 1, ""},
        {"abc", 0, 0, "bs", "abc", 0, 0, 0, ""},
        {"abc", 3, 3, "del", "abc", 3, 3, 3, ""},
        // Caret keys; Shift extends from the anchor; Shift+Left at 0 stays at 0.
        {"abcd", 2, 2, "left left left", "abcd", 0, 0, 0, ""},
        {"abcd", 2, 2, "right right right", "abcd", 4, 4, 4, ""},
        {"abcd", 2, 2, "sleft", "abcd", 1, 2, 1, ""},
        {"abcd", 2, 2, "sright sright", "abcd", 2, 4, 4, ""},
        {"abcd", 2, 2, "sleft sright sright", "abcd", 2, 3, 3, ""},
        {"abcd", 0, 0, "sleft", "abcd", 0, 0, 0, ""},
        {"abcd", 2, 2, "shome", "abcd", 0, 2, 0, ""},
        {"abcd", 1, 1, "send", "abcd", 1, 4, 4, ""},
        {"abcd", 1, 3, "home", "abcd", 0, 0, 0, ""},
        // End reaches the current end, also right after typing.
        {"ab", 0, 0, "type:X type:Y end", "XYab", 4, 4, 4, ""},
        // Copy takes exactly the selected characters and changes nothing.
        {"abcdef", 2, 4, "copy", "abcdef", 2, 4, 4, "cd"},
        {"abcdef", 2, 2, "copy", "abcdef", 2, 2, 2, ""},
        // Cutting the middle of four characters, then undo: all four, caret at the old
        // selection's end, nothing selected.
        {"abcd", 1, 3, "cut", "ad", 1, 1, 1, "bc"},
        {"abcd", 1, 3, "cut undo", "abcd", 3, 3, 3, "bc"},
        // Paste replaces the selection; line ends are inserted as they are; an empty
        // clipboard changes nothing.
        {"abcd", 1, 3, "paste:XYZ", "aXYZd", 4, 4, 4, ""},
        {"abcd", 1, 3, "paste:XYZ undo", "abcd", 3, 3, 3, ""},
        {"ab", 1, 1, "paste:<empty>", "ab", 1, 1, 1, ""},
        {"ab", 1, 1, "paste:x\\r\\ny", "ax\r\nyb", 5, 5, 5, ""},
        // Every change is one undo step; undo without steps changes nothing.
        {"ab", 2, 2, "type:c type:d undo", "abc", 3, 3, 3, ""},
        {"ab", 2, 2, "type:c type:d undo undo undo", "ab", 2, 2, 2, ""},
        {"ab", 1, 1, "undo", "ab", 1, 1, 1, ""},
        // Text set by the owner is no step: undo goes back before the last edit.
        {"ab", 2, 2, "type:c set:zzz undo", "ab", 2, 2, 2, ""},
        // A selection beyond a shorter text set by the owner is capped.
        {"abcdef", 4, 6, "set:ab paste:X", "abX", 3, 3, 3, ""},
        // No caret: nothing is typed, deleted, pasted or moved.
        {"abc", -1, -1, "type:X bs del paste:Y left sright", "abc", -1, -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.script);
        LineEditText edit;
        const std::string text = c.text;
        edit.SetText(std::u32string(text.begin(), text.end()));
        edit.SetSel(c.selStart, c.selEnd);
        const std::u32string clipboard = RunScript(edit, c.script);
        EXPECT_EQ(Narrow(edit.Text()), c.after);
        EXPECT_EQ(edit.Selection().start, c.start);
        EXPECT_EQ(edit.Selection().end, c.end);
        EXPECT_EQ(edit.Selection().caret, c.caret);
        EXPECT_EQ(Narrow(clipboard), c.clipboard);
    }
}

TEST(LineEditText, CharactersOutsideTheBasicPlaneAreInsertedUnchanged)
{
    LineEditText edit;
    edit.SetText(U"ab");
    edit.SetSel(1, 1);
    ASSERT_TRUE(edit.InsertChar(U'\U0001F600'));
    EXPECT_EQ(edit.Text(), U"a\U0001F600b");
    EXPECT_EQ(edit.Selection().caret, 2);
}

TEST(LineEditText, SetSelSelectsAllOrNothingAndGetSelReportsOnlyAnActiveRecord)
{
    LineEditText edit;
    edit.SetText(U"hello");
    int start = 7, end = 7;
    EXPECT_FALSE(edit.GetSel(start, end));
    EXPECT_EQ(start, 7);
    edit.SetSel(0, -1);
    ASSERT_TRUE(edit.GetSel(start, end));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    edit.SetSel(4, 1); // from the caret back to the anchor
    ASSERT_TRUE(edit.GetSel(start, end));
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 4);
    EXPECT_EQ(edit.Selection().caret, 1);
    edit.SetSel(-1, -1);
    EXPECT_FALSE(edit.GetSel(start, end));
    EXPECT_EQ(edit.Selection().caret, -1);
}

TEST(LineEditText, ChangesThatDoNothingLeaveNoUndoStep)
{
    LineEditText edit;
    edit.SetText(U"abc");
    edit.SetSel(0, 0);
    EXPECT_FALSE(edit.RemoveBackward());
    edit.SetSel(3, 3);
    EXPECT_FALSE(edit.RemoveForward());
    EXPECT_FALSE(edit.Paste(U""));
    EXPECT_FALSE(edit.InsertChar(U'\r'));
    EXPECT_FALSE(edit.InsertChar(0));
    EXPECT_FALSE(edit.DeleteSelection(true));
    EXPECT_FALSE(edit.CanUndo());
    EXPECT_FALSE(edit.Undo());
    EXPECT_EQ(edit.Text(), U"abc");
}

} // namespace
