// The Preferences dialog (command 5022) used as a person uses it on the real main
// window: the page tree and the page book following each other, Apply, OK, Cancel and
// the keys, the page left at a second opening, the update of open sessions, the
// toolbar customisation, and per setting the place that reads it after Apply.
#include "SessionCommandFixture.h"

#include "appgui/BuiltInBitmaps.h"
#include "binaryview/zdxBinaryCompareFrm.h"
#include "binaryview/zdxBinaryCtrl.h"
#include "comparewindow/model/SettingFlag.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "dialogs/MenuBarCfg.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/ToolBarConfig.h"
#include "dialogs/zdxUpdateActiveSession.h"
#include "menus/wx/CommandImages.h"
#include "platform/Process.h"
#include "preferences/Configuration.h"
#include "reports/ReportSettings.h"
#include "sidepanes/FilePreviewNB.h"
#include "support/ModalDialogOf.h"

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/imaglist.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include <functional>
#include <regex>
#include <set>
#include <sys/stat.h>

namespace {

// The pixels and their opacity, to tell pictures apart.
std::string Pixels(const wxBitmap& bitmap)
{
    // An invalid bitmap gives an empty string, which differs from the pixels of any real picture.
    if (!bitmap.IsOk())
        return {};
    wxImage image = bitmap.ConvertToImage();
    // Three colour bytes for a pixel, then one opacity byte where the image has them: a 32x32
    // picture gives 3072 bytes, or 4096 with opacity. Without the opacity, pictures that differ
    // only in their transparent parts would look equal.
    std::string bytes(reinterpret_cast<const char*>(image.GetData()),
                      std::size_t(image.GetWidth()) * image.GetHeight() * 3);
    if (image.HasAlpha())
        bytes.append(reinterpret_cast<const char*>(image.GetAlpha()),
                     std::size_t(image.GetWidth()) * image.GetHeight());
    return bytes;
}

// Ids of the three answers in the update-sessions prompt: the active session, all open ones, or
// none.
constexpr int kActive = 16066;
constexpr int kAll = 16067;
constexpr int kNone = 16068;

// Works the dialog through its control ids, as clicks and typing would. The frame keeps one
// dialog, which is hidden on closing and shown again, so Dialog() finds it by type among the
// frame's children, shown or not, and references to it stay good across openings.
class PreferencesGui : public SessionCommands
{
protected:
    Configuration* Dialog() const
    {
        for (wxWindow* child : frame->GetChildren())
            if (auto* dialog = dynamic_cast<Configuration*>(child))
                return dialog;
        return nullptr;
    }
    Configuration& Open()
    {
        // The command returns while the dialog is still open, so the tests carry on with both the
        // dialog and the main window.
        Command(5022);
        Configuration* dialog = Dialog();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->IsShown());
        return *dialog;
    }
    // Needs an opened dialog, and T has to be the control's class or a base of it, otherwise the
    // cast gives null.
    template <typename T> T& Control(int id)
    {
        auto* control = dynamic_cast<T*>(Dialog()->FindWindow(id));
        EXPECT_NE(control, nullptr) << id;
        return *control;
    }
    bool ApplyEnabled() { return Dialog()->FindWindow(wxID_APPLY)->IsEnabled(); }
    void Type(int id, const wxString& text)
    {
        auto& field = Control<wxTextCtrl>(id);
        field.SetValue(text); // sends the text event, as typing does
    }
    void Choose(int id, int item)
    {
        auto& box = Control<wxRadioBox>(id);
        box.SetSelection(item);
        // SetSelection on a radio box sends no event, so the dialog would not notice the choice.
        // The event is built by hand, with the item and the box that handlers read from it.
        wxCommandEvent event(wxEVT_RADIOBOX, id);
        event.SetInt(item);
        event.SetEventObject(&box);
        box.GetEventHandler()->ProcessEvent(event);
    }
    // Clicks button; the update-sessions prompt, when it comes, is answered by choice.
    // True when the prompt came.
    bool Press(int button, int choice = kNone)
    {
        bool asked = false;
        wxTimer guard;
        // Ends a prompt that nobody answered after five seconds, so a wrong answer shows up as a
        // failed test instead of one that hangs in the modal loop.
        guard.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            if (auto* prompt = ModalDialogOf<zdxUpdateActiveSession>())
                prompt->EndModal(kTimedOut);
        });
        guard.StartOnce(5000);
        // Queued before the click, because the click does not return while the prompt is open: the
        // prompt's own event loop runs this and answers it. If no prompt comes, asked stays false.
        wxTheApp->CallAfter([&] {
            auto* prompt = ModalDialogOf<zdxUpdateActiveSession>();
            if (!prompt)
                return;
            asked = true;
            Click(*prompt, choice);
            Click(*prompt, wxID_OK);
        });
        Click(*Dialog(), button);
        // Without a prompt the queued call has not run yet. It refers to this function's locals,
        // so it has to run before they go.
        wxTheApp->ProcessPendingEvents();
        return asked;
    }
    // Walks down from the root, one label for each level, comparing the whole text. A label that
    // is not found gives an invalid item, which callers test with IsOk().
    wxTreeItemId TreeItem(const std::vector<wxString>& labels)
    {
        wxTreeCtrl& tree = *Dialog()->Tree();
        wxTreeItemId item = tree.GetRootItem();
        for (const wxString& label : labels) {
            wxTreeItemIdValue cookie;
            wxTreeItemId child = tree.GetFirstChild(item, cookie);
            while (child.IsOk() && tree.GetItemText(child) != label)
                child = tree.GetNextChild(item, cookie);
            if (!child.IsOk())
                return child;
            item = child;
        }
        return item;
    }
    // The selected tab of one notebook. Pages can nest notebooks, so a place three levels deep in
    // the tree is checked with two of these.
    int Tab(int notebook) { return Control<wxNotebook>(notebook).GetSelection(); }

    zdxSessionPage& TextSession()
    {
        return SessionCommands::Open(
            3, {"alpha\nBeta\ngamma\nDELTA\nepsilon\n", "alpha\nbeta\ngamma\ndelta\nzeta\n"});
    }
};

