// The merge buttons in the link panes and the bars under the panes, as the compare
// window hosts them over a real comparison: which are shown, where they sit, and a
// click on a button merging the current block.
#include "CompareWindowFixture.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/orvComboBoxOutlineContainer.h"
#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxTextCompareFrm.h"
#include "menus/wx/zdxAuiToolBar.h"
#include "textview/CActiveLinePane.h"
#include "textview/CRelPane.h"
#include "textview/CTextPaneGroup.h"
#include "textview/CZDButtonEx.h"
#include "textview/ZDScrollBar.h"
#include "textview/model/RowContent.h"

#include <wx/dcmemory.h>
#include <wx/menu.h>

#include <cstring>

namespace {

using TextControlsTest = CompareWindowFixture;

// What a pane shows on a list row.
std::wstring RowText(zdMDIChildFrame& w, int pane, int row)
{
    // The row is read through the text controller, so a merge shows here before anything is saved.
    // Rows count from 0: row 1 of "same\nnew line\nkept\n" is "new line".
    return textview::ReadFileRow(*w.TextController(), nullptr, pane, row, false,
                                 textview::RowOptions())
        .line.text;
}

std::vector<int> ShownButtons(zdMDIChildFrame& w)
{
    std::vector<int> shown;
    // Walking the ids upwards gives a sorted result, so the tests can compare it with a plain
    // ascending list. An id with no window, or with a window of another class, makes the cast null
    // and is passed over.
    for (int id = 1148; id <= 1155; ++id) {
        auto* button = dynamic_cast<CZDButtonEx*>(w.FindWindow(id));
        if (button && button->IsShown())
            shown.push_back(id);
    }
    return shown;
}

TEST_F(TextControlsTest, TheLinkPanesHoldTheirMergeButtonsAndAClickMerges)
{
    // The files differ in one line only, so there is a single block and the click needs no block
    // chosen first.
    const std::string a = Write("a.txt", "same\nold line\nkept\n");
    const std::string b = Write("b.txt", "same\nnew line\nkept\n");
    zdMDIChildFrame& w = Open(3, a, b);
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ((std::vector<int>{1149, 1150}), ShownButtons(w));
    wxWindow* link = w.FindWindow(CRelPane::kFirstId);
    ASSERT_NE(link, nullptr);
    for (int id : {1149, 1150}) {
        wxWindow* button = w.FindWindow(id);
        EXPECT_EQ(link, button->GetParent()) << id;
        const wxRect inside(link->GetClientSize());
        EXPECT_TRUE(inside.Contains(button->GetRect())) << id;
    }
    // The buttons stand one above the other without overlapping: the last pixel row of 1149 is
    // above the first of 1150.
    EXPECT_LT(w.FindWindow(1149)->GetRect().GetBottom(), w.FindWindow(1150)->GetRect().GetTop());

    ASSERT_EQ(RowText(w, 2, 1), L"new line");
    // The press goes straight to the button's handler, so no real pointer or position is needed.
    // The merge starts on the press alone, without a release, and the text is read only after the
    // comparison has settled again.
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(w.FindWindow(1149));
    w.FindWindow(1149)->GetEventHandler()->ProcessEvent(click);
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(RowText(w, 2, 1), L"old line") << "left to right";
    EXPECT_EQ(TempDir::ReadFile(b), "same\nnew line\nkept\n") << "merged, not saved";
}

// Each header's path box sits one pixel inside its outline container, which shows
// the theme's border colour, on the header's toolbar.
TEST_F(TextControlsTest, EachHeadersPathBoxSitsInItsOutline)
{
    const std::string a = Write("a.txt", "1\n");
    const std::string b = Write("b.txt", "2\n");
    zdMDIChildFrame& w = Open(3, a, b);
    for (int pane = 1; pane <= 2; ++pane) {
        SCOPED_TRACE(pane);
        zdxComboBox* box = w.PaneHeader(pane)->Combo();
        orvThemes::orvComboBoxOutlineContainer* outline = box->GetContainer();
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->GetComboBox(), box);
        EXPECT_EQ(outline->GetParent(), w.PaneHeader(pane)->ToolBar());
        // One pixel is left free on every side, which takes two from each dimension: an outline of
        // 200 by 24 would hold a box of 198 by 22 at (1, 1). That free rim is where the outline's
        // background shows as the border.
        EXPECT_EQ(box->GetRect(), wxRect(wxPoint(1, 1), outline->GetSize() - wxSize(2, 2)));
        EXPECT_EQ(outline->GetBackgroundColour(), wxCol(box->GetBundle().border_));
    }
}

