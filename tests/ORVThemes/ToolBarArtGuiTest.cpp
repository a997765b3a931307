// The themed toolbar art, painted into a bitmap: every part and tool state in the
// current theme's colours, and in the new theme's after a theme change.
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/orvAuiToolBar.h"
#include "ORVThemes/wx/orvToolBarArt.h"

#include "ThemeTestSupport.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace orvThemes;

// Paint fills the bitmap with this before drawing, so a pixel that still has it was not painted.
// That reading holds only while no theme colour under test equals (1, 2, 3).
const wxColour kCleared(1, 2, 3);

wxBitmap Filled(const wxColour& colour)
{
    wxImage image(16, 16);
    image.SetRGB(wxRect(0, 0, 16, 16), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image);
}

wxAuiToolBarItem Tool(int state, bool sticky = false)
{
    wxAuiToolBarItem item;
    item.SetState(state);
    item.SetSticky(sticky);
    return item;
}

struct Painting
{
    wxImage image;
    wxColour At(int x, int y) const
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    // Whether anything but colour shows in area.
    bool ShowsOtherThan(const wxColour& colour, const wxRect& area) const
    {
        // GetBottom and GetRight give the last row and column inside the area, hence the + 1:
        // wxRect(30, 0, 10, 24) covers x 30 to 39. The area must lie within the image.
        for (int y = area.y; y < area.GetBottom() + 1; ++y)
            for (int x = area.x; x < area.GetRight() + 1; ++x)
                if (At(x, y) != colour)
                    return true;
        return false;
    }
    // Whether the colour shows anywhere, give or take anti-aliasing.
    bool Shows(const wxColour& colour) const
    {
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                const wxColour c = At(x, y);
                // The three channel differences are added up, so being off by 10 in each still
                // matches and by 11 does not. One such pixel is enough.
                if (std::abs(c.Red() - colour.Red()) + std::abs(c.Green() - colour.Green()) +
                        std::abs(c.Blue() - colour.Blue()) <=
                    30)
                    return true;
            }
        return false;
    }
};

Painting Paint(const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(40, 24, 24);
    {
        // The inner scope ends the memory DC, which releases the bitmap; wxWidgets wants it
        // deselected before it is converted.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(kCleared));
        dc.Clear();
        draw(dc);
    }
    return {bitmap.ConvertToImage()};
}

class ToolBarArt : public ::testing::Test
{
protected:
    // scope_ is declared below but already built when this body runs. Each test gets a new fixture
    // and so loads the themes again.
    ToolBarArt() { scope_.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT); }
    themeTest::LibraryScope scope_;
};

// One pixel check: draw paints a part, and the pixel at x, y must match what expected picks from
// the bundle. The bundle is an argument so that the same case serves both themes.
struct PartCase
{
    const char* name;
    std::function<void(orvToolBarArt&, wxDC&)> draw;
    int x;
    int y;
    std::function<wxColour(const ThemePropertyToolBarArt&)> expected;
    // Gradients land within a step or two of their end colours.
    int tolerance = 0;
};

// Compares channel by channel, unlike Painting::Shows, which adds the differences up. With
// tolerance 2, (10, 10, 10) matches (12, 8, 10) but not (13, 10, 10).
bool NearColour(const wxColour& a, const wxColour& b, int tolerance)
{
    return std::abs(a.Red() - b.Red()) <= tolerance &&
           std::abs(a.Green() - b.Green()) <= tolerance &&
           std::abs(a.Blue() - b.Blue()) <= tolerance;
}

