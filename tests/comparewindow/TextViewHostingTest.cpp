// What the compare window hands its text panes from the session: the tab width the
// rows are laid out with, and the difference map the session chooses.
#include "CompareWindowFixture.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "textview/ZDScrollBar.h"
#include "textview/model/RowContent.h"

#include <wx/dcmemory.h>

namespace {

using TextViewHostingTest = CompareWindowFixture;

wxImage PaintedPane(CListCtrlText3Ex& view)
{
    wxBitmap bitmap(view.GetClientSize());
    {
        wxMemoryDC dc(bitmap);
        view.PaintRows(dc, view.GetClientSize());
    }
    return bitmap.ConvertToImage();
}

// The leftmost x from x0 on of a row painted in colour; -1 when none is.
int FirstXOf(const wxImage& image, int top, int height, const wxColour& colour, int x0 = 0)
{
    for (int x = x0; x < image.GetWidth(); ++x)
        for (int y = top; y < top + height && y < image.GetHeight(); ++y)
            if (wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == colour)
                return x;
    return -1;
}

TEST_F(TextViewHostingTest, TabsAreExpandedToTheSessionsTabStop)
{
    const std::string a = Write("a.txt", "s\n\tX\n");
    const std::string b = Write("b.txt", "s\n\tY\n");
    const wxColour differing =
        orvThemes::wxCol(orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent())
                             ->textDifferencePair_.foreground);
    for (int tabStop : {0, 8}) {
        zdMDIChildFrame& w = Open(3, a, b);
        if (tabStop > 0) {
            w.Settings().tabStop = tabStop;
            w.ApplyRowMarks();
        }
        const int expected = tabStop > 0 ? tabStop : stSessionSettings().tabStop;
        ClickGo();
        ASSERT_TRUE(WaitForComparison());
        CListCtrlText3Ex& view = *w.PaneView(1);
        const int h = view.RowHeight();
        const int x = FirstXOf(PaintedPane(view), h, h, differing, view.TextLeft());
        const int left = view.TextLeft() + expected * view.CharWidth();
        EXPECT_GE(x, left) << expected;
        EXPECT_LT(x, left + view.CharWidth()) << expected;
        // The sideways range covers the expanded line.
        EXPECT_GE(w.PaneScrollBar(1)->GetRange(), expected + 1) << expected;
        frame->notebook->DeletePage(0);
    }
}

// The text of the row whose line number is painted as bookmarked; empty when none is.
std::wstring BookmarkedText(zdMDIChildFrame& w, int pane)
{
    CListCtrlText3Ex& view = *w.PaneView(pane);
    const wxImage image = PaintedPane(view);
    const int h = view.RowHeight();
    for (int row = 0; row < view.GetItemCount() && (row + 1) * h <= image.GetHeight(); ++row)
        if (FirstXOf(image.GetSubImage(wxRect(0, 0, view.TextLeft(), image.GetHeight())), row * h,
                     h, wxColour(255, 0, 0)) >= 0)
            return textview::ReadFileRow(*w.TextController(), nullptr, pane, row, false,
                                         textview::RowOptions())
                .line.text;
    return std::wstring();
}

TEST_F(TextViewHostingTest, ABookmarkBelowAMergedBlockStaysOnItsText)
{
    const std::string a = Write("a.txt", "head\nold\ntail\nmarked\nend\nmore\nlast\n");
    const std::string b = Write("b.txt", "head\nnew1\nnew2\nnew3\ntail\nmarked\nend\nmore\nlast\n");
    zdMDIChildFrame& w = Open(3, a, b);
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    ClickRow(2, 5);
    w.PaneView(2)->OnAddBookmark();
    ASSERT_EQ(L"marked", BookmarkedText(w, 2));
    ClickRow(1, 1);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(w.FindWindow(1149));
    w.FindWindow(1149)->GetEventHandler()->ProcessEvent(click);
    ASSERT_TRUE(WaitForComparison());
    ASSERT_EQ(L"old", textview::ReadFileRow(*w.TextController(), nullptr, 2, 1, false,
                                            textview::RowOptions())
                          .line.text)
        << "merged left to right";
    EXPECT_EQ(L"marked", BookmarkedText(w, 2));
    w.TextController()->EditMergeUndoRedo();
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(L"marked", BookmarkedText(w, 2)) << "after the undo";
}

} // namespace
