// The session properties dialog driven as a person drives it: text typed into its
// boxes, clicks on its check boxes, radio buttons and buttons, keys; what the model
// holds afterwards, and what the open window is told.
#include "Config/SettingsSandbox.h"
#include "Net/manager/RemotePicker.h"
#include "dialogs/TextIgnoreOptions.h"
#include "services/stFTPResponse.h"
#include "services/zdxEvents.h"
#include "sessions/SessionFields.h"
#include "sessions/SessionStringWriter.h"
#include "sessions/wx/zdxSessionProperties.h"
#include "sessions/zdxSessionPropertiesTarget.h"

#include "sessions/PropertiesDialogDriver.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/valtext.h>

#include <functional>
#include <memory>
#include <unistd.h>

using namespace propertiesDriver;

namespace {

// The code a dialog ends with when RunModal's guard has to close it. It differs from the result
// codes the tests expect, so a dialog that stays open shows up as a wrong code and not as a hang.
constexpr int kTimedOut = -77;

// The session the tests start from: two sides, or three in a three-way mode. Tests lean on these
// values, such as tab stop 4 that becomes 8, or hide filter 2 whose bit a click clears to 0.
stSessionSettings Session(int mode)
{
    stSessionSettings s;
    s.guid = "0F5A3C1E-2B4D-4E6F-8A9B-0C1D2E3F4A5B";
    s.mode = mode;
    s.name = "Nightly";
    const wxString paths[3] = {"/srv/a", "/srv/b", "/srv/c"};
    for (int i = 0; i < (IsThreeWayMode(mode) ? 3 : 2); ++i) {
        s.panes[i].path = paths[i];
        s.panes[i].hasObject = true;
    }
    s.tabStop = 4;
    s.hideFilter = 2;
    return s;
}

wxString StringOf(int mode)
{
    stSessionSettings s = Session(mode);
    return WriteSessionString(s);
}

// Shows the dialog modally, runs the action inside its loop and returns the result code. The
// dialog object outlives the loop, so a test can still read its model and result afterwards.
int RunModal(wxDialog& dialog, std::function<void()> action)
{
    // The timer lives on the stack and stops with this function, so a dialog that ends in time is
    // not touched later. It fires inside the modal loop, hence the check that the dialog is still
    // modal.
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&dialog](wxTimerEvent&) {
        if (dialog.IsModal())
            dialog.EndModal(kTimedOut);
    });
    guard.StartOnce(5000);
    // Queued before ShowModal, which does not return until the dialog has ended; the pending call
    // then runs from within the loop.
    wxTheApp->CallAfter([action] { action(); });
    return dialog.ShowModal();
}

// A control that does not exist counts as disabled, and so does one whose parent is disabled.
// Where an id is used twice, FindWindow decides which control is asked.
bool Enabled(wxWindow& dialog, int id)
{
    wxWindow* window = dialog.FindWindow(id);
    return window && window->IsEnabled();
}

// What the dialog asked of the open window.
class FakeWindow : public zdxSessionPropertiesTarget
{
public:
    // Keeps its own copy of the settings. The calls below are recorded and do not change it, so
    // CurrentSettings goes on giving the state from before the dialog was applied.
    explicit FakeWindow(const stSessionSettings& current) : current(current) {}
    const stSessionSettings& CurrentSettings() const override { return current; }
    void SetSessionTitle(const wxString& title) override { calls.push_back("title " + title); }
    void SetPanePath(int pane, const wxString& path) override
    {
        // The path is added after formatting, so a percent sign in it is not read as a format.
        // Pane numbers appear in the record as they were passed: the first side reads "path 1
        // /srv/a".
        calls.push_back(wxString::Format("path %d ", pane) + path);
    }
    void EnableGo() override { calls.push_back("go"); }
    void Relayout() override { calls.push_back("layout"); }
    void SetRelationalLines(bool on) override
    {
        calls.push_back(on ? "relational on" : "relational off");
    }
    void SetWordWrap(bool on) override { calls.push_back(on ? "wrap on" : "wrap off"); }
    void SetScaledMap(bool on) override { calls.push_back(on ? "scaled on" : "scaled off"); }
    // Only the tab stop goes into the record, so "marks 8" says nothing about the two flags.
    void SetRowMarks(bool, bool, int tabStop) override
    {
        calls.push_back(wxString::Format("marks %d", tabStop));
    }
    void SetLineModeMerge(bool) override { calls.push_back("line merge"); }
    void SetCharacterHighlighting(bool) override { calls.push_back("highlighting"); }
    void SetDecimalOffsets(bool on) override { calls.push_back(on ? "decimal on" : "decimal off"); }
    void TakeSessionString(const wxString& text) override
    {
        taken = text;
        calls.push_back("take");
    }
    void RunComparison() override { calls.push_back("run"); }