// A header's toolbar holds its path box, then Open, Close, Open from FTP, the encoding
// tool (the picture and tip of the pane's encoding) and the browser view; the box takes
// what the tools leave, so three of them stay wide in a 1000-pixel window. Side by side
// Go stands between the headers; stacked, each header carries its own.
TEST_F(TextControlsTest, EachHeaderCarriesItsToolsTheEncodingToolAndGoWhenStacked)
{
    const std::string a = Write("a.txt", "caf\xC3\xA9\n");
    const std::string b = Write("b.txt", "2\n");
    const std::string c = Write("c.txt", "3\n");
    // The window opens for three panes but with two paths; the third is set afterwards and has to
    // be in place before Go starts the comparison.
    zdMDIChildFrame& w = Open(4, a, b);
    w.SetPanePath(3, wxString::FromUTF8(c));
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    // Sizes and positions are measured below, so the layout is forced and pending events are
    // handled first.
    frame->Layout();
    wxYield();
    for (int pane = 1; pane <= 3; ++pane) {
        SCOPED_TRACE(pane);
        zdxTextCompareFrm* header = w.PaneHeader(pane);
        zdxAuiToolBar* tools = header->ToolBar();
        ASSERT_EQ(tools->GetToolCount(), 6u);
        EXPECT_EQ(tools->FindToolByIndex(0)->GetWindow(), header->Combo()->GetContainer());
        const int ids[] = {header->OpenId(), header->CloseId(), header->RemoteId(),
                           header->CodeId(), header->BrowserId()};
        // Index 0 is the path box, so the command at place i in the array is the tool at i + 1.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(tools->FindToolByIndex(i + 1)->GetId(), ids[i]);
        // The encoding tool's id follows the pane number: 31193, 31194 and 31195.
        EXPECT_EQ(header->CodeId(), 31192 + pane);
        wxAuiToolBarItem* code = tools->FindTool(header->CodeId());
        EXPECT_EQ(code->GetShortHelp(), header->CodeTip());
        EXPECT_TRUE(code->GetBitmapBundle().IsOk());
        EXPECT_EQ(code->GetBitmapFor(tools).GetWidth(), 16);
        EXPECT_GT(header->Combo()->GetContainer()->GetSize().x, 150);
        EXPECT_EQ(tools->FindTool(zdMDIChildFrame::kGoId), nullptr);
    }
    // The first file is the one with a character outside ASCII, its e acute stored as the two
    // bytes C3 A9.
    EXPECT_EQ(w.PaneHeader(1)->CodeTip(), "UTF-8");
    // Go, side by side, stands right of the first header, level with it.
    wxWindow* go = w.GoButton();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->IsShown());
    // These positions are relative to the parent window, so the comparison holds only while Go and
    // the headers share one parent.
    EXPECT_EQ(go->GetPosition().y, w.PaneHeader(1)->GetPosition().y);
    EXPECT_GE(go->GetPosition().x, w.PaneHeader(1)->GetRect().GetRight());
    EXPECT_LE(go->GetRect().GetRight(), w.PaneHeader(2)->GetPosition().x);

    // The argument false stacks the panes one above another and true puts them side by side; the
    // name refers to the split, not to the stacking.
    w.ViewVertical(false);
    frame->Layout();
    wxYield();
    EXPECT_FALSE(go->IsShown());
    for (int pane = 1; pane <= 3; ++pane) {
        wxAuiToolBarItem* tool = w.PaneHeader(pane)->ToolBar()->FindTool(zdMDIChildFrame::kGoId);
        ASSERT_NE(tool, nullptr) << pane;
        EXPECT_EQ(tool->GetShortHelp(), "Start");
        EXPECT_TRUE(w.PaneHeader(pane)->ToolBar()->GetToolEnabled(zdMDIChildFrame::kGoId));
    }
    w.ViewVertical(true);
    frame->Layout();
    wxYield();
    // Going back must take Go out of every header again. The pointer fetched before the switch is
    // used once more below, so the button between the headers has to be hidden while stacked, not
    // destroyed.
    for (int pane = 1; pane <= 3; ++pane)
        EXPECT_EQ(w.PaneHeader(pane)->ToolBar()->FindTool(zdMDIChildFrame::kGoId), nullptr);
    EXPECT_TRUE(go->IsShown());
}

