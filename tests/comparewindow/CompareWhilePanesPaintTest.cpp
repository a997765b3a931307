// A comparison runs on a worker while the window goes on being used: the panes paint,
// clicks place the caret and keys move it, the wheel scrolls. Whatever starts the
// comparison (Go, a merge, a refresh, an alignment, closing a file) and whichever store
// holds the lines, the window reads nothing of the tables the worker rebuilds, and the
// result it then shows is the new one. Under the thread checker these are the cases
// that showed the window reading rows, highlight lists and large-mode windows while a
// worker rewrote them.
#include "CompareWindowFixture.h"

#include "platform/MemoryInfo.h"
#include "textaccess/CMainTextWrapper.h"
#include "textview/model/RowContent.h"

#include <wx/caret.h>

#include <chrono>
#include <string>

namespace {

constexpr int kLines = 1500;
constexpr int kEvery = 50; // every kEvery-th line differs

class CompareWhilePanesPaint : public CompareWindowFixture
{
protected:
    static std::string Lines(const char* changed)
    {
        std::string text;
        for (int i = 1; i <= kLines; ++i)
            text += "line " + std::to_string(i) + (i % kEvery == 0 ? changed : "") + "\n";
        return text;
    }
    zdMDIChildFrame& Compared()
    {
        left = Write("a.txt", Lines(""));
        right = Write("b.txt", Lines(" changed"));
        zdMDIChildFrame& w = Open(3, left, right);
        ClickGo();
        EXPECT_TRUE(WaitForComparison(120));
        EXPECT_EQ(w.Session().blocks, kLines / kEvery);
        return w;
    }
    void ClickAt(int pane, int row, int col)
    {
        CListCtrlText3Ex& view = *window->PaneView(pane);
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent event(type);
            event.SetPosition(
                wxPoint(view.TextLeft() + col * view.CharWidth(), row * view.RowHeight() + 1));
            event.SetEventObject(&view);
            view.GetEventHandler()->ProcessEvent(event);
        }
    }
    void Key(int pane, int code)
    {
        CListCtrlText3Ex& view = *window->PaneView(pane);
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = code;
        event.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(event);
    }
    void Wheel(int pane, int rotation)
    {
        CListCtrlText3Ex& view = *window->PaneView(pane);
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelDelta = 120;
        wheel.m_wheelRotation = rotation;
        wheel.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(wheel);
    }
    // Uses the window as a person would until its comparison has ended; how many rounds
    // of painting, clicks, keys and wheel turns it took.
    int UseWhileComparing(int seconds = 120)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int rounds = 0;
        do {
            for (int pane = 1; pane <= 2; ++pane) {
                window->PaneView(pane)->Refresh(false);
                window->PaneView(pane)->Update();
            }
            ClickAt(1 + rounds % 2, 1 + rounds % 7, rounds % 4);
            Key(1 + rounds % 2, rounds % 3 ? WXK_RIGHT : WXK_LEFT);
            Wheel(1, rounds % 4 < 2 ? -120 : 120);
            wxYield();
            ++rounds;
        } while (window->IsCompareRunning() && std::chrono::steady_clock::now() < end);
        wxYield();
        return rounds;
    }
    std::string Shown(int pane, int row)
    {
        const textview::RowContent content = textview::ReadFileRow(
            *window->TextController(), nullptr, pane, row, false, textview::RowOptions());
        return wxString(content.line.text).ToStdString(wxConvUTF8);
    }
    // The result shown once the comparison ended: rows from the top, as the panes read
    // them again.
    void ExpectShown(int pane, int row, const std::string& text)
    {
        ASSERT_FALSE(window->IsCompareRunning());
        EXPECT_EQ(Shown(pane, row), text) << "pane " << pane << " row " << row;
    }

    std::string left, right;
};

} // namespace

TEST_F(CompareWhilePanesPaint, GoAgain)
{
    zdMDIChildFrame& w = Compared();
    ClickAt(1, 2, 1);
    ClickGo();
    EXPECT_GE(UseWhileComparing(), 1);
    EXPECT_EQ(w.Session().blocks, kLines / kEvery);
    ExpectShown(2, kEvery - 1, "line 50 changed");
}