    // Compares the whole text of a call, so "path 1 /SRV/a" and "path 1 /srv/a" are different
    // calls. How often and in which order calls came is not looked at.
    bool Called(const wxString& call) const
    {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    stSessionSettings current;
    std::vector<wxString> calls;
    wxString taken;
};

// Each test gets its own settings and its own prompts. A test that expects a message box queues
// the answer first and then reads prompts.boxes to see what was shown.
class SessionPropertiesGui : public ::testing::Test
{
protected:
    SettingsSandbox settings;
    ScriptedPrompts prompts;
};

TEST_F(SessionPropertiesGui, OnlyTheModesPageWithItsThirdRow)
{
    // Indexed by mode, which starts at 1; the first entry is a filler.
    const char* pages[] = {"",
                           "Folder Mode Panel",
                           "Folder Mode Panel",
                           "Text Mode Panel",
                           "Text Mode Panel",
                           "Binary Mode Panel",
                           "Binary Mode Panel",
                           "Folder Mode Panel"};
    for (int mode = 1; mode <= 7; ++mode) {
        SCOPED_TRACE(mode);
        zdxSessionProperties dialog(nullptr, StringOf(mode), mode, false, false);
        ASSERT_EQ(dialog.Notebook()->GetPageCount(), 1u);
        EXPECT_EQ(dialog.Notebook()->GetPage(0)->GetName(), pages[mode]);
        EXPECT_EQ(dialog.NameBox()->GetValue(), "Nightly");
        EXPECT_EQ(dialog.PathBox(1)->GetValue(), "/srv/a");
        if (SessionPageOfMode(mode) != 1) {
            // Of the modes checked here just 2 and 4 compare three sides; the others show the
            // third row but keep its box and its browse button disabled.
            const bool third = mode == 2 || mode == 4;
            EXPECT_EQ(dialog.PathBox(3)->IsEnabled(), third);
            const int browse = mode == 4 || mode == 3 ? 14001 : 14010;
            EXPECT_EQ(Enabled(dialog, browse), third);
        }
        // The button row fits, also beside the narrow binary page.
        dialog.Show();
        // Positions and sizes are worth comparing only after a layout, so the dialog is shown and
        // laid out before the OK button is measured against the client area.
        dialog.Layout();
        wxWindow* ok = dialog.FindWindow(10032);
        EXPECT_LE(ok->GetPosition().x + ok->GetSize().x, dialog.GetClientSize().x);
        EXPECT_LE(ok->GetPosition().y + ok->GetSize().y, dialog.GetClientSize().y);
        // The group box is read-only and grey.
        EXPECT_FALSE(dialog.GroupBox()->IsEnabled());
        EXPECT_EQ(dialog.GroupBox()->GetBackgroundColour(), wxColour(220, 220, 220));
    }
}

// The validators are asked directly, since text set by the program does not pass through them.
// IsValid returns an empty string for text it accepts and a message for text it refuses.
TEST_F(SessionPropertiesGui, TheNameAndNumberBoxesFilterWhatIsTyped)
{
    zdxSessionProperties dialog(nullptr, StringOf(3), 3, false, false);
    auto* names = dynamic_cast<wxTextValidator*>(dialog.NameBox()->GetValidator());
    ASSERT_NE(names, nullptr);
    for (wxChar refused : wxString("~!@#$%^&*();:"))
        EXPECT_FALSE(names->IsValid(wxString(refused)).empty()) << wxString(refused);
    EXPECT_TRUE(names->IsValid("Nightly build 2").empty());
    for (int id : {10418, 10003}) {
        auto* numbers = dynamic_cast<wxTextValidator*>(Get<wxTextCtrl>(dialog, id)->GetValidator());
        ASSERT_NE(numbers, nullptr);
        EXPECT_FALSE(numbers->IsValid("x").empty());
        // The number filter lets an exponent through, so 3e5 can be typed; the tab stop and last
        // lines boxes therefore hold text that still has to be turned into a number.
        EXPECT_TRUE(numbers->IsValid("3e5").empty());
    }
}

// Setting the text of a wxTextCtrl sends its text event, which is how the model hears of it.
// Boxes() holds the text as typed, while Values() holds settings already taken over, such as the
// ignore options.
TEST_F(SessionPropertiesGui, TypedTextReachesTheModel)
{
    zdxSessionProperties dialog(nullptr, StringOf(3), 3, true, false);
    // Filling the boxes is typing into them: an open session's Apply is on at once.
    EXPECT_TRUE(Enabled(dialog, 10031));
    Type(dialog, 10293, "Renamed");
    Type(dialog, 10300, "/srv/x");
    Type(dialog, 10418, "3e5");
    Type(dialog, 10004, "12"); // the text box of id 10004, not the check box
    Type(dialog, 10420, "TODO");
    EXPECT_EQ(dialog.Model().Boxes().name, "Renamed");
    EXPECT_EQ(dialog.Model().Boxes().paths[0], "/srv/x");
    EXPECT_EQ(dialog.Model().Boxes().tabStop, "3e5");
    EXPECT_EQ(dialog.Model().Boxes().lastLines, "12");
    // The check box shares its id with the text box, so its value must still be 0 after typing and
    // change only with the click below.
    EXPECT_EQ(dialog.Model().Values().ignore.m_ignoreBlankLines, 0);
    EXPECT_EQ(dialog.Model().Values().ignore.m_linesContaining, "TODO");
    EXPECT_TRUE(Enabled(dialog, 10031));
    Click(dialog, 10004); // the check box
    EXPECT_EQ(dialog.Model().Values().ignore.m_ignoreBlankLines, 1);
    EXPECT_EQ(dialog.Model().Boxes().lastLines, "12");
}

// The fourth constructor argument tells whether the session is open in a window. With false,
// neither a new name nor a changed check box may turn Apply on.
TEST_F(SessionPropertiesGui, ApplyStaysOffForASessionNotOpen)
{
    zdxSessionProperties dialog(nullptr, StringOf(1), 1, false, false);
    Type(dialog, 10338, "Other");
    Click(dialog, 10351);
    EXPECT_FALSE(Enabled(dialog, 10031));
}

// Each check box enables its own range box. Marking 10317 takes the mark off 10417 and disables
// its box, and clearing 10317 does not bring 10417 back, so both end up off and the range option
// reads "0".
TEST_F(SessionPropertiesGui, TheColumnRangeBoxesExcludeEachOther)
{
    zdxSessionProperties dialog(nullptr, StringOf(3), 3, false, false);
    EXPECT_FALSE(Enabled(dialog, 10318));
    EXPECT_FALSE(Enabled(dialog, 10007));
    Click(dialog, 10417);
    EXPECT_TRUE(Enabled(dialog, 10007));
    Click(dialog, 10317);
    EXPECT_TRUE(Enabled(dialog, 10318));
    EXPECT_FALSE(Enabled(dialog, 10007));
    EXPECT_FALSE(Get<wxCheckBox>(dialog, 10417)->GetValue());
    Click(dialog, 10317);
    EXPECT_FALSE(Enabled(dialog, 10318));
    EXPECT_FALSE(Enabled(dialog, 10007));
    EXPECT_EQ(dialog.Model().GetCompareIgnoreColRanges(), "0");
}

// Options that depend on another choice are greyed when it rules them out, but keep their marks,
// so they are as before when the choice is changed back.
TEST_F(SessionPropertiesGui, MethodRadiosRecursionAndTheIgnoreButton)
{
    zdxSessionProperties dialog(nullptr, StringOf(1), 1, false, false);
    // SetValue on a check box sends no event, so this sets the mark without the dialog acting on
    // it; the clicks below are what it reacts to.
    Get<wxCheckBox>(dialog, 10346)->SetValue(true);
    Click(dialog, 10345);
    EXPECT_TRUE(Enabled(dialog, 10346));
    EXPECT_TRUE(Enabled(dialog, 10350));
    Click(dialog, 10344);
    EXPECT_FALSE(Enabled(dialog, 10346));
    EXPECT_TRUE(Get<wxCheckBox>(dialog, 10346)->GetValue()); // keeps its mark
    EXPECT_FALSE(Enabled(dialog, 10350));
    EXPECT_EQ(dialog.Model().Values().folderCompareMethod, 1);

    EXPECT_TRUE(Enabled(dialog, 10355));
    Get<wxCheckBox>(dialog, 10355)->SetValue(true);
    // Recursion is on at the start, as the enabled box above shows, so this click turns it off.
    Click(dialog, 10347);
    EXPECT_FALSE(Enabled(dialog, 10355));
    EXPECT_FALSE(Enabled(dialog, 10356));
    EXPECT_TRUE(Get<wxCheckBox>(dialog, 10355)->GetValue());
    EXPECT_EQ(dialog.Model().Values().recursive, 0);
}

// The same session string is opened twice. As an open session it has the other method's radio
// button disabled; as a saved one it lets the method be changed, and the model follows.
TEST_F(SessionPropertiesGui, BinaryMethodOfAnOpenSessionStays)
{
    zdxSessionProperties open(nullptr, StringOf(6), 6, true, false);
    EXPECT_FALSE(Enabled(open, 10334));
    EXPECT_TRUE(Get<wxRadioButton>(open, 10335)->GetValue());
    zdxSessionProperties saved(nullptr, StringOf(6), 6, false, false);
    EXPECT_TRUE(Enabled(saved, 10334));
    Click(saved, 10334);
    EXPECT_TRUE(saved.Model().FastBinary());
}

TEST_F(SessionPropertiesGui, TheIgnoreDialogChangesOnlyOnOk)
{
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        zdxSessionProperties dialog(nullptr, StringOf(1), 1, true, false);
        Click(dialog, 10345);
        // The click before has turned Apply on, and applying turns it off again. Starting from off
        // is what lets the last check show that the ignore dialog does not touch the button.
        Click(dialog, 10031);
        ASSERT_FALSE(Enabled(dialog, 10031));
        // Queued before the click on 10350, which opens the ignore dialog modally and does not
        // come back until that is closed. The queued call then finds the dialog by its window id,
        // changes one option and leaves by OK or Cancel.
        wxTheApp->CallAfter([confirm] {
            auto* ignore =
                dynamic_cast<wxDialog*>(wxWindow::FindWindowById(TextIgnoreOptions::kWindowId));
            ASSERT_NE(ignore, nullptr);
            Click(*ignore, 10179);
            auto* button =
                dynamic_cast<wxButton*>(ignore->FindWindow(confirm ? wxID_OK : wxID_CANCEL));
            wxCommandEvent event(wxEVT_BUTTON, button->GetId());
            event.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(event);
        });
        Click(dialog, 10350);
        EXPECT_EQ(dialog.Model().Values().ignore.m_ignoreCase, confirm ? 1 : 0);
        EXPECT_EQ(dialog.Model().IgnoreOptionsChanged(), confirm);
        EXPECT_FALSE(Enabled(dialog, 10031)); // Apply is left alone
    }
}

