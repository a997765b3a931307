// Edit > Delete File in the real main window, on files the test writes: the file of
// the active pane goes to the desktop trash (the sandbox's) after the question, from
// where it can be put back, and the pane is empty; the other files stay; Enter, No, a
// cancelled save offer and a file that vanished keep everything as it was.
#include "MainFrameFixture.h"
#include "MergeCommandIds.h"

#include "comparewindow/zdxBinaryCompareWindow.h"
#include "mainframe/zdxSessionPage.h"
#include "support/DesktopTrash.h"
#include "support/TempDir.h"
#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"

#include <cstdio>

namespace {

constexpr int kDeleteFile = 30200;

class DeleteFile : public MainFrame
{
protected:
    void SetUp() override
    {
        sandbox.Settings().m_promptOnMerge = 4; // merges are made without asking
        MainFrame::SetUp();
        for (const char* name : {"first.txt", "second.txt", "third.txt"})
            TempDir::WriteFile(files.File(name), std::string("alpha\nbeta\n") + name + "\n");
    }
    wxString PathOf(const char* name) const { return wxString::FromUTF8(files.File(name)); }
    bool Exists(const char* name) const { return TempDir::Exists(files.File(name)); }
    // A new tab comparing the named files, its result shown.
    zdxSessionPage& Compared(int mode, const std::vector<const char*>& names)
    {
        zdSessionDetails details;
        details.m_nCompareMode = mode;
        for (size_t side = 0; side < names.size(); ++side)
            details.SetSidePath(static_cast<int>(side) + 1, PathOf(names[side]));
        zdxSessionPage* page = MainFrame::Compared(details);
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // A click on the first row of a text pane makes it the active one.
    static void ClickPane(zdxSessionPage& page, int pane)
    {
        CListCtrlText3Ex& view = *page.PaneView(pane);
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetPosition(wxPoint(1, 1));
        click.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(click);
    }
    wxString Question(const char* name) const
    {
        return "Are you sure you want to delete " + PathOf(name) +
               "?\n\nIt will be moved to the Trash.";
    }
    std::string TrashFolder() const { return sandbox.Root().File("data/Trash"); }
    // Puts every trashed file back where it came from; how many there were.
    size_t PutBackTrashed()
    {
        const std::vector<TrashedEntry> entries = TrashedEntries(TrashFolder());
        for (const TrashedEntry& entry : entries) {
            EXPECT_EQ(
                std::rename((TrashFolder() + "/files/" + entry.name).c_str(), entry.path.c_str()),
                0);
            ::unlink((TrashFolder() + "/info/" + entry.name + ".trashinfo").c_str());
        }
        return entries.size();
    }

    GlibUserFolders desktop{sandbox.Root().File("home"), sandbox.Root().File("data")};
    TempDir files;
};

TEST_F(DeleteFile, TheActivePanesFileGoesAfterYesAndThePaneIsEmpty)
{
    const struct
    {
        int mode;
        std::vector<const char*> names;
        int pane;
    } cases[] = {
        {3, {"first.txt", "second.txt"}, 2},
        {3, {"first.txt", "second.txt"}, 1},
        {4, {"first.txt", "second.txt", "third.txt"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names[c.pane - 1]);
        for (const char* name : c.names)
            TempDir::WriteFile(files.File(name), std::string("alpha\n") + name + "\n");
        zdxSessionPage& page = Compared(c.mode, c.names);
        ClickPane(page, c.pane);
        ASSERT_EQ(page.TextController()->m_nActivePane, c.pane);
        ASSERT_TRUE(Enabled(kDeleteFile));
        prompts.boxes.clear();
        prompts.AnswerBox(zdxANSWER_YES);
        Command(kDeleteFile);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, Question(c.names[c.pane - 1]));
        for (size_t side = 0; side < c.names.size(); ++side)
            EXPECT_EQ(Exists(c.names[side]), static_cast<int>(side) + 1 != c.pane);
        EXPECT_FALSE(page.PaneSession(c.pane).hasFile);
        EXPECT_TRUE(page.GetBoxText(c.pane).empty()) << page.GetBoxText(c.pane);
        // The trash holds it with the record that puts it back.
        const std::vector<TrashedEntry> trashed = TrashedEntries(TrashFolder());
        ASSERT_EQ(trashed.size(), 1u);
        EXPECT_EQ(trashed[0].path, files.File(c.names[c.pane - 1]));
        EXPECT_EQ(PutBackTrashed(), 1u);
        EXPECT_EQ(TempDir::ReadFile(files.File(c.names[c.pane - 1])),
                  std::string("alpha\n") + c.names[c.pane - 1] + "\n");
        Command(2); // closes the session
    }
}

// Enter on the question (its default answer) keeps the file and the pane's hold on it.
TEST_F(DeleteFile, EnterOnTheQuestionKeepsTheFile)
{
    zdxSessionPage& page = Compared(3, {"first.txt", "second.txt"});
    ClickPane(page, 1);
    prompts.PressEnter();
    Command(kDeleteFile);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, Question("first.txt"));
    EXPECT_TRUE(Exists("first.txt"));
    EXPECT_TRUE(page.PaneSession(1).hasFile);
    EXPECT_TRUE(TempDir::Names(TrashFolder() + "/files").empty());
}

TEST_F(DeleteFile, NoACancelledSaveOfferOrAVanishedFileKeepTheSessionAsItWas)
{
    zdxSessionPage& page = Compared(3, {"first.txt", "second.txt"});
    // A merge waits to be saved into the second file.
    ASSERT_TRUE(Enabled(kMergeFirstToSecond));
    Command(kMergeFirstToSecond);
    ASSERT_TRUE(Finished(page));
    ClickPane(page, 2);
    prompts.AnswerBox(zdxANSWER_NO);
    Command(kDeleteFile);
    EXPECT_TRUE(Exists("second.txt"));
    EXPECT_TRUE(page.PaneSession(2).hasFile);

    // Cancelling the offer to save the merge keeps the file open and on disk.
    prompts.boxes.clear();
    prompts.AnswerBox(zdxANSWER_YES);
    prompts.AnswerBox(zdxANSWER_CANCEL);
    Command(kDeleteFile);
    EXPECT_EQ(prompts.boxes.size(), 2u);
    EXPECT_TRUE(Exists("second.txt"));
    EXPECT_TRUE(page.PaneSession(2).hasFile);

    ASSERT_EQ(::unlink(files.File("second.txt").c_str()), 0);
    prompts.boxes.clear();
    prompts.AnswerBox(zdxANSWER_OK);
    Command(kDeleteFile);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              "The file \"" + PathOf("second.txt") + "\" does not exist any more.");
    EXPECT_TRUE(page.PaneSession(2).hasFile);
    EXPECT_TRUE(Exists("first.txt"));
}