TEST_F(CompareWhilePanesPaint, Merge)
{
    zdMDIChildFrame& w = Compared();
    w.TextController()->MergeLeftToRight(0, 0, std::string(), 0, 0, 0);
    UseWhileComparing();
    EXPECT_EQ(w.Session().blocks, kLines / kEvery - 1);
    ExpectShown(2, kEvery - 1, "line 50");
}

TEST_F(CompareWhilePanesPaint, RefreshAfterTheFileChanged)
{
    zdMDIChildFrame& w = Compared();
    TempDir::WriteFile(right, Lines(" changed again"));
    w.TextController()->OnRefreshTMS();
    UseWhileComparing();
    EXPECT_EQ(w.Session().blocks, kLines / kEvery);
    ExpectShown(2, kEvery - 1, "line 50 changed again");
}

TEST_F(CompareWhilePanesPaint, ManualAlignment)
{
    zdMDIChildFrame& w = Compared();
    CTextModes& modes = *w.TextController();
    ClickAt(1, 3, 0);
    modes.m_nActivePane = 1;
    modes.AlignManually();
    ClickAt(2, 3, 0);
    modes.m_nActivePane = 2;
    modes.AlignManually();
    ASSERT_TRUE(w.IsCompareRunning());
    UseWhileComparing();
    EXPECT_EQ(w.Session().blocks, kLines / kEvery);
    ExpectShown(1, kEvery - 1, "line 50");
}

// Closing a pane's file compares what is left: the worker drops the closed file's lines
// while the panes go on painting.
TEST_F(CompareWhilePanesPaint, CloseAFile)
{
    zdMDIChildFrame& w = Compared();
    ASSERT_EQ(w.TextController()->CloseFile(2, 0, 1, 0, 0, 1), 1);
    UseWhileComparing();
    ExpectShown(1, kEvery - 1, "line 50");
    EXPECT_EQ(Shown(2, 0), "");
}

// The window closed while its comparison runs waits for the worker to stop before its
// tables go.
TEST_F(CompareWhilePanesPaint, CloseTheWindow)
{
    Compared();
    ClickGo();
    ASSERT_TRUE(window->IsCompareRunning());
    for (int pane = 1; pane <= 2; ++pane) {
        window->PaneView(pane)->Refresh(false);
        window->PaneView(pane)->Update();
    }
    EXPECT_TRUE(window->QueryClose());
    EXPECT_FALSE(window->IsCompareRunning());
}

// Files beyond the memory the machine reports are compared in large mode; the wheel
// scrolls the panes, which read the large store's windows, while the worker fills them.
TEST_F(CompareWhilePanesPaint, LargeModeScrolling)
{
    zdPlatform::SetMemoryInfoProvider([] {
        zdPlatform::MemoryInfo info;
        info.available = 64 * 1024;
        info.physical = 1024 * 1024;
        return info;
    });
    zdMDIChildFrame& w = Compared();
    EXPECT_TRUE(w.Session().largeMode);
    ClickGo();
    UseWhileComparing();
    zdPlatform::SetMemoryInfoProvider({});
    EXPECT_TRUE(w.Session().largeMode);
    EXPECT_EQ(w.Session().blocks, kLines / kEvery);
    ExpectShown(2, kEvery - 1, "line 50 changed");
}

// The options the worker reads are those the comparison started with: the tab width
// and the wrapping changed while it runs leave its measure of the longest line alone.
TEST_F(CompareWhilePanesPaint, OptionsChangedWhileComparing)
{
    const std::string tabbed =
        Write("tabs.txt", "\t\t\t" + std::string(20, 'X') + "\n" + Lines(""));
    zdMDIChildFrame& w = Open(3, tabbed, Write("b.txt", Lines(" changed")));
    w.SetTabWidth(4);
    ClickGo();
    w.SetTabWidth(8);
    w.Session().wrapLongLines = !w.Session().wrapLongLines;
    UseWhileComparing();
    w.Session().wrapLongLines = !w.Session().wrapLongLines;
    // The longest line's characters, its line end among them, with three tabs of four.
    EXPECT_EQ(w.TextController()->m_pTextWrapper->GetMaxLineLength(0, 1), 24u + 3 * 3);
}