TEST_F(SessionPropertiesGui, FolderBrowsersStartWhereTheRowsAboveLeftOff)
{
    // The remembered folder is shared by all dialogs and outlasts each of them, so the test sets
    // it first and does not depend on what ran before.
    zdxSessionProperties::LastFolderBrowsed() = "/remembered";
    zdxSessionProperties dialog(nullptr, "U;n;2;/one;;;0", 2, false, false);
    std::vector<wxString> starts;
    wxString answer = "/chosen";
    bool confirm = true;
    // Takes the place of the folder dialog. It holds answer and confirm by reference, so changing
    // them later in the test changes what the next click gets.
    dialog.SetFolderChooser([&](const wxString& start, const wxString&, wxString& path) {
        starts.push_back(start);
        path = answer;
        return confirm;
    });
    Click(dialog, 14010); // Folder 3: boxes 3 and 2 empty, box 1 holds /one
    EXPECT_EQ(starts.back(), "/one");
    EXPECT_EQ(dialog.PathBox(3)->GetValue(), "/chosen");
    EXPECT_EQ(dialog.Model().Boxes().paths[2], "/chosen");
    EXPECT_EQ(zdxSessionProperties::LastFolderBrowsed(), "/chosen");

    // Box 1 holds /one and box 3 holds /chosen from the first pick; both are emptied so that no
    // row is left to start from.
    Type(dialog, 10340, "");
    Type(dialog, 14009, "");
    confirm = false;
    Click(dialog, 14010);
    EXPECT_EQ(starts.back(), "/chosen"); // all three empty: the remembered folder
    // The chooser has written /chosen into path but returned false, so the return value alone must
    // keep the box empty.
    EXPECT_EQ(dialog.PathBox(3)->GetValue(), "");
    EXPECT_EQ(zdxSessionProperties::LastFolderBrowsed(), "/chosen");
}

