// A theme chosen from the View menu, or re-applied by the theme manager, repaints the
// whole main window: what the display shows of the toolbar, the docking frame and the
// session tabs is what they draw in the new theme, not what they showed in the old one.
#include "MainFrameFixture.h"

#include "ORVThemes/WidgetSnapshot.h"
#include "ORVThemes/wx/manager/xeManageThemesFrameZDX.h"
#include "menus/PerModeTables.h"
#include "menus/wx/ToolbarManager.h"

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#include <wx/graphics.h>

#include <iterator>

extern "C" {
_cairo_surface* cairo_get_target(_cairo* cr);
void cairo_surface_mark_dirty(_cairo_surface* surface);
}

namespace {

constexpr int kManageThemesId = 30286;

int ThemeItem(const char* name)
{
    int item = kFirstThemeItemId;
    for (const auto& theme : orvThemes::ThemeLibrary::Get()) {
        if (theme->name_ == name)
            return item;
        ++item;
    }
    return 0;
}

class ThemeMenu : public MainFrame, public ::testing::WithParamInterface<bool>
{
protected:
    struct Spot
    {
        const char* what;
        wxPoint at; // on the screen
    };
    // Places of plain background: the toolbar's top edge, the tab strip right of the
    // tab, the frame right of the notebook.
    std::vector<Spot> Spots()
    {
        std::vector<Spot> spots;
        if (wxAuiToolBar* toolbar = frame->ToolbarManager()->GetwxToolbarObj("Main"))
            spots.push_back(
                {"toolbar", toolbar->ClientToScreen(wxPoint(toolbar->GetClientSize().x / 2, 1))});
        for (wxWindow* child : frame->GetChildren()) {
            // The session notebook; the side panes are notebooks too.
            auto* notebook = dynamic_cast<wxAuiNotebook*>(child);
            if (!notebook || child != frame->DockManager().GetPane("mdiclient").window)
                continue;
            for (wxWindow* part : notebook->GetChildren())
                if (auto* tabs = dynamic_cast<wxAuiTabCtrl*>(part))
                    spots.push_back({"tab strip", tabs->ClientToScreen(
                                                      wxPoint(tabs->GetClientSize().x - 40, 4))});
            const wxRect area = notebook->GetRect();
            spots.push_back({"frame", frame->ClientToScreen(
                                          wxPoint(area.GetRight() + 2, area.GetBottom() - 2))});
        }
        return spots;
    }
    // What the display shows at the spots, as #RRGGBB: the screen copied through the
    // toolkit, so the test reads what the display server holds, not what was painted.
    std::vector<std::string> Shown(const std::vector<Spot>& spots)
    {
        const wxSize size = wxGetDisplaySize();
        wxBitmap grab(size);
        {
            wxScreenDC screen;
            // The screen's surface keeps the picture it gave the last copy until it is
            // told that the display changed it.
            if (wxGraphicsContext* graphics = screen.GetGraphicsContext())
                cairo_surface_mark_dirty(
                    cairo_get_target(static_cast<_cairo*>(graphics->GetNativeContext())));
            wxMemoryDC memory(grab);
            EXPECT_TRUE(memory.Blit(0, 0, size.x, size.y, &screen, 0, 0));
        }
        const wxImage picture = grab.ConvertToImage();
        std::vector<std::string> colours;
        for (const Spot& spot : spots) {
            const int x = spot.at.x;
            const int y = spot.at.y;
            const bool inside = picture.IsOk() && x >= 0 && y >= 0 && x < picture.GetWidth() &&
                                y < picture.GetHeight();
            colours.push_back(inside ? wxColour(picture.GetRed(x, y), picture.GetGreen(x, y),
                                                picture.GetBlue(x, y))
                                           .GetAsString(wxC2S_HTML_SYNTAX)
                                           .ToStdString()
                                     : std::string("(off the screen)"));
        }
        return colours;
    }
};

} // namespace

// The theme menu and the theme manager's re-theming both repaint the frame.
TEST_P(ThemeMenu, TheWholeWindowShowsTheChosenThemeAtOnce)
{
    const int light = ThemeItem(orvThemes::ThemeLibrary::MODERN_LIGHT);
    ASSERT_NE(light, 0);
    frame->SetSize(1000, 700);
    frame->Show();
    if (GetParam()) {
        Command(kManageThemesId);
        ASSERT_NE(frame->ThemeManager(), nullptr);
        frame->ThemeManager()->Hide(); // kept, off the parts read below
    }
    themeTest::Settle();
    const std::vector<Spot> spots = Spots();
    ASSERT_EQ(spots.size(), 3u);
    const std::vector<std::string> before = Shown(spots);

    if (GetParam()) {
        auto& themes = orvThemes::ThemeLibrary::Get();
        auto entry = themes.begin();
        std::advance(entry, light - kFirstThemeItemId);
        themes.SetCurrentIterator(entry);
        frame->ThemeManager()->ApplyNewTheme();
    } else {
        Command(light);
    }
    themeTest::Settle();
    const std::vector<std::string> shown = Shown(spots);

    // Shown again, every part paints itself from scratch.
    frame->Hide();
    themeTest::Settle();
    frame->Show();
    themeTest::Settle();
    const std::vector<std::string> repainted = Shown(spots);
    for (size_t i = 0; i < spots.size(); ++i) {
        SCOPED_TRACE(spots[i].what);
        EXPECT_NE(repainted[i], before[i]) << "the two themes differ here";
        EXPECT_EQ(shown[i], repainted[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(FromTheMenuOrTheManager, ThemeMenu, ::testing::Bool());
