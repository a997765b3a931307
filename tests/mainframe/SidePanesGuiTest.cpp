// The legend and file preview panes in the real main window, with real text, binary and
// folder sessions on files the test writes: the page follows the session, the show-mode
// buttons act as the view commands do, the swatches follow a theme change, and the
// preview slides out, hides and keeps its "Show Automatically" across a start.
#include "MainFrameFixture.h"
#include "sidepanes/PaneDriving.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "aui/zdAuiPaneState.h"
#include "dialogs/Favorites.h"
#include "dialogs/dlgAbout.h"
#include "mainframe/zdxSessionPage.h"
#include "platform/Process.h"
#include "sidepanes/FilePreviewNB.h"
#include "sidepanes/LegendAndFiltersNB.h"
#include "support/TempDir.h"
#include "textview/CListCtrlText3Ex.h"

#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <cctype>

namespace {

// The tests send this command to show the legend pane; the pane itself is looked up under the name
// "LegendFilters".
constexpr int kLegendCommand = 30191;

// Gives each test a shown main window and two small files. The files share the lines one, three,
// four and six, differ at two/2 and five/5, and the second has seven as an extra line. So a
// comparison holds both matching and differing lines, which the show-mode test depends on.
class SidePanesWindow : public MainFrame
{
protected:
    // The base SetUp has to run first, because the frame used below comes from it. The ASSERTs end
    // the set-up with a fatal failure, and GoogleTest then skips the test body, so no test runs
    // with a null pane.
    void SetUp() override
    {
        MainFrame::SetUp();
        first = files.File("first.txt");
        second = files.File("second.txt");
        TempDir::WriteFile(first, "one\ntwo\nthree\nfour\nfive\nsix\n");
        TempDir::WriteFile(second, "one\n2\nthree\nfour\n5\nsix\nseven\n");
        frame->Show();
        legend = frame->LegendPane();
        preview = frame->PreviewPane();
        ASSERT_NE(legend, nullptr);
        ASSERT_NE(preview, nullptr);
    }
    // Looks the pane up again at each call and returns a reference, so a condition written with it
    // sees the state the last command left.
    wxAuiPaneInfo& Pane(const char* name) { return frame->DockManager().GetPane(name); }
    // The pane's command docks a parked pane hidden; the next click shows it.
    bool ShowDocked(int command, const char* name)
    {
        // The state is tested before each click: a pane already docked and shown gets no click,
        // which could hide it again, and one docked but hidden gets one. Two clicks are the limit,
        // so a command without effect ends in a false return instead of an endless loop.
        for (int click = 0; click < 2 && !(Pane(name).IsShown() && !zdAui::IsAutoHide(Pane(name)));
             ++click)
            Command(command);
        return Pane(name).IsShown() && !zdAui::IsAutoHide(Pane(name));
    }
    // Counts the rows the first pane's list holds now; the tests use it to see which lines a show
    // mode leaves.
    int Rows(zdxSessionPage& page) { return page.PaneView(1)->GetItemCount(); }

