// Delete Selected file(s)/folder(s) in a folder session as a person uses it: "zandolin
// LEFT RIGHT" and "zandolin LEFT RIGHT THIRD" on throw-away trees with hostile names and a planted
// link, rows clicked into the selection, the command sent, each item answered in the delete prompt.
// The trees then equal the ones made by hand for the answers given, the link's target is untouched,
// a file changed since the comparison stays and is named in the output, and the rows follow. A zip
// side loses just the entry deleted.
#include "SessionCommandFixture.h"

#include "ParsedCommandLine.h"
#include "dialogs/CPromptDeleteFileFolder.h"
#include "mainframe/zdxCmdLineProcessor.h"
#include "mainframe/zdxOutputWindow.h"
#include "support/DesktopTrash.h"
#include "support/FolderDifferences.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/timer.h>

#include <array>
#include <functional>

namespace {

constexpr int kDeleteCommand = 30200;
constexpr int kYesButton = 10074;
constexpr int kCancelButton = 10078;

// The delete prompt answered as a person would, from its own modal loop: answer gives,
// for the paths a prompt shows, the side to choose (a radio button; -1 as proposed)
// and the button to press.
class DeletePromptAnswers
{
public:
    struct Answer
    {
        int side;   // 0 first, 1 second, 2 third, 3 all; -1 as proposed
        int button; // a button id of the prompt
    };
    using Paths = std::array<wxString, 3>;
    using Rule = std::function<Answer(const Paths& paths)>;
    explicit DeletePromptAnswers(Rule answer) : m_answer(std::move(answer))
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Act(); });
        m_timer.Start(20);
    }
    // The paths each prompt showed, first to third.
    std::vector<Paths> asked;

private:
    void Act()
    {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<CPromptDeleteFileFolder*>(window);
            if (!dialog || !dialog->IsModal() || dialog == m_answered)
                continue;
            m_answered = dialog;
            Paths paths;
            for (int side = 0; side < 3; ++side)
                if (dialog->m_pathText[side])
                    paths[side] = dialog->m_pathText[side]->GetLabel();
            asked.push_back(paths);
            const Answer answer = m_answer(paths);
            if (answer.side >= 0) {
                wxRadioButton& choice = *dialog->m_choice[answer.side];
                wxCommandEvent click(wxEVT_RADIOBUTTON, choice.GetId());
                click.SetEventObject(&choice);
                click.SetInt(1);
                choice.SetValue(true);
                choice.GetEventHandler()->ProcessEvent(click);
            }
            wxWindow* button = dialog->FindWindow(answer.button);
            ASSERT_NE(button, nullptr) << answer.button;
            wxCommandEvent click(wxEVT_BUTTON, answer.button);
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
            return;
        }
        m_answered = nullptr; // the next prompt may reuse the address
    }

    Rule m_answer;
    wxTimer m_timer;
    const CPromptDeleteFileFolder* m_answered = nullptr;
};