TEST_F(PreferencesGui, TheTreeHasThreeLevelsAndFollowsTheBook)
{
    Configuration& dialog = Open();
    EXPECT_EQ(dialog.Book()->GetPageCount(), 12u);
    wxTreeCtrl& tree = *dialog.Tree();
    // Counts direct children only, one for each page of the book.
    EXPECT_EQ(tree.GetChildrenCount(tree.GetRootItem(), false), 12u);
    const wxTreeItemId misc = TreeItem({"Display", "Folder", "Miscellaneous"});
    ASSERT_TRUE(misc.IsOk());
    EXPECT_TRUE(TreeItem({"Find Duplicates", "Columns"}).IsOk());
    EXPECT_TRUE(TreeItem({"Compare", "Binary"}).IsOk());
    // A first opening without a compare window: Compare, tab Text.
    EXPECT_EQ(tree.GetSelection(), TreeItem({"Compare", "Text"}));
    EXPECT_EQ(dialog.Book()->GetSelection(), 0);

    // A third-level item has to set three things: page 3 of the book, the tab in that page's
    // notebook, and the tab in the notebook nested inside it.
    tree.SelectItem(misc);
    EXPECT_EQ(dialog.Book()->GetSelection(), 3);
    EXPECT_EQ(Tab(11053), 1);
    EXPECT_EQ(Tab(11083), 1);
    EXPECT_TRUE(tree.IsExpanded(TreeItem({"Display"})));
    EXPECT_TRUE(tree.IsExpanded(TreeItem({"Display", "Folder"})));

    // An item chosen at the top level opens its page on the first tab.
    tree.SelectItem(TreeItem({"Ignore Options"}));
    EXPECT_EQ(dialog.Book()->GetSelection(), 1);
    EXPECT_EQ(Tab(11038), 0);

    // The icon list selects the page's item and leaves the page's tab as it was.
    dialog.Book()->SetSelection(3);
    EXPECT_EQ(tree.GetSelection(), TreeItem({"Display"}));
    EXPECT_EQ(Tab(11053), 1);
}

// At the size it opens with, the page list shows every page whole, and a click on any
// page's label, as the mouse makes it, opens that page.
TEST_F(PreferencesGui, EveryPageOfTheListIsShownWholeAndOpensOnAClick)
{
    Configuration& dialog = Open();
    wxListView& list = *dialog.Book()->GetListView();
    // The list places its items when idle, and takes clicks only then.
    ASSERT_TRUE(PumpUntil([&] {
        // Both calls are needed: wxYield handles the waiting events and ProcessIdle does the idle
        // work that lays out the list.
        wxYield();
        wxTheApp->ProcessIdle();
        return list.IsShownOnScreen() && list.GetClientSize().x > 100;
    }));
    const wxRect client(list.GetClientSize());
    wxClientDC dc(&list);
    dc.SetFont(list.GetFont());
    // Page 0 is open at the start, so the round begins at the far end and reaches no page that is
    // already showing. A selection that matches afterwards can only come from the click.
    for (int page : {11, 10, 9, 8, 7, 0, 5}) {
        SCOPED_TRACE(list.GetItemText(page));
        wxRect item;
        wxRect label;
        ASSERT_TRUE(list.GetItemRect(page, item));
        ASSERT_TRUE(list.GetItemRect(page, label, wxLIST_RECT_LABEL));
        EXPECT_TRUE(client.Contains(item)) << item.GetRight() << " past " << client.GetRight();
        // The label's rectangle must be at least as wide as its text, or the name would be cut
        // short even though the item itself fits.
        EXPECT_GE(label.GetWidth(), dc.GetTextExtent(list.GetItemText(page)).x);
        // The items live on the list's inner window, which takes the mouse.
        wxWindow& items = *list.GetChildren().front();
        for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent click(type);
            // Near the lower edge of the item, where the label is, rather than on the picture.
            // Press and release are both sent, as a mouse sends them.
            click.SetPosition(wxPoint(item.x + item.width / 2, item.GetBottom() - 5));
            click.SetEventObject(&items);
            items.HandleWindowEvent(click);
        }
        EXPECT_EQ(dialog.Book()->GetSelection(), page);
    }

    // With the tree beside it the dialog stays on the screen, buttons and all.
    const bool treeShown = dialog.Tree()->IsShown();
    if (!treeShown)
        Click(dialog, 11166);
    const wxRect screen = wxDisplay(0u).GetClientArea();
    EXPECT_TRUE(screen.Contains(dialog.GetRect())) << dialog.GetRect().GetRight();
    const wxRect ok = dialog.FindWindow(wxID_OK)->GetRect();
    // The button's rectangle is relative to its parent and the dialog's is in screen coordinates,
    // so the two are checked against different areas.
    EXPECT_TRUE(wxRect(dialog.GetClientSize()).Contains(ok)) << ok.GetRight();
    if (!treeShown)
        Click(dialog, 11166);
}

