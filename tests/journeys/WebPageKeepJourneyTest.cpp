// A web page typed into a text pane and edited there lives only in the session's copy
// of it, which goes when the session closes: saving it, by Ctrl+S or by Yes when the
// tab is closed, asks for a file as Save As does, and the edited text is found there.
// The save's list names the page, never the session's copy, and after the save the tab
// names the file kept. Each page typed is fetched once. The page comes from a web
// server the test starts on 127.0.0.1.
#include "journeys/ScreenText.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// On the 1400 by 900 screen: the first pane's path box, its first line's text and a
// line of the second pane.
constexpr int kKeptBoxX = 449, kKeptBoxY = 240;
constexpr int kKeptLineX = 400, kKeptLineY = 262;
constexpr int kOtherLineX = 900, kOtherLineY = 295;

bool WaitForTitle(DesktopProgram& desktop, const std::string& title)
{
    return DesktopProgram::WaitFor([&] { return desktop.ActiveTitle() == title; },
                                   std::chrono::seconds(20));
}

TEST(WebPageKeep, SavingAnEditedPageAsksWhereToKeepIt)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    TempDir site;
    TempDir::WriteFile(site.File("theirs.h"), "int a;\nint b;\nint c;\n");
    const ListeningServer server = StartListening([&](int port) {
        return ServerProcess::Launch{{"/usr/bin/python3", "-m", "http.server", std::to_string(port),
                                      "--bind", "127.0.0.1", "--directory", site.Path()},
                                     {},
                                     {},
                                     site.File("server.log")};
    });
    const std::string page = "http://127.0.0.1:" + std::to_string(server.port) + "/theirs.h";
    const std::string first = desktop.Home() + "/b.txt";
    const std::string second = desktop.Home() + "/mine.h";
    TempDir::WriteFile(first, "x\n");
    TempDir::WriteFile(second, "int a;\nint B;\nint c;\n");
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    ASSERT_TRUE(desktop.Start({first, second}, accessibility.Environment()));
    ASSERT_TRUE(desktop.WaitSettled());

    struct Way
    {
        const char* name;
        const char* kept;
        bool closeTab;
    };
    // The tab's close comes last: the session goes with it.
    const auto fetches = [&] {
        const std::string log = TempDir::ReadFile(site.File("server.log"));
        size_t count = 0;
        for (size_t at = log.find("GET /theirs.h"); at != std::string::npos;
             at = log.find("GET /theirs.h", at + 1))
            ++count;
        return count;
    };
    size_t typed = 0;
    for (const Way way :
         {Way{"Ctrl+S", "saved.h", false}, Way{"closing the tab", "kept.h", true}}) {
        SCOPED_TRACE(way.name);
        ++typed;
        desktop.Click(kKeptBoxX, kKeptBoxY);
        desktop.Keys({"ctrl+a"});
        desktop.Type(page);
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitSettled());
        desktop.Keys({"shift+ctrl+r"}); // View > Start fetches the page and compares
        ASSERT_TRUE(desktop.WaitSettled());
        desktop.Click(kKeptLineX, kKeptLineY);
        desktop.Keys({"End"});
        desktop.Type("zz");
        desktop.Click(kOtherLineX, kOtherLineY);
        ASSERT_TRUE(desktop.WaitSettled());
        if (way.closeTab) {
            desktop.Keys({"ctrl+w"}); // Session > Close Active Session
            ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question about the edit";
            desktop.Keys({"alt+y"});
        } else {
            desktop.Keys({"ctrl+s"});
            ASSERT_TRUE(WaitForTitle(desktop, "Save files")) << desktop.ActiveTitle();
            ASSERT_TRUE(accessibility.WaitForText(desktop, "Save first file"));
            const std::string list = accessibility.ActiveWindowText(desktop);
            EXPECT_NE(list.find(page), std::string::npos) << list;
            EXPECT_EQ(list.find(desktop.Home() + "/tmp/"), std::string::npos)
                << "the session's copy is offered: " << list;
            desktop.Keys({"Return"});
        }
        ASSERT_TRUE(WaitForTitle(desktop, "Save First File"))
            << "no file is asked for: " << desktop.ActiveTitle();
        const std::string kept = desktop.Home() + "/" + way.kept;
        desktop.Keys({"ctrl+a"});
        desktop.Type(kept);
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the save dialog stays";
        ASSERT_TRUE(desktop.WaitSettled());
        EXPECT_EQ(TempDir::ReadFile(kept), "int a;zz\nint b;\nint c;\n");
        EXPECT_EQ(fetches(), typed) << "the page is fetched more than once";
        if (!way.closeTab) {
            const std::string tab = ScreenLine(desktop, 226, 195, 300, 22);
            EXPECT_NE(tab.find(way.kept), std::string::npos) << "the tab reads " << tab;
        }
    }
    if (::testing::Test::HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/web-page-keep.png");
}

} // namespace