    TempDir files;
    std::string first;
    std::string second;
    // Both pointers are taken once in SetUp from the frame of that moment. A test that closes the
    // frame and starts another must ask the new frame for its panes, as these still point to the
    // old ones.
    LegendAndFiltersNB* legend = nullptr;
    FilePreviewNB* preview = nullptr;
};

TEST_F(SidePanesWindow, TheLegendShowsThePageOfTheActiveSession)
{
    ASSERT_TRUE(ShowDocked(kLegendCommand, "LegendFilters"));
    ASSERT_NE(Compared(first, second), nullptr);
    // The page is polled for, as it may follow the session some time after the session has opened.
    // Index 1 serves text and binary sessions, index 0 folder sessions.
    EXPECT_TRUE(SpinUntil([&] { return legend->GetSelection() == 1; }, 600));
    EXPECT_EQ(legend->GetPageText(1), "Text and Binary");
    ASSERT_NE(frame->NewSession(1), nullptr);
    EXPECT_TRUE(SpinUntil([&] { return legend->GetSelection() == 0; }, 600));
    EXPECT_EQ(legend->GetPageText(0), "Folder");
    // No folder comparison has run: its boxes show its filter, disabled.
    EXPECT_TRUE(SpinUntil([&] { return !legend->FilterBox(0)->IsEnabled(); }, 600));
    EXPECT_TRUE(legend->FilterBox(0)->GetValue());
}

TEST_F(SidePanesWindow, ShowModeButtonsActAsTheViewCommands)
{
    ASSERT_TRUE(ShowDocked(kLegendCommand, "LegendFilters"));
    zdxSessionPage* page = Compared(first, second);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(SpinUntil([&] { return legend->GetSelection() == 1; }));
    EXPECT_TRUE(SpinUntil([&] { return legend->ShowButton(0)->GetValue(); }));
    // The view commands supply the expected row counts, and the buttons are then held to the same
    // numbers. The return to 30032 checks that filtering loses no rows and puts the page back to
    // showing all before the first click.
    const int all = Rows(*page);
    Command(30033);
    const int differences = Rows(*page);
    Command(30034);
    const int matching = Rows(*page);
    Command(30032);
    ASSERT_EQ(Rows(*page), all);
    // Both filters must leave something out; otherwise the later row checks would pass even if a
    // button did nothing.
    EXPECT_LT(differences, all);
    EXPECT_LT(matching, all);

    int posted = 0;
    // Counts the view commands that reach the frame. The handlers are bound after the direct
    // commands above, so those are not counted.
    for (int id : {30032, 30033, 30034})
        frame->Bind(
            wxEVT_MENU,
            [&posted](wxCommandEvent& event) {
                ++posted;
                // Skip lets the event go on to the other handlers. Without it this counter would
                // swallow the command and the show mode would never change.
                event.Skip();
            },
            id);
    ClickRadio(legend->ShowButton(1));
    // The button's index equals the show mode: 1 leaves the differences, 2 the matching lines.
    EXPECT_TRUE(SpinUntil([&] { return page->GetShowMode() == 1; }));
    // Leaves time for a second command to arrive, so that a count of 1 means the click posted one
    // command and not merely that the first has come.
    SpinTicks(2);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(Rows(*page), differences);
    EXPECT_TRUE(legend->ShowButton(1)->GetValue());

    ClickRadio(legend->ShowButton(2));
    EXPECT_TRUE(SpinUntil([&] { return page->GetShowMode() == 2; }));
    EXPECT_EQ(Rows(*page), matching);
    // The count runs on from the first click, so 2 means one more command for this button.
    EXPECT_EQ(posted, 2);
}

TEST_F(SidePanesWindow, InABinarySessionTheChosenButtonSnapsBack)
{
    ASSERT_TRUE(ShowDocked(kLegendCommand, "LegendFilters"));
    zdSessionDetails details;
    details.m_nCompareMode = 5;
    details.SetSidePath(1, wxString::FromUTF8(first));
    details.SetSidePath(2, wxString::FromUTF8(second));
    ASSERT_NE(Compared(details), nullptr);
    ASSERT_TRUE(SpinUntil([&] { return legend->GetSelection() == 1; }));
    // The first button must be set before the click; only then does finding it set again later
    // show a return and not the initial state.
    ASSERT_TRUE(SpinUntil([&] { return legend->ShowButton(0)->GetValue(); }));
    ClickRadio(legend->ShowButton(2));
    // Read straight after the click, before the wait below runs. It shows that the button did take
    // the click; without this check, a click that had no effect would pass as a snap back.
    EXPECT_TRUE(legend->ShowButton(2)->GetValue());
    EXPECT_TRUE(SpinUntil([&] { return legend->ShowButton(0)->GetValue(); }, 800));
}

TEST_F(SidePanesWindow, SwatchesFollowAThemeChange)
{
    // Fetches the current theme at each call, so the same checks serve before and after the
    // change. It returns the swatch's background so that the two runs can be compared.
    const auto common = [&] {
        const orvThemes::Compare& c =
            *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
        EXPECT_EQ(legend->Swatch(2)->GetForegroundColour(),
                  orvThemes::wxCol(c.textRelationalLines_));
        EXPECT_EQ(legend->Swatch(2)->GetBackgroundColour(),
                  orvThemes::wxCol(c.textDifferencePair_.background));
        EXPECT_EQ(preview->PreviewText()->GetForegroundColour(),
                  orvThemes::wxCol(c.textRelationalLines_));
        return legend->Swatch(2)->GetBackgroundColour();
    };
    const wxColour before = common();
    // SetCurrent changes the theme in the library, from which the expected colours are read;
    // ApplyNewTheme then brings it to the window. A swatch the frame passed over would keep its
    // old colours and fail in the second run.
    ASSERT_TRUE(themes.Library().SetCurrent(orvThemes::ThemeLibrary::MODERN_LIGHT));
    frame->ApplyNewTheme();
    // The two backgrounds must differ, or stale swatches could satisfy the checks under both
    // themes.
    EXPECT_NE(common(), before);
}

TEST_F(SidePanesWindow, SetPreviewTextSlidesThePaneOutOnlyWhenShownAutomatically)
{
    const wxString path = wxString::FromUTF8(first);
    ASSERT_TRUE(zdAui::IsAutoHide(Pane("FilePreview")));
    // With automatic showing off, the call neither slides the parked pane out nor fills in the
    // text.
    frame->SetPreviewText(path.wc_str(), true);
    EXPECT_FALSE(frame->DockManager().IsAutoHideShown("FilePreview"));
    EXPECT_EQ(preview->PreviewText()->GetValue(), "");

    // Despite the name, true here is what lets a preview slide the parked pane out.
    frame->SetFilePreviewAutoHide(true);
    frame->SetPreviewText(path.wc_str(), true);
    EXPECT_TRUE(frame->DockManager().IsAutoHideShown("FilePreview"));
    EXPECT_EQ(preview->PreviewText()->GetValue(), wxString::FromUTF8(TempDir::ReadFile(first)));
}

TEST_F(SidePanesWindow, HideParksThePaneAndKeepsItsText)
{
    ASSERT_TRUE(ShowDocked(30041, "FilePreview"));
    frame->DockManager().Update();
    // Automatic showing is not switched on here: a docked, visible pane takes the text without it.
    frame->SetPreviewText(wxString::FromUTF8(second).wc_str(), true);
    ASSERT_EQ(preview->PreviewText()->GetValue(), wxString::FromUTF8(TempDir::ReadFile(second)));
    // The click is built by hand and processed at once, so the checks below need no waiting.
    wxCommandEvent hide(wxEVT_BUTTON, preview->HideButton()->GetId());
    hide.SetEventObject(preview->HideButton());
    preview->HideButton()->ProcessWindowEvent(hide);
    EXPECT_TRUE(zdAui::IsAutoHide(Pane("FilePreview")));
    EXPECT_EQ(preview->PreviewText()->GetValue(), wxString::FromUTF8(TempDir::ReadFile(second)));
}

TEST_F(SidePanesWindow, ShowAutomaticallyIsStoredAndShownAtTheNextStart)
{
    EXPECT_FALSE(preview->ShowAutoCheck()->GetValue());
    // Starting from unchecked, the box goes on, off and on again, so both directions are stored.
    // It ends on, the opposite of the value found at the start, so the restart cannot pass on the
    // default.
    for (bool value : {true, false, true}) {
        // SetValue sends no event in wxWidgets, so the checkbox event is made by hand. Its int
        // carries the new state, which is where a handler's IsChecked reads it.
        preview->ShowAutoCheck()->SetValue(value);
        wxCommandEvent check(wxEVT_CHECKBOX, preview->ShowAutoCheck()->GetId());
        check.SetEventObject(preview->ShowAutoCheck());
        check.SetInt(value ? 1 : 0);
        preview->ShowAutoCheck()->ProcessWindowEvent(check);
        EXPECT_EQ(zdConfig::Instance()->m_showPreviewFile, value);
        EXPECT_EQ(frame->GetFilePreviewAutoHide(), value);
    }
    ASSERT_TRUE(frame->Close());
    // wxWidgets destroys a closed top-level window in idle time and not inside Close, so an idle
    // pass comes before the next instance is asked for.
    wxTheApp->ProcessIdle();
    frame = ZandolinXFrame::GetInstance(true, false, false);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->PreviewPane()->ShowAutoCheck()->GetValue());
    EXPECT_TRUE(frame->GetFilePreviewAutoHide());
}

