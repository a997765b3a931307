// A real file rewritten by another program while its comparison is open, found by the
// window's check for changed files (as when the main window becomes active): the
// reload shows the new bytes and counts what GNU diff lists for them; an unsaved edit
// in the other pane is asked about first, and Cancel keeps it, unsaved, with the file
// on disk as it was.
#include "EndToEndFixture.h"
#include "GnuDiff.h"
#include "aui/GuiEvents.h"
#include "dialogs/ReloadPromptDriver.h"

#include <utime.h>

#include <cstdio>

namespace {

// The line of the first file the test edits (0-based), one both files share.
constexpr int kEditedLine = 20;
const char kTyped[] = "  * edited while the other file changed";

class ChangedOnDisk : public EndToEnd
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        firstText = Fixture("changelog-old.txt");
        secondText = Fixture("changelog-new.txt");
        first = Put("first.txt", firstText);
        second = Put("second.txt", secondText);
    }
    // Another program writes the second file anew, a few seconds later.
    void RewriteSecond(const std::string& text)
    {
        TempDir::WriteFile(second, text);
        struct utimbuf later = {time(nullptr) + 5, time(nullptr) + 5};
        ASSERT_EQ(utime(second.c_str(), &later), 0);
    }
    std::string FirstWithEdit() const
    {
        std::vector<std::string> lines = SplitLines(firstText);
        lines[kEditedLine] = kTyped + std::string("\n");
        std::string out;
        for (const std::string& line : lines)
            out += line;
        return out;
    }

    // The main window gains or loses the focus of the desktop.
    void Activate(bool active)
    {
        wxActivateEvent event(wxEVT_ACTIVATE, active, frame->GetId());
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    // A second session, of two files of its own, compared and in front.
    zdxSessionPage& OtherSessionInFront()
    {
        zdSessionDetails details;
        details.SetSidePath(1, wxString::FromUTF8(Put("other1.txt", "one\ntwo\n")));
        details.SetSidePath(2, wxString::FromUTF8(Put("other2.txt", "one\n2\n")));
        zdxSessionPage* other = frame->NewSession(details);
        EXPECT_NE(other, nullptr);
        other->StartComparison();
        EXPECT_TRUE(Finished(*other));
        EXPECT_EQ(frame->ActiveSessionPage(), other);
        return *other;
    }
    // A click on the tab of page, as the mouse sends it to the tab strip.
    void ClickTab(zdxSessionPage& page)
    {
        auto* book = dynamic_cast<wxAuiNotebook*>(page.GetParent());
        ASSERT_NE(book, nullptr);
        wxAuiTabCtrl* strip = FirstStrip(book);
        ASSERT_NE(strip, nullptr);
        const int index = strip->GetIdxFromWindow(&page);
        ASSERT_GE(index, 0);
        ASSERT_TRUE(PaintUntil(strip, [&] { return !strip->GetPage(index).rect.IsEmpty(); }));
        const wxPoint at = Centre(strip->GetPage(index).rect);
        SendMouse(strip, wxEVT_LEFT_DOWN, at);
        SendMouse(strip, wxEVT_LEFT_UP, at);
        FlushEvents();
        ASSERT_EQ(frame->ActiveSessionPage(), &page);
    }

    std::string firstText, secondText, first, second;
    ReloadPromptDriver reload;
};

TEST_F(ChangedOnDisk, ARewrittenFileIsReloadedWhenTheUserSaysYes)
{
    zdxSessionPage& page = Compared({first, second});
    RewriteSecond(Fixture("child-old.cpp"));
    reload.Answer(ReloadPromptDriver::Yes);
    EXPECT_TRUE(page.CheckActiveSessionDates());
    ASSERT_TRUE(Finished(page));
    ASSERT_EQ(reload.asked.size(), 1u);
    EXPECT_EQ(PaneText(page, 2), Fixture("child-old.cpp"));
    const DiffCounts counts = CountsOf(GnuDiffHunks(first, second));
    EXPECT_EQ(Status(), PairStatus(1, counts));
    // Checked again, nothing has changed since.
    EXPECT_TRUE(page.CheckActiveSessionDates());
    EXPECT_EQ(reload.asked.size(), 1u);
}

