// Copying to and pasting from the clipboard, with its failures told once.
#include "textcompare/ClipboardText.h"

#include "support/ScriptedPrompts.h"
#include "textcompare/ClipboardFake.h"

#include <gtest/gtest.h>

namespace {

class ClipboardTextTest : public ::testing::Test
{
protected:
    ClipboardFake clipboard;
    ClipboardText text{clipboard};
    ScriptedPrompts prompts;
};

TEST_F(ClipboardTextTest, CopiedTextIsPastedBackAsUtf8AndTheClipboardIsClosed)
{
    // Holds a two-byte and a four-byte character, a tab and both kinds of line end, so a loss in
    // either conversion would show.
    const std::string utf8 = "Caf\xC3\xA9\r\n\tb \xF0\x9F\x98\x80\n";
    EXPECT_EQ(1, text.CopyFunctionS(ClipboardText::ConvertCopyBuffer(utf8)));
    EXPECT_FALSE(clipboard.open);
    std::string pasted = "old";
    ASSERT_TRUE(text.PasteFunction(pasted));
    EXPECT_EQ(utf8, pasted);
    EXPECT_FALSE(clipboard.open);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(ClipboardTextTest, BytesThatAreNotUtf8ConvertToAnEmptyText)
{
    // C3 opens a two-byte character that never ends; the whole text is given up, ab included.
    EXPECT_TRUE(ClipboardText::ConvertCopyBuffer("ab\xC3").empty());
    EXPECT_TRUE(ClipboardText::ConvertCopyBuffer("").empty());
}

TEST_F(ClipboardTextTest, AClipboardThatCannotBeOpenedFailsWithoutAMessage)
{
    clipboard.canOpen = false;
    EXPECT_EQ(0, text.CopyFunctionS(wxS("x")));
    EXPECT_EQ(0, text.CopyFunctionH(wxS("x")));
    std::string pasted = "old";
    EXPECT_FALSE(text.PasteFunction(pasted));
    // A failed paste still clears what the caller passed in, so old does not remain.
    EXPECT_TRUE(pasted.empty());
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(ClipboardTextTest, AnEmptyClipboardPastesNothing)
{
    std::string pasted;
    EXPECT_FALSE(text.PasteFunction(pasted));
    // The open succeeds and the read fails, so the paste has to close on that path too.
    EXPECT_FALSE(clipboard.open);
}

TEST_F(ClipboardTextTest, AFailedSetShowsBothMessagesAndLeavesTheClipboardClearedAndClosed)
{
    clipboard.text = wxS("before");
    clipboard.hasText = true;
    // One failure is enough here: CopyFunctionS does not try again, and the clipboard was emptied
    // before the set, so the earlier text is gone.
    clipboard.failingSets = 1;
    prompts.AnswerBox(wxOK);
    prompts.AnswerBox(wxOK);
    EXPECT_EQ(0, text.CopyFunctionS(wxS("x")));
    ASSERT_EQ(2u, prompts.boxes.size());
    EXPECT_EQ(wxS("Unable to allocate memory!"), prompts.boxes[0].text);
    EXPECT_EQ(wxS("Unable to set Clipboard data."), prompts.boxes[1].text);
    EXPECT_EQ(wxS("Message"), prompts.boxes[1].title);
    EXPECT_FALSE(clipboard.hasText);
    EXPECT_FALSE(clipboard.open);
}

// Answering 0 after a second attempt that succeeded would make the caller tell
// the user a copy failed that is on the clipboard.
TEST_F(ClipboardTextTest, ASuccessfulRetryAnswersDone)
{
    clipboard.failingSets = 1;
    prompts.AnswerBox(wxOK);
    // CopyFunctionH tries a second time after the first box: set 1 fails, set 2 succeeds, and the
    // closing message does not appear.
    EXPECT_EQ(1, text.CopyFunctionH(wxS("again")));
    EXPECT_EQ(2, clipboard.sets);
    EXPECT_EQ(wxS("again"), clipboard.text);
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ(wxS("Unable to allocate memory!"), prompts.boxes[0].text);
    EXPECT_FALSE(clipboard.open);
}

TEST_F(ClipboardTextTest, TwoFailedAttemptsAnswerNotDone)
{
    clipboard.failingSets = 2;
    // Two failed sets and the final message make three boxes.
    for (int i = 0; i < 3; ++i)
        prompts.AnswerBox(wxOK);
    EXPECT_EQ(0, text.CopyFunctionH(wxS("x")));
    EXPECT_EQ(3u, prompts.boxes.size());
    EXPECT_EQ(wxS("Unable to set Clipboard data."), prompts.boxes.back().text);
}

} // namespace