TEST_F(ToolBarArt, PartsAndToolStatesPaintTheCurrentThemeAndFollowAThemeChange)
{
    // Covers the whole bitmap, so (0, 12) lies on a tool's left border, (2, 2) inside it, and rows
    // 0 and 23 are the two ends of the background gradient.
    const wxRect tool(0, 0, 40, 24);
    // The lambdas that use tool hold a reference to it, so the cases must not outlive this
    // function.
    const PartCase cases[] = {
        {"background starts at the bottom",
         [&](orvToolBarArt& art, wxDC& dc) { art.DrawBackground(dc, nullptr, tool); }, 20, 23,
         [](const auto& b) { return wxCol(b.toolbarGradient_.Start); }, 2},
        {"background finishes at the top",
         [&](orvToolBarArt& art, wxDC& dc) { art.DrawBackground(dc, nullptr, tool); }, 20, 0,
         [](const auto& b) { return wxCol(b.toolbarGradient_.Finish); }, 2},
        {"pressed tool",
         [&](orvToolBarArt& art, wxDC& dc) {
             art.DrawButton(dc, nullptr, Tool(wxAUI_BUTTON_STATE_PRESSED, false), tool);
         },
         2, 2, [](const auto& b) { return wxCol(b.checkedItemHighlightedBackground_); }},
        {"hovered tool",
         [&](orvToolBarArt& art, wxDC& dc) {
             art.DrawButton(dc, nullptr, Tool(wxAUI_BUTTON_STATE_HOVER), tool);
         },
         2, 2, [](const auto& b) { return wxCol(b.itemHighlightedBackground_); }},
        {"hovered tool's border",
         [&](orvToolBarArt& art, wxDC& dc) {
             art.DrawButton(dc, nullptr, Tool(wxAUI_BUTTON_STATE_HOVER), tool);
         },
         0, 12, [](const auto& b) { return wxCol(b.itemHighlightedBorder_); }},
        {"sticky tool looks hovered",
         [&](orvToolBarArt& art, wxDC& dc) { art.DrawButton(dc, nullptr, Tool(0, true), tool); }, 2,
         2, [](const auto& b) { return wxCol(b.itemHighlightedBackground_); }},
        {"hovered checked tool, lightened toggle colours",
         [&](orvToolBarArt& art, wxDC& dc) {
             // With both states set the toggle colour wins over the hover colour, and hovering
             // shows only as a lighter shade. ChangeLightness takes 100 as unchanged.
             art.DrawButton(dc, nullptr,
                            Tool(wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_CHECKED), tool);
         },
         2, 2,
         [](const auto& b) { return wxCol(b.checkedItemToggledBackground_).ChangeLightness(110); }},
        {"checked tool, plain toggle colours",
         [&](orvToolBarArt& art, wxDC& dc) {
             art.DrawButton(dc, nullptr, Tool(wxAUI_BUTTON_STATE_CHECKED), tool);
         },
         2, 2, [](const auto& b) { return wxCol(b.checkedItemToggledBackground_); }},
        {"checked tool's border",
         [&](orvToolBarArt& art, wxDC& dc) {
             art.DrawButton(dc, nullptr, Tool(wxAUI_BUTTON_STATE_CHECKED), tool);
         },
         0, 12, [](const auto& b) { return wxCol(b.itemToggledBorder_); }},
        {"disabled hovered tool has no background",
         [&](orvToolBarArt& art, wxDC& dc) {
             // Disabled wins over hover here, so the pixel keeps the cleared colour. A drop-down
             // tool in the same state behaves differently, as the next case shows.
             art.DrawButton(dc, nullptr,
                            Tool(wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_DISABLED), tool);
         },
         2, 2, [](const auto&) { return kCleared; }},
        {"disabled hovered drop-down tool has the hover background",
         [&](orvToolBarArt& art, wxDC& dc) {
             art.DrawDropDownButton(
                 dc, nullptr, Tool(wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_DISABLED), tool);
         },
         2, 2, [](const auto& b) { return wxCol(b.itemHighlightedBackground_); }},
        {"pressed drop-down part, lightened",
         [&](orvToolBarArt& art, wxDC& dc) {
             // A 40 pixel wide tool gives its drop-down part columns 29 to 39, so x 38 is inside
             // that part, one column short of its edge.
             art.DrawDropDownButton(dc, nullptr, Tool(wxAUI_BUTTON_STATE_PRESSED), tool);
         },
         38, 2,
         [](const auto& b) {
             return wxCol(b.checkedItemHighlightedBackground_).ChangeLightness(130);
         }},
        {"checked drop-down tool",
         [&](orvToolBarArt& art, wxDC& dc) {
             // A checked drop-down tool takes a lightened hover colour, where a plain checked tool
             // takes the toggle colour.
             art.DrawDropDownButton(dc, nullptr, Tool(wxAUI_BUTTON_STATE_CHECKED), tool);
         },
         2, 2,
         [](const auto& b) { return wxCol(b.itemHighlightedBackground_).ChangeLightness(120); }},
        {"separator through the middle",
         [](orvToolBarArt& art, wxDC& dc) { art.DrawSeparator(dc, nullptr, wxRect(0, 0, 7, 24)); },
         3, 12, [](const auto& b) { return wxCol(b.separator_); }},
        {"gripper dot",
         [](orvToolBarArt& art, wxDC& dc) { art.DrawGripper(dc, nullptr, wxRect(0, 0, 7, 24)); }, 3,
         7, [](const auto& b) { return wxCol(b.gripper_); }},
        {"gripper has no background",
         [](orvToolBarArt& art, wxDC& dc) { art.DrawGripper(dc, nullptr, wxRect(0, 0, 7, 24)); }, 0,
         0, [](const auto&) { return kCleared; }},
        {"overflow button",
         [](orvToolBarArt& art, wxDC& dc) {
             art.DrawOverflowButton(dc, nullptr, wxRect(0, 0, 16, 16), 0);
         },
         1, 15, [](const auto& b) { return wxCol(b.customizeButtonGradient_.Start); }, 2},
        {"hovered overflow button",
         [](orvToolBarArt& art, wxDC& dc) {
             art.DrawOverflowButton(dc, nullptr, wxRect(0, 0, 16, 16), wxAUI_BUTTON_STATE_HOVER);
         },
         1, 15, [](const auto& b) { return wxCol(b.customizeButtonHighlightedGradient_.Start); },
         2},
        {"overflow arrow",
         [](orvToolBarArt& art, wxDC& dc) {
             // In a 16 by 16 square the arrow has corners (5, 5) and (11, 5) and its tip at (8,
             // 11), so (8, 7) falls well inside it.
             art.DrawOverflowButton(dc, nullptr, wxRect(0, 0, 16, 16), 0);
         },
         8, 7, [](const auto& b) { return wxCol(b.customizeButtonIcon_); }},
    };
    // One art object serves both themes. Making a new one for each pass would not show that
    // existing art follows a change.
    orvToolBarArt art;
    for (const char* theme : {"Midnight", "Modern Light"}) {
        if (std::string(theme) != "Midnight") {
            // The fixture already chose Midnight, so only the second pass switches. SetCurrent has
            // to come first, because ApplyThemes passes on the theme that is current.
            ASSERT_TRUE(scope_.Library().SetCurrent(theme));
            ThemableControl::ApplyThemes();
        }
        // Built after the switch in each pass, so that the expected colours come from the theme
        // under test.
        const ThemePropertyToolBarArt bundle;
        for (const PartCase& c : cases) {
            const Painting painting = Paint([&](wxDC& dc) { c.draw(art, dc); });
            const wxColour seen = painting.At(c.x, c.y);
            EXPECT_TRUE(NearColour(seen, c.expected(bundle), c.tolerance))
                << theme << ": " << c.name << " shows " << seen.GetAsString(wxC2S_HTML_SYNTAX)
                << ", theme has " << c.expected(bundle).GetAsString(wxC2S_HTML_SYNTAX);
        }
    }
}

