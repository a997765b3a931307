// The parts of the main window that stayed in the toolkit's light colours, read as
// pixels in a dark theme ("Midnight") and a light one ("Modern Light"): the start page
// and its banner's words, the binary window's Go toolbar and headers, the stacked
// layout's headers and the room beside the panes.
#include "MainFrameFixture.h"

#include "ORVThemes/ThemePropertyScrollBar.h"
#include "ORVThemes/ThemePropertyToolBarArt.h"
#include "ORVThemes/WidgetSnapshot.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "aui/zdAuiPaneNames.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "mainframe/zdxSessionPage.h"
#include "support/TempDir.h"
#include "textview/CListCtrlText3Ex.h"

#include <wx/stattext.h>

#include <cstdlib>

namespace {

// The first text pane's scroll bar; the others follow it.
constexpr int kFirstPaneBarId = 1410;

bool Near(const wxColour& a, const wxColour& b, int tolerance = 8)
{
    return std::abs(a.Red() - b.Red()) <= tolerance &&
           std::abs(a.Green() - b.Green()) <= tolerance &&
           std::abs(a.Blue() - b.Blue()) <= tolerance;
}

std::string Text(const wxColour& colour)
{
    return std::string(colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_str());
}

// How many pixels of the rectangle are near colour.
int Count(const themeTest::WidgetSnapshot& shot, const wxRect& rect, const wxColour& colour)
{
    int count = 0;
    for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y)
        for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x)
            count += Near(shot.At(x, y), colour, 40) ? 1 : 0;
    return count;
}

// The rectangle of window in the coordinates of the window around it, ancestor.
wxRect RectIn(wxWindow& window, wxWindow& ancestor)
{
    const wxRect screen = window.GetScreenRect();
    return wxRect(ancestor.ScreenToClient(screen.GetTopLeft()), screen.GetSize());
}

class ThemedWindowParts : public MainFrame, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        MainFrame::SetUp();
        themes.Library().SetCurrent(GetParam()); // false when it is current already
        ASSERT_EQ((*themes.Library().GetCurrentIterator())->name_, GetParam());
        frame->ApplyNewTheme();
        frame->SetSize(1000, 700);
        frame->Show();
        themeTest::Settle();
        TempDir::WriteFile(files.File("a.txt"), Lines("one"));
        TempDir::WriteFile(files.File("b.txt"), Lines("two"));
    }
    static std::string Lines(const char* word)
    {
        std::string text;
        for (int i = 0; i < 60; ++i)
            text += "line " + std::to_string(i) + (i % 9 == 3 ? word : "") + "\n";
        return text;
    }
    const orvThemes::WindowLayout& Layout() const
    {
        return themes.Library().GetCurrent()->GetWindowLayout();
    }
    wxColour Ground() const
    {
        return orvThemes::wxCol(Layout().dockableWindowBackground_.GetColor());
    }
    wxColour Words() const { return orvThemes::wxCol(Layout().dockableWindowText_.GetColor()); }
    zdxSessionPage& Session(int mode)
    {
        zdSessionDetails details;
        details.m_nCompareMode = mode;
        details.SetSidePath(1, wxString::FromUTF8(files.File("a.txt")));
        details.SetSidePath(2, wxString::FromUTF8(files.File("b.txt")));
        zdxSessionPage* page = Compared(details);
        EXPECT_NE(page, nullptr);
        themeTest::Settle();
        return *page;
    }

    TempDir files;
};

TEST_P(ThemedWindowParts, TheStartPageShowsItsWordsInTheThemesColours)
{
    Command(3); // closes every session
    themeTest::Settle();
    wxWindow* banner = frame->NewSessionBanner();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->IsShown());
    const themeTest::WidgetSnapshot page(*frame);
    const wxColour empty = orvThemes::wxCol(Layout().applicationBackground_.GetColor());
    const wxRect area = RectIn(*banner, *frame);
    for (const wxPoint& at : {wxPoint(area.x - 80, area.y - 60), wxPoint(area.x, area.y + 150)})
        EXPECT_TRUE(Near(page.At(at.x, at.y), empty)) << Text(page.At(at.x, at.y));

    const themeTest::WidgetSnapshot words(*banner);
    EXPECT_TRUE(Near(words.At(100, 6), Ground())) << Text(words.At(100, 6));
    // The words stand where the picture left room, in the text colour.
    EXPECT_GT(Count(words, wxRect(112, 8, words.Width() - 120, words.Height() - 16), Words()), 80);
}

