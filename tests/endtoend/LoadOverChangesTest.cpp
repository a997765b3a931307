// A new file given to a pane of a session whose other pane holds an unsaved merge
// (typed into a path box, dropped, or chosen with Open): the user is asked first, as
// Refresh and Go ask; and a Refresh after a compared file went from disk says so.
#include "ChosenSaveAs.h"
#include "EndToEndFixture.h"

#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxDropTarget.h"
#include "comparewindow/zdxTextCompareFrm.h"
#include "support/FileErrorDialogAnswer.h"

#include <wx/dialog.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <tuple>

namespace {

constexpr int kOpenSecond = 30002;

// Ends any modal dialog that opens soon with Cancel and notes that one did, so a
// dialog the test does not expect fails it instead of hanging it.
void CancelDialogs(bool& opened, int tries = 2000)
{
    wxTheApp->CallAfter([&opened, tries] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
                opened = true;
                dialog->EndModal(wxID_CANCEL);
                return;
            }
        if (tries > 0)
            CancelDialogs(opened, tries - 1);
    });
}

// Types path into a pane's path box and presses Enter.
void TypePath(zdxSessionPage& page, int pane, const wxString& path)
{
    zdxComboBox* box = page.PaneHeader(pane)->Combo();
    box->ChangeValue(path);
    wxCommandEvent enter(wxEVT_TEXT_ENTER, box->GetId());
    enter.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(enter);
}

struct Way
{
    const char* name;
    // Gives pane 2 the file at path as a person would.
    std::function<void(zdxSessionPage& page, const wxString& path)> give;
};

void PrintTo(const Way& way, std::ostream* os)
{
    *os << way.name;
}

const Way kWays[] = {
    {"Typed", [](zdxSessionPage& page, const wxString& path) { TypePath(page, 2, path); }},
    {"Dropped",
     [](zdxSessionPage& page, const wxString& path) {
         auto* target = dynamic_cast<zdxDropTarget*>(page.PaneView(2)->GetDropTarget());
         ASSERT_NE(target, nullptr);
         wxArrayString names;
         names.Add(path);
         target->OnDropFiles(5, 5, names);
     }},
};

// Open's file dialog cannot be answered here: only the answer that ends before it.
const Way kOpened = {"Opened", [](zdxSessionPage&, const wxString&) {
                         wxCommandEvent open(wxEVT_MENU, kOpenSecond);
                         wxTheApp->GetTopWindow()->GetEventHandler()->ProcessEvent(open);
                     }};

struct Answer
{
    const char* name;
    int code;
    bool loads; // the new file goes into the pane
    bool saved; // the merged file holds the merge
};

void PrintTo(const Answer& answer, std::ostream* os)
{
    *os << answer.name;
}

const Answer kAnswers[] = {
    {"Cancel", zdxANSWER_CANCEL, false, false},
    {"No", zdxANSWER_NO, true, false},
    {"Yes", zdxANSWER_YES, true, true},
};

// Two versions of a real source, the second's third block merged into the first and
// not saved.
class OverAMerge : public EndToEnd
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        firstText = Fixture("frame-old.cpp");
        secondText = Fixture("frame-new.cpp");
        thirdText = Fixture("frame-theirs.cpp");
        first = Put("first.cpp", firstText);
        second = Put("second.cpp", secondText);
        third = Put("third.cpp", thirdText);
        hunks = GnuDiffHunks(first, second);
        merged = MergeHunksIntoSecond(secondText, firstText, Swapped(hunks), {2});
    }
    zdxSessionPage& Merged()
    {
        zdxSessionPage& page = Compared({first, second});
        MergeSecondIntoFirst(page, hunks, {2});
        EXPECT_EQ(PaneText(page, 1), merged);
        return page;
    }

    std::string firstText, secondText, thirdText, first, second, third, merged;
    std::vector<DiffHunk> hunks;
};

class LoadOverAMerge : public OverAMerge,
                       public ::testing::WithParamInterface<std::tuple<Way, Answer>>
{
};

