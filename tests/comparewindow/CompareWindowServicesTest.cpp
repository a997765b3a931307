// The compare window's own services as a person meets them: a file changed by another
// program is noticed and asked about, the strips between the panes are dragged, a
// pane is shown as a web page and back, remote files arrive or are refused, and the
// view stays at a merge.
#include "CompareWindowFixture.h"

#include "model/LocalHttpServer.h"

#include "binaryview/zdxBinaryCompareFrm.h"
#include "common/WebPages.h"
#include "comparewindow/model/FolderServerForPanes.h"
#include "comparewindow/model/ReloadPromptText.h"
#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "comparewindow/zdxPaneWebView.h"
#include "comparewindow/zdxTextCompareFrm.h"
#include "dialogs/ReloadPromptDriver.h"
#include "folders/ServedFolderRemoteFiles.h"
#include "services/stFTPResponse.h"
#include "services/stORVSendMessageParams.h"
#include "services/zdxEvents.h"
#include "textcompare/zdxNavigationWindow.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textview/CZDButtonEx.h"
#include "textview/ZDScrollBar.h"
#include "textview/model/MergeButtonRules.h"
#include "textview/model/RowContent.h"

#include <wx/webview.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

namespace {

// Rewrites a file as another program would, its time moved on by a few seconds so
// that file systems with coarse times see the change too.
void RewriteOutside(const std::string& path, const std::string& contents, int seconds = 5)
{
    struct stat before = {};
    ::stat(path.c_str(), &before);
    TempDir::WriteFile(path, contents);
    timespec times[2] = {before.st_atim, before.st_mtim};
    times[1].tv_sec += seconds;
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

} // namespace

class CompareWindowServicesTest : public CompareWindowFixture
{
protected:
    // The text pane shows on row item (line end dropped).
    std::string RowText(int pane, int item)
    {
        const textview::RowContent row = textview::ReadFileRow(
            *window->TextController(), nullptr, pane, item, false, textview::RowOptions());
        std::wstring text = row.source;
        while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r'))
            text.pop_back();
        return wxString(text).ToStdString(wxConvUTF8);
    }
    zdMDIChildFrame& Compared(int mode, const std::string& a, const std::string& b,
                              const std::string& c = "")
    {
        zdMDIChildFrame& w = Open(mode, a, b, c);
        ClickGo();
        EXPECT_TRUE(WaitForComparison());
        return w;
    }
    void SendMouse(wxWindow* target, wxEventType type, int x, int y)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.SetEventObject(target);
        target->GetEventHandler()->ProcessEvent(event);
    }
    // Presses on the strip's centre and lets go dx, dy pixels away.
    void DragStrip(wxWindow* strip, int dx, int dy)
    {
        const wxSize size = strip->GetSize();
        SendMouse(strip, wxEVT_LEFT_DOWN, size.x / 2, size.y / 2);
        SendMouse(strip, wxEVT_MOTION, size.x / 2 + dx / 2, size.y / 2 + dy / 2);
        SendMouse(strip, wxEVT_LEFT_UP, size.x / 2 + dx, size.y / 2 + dy);
        wxYield();
    }
    // A 2-way session of a local file and the page at path of a local server.
    zdMDIChildFrame& OpenWithPage(const LocalHttpServer& server, const char* path)
    {
        zdMDIChildFrame& w = Open(3, Write("a.txt", "line one\nline 2\n"));
        EXPECT_TRUE(w.SetPanePath(2, server.Url(path)));
        return w;
    }
    // Runs the event loop until done() holds or the time is up; answers done().
    bool WaitUntil(const std::function<bool()>& done, int seconds = 20)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            wxYield();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }
    // Lets the event loop run for a while.
    void Settle(int milliseconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        WaitUntil([&] { return std::chrono::steady_clock::now() >= end; });
    }
    void Queue(wxEventType type, void* payload)
    {
        orv::QueueCommandEvent(window->GetEventHandler(), type, -1, nullptr, payload);
        wxYield();
    }

    ReloadPromptDriver reload;
};