// Every page has its own picture in the page book, and the tree button shows which way
// a click moves the tree.
TEST_F(PreferencesGui, EachPageShowsItsPictureAndTheTreeButtonFollowsTheTree)
{
    Configuration& dialog = Open();
    wxImageList* images = dialog.Book()->GetImageList();
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(images->GetImageCount(), 12);
    // What an unknown name yields. A page without a picture of its own would get this on both
    // sides of the comparison below and pass it, so it is ruled out separately.
    const std::string placeholder = Pixels(GetBitmapFromName(wxS("no such picture")));
    std::set<std::string> seen;
    for (int page = 0; page < 12; ++page) {
        const wxBitmap shown = images->GetBitmap(page);
        EXPECT_EQ(shown.GetSize(), wxSize(32, 32)) << page;
        EXPECT_EQ(dialog.Book()->GetPageImage(page), page);
        wxListItem item;
        item.SetId(page);
        // GetItem fills in only the fields named by the mask, for the row given by the id; both
        // are set beforehand.
        item.SetMask(wxLIST_MASK_IMAGE);
        ASSERT_TRUE(dialog.Book()->GetListView()->GetItem(item));
        EXPECT_EQ(item.GetImage(), page);
        const std::string pixels = Pixels(shown);
        EXPECT_EQ(pixels, Pixels(zdBmpProvider::GetBmp32(ZDBMP_ID(page), kIconNormal))) << page;
        EXPECT_NE(pixels, placeholder) << page;
        seen.insert(pixels);
    }
    // Twelve different strings: no two pages share a picture.
    EXPECT_EQ(seen.size(), 12u);

    auto& button = Control<wxButton>(11166);
    const std::string treeShown = Pixels(zdBmpProvider::GetBmp16(ZDBMP_TREE_SHOWN, kIconNormal));
    const std::string treeHidden = Pixels(zdBmpProvider::GetBmp16(ZDBMP_TREE_HIDDEN, kIconNormal));
    EXPECT_EQ(zdBmpProvider::GetBmp16(ZDBMP_TREE_SHOWN, kIconNormal).GetSize(), wxSize(16, 16));
    EXPECT_NE(treeShown, treeHidden);
    EXPECT_NE(treeShown, placeholder);
    const bool treeWasShown = dialog.Tree()->IsShown();
    // Checks the state first and clicks afterwards, so the button is seen as found, after one
    // click and after two.
    for (bool shown : {treeWasShown, !treeWasShown, treeWasShown}) {
        EXPECT_EQ(dialog.Tree()->IsShown(), shown);
        EXPECT_EQ(Pixels(button.GetBitmap()), shown ? treeShown : treeHidden) << shown;
        Click(dialog, 11166);
    }
}

// The first opening in a run shows the tab of the active window's kind.
TEST_F(PreferencesGui, ABinarySessionOpensOnTheBinaryTab)
{
    // Switched before the dialog opens, because the tab is chosen at the opening.
    frame->ActiveSessionPage()->SwitchCompareMode(5);
    Configuration& dialog = Open();
    EXPECT_EQ(dialog.Book()->GetSelection(), 0);
    EXPECT_EQ(Tab(11003), 1);
    EXPECT_EQ(dialog.Tree()->GetSelection(), TreeItem({"Compare", "Binary"}));
}

// Locked remote-file boxes cannot be changed, yet OK writes their values.
TEST_F(PreferencesGui, TheRemoteFilesLockDisablesTheFtpBoxes)
{
    // Both values are set before opening, since the dialog fills its boxes from the settings at
    // that point.
    sandbox.Settings().m_locksFtp = true;
    sandbox.Settings().m_ftpShowCRCNSMsg = 3;
    Open();
    for (int id : {11151, 11152, 10008, 11153, 11154})
        EXPECT_FALSE(Dialog()->FindWindow(id)->IsEnabled()) << id;
    // The stored 3 shows as a tick, and a tick is written back as 1. The box carries only on or
    // off, so OK does not keep the original number, even though the lock kept the user from
    // touching it.
    EXPECT_TRUE(Control<wxCheckBox>(11154).GetValue());
    Click(*Dialog(), 11104);
    Press(wxID_OK);
    EXPECT_EQ(sandbox.Settings().m_ftpShowCRCNSMsg, 1);
}