TEST_F(ToolBarArt, ToolsShowTheirBitmapForTheirStateAndDropDownsWithoutOneShowNothing)
{
    orvToolBarArt art;
    wxAuiToolBarItem item = Tool(0);
    item.SetBitmap(Filled(*wxRED));
    item.SetDisabledBitmap(Filled(*wxBLUE));
    // The pixel sampled below is the bitmap's top left corner: a bitmap placed one pixel further
    // right or down would leave the cleared colour there.
    const wxRect tool(0, 0, 40, 24);
    // Below the bitmap, no text style: at (20 - 8, 12 - 8).
    EXPECT_EQ(Paint([&](wxDC& dc) { art.DrawButton(dc, nullptr, item, tool); }).At(12, 4), *wxRED);
    item.SetState(wxAUI_BUTTON_STATE_DISABLED);
    EXPECT_EQ(Paint([&](wxDC& dc) { art.DrawButton(dc, nullptr, item, tool); }).At(12, 4), *wxBLUE);
    // A drop-down tool centres its bitmap in the button part: (15 - 8, 4).
    item.SetState(0);
    const Painting dropDown =
        Paint([&](wxDC& dc) { art.DrawDropDownButton(dc, nullptr, item, tool); });
    EXPECT_EQ(dropDown.At(7, 4), *wxRED);
    // The area begins right of the 30 pixel button part, whose bitmap ends at column 22, so only
    // the arrow can show there.
    EXPECT_TRUE(dropDown.ShowsOtherThan(kCleared, wxRect(30, 0, 10, 24))) << "the arrow";
    const Painting bare =
        Paint([&](wxDC& dc) { art.DrawDropDownButton(dc, nullptr, Tool(0), tool); });
    EXPECT_FALSE(bare.ShowsOtherThan(kCleared, wxRect(30, 0, 10, 24))) << "no bitmap, no arrow";
}

