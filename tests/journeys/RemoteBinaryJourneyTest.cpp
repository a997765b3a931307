// Binary comparisons with a side on the test's servers, as a person makes them: from
// the command line with the remote address, or by picking the remote file in the
// remote file dialog from the session's properties. What the program found is read
// where the person reads it, the first difference off the hex views and the counts
// from the output window's own Copy To Clipboard, and held against cmp -l of the
// server's file on its disk.
#include "journeys/MainWindowPlaces.h"
#include "journeys/RemoteSite.h"
#include "journeys/ScreenText.h"
#include "journeys/TesseractReads.h"
#include "journeys/WindowRect.h"

#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char kMainWindow[] = "ZandolinX";
constexpr char kRemoteDialog[] = "FTP Open";
// The hex views from the main window's top left corner: each pane's left edge, its
// bytes after the offset column, the rows' band and the offset column's width.
constexpr int kLeftHexX = 24, kRightHexX = 506, kBytesX = 70, kBytesWidth = 380, kSlack = 3;
// Characters of one pixel in PixelRows' text ("#RRGGBB").
constexpr size_t kPixelText = 7;
constexpr int kByteRowsY = 150, kByteRowsHeight = 470, kOffsetWidth = 70, kRowHeight = 17;
// The session properties dialog's remote-open button of File 2, that box and OK and Run,
// read off the dialog with its inside's corner at kPropertiesMeasured.
constexpr int kSecondRemoteX = 751, kSecondRemoteY = 274;
constexpr int kSecondBoxX = 330, kSecondBoxY = 262, kBoxWidth = 345, kBoxHeight = 24;
constexpr int kOkAndRunX = 325, kOkAndRunY = 457;
// The second binary pane's Open from FTP tool and box, and the window's Go.
constexpr int kPaneRemoteToolX = 1161, kPaneRemoteToolY = 237, kPaneBoxX = 880, kPaneBoxY = 237;
constexpr int kGoX = 697, kGoY = 237;
// Places in the remote file dialog from its top left corner (its right edge for
// negative x).
constexpr int kConnectX = -55, kAccountRowY = 23, kNameX = 60, kFirstRowY = 120;
constexpr int kRowStep = 25, kOpenSecondX = 251, kOpenButtonsY = 424, kListTextY = 85;

// Bytes like a program's, 64 KiB of them.
std::string ProgramBytes()
{
    std::string bytes(64 * 1024, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return bytes;
}

struct CmpListing
{
    long long firstOffset = -1; // 0-based
    int bytes = 0;
};

CmpListing CmpList(DesktopProgram& desktop, const std::string& a, const std::string& b)
{
    CmpListing listing;
    std::istringstream lines(desktop.Tool({"cmp", "-l", a, b}));
    std::string line;
    while (std::getline(lines, line)) {
        if (listing.bytes++ == 0)
            listing.firstOffset = std::stoll(line) - 1;
    }
    return listing;
}

std::string RowAddress(long long offset)
{
    char text[32];
    std::snprintf(text, sizeof text, "%08llx", offset / 16 * 16);
    return text;
}

// Hex digits as tesseract may read them in the view's font.
std::string HexRead(const std::string& read)
{
    std::string digits;
    for (char c : read) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == 'o')
            c = '0';
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    }
    return digits;
}

// The pixels of a screen picture's rectangle, one text a row.
std::vector<std::string> PixelRows(const ScreenImage& screen, int x, int y, int width, int height)
{
    std::vector<std::string> rows(static_cast<size_t>(height));
    const ScreenImage part = screen.Part(x, y, width, height);
    for (int row = part.Y(); row < part.Y() + part.Height(); ++row)
        for (int column = part.X(); column < part.X() + part.Width(); ++column)
            rows[static_cast<size_t>(row - y)] += ScreenImage::Name(part.At(column, row));
    return rows;
}

// The output window's last comparison summary: the text after its last rule.
std::string LastSummary(const std::string& output)
{
    const size_t rule = output.rfind("=====");
    return rule == std::string::npos ? output : output.substr(output.find('\n', rule) + 1);
}