TEST_F(PreferencesGui, ApplyIsOffAtOpeningAndOnAfterAChange)
{
    Open();
    EXPECT_FALSE(ApplyEnabled());
    Click(*Dialog(), 11104);
    EXPECT_TRUE(ApplyEnabled());
    // The second click returns the box to its opening state, yet Apply stays on: the dialog notes
    // that something was edited and does not compare values.
    Click(*Dialog(), 11104);
    EXPECT_TRUE(ApplyEnabled());
    Press(wxID_APPLY);
    EXPECT_FALSE(ApplyEnabled());
    // Typing counts as an edit as well, and Apply comes on again after having been used.
    Type(11114, "yyyy");
    EXPECT_TRUE(ApplyEnabled());
}

TEST_F(PreferencesGui, EscapeCancelsReturnConfirmsAndTheNextOpeningShowsThePageLeft)
{
    Configuration& dialog = Open();
    Click(dialog, 11104); // "Show progress" off
    dialog.Tree()->SelectItem(TreeItem({"Compare", "Binary"}));
    EXPECT_TRUE(PressKey(dialog, WXK_ESCAPE));
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_TRUE(sandbox.Settings().m_showProgressWhileComparingFiles);
    // Cancel drops the edit but still stores the place: page 0, Compare, with its second tab,
    // Binary.
    EXPECT_EQ(sandbox.Settings().m_lastActiveCfgPage, 0);
    EXPECT_EQ(sandbox.Settings().m_lastConfigSubPage, 1);

    // The same object comes back. It must therefore reload its controls from the settings, or the
    // edit that was cancelled would still be there.
    EXPECT_EQ(&Open(), &dialog);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_TRUE(Control<wxCheckBox>(11104).GetValue()); // the unapplied edit is gone
    EXPECT_EQ(Tab(11003), 1);
    dialog.Tree()->SelectItem(TreeItem({"Backup & Save"}));
    Click(dialog, 11104);
    EXPECT_TRUE(PressKey(dialog, WXK_RETURN));
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(dialog.IsShown());
    // Return works as OK: the edit made on the first page is written although another page is in
    // front, and that page is remembered as 7.
    EXPECT_FALSE(sandbox.Settings().m_showProgressWhileComparingFiles);
    EXPECT_EQ(sandbox.Settings().m_lastActiveCfgPage, 7);

    Open();
    EXPECT_EQ(dialog.Book()->GetSelection(), 7);
    EXPECT_EQ(dialog.Tree()->GetSelection(), TreeItem({"Backup & Save"}));
}

TEST_F(PreferencesGui, AZeroTabStopIsRefusedAndWritesNothing)
{
    Open();
    Click(*Dialog(), 11104);
    // The tick box above is a valid edit, the zero is not. One refused value holds back the whole
    // Apply, so the setting behind the box keeps its old value and Apply stays on.
    Type(11009, "0");
    prompts.AnswerBox(zdxANSWER_OK);
    Press(wxID_APPLY);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Tab stop value should be greater than 0.");
    EXPECT_TRUE(sandbox.Settings().m_showProgressWhileComparingFiles);
    EXPECT_TRUE(ApplyEnabled());
    Type(11047, "-3");
    // Repairs the first field, so the second box must be about the other one. OK is refused in the
    // same way: the dialog stays open and the good tab stop of 4 is not stored either, leaving 2.
    Type(11009, "4");
    prompts.AnswerBox(zdxANSWER_OK);
    Press(wxID_OK);
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_TRUE(prompts.boxes[1].text.Contains("beginning of file")) << prompts.boxes[1].text;
    EXPECT_TRUE(Dialog()->IsShown());
    EXPECT_EQ(sandbox.Settings().m_tabStopValue, 2);
}

// Ignoring case reaches the active session only when the user says so; its Go is
// then enabled and gives GNU diff -i's counts.
TEST_F(PreferencesGui, AChangedDefaultReachesTheSessionsTheUserChooses)
{
    zdxSessionPage& page = TextSession();
    // Turned off by hand, so that finding it on later shows that the update of the session did it.
    page.EnableGoButton(false);
    Open();
    Click(*Dialog(), 11041);
    EXPECT_TRUE(Press(wxID_APPLY, kNone));
    EXPECT_EQ(page.Settings().ignore.m_ignoreCase, 0);
    EXPECT_FALSE(page.IsButtonGoEnabled());
    // The default itself has changed; only the open session was left out.
    EXPECT_TRUE(sandbox.Settings().m_ignoreCaseWhileComparingText);

    // The default is put back and changed once more, because the question about open sessions
    // comes with a changed default.
    Click(*Dialog(), 11041);
    Press(wxID_APPLY, kNone);
    Click(*Dialog(), 11041);
    EXPECT_TRUE(Press(wxID_APPLY, kActive));
    EXPECT_EQ(page.Settings().ignore.m_ignoreCase, 1);
    EXPECT_TRUE(page.IsButtonGoEnabled());
    wxWindow* go = page.GoButton();
    ASSERT_NE(go, nullptr);
    // Sent to the Go control as a tool event, the way a click arrives, so the comparison runs
    // through the button's own handler.
    wxCommandEvent click(wxEVT_TOOL, zdMDIChildFrame::kGoId);
    click.SetEventObject(go);
    go->GetEventHandler()->ProcessEvent(click);
    ASSERT_TRUE(Finished(page));
    // The expected numbers come from GNU diff on the same two files, not from the program under
    // test.
    const zdPlatform::ProcessOutput diff =
        zdPlatform::RunProcess({"/usr/bin/diff", "-i", paths[0], paths[1]});
    // Matches diff's change headers, such as 5c5. Here diff -i prints that header, "< epsilon" and
    // "> zeta", so the counts are 1 block and 1 : 1 lines.
    static const std::regex kHeader("^[0-9]+(,[0-9]+)?[acd][0-9]+(,[0-9]+)?$");
    int blocks = 0, linesA = 0, linesB = 0;
    for (const std::string& line : diff.out) {
        blocks += std::regex_match(line, kHeader) ? 1 : 0;
        linesA += line.rfind("< ", 0) == 0 ? 1 : 0;
        linesB += line.rfind("> ", 0) == 0 ? 1 : 0;
    }
    // Stops here if diff did not run or its output was not understood; zero counts would otherwise
    // go into the expected text.
    ASSERT_EQ(blocks, 1);
    EXPECT_EQ(page.DifferenceSummary(),
              wxString::Format("Pair [ 1 - 2 ] - %d Block(s) diff   %d : %d Line(s) diff", blocks,
                               linesA, linesB));
}

