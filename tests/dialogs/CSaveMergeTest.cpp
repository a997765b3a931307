/*
 * Checks the save dialog, in which the user ticks files and types or browses for their names, and
 * the way its result returns in an stSaveMergeChoice. Tests that look at controls build the dialog
 * with Make and send it clicks without a modal loop. Tests of OK, Cancel and the title use
 * RunShow, which goes through ShowSaveMergeDialog and acts while that call is blocking. Files are
 * numbered from 1 in the dialog's methods and the field helpers, but from 0 in choice.files and
 * the id arrays.
 */
#include "dialogs/CSaveMerge.h"
#include "ModalDriver.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cwchar>

namespace {

// Ids of each file's row: check box, text field, browse button.
constexpr int kCheck[3] = {17012, 17016, 10019};
// The ids do not advance by a fixed step from row to row, so they are listed and not computed.
constexpr int kField[3] = {17013, 17017, 10020};
constexpr int kBrowse[3] = {17014, 10018, 10021};

// No file is ticked and none is remote. The third name is filled in for a 2-way choice too, so a
// hidden third row comes from threeWay and not from a missing name.
stSaveMergeChoice ThreeFiles(bool threeWay)
{
    stSaveMergeChoice choice;
    choice.threeWay = threeWay;
    const wxString names[3] = {wxS("/d/left.txt"), wxS("/d/middle.txt"), wxS("/d/right.txt")};
    for (int f = 0; f < 3; ++f)
        choice.files[f].name = names[f];
    return choice;
}

wxTextCtrl& SaveMergeField(CSaveMerge& d, int file)
{
    // The file number counts from 1, as in IsChecked and get_Name, hence the subtraction.
    return *static_cast<wxTextCtrl*>(d.FindWindow(kField[file - 1]));
}
wxWindow& Browse(CSaveMerge& d, int file)
{
    return *d.FindWindow(kBrowse[file - 1]);
}

class SaveMergeDialog : public ::testing::Test
{
protected:
    // A dialog filled from choice and set up as the save command shows it.
    std::unique_ptr<CSaveMerge> Make(const stSaveMergeChoice& choice)
    {
        auto d = std::make_unique<CSaveMerge>(choice.toRemote, choice.threeWay ? 1 : 0, nullptr);
        // SetChoice has to come before InitControls, which sets up the fields, the browse buttons
        // and OK from the ticks and names stored by then.
        d->SetChoice(choice);
        d->InitControls();
        return d;
    }
};

TEST_F(SaveMergeDialog, TheControlsCarryTheirIdsAndTexts)
{
    auto d = Make(ThreeFiles(true));
    EXPECT_EQ(17010, d->GetId());
    EXPECT_EQ(wxS("Save files"), d->GetTitle());
    // The ampersand marks the access key and GetLabel returns it with the text. The three browse
    // buttons use B, r and w, so each can be reached by its own key.
    const std::pair<int, const char*> texts[] = {{17011, "   Save first file"},
                                                 {17015, "   Save second file"},
                                                 {17025, "   Save third file"},
                                                 {17014, "&Browse"},
                                                 {10018, "B&rowse"},
                                                 {10021, "Bro&wse"},
                                                 {17023, "Old"},
                                                 {17024, "New"},
                                                 {wxID_OK, "&OK"},
                                                 {wxID_CANCEL, "&Cancel"}};
    for (const auto& [id, text] : texts) {
        wxWindow* control = d->FindWindow(id);
        ASSERT_NE(nullptr, control) << id;
        EXPECT_EQ(wxString(text), control->GetLabel()) << id;
    }
    EXPECT_NE(nullptr, d->FindWindow(17022));
    // "New" is the preselected one of the two radio buttons.
    EXPECT_TRUE(static_cast<wxRadioButton*>(d->FindWindow(17024))->GetValue());
    EXPECT_FALSE(static_cast<wxRadioButton*>(d->FindWindow(17023))->GetValue());
}

// A 2-way comparison shows two rows; the third cannot be ticked or browsed.
TEST_F(SaveMergeDialog, TwoWayHidesTheThirdRow)
{
    stSaveMergeChoice choice = ThreeFiles(false);
    // The third file arrives ticked although the comparison is 2-way, so the dialog has to drop
    // the tick by itself.
    choice.files[2].checked = true;
    auto d = Make(choice);
    for (int id : {17025, 10019, 10020, 10021})
        EXPECT_FALSE(d->FindWindow(id)->IsShown()) << id;
    EXPECT_FALSE(d->FindWindow(10019)->IsEnabled());
    EXPECT_FALSE(d->FindWindow(10021)->IsEnabled());
    EXPECT_FALSE(d->IsChecked(3));
    EXPECT_TRUE(d->FindWindow(17013)->IsShown());
    EXPECT_TRUE(d->FindWindow(17017)->IsShown());
    // The copy still carries the third tick, so the check below proves that GetChoice clears it
    // and does not just leave the value alone.
    stSaveMergeChoice out = choice;
    d->GetChoice(out);
    EXPECT_FALSE(out.files[2].checked);
}

// One starting state for the second file's row. A field is editable only when the file is both
// ticked and local; a remote copy shows its remote name and stays fixed.
struct RowCase
{
    const char* name;
    bool checked, remote;
    const char* shown; // the field's text
    bool editable;
};

class SaveMergeRows : public SaveMergeDialog, public ::testing::WithParamInterface<RowCase>
{
};

TEST_P(SaveMergeRows, InitControlsSetsTheFieldAndButtons)
{
    const RowCase& c = GetParam();
    stSaveMergeChoice choice = ThreeFiles(true);
    choice.files[1].checked = c.checked;
    choice.files[1].remote = c.remote;
    choice.files[1].remoteName = wxS("sftp://host/middle.txt");
    auto d = Make(choice);
    EXPECT_EQ(wxString(c.shown), SaveMergeField(*d, 2).GetValue());
    EXPECT_EQ(c.editable, SaveMergeField(*d, 2).IsEnabled());
    EXPECT_EQ(c.editable, Browse(*d, 2).IsEnabled());
    // This row holds the only tick in the dialog, so OK must follow it, for a remote copy as well.
    EXPECT_EQ(c.checked, d->FindWindow(wxID_OK)->IsEnabled());
    // get_Name gives the remote name for a remote copy whether or not it is ticked, matching what
    // the field shows.
    EXPECT_EQ(c.remote ? wxS("sftp://host/middle.txt") : wxS("/d/middle.txt"), d->get_Name(2));
}

// The last argument turns each row's name into the test's suffix, for which googletest needs
// unique names made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveMergeRows,
    ::testing::Values(RowCase{"LocalTicked", true, false, "/d/middle.txt", true},
                      RowCase{"LocalNotTicked", false, false, "/d/middle.txt", false},
                      RowCase{"RemoteTicked", true, true, "sftp://host/middle.txt", false},
                      RowCase{"RemoteNotTicked", false, true, "sftp://host/middle.txt", false}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(SaveMergeDialog, TickingEnablesTheRowAndOkFollowsAnyTick)
{
    stSaveMergeChoice choice = ThreeFiles(true);
    choice.files[0].remote = true;
    auto d = Make(choice);
    EXPECT_FALSE(d->FindWindow(wxID_OK)->IsEnabled());
    // Index 2 is the third file's check box. The clicks tick file 3, tick file 1, clear file 3 and
    // clear file 1, so OK has to stay enabled until the last of them.
    Click(*d, kCheck[2]);
    EXPECT_TRUE(d->IsChecked(3));
    EXPECT_TRUE(Browse(*d, 3).IsEnabled());
    EXPECT_TRUE(SaveMergeField(*d, 3).IsEnabled());
    EXPECT_TRUE(d->FindWindow(wxID_OK)->IsEnabled());
    Click(*d, kCheck[0]); // a remote copy stays fixed
    EXPECT_FALSE(Browse(*d, 1).IsEnabled());
    EXPECT_FALSE(SaveMergeField(*d, 1).IsEnabled());
    Click(*d, kCheck[2]);
    EXPECT_FALSE(Browse(*d, 3).IsEnabled());
    EXPECT_TRUE(d->FindWindow(wxID_OK)->IsEnabled());
    Click(*d, kCheck[0]);
    EXPECT_FALSE(d->FindWindow(wxID_OK)->IsEnabled());
}

TEST_F(SaveMergeDialog, BrowsingForTheThirdFileShowsTheChosenName)
{
    auto d = Make(ThreeFiles(true));
    int asked = 0;
    wxString startedAt;
    wxString named;
    bool confirm = true;
    // The chooser gets the file number, the field's text as the starting path and the stored name
    // in buffer, where it also leaves the chosen name. Its return value says whether the user
    // confirmed. The variables are captured by reference, so setting confirm to false later
    // changes the next call.
    d->SetSaveNameChooser([&](unsigned char which, wxString& path, wchar_t* buffer) {
        asked = which;
        startedAt = path;
        named = buffer;
        // The name is written even when the chooser then returns false, so the cancelled case
        // shows that the dialog discards the buffer.
        std::wcscpy(buffer, L"/e/chosen.txt");
        return confirm;
    });
    Click(*d, kCheck[2]);
    // ChangeValue sends no text event, so the stored name is still "/d/right.txt" at the click.
    // That is why path and buffer are expected to differ.
    SaveMergeField(*d, 3).ChangeValue(wxS("/d/typed.txt"));
    Click(*d, kBrowse[2]);
    EXPECT_EQ(3, asked);
    EXPECT_EQ(wxS("/d/typed.txt"), startedAt);
    EXPECT_EQ(wxS("/d/right.txt"), named);
    EXPECT_EQ(wxS("/e/chosen.txt"), SaveMergeField(*d, 3).GetValue());
    EXPECT_EQ(wxS("/e/chosen.txt"), d->get_Name(3));
    EXPECT_EQ(wxS("/d/left.txt"), SaveMergeField(*d, 1).GetValue());
    // A cancelled save dialog changes nothing.
    confirm = false;
    Click(*d, kBrowse[0]);
    EXPECT_EQ(1, asked);
    EXPECT_EQ(wxS("/d/left.txt"), d->get_Name(1));
    EXPECT_EQ(wxS("/d/left.txt"), SaveMergeField(*d, 1).GetValue());
}

TEST_F(SaveMergeDialog, NamesAreCutTo782Characters)
{
    auto d = Make(ThreeFiles(true));
    const wxString longName(wxS('x'), 900);
    // Of the 900 characters, 782 must remain in both the stored name and the field. A null pointer
    // leaves that file's name as it was.
    d->set_fnames(longName.wc_str(), nullptr, nullptr);
    EXPECT_EQ(782u, d->get_Name(1).length());
    EXPECT_EQ(782u, SaveMergeField(*d, 1).GetValue().length());
    EXPECT_EQ(wxS("/d/middle.txt"), d->get_Name(2));
    // Numbers outside 1 to 3 give an empty name.
    EXPECT_EQ(wxString(), d->get_Name(0));
    EXPECT_EQ(wxString(), d->get_Name(4));
}

// Runs the dialog through its public entry point and acts on it from inside the modal
// loop; a guard ends it if the action does not.
bool RunShow(stSaveMergeChoice& choice, std::function<void(CSaveMerge&)> action)
{
    wxTimer guard;
    // ShowSaveMergeDialog creates the dialog itself, so it is found by its id 17010. EndModal is
    // valid only for a dialog that is being shown modally, hence the IsModal test.
    guard.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        if (auto* d = dynamic_cast<wxDialog*>(wxWindow::FindWindowById(17010)))
            if (d->IsModal())
                d->EndModal(kTimedOut);
    });
    // The timer and the queued action have to be set up before ShowSaveMergeDialog, which does not
    // return until its modal loop ends.
    guard.StartOnce(5000);
    wxTheApp->CallAfter([action]() {
        if (auto* d = dynamic_cast<CSaveMerge*>(wxWindow::FindWindowById(17010)))
            action(*d);
    });
    return ShowSaveMergeDialog(nullptr, choice);
}

