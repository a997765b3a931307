// The auto-hide bars paint in the theme's colours through the themed dock art,
// and in the built-in greys under the toolkit's art.
#include "DockingFrame.h"

#include "ORVThemes/ThemeTestSupport.h"
#include "ORVThemes/wx/orvDockArt.h"
#include "aui/zdAuiPaneState.h"
#include "aui/zdAutoHideColours.h"

#include <wx/dcmemory.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

wxColour PixelAt(const wxBitmap& bitmap, int x, int y)
{
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The left bar with the left pane's tab, painted into a bitmap.
wxBitmap PaintedBar(DockingFrame& f)
{
    zdAui::AutoHide(f.Pane("Left"));
    f.manager.Update();
    wxAutoHideBar* bar = f.manager.GetAutoHideBar(wxAUI_DOCK_LEFT);
    wxBitmap bitmap(bar->GetSize(), 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetFont(bar->GetFont());
        bar->Paint(dc);
    }
    return bitmap;
}

bool Near(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) <= 3 && std::abs(a.Green() - b.Green()) <= 3 &&
           std::abs(a.Blue() - b.Blue()) <= 3;
}

// colour drawn with its alpha over under.
wxColour Over(const wxColour& colour, const wxColour& under)
{
    auto mix = [&](int c, int u) {
        return (c * colour.Alpha() + u * (255 - colour.Alpha())) / 255;
    };
    return wxColour(mix(colour.Red(), under.Red()), mix(colour.Green(), under.Green()),
                    mix(colour.Blue(), under.Blue()));
}

void ExpectBarColours(DockingFrame& f, const zdAui::AutoHideColours& colours)
{
    const wxBitmap bar = PaintedBar(f);
    // The background gradient starts at the first colour; the tab's top line is the
    // border, its inside the second colour.
    const wxColour background = PixelAt(bar, 0, bar.GetHeight() - 5);
    EXPECT_TRUE(Near(colours.first, background)) << background.GetAsString().ToStdString();
    const wxColour line = PixelAt(bar, 2, 5);
    EXPECT_TRUE(Near(Over(colours.tabBorder, colours.first), line))
        << line.GetAsString().ToStdString();
    const wxColour inside = PixelAt(bar, 1, 7);
    EXPECT_TRUE(Near(colours.second, inside)) << inside.GetAsString().ToStdString();
}

TEST(AutoHideColours, TheThemedArtColoursTheBars)
{
    themeTest::LibraryScope scope;
    scope.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
    DockingFrame f;
    auto* art = new orvThemes::orvDockArt;
    f.manager.SetArtProvider(art);
    const zdAui::AutoHideColours colours = zdAui::AutoHideColoursOf(art);
    EXPECT_EQ(art->GetThemeColorAutoHideBarBackground1(), colours.first);
    EXPECT_EQ(art->GetThemeColorAutoHideBarTabText(), colours.text);
    ExpectBarColours(f, colours);
}

TEST(AutoHideColours, TheToolkitsArtLeavesTheGreys)
{
    DockingFrame f;
    const zdAui::AutoHideColours colours = zdAui::AutoHideColoursOf(f.manager.GetArtProvider());
    EXPECT_EQ(wxColour(204, 204, 204), colours.first);
    EXPECT_EQ(wxColour(168, 168, 168), colours.second);
    EXPECT_EQ(wxColour(50, 50, 50), colours.text);
    ExpectBarColours(f, colours);
}

} // namespace
