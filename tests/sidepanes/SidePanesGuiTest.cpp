// The two side panes on their own, over a faked main window: the legend's page, boxes,
// buttons, swatches and pictures, and the preview's text, check box and button, driven
// by the events a click sends and read back from the controls.
#include "FakeSidePaneFrame.h"
#include "PaneDriving.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeTestSupport.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "appgui/BuiltInBitmaps.h"
#include "comparewindow/model/FolderShowFilters.h"
#include "sidepanes/FilePreviewNB.h"
#include "sidepanes/LegendAndFiltersNB.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <chrono>
#include <thread>

// Runs the real legend and preview panes in a shown window over a faked main window and checks
// both directions: what a test sets in the session turns up in the controls, and a click on a
// control ends in the frame or the filter. The legend follows the session by a timer, so a test
// changes a field and runs the event loop with SpinUntil or SpinTicks before it reads a control.
// Clicks are events sent straight to the control and are handled before the call returns. The
// frame's toggle is defined here to run the model's ToggleShowItems.
void FakeSidePaneFrame::ToggleFolderShowItemState(int bits)
{
    zdLegend::ToggleShowItems(this, bits);
}

namespace {

// The panes are given a pointer to host, and host one to session, so both have to outlive the
// window; TearDown deletes the window while the fixture's members still exist.
class SidePanes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zdShowFilter::SetApplicationFilter(0);
        window = new wxFrame(nullptr, wxID_ANY, "panes", wxDefaultPosition, wxSize(300, 700));
        window->Show();
    }
    void TearDown() override
    {
        window->Destroy();
        // Destroy only queues a frame for deletion; the idle processing carries it out. Without it
        // the pane and its timer could live on into the next test with a pointer to a host that is
        // gone.
        wxTheApp->ProcessIdle();
        zdShowFilter::SetApplicationFilter(0);
    }
    LegendAndFiltersNB* Legend(zdxSidePaneFrame* host)
    {
        // The window is the pane's parent, and a wxWidgets parent deletes its children, so nothing
        // here deletes the pane.
        auto* pane = new LegendAndFiltersNB(window, host);
        // A size event makes the frame lay out its only child over its whole client area.
        window->SendSizeEvent();
        return pane;
    }
    static void Click(wxCheckBox* box)
    {
        // SetValue sends no event in wxWidgets, so the box is flipped first, as the toolkit does
        // on a click, and the event is sent by hand with the new value.
        box->SetValue(!box->GetValue());
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(box->GetValue() ? 1 : 0);
        box->ProcessWindowEvent(event);
    }
    std::string Checks(LegendAndFiltersNB& pane)
    {
        std::string checks;
        for (size_t i = 0; i < 8; ++i)
            checks += pane.FilterBox(i)->GetValue() ? '1' : '0';
        return checks;
    }
    // True only if all eight boxes are in the asked state. With a mix it is false for both values
    // of enabled, so a false answer for one does not mean true for the other.
    bool AllEnabled(LegendAndFiltersNB& pane, bool enabled)
    {
        for (size_t i = 0; i < 8; ++i)
            if (pane.FilterBox(i)->IsEnabled() != enabled)
                return false;
        return true;
    }

    themeTest::LibraryScope themes;
    ScriptedPrompts prompts;
    FakeSidePaneSession session;
    FakeSidePaneFrame host;
    wxFrame* window = nullptr;
};