// Picking /srv/z.bin fills box 2, yet the remembered folder stays at /remembered: that memory
// belongs to the folder browsers.
TEST_F(SessionPropertiesGui, FileBrowsersLeaveTheRememberedFolder)
{
    zdxSessionProperties::LastFolderBrowsed() = "/remembered";
    zdxSessionProperties dialog(nullptr, StringOf(5), 5, false, false);
    wxString title;
    dialog.SetFileChooser([&](const wxString&, const wxString& t, wxString& path) {
        title = t;
        path = "/srv/z.bin";
        return true;
    });
    Click(dialog, 10332);
    EXPECT_EQ(title, "Choose second file");
    EXPECT_EQ(dialog.Model().Boxes().paths[1], "/srv/z.bin");
    EXPECT_EQ(zdxSessionProperties::LastFolderBrowsed(), "/remembered");
}

TEST_F(SessionPropertiesGui, TheRemoteLockHoldsOnEveryPage)
{
    settings.Settings().m_locksFtp = true;
    for (int mode : {3, 5, 1}) {
        SCOPED_TRACE(mode);
        zdxSessionProperties dialog(nullptr, StringOf(mode), mode, false, false);
        const int remote = mode == 3 ? 10005 : mode == 5 ? 10012 : 10016;
        // The button's state is set by update events, which are otherwise sent when the program is
        // idle. No event loop runs here, so they are sent by hand.
        dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_FALSE(Enabled(dialog, remote));
        // The event goes straight to the button's handler, so being disabled does not stop it. No
        // picker is set, and without the lock that would bring up the message seen at the end of
        // RemoteOpenButtonsFillTheirSidesBox.
        Click(dialog, remote); // even a click that gets through opens nothing
        EXPECT_TRUE(prompts.boxes.empty());
    }
}