TEST_F(CompareWindowServicesTest, AFileChangedOutsideIsAskedAboutOnceAndReadAgainOnYes)
{
    const std::string a = Write("a.txt", "one\ntwo\n");
    const std::string b = Write("b.txt", "one\nTWO\n");
    zdMDIChildFrame& w = Compared(3, a, b);
    EXPECT_TRUE(w.CheckActiveSessionDates());
    EXPECT_TRUE(reload.asked.empty()); // nothing changed yet

    RewriteOutside(a, "one\nchanged\n");
    reload.Answer(ReloadPromptDriver::Yes);
    EXPECT_TRUE(w.CheckActiveSessionDates());
    ASSERT_EQ(reload.asked.size(), 1u);
    EXPECT_EQ(reload.captions[0], "File changed, reload file?");
    EXPECT_EQ(reload.asked[0], ReloadPromptText(wxString::FromUTF8(a)));
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(RowText(1, 1), "changed");
    EXPECT_EQ(RowText(2, 1), "TWO");

    w.CheckActiveSessionDates();
    EXPECT_EQ(reload.asked.size(), 1u);
}

// A refresh reads a changed file again: the change it shows is not asked about later.
TEST_F(CompareWindowServicesTest, AChangeARefreshShowedIsNotAskedAboutAfterwards)
{
    const std::string a = Write("a.txt", "one\ntwo\n");
    const std::string b = Write("b.txt", "one\nTWO\n");
    zdMDIChildFrame& w = Compared(3, a, b);
    RewriteOutside(a, "one\nchanged\n");
    w.RefreshSession();
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(RowText(1, 1), "changed");
    EXPECT_TRUE(w.CheckActiveSessionDates());
    EXPECT_TRUE(reload.asked.empty()) << reload.asked.size() << " questions";
}

TEST_F(CompareWindowServicesTest, NoKeepsTheTextAndIsAskedAgainOnlyAfterAFurtherChange)
{
    const std::string a = Write("a.txt", "one\ntwo\n");
    const std::string b = Write("b.txt", "one\nTWO\n");
    zdMDIChildFrame& w = Compared(3, a, b);
    RewriteOutside(b, "one\nthree\n");
    reload.Answer(ReloadPromptDriver::No);
    w.CheckActiveSessionDates();
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(reload.asked.size(), 1u);
    EXPECT_EQ(RowText(2, 1), "TWO");
    w.CheckActiveSessionDates();
    EXPECT_EQ(reload.asked.size(), 1u);

    RewriteOutside(b, "one\nfour\n", 10);
    reload.Answer(ReloadPromptDriver::Yes);
    w.CheckActiveSessionDates();
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(reload.asked.size(), 2u);
    EXPECT_EQ(RowText(2, 1), "four");
}

TEST_F(CompareWindowServicesTest, AllForTheFirstPaneReadsEveryPaneAgainAndAsksNothingMore)
{
    const std::string a = Write("a.txt", "a\n1\n");
    const std::string b = Write("b.txt", "a\n2\n");
    const std::string c = Write("c.txt", "a\n3\n");
    zdMDIChildFrame& w = Compared(4, a, b, c);
    RewriteOutside(a, "a\nx1\n");
    RewriteOutside(b, "a\nx2\n");
    RewriteOutside(c, "a\nx3\n");
    reload.Answer(ReloadPromptDriver::All);
    w.CheckActiveSessionDates();
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(reload.asked.size(), 1u);
    EXPECT_EQ(RowText(1, 1), "x1");
    EXPECT_EQ(RowText(2, 1), "x2");
    EXPECT_EQ(RowText(3, 1), "x3");
}