TEST_F(PreferencesGui, AllOpenSessionsTakeTheDefaultWhenChosen)
{
    TextSession();
    zdxSessionPage* second = frame->NewSession(3);
    ASSERT_NE(second, nullptr);
    Open();
    Click(*Dialog(), 11042); // ignore white space
    EXPECT_TRUE(Press(wxID_APPLY, kAll));
    // Goes through every open session, including those that were not in front when Apply was
    // pressed.
    for (zdxSessionPage* page : frame->Sessions())
        EXPECT_EQ(page->Settings().ignore.m_ignoreWhiteSpace, 1);
}

// "Decimal offset" stays out of an open binary window told "defaults only". Applied to
// every open session, which queues no refresh, it reaches the active window's two views
// at once: each paints all it shows again, now with decimal offsets.
TEST_F(PreferencesGui, TheActiveBinaryWindowRepaintsItsViewsAfterApply)
{
    frame->Show(); // a hidden window never paints
    // Forty bytes against forty-one, so both views have content and the files differ at the end.
    const std::string bytes(40, 'a');
    zdxSessionPage& page = SessionCommands::Open(5, {bytes, bytes + "b"});
    ASSERT_EQ(page.BinarySession()->OffsetRadix(), 16);
    Open();
    // Defaults only: the open window keeps its own copy.
    Click(*Dialog(), 11017);
    EXPECT_TRUE(Press(wxID_APPLY, kNone));
    EXPECT_EQ(page.BinarySession()->OffsetRadix(), 16);
    // Lets paints that are already due go by before the handlers below are bound, so that they do
    // not count as an answer to the next Apply.
    wxYield();
    wxRegion painted[2];
    for (int pane = 1; pane <= 2; ++pane) {
        zdxBinaryCtrl* view = page.BinaryFrame(pane)->GetBinaryListCtrl();
        ASSERT_NE(view, nullptr);
        view->Bind(wxEVT_PAINT, [&painted, pane, view](wxPaintEvent& event) {
            // The update region is valid only during the paint event, so it is collected here.
            // Skip lets the view's own handler draw as usual.
            painted[pane - 1].Union(view->GetUpdateRegion());
            event.Skip();
        });
    }
    Click(*Dialog(), 11041); // another default, so the question comes again
    EXPECT_TRUE(Press(wxID_APPLY, kAll));
    EXPECT_EQ(page.BinarySession()->OffsetRadix(), 10);
    // What is left of the view after taking away the parts painted so far. Painting may come in
    // several pieces; an empty rest means the whole view was drawn again.
    auto unpainted = [&](int pane) {
        wxRegion left(wxRect(page.BinaryFrame(pane)->GetBinaryListCtrl()->GetClientSize()));
        left.Subtract(painted[pane - 1]);
        return left;
    };
    EXPECT_TRUE(PumpUntil(
        [&] {
            wxYield();
            return unpainted(1).IsEmpty() && unpainted(2).IsEmpty();
        },
        3))
        << unpainted(1).GetBox().GetWidth() << " " << unpainted(2).GetBox().GetWidth();
}