// The remote file dialog as the remote-open buttons reach it: what it was asked for
// and the address it hands back.
class SessionRemotePick : public orv::RemotePicker
{
public:
    // Answers at once with the prepared address, where an empty one stands for a cancelled pick,
    // and notes the side and kind it was asked for.
    wxString Pick(wxWindow*, int side, bool folder) override
    {
        askedSide = side;
        askedFolder = folder;
        return picked;
    }
    wxString picked;
    int askedSide = 0;
    bool askedFolder = false;
};

// Each remote-open button fills its own side's box with the pick, a folder on the
// folder page; a cancelled pick leaves the box; without remote files it says so.
TEST_F(SessionPropertiesGui, RemoteOpenButtonsFillTheirSidesBox)
{
    const struct
    {
        int mode, button, side;
        bool folder;
        const char* picked;
    } rows[] = {
        {5, 10014, 2, false, "sftp://me@127.0.0.1:2222/srv/b.bin"},
        {3, 10005, 1, false, "ftp://127.0.0.1:2121/a.txt"},
        {4, 10010, 3, false, "ftp://127.0.0.1:2121/c.txt"},
        {1, 10016, 1, true, "ftps://127.0.0.1:990/dir/"},
        {5, 10012, 1, false, ""},
    };
    // The test keeps its own pointer to the picker, so it can set the next answer and read what
    // was asked while the program holds it too.
    auto picker = std::make_shared<SessionRemotePick>();
    orv::SetProgramRemotePicker(picker);
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.mode << " button " << row.button);
        zdxSessionProperties dialog(nullptr, StringOf(row.mode), row.mode, false, false);
        const wxString before = dialog.PathBox(row.side)->GetValue();
        picker->picked = row.picked;
        Click(dialog, row.button);
        EXPECT_EQ(picker->askedSide, row.side);
        EXPECT_EQ(picker->askedFolder, row.folder);
        // An empty pick must leave the box as it was: the last row opens mode 5 and still expects
        // /srv/a.
        const wxString shown = *row.picked ? wxString(row.picked) : before;
        EXPECT_EQ(dialog.PathBox(row.side)->GetValue(), shown);
        EXPECT_EQ(dialog.Model().Boxes().paths[row.side - 1], shown);
    }
    EXPECT_TRUE(prompts.boxes.empty());
    // The picker is set for the whole program, so it has to be taken out again for the tests that
    // follow. Here its absence is also the next case: the button shows a message.
    orv::SetProgramRemotePicker(nullptr);
    zdxSessionProperties dialog(nullptr, StringOf(5), 5, false, false);
    prompts.AnswerBox(wxID_OK);
    Click(dialog, 10014);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              "Remote files could not be started, so no remote file can be opened.");
}