// The about command opens the box over the main window; its version line carries the
// number the program prints for -v.
TEST_F(SidePanesWindow, AboutShowsTheVersionTheProgramPrints)
{
    const zdPlatform::ProcessOutput printed = zdPlatform::RunProcess({ZD_PROGRAM_PATH, "-v"});
    ASSERT_EQ(printed.out.size(), 1u);
    // Takes what follows the last space: "Name 1.2" would give "1.2". Without a space, rfind
    // returns npos, adding 1 wraps to 0, and the whole line is taken.
    const std::string number = printed.out[0].substr(printed.out[0].rfind(' ') + 1);
    wxString version;
    wxWindow* parent = nullptr;
    // Command does not return while the modal dialog is up, so the dialog is read and closed from
    // a timer that fires inside its event loop. The values are copied out before EndModal.
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* about = dynamic_cast<dlgAbout*>(window);
            // A tick may come before the dialog is modal, and EndModal is valid only on a modal
            // one; such a tick passes and a later one does the work.
            if (!about || !about->IsModal())
                continue;
            version = about->VersionText()->GetValue();
            parent = about->GetParent();
            about->EndModal(wxID_CANCEL);
        }
    });
    watch.Start(20);
    // After five seconds this closes the dialog without recording anything, so the test fails on
    // the empty version instead of hanging.
    wxTimer limit;
    limit.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* about = dynamic_cast<dlgAbout*>(window); about && about->IsModal())
                about->EndModal(wxID_CANCEL);
    });
    limit.StartOnce(5000);
    Command(5014);
    EXPECT_EQ(version, "Version: " + number);
    EXPECT_EQ(parent, frame);
    EXPECT_TRUE(prompts.boxes.empty());
}

