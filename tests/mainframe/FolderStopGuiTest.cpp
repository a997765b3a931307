// Long folder work in the status bar: while a comparison by content runs, the progress
// field says how far it is and shows Stop; Stop ends the run, the field says so and
// the next run starts and ends. A session closed mid-run ends its folder workers
// before its window goes (the thread checker's build sees a worker reach a window
// being destroyed).
#include "SessionCommandFixture.h"

#include "comparewindow/zdxCompareWindowOwner.h"
#include "mainframe/StatusStopButton.h"
#include "support/FolderTree.h"

#include <wx/button.h>
#include <wx/statusbr.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reading it through takes far longer than any wait below.
constexpr off_t kSparseBytes = off_t{32} << 30;

class FolderStop : public SessionCommands
{
protected:
    // Two folders holding one large pair of equal bytes, compared by content.
    zdxFolderCompareWindow& StartLongComparison()
    {
        for (const std::string& folder : {a, b}) {
            ::mkdir(folder.c_str(), 0755);
            const int fd = ::open((folder + "/big.bin").c_str(), O_CREAT | O_WRONLY, 0644);
            EXPECT_GE(fd, 0);
            EXPECT_EQ(::ftruncate(fd, kSparseBytes), 0);
            ::close(fd);
        }
        zdxFolderCompareWindow* session = FolderSessionOf(a, b);
        EXPECT_NE(session, nullptr);
        Command(30046);
        return *session;
    }
    // Timers run too: the button looks for the work's end on one.
    template <typename Done> bool YieldUntil(Done done)
    {
        return PumpUntil([&] {
            wxYield();
            return done();
        });
    }
    wxButton& StopButton() { return frame->StopButton().Button(); }
    wxString ProgressText()
    {
        return frame->GetStatusBar()->GetStatusText(zdxCompareWindowOwner::kStatusProgress);
    }

    TempDir dir;
    std::string a = dir.File("a");
    std::string b = dir.File("b");
};

TEST_F(FolderStop, TheProgressFieldShowsTheRunAndItsStopEndsIt)
{
    zdxFolderCompareWindow& session = StartLongComparison();
    ASSERT_TRUE(YieldUntil([&] { return StopButton().IsShown(); })) << "no Stop shown";
    ASSERT_TRUE(YieldUntil([&] { return ProgressText().StartsWith("Directories Comparison"); }))
        << ProgressText();
    EXPECT_FALSE(ProgressText().Contains("100%")) << ProgressText();
    // The button lies inside the progress field, whatever its width.
    wxRect field;
    ASSERT_TRUE(frame->GetStatusBar()->GetFieldRect(zdxCompareWindowOwner::kStatusProgress, field));
    EXPECT_TRUE(field.Contains(StopButton().GetRect())) << StopButton().GetRect().x;

    wxCommandEvent click(wxEVT_BUTTON, StopButton().GetId());
    click.SetEventObject(&StopButton());
    StopButton().ProcessWindowEvent(click);
    ASSERT_TRUE(YieldUntil([&] { return !session.IsComparing() && !StopButton().IsShown(); }))
        << "the run goes on";
    EXPECT_EQ(ProgressText(), "Aborted");

    // Idle again: the next run starts and ends, its word followed by what judged it.
    for (const std::string& folder : {a, b})
        ASSERT_EQ(::truncate((folder + "/big.bin").c_str(), 4096), 0);
    Command(30046);
    EXPECT_TRUE(YieldUntil([&] {
        return !session.IsComparing() &&
               ProgressText() == "Complete | Compare method: Full (byte-by-byte)" &&
               !StopButton().IsShown();
    })) << ProgressText();
}

TEST_F(FolderStop, ASessionClosedMidRunEndsItsFolderWorkFirst)
{
    // Many small folders: the worker reports its progress all the way through, also
    // while the session closes.
    std::vector<TreeEntry> tree;
    for (int i = 0; i < 4000; ++i)
        tree.push_back(TreeFile("d" + std::to_string(i) + "/f", std::to_string(i)));
    BuildTree(a, tree);
    BuildTree(b, tree);
    zdxFolderCompareWindow* session = FolderSessionOf(a, b);
    ASSERT_NE(session, nullptr);
    Command(30046);
    ASSERT_TRUE(YieldUntil([&] { return ProgressText().StartsWith("Directories Comparison"); }));
    frame->NewSession(3);
    ASSERT_EQ(frame->SessionNotebook()->GetPageCount(), 2u);
    EXPECT_FALSE(StopButton().IsShown()) << "the text session in front runs nothing";
    frame->SessionNotebook()->DeletePage(0);
    EXPECT_EQ(frame->SessionNotebook()->GetPageCount(), 1u);
    EXPECT_FALSE(StopButton().IsShown());
}

// A folder run's closing word and what judged it stay with its tab: another tab in front
// keeps its own first field, and the folder tab brings them back when it comes to the front.
TEST_F(FolderStop, TheRunsNoteStaysWithItsTab)
{
    BuildTree(a, {TreeFile("same.txt", "one\n")});
    BuildTree(b, {TreeFile("same.txt", "one\n")});
    zdxFolderCompareWindow* session = FolderSessionOf(a, b);
    ASSERT_NE(session, nullptr);
    zdxSessionPage* folderPage = frame->ActiveSessionPage();
    const wxString said = "Complete | Compare method: Full (byte-by-byte)";
    Command(30046);
    ASSERT_TRUE(YieldUntil([&] { return !session->IsComparing() && ProgressText() == said; }))
        << ProgressText();

    ASSERT_NE(frame->NewSession(3), nullptr);
    ASSERT_NE(frame->ActiveSessionPage(), folderPage);
    frame->SetPaneText(zdxCompareWindowOwner::kStatusProgress, "front tab");
    // The run's note, as a run that ends behind shows it.
    folderPage->ShowStatusNote();
    EXPECT_EQ(ProgressText(), "front tab");

    frame->SessionNotebook()->SetSelection(0);
    ASSERT_EQ(frame->ActiveSessionPage(), folderPage);
    EXPECT_EQ(ProgressText(), said);
}

} // namespace