// A remote path chosen for a side arrives as the main window sends it: the side's box
// of the mode's page shows it and the model holds it; the payload is the handler's.
TEST_F(SessionPropertiesGui, ARemoteNameArrivingLaterFillsTheSidesBox)
{
    // The rows not shown are a third side in a two-sided binary session, an empty path and side 0,
    // which is no side.
    const struct
    {
        int mode;
        int side;
        const char* path;
        bool shown;
    } rows[] = {
        {3, 2, "ftp://host/dir/b.txt", true},
        {4, 3, "sftp://host/c.txt", true},
        {5, 1, "ftp://host/a.bin", true},
        {5, 3, "ftp://host/c.bin", false},
        {1, 2, "ftp://host/dir/", true},
        {7, 1, "ftp://host/sync/", true},
        {3, 1, "", false},
        {3, 0, "ftp://host/x", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.mode << " side " << row.side);
        zdxSessionProperties dialog(nullptr, StringOf(row.mode), row.mode, false, false);
        const wxString before[3] = {dialog.Model().Boxes().paths[0],
                                    dialog.Model().Boxes().paths[1],
                                    dialog.Model().Boxes().paths[2]};
        // The local path differs from the remote one, so a box filled from the wrong field would
        // be noticed. The handler takes over the response, so the test must not delete it.
        auto* response = new stFTPResponse;
        response->remotePath = row.path;
        response->localPath = "/tmp/local copy";
        response->pane = static_cast<unsigned char>(row.side);
        ASSERT_TRUE(orv::QueueCommandEvent(&dialog, zdxEVT_SET_FTP_NAME, -1, nullptr, response));
        // The event is only queued, and no loop is running to deliver it, so pending events are
        // processed here before the boxes are read.
        wxTheApp->ProcessPendingEvents();
        // All three sides are checked in each row, so a path that lands in another side's box is
        // found as well.
        for (int side = 1; side <= 3; ++side) {
            const bool target = row.shown && side == row.side;
            EXPECT_EQ(dialog.Model().Boxes().paths[side - 1],
                      target ? wxString(row.path) : before[side - 1])
                << side;
            if (target)
                EXPECT_EQ(dialog.PathBox(side)->GetValue(), row.path);
        }
    }
    // An event without a payload changes nothing.
    zdxSessionProperties dialog(nullptr, StringOf(3), 3, false, false);
    orv::QueueCommandEvent(&dialog, zdxEVT_SET_FTP_NAME);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(dialog.PathBox(1)->GetValue(), "/srv/a");
}

// One way to leave the dialog. The code and accepted are separate because an earlier Apply still
// counts when the dialog is then cancelled: the code is 16, yet the result is accepted.
struct ModalRow
{
    const char* what;
    std::function<void(zdxSessionProperties&)> end;
    int code;
    bool accepted;
};

TEST_F(SessionPropertiesGui, EveryResultCodeUnderShowModal)
{
    const ModalRow rows[] = {
        {"OK", [](zdxSessionProperties& d) { Click(d, 10032); }, 1, true},
        {"OK and Run", [](zdxSessionProperties& d) { Click(d, 10383); }, 2, true},
        {"Cancel", [](zdxSessionProperties& d) { Click(d, 10030); }, 16, false},
        {"Escape", [](zdxSessionProperties& d) { Escape(d); }, 5101, false},
        {"close box", [](zdxSessionProperties& d) { d.Close(); }, 5101, false},
        {"Apply then Cancel",
         [](zdxSessionProperties& d) {
             Type(d, 10293, "Applied");
             Click(d, 10031);
             Click(d, 10030);
         },
         16, true},
        {"Apply then Escape",
         [](zdxSessionProperties& d) {
             Type(d, 10293, "Applied");
             Click(d, 10031);
             Escape(d);
         },
         5101, true},
    };
    for (const ModalRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Declared before the dialog, which is given a pointer to it, so the window is destroyed
        // after the dialog.
        FakeWindow window(Session(3));
        zdxSessionProperties dialog(nullptr, StringOf(3), 3, true, false, &window);
        EXPECT_EQ(RunModal(dialog, [&] { row.end(dialog); }), row.code);
        EXPECT_EQ(dialog.Result().accepted, row.accepted);
        // The window is handed a session string in just those rows whose result is accepted, so a
        // plain Cancel, Escape or close leaves it alone.
        EXPECT_EQ(window.Called("take"), row.accepted);
    }
}