// The code-page menu's eight encodings carry their pictures, 16 pixels each; Lock
// encoding is a check item without one, ticked for a locked pane.
TEST_F(TextControlsTest, TheCodePageMenusEncodingsCarryTheirPictures)
{
    for (bool locked : {false, true}) {
        const std::unique_ptr<wxMenu> menu = zdMDIChildFrame::NewCodePageMenu(locked);
        // Eight encodings, 645 to 652, and the lock item 661 make nine. wxMenu counts separators
        // as items too, so adding one would change this number.
        ASSERT_EQ(menu->GetMenuItemCount(), 9u);
        for (int id = 645; id <= 652; ++id) {
            const wxMenuItem* item = menu->FindItem(id);
            ASSERT_NE(item, nullptr) << id;
            EXPECT_TRUE(item->GetBitmapBundle().IsOk()) << id;
            EXPECT_EQ(item->GetBitmapBundle().GetDefaultSize(), wxSize(16, 16)) << id;
        }
        const wxMenuItem* lock = menu->FindItem(661);
        ASSERT_NE(lock, nullptr);
        EXPECT_TRUE(lock->IsCheckable());
        EXPECT_FALSE(lock->GetBitmapBundle().IsOk());
        EXPECT_EQ(lock->IsChecked(), locked);
    }
}

// A path box's own menu: Cut, Copy, Paste and Delete with their pictures; Cut, Copy and
// Delete only for a selection.
TEST_F(TextControlsTest, APathBoxsMenuHoldsItsFourEditCommands)
{
    zdMDIChildFrame& w = Open(3, Write("a.txt", "1\n"), Write("b.txt", "2\n"));
    zdxComboBox* box = w.PaneHeader(1)->Combo();
    // The menu is built anew in each round, after the selection is set, because its items are
    // enabled to suit the selection at that moment. Moving the insertion point to the end leaves
    // nothing selected.
    for (bool selected : {false, true}) {
        if (selected)
            box->SetSelection(0, 4);
        else
            box->SetInsertionPointEnd();
        const std::unique_ptr<wxMenu> menu = box->NewComboPopup();
        ASSERT_EQ(menu->GetMenuItemCount(), 4u);
        const char* labels[] = {"Cut", "Copy", "Paste", "Delete"};
        for (int i = 0; i < 4; ++i) {
            const wxMenuItem* item = menu->FindItemByPosition(i);
            EXPECT_EQ(item->GetId(), 29900 + i);
            EXPECT_EQ(item->GetItemLabelText(), labels[i]);
            EXPECT_TRUE(item->GetBitmapBundle().IsOk()) << labels[i];
            // Paste, at index 2, is left out because a selection does not decide whether it is
            // enabled.
            if (i != 2) {
                EXPECT_EQ(item->IsEnabled(), selected) << labels[i];
            }
        }
    }
}

TEST_F(TextControlsTest, ThreeWayShowsTheButtonsOfBothLinkPanes)
{
    const std::string a = Write("a.txt", "1\n2\n3\n");
    const std::string b = Write("b.txt", "1\nX\n3\n");
    const std::string c = Write("c.txt", "1\nY\n3\n");
    zdMDIChildFrame& w = Open(4, a, b, c);
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    // The second link pane's pair has the ids of the first pair plus 4: 1149 and 1150 become 1153
    // and 1154.
    EXPECT_EQ((std::vector<int>{1149, 1150, 1153, 1154}), ShownButtons(w));
    EXPECT_EQ(w.FindWindow(CRelPane::kFirstId + 1), w.FindWindow(1153)->GetParent());
}

TEST_F(TextControlsTest, EachPaneHasItsBarUnderItAndShowsItsLinesFromIt)
{
    const std::string a = Write("a.txt", "0123456789abcdef\n");
    const std::string b = Write("b.txt", "0123456789ABCDEF\n");
    zdMDIChildFrame& w = Open(3, a, b);
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    for (int pane = 1; pane <= 2; ++pane) {
        ZDScrollBar* bar = w.PaneScrollBar(pane);
        ASSERT_NE(bar, nullptr) << pane;
        EXPECT_TRUE(bar->IsShown()) << pane;
        const wxRect view = w.PaneView(pane)->GetScreenRect();
        const wxRect under = bar->GetScreenRect();
        // Screen coordinates make the two windows comparable whatever their parents. GetBottom is
        // the last pixel row inside the rectangle, so a bar directly below the view passes.
        EXPECT_GE(under.GetTop(), view.GetBottom()) << pane;
        EXPECT_EQ(view.GetLeft(), under.GetLeft()) << pane;
    }
    // The third pane's bar exists in a two-pane window as well; it is only hidden.
    EXPECT_FALSE(w.PaneScrollBar(3)->IsShown());
    // A pane starts at the column its bar stands at (the controller moves the bars).
    CListCtrlText3Ex& view = *w.PaneView(1);
    // Painting into a bitmap makes the rows comparable without reading the screen. The inner block
    // ends the memory DC, which releases the bitmap before it is converted.
    auto paint = [&view] {
        wxBitmap bitmap(view.GetClientSize());
        {
            wxMemoryDC dc(bitmap);
            view.PaintRows(dc, view.GetClientSize());
        }
        return bitmap.ConvertToImage();
    };
    const wxImage before = paint();
    // The bar moves to position 10 of a range of 40, so the line should start at "a" instead of
    // "0" and the two pictures must differ.
    w.PaneScrollBar(1)->SetScrollbar(10, 5, 40, 5);
    const wxImage after = paint();
    // wxImage holds three bytes a pixel, hence the factor 3. Both pictures need the same size, so
    // the view must not be resized between them.
    EXPECT_NE(0, memcmp(before.GetData(), after.GetData(),
                        static_cast<size_t>(before.GetWidth()) * before.GetHeight() * 3));
}

