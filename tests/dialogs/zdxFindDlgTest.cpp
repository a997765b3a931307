/*
 * Checks the text find dialog against a fake host that supplies the main frame's event handler,
 * the active text window and the application's find text. Find next asks the host for the active
 * finder, passes it the text and options, and stores the text in the host and in the find history.
 * The dialog does not close itself: it queues an event to the main frame. Message boxes are
 * answered by ScriptedPrompts, so a failed search does not block the test.
 */
#include "dialogs/zdxFindDlg.h"
#include "Config/SettingsSandbox.h"
#include "ModalDriver.h"
#include "services/zdxEvents.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

namespace {

struct FakeFinder : zdxTextFinder
{
    // The default mode is one the dialog searches in; a test changes it to 5 to get a window that
    // is not searched.
    int mode = 3;
    int result = 1;
    struct Call
    {
        wxString text;
        int matchCase, wholeWord, down;
    };
    std::vector<Call> calls;
    int GetCompareMode() const override { return mode; }
    int FindNext(wxString text, int matchCase, int wholeWord, int down) override
    {
        calls.push_back({text, matchCase, wholeWord, down});
        // 0 makes the dialog report that the text was not found.
        return result;
    }
};

struct FakeHost : zdxTextFindHost
{
    wxEvtHandler frame;
    FakeFinder finder;
    bool hasFinder = true;
    wxString findText;
    int closeEvents = 0;
    FakeHost()
    {
        // Counts close events only if they carry id 20062, so one sent with another id would be
        // missed by the count.
        frame.Bind(zdxEVT_FIND_CLOSE_EVENT, [this](orvCommandEvent& e) {
            if (e.GetId() == 20062)
                ++closeEvents;
        });
    }
    wxEvtHandler* GetMainFrameHandler() override { return &frame; }
    zdxTextFinder* GetActiveTextFinder() override { return hasFinder ? &finder : nullptr; }
    wxString& AppFindText() override { return findText; }
};

class FindDialog : public ::testing::Test
{
protected:
    SettingsSandbox sandbox;
    zdConfig& settings = sandbox.Settings();
    FakeHost host;
    ScriptedPrompts prompts;
};

TEST_F(FindDialog, FindNextIsEnabledExactlyWhileThereIsText)
{
    zdxFindDlg empty(&host, nullptr, "");
    EXPECT_FALSE(empty.m_findNext->IsEnabled());
    // SetValue sends the text event on which the button's state is updated.
    empty.m_findText->SetValue("a");
    EXPECT_TRUE(empty.m_findNext->IsEnabled());
    empty.m_findText->SetValue("");
    EXPECT_FALSE(empty.m_findNext->IsEnabled());

    zdxFindDlg filled(&host, nullptr, "abc");
    EXPECT_EQ(filled.m_findText->GetValue(), "abc");
    EXPECT_TRUE(filled.m_findNext->IsEnabled());
    EXPECT_TRUE(filled.m_down->GetValue());
    EXPECT_FALSE(filled.m_wholeWord->GetValue());
    EXPECT_FALSE(filled.m_matchCase->GetValue());
}

TEST_F(FindDialog, FindNextSearchesTheActiveWindowWithTheOptionsAndStoresTheText)
{
    zdxFindDlg dialog(&host, nullptr, "abc");
    Click(dialog, 10058); // match case
    Click(dialog, 10059); // up
    Click(dialog, wxID_OK);
    // Asserted, not just expected, because the lines below read the first element.
    ASSERT_EQ(host.finder.calls.size(), 1u);
    EXPECT_EQ(host.finder.calls[0].text, "abc");
    EXPECT_EQ(host.finder.calls[0].matchCase, 1);
    EXPECT_EQ(host.finder.calls[0].wholeWord, 0);
    EXPECT_EQ(host.finder.calls[0].down, 0);
    EXPECT_EQ(host.findText, "abc");
    EXPECT_EQ(settings.m_findHistory, "abc");
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(FindDialog, NotFoundSaysSoAndKeepsTheText)
{
    host.finder.result = 0;
    // The answer has to be ready before the click, which opens the box while it is being handled.
    prompts.AnswerBox(wxOK);
    zdxFindDlg dialog(&host, nullptr, "a b");
    Click(dialog, wxID_OK);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Cannot find string 'a b'");
    EXPECT_EQ(prompts.boxes[0].title, "Message");
    // A failed search still enters the history.
    EXPECT_EQ(settings.m_findHistory, "a b");
}

TEST_F(FindDialog, WithoutATextWindowFindNextDoesNothingAndStoresNothing)
{
    // The first round has no active finder at all; the second has one, but in mode 5. In both
    // cases the typed text must not be stored either.
    for (bool hasFinder : {false, true}) {
        host.hasFinder = hasFinder;
        host.finder.mode = 5;
        zdxFindDlg dialog(&host, nullptr, "typed");
        Click(dialog, wxID_OK);
        EXPECT_TRUE(host.finder.calls.empty());
        EXPECT_EQ(host.findText, "");
        EXPECT_EQ(settings.m_findHistory, "");
    }
}

TEST_F(FindDialog, ReturnSearchesOnlyWhileFindNextIsEnabled)
{
    zdxFindDlg dialog(&host, nullptr, "");
    // Find next is the affirmative button and is disabled while the field is empty, so Return has
    // nothing to click.
    PressKey(dialog, WXK_RETURN);
    EXPECT_TRUE(host.finder.calls.empty());
    dialog.m_findText->SetValue("x");
    PressKey(dialog, WXK_RETURN);
    EXPECT_EQ(host.finder.calls.size(), 1u);
}

TEST_F(FindDialog, CancelCloseBoxAndEscapeQueueTheCloseEventAndKeepTheDialog)
{
    zdxFindDlg dialog(&host, nullptr, "x");
    // The cancel button has the same id as the event it queues, not wxID_CANCEL.
    Click(dialog, 20062);
    dialog.Close();
    PressKey(dialog, WXK_ESCAPE);
    EXPECT_EQ(host.closeEvents, 0); // queued, not processed at once
    for (int i = 0; i < 3; ++i)
        host.frame.ProcessPendingEvents(); // one event each
    EXPECT_EQ(host.closeEvents, 3);
    EXPECT_FALSE(dialog.IsBeingDeleted());
}

} // namespace