TEST_F(SessionPropertiesGui, MessagesKeepTheDialogOpen)
{
    zdxSessionProperties dialog(nullptr, StringOf(3), 3, false, false);
    Type(dialog, 10418, "0");
    // Both answers are queued up front, because the two message boxes come up within the single
    // action below.
    prompts.AnswerBox(wxID_OK);
    prompts.AnswerBox(wxID_OK);
    const int code = RunModal(dialog, [&] {
        Click(dialog, 10032);
        // The tab stop is put right before the name is blanked, so the second press fails for the
        // name alone. It uses OK and Run, which would end with 2; the final code 1 shows that the
        // loop went on to the last OK.
        Type(dialog, 10418, "8");
        Type(dialog, 10293, "");
        Click(dialog, 10383);
        Type(dialog, 10293, "Back");
        Click(dialog, 10032);
    });
    EXPECT_EQ(code, 1);
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[0].text, "Tab stop value should be greater than 0.");
    EXPECT_EQ(prompts.boxes[1].text, "Session name must not be blank.");
    // Field 0 of a session string is the uuid and field 1 the name.
    EXPECT_EQ(SplitSessionFields(dialog.Result().sessionString)[1], "Back");
}

// An edit made in the dialog and the calls Apply should or should not cause. The texts must match
// what FakeWindow records letter for letter, or an entry in notCalled would pass without testing
// anything.
struct ApplyRow
{
    const char* what;
    int mode;
    std::function<void(zdxSessionProperties&)> edit;
    std::vector<const char*> called;
    std::vector<const char*> notCalled;
};

// What changes the outcome asks for "go" and "run", as ignore options, column ranges and paths do.
// What changes the display alone, such as the tab stop from 4 to 8, is told to the window without
// a new comparison.
TEST_F(SessionPropertiesGui, ApplyTellsTheOpenWindowOnlyWhatChangedAndComparesAChangedResult)
{
    const ApplyRow rows[] = {
        {"tab stop alone",
         3,
         [](zdxSessionProperties& d) { Type(d, 10418, "8"); },
         {"take", "marks 8"},
         {"go", "run", "layout", "relational on"}},
        {"relational lines",
         3,
         [](zdxSessionProperties& d) { Click(d, 10306); },
         {"relational on", "take"},
         {"run", "layout", "marks 4"}},
        {"ignore case",
         3,
         [](zdxSessionProperties& d) { Click(d, 10316); },
         {"go", "run"},
         {"relational on", "layout"}},
        {"a path differing in case only",
         3,
         [](zdxSessionProperties& d) { Type(d, 10300, "/SRV/a"); },
         {"path 1 /SRV/a", "go", "run"},
         {"path 2 /srv/b"}},
        {"column ranges",
         3,
         [](zdxSessionProperties& d) {
             Click(d, 10317);
             Type(d, 10318, "1-4");
         },
         {"go", "run"},
         {}},
        {"binary decimal offsets",
         5,
         [](zdxSessionProperties& d) { Click(d, 10336); },
         {"decimal on"},
         {"go", "run"}},
        {"folder hide bit cleared",
         1,
         [](zdxSessionProperties& d) {
             // The session starts with hide filter 2, and the click clears that bit, so the filter
             // reads "0".
             Click(d, 10352);
             EXPECT_EQ(d.Model().GetFilterOptions(), "0");
         },
         {"go", "run"},
         {}},
        {"folder method full", 1, [](zdxSessionProperties& d) { Click(d, 10344); }, {"run"}, {}},
        {"title",
         1,
         [](zdxSessionProperties& d) { Type(d, 10338, "Other"); },
         {"title Other"},
         {"path 1 /srv/a", "go", "run"}},
    };
    for (const ApplyRow& row : rows) {
        SCOPED_TRACE(row.what);
        FakeWindow window(Session(row.mode));
        // The dialog and the window start from the same Session values, so whatever Apply reports
        // comes from the edit alone.
        zdxSessionProperties dialog(nullptr, StringOf(row.mode), row.mode, true, false, &window);
        row.edit(dialog);
        ASSERT_TRUE(Enabled(dialog, 10031));
        Click(dialog, 10031);
        // Apply is off again once its changes have been taken over.
        EXPECT_FALSE(Enabled(dialog, 10031));
        for (const char* call : row.called)
            EXPECT_TRUE(window.Called(call)) << call;
        for (const char* call : row.notCalled)
            EXPECT_FALSE(window.Called(call)) << call;
        EXPECT_EQ(window.taken, dialog.Result().sessionString);
    }
}