// Acts once on the modal dialog of type D the command opens, within a time limit.
template <typename D>
int WithModal(const std::function<void(D&)>& act, const std::function<void()>& open)
{
    // Counts the dialogs acted on. Callers expect 1; a 0 tells them that none opened and that the
    // checks inside act never ran.
    int seen = 0;
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<D*>(window);
            if (!dialog || !dialog->IsModal())
                continue;
            ++seen;
            act(*dialog);
            // act is expected to end the dialog itself. If it has not, the failure is recorded and
            // the dialog cancelled, as open() could not return otherwise.
            if (dialog->IsModal()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog->EndModal(wxID_CANCEL);
            }
        }
    });
    // The timer must run before open() is called, since open() blocks until the dialog ends.
    watch.Start(20);
    open();
    return seen;
}

// Sends the click from the control itself; a command event climbs to the parents, so a handler on
// the dialog gets it too. A missing control ends only this helper, and the caller goes on with its
// next step.
void ClickIn(wxWindow& dialog, int id)
{
    wxWindow* control = dialog.FindWindow(id);
    ASSERT_NE(control, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(click);
}

// "Open As First" gives the text session's first pane the favourite as a typed path
// does; Go then compares it with the other pane. OK stores the list.
TEST_F(SidePanesWindow, AFavouriteOpensInTheFirstPaneOfATextSession)
{
    const std::string third = files.File("third.txt");
    TempDir::WriteFile(third, "one\nthree\n");
    sandbox.Settings().m_favoriteFilePaths.push_back(wxString::FromUTF8(third));
    zdxSessionPage* page = Compared(first, second);
    ASSERT_NE(page, nullptr);
    const int seen = WithModal<Favorites>(
        [&](Favorites& favorites) {
            EXPECT_EQ(favorites.GetTitle(), "Favorite Files");
            // Row 0 is the favourite stored before the dialog opened. It has to stay selected
            // through Add Second, because Open As First is expected to open this path and not the
            // added one.
            favorites.PathList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            ClickIn(favorites, 10134); // Add Second
            ClickIn(favorites, 13138); // Open As First
            ClickIn(favorites, wxID_OK);
        },
        [&] { Command(30006); });
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(page->GetTextFile(1), wxString::FromUTF8(third));
    // Go compares the favourite with the other pane as GNU diff does.
    page->OnGo();
    ASSERT_TRUE(Finished(*page));
    const zdPlatform::ProcessOutput diff = zdPlatform::RunProcess({"/usr/bin/diff", third, second});
    // In diff's normal format each hunk starts with a line number, while other lines start with <,
    // > or -. Here the headers are 1a2 and 2a4,7, so two blocks are expected. The cast is needed
    // because isdigit is undefined for negative char values.
    const auto hunks = std::count_if(diff.out.begin(), diff.out.end(), [](const std::string& line) {
        return !line.empty() && std::isdigit(static_cast<unsigned char>(line[0]));
    });
    ASSERT_GT(hunks, 0);
    EXPECT_TRUE(frame->GetStatusBar()
                    ->GetStatusText(ZandolinXFrame::STATUS_RANGE)
                    .Contains(wxString::Format("- %d Block(s) diff", static_cast<int>(hunks))))
        << frame->GetStatusBar()->GetStatusText(ZandolinXFrame::STATUS_RANGE);
    const std::vector<wxString> stored(sandbox.Settings().m_favoriteFilePaths.begin(),
                                       sandbox.Settings().m_favoriteFilePaths.end());
    // The added path comes after the one already stored, and opening a favourite does not enter it
    // a second time.
    EXPECT_EQ(stored,
              (std::vector<wxString>{wxString::FromUTF8(third), wxString::FromUTF8(second)}));
    EXPECT_TRUE(sandbox.Settings().m_favoriteDirectoryPaths.empty());
    EXPECT_TRUE(prompts.boxes.empty());
}

// A folder session edits the folder list only.
TEST_F(SidePanesWindow, AFolderSessionEditsTheFolderList)
{
    ASSERT_NE(frame->NewSession(1), nullptr);
    const int seen = WithModal<Favorites>(
        [&](Favorites& favorites) {
            EXPECT_EQ(favorites.GetTitle(), "Favorite Directories");
            favorites.PathField()->SetValue(wxString::FromUTF8(files.Path()));
            ClickIn(favorites, 13141); // Add
            ClickIn(favorites, wxID_OK);
        },
        [&] { Command(30006); });
    EXPECT_EQ(seen, 1);
    ASSERT_EQ(sandbox.Settings().m_favoriteDirectoryPaths.size(), 1u);
    EXPECT_EQ(sandbox.Settings().m_favoriteDirectoryPaths[0], wxString::FromUTF8(files.Path()));
    EXPECT_TRUE(sandbox.Settings().m_favoriteFilePaths.empty());
}

// In a 3-way text session the third pane has its buttons; in a binary session a
// favourite opens in the binary pane.
TEST_F(SidePanesWindow, FavouritesServeTheThirdPaneAndBinaryPanes)
{
    const std::string third = files.File("third.txt");
    TempDir::WriteFile(third, "one\nthree\n");
    sandbox.Settings().m_favoriteFilePaths.push_back(wxString::FromUTF8(third));
    zdSessionDetails threeWay;
    threeWay.m_nCompareMode = 4;
    threeWay.SetSidePath(1, wxString::FromUTF8(first));
    threeWay.SetSidePath(2, wxString::FromUTF8(second));
    // The third side starts with the second file, so finding third.txt there later can only come
    // from the favourite.
    threeWay.SetSidePath(3, wxString::FromUTF8(second));
    zdxSessionPage* page = Compared(threeWay);
    ASSERT_NE(page, nullptr);
    int seen = WithModal<Favorites>(
        [&](Favorites& favorites) {
            EXPECT_TRUE(favorites.FindWindow(10135)->IsShown());
            EXPECT_TRUE(favorites.FindWindow(10135)->IsEnabled());
            favorites.PathList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            ClickIn(favorites, 13140); // Open As Third
            // Cancel does not take back the path already opened in the pane; the stored list keeps
            // its single entry.
            ClickIn(favorites, wxID_CANCEL);
        },
        [&] { Command(30006); });
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(page->GetTextFile(3), wxString::FromUTF8(third));
    EXPECT_EQ(sandbox.Settings().m_favoriteFilePaths.size(), 1u);

    zdSessionDetails binary;
    binary.m_nCompareMode = 5;
    binary.SetSidePath(1, wxString::FromUTF8(first));
    binary.SetSidePath(2, wxString::FromUTF8(second));
    zdxSessionPage* bin = Compared(binary);
    ASSERT_NE(bin, nullptr);
    seen = WithModal<Favorites>(
        [&](Favorites& favorites) {
            // A binary session has two sides, so the control for a third, shown in the 3-way
            // session above, must be hidden.
            EXPECT_FALSE(favorites.FindWindow(10135)->IsShown());
            favorites.PathList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            ClickIn(favorites, 13139); // Open As Second
            ClickIn(favorites, wxID_OK);
        },
        [&] { Command(30006); });
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(bin->BinaryFileName(2), wxString::FromUTF8(third));
    EXPECT_TRUE(prompts.boxes.empty());
}

} // namespace