TEST_P(LoadOverAMerge, AsksBeforeTheMergeIsLost)
{
    const auto [way, answer] = GetParam();
    zdxSessionPage& page = Merged();
    ASSERT_FALSE(HasFailure());

    prompts.AnswerBox(answer.code);
    page.SetSaveAsChooser(std::make_unique<ChosenSaveAs>(first)); // Yes asks where to
    bool dialog = false;
    CancelDialogs(dialog);
    way.give(page, wxString::FromUTF8(third));
    ASSERT_TRUE(Finished(page));
    EXPECT_FALSE(dialog);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              "File '" + first + "' has been changed. Do you want to save these changes?");
    EXPECT_EQ(TempDir::ReadFile(first), answer.saved ? merged : firstText);
    EXPECT_EQ(TempDir::ReadFile(second), secondText);
    EXPECT_EQ(page.GetTextFile(2).utf8_string(), answer.loads ? third : second);
    EXPECT_EQ(page.PaneHeader(2)->GetFileName().utf8_string(), answer.loads ? third : second);
    if (!answer.loads) {
        EXPECT_EQ(PaneText(page, 1), merged);
        EXPECT_EQ(PaneText(page, 2), secondText);
        for (int command : {kSave, kUndo, kUndoAll})
            EXPECT_TRUE(Enabled(command)) << command;
        return;
    }
    // Nothing is left to save or undo once the merge was saved or let go.
    for (int command : {kSave, kUndo, kUndoAll})
        EXPECT_FALSE(Enabled(command)) << command;
    ASSERT_TRUE(Run(page, kGo));
    EXPECT_EQ(PaneText(page, 1), answer.saved ? merged : firstText);
    EXPECT_EQ(PaneText(page, 2), thirdText);
}

INSTANTIATE_TEST_SUITE_P(Ways, LoadOverAMerge,
                         ::testing::Combine(::testing::ValuesIn(kWays),
                                            ::testing::ValuesIn(kAnswers)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });
INSTANTIATE_TEST_SUITE_P(Open, LoadOverAMerge,
                         ::testing::Combine(::testing::Values(kOpened),
                                            ::testing::Values(kAnswers[0])),
                         [](const auto&) { return std::string("OpenedCancel"); });

// Enter on the path a pane already shows loads nothing new: it compares again as Go
// does, and so first asks about the unsaved merge; Cancel keeps the merge and the files'
// new bytes on disk stay out, asked once per Enter.
TEST_F(OverAMerge, EnterOnAPanesOwnPathAsksAsGoDoesAndCancelKeepsTheMerge)
{
    zdxSessionPage& page = Merged();
    ASSERT_FALSE(HasFailure());
    TempDir::WriteFile(first, "first changed on disk\n");
    TempDir::WriteFile(second, "second changed on disk\n");

    for (const auto& [pane, path] : {std::pair{1, first}, std::pair{2, second}}) {
        prompts.AnswerBox(zdxANSWER_CANCEL);
        TypePath(page, pane, wxString::FromUTF8(path));
        ASSERT_TRUE(Finished(page));
        ASSERT_EQ(prompts.boxes.size(), 1u) << "pane " << pane;
        EXPECT_EQ(prompts.boxes[0].text,
                  "File '" + first + "' has been changed. Do you want to save these changes?");
        prompts.boxes.clear();
        EXPECT_EQ(page.PaneHeader(pane)->Combo()->GetValue().utf8_string(), path);
    }
    EXPECT_EQ(PaneText(page, 1), merged);
    EXPECT_EQ(PaneText(page, 2), secondText);
    for (int command : {kSave, kUndo, kUndoAll})
        EXPECT_TRUE(Enabled(command)) << command;
}

// A compared file deleted from disk, then Refresh: the failure is said, the status
// does not say the comparison completed, and the other pane keeps its file.
TEST_F(EndToEnd, ARefreshAfterAFileWentFromDiskSaysSo)
{
    const std::string firstText = Fixture("frame-old.cpp");
    const std::string secondText = Fixture("frame-new.cpp");
    const std::string first = Put("first.cpp", firstText);
    const std::string second = Put("second.cpp", secondText);
    zdxSessionPage& page = Compared({first, second});
    ASSERT_EQ(std::remove(second.c_str()), 0);

    FileErrorDialogAnswer dialogs;
    Command(kRefresh);
    ASSERT_TRUE(Finished(page));
    EXPECT_TRUE(prompts.boxes.empty());
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].name, wxString::FromUTF8(second));
    EXPECT_EQ(Status().find("Complete"), std::string::npos) << Status();
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(page.PaneHeader(2)->GetFileName().utf8_string(), second);
    EXPECT_FALSE(Enabled(kRefresh));

    // Back on disk, Enter in its path box compares the pair again, as Go does.
    TempDir::WriteFile(second, secondText);
    kWays[0].give(page, wxString::FromUTF8(second));
    ASSERT_TRUE(Finished(page));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
    const DiffCounts expected = CountsOf(GnuDiffHunks(first, second));
    EXPECT_EQ(Status(), PairStatus(1, expected));
}

} // namespace