class FolderDelete : public SessionCommands
{
protected:
    void SetUp() override
    {
        SessionCommands::SetUp();
        BuildTree(outside, {TreeFile("secret", "do not touch\n")});
        BuildTree(left, {TreeFile("-rf", "l\n"), TreeFile("a b \"q\" 'x' *?\\", "odd\n"),
                         TreeFile("line\nbreak", "l\n"), TreeFile("..a/inner", "i\n"),
                         TreeFile("..a/deeper/;|", "d\n"), TreeFile("changed", "same\n"),
                         TreeFile("keep", "k\n")});
        BuildTree(right, {TreeFile("-rf", "r\n"), TreeFile("line\nbreak", "r\n"),
                          TreeFile("..a/inner", "i\n"), TreeFile("changed", "same\n"),
                          TreeLink("to outside", outside), TreeFile("keep", "k\n")});
        ProgramOutput({"cp", "-a", left, files.File("expected-left")});
        ProgramOutput({"cp", "-a", right, files.File("expected-right")});
    }
    // The session "zandolin LEFT OTHERS..." opens, compared through subfolders.
    zdxFolderCompareWindow& OpenFromCommandLine(const std::vector<std::string>& others)
    {
        frame->CloseAllButFirstSession();
        zdxSessionPage* page = frame->ActiveSessionPage();
        std::vector<std::string> args{left};
        args.insert(args.end(), others.begin(), others.end());
        ParsedLine line(args);
        zdxCmdLineProcessor processor([](const wxString&) { return true; });
        processor.ParseToken(line.parser);
        processor.SetTargetWindow(page);
        processor.ProcessParameter();
        EXPECT_EQ(page->GetCompareMode(), others.size() == 1 ? 1 : 2);
        page->Settings().folderCompareMethod = 1;
        page->FolderOptions().SetRecursy(1, -1);
        Compare();
        return *page->FolderSession();
    }
    void Compare()
    {
        Command(30046);
        EXPECT_TRUE(Idle());
    }
    bool Idle()
    {
        zdxSessionPage& page = *frame->ActiveSessionPage();
        return PumpUntil(
            [&] {
                zdxFolderCompareWindow* session = page.FolderSession();
                return session && !session->IsBusy() && !page.IsCompareRunning() &&
                       !session->ShownRecords(1).empty();
            },
            30);
    }
    bool Shown(zdxFolderCompareWindow& session, const wxString& name)
    {
        for (const directory_result_file_data* row : session.ShownRecords(1))
            if (row && name == row->name)
                return true;
        return false;
    }

