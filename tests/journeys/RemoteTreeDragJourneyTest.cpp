// The remote tree's ".." row, dragged as a person drags it onto a folder side's path
// box: the row shows the folder the tree lists, and that folder, on the server, goes
// into the box.
#include "journeys/RemoteFolderSide.h"
#include "journeys/ScreenReading.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

TEST(RemoteTreeDrag, TheUpRowDragsTheListedFolderIntoAPathBox)
{
    DesktopProgram desktop;
    RemoteSite site{desktop};
    ASSERT_TRUE(desktop.Ready());
    ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Ftp, "loopback")}));
    const std::string served = site.User().Home() + "/served.txt";
    BuildTree(site.User().Home(), {TreeFile("served.txt", "on the server\n")});
    site.User().HandOver(served);
    const std::string left = desktop.Home() + "/left";
    const std::string standIn = desktop.Home() + "/stand-in";
    BuildTree(left, {TreeFile("x.txt", "here\n")});
    BuildTree(standIn, {});
    ASSERT_TRUE(desktop.Start({"-d", left, standIn}, site.Environment()));
    ASSERT_TRUE(desktop.WaitSettled());

    desktop.Click(210, 210); // the Places & Sessions pane's tab on the left bar
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(396, 175); // its tab "Remote"
    ASSERT_TRUE(desktop.WaitSettled());
    const auto find = [&](const std::string& text) {
        for (const ScreenWord& word : ReadScreenWords(desktop, 220, 185, 230, 580))
            if (word.text.find(text) != std::string::npos)
                return word;
        return ScreenWord();
    };
    const auto waitShown = [&](const std::string& text) {
        return DesktopProgram::WaitFor([&] { return find(text).width > 0; },
                                       std::chrono::seconds(30));
    };
    ASSERT_TRUE(waitShown("loopback"));
    const ScreenWord account = find("loopback");
    desktop.DoubleClick(account.CentreX(), account.CentreY());
    ASSERT_TRUE(waitShown("served.txt"));
    // The ".." row reads "<listed folder> -> ..", the folder's path first.
    ASSERT_TRUE(waitShown("/"));
    const ScreenWord up = find("/");

    desktop.Tool({"xdotool", "mousemove", std::to_string(up.CentreX()),
                  std::to_string(up.CentreY()), "mousedown", "1"});
    // A few short moves inside the tree start its drag.
    for (int nudge = 1; nudge <= 4; ++nudge)
        desktop.Tool({"xdotool", "mousemove", std::to_string(up.CentreX() + 4 * nudge),
                      std::to_string(up.CentreY()), "sleep", "0.1"});
    for (int step = 1; step <= 10; ++step)
        desktop.Tool({"xdotool", "mousemove",
                      std::to_string(up.CentreX() + (kServerPathX - up.CentreX()) * step / 10),
                      std::to_string(up.CentreY() + (kServerPathY - up.CentreY()) * step / 10),
                      "sleep", "0.1"});
    desktop.Tool({"xdotool", "sleep", "0.3", "mouseup", "1"});

    // The box shows the server's address shortened, down to the test's own folder; the
    // letters of its random name and of the last one are not read back, a reading may
    // take one for another.
    const auto box = [&] {
        return ScreenLine(desktop, kServerPathX - 160, kServerPathY - 12, 322, 24);
    };
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return ReadsWord(box(), "ftp:") && ReadsWord(box(), "zdtest"); },
        std::chrono::seconds(20)))
        << "the box reads: " << box();
    EXPECT_EQ(box().find("ORVNET"), std::string::npos) << "the drag's text is typed in: " << box();
    // Go compares the server's folder: its file is the right pane's second row.
    desktop.Click(kServerGoX, kServerPathY);
    const auto secondRow = [&] { return ScreenLine(desktop, 722, 306, 220, 18); };
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return ReadsWord(secondRow(), "served.txt"); },
                                        std::chrono::seconds(30)))
        << secondRow();
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-tree-drag.png");
}

} // namespace
