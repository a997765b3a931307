/*
 * Tests the small property bundles that controls load from the current theme. A helper builds a
 * theme whose values are all recognisable colours, the fixture puts it into a scoped library, and
 * each bundle is then constructed for a context number and compared with the colour that context
 * should select. The same library state serves all bundles, so a test must make the theme current
 * before it constructs one. Further tests cover the defaults without a current theme and reloading
 * while the edited copy is previewed.
 */
#include "ORVThemes/ThemePropertyButton.h"
#include "ORVThemes/ThemePropertyControl.h"
#include "ORVThemes/ThemePropertyDockArt.h"
#include "ORVThemes/ThemePropertyListCtrl.h"
#include "ORVThemes/ThemePropertyPanel.h"
#include "ORVThemes/ThemePropertySplitterWindow.h"
#include "ORVThemes/ThemePropertyStatusBar.h"
#include "ORVThemes/ThemePropertyTabArt.h"
#include "ORVThemes/ThemePropertyTextCtrl.h"
#include "ORVThemes/ThemePropertyToolBarArt.h"
#include "ORVThemes/ThemePropertyTreeCtrl.h"

#include "ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orvThemes::Color;
using orvThemes::ColorBgFg;
using orvThemes::Gradient;
using orvThemes::Theme;

// A theme in which every value that a context can pick is a different colour.
std::unique_ptr<Theme> DistinctTheme()
{
    // Starts from a fresh theme and overrides just the entries below, so anything not set here
    // keeps its default in the tests.
    auto theme = std::make_unique<Theme>();
    auto& layout = theme->GetWindowLayout();
    layout.dockableWindowBackground_.GetColor() = Color("#D0D0D0");
    layout.dockableWindowText_.GetColor() = Color("#D1D1D1");
    layout.textControlBackground_.GetColor() = Color("#C0C0C0");
    layout.textControlText_.GetColor() = Color("#C1C1C1");
    layout.splitterDivider_.GetColor() = Color("#5D5D5D");
    layout.fileTabsBackground_.GetGradient() = Gradient(Color("#F1F1F1"), Color("#F2F2F2"));
    layout.outputTabsBackground_.GetGradient() = Gradient(Color("#E1E1E1"), Color("#E2E2E2"));
    layout.groupTabsBackground_.GetGradient() = Gradient(Color("#A1A1A1"), Color("#A2A2A2"));
    layout.menuItemCheckedBackgroundToggle_.GetColor() = Color("#7A7A7A");
    layout.dockableWindowFont_.face = "DejaVu Sans";
    layout.dockableWindowFont_.size = 9;
    auto& editor = theme->GetEditor();
    // The first argument of ColorBgFg is the background and the second the foreground: the editor
    // has background #E0E0E0 and text #E5E5E5.
    editor.plainText_ = ColorBgFg(Color("#E0E0E0"), Color("#E5E5E5"));
    // #FFFFFE rather than plain white, so that it cannot be mistaken for a default of #FFFFFF.
    editor.highlightedControlItem_ = ColorBgFg(Color("#0950D0"), Color("#FFFFFE"));
    auto& compare = theme->GetCompare();
    compare.textMatchPair_ = ColorBgFg(Color("#101010"), Color("#151515"));
    compare.binaryMatchPair_ = ColorBgFg(Color("#202020"), Color("#252525"));
    compare.folderMatchPair_ = ColorBgFg(Color("#303030"), Color("#353535"));
    return theme;
}

// The library scope belongs to the fixture, and no theme is current until MakeDistinctCurrent is
// called. Tests that check the defaults leave that call out.
class ThemePropertyTest : public ::testing::Test
{
protected:
    void MakeDistinctCurrent() { scope_.Library().Add("Distinct", true, DistinctTheme()); }
    themeTest::LibraryScope scope_;
};