// OK compares a changed result as Apply does; OK and Run leaves it to its opener, which
// compares the window next, so it runs once.
TEST_F(SessionPropertiesGui, OkComparesAChangedResultAndOkAndRunLeavesItToItsOpener)
{
    const struct
    {
        const char* what;
        int button;
        int code;
        bool runs;
    } rows[] = {{"OK", 10032, 1, true}, {"OK and Run", 10383, 2, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        FakeWindow window(Session(3));
        zdxSessionProperties dialog(nullptr, StringOf(3), 3, true, false, &window);
        // Changes a comparison option before the loop starts; the handler runs at once, so the
        // dialog already holds a changed result when it is shown.
        Click(dialog, 10315);
        EXPECT_EQ(RunModal(dialog, [&] { Click(dialog, row.button); }), row.code);
        EXPECT_TRUE(window.Called("go"));
        EXPECT_EQ(window.Called("run"), row.runs);
        // The two cases mirror each other: OK runs the comparison and asks for no layout, while OK
        // and Run asks for a layout and leaves the run out.
        EXPECT_EQ(window.Called("layout"), !row.runs);
    }
}

// The two path checks: a path of the kind asked for passes silently; anything else
// (the other kind, a link to nowhere, nothing) asks for a valid path in a box with the
// toolkit's caption and fails.
TEST_F(SessionPropertiesGui, ThePathChecksAskForAValidPathOfTheirKind)
{
    TempDir dir;
    const std::string file = dir.File("notes one.txt");
    TempDir::WriteFile(file, "notes\n");
    const std::string dangling = dir.File("gone link");
    // The link's target is not created, so the link itself exists but leads nowhere and must fail
    // the file check.
    ASSERT_EQ(::symlink(dir.File("gone").c_str(), dangling.c_str()), 0);
    const char* const fileText = "Please enter a valid file path";
    const char* const folderText = "Please enter a valid directory path";
    const struct
    {
        bool folderCheck;
        std::string path;
        const char* asked; // null: passes
    } rows[] = {
        {false, file, nullptr},      {false, dir.Path(), fileText},
        {false, dangling, fileText}, {false, dir.File("missing.txt"), fileText},
        {true, dir.Path(), nullptr}, {true, dir.Path() + "/", nullptr},
        {true, file, folderText},    {true, std::string(), folderText},
    };
    zdxSessionProperties dialog(nullptr, StringOf(3), 3, false, false);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        // One prompts object serves all rows, so the boxes of the row before are dropped to keep
        // the count below at one.
        prompts.boxes.clear();
        if (row.asked)
            prompts.AnswerBox(wxID_OK);
        const wxString path = wxString::FromUTF8(row.path);
        const bool passed = row.folderCheck ? dialog.CheckDirectory(path) : dialog.CheckFile(path);
        EXPECT_EQ(passed, row.asked == nullptr);
        if (!row.asked) {
            EXPECT_TRUE(prompts.boxes.empty());
            continue;
        }
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, row.asked);
        EXPECT_EQ(prompts.boxes[0].title, "Message");
        // Only the button flags are compared, so an icon or other style bits may be set as well;
        // the box must offer OK and nothing else.
        EXPECT_EQ(prompts.boxes[0].style & (wxOK | wxYES_NO | wxCANCEL), wxOK);
    }
}

} // namespace