class RemoteBinarySite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        local = desktop.Home() + "/local.bin";
        std::string bytes = ProgramBytes();
        BuildTree(desktop.Home(), {TreeFile("local.bin", bytes), TreeFile("other.bin", "x")});
        bytes[0x9a37] = static_cast<char>(~bytes[0x9a37]);
        bytes[0xe001] = static_cast<char>(~bytes[0xe001]);
        BuildTree(site.User().Home(), {TreeFile("data.bin", bytes)});
        served = site.User().Home() + "/data.bin";
    }

    // An address of the served file for login, as its account names it.
    std::string Address(RemoteSite::Login login)
    {
        const std::string scheme = login == RemoteSite::Login::Sftp ? "sftp" : "ftp";
        return scheme + "://" + site.User().Name() +
               "@127.0.0.1:" + std::to_string(site.PortOf(login)) + served;
    }
    void UseAccount(RemoteSite::Login login)
    {
        if (login == RemoteSite::Login::Sftp)
            site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(login, "loopback")}));
    }

    // The offset the hex views give the first row on which the two panes differ: the
    // comparison shows its first difference in view.
    std::string FirstDifferingRow()
    {
        const ScreenImage screen = desktop.Grab();
        if (screen.Empty())
            return "no picture";
        const DesktopProgram::Geometry window = desktop.ActiveGeometry();
        const int top = window.y + kByteRowsY;
        // The offset columns differ by the pane that has the focus, and the sash may
        // put the right pane a pixel or two either way: the bytes are matched at the
        // shift that lines most rows up.
        const std::vector<std::string> left =
            PixelRows(screen, window.x + kLeftHexX + kBytesX, top, kBytesWidth, kByteRowsHeight);
        const std::vector<std::string> right =
            PixelRows(screen, window.x + kRightHexX + kBytesX - kSlack, top,
                      kBytesWidth + 2 * kSlack, kByteRowsHeight);
        const auto rightAt = [&](size_t y, int shift) {
            return right[y].substr(static_cast<size_t>(shift) * kPixelText,
                                   static_cast<size_t>(kBytesWidth) * kPixelText);
        };
        int best = 0;
        size_t bestEqual = 0;
        for (int shift = 0; shift <= 2 * kSlack; ++shift) {
            size_t equal = 0;
            for (size_t y = 0; y < left.size(); ++y)
                equal += right[y].size() >= left[y].size() && rightAt(y, shift) == left[y];
            if (equal > bestEqual) {
                best = shift;
                bestEqual = equal;
            }
        }
        for (size_t y = 0; y < left.size(); ++y)
            if (right[y].size() < left[y].size() || rightAt(y, best) != left[y])
                return OffsetRead(screen, window.x + kLeftHexX, top + static_cast<int>(y));
        return "no differing row";
    }

    // The row offset in the offset column at glyphTop, light on grey, read with the grey
    // made white and the text black.
    std::string OffsetRead(const ScreenImage& screen, int x, int glyphTop)
    {
        return HexRead(TesseractReads(
            desktop, screen.Part(x - 2, glyphTop - 5, kOffsetWidth, kRowHeight + 4),
            {"-resize", "400%", "-colorspace", "Gray", "-level", "40%,80%", "-negate"},
            {"--psm", "7"}));
    }

    // What the output window holds, as its Copy To Clipboard gives it.
    std::string OutputWindowText()
    {
        // Folded into a tab at the main window's foot; opened, it lies above the tab.
        EXPECT_TRUE(desktop.ClickInWindow(kMainWindow, 60, -34));
        EXPECT_TRUE(desktop.ClickInWindow(kMainWindow, 400, -160, 3));
        desktop.Keys({"Down", "Down", "Down", "Down", "Return"}); // Copy To Clipboard
        return desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"});
    }

    // The comparison is the one cmp -l gives for the served file and the local one: its
    // summary names the remote side with the line named and counts what cmp lists, and
    // the hex views show cmp's first difference.
    void ExpectCmpsResult(const std::string& named)
    {
        const CmpListing cmp = CmpList(desktop, served, local);
        ASSERT_EQ(cmp.bytes, 2);
        // The views may still be painting when the program goes quiet: read until they show it.
        const std::string expected = RowAddress(cmp.firstOffset);
        std::string row;
        DesktopProgram::WaitFor([&] { return (row = FirstDifferingRow()) == expected; },
                                std::chrono::seconds(20));
        EXPECT_EQ(row, expected);
        const std::string summary = LastSummary(OutputWindowText());
        const std::string counts =
            std::to_string(cmp.bytes) + " : " + std::to_string(cmp.bytes) + " Byte(s) diff";
        EXPECT_NE(summary.find(named), std::string::npos) << summary;
        EXPECT_NE(summary.find(counts), std::string::npos) << summary;
        if (HasFailure())
            desktop.Shot(std::string(::testing::TempDir()) + "/remote-binary.png");
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string local;
    std::string served;
};

class RemoteBinaryCommandLine : public RemoteBinarySite,
                                public ::testing::WithParamInterface<RemoteSite::Login>
{
};

// The first side named on the command line is a remote file: it is downloaded and
// compared, as the output window's summary says.
TEST_P(RemoteBinaryCommandLine, ARemoteFileIsComparedAsCmpSeesIt)
{
    UseAccount(GetParam());
    const std::string address = Address(GetParam());
    ASSERT_TRUE(desktop.Start({"-p", address, local}, site.Environment()));
    ASSERT_TRUE(desktop.WaitSettled());
    ExpectCmpsResult("First file name: " + address + "\r\n");
    desktop.Keys({"Escape", "ctrl+q"});
    const int end = desktop.WaitExit();
    if (end != 0)
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-binary-exit.png");
    EXPECT_EQ(end, 0) << desktop.Output();
}

