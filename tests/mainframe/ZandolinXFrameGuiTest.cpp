// The main window in this process: its command rows, the session limit, and workers'
// blocking requests answered on the user-interface thread, with every box answered
// through the prompt service.
#include "MainFrameFixture.h"
#include "ParsedCommandLine.h"

#include "ORVThemes/WidgetSnapshot.h"
#include "aui/zdAuiPaneNames.h"
#include "aui/zdAuiPaneState.h"
#include "mainframe/CZDx_OrvIntegration.h"
#include "mainframe/zdxCmdLineProcessor.h"
#include "mainframe/zdxSessionPage.h"
#include "sessions/zdSessionDetails.h"
#include "support/TempDir.h"
#include "support/ToolkitKeyPress.h"

#include <wx/aui/auibook.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include <future>

#include <sys/stat.h>

TEST_F(MainFrame, OpensOneFirstTextSessionUnderTheUsersMenuBar)
{
    ASSERT_EQ(frame->Sessions().size(), 1u);
    EXPECT_EQ(frame->ActiveSessionPage()->Details().m_nCompareMode, 3);
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->FindMenu("File"), wxNOT_FOUND);
    EXPECT_NE(bar->FindItem(30055), nullptr); // Session > New > Text
}

// The side and bottom panes start parked on the auto-hide bars, so a first session gets
// nearly the whole frame instead of what the docked panes leave of it.
TEST_F(MainFrame, ItsPanesStartOnTheAutoHideBarsAndTheSessionsTakeTheRoom)
{
    zdAuiManager& manager = frame->DockManager();
    for (const char* name : {zdAui::panePlacesSessions, zdAui::paneFilePreview,
                             zdAui::paneLegendFilters, zdAui::paneOutputWindow}) {
        const wxAuiPaneInfo& pane = manager.GetPane(name);
        ASSERT_TRUE(pane.IsOk()) << name;
        EXPECT_TRUE(zdAui::IsAutoHide(pane)) << name;
    }
    frame->Layout();
    manager.Update();
    wxYield();
    const wxSize client = frame->GetClientSize();
    const wxSize sessions = manager.GetPane(zdAui::paneDocumentClient).window->GetSize();
    EXPECT_GE(sessions.x, client.x - 80);
    EXPECT_GE(sessions.y, client.y - 120);
}

// The secure-delete and encryption commands hand the user's file to a product that
// is not installed here: each shows the product's page and the file stays.
TEST_F(MainFrame, SecureStoreCommandsShowTheToolsPageAndDeleteNothing)
{
    TempDir files;
    const std::string path = files.File("secret.txt");
    TempDir::WriteFile(path, "keep me\n");
    frame->ActiveSessionPage()->SessionDetails().SetSidePath(1, path);
    std::vector<int> pages;
    CZDx_OrvIntegration::SetPageShower([&](int kind, bool) { pages.push_back(kind); });
    for (int id : {30225, 30262, 30267})
        Command(id);
    CZDx_OrvIntegration::SetPageShower({});
    EXPECT_EQ(pages, std::vector<int>(3, CZDx_OrvIntegration::kPageSecureDelete));
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(TempDir::ReadFile(path), "keep me\n");
}

// File > FTP > Browse... shows the remote browser, the same one on every request.
TEST_F(MainFrame, BrowseShowsTheRemoteBrowser)
{
    const auto browser = [] {
        for (wxWindow* window : wxTopLevelWindows)
            if (window->GetLabel() == "Browser")
                return window;
        return static_cast<wxWindow*>(nullptr);
    };
    Command(30777);
    wxWindow* shown = browser();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsShown());
    shown->Hide();
    Command(30777);
    EXPECT_EQ(browser(), shown);
    EXPECT_TRUE(shown->IsShown());
    EXPECT_TRUE(prompts.boxes.empty());
}

// An id no handler takes does nothing, and so does a command that acts in text sessions
// only, given in a binary one; a merge given in a folder session with no row selected
// copies nothing.
TEST_F(MainFrame, CommandsWithoutAHandlerInTheSessionDoNothingAndSayNothing)
{
    TempDir files;
    const auto session = [&](int mode) {
        zdSessionDetails details;
        details.m_nCompareMode = mode;
        for (int side = 1; side <= 2; ++side) {
            const std::string path =
                files.File("side" + std::to_string(side) + std::to_string(mode));
            if (mode == 1)
                wxFileName::Mkdir(path);
            else
                TempDir::WriteFile(path, "one\n" + std::to_string(side) + "\n");
            details.SetSidePath(side, wxString::FromUTF8(path));
        }
        ASSERT_NE(frame->NewSession(details), nullptr);
    };
    // The first session is a text session: merges of the pair 2-3 before and after
    // a block, the catalogue's UTF-8 and line-end rows and its table compare have no
    // handler.
    for (int id : {30119, 30122, 30253, 30256, 30809, 30814, 30823})
        Command(id);
    session(5);
    for (int id : {30029, 30035, 30044, 30111, 30128, 30178, 30268})
        Command(id);
    session(1);
    Command(30111);
    EXPECT_TRUE(prompts.boxes.empty());
}

