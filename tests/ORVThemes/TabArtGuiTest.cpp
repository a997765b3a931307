// The themed tab art and the notebook and document frame that use the theme.
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/orvAuiMDIChildFrame.h"
#include "ORVThemes/wx/orvAuiNotebook.h"
#include "ORVThemes/wx/orvTabArt.h"

#include "ThemeTestSupport.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace orvThemes;

// Converts the whole bitmap for one pixel. The bitmap must no longer be selected into a
// wxMemoryDC, so the tests close the scope of the DC before they call this.
wxColour TabPixelAt(const wxBitmap& bitmap, int x, int y)
{
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// GoogleTest builds a new fixture for each test, so each one begins with the default themes loaded
// and Midnight current, even after another test has switched to Modern Light.
class TabArt : public ::testing::Test
{
protected:
    TabArt() { scope_.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT); }
    themeTest::LibraryScope scope_;
};

TEST_F(TabArt, StripsTakeTheGradientOfTheirContext)
{
    for (int context : {0, 1, 2, 3}) {
        orvTabArt art(context);
        wxBitmap bitmap(40, 20, 24);
        {
            // The DC holds the bitmap until the end of this block. Only then may the pixels be
            // read.
            wxMemoryDC dc(bitmap);
            art.DrawBackground(dc, nullptr, wxRect(0, 0, 40, 20));
        }
        const ThemePropertyTabArt bundle(context);
        // The gradient runs upwards: Start is on the bottom row, 19 of a height of 20, and Finish
        // on row 0. Both ends must match exactly.
        EXPECT_EQ(TabPixelAt(bitmap, 20, 19), wxCol(bundle.tabStripGradient_.Start)) << context;
        EXPECT_EQ(TabPixelAt(bitmap, 20, 0), wxCol(bundle.tabStripGradient_.Finish)) << context;
    }
    // Context 3 shares the strip gradient of context 0, so the loop above expects the same two
    // colours for both.
    EXPECT_EQ(ThemePropertyTabArt(3).tabStripGradient_, ThemePropertyTabArt(0).tabStripGradient_);
}

TEST_F(TabArt, TabsPaintTheirFaceOutlineAndFollowAThemeChange)
{
    // Made once, before the theme loop: the second round shows that an existing art object takes
    // the new colours, not just one built after the switch.
    orvTabArt art(0);
    for (const char* theme : {"Midnight", "Modern Light"}) {
        if (std::string(theme) != "Midnight") {
            ASSERT_TRUE(scope_.Library().SetCurrent(theme));
            ThemableControl::ApplyThemes();
        }
        // Built after the switch, so the expected colours come from the theme that is now current.
        const ThemePropertyTabArt bundle;
        for (bool active : {true, false}) {
            wxBitmap bitmap(200, 40, 24);
            wxAuiNotebookPage page;
            page.caption = "";
            page.active = active;
            wxRect tab, button;
            int extent = 0;
            {
                wxMemoryDC dc(bitmap);
                // A fill that differs from the theme colours, so a pixel that DrawTab left
                // unpainted would show as (1, 2, 3).
                dc.SetBackground(wxBrush(wxColour(1, 2, 3)));
                dc.Clear();
                // DrawTab reports in tab the rectangle it used. The sample points below are taken
                // from that and not from the 200 x 40 area offered.
                art.DrawTab(dc, nullptr, page, wxRect(0, 0, 200, 40), wxAUI_BUTTON_STATE_HIDDEN,
                            &tab, &button, &extent);
            }
            const Gradient& face = active ? bundle.activeTabGradient_ : bundle.tabGradient_;
            // One row above the bottom edge: within a gradient step of Start.
            const wxColour seen = TabPixelAt(bitmap, tab.width / 2, tab.height - 2);
            const wxColour start = wxCol(face.Start);
            // The differences of the three channels are added up, so 24 allows for example 8 in
            // each of red, green and blue.
            EXPECT_LE(std::abs(seen.Red() - start.Red()) + std::abs(seen.Green() - start.Green()) +
                          std::abs(seen.Blue() - start.Blue()),
                      24)
                << theme << (active ? " active" : " other");
            // Only the other tabs have an outline.
            EXPECT_EQ(TabPixelAt(bitmap, 0, tab.height / 2) == wxCol(bundle.borderAccent_), !active)
                << theme;
        }
    }
}