TEST_F(SaveMergeDialog, OkTakesTheTicksAndTheTypedNamesBack)
{
    stSaveMergeChoice choice = ThreeFiles(true);
    choice.files[0].checked = true;
    choice.files[1].checked = true;
    choice.files[1].remote = true;
    choice.files[1].remoteName = wxS("ftp://host/m.txt");
    choice.files[2].nonText = 1;
    choice.files[2].checked = true;
    choice.files[0].pageName = wxS("http://example.org/a");
    choice.files[2].aliasName = wxS("alias");
    const bool ok = RunShow(choice, [](CSaveMerge& d) {
        SaveMergeField(d, 1).ChangeValue(wxS("/d/new-left.txt"));
        // File 2 is a remote copy, so the text put into its field must not reach either of its
        // names.
        SaveMergeField(d, 2).ChangeValue(wxS("/d/ignored.txt"));
        SaveMergeField(d, 3).ChangeValue(wxS("/d/right-as-text.txt"));
        // File 1 started ticked, so this click clears it. Its typed name is still expected back,
        // which shows that names are taken over regardless of the tick.
        Click(d, kCheck[0]);
        Click(d, wxID_OK);
    });
    ASSERT_TRUE(ok);
    EXPECT_FALSE(choice.files[0].checked);
    EXPECT_TRUE(choice.files[1].checked);
    EXPECT_TRUE(choice.files[2].checked);
    EXPECT_EQ(wxS("/d/new-left.txt"), choice.files[0].name);
    EXPECT_EQ(wxS("/d/middle.txt"), choice.files[1].name); // a remote copy keeps its name
    EXPECT_EQ(wxS("ftp://host/m.txt"), choice.files[1].remoteName);
    EXPECT_EQ(wxS("/d/right-as-text.txt"), choice.files[2].name);
    // The page name and the alias are not edited in the dialog and must come through OK unchanged.
    EXPECT_EQ(wxS("http://example.org/a"), choice.files[0].pageName);
    EXPECT_EQ(wxS("alias"), choice.files[2].aliasName);
}