TEST_F(ThemePropertyTest, WithoutACurrentThemeBundlesTakeTheDefaults)
{
    const orvThemes::ThemePropertyStatusBar statusBar;
    EXPECT_EQ(statusBar.text_, Color("#FFFFFF"));
    EXPECT_EQ(statusBar.separator_, Color("#FFFFFF"));
    EXPECT_EQ(statusBar.gradient_, Gradient(Color("#808080"), Color("#C0C0C0")));
    // Context 2 would take its background from the compare section if there were a current theme;
    // without one the result is a default Color.
    const orvThemes::ThemePropertyControl control(2);
    EXPECT_EQ(control.background_, Color());
    EXPECT_EQ(orvThemes::ThemePropertyListCtrl().selectionBackground_, Color());
}

// One row of the context table: the context number, then the expected colour strings in the form
// GetString returns. The initialisers below are positional, so the order of the fields matters.
struct ContextCase
{
    int context;
    const char* control;
    const char* listBackground;
    const char* listText;
    const char* panel;
    const char* scrollBar;
    const char* splitter;
    const char* tabStrip;
    const char* textCtrlText;
    const char* textCtrlBackground;
};

class ThemePropertyContext : public ThemePropertyTest,
                             public ::testing::WithParamInterface<ContextCase>
{
};

// Each bundle gets the same context number but maps it by its own rule. In context 1 the control
// takes the editor background #E0E0E0, the list the dockable window #D0D0D0, and the panel and
// scroll bars the text compare background #101010.
TEST_P(ThemePropertyContext, PicksTheValuesOfItsContext)
{
    MakeDistinctCurrent();
    const ContextCase& c = GetParam();
    const orvThemes::ThemePropertyControl control(c.context);
    EXPECT_EQ(control.background_.GetString(), c.control);
    EXPECT_EQ(control.scrollBar_.background_.GetString(), c.scrollBar);
    const orvThemes::ThemePropertyListCtrl list(c.context);
    EXPECT_EQ(list.background_.GetString(), c.listBackground);
    EXPECT_EQ(list.text_.GetString(), c.listText);
    EXPECT_EQ(list.scrollBar_.background_.GetString(), c.scrollBar);
    EXPECT_EQ(orvThemes::ThemePropertyPanel(c.context).background_.GetString(), c.panel);
    EXPECT_EQ(orvThemes::ThemePropertySplitterWindow(c.context).background_.GetString(),
              c.splitter);
    // Only the start colour is compared, which is enough to tell the three tab gradients apart: F1
    // for file tabs, E1 for output tabs, A1 for group tabs.
    EXPECT_EQ(orvThemes::ThemePropertyTabArt(c.context).tabStripGradient_.Start.GetString(),
              c.tabStrip);
    const orvThemes::ThemePropertyTextCtrl text(c.context);
    EXPECT_EQ(text.text_.GetString(), c.textCtrlText);
    EXPECT_EQ(text.background_.GetString(), c.textCtrlBackground);
    EXPECT_EQ(orvThemes::ThemePropertyTreeCtrl(c.context).scrollBar_.background_.GetString(),
              c.scrollBar);
}