TEST_F(TextControlsTest, TheActiveLineWindowShowsTheFirstDifferenceUnderThePanes)
{
    const std::string a = Write("a.txt", "same\nold line\nkept\n");
    const std::string b = Write("b.txt", "same\nnew line\nkept\n");
    {
        // This window is closed before the setting changes, and the block ends with it so that the
        // reference to the deleted window cannot be used further down.
        zdMDIChildFrame& hidden = Open(3, a, b);
        EXPECT_FALSE(hidden.FindWindow(CActiveLinePane::kUpperId)->IsShown()) << "off by default";
        frame->notebook->DeletePage(0);
    }
    // Set before the second window opens, so that it is built with the active-line window on.
    settings.Settings().m_showActiveLineWindow = true;
    zdMDIChildFrame& w = Open(3, a, b);
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    // The theme's own text colour for differences is looked up, so the test does not depend on one
    // theme's values.
    const wxColour differing =
        orvThemes::wxCol(orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent())
                             ->textDifferencePair_.foreground);
    const wxRect panes = w.PaneView(1)->GetScreenRect();
    for (int id : {CActiveLinePane::kUpperId, CActiveLinePane::kLowerId}) {
        auto* line = dynamic_cast<CActiveLinePane*>(w.FindWindow(id));
        ASSERT_NE(line, nullptr) << id;
        EXPECT_TRUE(line->IsShown()) << id;
        EXPECT_GT(line->GetScreenRect().GetTop(), panes.GetBottom()) << id;
        const wxSize size = line->GetClientSize();
        wxBitmap bitmap(size);
        {
            wxMemoryDC dc(bitmap);
            line->PaintRow(dc, size);
        }
        const wxImage image = bitmap.ConvertToImage();
        int count = 0;
        // Pixels of exactly that colour are counted. Smoothed glyph edges may blend into other
        // colours, so one exact match is enough.
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                count += wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) ==
                         differing;
        EXPECT_GT(count, 0) << id << ": the changed line with its differences";
    }
}

TEST_F(TextControlsTest, ThePaneBarsScrollLongLinesSidewaysTogether)
{
    const std::string longLine(400, 'x');
    const std::string a = Write("a.txt", "short\n" + longLine + "\n");
    const std::string b = Write("b.txt", "short\n" + longLine + "y\n");
    zdMDIChildFrame& w = Open(3, a, b);
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    ZDScrollBar& bar = *w.PaneScrollBar(1);
    // The first pane's longest line has 400 characters and the second's 401, yet the first bar
    // must reach 401: the range comes from the widest line of both panes, so the two can scroll
    // together.
    EXPECT_GE(bar.GetRange(), 401) << "the widest line";
    // A page as large as the range would leave nothing to scroll, and the page-down below would
    // prove nothing.
    EXPECT_LT(bar.GetPageSize(), bar.GetRange());
    EXPECT_EQ(0, bar.GetThumbPosition());

    // The event itself carries position 0, so a thumb beyond 0 afterwards was moved by the
    // handling of the page-down, not by the event's value.
    wxScrollEvent page(wxEVT_SCROLL_PAGEDOWN, bar.GetId(), 0, wxHORIZONTAL);
    page.SetEventObject(&bar);
    bar.GetEventHandler()->ProcessEvent(page);
    EXPECT_GT(bar.GetThumbPosition(), 0);
    EXPECT_EQ(bar.GetThumbPosition(), w.PaneScrollBar(2)->GetThumbPosition())
        << "the other pane follows";
}

} // namespace