// Go, between the binary panes' headers, is a tool on a toolbar in the theme's toolbar
// colours, as the headers beside it are.
TEST_P(ThemedWindowParts, TheBinaryWindowsGoToolbarAndHeadersTakeTheTheme)
{
    zdxSessionPage& page = Session(5);
    wxWindow* go = page.GoButton();
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(go->IsShownOnScreen());
    wxWindow* row = go->GetParent();
    const themeTest::WidgetSnapshot shot(*row);
    const wxRect bar = RectIn(*go, *row);
    const orvThemes::Gradient toolbar = orvThemes::ThemePropertyToolBarArt().toolbarGradient_;
    const auto themed = [&](const wxPoint& at) {
        const wxColour pixel = shot.At(at.x, at.y);
        return Near(pixel, orvThemes::wxCol(toolbar.Start), 12) ||
               Near(pixel, orvThemes::wxCol(toolbar.Finish), 12);
    };
    // A corner of Go's toolbar, clear of its picture, and the first header left of it.
    EXPECT_TRUE(themed(wxPoint(bar.x + 1, bar.y + 1))) << Text(shot.At(bar.x + 1, bar.y + 1));
    const wxPoint left(bar.x - 3, bar.y + 2);
    EXPECT_TRUE(themed(left)) << Text(shot.At(left.x, left.y));
}

// Stacked, the room beside the panes shows the window's ground and the headers carry
// Go on the theme's toolbar colours.
TEST_P(ThemedWindowParts, TheStackedLayoutsHeadersAndRoomBesideThePanesTakeTheTheme)
{
    zdxSessionPage& page = Session(3);
    page.ChangeViewLayout(false);
    themeTest::Settle();
    wxWindow* go = page.GoButton();
    ASSERT_NE(go, nullptr);
    const orvThemes::Gradient toolbar = orvThemes::ThemePropertyToolBarArt().toolbarGradient_;
    const themeTest::WidgetSnapshot header(*go);
    const wxColour corner = header.At(1, 1);
    EXPECT_TRUE(Near(corner, orvThemes::wxCol(toolbar.Start), 12) ||
                Near(corner, orvThemes::wxCol(toolbar.Finish), 12))
        << Text(corner);
    wxWindow* view = page.PaneView(1);
    ASSERT_NE(view, nullptr);
    wxWindow* panel = view->GetParent();
    const themeTest::WidgetSnapshot shot(*panel);
    const wxRect list = RectIn(*view, *panel);
    if (list.GetRight() + 10 < panel->GetClientSize().x) {
        const wxPoint beside(list.GetRight() + 5, list.y + list.height / 2);
        EXPECT_TRUE(Near(shot.At(beside.x, beside.y), Ground()))
            << Text(shot.At(beside.x, beside.y));
    }
}

// The pane bars of the stacked layout, chosen while the window is open: trough and
// knob in the text panes' scroll-bar colours.
TEST_P(ThemedWindowParts, TheStackedLayoutsScrollBarsTakeTheTheme)
{
    zdxSessionPage& page = Session(3);
    page.ChangeViewLayout(false);
    themeTest::Settle();
    const orvThemes::ThemePropertyScrollBar colours(1);
    for (int id : {kFirstPaneBarId, kFirstPaneBarId + 1}) {
        SCOPED_TRACE(id);
        wxWindow* bar = page.FindWindow(id);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->IsShownOnScreen());
        const themeTest::WidgetSnapshot shot(*bar);
        const wxRect whole(0, 0, shot.Width(), shot.Height());
        const int themed = Count(shot, whole, orvThemes::wxCol(colours.background_)) +
                           Count(shot, whole, orvThemes::wxCol(colours.knob_));
        EXPECT_GT(themed, shot.Width() * shot.Height() * 9 / 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemedWindowParts,
                         ::testing::Values(orvThemes::ThemeLibrary::MIDNIGHT,
                                           orvThemes::ThemeLibrary::MODERN_LIGHT),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "Midnight" : "ModernLight");
                         });

} // namespace