TEST_F(ToolBarArt, ControlLabelsShowBelowInTheTextColourUnlessTooWide)
{
    orvToolBarArt art;
    art.SetFlags(wxAUI_TB_TEXT);
    wxAuiToolBarItem item = Tool(0);
    item.SetLabel("HHH");
    const ThemePropertyToolBarArt bundle;
    // item is held by reference, so the state set further down reaches the later paintings.
    const auto label = [&](const wxRect& rect) {
        return Paint([&](wxDC& dc) { art.DrawControlLabel(dc, nullptr, item, rect); });
    };
    EXPECT_TRUE(label(wxRect(0, 0, 40, 24)).Shows(wxCol(bundle.text_)));
    EXPECT_FALSE(label(wxRect(0, 0, 4, 24)).Shows(wxCol(bundle.text_)));
    item.SetState(wxAUI_BUTTON_STATE_DISABLED);
    EXPECT_TRUE(label(wxRect(0, 0, 40, 24)).Shows(wxCol(bundle.disabledText_)));
    // The same item and rectangle showed text a moment ago, so the missing label comes from the
    // orientation alone.
    art.SetTextOrientation(wxAUI_TBTOOL_TEXT_RIGHT);
    EXPECT_FALSE(label(wxRect(0, 0, 40, 24)).Shows(wxCol(bundle.disabledText_)));
}

TEST_F(ToolBarArt, ThemeChangesBringBackTheSmallFontAndToolBarsOwnTheirArt)
{
    orvToolBarArt art;
    EXPECT_EQ(art.GetFont(), *wxSMALL_FONT);
    EXPECT_EQ(art.GetElementSize(wxAUI_TBART_SEPARATOR_SIZE), 7);
    EXPECT_EQ(art.GetElementSize(wxAUI_TBART_OVERFLOW_SIZE), 16);
    // Moves the font away from the small one first; otherwise the check after ApplyThemes would
    // pass even if nothing were restored.
    art.SetFont(wxFont(wxFontInfo(20)));
    ThemableControl::ApplyThemes();
    EXPECT_EQ(art.GetFont(), *wxSMALL_FONT);
    std::unique_ptr<wxAuiToolBarArt> clone(art.Clone());
    EXPECT_NE(dynamic_cast<orvToolBarArt*>(clone.get()), nullptr);

    // The frame owns its child windows, so the toolbars go with it and must not be deleted here.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "toolbar");
    auto* themed = new orvAuiToolBar(frame);
    EXPECT_NE(dynamic_cast<orvToolBarArt*>(themed->GetArtProvider()), nullptr);
    // Default construction followed by Create leaves the toolbar without the themed art, which the
    // constructor taking a parent does install.
    auto* plain = new orvAuiToolBar;
    ASSERT_TRUE(plain->Create(frame));
    EXPECT_EQ(dynamic_cast<orvToolBarArt*>(plain->GetArtProvider()), nullptr);
    frame->Destroy();
    // Destroy only queues a frame for deletion; idle processing deletes it and its toolbars.
    // Without this step the call below would still find the toolbars alive.
    wxTheApp->ProcessIdle();
    // The toolbars' arts left the registry with them.
    ThemableControl::ApplyThemes();
}

} // namespace