// Contexts 2, 3 and 4 give the control the text, binary and folder compare backgrounds #101010,
// #202020 and #303030. Their tab strips differ too: 2 uses the group tabs, 3 and 4 the file tabs.
// The values 5 and -1 lie outside the known range and must give the same row as context 0.
INSTANTIATE_TEST_SUITE_P(
    Contexts, ThemePropertyContext,
    ::testing::Values(ContextCase{0, "#D0D0D0", "#C0C0C0", "#C1C1C1", "#D0D0D0", "#000000",
                                  "#D0D0D0", "#F1F1F1", "#C1C1C1", "#C0C0C0"},
                      ContextCase{1, "#E0E0E0", "#D0D0D0", "#D1D1D1", "#101010", "#101010",
                                  "#E0E0E0", "#E1E1E1", "#E5E5E5", "#E0E0E0"},
                      ContextCase{2, "#101010", "#D0D0D0", "#D1D1D1", "#D0D0D0", "#000000",
                                  "#D0D0D0", "#A1A1A1", "#D1D1D1", "#D0D0D0"},
                      ContextCase{3, "#202020", "#D0D0D0", "#D1D1D1", "#D0D0D0", "#000000",
                                  "#D0D0D0", "#F1F1F1", "#C1C1C1", "#C0C0C0"},
                      ContextCase{4, "#303030", "#D0D0D0", "#D1D1D1", "#D0D0D0", "#000000",
                                  "#D0D0D0", "#F1F1F1", "#C1C1C1", "#C0C0C0"},
                      ContextCase{5, "#D0D0D0", "#C0C0C0", "#C1C1C1", "#D0D0D0", "#000000",
                                  "#D0D0D0", "#F1F1F1", "#C1C1C1", "#C0C0C0"},
                      ContextCase{-1, "#D0D0D0", "#C0C0C0", "#C1C1C1", "#D0D0D0", "#000000",
                                  "#D0D0D0", "#F1F1F1", "#C1C1C1", "#C0C0C0"}),
    [](const ::testing::TestParamInfo<ContextCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the minus sign
        // of -1 has to be spelled out.
        return info.param.context < 0 ? std::string("minus1")
                                      : "context" + std::to_string(info.param.context);
    });

// The bundles are built without a context argument here, which also exercises their default
// arguments.
TEST_F(ThemePropertyTest, BundlesCopyTheirEntries)
{
    MakeDistinctCurrent();
    const orvThemes::ThemePropertyListCtrl list;
    // Selection colours come from the editor's highlightedControlItem_ pair, background first, and
    // not from the window layout.
    EXPECT_EQ(list.selectionBackground_, Color("#0950D0"));
    EXPECT_EQ(list.selectionText_, Color("#FFFFFE"));
    EXPECT_EQ(list.font_.face, "DejaVu Sans");
    EXPECT_EQ(list.font_.size, 9);
    EXPECT_EQ(list.background_.GetDataIndex(), 0u);
    EXPECT_EQ(orvThemes::ThemePropertyTreeCtrl().background_, Color("#D0D0D0"));
    EXPECT_EQ(orvThemes::ThemePropertySplitterWindow().divider_, Color("#5D5D5D"));
    EXPECT_EQ(orvThemes::ThemePropertyToolBarArt().checkedItemToggledBackground_, Color("#7A7A7A"));
    EXPECT_EQ(orvThemes::ThemePropertyButton().parentBackground_, Color("#D0D0D0"));
    // DistinctTheme does not set this entry, so the expected value is read from the current theme
    // instead of being written as a literal.
    EXPECT_EQ(orvThemes::ThemePropertyDockArt().autoHideTabText_,
              scope_.Library()
                  .GetCurrent()
                  ->GetWindowLayout()
                  .dockableWindowHiddenTextAndBorder_.GetColor());
}

// The same panel object is loaded three times: from the theme on construction, from the edited
// copy, and from the theme again.
TEST_F(ThemePropertyTest, PreviewReloadsFromTheEditedCopyAndBack)
{
    MakeDistinctCurrent();
    orvThemes::ThemePropertyPanel panel(0);
    auto& item = **scope_.Library().GetCurrentIterator();
    // The copy is made before the preview is switched on, and below the preview is switched off
    // before the copy is freed, so no load happens in preview mode without an edited theme.
    item.editedTheme_ = std::make_unique<Theme>(*item.theme_);
    item.editedTheme_->GetWindowLayout().dockableWindowBackground_.GetColor() = Color("#ABCDEF");

    scope_.Library().SetPreviewEdited(true);
    panel.Load(0);
    EXPECT_EQ(panel.background_, Color("#ABCDEF"));
    scope_.Library().SetPreviewEdited(false);
    item.editedTheme_.reset();
    // theme_ was never touched by the edit, so the original #D0D0D0 comes back.
    panel.Load(0);
    EXPECT_EQ(panel.background_, Color("#D0D0D0"));
}

} // namespace