TEST_F(SidePanes, TheTimerSelectsThePageOfTheActiveSessionsMode)
{
    themes.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
    LegendAndFiltersNB* pane = Legend(&host);
    host.active = &session;
    // Folder modes alternate with text and binary modes, so every step after the first has to
    // change the page. A run such as 1, 2, 7 would also pass with a pane that never moved.
    for (int mode : {3, 1, 5, 7, 4, 2, 6}) {
        session.mode = mode;
        const int page = mode == 1 || mode == 2 || mode == 7 ? 0 : 1;
        // The 600 ms leave room for two ticks of the 250 ms timer.
        EXPECT_TRUE(SpinUntil([&] { return pane->GetSelection() == page; }, 600)) << mode;
    }
    // The other tab shows for a tick at most.
    pane->SetSelection(0);
    // The session is still in mode 6, so the timer takes the pane back from page 0 to page 1.
    EXPECT_TRUE(SpinUntil([&] { return pane->GetSelection() == 1; }, 600));
    // Without a compare window the page and the buttons stay.
    session.showMode = 2;
    EXPECT_TRUE(SpinUntil([&] { return pane->ShowButton(2)->GetValue(); }, 600));
    host.active = nullptr;
    // A state that must stay cannot be waited for, so the loop runs for 520 ms, time enough for a
    // tick to change something by mistake.
    SpinTicks(2);
    EXPECT_EQ(pane->GetSelection(), 1);
    EXPECT_TRUE(pane->ShowButton(2)->GetValue());
    EXPECT_TRUE(pane->ShowButton(2)->IsEnabled());
}

TEST_F(SidePanes, AShowModeClickPostsItsViewCommandOnce)
{
    LegendAndFiltersNB* pane = Legend(&host);
    host.active = &session;
    session.mode = 3;
    session.showMode = 1;
    // Waits until a tick has shown the session's mode, so that the click below really changes the
    // selection.
    ASSERT_TRUE(SpinUntil([&] { return pane->ShowButton(1)->GetValue(); }));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(pane->ShowButton(i)->IsEnabled());
    ClickRadio(pane->ShowButton(0));
    EXPECT_TRUE(pane->ShowButton(0)->GetValue());
    // ClickRadio sends two events, the selection and the mouse release, and together they may post
    // only one command.
    EXPECT_EQ(host.posted, std::vector<int>{30032});
    // The session did not take it (a binary session): the next tick sets it back.
    EXPECT_TRUE(SpinUntil([&] { return pane->ShowButton(1)->GetValue(); }, 600));
    // Setting the button back from the timer is not a click and must post nothing, so the list
    // still has its one entry.
    EXPECT_EQ(host.posted, std::vector<int>{30032});
}

TEST_F(SidePanes, FolderBoxesShowTheFilterAndTheTimerKeepsAClick)
{
    LegendAndFiltersNB* pane = Legend(&host);
    host.active = &session;
    session.mode = 1;
    ASSERT_TRUE(SpinUntil([&] { return pane->GetSelection() == 0; }));
    ASSERT_TRUE(SpinUntil([&] { return Checks(*pane) == "11111111"; }));
    EXPECT_TRUE(AllEnabled(*pane, true));

    session.filter = 33;
    // The filter is changed in the session behind the pane's back, so only a tick can bring it to
    // the boxes.
    EXPECT_TRUE(SpinUntil([&] { return Checks(*pane) == "00111111"; }));
    session.filter = 342;
    EXPECT_TRUE(SpinUntil([&] { return Checks(*pane) == "11000011"; }));

    // Unchecking "Show equal files" hides them; the timer keeps the click.
    Click(pane->FilterBox(0));
    // The click adds bit 1 to what the session held, 342 to 343, and leaves the other bits alone.
    EXPECT_EQ(session.filter, 342 | 1);
    SpinTicks(2);
    // Later ticks read 343 from the session, which differs from 342 in the first box only:
    // 11000011 becomes 01000011.
    EXPECT_EQ(Checks(*pane), "01000011");

    session.enabled = false; // fewer than two sides
    EXPECT_TRUE(SpinUntil([&] { return AllEnabled(*pane, false); }));
}

