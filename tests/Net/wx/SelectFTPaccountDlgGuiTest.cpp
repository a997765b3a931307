// The account chooser run modally as the lookup runs it: the rows it shows, OK before
// and after a row is selected, and the account a row stands for.
#include "Net/wx/SelectFTPaccountDlg.h"
#include "support/ScriptedPrompts.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Carries the outcome past the dialog, which is a local of RunChooser and gone once that returns.
struct ChooserRun
{
    int result = 0;
    wxString chosen;
};

// Shows the chooser modally; steps run once it is shown.
ChooserRun RunChooser(const orv::AccountMatches& matches,
                      const std::function<void(wxDialog&)>& steps)
{
    SelectFTPaccountDlg dialog(nullptr, "ftp://files.example.org");
    dialog.SetFTPAccounts(matches);
    // ShowModal blocks, so the steps are queued first and run as a pending event of the modal
    // loop. The captured references stay valid because ShowModal returns within this scope.
    dialog.CallAfter([&] {
        steps(dialog);
        // A failed step must not leave the test waiting on the dialog.
        if (dialog.IsModal())
            dialog.EndModal(wxID_ABORT);
    });
    ChooserRun run;
    run.result = dialog.ShowModal();
    run.chosen = dialog.GetSelectedAccount();
    return run;
}

wxListCtrl* Rows(wxDialog& dialog)
{
    return dynamic_cast<wxListCtrl*>(dialog.FindWindow(SelectFTPaccountDlg::ID_ACCOUNTS_LST));
}

void Press(wxDialog& dialog, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    // The event goes straight to the button's handler, so a press reaches the dialog even while
    // the button is disabled.
    dialog.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
}

// Five matches give three rows: the one without a name and the one without an id are left out, so
// the rows stand for A, C and D.
const orv::AccountMatches kMatches = {
    {"A", "Office"}, {"B", ""}, {"", "No id"}, {"C", "Backup"}, {"D", "Office"}};

TEST(SelectFTPaccountDlg, OkWantsARowAndGivesTheFirstAccountOfItsName)
{
    ScriptedPrompts prompts;
    // Queued beforehand, because the box comes up inside the steps, when OK is pressed with no row
    // selected.
    prompts.AnswerBox(wxID_OK);
    const ChooserRun run = RunChooser(kMatches, [](wxDialog& dialog) {
        wxListCtrl* rows = Rows(dialog);
        EXPECT_EQ(rows->GetItemCount(), 3);
        EXPECT_EQ(rows->GetItemText(0), "Office");
        EXPECT_EQ(rows->GetItemText(2), "Office");
        EXPECT_TRUE(dynamic_cast<wxStaticText*>(dialog.FindWindow(wxID_STATIC))
                        ->GetLabel()
                        .Contains("\nftp://files.example.org\n"));
        EXPECT_FALSE(dialog.FindWindow(SelectFTPaccountDlg::ID_OK_BTN)->IsEnabled());
        Press(dialog, SelectFTPaccountDlg::ID_OK_BTN);
        EXPECT_TRUE(dialog.IsModal());
        // Row 2 is the Office of D, yet the run is expected to choose A: the account is found by
        // the row's name, and the first match of that name wins.
        rows->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        EXPECT_TRUE(dialog.FindWindow(SelectFTPaccountDlg::ID_OK_BTN)->IsEnabled());
        Press(dialog, SelectFTPaccountDlg::ID_OK_BTN);
    });
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Please select FTP account.");
    EXPECT_EQ(run.result, wxID_OK);
    EXPECT_EQ(run.chosen, "A");
}

TEST(SelectFTPaccountDlg, CancelChoosesNothing)
{
    const ChooserRun run = RunChooser(kMatches, [](wxDialog& dialog) {
        // A row is selected first, so that cancelling has a choice to discard.
        Rows(dialog)->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        Press(dialog, SelectFTPaccountDlg::ID_CANCEL_BTN);
    });
    EXPECT_EQ(run.result, wxID_CANCEL);
    EXPECT_EQ(run.chosen, "");
}

} // namespace