// Two changed files, each answered as a person answers the question: an answer that
// reads a file again reloads the session from disk (the refresh reads every pane), the
// others keep what was loaded, and a second check without a further change asks
// nothing.
TEST_F(CompareWindowServicesTest, EachAnswerToTwoChangedFilesReadsAgainWhatItSays)
{
    using Driver = ReloadPromptDriver;
    const struct
    {
        const char* name;
        std::vector<Driver::Key> keys;
        bool reloaded;
    } cases[] = {
        {"yes-no", {Driver::Yes, Driver::No}, true},
        {"no-yes", {Driver::No, Driver::Yes}, true},
        {"no-no", {Driver::No, Driver::No}, false},
        {"none", {Driver::None}, false},
        {"all", {Driver::All}, true},
        {"escape", {Driver::Escape}, false},
        {"closebox", {Driver::CloseBox}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reload.asked.clear();
        const std::string a = Write(std::string(c.name) + "-a.txt", "one\ntwo\n");
        const std::string b = Write(std::string(c.name) + "-b.txt", "one\nTWO\n");
        zdMDIChildFrame& w = Compared(3, a, b);
        RewriteOutside(a, "one\nnew a\n");
        RewriteOutside(b, "one\nnew b\n");
        for (Driver::Key key : c.keys)
            reload.Answer(key);
        w.CheckActiveSessionDates();
        ASSERT_TRUE(WaitForComparison());
        EXPECT_EQ(reload.asked.size(), c.keys.size());
        EXPECT_EQ(RowText(1, 1), c.reloaded ? "new a" : "two");
        EXPECT_EQ(RowText(2, 1), c.reloaded ? "new b" : "TWO");
        w.CheckActiveSessionDates();
        EXPECT_EQ(reload.asked.size(), c.keys.size());
    }
}

TEST_F(CompareWindowServicesTest, NoChangeIsAskedAboutWhenDetectionIsOffOrTheProgramWroteIt)
{
    const std::string a = Write("a.txt", "one\n");
    const std::string b = Write("b.txt", "two\n");
    zdMDIChildFrame& w = Compared(3, a, b);

    // The program's own save.
    w.SetChangeChecksSuspended(true);
    RewriteOutside(a, "saved\n");
    w.SetChangeChecksSuspended(false);
    w.CheckActiveSessionDates();
    EXPECT_TRUE(reload.asked.empty());

    settings.Settings().m_showMessageIfFileIsChangedOutside = false;
    RewriteOutside(a, "outside\n", 10);
    EXPECT_FALSE(w.CheckActiveSessionDates());
    EXPECT_TRUE(reload.asked.empty());
    // The folder check records silently.
    EXPECT_TRUE(w.DateFilesOnRefresh(true, false, true));
    EXPECT_TRUE(reload.asked.empty());
}

TEST_F(CompareWindowServicesTest, DraggingTheStripMovesTheBorderWithinTheLimits)
{
    const std::string a = Write("a.txt", "1\n2\n");
    const std::string b = Write("b.txt", "1\n3\n");
    zdMDIChildFrame& w = Open(3, a, b);
    wxWindow* strip = w.FindWindow(zdMDIChildFrame::kLinkPaneIds[0]);
    ASSERT_NE(strip, nullptr);
    const int width1 = w.PaneView(1)->GetSize().x;
    const int width2 = w.PaneView(2)->GetSize().x;
    DragStrip(strip, 100, 0);
    EXPECT_EQ(w.PaneView(1)->GetSize().x, width1 + 100);
    EXPECT_EQ(w.PaneView(2)->GetSize().x, width2 - 100);
    // The header above follows, less half the Go tool beside it (as wide as a header is high).
    EXPECT_EQ(w.PaneHeader(1)->GetSize().x, width1 + 100 - w.PaneHeader(2)->GetSize().y / 2);

    // Far beyond the edge: 90 % and 1 % of the window.
    const int client = w.GetClientSize().x;
    DragStrip(w.FindWindow(zdMDIChildFrame::kLinkPaneIds[0]), 5000, 0);
    EXPECT_EQ(w.PaneView(1)->GetSize().x, client * 90 / 100);
    EXPECT_EQ(w.PaneView(2)->GetSize().x, client / 100);
}

TEST_F(CompareWindowServicesTest, InThreeWayTheFirstStripLeavesTheThirdPaneAlone)
{
    const std::string a = Write("a.txt", "1\n");
    const std::string b = Write("b.txt", "2\n");
    const std::string c = Write("c.txt", "3\n");
    zdMDIChildFrame& w = Open(4, a, b, c);
    const int width1 = w.PaneView(1)->GetSize().x;
    const int width3 = w.PaneView(3)->GetSize().x;
    DragStrip(w.FindWindow(zdMDIChildFrame::kLinkPaneIds[0]), -40, 0);
    EXPECT_EQ(w.PaneView(1)->GetSize().x, width1 - 40);
    EXPECT_EQ(w.PaneView(3)->GetSize().x, width3);
    // A click on the strip is no drag.
    const int now1 = w.PaneView(1)->GetSize().x;
    DragStrip(w.FindWindow(zdMDIChildFrame::kLinkPaneIds[1]), 0, 0);
    EXPECT_EQ(w.PaneView(1)->GetSize().x, now1);
}

TEST_F(CompareWindowServicesTest, TheBinaryStripMovesTheBorderOfTheHexPanes)
{
    const std::string a = Write("a.bin", std::string("\x01\x02\x03", 3));
    const std::string b = Write("b.bin", std::string("\x01\x07\x03", 3));
    zdMDIChildFrame& w = Open(5, a, b);
    wxWindow* pane1 = w.BinaryPane(1);
    wxWindow* pane2 = w.BinaryPane(2);
    const int width1 = pane1->GetSize().x;
    const int width2 = pane2->GetSize().x;
    DragStrip(w.BinaryPane(1)->GetParent()->FindWindow(zdMDIChildFrame::kLinkPaneIds[0]), 60, 0);
    EXPECT_EQ(pane1->GetSize().x, width1 + 60);
    EXPECT_EQ(pane2->GetSize().x, width2 - 60);
}

// Stacked, the strip moves the border between the panes' heights; widths a drag
// pinned side by side are let go when the panes are stacked.
TEST_F(CompareWindowServicesTest, TheStripOfStackedHexPanesMovesTheirHeights)
{
    const std::string a = Write("a.bin", std::string("\x01\x02\x03", 3));
    const std::string b = Write("b.bin", std::string("\x01\x07\x03", 3));
    zdMDIChildFrame& w = Open(5, a, b);
    wxWindow* pane1 = w.BinaryPane(1);
    wxWindow* pane2 = w.BinaryPane(2);
    wxWindow* strip = pane1->GetParent()->FindWindow(zdMDIChildFrame::kLinkPaneIds[0]);
    DragStrip(strip, 60, 0);
    w.ViewVertical(false);
    frame->Layout();
    wxYield();
    EXPECT_EQ(pane1->GetSize().x, pane2->GetSize().x);
    EXPECT_EQ(pane1->GetSize().x, strip->GetSize().x);
    const int height1 = pane1->GetSize().y;
    const int height2 = pane2->GetSize().y;
    DragStrip(strip, 0, 40);
    EXPECT_EQ(pane1->GetSize().y, height1 + 40);
    EXPECT_EQ(pane2->GetSize().y, height2 - 40);
    EXPECT_EQ(pane1->GetSize().x, pane2->GetSize().x);
}

TEST_F(CompareWindowServicesTest, APaneShowsItsFileAsAWebPageWithoutScriptsAndComesBack)
{
    const std::string page = "<html><head><title>plain</title></head><body><p>shown</p>"
                             "<script>document.title='ran'</script></body></html>\n";
    const std::string a = Write("a.html", page);
    const std::string b = Write("b.html", "<html><body>other</body></html>\n");
    zdMDIChildFrame& w = Open(3, a, b);
    EXPECT_FALSE(w.ToggleTextBrowserView(3)); // no third pane in 2-way
    ASSERT_TRUE(w.ToggleTextBrowserView(1));
    zdxPaneWebView* web = w.PaneWebView(1);
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(w.IsBrowserView(1));
    EXPECT_TRUE(web->IsShown());
    EXPECT_FALSE(w.PaneView(1)->IsShown());
    // In the pane's place: the pane's scroll bar stays below it.
    frame->Layout();
    wxYield();
    EXPECT_EQ(web->GetRect().GetTop(), w.PaneView(2)->GetRect().GetTop());
    EXPECT_LT(web->GetRect().GetBottom(), w.PaneScrollBar(1)->GetRect().GetTop());
    EXPECT_TRUE(web->PageText().StartsWith("<meta http-equiv=\"Content-Security-Policy\""));
    EXPECT_TRUE(web->PageText().Contains("script-src 'none'"));
    EXPECT_TRUE(web->PageText().EndsWith(wxString::FromUTF8(page)));
    wxWebView* view = wxDynamicCast(web->View(), wxWebView);
    EXPECT_EQ(view != nullptr, WebPages::Available());
    if (view) {
        // The title comes from the page itself; its script would change it.
        WaitUntil([&] { return !view->GetCurrentTitle().empty(); }, 10);
        Settle(300);
        EXPECT_EQ(view->GetCurrentTitle(), "plain");
        // A page handed over as text is never a file address; going to one is refused.
        view->LoadURL("file:///etc/passwd");
        Settle(500);
        EXPECT_FALSE(view->GetCurrentURL().StartsWith("file:"));
    }
    EXPECT_FALSE(w.ToggleTextBrowserView(1));
    EXPECT_FALSE(w.IsBrowserView(1));
    EXPECT_FALSE(web->IsShown());
    EXPECT_TRUE(w.PaneView(1)->IsShown());
}

// A closed pane's file is named nowhere after the close: not by a server's address in the
// session string, nor by a document's name where the pane's file is looked for.
TEST_F(CompareWindowServicesTest, AClosedPaneKeepsNoNameOfWhatItShowed)
{
    const wxString address = "sftp://example.invalid/srv/closed.txt";
    const struct
    {
        const char* kind;
        void (*mark)(stTextPaneSession& ps, const wxString& name);
    } cases[] = {
        {"server file",
         [](stTextPaneSession& ps, const wxString& name) {
             ps.remote = true;
             ps.remotePath = name;
         }},
        {"document",
         [](stTextPaneSession& ps, const wxString& name) {
             ps.nonText = 1;
             ps.nonTextName = name;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        zdMDIChildFrame& w = Open(3, Write("a.txt", "1\n"), Write("b.txt", "2\n"));
        ASSERT_TRUE(WaitForComparison());
        c.mark(w.PaneSession(2), address);
        const auto named = [&] {
            return w.SelectFileName(2) == address || w.GetSettings().Find(address) != wxNOT_FOUND;
        };
        ASSERT_TRUE(named());
        ASSERT_EQ(w.TextController()->CloseFile(2, 0, 0, 0, 0, 1), 1);
        EXPECT_FALSE(named()) << w.SelectFileName(2) << "\n" << w.GetSettings();
        frame->notebook->DeletePage(static_cast<size_t>(frame->notebook->FindPage(&w)));
        wxYield();
    }
}

// The remote file dialog's pick names an address and the account it was picked with;
// the pane fetches it itself, and says so when the program's remote files are not there.
TEST_F(CompareWindowServicesTest, APickedRemoteFileGoesToAPaneTheSessionHasWithItsAccount)
{
    const std::string a = Write("a.txt", "1\n");
    zdMDIChildFrame& w = Open(3, a);
    const wxString address = "sftp://example.invalid/srv/file.txt";
    auto response = [&](int pane) {
        auto* r = new stFTPResponse;
        r->localPath = address;
        r->remotePath = address;
        r->accountId = "account-7";
        r->pane = static_cast<unsigned char>(pane);
        return r;
    };
    Queue(zdxEVT_SET_FTP_NAME, response(3)); // a 2-way session has no pane 3
    EXPECT_FALSE(w.PaneSession(3).hasFile);
    prompts.AnswerBox(zdxANSWER_OK);
    Queue(zdxEVT_SET_FTP_NAME, response(2));
    wxYield();
    EXPECT_TRUE(w.PaneSession(2).hasFile);
    EXPECT_EQ(w.PaneSession(2).path, address);
    EXPECT_EQ(w.PaneSession(2).remoteAccount, "account-7");
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              "Remote files cannot be reached: the remote-files manager did not start.");
}

TEST_F(CompareWindowServicesTest, APickedRemoteFolderLoadsIntoItsFolderSide)
{
    const auto served = std::make_shared<ServedFolderRemoteFiles>("/nonexistent");
    orv::SetProgramRemoteFiles(served);
    ::mkdir(dir.File("A").c_str(), 0755);
    zdMDIChildFrame& w = Open(1, dir.File("A"));
    auto* response = new stFTPResponse;
    response->remotePath = "sftp://served/srv/tree";
    response->pane = 2;
    Queue(zdxEVT_SET_FTP_NAME, response);
    ASSERT_NE(w.FolderSession(), nullptr);
    EXPECT_EQ(w.FolderSession()->GetSidePath(2), "sftp://served/srv/tree/");
    EXPECT_TRUE(prompts.boxes.empty());
    orv::SetProgramRemoteFiles(nullptr);
}

// Loading the address and Go both ask for the fetch: it is tried, and said, once.
TEST_F(CompareWindowServicesTest, ARemotePaneWithoutTheProgramsRemoteFilesSaysSoOnce)
{
    const std::string a = Write("a.txt", "1\n");
    zdMDIChildFrame& w = Open(3, a);
    w.SetPanePath(2, "sftp://example.invalid/etc/file.txt");
    prompts.AnswerBox(zdxANSWER_OK);
    ClickGo();
    wxYield();
    wxYield();
    EXPECT_FALSE(w.IsCompareRunning());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.Contains("cannot be reached"));
    EXPECT_TRUE(w.IsButtonGoEnabled());
}

// The Stop button's call while a remote pane is fetched: nothing is compared, the
// reason is said and Go comes back.
TEST_F(CompareWindowServicesTest, StopWhileARemotePaneIsFetchedComparesNothing)
{
    auto server = std::make_shared<FolderServerForPanes>();
    server->files["/srv/a.txt"] = {"x\n", FolderServerForPanes::Noon()};
    server->holdDownloads = true;
    orv::SetProgramRemoteFiles(server);
    const std::string a = Write("a.txt", "1\n");
    zdMDIChildFrame& w = Open(3, a);
    w.SetPanePath(2, "sftp://tester@127.0.0.1:2222/srv/a.txt");
    ClickGo();
    const auto waitFor = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 1000 && !done(); ++i) {
            wxYield();
            wxMilliSleep(5);
        }
        return done();
    };
    // The download has begun: the file was listed.
    ASSERT_TRUE(waitFor([&] { return w.RemoteTransferRuns() && server->stats > 0; }));
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_TRUE(w.IsCompareRunning(true, false));
    EXPECT_TRUE(waitFor([&] { return !w.RemoteTransferRuns() && !prompts.boxes.empty(); }));
    orv::SetProgramRemoteFiles(nullptr);
    EXPECT_FALSE(w.IsCompareRunning());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.Contains("could not be fetched: Stopped"))
        << prompts.boxes[0].text;
    EXPECT_FALSE(w.PaneSession(2).remote);
    EXPECT_TRUE(w.IsButtonGoEnabled());
}