INSTANTIATE_TEST_SUITE_P(Logins, RemoteBinaryCommandLine,
                         ::testing::Values(RemoteSite::Login::Sftp, RemoteSite::Login::Ftp),
                         [](const ::testing::TestParamInfo<RemoteSite::Login>& info) {
                             return info.param == RemoteSite::Login::Sftp ? "Sftp" : "Ftp";
                         });

// A binary session of two local files in which File 2 becomes the served file, picked
// in the remote file dialog.
class RemoteBinaryPick : public RemoteBinarySite
{
protected:
    void SetUp() override
    {
        RemoteBinarySite::SetUp();
        UseAccount(RemoteSite::Login::Sftp);
        ASSERT_TRUE(
            desktop.Start({"-p", local, desktop.Home() + "/other.bin"}, site.Environment()));
        ASSERT_TRUE(desktop.WaitSettled());
        picked =
            "sftp://127.0.0.1:" + std::to_string(site.PortOf(RemoteSite::Login::Sftp)) + served;
    }
    // In the dialog opened over windows others: Connect, the served file's row (the
    // listing starts in the login's home) and Open Second.
    void PickServedFile(size_t others)
    {
        ASSERT_TRUE(desktop.WaitForWindowCount(others + 1)) << "no remote file dialog";
        ASSERT_TRUE(desktop.WaitSettled());
        ASSERT_EQ(desktop.ActiveTitle(), kRemoteDialog);
        ASSERT_TRUE(desktop.ClickInWindow(kRemoteDialog, kConnectX, kAccountRowY));
        std::string rows;
        ASSERT_TRUE(DesktopProgram::WaitFor(
            [&] {
                const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
                rows = ScreenText(desktop, dialog.x + 5, dialog.y + kListTextY, 160, 8 * kRowStep);
                return rows.find("data.bin") != std::string::npos;
            },
            std::chrono::seconds(30)))
            << rows;
        std::istringstream names(rows);
        std::string name;
        int row = 0;
        while (std::getline(names, name) && name.find("data.bin") == std::string::npos)
            ++row;
        ASSERT_TRUE(desktop.ClickInWindow(kRemoteDialog, kNameX, kFirstRowY + row * kRowStep));
        ASSERT_TRUE(desktop.ClickInWindow(kRemoteDialog, kOpenSecondX, kOpenButtonsY));
        ASSERT_TRUE(desktop.WaitForWindowCount(others)) << "the dialog stayed";
        ASSERT_TRUE(desktop.WaitSettled());
    }
    // The text of the box at x, y, whole, through the program's own copy: the box is
    // narrower than the address.
    std::string BoxText(int x, int y)
    {
        desktop.Click(x, y);
        desktop.Keys({"ctrl+a", "ctrl+c"});
        return desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"});
    }

    std::string picked;
};

// Session Properties' remote open of File 2: its address fills the box, and OK and
// Run compares it.
TEST_F(RemoteBinaryPick, FromSessionProperties)
{
    desktop.Click(kSessionMenuX, kMenuBarY);
    desktop.Click(kPropertiesItemX, kPropertiesItemY);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no Session Properties";
    ASSERT_TRUE(desktop.WaitSettled());
    const WindowRect dialog = WindowRectOf(desktop, ActiveWindowId(desktop));
    const int dx = dialog.x - kPropertiesMeasuredX, dy = dialog.y - kPropertiesMeasuredY;
    desktop.Click(kSecondRemoteX + dx, kSecondRemoteY + dy);
    PickServedFile(2);
    EXPECT_EQ(BoxText(kSecondBoxX + kBoxWidth / 2 + dx, kSecondBoxY + kBoxHeight / 2 + dy), picked);
    desktop.Click(kOkAndRunX + dx, kOkAndRunY + dy);
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());
    ExpectCmpsResult("Second file name: " + picked + "\r\n");
}

// The second pane's Open from FTP tool: the pick stands in the pane's box, and Go
// compares it.
TEST_F(RemoteBinaryPick, FromThePanesOpenFromFtpTool)
{
    desktop.Click(kPaneRemoteToolX, kPaneRemoteToolY);
    PickServedFile(1);
    EXPECT_EQ(BoxText(kPaneBoxX, kPaneBoxY), picked);
    desktop.Click(kGoX, kGoY);
    // Go's tip would lie over the views' first rows: the pointer rests on the status bar.
    desktop.Tool({"xdotool", "mousemove", "700", "810"});
    ASSERT_TRUE(desktop.WaitSettled());
    ExpectCmpsResult("Second file name: " + picked + "\r\n");
}

} // namespace