TEST_F(SidePanes, AClickWhileAComparisonRunsIsRefusedAndTheBoxSetBack)
{
    LegendAndFiltersNB* pane = Legend(&host);
    host.active = &session;
    session.mode = 2;
    ASSERT_TRUE(SpinUntil([&] { return Checks(*pane) == "11111111"; }));
    session.running = true;
    prompts.AnswerBox(zdxANSWER_OK);
    Click(pane->FilterBox(4));
    // Click has unchecked the box itself, so a checked box means that the pane set it back. No
    // ticks are run in between, so this happens while the click is handled.
    EXPECT_TRUE(pane->FilterBox(4)->GetValue());
    EXPECT_EQ(session.filter, 0);
    EXPECT_EQ(prompts.boxes.size(), 1u);
}

TEST_F(SidePanes, WithoutACompareWindowAClickTogglesTheApplicationFilter)
{
    LegendAndFiltersNB* pane = Legend(&host);
    // No session is set on the host, and no ticks are needed: the click reaches the application
    // filter before the call returns. Box 7 is the last one in refresh order.
    Click(pane->FilterBox(7));
    EXPECT_EQ(zdShowFilter::ApplicationFilter(), zdShowFilter::kCommonFolders);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(SidePanes, SwatchesCarryTheThemesCompareColours)
{
    themes.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
    LegendAndFiltersNB* pane = Legend(&host);
    // Looks the expected colours up in whichever theme is current when it is called, so the same
    // table serves both themes. It returns one background colour for the comparison at the end.
    const auto check = [&](const char* theme) {
        const orvThemes::Compare& c =
            *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
        using orvThemes::wxCol;
        struct Row
        {
            size_t swatch;
            wxColour fg, bg;
        } const rows[] = {
            {0, wxCol(c.textMatchPair_.foreground), wxCol(c.textMatchPair_.background)},
            {2, wxCol(c.textRelationalLines_), wxCol(c.textDifferencePair_.background)},
            {3, wxCol(c.textNavigation12Pair_.foreground),
             wxCol(c.textNavigation12Pair_.background)},
            {7, wxCol(c.textMatchPair_.foreground), wxCol(c.textActiveLine_)},
            {9, wxCol(c.textMatchPair_.foreground), wxCol(c.textLineNumber_)},
            {13, wxCol(c.binaryNavigationPair_.foreground),
             wxCol(c.binaryNavigationPair_.background)},
        };
        for (const Row& row : rows) {
            EXPECT_EQ(pane->Swatch(row.swatch)->GetForegroundColour(), row.fg)
                << theme << " " << row.swatch;
            EXPECT_EQ(pane->Swatch(row.swatch)->GetBackgroundColour(), row.bg)
                << theme << " " << row.swatch;
        }
        return pane->Swatch(2)->GetBackgroundColour();
    };
    const wxColour midnight = check("midnight");
    ASSERT_TRUE(themes.Library().SetCurrent(orvThemes::ThemeLibrary::MODERN_LIGHT));
    // The pane is told to take the new theme's colours, since switching the library is all that
    // happened before.
    pane->SetTextBinLists(false);
    // The table would also pass if both themes had the same colours. This makes sure that they
    // differ in swatch 2, so that the pane must have been recoloured.
    EXPECT_NE(check("light"), midnight);
}

TEST_F(SidePanes, WithoutAThemeSwatchesAreBlackOnWhiteAndTheMarksWhiteOnBlack)
{
    LegendAndFiltersNB* pane = Legend(&host);
    for (size_t i = 0; i < LegendAndFiltersNB::kSwatches; ++i) {
        // Swatches 8 to 10 are the marks, which have the two colours the other way round. This
        // test loads no theme, so the pane has to use its fallback.
        const bool mark = i >= 8 && i <= 10;
        EXPECT_EQ(pane->Swatch(i)->GetForegroundColour(), mark ? *wxWHITE : *wxBLACK) << i;
        EXPECT_EQ(pane->Swatch(i)->GetBackgroundColour(), mark ? *wxBLACK : *wxWHITE) << i;
    }
}

TEST_F(SidePanes, LegendImagesAreTheNamedPictures)
{
    LegendAndFiltersNB* pane = Legend(&host);
    for (size_t i = 0; i < 10; ++i) {
        const wxImage shown = pane->LegendImage(i)->GetBitmap().ConvertToImage();
        const wxImage named =
            GetBitmapFromName(LegendAndFiltersNB::LegendImageName(i)).ConvertToImage();
        ASSERT_TRUE(named.IsOk()) << LegendAndFiltersNB::LegendImageName(i);
        // The byte comparison below reads the same count from both pictures, so it must not be
        // reached with different sizes or an invalid picture; hence ASSERT and not EXPECT.
        ASSERT_EQ(shown.GetSize(), named.GetSize()) << i;
        // wxImage keeps three bytes a pixel, so a picture of 16 by 16 gives 768. Transparency is
        // stored apart from these and is not compared.
        const size_t bytes = static_cast<size_t>(named.GetWidth() * named.GetHeight() * 3);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(shown.GetData()), bytes),
                  std::string(reinterpret_cast<const char*>(named.GetData()), bytes))
            << LegendAndFiltersNB::LegendImageName(i);
    }
}