TEST_F(DeleteFile, ABinarySessionDeletesTheFileOfItsActiveSide)
{
    zdxSessionPage& page = Compared(5, {"first.txt", "second.txt"});
    page.BinarySession()->SetActiveSide(2);
    ASSERT_TRUE(Enabled(kDeleteFile));
    prompts.AnswerBox(zdxANSWER_YES);
    Command(kDeleteFile);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, Question("second.txt"));
    EXPECT_FALSE(Exists("second.txt"));
    EXPECT_TRUE(Exists("first.txt"));
    EXPECT_TRUE(page.BinaryFileName(2).empty());
    EXPECT_FALSE(Enabled(kDeleteFile)); // nothing left on that side
    EXPECT_EQ(PutBackTrashed(), 1u);
    EXPECT_TRUE(Exists("second.txt"));
}

TEST_F(DeleteFile, AFolderSessionWithoutRowsDeletesNothingAndNoSessionDisablesIt)
{
    Compared(1, {});
    ASSERT_TRUE(Enabled(kDeleteFile));
    Command(kDeleteFile);
    EXPECT_TRUE(prompts.boxes.empty());
    Command(3); // closes every session
    EXPECT_FALSE(Enabled(kDeleteFile));
    for (const char* name : {"first.txt", "second.txt", "third.txt"})
        EXPECT_TRUE(Exists(name));
}

} // namespace
