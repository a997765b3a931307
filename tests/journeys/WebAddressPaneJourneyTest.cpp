// A web address typed into a text pane's path box while the pane's file holds a merge not
// saved: the question names that file, which Yes saves, and once the page is fetched for
// the comparison the tab names the page, not its local copy. A web address given on the
// command line is fetched the same way, not taken for a file of the current folder, and a
// page that keeps coming is ended by Stop Compare. No to the question lets the merge go,
// and the pane shows the page, nothing of the former file. The browser view shows a
// fetched page as a page. The pages come from web servers the test starts on 127.0.0.1.
#include "journeys/ScreenText.h"
#include "journeys/TextPaneScreen.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first pane's path box and the session tab's caption on the 1400 by 900 screen.
constexpr int kFirstBoxX = 449, kFirstBoxY = 240;
constexpr int kTabX = 220, kTabY = 194, kTabWidth = 420, kTabHeight = 24;
// The main toolbar's Stop Compare, and the second pane header's browser view.
constexpr int kStopCompareX = 841, kStopCompareY = 162;
constexpr int kSecondBrowserToolX = 1160, kSecondBrowserToolY = 237;

// A web server whose one page never ends: a line every half second.
const char kEndlessPage[] = R"(
import http.server, sys, time
class Page(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Length", "100000000")
        self.end_headers()
        while True:
            self.wfile.write(b"more\n")
            self.wfile.flush()
            time.sleep(0.5)
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Page).serve_forever()
)";

// A web server on 127.0.0.1 serving one page, "minutes.txt".
struct MinutesSite
{
    MinutesSite()
    {
        TempDir::WriteFile(folder.File("minutes.txt"), "one\ntwo\nthree\n");
        server = StartListening([&](int port) {
            return ServerProcess::Launch{{"/usr/bin/python3", "-m", "http.server",
                                          std::to_string(port), "--bind", "127.0.0.1",
                                          "--directory", folder.Path()},
                                         {},
                                         {},
                                         folder.File("server.log")};
        });
        page = "http://127.0.0.1:" + std::to_string(server.port) + "/minutes.txt";
    }
    bool Served() const
    {
        return TempDir::ReadFile(folder.File("server.log")).find("GET /minutes.txt") !=
               std::string::npos;
    }

    TempDir folder;
    ListeningServer server;
    std::string page;
};

// The tab's caption once it names the page; what it showed last otherwise.
std::string TabOnceItNamesThePage(DesktopProgram& desktop)
{
    std::string tab;
    DesktopProgram::WaitFor(
        [&] {
            tab = ScreenText(desktop, kTabX, kTabY, kTabWidth, kTabHeight);
            return tab.find("minutes.txt") != std::string::npos;
        },
        std::chrono::seconds(20));
    return tab;
}

TEST(WebAddressPane, TheQuestionNamesTheSavedFileAndTheTabThePage)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    const MinutesSite site;
    const std::string& page = site.page;
    const std::string first = desktop.Home() + "/a.txt";
    const std::string second = desktop.Home() + "/b.txt";
    TempDir::WriteFile(first, "alpha\nbravo\ncharlie\n");
    TempDir::WriteFile(second, "alpha\nBRAVO\ncharlie\n");
    desktop.PresetSettings(DesktopProgram::kOpenAtFirstDifference);
    ASSERT_TRUE(desktop.Start({first, second}, accessibility.Environment()));
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"alt+Left"}); // Merge Second To First, and Yes to its question
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no merge question";
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());

    desktop.Click(kFirstBoxX, kFirstBoxY);
    desktop.Keys({"ctrl+a"});
    desktop.Type(page);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question about the merge";
    ASSERT_TRUE(accessibility.WaitForText(desktop, "has been changed"))
        << accessibility.ActiveWindowText(desktop);
    const std::string question = accessibility.ActiveWindowText(desktop);
    EXPECT_NE(question.find("File '" + first + "' has been changed"), std::string::npos)
        << question;
    EXPECT_EQ(question.find(page), std::string::npos) << question;
    desktop.Keys({"alt+y"});
    // The pane's save dialog starts at its own file, which it asks to replace.
    ASSERT_TRUE(desktop.WaitForDialog("Save First File"));
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question about replacing the file";
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Save First File"));
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(TempDir::ReadFile(first), "alpha\nBRAVO\ncharlie\n");

    desktop.Keys({"shift+ctrl+r"}); // View > Start fetches the page and compares
    const std::string tab = TabOnceItNamesThePage(desktop);
    EXPECT_NE(tab.find("minutes.txt"), std::string::npos) << tab;
    EXPECT_EQ(tab.find("ZDX"), std::string::npos) << tab;
    EXPECT_TRUE(site.Served());
}

TEST(WebAddressPane, AnAddressOnTheCommandLineIsFetchedAndCompared)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const MinutesSite site;
    const std::string second = desktop.Home() + "/b.txt";
    TempDir::WriteFile(second, "one\nTWO\nthree\n");
    ASSERT_TRUE(desktop.Start({site.page, second})) << desktop.Output();
    const std::string tab = TabOnceItNamesThePage(desktop);
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says it cannot open " << desktop.ActiveTitle();
    EXPECT_NE(tab.find("minutes.txt"), std::string::npos) << tab;
    EXPECT_TRUE(site.Served());
}

