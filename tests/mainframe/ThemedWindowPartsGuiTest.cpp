// The parts of the main window that stayed in the toolkit's light colours, read as
// pixels in a dark theme ("Midnight") and a light one ("Modern Light"): the start page
// and its banner's words, the binary window's top bar and Go button, the stacked
// layout's strip between the panes and the room beside them, and the placeholder panes.
#include "MainFrameFixture.h"

#include "ORVThemes/ThemePropertyScrollBar.h"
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

TEST_P(ThemedWindowParts, TheBinaryWindowsTopBarAndGoButtonTakeTheTheme)
{
    zdxSessionPage& page = Session(5);
    wxWindow* go = page.FindWindow(zdMDIChildFrame::kGoId);
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(go->IsShownOnScreen());
    wxWindow* bar = go->GetParent();
    const themeTest::WidgetSnapshot shot(*bar);
    const wxRect button = RectIn(*go, *bar);
    const wxPoint left(button.x - 20, button.y + button.height / 2);
    EXPECT_TRUE(Near(shot.At(left.x, left.y), Ground())) << Text(shot.At(left.x, left.y));
    // The face in the theme's button gradient.
    const orvThemes::Gradient face = Layout().buttonBackgroundGradient_.GetGradient();
    int faces = 0;
    for (int y = button.y; y < button.GetBottom(); ++y)
        for (int x = button.x; x < button.GetRight(); ++x) {
            const wxColour pixel = shot.At(x, y);
            faces += Near(pixel, orvThemes::wxCol(face.Start), 12) ||
                     Near(pixel, orvThemes::wxCol(face.Finish), 12);
        }
    EXPECT_GT(faces, button.width * button.height / 3);
}

TEST_P(ThemedWindowParts, TheStackedLayoutsStripAndRoomBesideThePanesTakeTheTheme)
{
    zdxSessionPage& page = Session(3);
    page.ChangeViewLayout(false);
    themeTest::Settle();
    wxWindow* go = page.FindWindow(zdMDIChildFrame::kGoId);
    ASSERT_NE(go, nullptr);
    wxWindow* panel = go->GetParent();
    const themeTest::WidgetSnapshot shot(*panel);
    const wxRect button = RectIn(*go, *panel);
    const wxPoint strip(button.x - 40, button.y + button.height / 2);
    EXPECT_TRUE(Near(shot.At(strip.x, strip.y), Ground())) << Text(shot.At(strip.x, strip.y));
    wxWindow* view = page.PaneView(1);
    ASSERT_NE(view, nullptr);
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

TEST_P(ThemedWindowParts, ThePlaceholderPanesTakeTheTheme)
{
    zdAuiManager& manager = frame->DockManager();
    manager.ShowAutoHidePane(wxString(zdAui::panePlacesSessions));
    themeTest::Settle();
    wxWindow* pane = manager.GetPane(zdAui::panePlacesSessions).window;
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->IsShownOnScreen());
    const themeTest::WidgetSnapshot shot(*pane);
    EXPECT_TRUE(Near(shot.At(shot.Width() - 4, shot.Height() - 4), Ground()))
        << Text(shot.At(shot.Width() - 4, shot.Height() - 4));
    // The workspace notebook shows its waiting "Places" page first.
    wxWindow* page = pane;
    if (auto* notebook = dynamic_cast<wxAuiNotebook*>(pane))
        page = notebook->GetCurrentPage();
    wxStaticText* text = nullptr;
    for (wxWindow* child : page->GetChildren())
        if (auto* found = dynamic_cast<wxStaticText*>(child))
            text = found;
    ASSERT_NE(text, nullptr);
    EXPECT_GT(Count(shot, RectIn(*text, *pane), Words()), 40);
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemedWindowParts,
                         ::testing::Values(orvThemes::ThemeLibrary::MIDNIGHT,
                                           orvThemes::ThemeLibrary::MODERN_LIGHT),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "Midnight" : "ModernLight");
                         });

} // namespace
