// A theme switch through the theme registry recolours the rows, the rows window's
// background and its scroll-bar knobs, without making the control again.
#include "TreeListWindowFixture.h"

#include "ORVThemes/ThemePropertyScrollBar.h"
#include "ORVThemes/WidgetSnapshot.h"

extern "C" {
// These two GTK functions are declared by hand, so no GTK header is needed. They need C linkage to
// match the library's symbols, and the int stands for GTK's gboolean.
_GtkWidget* gtk_scrolled_window_get_vscrollbar(_GtkWidget* window);
void gtk_scrolled_window_set_overlay_scrolling(_GtkWidget* window, int overlay);
}

namespace {

class TreeListThemeTest : public TreeListWindowFixture
{
protected:
    // Whether the knob's colour shows in the rows window's vertical scroll bar, drawn
    // as a classic bar (an overlay indicator shows only while the pointer is near).
    bool KnobShows(const wxColour& knob)
    {
        auto* scrolled = reinterpret_cast<_GtkWidget*>(RowsWindow().GetHandle());
        gtk_scrolled_window_set_overlay_scrolling(scrolled, 0);
        // The change of bar style must be worked through before the snapshot, or the bar may not
        // yet be drawn in its classic form.
        themeTest::Settle();
        const themeTest::WidgetSnapshot snapshot(gtk_scrolled_window_get_vscrollbar(scrolled));
        for (int x = 0; x < snapshot.Width(); ++x)
            for (int y = 0; y < snapshot.Height(); ++y)
                if (Near(snapshot.At(x, y), knob, 6))
                    return true;
        return false;
    }
    // Reads the current theme at each call, so a colour needed after a switch has to be kept in a
    // variable beforehand.
    static wxColour Knob() { return Col(orvThemes::ThemePropertyScrollBar(4).knob_); }
};

TEST_F(TreeListThemeTest, MidnightToModernLightRecoloursWithoutMakingTheControlAgain)
{
    std::string outline;
    // Eighty rows are more than the 400-pixel frame can show, so the bar has a knob to look for.
    for (int i = 0; i < 80; ++i)
        outline += "row" + std::to_string(i) + " ";
    Fill(outline);
    const size_t stripe = Colours().folderStripe_.GetDataIndex();
    // The row stores an index into the theme's colours, not a colour. The same index therefore
    // gives another colour once the theme changes.
    tree->SetItemBackgroundColorIndex(Row("row1"), stripe);
    Settle();
    const wxColour midnightKnob = Knob();
    const wxColour midnightStripe = ColourAt(stripe);
    const wxColour midnightBackground = Col(Colours().folderMatchPair_.background);
    // x 400 falls in the fourth column, which spans 360 to 480, away from the row's name in the
    // first.
    EXPECT_EQ(PaintRows().At(400, RowPoint("row1", 0).y), midnightStripe);
    EXPECT_EQ(RowsWindow().GetBackgroundColour(), midnightBackground);
    EXPECT_TRUE(KnobShows(midnightKnob));

    const orvTreeListMainWindow* before = &RowsWindow();
    ASSERT_TRUE(orvThemes::ThemeLibrary::Get().SetCurrent(orvThemes::ThemeLibrary::MODERN_LIGHT));
    // SetCurrent picks the theme, and ApplyThemes hands it to the controls that exist.
    orvThemes::ThemableControl::ApplyThemes();
    Settle();
    EXPECT_EQ(&RowsWindow(), before);
    const wxColour lightBackground = Col(Colours().folderMatchPair_.background);
    // If both themes shared one of these colours, the checks below would pass without any
    // recolouring, so the test stops here.
    ASSERT_NE(lightBackground, midnightBackground);
    ASSERT_NE(ColourAt(stripe), midnightStripe);
    ASSERT_NE(Knob(), midnightKnob);
    EXPECT_EQ(RowsWindow().GetBackgroundColour(), lightBackground)
        << "theme context 4: the folder match-pair background";
    const Painted painted = PaintRows();
    EXPECT_EQ(painted.At(400, RowPoint("row1", 0).y), ColourAt(stripe));
    EXPECT_EQ(painted.At(400, RowPoint("row2", 0).y), lightBackground);
    EXPECT_TRUE(KnobShows(Knob()));
    EXPECT_FALSE(KnobShows(midnightKnob));
}

} // namespace