TEST_F(SaveMergeDialog, CancelLeavesTheChoiceAlone)
{
    for (bool escape : {false, true}) {
        stSaveMergeChoice choice = ThreeFiles(false);
        choice.files[0].checked = true;
        // Both the name and the tick are altered before leaving, so a dialog that wrote to the
        // choice early would fail the checks below.
        const bool ok = RunShow(choice, [escape](CSaveMerge& d) {
            SaveMergeField(d, 1).ChangeValue(wxS("/d/other.txt"));
            Click(d, kCheck[0]);
            if (escape)
                PressKey(d, WXK_ESCAPE);
            else
                Click(d, wxID_CANCEL);
        });
        EXPECT_FALSE(ok) << escape;
        EXPECT_TRUE(choice.files[0].checked) << escape;
        EXPECT_EQ(wxS("/d/left.txt"), choice.files[0].name) << escape;
    }
}

} // namespace

// Saving to the servers titles the dialog by what it asks for; a local save is "Save files".
TEST_F(SaveMergeDialog, TheTitleSaysWhereTheFilesGo)
{
    for (int remote : {0, 1}) {
        stSaveMergeChoice choice = ThreeFiles(false);
        choice.toRemote = remote;
        choice.files[0].checked = true;
        wxString title;
        RunShow(choice, [&title](CSaveMerge& d) {
            // The title is copied inside the modal loop, while the dialog is certain to exist. How
            // the dialog ends does not matter here.
            title = d.GetTitle();
            Click(d, wxID_CANCEL);
        });
        EXPECT_EQ(title, remote ? wxS("Select File to be saved on FTP...") : wxS("Save files"));
    }
}