TEST_F(CompareWindowServicesTest, RemoteOperationsAreListedUntilTheyEnd)
{
    zdMDIChildFrame& w = Open(3);
    w.FTPAddOperationID("op1");
    w.FTPAddOperationID("op1");
    w.FTPAddOperationID("");
    wxYield();
    EXPECT_EQ(w.RemoteOps().Count(), 2u);
    w.FTPRemOperationID("op1");
    wxYield();
    EXPECT_EQ(w.RemoteOps().Count(), 1u);
    EXPECT_TRUE(w.FTPAbortOperationID(false));
    wxYield();
    EXPECT_EQ(w.RemoteOps().Count(), 1u); // each ends with its own remove
    w.FTPRemOperationID("op1");
    wxYield();
    EXPECT_FALSE(w.FTPAbortOperationID(false));
}

TEST_F(CompareWindowServicesTest, AWebAddressIsFetchedIntoTheSessionsFolderAndCompared)
{
    LocalHttpServer server(dir);
    ASSERT_TRUE(server.Running());
    zdMDIChildFrame& w = OpenWithPage(server, "/page");
    ClickGo();
    WaitUntil([&] { return w.PaneSession(2).urlDownload; });
    ASSERT_TRUE(WaitForComparison());
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(w.PaneSession(2).pageName, server.Url("/page"));
    EXPECT_TRUE(w.PaneSession(2).path.StartsWith(w.GetWorkFolder()));
    EXPECT_EQ(RowText(2, 0), "line one");
    EXPECT_EQ(RowText(2, 1), "line two");
    EXPECT_EQ(w.PaneHeader(2)->Combo()->GetValue(), server.Url("/page"));
}