TEST_F(ChangedOnDisk, AnUnsavedEditInTheOtherPaneIsAskedAboutAndCancelKeepsIt)
{
    zdxSessionPage& page = Compared({first, second});
    EditRow(page, RowOfLine(page, kEditedLine + 1), kTyped);
    ASSERT_EQ(PaneText(page, 1), FirstWithEdit());
    RewriteSecond(Fixture("changelog-old.txt"));
    reload.Answer(ReloadPromptDriver::Yes); // reload
    prompts.AnswerBox(zdxANSWER_CANCEL);    // the unsaved edit
    page.CheckActiveSessionDates();
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(reload.asked.size(), 1u);
    ASSERT_EQ(prompts.boxes.size(), 1u) << "the unsaved edit was not asked about";
    EXPECT_NE(prompts.boxes[0].text.Find(wxString::FromUTF8(first)), wxNOT_FOUND)
        << prompts.boxes[0].text;
    EXPECT_EQ(PaneText(page, 1), FirstWithEdit());
    EXPECT_TRUE(Enabled(kSave));
    EXPECT_EQ(TempDir::ReadFile(first), firstText);

    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), FirstWithEdit());
}

// Coming back to the program asks once; leaving it asks nothing.
TEST_F(ChangedOnDisk, ComingBackToTheProgramOffersTheReload)
{
    zdxSessionPage& page = Compared({first, second});
    RewriteSecond(Fixture("child-old.cpp"));
    Activate(false);
    EXPECT_TRUE(reload.asked.empty());
    reload.Answer(ReloadPromptDriver::Yes);
    Activate(true);
    ASSERT_TRUE(Finished(page));
    ASSERT_EQ(reload.asked.size(), 1u) << "no reload offered on activation";
    EXPECT_EQ(PaneText(page, 2), Fixture("child-old.cpp"));
    const DiffCounts counts = CountsOf(GnuDiffHunks(first, second));
    EXPECT_EQ(Status(), PairStatus(1, counts));
    Activate(true);
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(reload.asked.size(), 1u);
}

// While the question is open, the main window's activation asks nothing more.
TEST_F(ChangedOnDisk, AnOpenQuestionIsNotAskedAgainByAnActivation)
{
    zdxSessionPage& page = Compared({first, second});
    RewriteSecond(Fixture("child-old.cpp"));
    reload.whileOpen = [&] {
        Activate(false);
        Activate(true);
    };
    reload.Answer(ReloadPromptDriver::Yes);
    Activate(true);
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(reload.asked.size(), 1u);
    EXPECT_EQ(reload.captions[0], "File changed, reload file?");
    EXPECT_EQ(PaneText(page, 2), Fixture("child-old.cpp"));
}

// A file changed while another session was in front is offered for reload when its
// session's tab is chosen. Whatever the answer, neither choosing the tab again nor
// coming back to the program asks about the same change again.
TEST_F(ChangedOnDisk, ChoosingTheTabOfTheSessionOffersTheReloadOnce)
{
    const std::string rewritten = Fixture("child-old.cpp");
    const struct
    {
        ReloadPromptDriver::Key answer;
        const std::string& shown;
    } cases[] = {{ReloadPromptDriver::Yes, rewritten}, {ReloadPromptDriver::No, secondText}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Files of their own: the former round's are changed on disk for its session.
        first = Put("first" + std::to_string(c.answer) + ".txt", firstText);
        second = Put("second" + std::to_string(c.answer) + ".txt", secondText);
        zdxSessionPage& page = Compared({first, second});
        zdxSessionPage& other = OtherSessionInFront();
        RewriteSecond(rewritten);
        Activate(false);
        reload.asked.clear();
        reload.Answer(c.answer);
        ClickTab(page);
        ASSERT_TRUE(Finished(page));
        ASSERT_EQ(reload.asked.size(), 1u) << "no reload offered on choosing the tab";
        EXPECT_EQ(PaneText(page, 2), c.shown);
        Activate(true);
        ClickTab(other);
        ClickTab(page);
        ASSERT_TRUE(Finished(page));
        EXPECT_EQ(reload.asked.size(), 1u);
    }
}

// Gone from disk: the check offers no reload of a missing file, and the panes keep
// showing what was read.
TEST_F(ChangedOnDisk, AFileGoneFromDiskLeavesThePanesAsTheyWere)
{
    zdxSessionPage& page = Compared({first, second});
    const std::string status = Status();
    ASSERT_EQ(std::remove(second.c_str()), 0);
    page.CheckActiveSessionDates();
    ASSERT_TRUE(Finished(page));
    EXPECT_TRUE(reload.asked.empty());
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
    EXPECT_EQ(Status(), status);
}

} // namespace