TEST_F(SidePanes, PreviewShowsTheFileAndItsButtonsReachTheMainWindow)
{
    // Loaded before the pane is built, because the colour and font checked at the end come from
    // the current theme and no call in between recolours the pane.
    themes.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
    auto* pane = new FilePreviewNB(window, &host);
    window->SendSizeEvent();
    TempDir dir;
    TempDir::WriteFile(dir.File("a.txt"), "caf\xC3\xA9\nline two\n");
    const wxString path = wxString::FromUTF8(dir.File("a.txt"));
    pane->SetPreviewFileText(path.wc_str());
    EXPECT_EQ(pane->PreviewText()->GetValue(), wxString::FromUTF8("caf\xC3\xA9\nline two\n"));
    EXPECT_EQ(pane->PreviewPath(), path);
    // The wide pointer comes from a temporary string that lives until the end of this statement,
    // long enough for the call. A path with no file leaves the preview on the last one.
    pane->SetPreviewFileText(wxString::FromUTF8(dir.File("missing")).wc_str());
    EXPECT_EQ(pane->PreviewPath(), path);
    // Null is the way to empty the preview: text and remembered path both go.
    pane->SetPreviewFileText(nullptr);
    EXPECT_EQ(pane->PreviewText()->GetValue(), "");
    EXPECT_EQ(pane->PreviewPath(), "");

    pane->ShowAutoCheck()->SetValue(true);
    wxCommandEvent check(wxEVT_CHECKBOX, pane->ShowAutoCheck()->GetId());
    check.SetEventObject(pane->ShowAutoCheck());
    check.SetInt(1);
    // Setting the check box sent no event, so it is this one that makes the pane report true to
    // the host.
    pane->ShowAutoCheck()->ProcessWindowEvent(check);
    EXPECT_TRUE(host.autoShow);
    // Here the state comes from outside the pane: the box must change without the host being
    // called, so host.autoShow keeps the true from the click.
    pane->SetAutoHideState(false);
    EXPECT_FALSE(pane->ShowAutoCheck()->GetValue());
    EXPECT_TRUE(host.autoShow); // no click event

    wxCommandEvent hide(wxEVT_BUTTON, pane->HideButton()->GetId());
    hide.SetEventObject(pane->HideButton());
    pane->HideButton()->ProcessWindowEvent(hide);
    EXPECT_EQ(host.hidden, 1);

    const orvThemes::Compare& c =
        *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
    EXPECT_EQ(pane->PreviewText()->GetForegroundColour(), orvThemes::wxCol(c.textRelationalLines_));
    EXPECT_EQ(pane->PreviewText()->GetFont().GetFaceName(),
              orvThemes::GetWxFont(c.textCompareFont_).GetFaceName());
}

} // namespace
