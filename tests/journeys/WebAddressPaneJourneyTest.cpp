// A web address typed into a text pane's path box while the pane's file holds a merge not
// saved: the question names that file, which Yes saves, and once the page is fetched for
// the comparison the tab names the page, not its local copy; No lets the merge go, and
// the pane shows the page, nothing of the former file. The page comes from a web server
// the test starts on 127.0.0.1.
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

TEST(WebAddressPane, TheQuestionNamesTheSavedFileAndTheTabThePage)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    TempDir site;
    TempDir::WriteFile(site.File("minutes.txt"), "one\ntwo\nthree\n");
    const ListeningServer server = StartListening([&](int port) {
        return ServerProcess::Launch{{"/usr/bin/python3", "-m", "http.server", std::to_string(port),
                                      "--bind", "127.0.0.1", "--directory", site.Path()},
                                     {},
                                     {},
                                     site.File("server.log")};
    });
    const std::string page = "http://127.0.0.1:" + std::to_string(server.port) + "/minutes.txt";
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
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(TempDir::ReadFile(first), "alpha\nBRAVO\ncharlie\n");

    desktop.Keys({"shift+ctrl+r"}); // View > Start fetches the page and compares
    std::string tab;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            tab = ScreenText(desktop, kTabX, kTabY, kTabWidth, kTabHeight);
            return tab.find("minutes.txt") != std::string::npos;
        },
        std::chrono::seconds(20)))
        << tab;
    EXPECT_EQ(tab.find("ZDX"), std::string::npos) << tab;
    EXPECT_NE(TempDir::ReadFile(site.File("server.log")).find("GET /minutes.txt"),
              std::string::npos);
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

} // namespace