TEST_F(TabArt, TabsReserveTheModifiedMarkerAndTheFixedWidthStyleWins)
{
    orvTabArt art(0);
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    int plain = 0, modified = 0, fixed = 0;
    // The caption with the trailing star must be no wider than the one without it, so a tab keeps
    // its width when its document becomes modified.
    art.GetTabSize(dc, nullptr, "file.txt", wxBitmapBundle(), false, 0, &plain);
    art.GetTabSize(dc, nullptr, "file.txt*", wxBitmapBundle(), false, 0, &modified);
    EXPECT_EQ(plain, modified);
    art.SetFlags(wxAUI_NB_TAB_FIXED_WIDTH);
    // Three tabs share a strip of 1000 pixels. The expected 332 is just under a third of that and
    // does not grow with the long caption.
    art.SetSizingInfo(wxSize(1000, 30), 3);
    art.GetTabSize(dc, nullptr, "a much longer caption than the others", wxBitmapBundle(), false, 0,
                   &fixed);
    EXPECT_EQ(fixed, 332);
    art.SetSelectedFont(wxFont(wxFontInfo(12).Bold()));
    wxAuiNotebookPageArray none;
    // With no pages there is no tab to measure, and the height is 0 even though a selected font
    // has been set.
    EXPECT_EQ(art.GetBestTabCtrlSize(nullptr, none, wxDefaultSize), 0);
}

TEST_F(TabArt, NotebooksInstallTheArtOfTheirContextAndDocumentFramesTakeTheBackground)
{
    // Top-level windows are made with new and ended with Destroy, which puts off the deletion. A
    // frame on the stack would not fit that.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tabs");
    auto* themed = new orvAuiNotebook(1, frame);
    // The cast tells the themed art from the toolkit's own provider: it gives null for any other
    // art class.
    auto* art = dynamic_cast<orvTabArt*>(themed->GetArtProvider());
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->GetThemeContext(), 1);
    // Two-step creation: a notebook made by the default constructor keeps an unthemed art through
    // Create, and gets the themed one only in PostCreate, which also takes the context.
    auto* plain = new orvAuiNotebook;
    ASSERT_TRUE(plain->Create(frame));
    EXPECT_EQ(dynamic_cast<orvTabArt*>(plain->GetArtProvider()), nullptr);
    plain->PostCreate(3);
    EXPECT_NE(dynamic_cast<orvTabArt*>(plain->GetArtProvider()), nullptr);

    auto* parent = new wxAuiMDIParentFrame(nullptr, wxID_ANY, "documents");
    auto* document = new orvAuiMDIChildFrame(0, parent, wxID_ANY, "doc");
    // The bundle on the right is a temporary that reads the current theme, so the same line checks
    // Midnight here and Modern Light after the switch.
    EXPECT_EQ(document->GetBackgroundColour(), wxCol(ThemePropertyAuiMDIChildFrame().background_));
    ASSERT_TRUE(scope_.Library().SetCurrent("Modern Light"));
    ThemableControl::ApplyThemes();
    EXPECT_EQ(document->GetBackgroundColour(), wxCol(ThemePropertyAuiMDIChildFrame().background_));
    document->Destroy();
    // Nothing is expected of this run but that it gets through after the document frame was
    // destroyed.
    ThemableControl::ApplyThemes();
    parent->Destroy();
    frame->Destroy();
    // Idle processing deletes the frames whose Destroy calls were put off, so they do not live on
    // into the next test.
    wxTheApp->ProcessIdle();
}

} // namespace