// The maker's file finder is not installed: its page says what it is.
TEST_F(MainFrame, FindDuplicatesWithTheFileFinderShowsItsPage)
{
    std::vector<int> pages;
    CZDx_OrvIntegration::SetPageShower([&](int kind, bool) { pages.push_back(kind); });
    Command(30264);
    CZDx_OrvIntegration::SetPageShower({});
    EXPECT_EQ(pages, std::vector<int>{CZDx_OrvIntegration::kPageFileFinder});
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(MainFrame, NewSessionCommandsStopAtTheSessionLimit)
{
    for (int i = 1; i < ZandolinXFrame::kMaxSessions; ++i)
        Command(30057);
    ASSERT_EQ(frame->Sessions().size(), static_cast<size_t>(ZandolinXFrame::kMaxSessions));
    EXPECT_EQ(frame->ActiveSessionPage()->Details().m_nCompareMode, 5);
    prompts.AnswerBox(zdxANSWER_OK);
    Command(30059);
    EXPECT_EQ(frame->Sessions().size(), static_cast<size_t>(ZandolinXFrame::kMaxSessions));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "You have reached the maximum session count.");
}

TEST_F(MainFrame, CloseCommandsCloseTheirSessions)
{
    Command(30059);
    Command(30055);
    ASSERT_EQ(frame->Sessions().size(), 3u);
    Command(4); // all but the active one
    ASSERT_EQ(frame->Sessions().size(), 1u);
    EXPECT_EQ(frame->ActiveSessionPage()->Details().m_nCompareMode, 3);
    Command(2);
    EXPECT_TRUE(frame->Sessions().empty());
}

TEST_F(MainFrame, AWorkersMessageBoxIsAnsweredOnTheUserInterfaceThread)
{
    unsigned flags = 0, style1 = zdxBoxStyle::kYesNo, style2 = 0;
    const wchar_t* text = L"Replace the file?";
    stSendMessageParams block;
    block.subject = const_cast<wchar_t*>(text);
    block.modalResult = &flags;
    block.style1 = &style1;
    block.style2 = &style2;
    prompts.AnswerBox(zdxANSWER_NO);
    auto worker =
        std::async(std::launch::async, [&] { return frame->ZDX_SendMessage(60003, &block); });
    ASSERT_TRUE(PumpUntil(
        [&] { return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_EQ(worker.get(), static_cast<int>(zdxANSWER_NO));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Replace the file?");
    EXPECT_EQ(frame->ZDX_SendMessage(60003, &block), 0); // never on this thread
}

// Saving all open sessions as a group: every record's string carries the GUID the
// record and its window go on with.
TEST_F(MainFrame, SavedSessionRecordsCarryTheirSessionsNewGuid)
{
    Command(30059);
    const wxString before = frame->ActiveSessionPage()->Details().m_strUUID;
    const auto records = frame->GetAllOpenSessionsProp_Instance();
    ASSERT_EQ(records.size(), 2u);
    const auto sessions = frame->Sessions();
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].settings.BeforeFirst(';'), records[i].guid);
        EXPECT_EQ(records[i].guid, sessions[i]->Details().m_strUUID);
        EXPECT_EQ(records[i].guid.length(), 36u);
    }
    EXPECT_NE(frame->ActiveSessionPage()->Details().m_strUUID, before);
}

