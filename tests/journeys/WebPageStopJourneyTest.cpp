// A web address typed into a text pane is fetched when the comparison starts; a page
// that takes long is stopped as a comparison is, by the status bar's Stop or the
// toolbar's Stop Compare, whose end says so, and the session is ready for the next
// start. While it comes the status bar says "Downloading URL data", and nothing of the
// comparison before shows: no difference rows in the other pane, no marks in the map,
// neither after Stop. The page comes from a web server the test starts on 127.0.0.1,
// which never ends its answer.
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The first pane's path box and the toolbar's Stop Compare on the 1400 by 900 screen.
constexpr int kPageBoxX = 449, kPageBoxY = 240;
constexpr int kStopToolX = 841, kStopToolY = 162;

// Answers every request with a long body sent a byte at a time, without end.
constexpr const char* kPageWithoutEnd = R"(import http.server, sys, time
class Page(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Length", "100000000")
        self.end_headers()
        try:
            while True:
                self.wfile.write(b"x")
                self.wfile.flush()
                time.sleep(0.2)
        except OSError:
            pass
http.server.HTTPServer(("127.0.0.1", int(sys.argv[1])), Page).serve_forever()
)";

// Where the panes and the map beside them show on the 1400 by 900 screen, and the
// second pane's path box.
constexpr int kWaitingPanesLeft = 224, kWaitingPanesTop = 216, kWaitingPanesWidth = 950,
              kWaitingPanesHeight = 444;
constexpr int kWaitingBoxX = 898, kWaitingBoxY = 240;

// The status bar's word "Downloading", or none.
bool PageDownloading(DesktopProgram& desktop, ScreenWord* word = nullptr)
{
    const std::vector<ScreenWord> words = StatusWords(desktop);
    const ScreenWord* found = FindWord(words, "Downloading");
    if (found && word)
        *word = *found;
    return found != nullptr;
}

// The Stop button left of the download's word on its line.
ScreenBox StopLeftOf(DesktopProgram& desktop, const ScreenWord& word)
{
    const int left = desktop.ActiveGeometry().x;
    return StopOn(desktop, ScreenBox{left, word.y - 4, word.x - left, word.height + 8});
}

// The pixels of the panes and the map in colour.
int WaitingPanesPixelsOf(DesktopProgram& desktop, const std::string& colour)
{
    const std::map<std::string, int> colours = desktop.Colours(
        kWaitingPanesLeft, kWaitingPanesTop, kWaitingPanesWidth, kWaitingPanesHeight);
    const auto found = colours.find(colour);
    return found == colours.end() ? 0 : found->second;
}

// The colour most of the difference rows show: the commonest one of the first pane's
// second row, a changed line.
std::string WaitingPanesDifferenceColour(DesktopProgram& desktop)
{
    const std::map<std::string, int> row = desktop.Colours(290, 278, 300, 10);
    const auto most = std::max_element(
        row.begin(), row.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == row.end() ? std::string() : most->first;
}

TEST(WebPageStop, WhileAPageComesTheOldComparisonIsGoneAndTheStatusSaysWhatIsDownloaded)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    TempDir site;
    TempDir::WriteFile(site.File("page.py"), kPageWithoutEnd);
    const ListeningServer server = StartListening([&](int port) {
        return ServerProcess::Launch{
            {"/usr/bin/python3", site.File("page.py"), std::to_string(port)},
            {},
            {},
            site.File("server.log")};
    });
    const std::string first = desktop.Home() + "/a.txt";
    const std::string second = desktop.Home() + "/b.txt";
    TempDir::WriteFile(first, "alpha\nbravo\ncharlie\ndelta\n");
    TempDir::WriteFile(second, "alpha\nBRAVO\ncharlie\nDELTA\n");
    ASSERT_TRUE(desktop.Start({first, second}));
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string difference = WaitingPanesDifferenceColour(desktop);
    ASSERT_GT(WaitingPanesPixelsOf(desktop, difference), 2000)
        << "no difference rows shown: " << difference;

    desktop.Click(kWaitingBoxX, kWaitingBoxY);
    desktop.Keys({"ctrl+a"});
    desktop.Type("http://127.0.0.1:" + std::to_string(server.port) + "/theirs.h");
    desktop.Tool({"xdotool", "key", "--clearmodifiers", "Return"});
    ScreenWord word;
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return PageDownloading(desktop, &word); },
                                        std::chrono::seconds(30)))
        << "the page's download is not shown";
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            const std::vector<ScreenWord> words = StatusWords(desktop);
            return FindWord(words, "URL") && FindWord(words, "data");
        },
        std::chrono::seconds(10)))
        << "the status bar does not say \"Downloading URL data\"";
    EXPECT_EQ(WaitingPanesPixelsOf(desktop, difference), 0) << "the old comparison still shows";
    ScreenBox stop;
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return (stop = StopLeftOf(desktop, word)).Found(); },
                                        std::chrono::seconds(10)));
    desktop.Click(stop.CentreX(), stop.CentreY());
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the download goes on";
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(WaitingPanesPixelsOf(desktop, difference), 0)
        << "the old comparison shows after Stop";
    if (::testing::Test::HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/web-page-wait.png");
}

TEST(WebPageStop, StopAndStopCompareEndAPageThatIsStillComing)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    TempDir site;
    TempDir::WriteFile(site.File("page.py"), kPageWithoutEnd);
    const ListeningServer server = StartListening([&](int port) {
        return ServerProcess::Launch{
            {"/usr/bin/python3", site.File("page.py"), std::to_string(port)},
            {},
            {},
            site.File("server.log")};
    });
    const std::string page = "http://127.0.0.1:" + std::to_string(server.port) + "/theirs.h";
    const std::string first = desktop.Home() + "/a.txt";
    const std::string second = desktop.Home() + "/b.txt";
    TempDir::WriteFile(first, "alpha\nbravo\n");
    TempDir::WriteFile(second, "alpha\ncharlie\n");
    ASSERT_TRUE(desktop.Start({first, second}));
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(kPageBoxX, kPageBoxY);
    desktop.Keys({"ctrl+a"});
    desktop.Type(page);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitSettled());

    struct Way
    {
        const char* name;
        bool statusBar;
    };
    for (const Way way : {Way{"the status bar's Stop", true}, Way{"Stop Compare", false}}) {
        SCOPED_TRACE(way.name);
        // View > Start; Keys would wait for the program to be quiet.
        desktop.Tool({"xdotool", "key", "--clearmodifiers", "shift+ctrl+r"});
        ScreenWord word;
        ASSERT_TRUE(DesktopProgram::WaitFor([&] { return PageDownloading(desktop, &word); },
                                            std::chrono::seconds(30)))
            << "the page's download is not shown";
        if (way.statusBar) {
            ScreenBox stop;
            ASSERT_TRUE(
                DesktopProgram::WaitFor([&] { return (stop = StopLeftOf(desktop, word)).Found(); },
                                        std::chrono::seconds(10)))
                << "no Stop while the page downloads";
            desktop.Click(stop.CentreX(), stop.CentreY());
        } else {
            desktop.Click(kStopToolX, kStopToolY);
        }
        // The page's end says it was stopped.
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the download goes on";
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1));
        EXPECT_TRUE(DesktopProgram::WaitFor([&] { return !PageDownloading(desktop); },
                                            std::chrono::seconds(30)))
            << "the download goes on";
        EXPECT_FALSE(StopLeftOf(desktop, word).Found()) << "Stop stays";
    }
    if (::testing::Test::HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/web-page-stop.png");
}

} // namespace