    std::string TrashFolder() const { return files.File("data/Trash"); }
    // Where each trashed entry came from, in name order.
    std::vector<std::string> TrashedFrom() const
    {
        std::vector<std::string> paths;
        for (const TrashedEntry& entry : TrashedEntries(TrashFolder()))
            paths.push_back(entry.path);
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    GlibUserFolders trash{files.File("home"), files.File("data")};
    std::string left = files.File("LEFT");
    std::string right = files.File("RIGHT");
    std::string outside = files.File("outside");
    std::string third = files.File("THIRD");
};

TEST_F(FolderDelete, TheCommandDeletesWhatThePromptConfirmedAndNothingElse)
{
    zdxFolderCompareWindow& session = OpenFromCommandLine({right});
    const std::string outsideBefore =
        ProgramOutput({"find", outside, "-printf", "%P %y %m %s %T@\n"});
    ClickRow(session, 1, "-rf");
    for (const char* name : {"line\nbreak", "..a", "to outside", "changed"})
        ClickRow(session, 1, name, false, true);
    ASSERT_EQ(session.SelectedRows().size(), 5u);
    // Changed after the comparison: its deletion is refused.
    TempDir::WriteFile(right + "/changed", "changed since\n");
    TempDir::WriteFile(files.File("expected-right/changed"), "changed since\n");

    // Yes on every side, but Cancel for one item.
    DeletePromptAnswers prompt([](const DeletePromptAnswers::Paths& paths) {
        if (paths[0].Contains("line\nbreak"))
            return DeletePromptAnswers::Answer{-1, kCancelButton};
        return DeletePromptAnswers::Answer{!paths[0].empty() && !paths[1].empty() ? 3 : -1,
                                           kYesButton};
    });
    ASSERT_TRUE(Enabled(kDeleteCommand));
    Command(kDeleteCommand);
    ASSERT_TRUE(Idle());

    for (const std::string& gone :
         {"expected-left/-rf", "expected-right/-rf", "expected-left/..a", "expected-right/..a",
          "expected-right/to outside", "expected-left/changed"})
        ProgramOutput({"rm", "-rf", files.File(gone)});
    EXPECT_EQ(FolderDifferences(left, files.File("expected-left")), "");
    EXPECT_EQ(FolderDifferences(right, files.File("expected-right")), "");
    EXPECT_EQ(ProgramOutput({"find", outside, "-printf", "%P %y %m %s %T@\n"}), outsideBefore);
    // What went is gone from the disk, into no trash.
    EXPECT_TRUE(TrashedFrom().empty());
    // One question per item (a folder whole), each with the item's full paths.
    EXPECT_EQ(prompt.asked.size(), 5u);
    const DeletePromptAnswers::Paths rf{wxString::FromUTF8(left + "/-rf"),
                                        wxString::FromUTF8(right + "/-rf"), wxString()};
    EXPECT_NE(std::find(prompt.asked.begin(), prompt.asked.end(), rf), prompt.asked.end());

    const wxString output = frame->OutputWindow()->Text();
    EXPECT_NE(output.Find(wxString::FromUTF8(right + "/changed: ")), wxNOT_FOUND) << output;
    EXPECT_NE(output.Find("changed since the comparison"), wxNOT_FOUND) << output;
    // The rows are compared again: what went is gone, what stayed is shown.
    EXPECT_TRUE(PumpUntil([&] { return Idle() && !Shown(session, "-rf"); }, 30));
    EXPECT_FALSE(Shown(session, "-rf"));
    EXPECT_FALSE(Shown(session, "..a"));
    EXPECT_FALSE(Shown(session, "to outside"));
    EXPECT_TRUE(Shown(session, "line\nbreak"));
    EXPECT_TRUE(Shown(session, "changed"));
}

// The other panes follow only the row clicked last: the rows come from the pane the
// user selected them in.
TEST_F(FolderDelete, RowsControlClickedInTheSecondPaneAllGo)
{
    zdxFolderCompareWindow& session = OpenFromCommandLine({right});
    ClickRow(session, 2, "-rf");
    for (const char* name : {"..a", "to outside"})
        ClickRow(session, 2, name, false, true);
    DeletePromptAnswers prompt([](const DeletePromptAnswers::Paths& paths) {
        return DeletePromptAnswers::Answer{!paths[0].empty() && !paths[1].empty() ? 3 : -1,
                                           kYesButton};
    });
    ASSERT_TRUE(Enabled(kDeleteCommand));
    Command(kDeleteCommand);
    ASSERT_TRUE(Idle());

    for (const std::string& gone : {"expected-left/-rf", "expected-right/-rf", "expected-left/..a",
                                    "expected-right/..a", "expected-right/to outside"})
        ProgramOutput({"rm", "-rf", files.File(gone)});
    EXPECT_EQ(FolderDifferences(left, files.File("expected-left")), "");
    EXPECT_EQ(FolderDifferences(right, files.File("expected-right")), "");
    EXPECT_EQ(TempDir::ReadFile(outside + "/secret"), "do not touch\n");
    EXPECT_TRUE(prompts.boxes.empty()) << "no failure reported";
}

TEST_F(FolderDelete, OfThreeFoldersEachItemGoesFromTheSidesThePromptChose)
{
    BuildTree(third,
              {TreeFile("-rf", "t\n"), TreeFile("..a/inner", "i\n"), TreeFile("changed", "same\n"),
               TreeFile("keep", "k\n"), TreeLink("link", outside)});
    ProgramOutput({"cp", "-a", third, files.File("expected-third")});
    zdxFolderCompareWindow& session = OpenFromCommandLine({right, third});
    const std::string outsideBefore =
        ProgramOutput({"find", outside, "-printf", "%P %y %m %s %T@\n"});
    ClickRow(session, 1, "-rf");
    for (const char* name : {"..a", "link", "changed", "keep"})
        ClickRow(session, 1, name, false, true);
    ASSERT_EQ(session.SelectedRows().size(), 5u);
    TempDir::WriteFile(third + "/changed", "changed since\n");
    TempDir::WriteFile(files.File("expected-third/changed"), "changed since\n");

    // -rf from the third side only, keep from the second only, the rest from every side.
    DeletePromptAnswers prompt([](const DeletePromptAnswers::Paths& paths) {
        const wxString& shown = paths[0].empty() ? paths[2] : paths[0];
        const int side = shown.EndsWith("/-rf")    ? 2
                         : shown.EndsWith("/keep") ? 1
                         : shown.EndsWith("/link") ? -1
                                                   : 3;
        return DeletePromptAnswers::Answer{side, kYesButton};
    });
    ASSERT_TRUE(Enabled(kDeleteCommand));
    Command(kDeleteCommand);
    ASSERT_TRUE(Idle());

    for (const std::string& gone :
         {"expected-third/-rf", "expected-left/..a", "expected-right/..a", "expected-third/..a",
          "expected-third/link", "expected-left/changed", "expected-right/changed",
          "expected-right/keep"})
        ProgramOutput({"rm", "-rf", files.File(gone)});
    EXPECT_EQ(FolderDifferences(left, files.File("expected-left")), "");
    EXPECT_EQ(FolderDifferences(right, files.File("expected-right")), "");
    EXPECT_EQ(FolderDifferences(third, files.File("expected-third")), "");
    EXPECT_EQ(ProgramOutput({"find", outside, "-printf", "%P %y %m %s %T@\n"}), outsideBefore);
    // -rf, ..a, link, changed, keep: each asked once, with every path.
    EXPECT_EQ(prompt.asked.size(), 5u);
    const DeletePromptAnswers::Paths rf{wxString::FromUTF8(left + "/-rf"),
                                        wxString::FromUTF8(right + "/-rf"),
                                        wxString::FromUTF8(third + "/-rf")};
    EXPECT_NE(std::find(prompt.asked.begin(), prompt.asked.end(), rf), prompt.asked.end());

    const wxString output = frame->OutputWindow()->Text();
    EXPECT_NE(output.Find(wxString::FromUTF8(third + "/changed: ")), wxNOT_FOUND) << output;
    EXPECT_TRUE(PumpUntil([&] { return Idle() && !Shown(session, "link"); }, 30));
    EXPECT_FALSE(Shown(session, "..a"));
    EXPECT_TRUE(Shown(session, "-rf"));
    EXPECT_TRUE(Shown(session, "changed"));
    EXPECT_TRUE(Shown(session, "keep"));
}

TEST_F(FolderDelete, AZipSideLosesJustTheEntryDeleted)
{
    ProgramOutput({"rm", "-rf", right});
    BuildTree(right,
              {TreeFile("-rf", "r\n"), TreeFile("..a/inner", "i\n"), TreeFile("keep", "k\n")});
    const std::string zip = files.File("RIGHT.zip");
    ProgramOutput({"python3", "-c",
                   "import os,sys,zipfile\n"
                   "with zipfile.ZipFile(sys.argv[2],'w') as z:\n"
                   "  for d,subs,names in os.walk(sys.argv[1]):\n"
                   "    for n in sorted(subs+names):\n"
                   "      p=os.path.join(d,n); z.write(p,os.path.relpath(p,sys.argv[1]))\n",
                   right, zip});
    const auto listing = [&] {
        return ProgramOutput({"python3", "-c",
                              "import sys,zipfile\n"
                              "print('\\n'.join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))",
                              zip});
    };
    const std::string before = listing();
    ASSERT_NE(before.find("-rf\n"), std::string::npos) << before;
    zdxFolderCompareWindow* session = FolderSessionOf(left, zip);
    Compare();
    // Through the row's own menu this time.
    ClickRow(*session, 2, "-rf", true);
    const ShownItem* item = Item("Delete Selected file(s)/folder(s)...");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->enabled);
    DeletePromptAnswers prompt([](const DeletePromptAnswers::Paths&) {
        return DeletePromptAnswers::Answer{1, kYesButton};
    });
    Command(item->id);
    ASSERT_TRUE(Idle());
    std::string expected = before;
    expected.erase(expected.find("-rf\n"), 4);
    EXPECT_EQ(listing(), expected);
    EXPECT_EQ(TempDir::ReadFile(left + "/-rf"), "l\n") << "the other side is left alone";
    // Its row is compared again: the entry is now on the left only.
    const auto onRight = [&] {
        for (const directory_result_file_data* row : session->ShownRecords(1))
            if (row && wxString(row->name) == "-rf")
                return (row->status & ZdSideBit(ZD_ST_PRESENT, 1)) != 0;
        return false;
    };
    // Rows are read only while no comparison writes them.
    EXPECT_TRUE(PumpUntil([&] { return Idle() && !onRight(); }, 30));
}

} // namespace