TEST(WebAddressPane, StopCompareEndsAPageThatKeepsComing)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    TempDir site;
    const ListeningServer server = StartListening([&](int port) {
        return ServerProcess::Launch{{"/usr/bin/python3", "-c", kEndlessPage, std::to_string(port)},
                                     {},
                                     {},
                                     site.File("server.log")};
    });
    const std::string page = "http://127.0.0.1:" + std::to_string(server.port) + "/endless.txt";
    const std::string second = desktop.Home() + "/b.txt";
    TempDir::WriteFile(second, "more\n");
    ASSERT_TRUE(desktop.Start({page, second}, accessibility.Environment())) << desktop.Output();
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            return TempDir::ReadFile(site.File("server.log")).find("GET /endless.txt") !=
                   std::string::npos;
        },
        std::chrono::seconds(20)))
        << "the page is not asked for";
    desktop.Click(kStopCompareX, kStopCompareY);
    ASSERT_TRUE(accessibility.WaitForText(desktop, "could not be retrieved"))
        << "the fetch goes on: " << accessibility.ActiveWindowText(desktop);
    const std::string said = accessibility.ActiveWindowText(desktop);
    EXPECT_NE(said.find(page), std::string::npos) << said;
    EXPECT_NE(said.find("stopped"), std::string::npos) << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    desktop.Keys({"ctrl+q"});
    EXPECT_EQ(desktop.WaitExit(), 0) << desktop.Output();
}

TEST(WebAddressPane, NoLetsTheMergeGoAndThePaneShowsThePage)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    TempDir site;
    TempDir::WriteFile(site.File("c1.txt"), "one\ntwo\nthree\n");
    const ListeningServer server = StartListening([&](int port) {
        return ServerProcess::Launch{{"/usr/bin/python3", "-m", "http.server", std::to_string(port),
                                      "--bind", "127.0.0.1", "--directory", site.Path()},
                                     {},
                                     {},
                                     site.File("server.log")};
    });
    std::string text;
    for (int line = 1; line <= 14; ++line)
        text += "line " + std::to_string(line) + "\n";
    const std::string first = desktop.Home() + "/a.txt";
    const std::string second = desktop.Home() + "/b.txt";
    TempDir::WriteFile(first, text);
    TempDir::WriteFile(second, "line 1\nline two\n" + text.substr(text.find("line 3")));
    desktop.PresetSettings(DesktopProgram::kOpenAtFirstDifference);
    ASSERT_TRUE(desktop.Start({first, second}));
    ASSERT_TRUE(desktop.WaitSettled());
    TextPaneScreen screen;
    ASSERT_TRUE(screen.Learn(ScreenPicture(desktop), 2, 1)) << "the panes' numbers are not found";
    desktop.Keys({"alt+Left"}); // Merge Second To First, and Yes to its question
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no merge question";
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());

    desktop.Click(kFirstBoxX, kFirstBoxY);
    desktop.Keys({"ctrl+a"});
    desktop.Type("http://127.0.0.1:" + std::to_string(server.port) + "/c1.txt");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question about the merge";
    desktop.Keys({"alt+n"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());
    // Enter acts as Go: the page is fetched and compared, nothing of the former file is left.
    std::set<int> shown;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            shown = TextPaneScreen::Numbers(screen.Rows(ScreenPicture(desktop), 0));
            return shown == std::set<int>{1, 2, 3};
        },
        std::chrono::seconds(20)))
        << "the first pane shows " << shown.size() << " lines, not the page's three";
    EXPECT_EQ(TempDir::ReadFile(first), text) << "No saved the merge";
    if (::testing::Test::HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/web-address-no.png");
}

// A fetched page shown in the pane's browser view is the page, its markup read as such,
// not its text.
TEST(WebAddressPane, TheBrowserViewShowsAFetchedPageAsAPage)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    TempDir folder;
    TempDir::WriteFile(folder.File("notes.html"),
                       "<html><body><h1>Agenda</h1><p>seeds and bins</p></body></html>\n");
    const ListeningServer server = StartListening([&](int port) {
        return ServerProcess::Launch{{"/usr/bin/python3", "-m", "http.server", std::to_string(port),
                                      "--bind", "127.0.0.1", "--directory", folder.Path()},
                                     {},
                                     {},
                                     folder.File("server.log")};
    });
    const std::string first = desktop.Home() + "/a.txt";
    TempDir::WriteFile(first, "Agenda\n");
    ASSERT_TRUE(
        desktop.Start({first, "http://127.0.0.1:" + std::to_string(server.port) + "/notes.html"}))
        << desktop.Output();
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            return TempDir::ReadFile(folder.File("server.log")).find("GET /notes.html") !=
                   std::string::npos;
        },
        std::chrono::seconds(20)));
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(kSecondBrowserToolX, kSecondBrowserToolY);
    std::string page;
    DesktopProgram::WaitFor(
        [&] {
            page = ScreenText(desktop, 720, 255, 420, 120);
            return page.find("seeds") != std::string::npos;
        },
        std::chrono::seconds(20));
    EXPECT_NE(page.find("seeds and bins"), std::string::npos) << page;
    EXPECT_EQ(page.find("<p>"), std::string::npos) << "the markup shows as text: " << page;
    if (::testing::Test::HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/web-page-browser-view.png");
}

} // namespace