TEST_F(CompareWindowServicesTest, APageTheServerRefusesIsSaidAndNothingIsCompared)
{
    LocalHttpServer server(dir);
    ASSERT_TRUE(server.Running());
    zdMDIChildFrame& w = OpenWithPage(server, "/missing");
    prompts.AnswerBox(zdxANSWER_OK);
    ClickGo();
    WaitUntil([&] { return !prompts.boxes.empty(); });
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.Contains("404"));
    EXPECT_FALSE(w.PaneSession(2).urlDownload);
    EXPECT_TRUE(w.DifferenceSummary().empty());
}

TEST_F(CompareWindowServicesTest, ClosingWhileAPageArrivesStopsTheDownload)
{
    LocalHttpServer server(dir);
    ASSERT_TRUE(server.Running());
    zdMDIChildFrame& w = OpenWithPage(server, "/slow"); // 20 seconds of body
    ClickGo();
    EXPECT_FALSE(w.IsButtonGoEnabled());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(w.QueryClose());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
    EXPECT_FALSE(w.PaneSession(2).urlDownload);
    frame->notebook->DeletePage(0);
    window = nullptr;
    wxYield();
}

TEST_F(CompareWindowServicesTest, TheMergeButtonsOfADirectionFollowWhatTheControllerAllows)
{
    const std::string a = Write("a.txt", "1\nA\n3\n");
    const std::string b = Write("b.txt", "1\nB\n3\n");
    zdMDIChildFrame& w = Compared(3, a, b);
    textview::MergeButtonSession session;
    session.compareMode = 3;
    int toRight = 0;
    int toLeft = 0;
    for (int id = textview::kMergeButtonFirstId; id <= textview::kMergeButtonFirstId + 3; ++id) {
        const textview::MergeAction action = textview::MergeButtonClickAction(id, session, 0);
        toRight = action == textview::MergeAction::LeftToRight ? id : toRight;
        toLeft = action == textview::MergeAction::RightToLeft ? id : toLeft;
    }
    ASSERT_NE(w.MergeButton(toRight), nullptr);
    ASSERT_NE(w.MergeButton(toLeft), nullptr);
    // On the difference both ways merge.
    EXPECT_EQ(w.TextController()->UpdateMergeLeftToRight(), 1);
    EXPECT_TRUE(w.MergeButton(toRight)->IsEnabled());
    // On a matching line nothing does.
    w.PaneView(1)->SelectRow(0, true);
    w.TextController()->m_nActiveLine12 = 0;
    const int state = w.TextController()->UpdateMergeLeftToRight();
    EXPECT_EQ(w.MergeButton(toRight)->IsEnabled(), state == 1);
    w.TextController()->UpdateMergeRightToLeft();
    EXPECT_EQ(w.MergeButton(toLeft)->IsEnabled(), state == 1);
    EXPECT_TRUE(w.MergeButton(toLeft + 4) == nullptr || w.MergeButton(toLeft + 4)->IsEnabled());
}

