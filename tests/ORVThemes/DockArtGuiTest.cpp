// The themed dock art, painted into a bitmap: every part in the current theme's
// colours, and in the new theme's after a theme change.
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/orvDockArt.h"

#include "ThemeTestSupport.h"

#include <wx/dcmemory.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace orvThemes;

wxColour PixelAt(const wxBitmap& bitmap, int x, int y)
{
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

struct ArtCase
{
    const char* name;
    std::function<void(orvDockArt&, wxDC&, wxAuiPaneInfo&)> draw;
    int x;
    int y;
    std::function<Color(const ThemePropertyDockArt&)> expected;
};

TEST(DockArt, PartsPaintInTheCurrentThemeAndFollowAThemeChange)
{
    const ArtCase cases[] = {
        {"background",
         [](orvDockArt& art, wxDC& dc, wxAuiPaneInfo&) {
             art.DrawBackground(dc, nullptr, wxHORIZONTAL, wxRect(0, 0, 40, 20));
         },
         20, 10, [](const ThemePropertyDockArt& b) { return b.applicationBackground_; }},
        {"vertical sash starts left",
         [](orvDockArt& art, wxDC& dc, wxAuiPaneInfo&) {
             art.DrawSash(dc, nullptr, wxVERTICAL, wxRect(0, 0, 40, 20));
         },
         0, 10, [](const ThemePropertyDockArt& b) { return b.paneDividerGradient_.Start; }},
        {"horizontal sash starts at the bottom",
         [](orvDockArt& art, wxDC& dc, wxAuiPaneInfo&) {
             art.DrawSash(dc, nullptr, wxHORIZONTAL, wxRect(0, 0, 40, 20));
         },
         20, 19, [](const ThemePropertyDockArt& b) { return b.paneDividerGradient_.Start; }},
        {"caption finishes at the top",
         [](orvDockArt& art, wxDC& dc, wxAuiPaneInfo& pane) {
             art.DrawCaption(dc, nullptr, "", wxRect(0, 0, 40, 20), pane);
         },
         20, 0, [](const ThemePropertyDockArt& b) { return b.captionGradient_.Finish; }},
        {"hovered and pressed button takes the highlight",
         [](orvDockArt& art, wxDC& dc, wxAuiPaneInfo& pane) {
             art.DrawPaneButton(dc, nullptr, wxAUI_BUTTON_OPTIONS,
                                wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_PRESSED,
                                wxRect(0, 0, 14, 14), pane);
         },
         2, 2, [](const ThemePropertyDockArt& b) { return b.captionButtonHighlighted_; }},
        {"pressed button",
         [](orvDockArt& art, wxDC& dc, wxAuiPaneInfo& pane) {
             art.DrawPaneButton(dc, nullptr, wxAUI_BUTTON_OPTIONS, wxAUI_BUTTON_STATE_PRESSED,
                                wxRect(0, 0, 14, 14), pane);
         },
         2, 2, [](const ThemePropertyDockArt& b) { return b.captionButtonPressed_; }},
        {"pin glyph, a filled triangle pointing left",
         [](orvDockArt& art, wxDC& dc, wxAuiPaneInfo& pane) {
             art.DrawPaneButton(dc, nullptr, wxAUI_BUTTON_PIN, 0, wxRect(0, 0, 14, 14), pane);
         },
         8, 6, [](const ThemePropertyDockArt& b) { return b.captionButton_; }},
        {"gripper dot",
         [](orvDockArt& art, wxDC& dc, wxAuiPaneInfo& pane) {
             pane.GripperTop(false);
             art.DrawGripper(dc, nullptr, wxRect(0, 0, 9, 20), pane);
         },
         4, 6, [](const ThemePropertyDockArt& b) { return b.gripper_; }},
    };
    themeTest::LibraryScope scope;
    scope.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    orvDockArt art;
    for (const char* theme : {"Midnight", "Modern Light"}) {
        // Midnight is current already.
        if (std::string(theme) != "Midnight") {
            ASSERT_TRUE(scope.Library().SetCurrent(theme));
            ThemableControl::ApplyThemes();
        }
        const ThemePropertyDockArt bundle;
        for (const ArtCase& c : cases) {
            wxBitmap bitmap(40, 20, 24);
            wxAuiPaneInfo pane;
            {
                wxMemoryDC dc(bitmap);
                dc.SetBackground(wxBrush(wxColour(1, 2, 3)));
                dc.Clear();
                c.draw(art, dc, pane);
            }
            EXPECT_EQ(PixelAt(bitmap, c.x, c.y), wxCol(c.expected(bundle)))
                << theme << ": " << c.name;
        }
    }
}

TEST(DockArt, MetricsFontsAndAutoHideColours)
{
    themeTest::LibraryScope scope;
    scope.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    orvDockArt art;
    art.SetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE, 5);
    EXPECT_EQ(art.GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE), 0);
    art.SetMetric(wxAUI_DOCKART_SASH_SIZE, 10);
    EXPECT_EQ(art.GetMetric(wxAUI_DOCKART_SASH_SIZE), 3);
    // The toolkit's own 5 pixels would leave a sash of one that the pointer cannot take.
    art.SetMetric(wxAUI_DOCKART_SASH_SIZE, 5);
    EXPECT_EQ(art.GetMetric(wxAUI_DOCKART_SASH_SIZE), 3);
    const wxFont big(wxFontInfo(20));
    art.SetFont(wxAUI_DOCKART_CAPTION_FONT, big);
    EXPECT_EQ(art.GetFont(wxAUI_DOCKART_GRADIENT_TYPE), big);
    const ThemePropertyDockArt bundle;
    EXPECT_TRUE(art.IsThemed());
    EXPECT_EQ(art.GetThemeColorAutoHideBarBackground1(), wxCol(bundle.autoHideBarGradient_.Finish));
    EXPECT_EQ(art.GetThemeColorAutoHideBarBackground2(), wxCol(bundle.autoHideBarGradient_.Start));
}

} // namespace