// A synchronisation keeps the copies it took when it opened; the update of open sessions
// gives it the log and re-sync values again, and leaves the other two notices as they were.
TEST_F(PreferencesGui, ASynchronisationTakesItsValuesOnlyThroughTheUpdateOfOpenSessions)
{
    // Set before the session opens, because the session copies its values then. An unusual number
    // makes it easy to see later whether the copy was overwritten.
    sandbox.Settings().m_syncChildrenPrompt = 9;
    const std::string a = files.File("a");
    const std::string b = files.File("b");
    ASSERT_EQ(::mkdir(a.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(b.c_str(), 0700), 0);
    FolderSessionOf(a, b);
    zdxSessionPage& page = *frame->ActiveSessionPage();
    page.SwitchCompareMode(7);
    ASSERT_NE(page.FolderSession(), nullptr);
    // A reference, so the checks further down see the session's values as they are at that moment.
    const SyncSessionOptions& copy = page.FolderSession()->SyncOptions();
    EXPECT_FALSE(copy.showLog);
    EXPECT_EQ(copy.childrenPrompt, 9u);
    EXPECT_EQ(copy.reSyncPrompt, 1u);

    Open();
    for (int box : {11173, 11031, 11032, 11041}) // log on, re-sync and children off, case
        Click(*Dialog(), box);
    EXPECT_TRUE(Press(wxID_APPLY, kNone));
    // The default is stored at once, while the open session goes on with the values it started
    // with.
    EXPECT_TRUE(sandbox.Settings().m_syncShowLogInOutWnd);
    EXPECT_FALSE(copy.showLog);
    EXPECT_EQ(copy.reSyncPrompt, 1u);

    // Changed again just to bring the question back. The three synchronisation boxes stay as they
    // were clicked before and reach the session only now.
    Click(*Dialog(), 11041);
    EXPECT_TRUE(Press(wxID_APPLY, kActive));
    EXPECT_TRUE(copy.showLog);
    EXPECT_EQ(copy.reSyncPrompt, 0u);
    // The children prompt was switched off in the dialog too, but the update does not touch it, so
    // the 9 from the opening is still there.
    EXPECT_EQ(copy.childrenPrompt, 9u);
}

// What reads each setting sees the new value after Apply, without a restart; the rows
// nothing reads yet are stored only, and reach the file.
TEST_F(PreferencesGui, EachSettingReachesItsReaderAtApply)
{
    zdxSessionPage& page = TextSession();
    Open();
    // The backup row types this path with a slash at the end and expects it to be stored without
    // one.
    const std::string backups = files.File("backups");
    ASSERT_EQ(::mkdir(backups.c_str(), 0700), 0);
    // One setting: its name for the failure message, the edit made in the dialog, and a question
    // to the place that reads the setting.
    struct Row
    {
        const char* setting;
        std::function<void()> edit;
        std::function<bool()> seen;
    };
    // The id is captured by value, as the function returned here runs long after flip itself has
    // finished.
    auto flip = [this](int id) { return [this, id] { Click(*Dialog(), id); }; };
    const zdConfig& s = sandbox.Settings();
    // The rows run in order on one open dialog, so the changes add up. Display values such as the
    // tab stop reach the open session even when the prompt is answered with none. Ignoring case
    // does not, so that row opens a new session and looks there.
    const Row rows[] = {
        {"Show Sessions Tab on the Top", flip(11108),
         [&] { return (frame->SessionNotebook()->GetWindowStyleFlag() & wxAUI_NB_BOTTOM) != 0; }},
        {"TabStopValue", [&] { Type(11009, "5"); }, [&] { return page.Settings().tabStop == 5; }},
        {"Show Line Numbers", flip(11012), [&] { return page.Settings().textLineNumbers == 0; }},
        {"ShowTabs", flip(11008), [&] { return page.Settings().showTabsAndSpaces == 1; }},
        {"ShowLineTerminators", flip(11091),
         [&] { return page.Settings().showLineTerminators == 1; }},
        {"Show Active Line Window", flip(11006),
         [] { return SettingFlag("Show Active Line Window", false); }},
        {"Show Message if file is changed outside", flip(11124),
         [] { return !SettingFlag("Show Message if file is changed outside", true); }},
        {"Show Message if file does not exist", flip(11125),
         [] { return !SettingFlag("Show Message if file does not exist", true); }},
        {"ScrollableMap", [&] { Choose(11005, 0); },
         [] { return !SettingFlag("ScrollableMap", true); }},
        {"Set Date and Time Format", [&] { Type(11114, "yyyy-MM-dd"); },
         [] { return ReportSettingsFromConfig().dateTimeFormat == "yyyy-MM-dd"; }},
        {"Specify Output Formats", [&] { Choose(11132, 1); },
         [] { return ReportSettingsFromConfig().format == 1; }},
        {"SaveResultinUnicode", flip(11129), [] { return !ReportSettingsFromConfig().unicode; }},
        {"Merge Buttons on Splitter", flip(11010), [&] { return !s.m_mergeButtonsOnSplitter; }},
        {"Ignore Case while comparing Text", flip(11041),
         [&] { return frame->NewSession(3)->Settings().ignore.m_ignoreCase == 1; }},
        {"Show Preview File", flip(11099),
         [&] {
             // The preview pane may not have been created; the frame's own flag is checked in
             // either case, and the pane's tick box only when there is one.
             return frame->GetFilePreviewAutoHide() &&
                    (!frame->PreviewPane() || frame->PreviewPane()->ShowAutoCheck()->GetValue());
         }},
        {"Merge backup path", [&] { Type(10006, backups + "/"); },
         [&] { return s.m_mergeBackupPath == wxString::FromUTF8(backups); }},
        {"AvoidDownload", flip(10008), [&] { return s.m_avoidDownload; }},
        // Stored only: nothing reads these yet.
        {"FTPUseCRC", flip(11153), [&] { return s.m_ftpUseCRC == 1; }},
        {"FTPShowCRCNSMsg", flip(11154), [&] { return s.m_ftpShowCRCNSMsg == 8; }},
        {"FindDuplicate/Version", flip(12008), [&] { return !s.m_findDuplicateVersion; }},
        {"MinimizeToSystemTray", flip(11200), [&] { return s.m_minimizeToSystemTray; }},
        {"Scan on refresh only", flip(11107), [&] { return !s.m_scanOnRefreshOnly; }},
        {"Enable Stripes in Comparison", flip(11100),
         [&] { return !s.m_enableStripesInComparison; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.setting);
        // The file has to change with each Apply. Settings held in memory until the program closes
        // would pass the reader's check but fail this one.
        const std::string before = TempDir::ReadFile(sandbox.MainFile());
        row.edit();
        Press(wxID_APPLY, kNone);
        EXPECT_TRUE(row.seen());
        EXPECT_NE(TempDir::ReadFile(sandbox.MainFile()), before) << "not flushed";
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

// Settings nothing else reads keep what the file holds through an OK, offered or not.
TEST_F(PreferencesGui, SettingsNothingElseReadsKeepTheirValuesThroughOk)
{
    zdConfig& s = sandbox.Settings();
    // Values are set before the opening, so the dialog has to load them and hand the same ones
    // back. The click further down is on an unrelated box.
    s.m_avoidDownload = true;
    s.m_scanOnRefreshOnly = false;
    s.m_minimizeToSystemTray = true;
    s.m_enableSeperatorsInFolderComparison = false;
    Open();
    Click(*Dialog(), 11104);
    Press(wxID_OK);
    EXPECT_TRUE(s.m_avoidDownload);
    EXPECT_FALSE(s.m_scanOnRefreshOnly);
    EXPECT_TRUE(s.m_minimizeToSystemTray);
    EXPECT_FALSE(s.m_enableSeperatorsInFolderComparison);
    const std::string written = TempDir::ReadFile(sandbox.MainFile());
    // The file is checked as well as the settings object, since an OK writes both.
    EXPECT_NE(written.find("AvoidDownload=true"), std::string::npos) << written;
    EXPECT_NE(written.find("MinimizeToSystemTray=true"), std::string::npos) << written;
}

TEST_F(PreferencesGui, SessionTabsMoveToTheBottomAndBackAtOnce)
{
    Open();
    wxAuiNotebook* notebook = frame->SessionNotebook();
    Click(*Dialog(), 11108);
    Press(wxID_APPLY);
    // The first move is made with Apply and the second with OK; both must act on the open window.
    // The style must hold one of the two flags, so the way back checks that the bottom flag is
    // gone.
    EXPECT_TRUE(notebook->GetWindowStyleFlag() & wxAUI_NB_BOTTOM);
    Click(*Dialog(), 11108);
    Press(wxID_OK);
    EXPECT_TRUE(notebook->GetWindowStyleFlag() & wxAUI_NB_TOP);
    EXPECT_FALSE(notebook->GetWindowStyleFlag() & wxAUI_NB_BOTTOM);
}

// Tabs moved to the bottom stay there in the next run's window.
TEST_F(PreferencesGui, SessionTabsStartWhereTheyWereLeft)
{
    Open();
    Click(*Dialog(), 11108);
    Press(wxID_OK);
    ASSERT_TRUE(frame->Close());
    // wxWidgets destroys a closed top-level window during idle work. Without this the old window
    // could still be there when the next one is asked for.
    wxTheApp->ProcessIdle();
    // Kept in the fixture's member, so that the code after this uses the new window and not the
    // closed one.
    frame = ZandolinXFrame::GetInstance(true, false, false);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->SessionNotebook()->GetWindowStyleFlag() & wxAUI_NB_BOTTOM);
    EXPECT_FALSE(frame->SessionNotebook()->GetWindowStyleFlag() & wxAUI_NB_TOP);
}

// The confirmed set waits for Apply; after it, a later Apply does not bring it back
// over toolbar changes made meanwhile.
TEST_F(PreferencesGui, CustomizedToolbarsAreAppliedOnce)
{
    Open();
    bool ran = false;
    // Queued before the click that opens the toolbar dialog: that click returns only when the
    // dialog closes, and its event loop runs this. The flag ran shows that it did.
    wxTheApp->CallAfter([&] {
        auto* dialog = ModalDialogOf<ToolBarConfig>();
        ASSERT_NE(dialog, nullptr);
        ran = true;
        static_cast<wxTextCtrl*>(dialog->FindWindow(ToolBarConfig::ID_NEW_TOOLBAR_TEXT))
            ->ChangeValue("Mine");
        Click(*dialog, ToolBarConfig::ID_ADD_TOOLBAR);
        Click(*dialog, wxID_OK);
    });
    Click(*Dialog(), 11134);
    ASSERT_TRUE(ran);
    // The inner OK only hands the set to Preferences, which turns Apply on. The frame still has
    // its three toolbars until Apply makes it four.
    EXPECT_EQ(frame->ToolbarManager()->Toolbars().size(), 3u);
    EXPECT_TRUE(ApplyEnabled());
    Press(wxID_APPLY);
    EXPECT_EQ(frame->ToolbarManager()->Toolbars().size(), 4u);
    EXPECT_NE(frame->GetMenuBar()->FindMenuItem("View", "Mine"), wxNOT_FOUND);

    wxTheApp->CallAfter([&] {
        auto* dialog = ModalDialogOf<ToolBarConfig>();
        ASSERT_NE(dialog, nullptr);
        Click(*dialog, ToolBarConfig::ID_DEFAULTS);
        Click(*dialog, wxID_OK);
    });
    // Opens the same dialog from the main window, without Preferences in between, so the defaults
    // take effect at once and the added toolbar goes.
    Command(15350);
    ASSERT_EQ(frame->ToolbarManager()->Toolbars().size(), 3u);
    // An unrelated edit and another Apply. Had the dialog kept the confirmed set, "Mine" would
    // come back here and the count would be four.
    Click(*Dialog(), 11104);
    Press(wxID_APPLY);
    EXPECT_EQ(frame->ToolbarManager()->Toolbars().size(), 3u);
}

// "Customize &Menus" opens the menu configuration; its OK rebuilds the menu bar.
TEST_F(PreferencesGui, TheMenusButtonOpensTheMenuConfiguration)
{
    Open();
    const size_t menus = frame->GetMenuBar()->GetMenuCount();
    bool ran = false;
    wxTheApp->CallAfter([&] {
        auto* dialog = ModalDialogOf<MenuBarCfg>();
        ASSERT_NE(dialog, nullptr);
        ran = true;
        auto& tree = *static_cast<wxTreeCtrl*>(dialog->FindWindow(MenuBarCfg::ID_MENU_TREE));
        // The root is selected so that the new menu is added at the top level, as a menu of the
        // bar.
        tree.SelectItem(tree.GetRootItem());
        Click(*dialog, MenuBarCfg::ID_ADD_MENU);
        // Adding a menu starts editing its label, so the edit field exists only now. Passing false
        // to EndEditLabel accepts the text; true would discard it.
        wxTextCtrl* edit = tree.GetEditControl();
        ASSERT_NE(edit, nullptr);
        edit->SetValue("&Mine");
        tree.EndEditLabel(tree.GetSelection(), false);
        // Lets the end of the edit be handled before OK reads the tree.
        wxTheApp->ProcessPendingEvents();
        Click(*dialog, MenuBarCfg::ID_OK);
    });
    Click(*Dialog(), 11135);
    ASSERT_TRUE(ran);
    // No Apply is pressed: the menu bar changes with the inner OK, and Preferences stays open
    // behind it.
    EXPECT_EQ(frame->GetMenuBar()->GetMenuCount(), menus + 1);
    EXPECT_NE(frame->GetMenuBar()->FindMenu("Mine"), wxNOT_FOUND);
    EXPECT_TRUE(Dialog()->IsShown());
}

// The timer renders the pattern for the current instant, once a second.
TEST_F(PreferencesGui, TheDatePreviewTicks)
{
    Open();
    Type(11114, "HH:mm:ss");
    // The button puts the typed pattern to use in the preview field. The pattern shows seconds, so
    // two ticks cannot give the same text.
    Click(*Dialog(), 11115); // "Left"
    wxTextCtrl& preview = Control<wxTextCtrl>(11120);
    static const std::regex kTime("[0-9]{2}:[0-9]{2}:[0-9]{2}");
    EXPECT_TRUE(std::regex_match(preview.GetValue().ToStdString(), kTime)) << preview.GetValue();
    const wxString first = preview.GetValue();
    // Timer events need the toolkit's loop.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    while (preview.GetValue() == first && std::chrono::steady_clock::now() < end) {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_NE(preview.GetValue(), first);
    EXPECT_TRUE(std::regex_match(preview.GetValue().ToStdString(), kTime)) << preview.GetValue();
    // Another button puts the standard pattern back in the pattern field, replacing what was
    // typed.
    Click(*Dialog(), 11119);
    EXPECT_EQ(Control<wxTextCtrl>(11114).GetValue(), "ddd MMM dd hh:mm:ss tt yyyy");
}

// The settings stay in effect; the user is told the file could not be written.
TEST_F(PreferencesGui, AFailedFlushIsTold)
{
    Open();
    const std::string file = sandbox.MainFile();
    // A folder with something in it takes the file's place. It can be neither opened for writing
    // nor replaced by a rename, and this holds for root too, unlike a file without write
    // permission.
    ASSERT_EQ(::unlink(file.c_str()), 0);
    ASSERT_EQ(::mkdir(file.c_str(), 0700), 0);
    TempDir::WriteFile(file + "/keep", "x");
    Click(*Dialog(), 11104);
    prompts.AnswerBox(zdxANSWER_OK);
    Press(wxID_APPLY);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.Contains(wxString::FromUTF8(file))) << prompts.boxes[0].text;
    // The failure concerns only the file; the new value is already in force in the running
    // program.
    EXPECT_FALSE(sandbox.Settings().m_showProgressWhileComparingFiles);
    ::unlink((file + "/keep").c_str());
    ::rmdir(file.c_str());
}

} // namespace