TEST_F(CompareWindowServicesTest, ACaretCellOutsideThePageScrollsThePaneAcross)
{
    const std::string line(600, 'x');
    const std::string a = Write("a.txt", line + "\nshort\n");
    const std::string b = Write("b.txt", line + "y\nshort\n");
    zdMDIChildFrame& w = Compared(3, a, b);
    zdxTextLayoutView* layout = w.GetLayoutView();
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(layout->HasPart(zdxTextLayoutView::kBar1));
    // The active-line panes and their bar are the bottom lines and the shared bar.
    EXPECT_TRUE(layout->HasPart(zdxTextLayoutView::kOuterBottom));
    EXPECT_TRUE(layout->HasPart(zdxTextLayoutView::kSharedBar));
    layout->SetScrollInfo(zdxTextLayoutView::kBar1, {0, 0, 601, 40});
    ASSERT_EQ(layout->GetScrollInfo(zdxTextLayoutView::kBar1).page, 40);
    w.GetNavigationWindow()->EnsureVisibleCursor(1, 0, 500);
    const PaneLayout::ScrollBarState after = layout->GetScrollInfo(zdxTextLayoutView::kBar1);
    EXPECT_LE(after.position, 500);
    EXPECT_GT(after.position + after.page, 500);
    // A cell already shown leaves the bar where it is.
    w.GetNavigationWindow()->EnsureVisibleCursor(1, 0, after.position + 1);
    EXPECT_EQ(layout->GetScrollInfo(zdxTextLayoutView::kBar1).position, after.position);
}