// A worker of a session that closes stops waiting for its answer.
TEST_F(MainFrame, ClosingASessionEndsItsWorkersWait)
{
    stSendMessageParams block;
    block.sessionId = frame->ActiveSessionPage()->SessionId();
    auto worker =
        std::async(std::launch::async, [&] { return frame->ZDX_SendMessage(60002, &block); });
    // The question is queued, not yet shown; the session closes first.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Command(2);
    ASSERT_EQ(worker.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(worker.get(), 0);
    wxTheApp->ProcessPendingEvents(); // the stale question shows nothing
    EXPECT_TRUE(prompts.boxes.empty());
}

// The tab's close button closes the session as the close commands do.
TEST_F(MainFrame, ClosingATabEndsItsWorkersWait)
{
    stSendMessageParams block;
    block.sessionId = frame->ActiveSessionPage()->SessionId();
    auto worker =
        std::async(std::launch::async, [&] { return frame->ZDX_SendMessage(60002, &block); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    wxAuiNotebook* notebook = dynamic_cast<wxAuiNotebook*>(frame->ActiveSessionPage()->GetParent());
    ASSERT_NE(notebook, nullptr);
    wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, notebook->GetId());
    close.SetEventObject(notebook);
    close.SetSelection(0);
    notebook->ProcessWindowEvent(close);
    EXPECT_TRUE(close.IsAllowed());
    ASSERT_EQ(worker.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(worker.get(), 0);
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(prompts.boxes.empty());
}

// File > Exit ends the File menu, and Ctrl+Q pressed on the window closes it as its
// close button does (the close can still be refused, as with unsaved work).
TEST_F(MainFrame, CtrlQClosesTheWindowAsItsCloseButtonDoes)
{
    wxMenu* file = frame->GetMenuBar()->GetMenu(0);
    ASSERT_NE(file, nullptr);
    const wxMenuItemList& items = file->GetMenuItems();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back()->GetId(), 30016);
    EXPECT_EQ(items.back()->GetItemLabelText(), "Exit");

    frame->Show();
    for (int pass = 0; pass < 20; ++pass)
        wxYield();
    int closes = 0;
    bool refusable = false;
    // Bound last, so it runs first: the window stays for the fixture to end it.
    frame->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        ++closes;
        refusable = event.CanVeto();
        event.Veto();
    });
    toolkitKeys::Press(*frame, 'q', toolkitKeys::kControlMask);
    PumpUntil([&] { return closes > 0; }, 5);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(refusable);
}

namespace {

// The window's place on the display, once shown.
wxRect ShownRect(wxFrame& window)
{
    window.Show();
    for (int pass = 0; pass < 20; ++pass)
        wxYield();
    return window.GetScreenRect();
}

void ExpectCentredOnTheScreen(wxFrame& window)
{
    const wxRect shown = ShownRect(window);
    const wxRect area = wxDisplay(0u).GetClientArea();
    EXPECT_TRUE(area.Contains(shown))
        << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
    EXPECT_NEAR(shown.x + shown.width / 2, area.x + area.width / 2, 1);
    EXPECT_NEAR(shown.y + shown.height / 2, area.y + area.height / 2, 1);
    EXPECT_GE(shown.width, 1000);
    EXPECT_GE(shown.height, 700);
}

} // namespace

// At the first start the window lies wholly on the screen, centred.
TEST_F(MainFrame, TheFirstWindowOpensCentredOnTheScreen)
{
    ExpectCentredOnTheScreen(*frame);
}

// A place stored from a screen that is no longer there is brought back onto this one.
class MainFrameStoredOffScreen : public MainFrame
{
protected:
    void SetUp() override
    {
        sandbox.Settings().m_state = wxRect(5000, 4000, 900, 700);
        MainFrame::SetUp();
    }
};

TEST_F(MainFrameStoredOffScreen, ComesBackOntoTheScreen)
{
    ExpectCentredOnTheScreen(*frame);
}

// A file and a folder on the command line: the folder cannot be compared with the file,
// which is said with the path and the reason; its box keeps the path given.
TEST_F(MainFrame, AFolderGivenWithAFileOnTheCommandLineIsSaid)
{
    TempDir given;
    const std::string file = given.File("a.txt");
    const std::string folder = given.File("dir1");
    TempDir::WriteFile(file, "alpha\n");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ParsedLine line({file, folder});
    zdxCmdLineProcessor processor([](const wxString&) { return true; });
    processor.ParseToken(line.parser);
    zdxSessionPage* page = frame->ActiveSessionPage();
    ASSERT_NE(page, nullptr);
    processor.SetTargetWindow(page);
    prompts.AnswerBox(zdxANSWER_OK);
    processor.ProcessParameter();
    page->StartComparison();
    ASSERT_TRUE(Finished(*page));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              "Cannot open file \"" + wxString::FromUTF8(folder) + "\": Is a directory.");
    EXPECT_EQ(page->GetBoxText(2), wxString::FromUTF8(folder));
    EXPECT_EQ(page->GetBoxText(1), wxString::FromUTF8(file));
}
