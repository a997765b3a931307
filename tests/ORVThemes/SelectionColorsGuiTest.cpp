// The selection hook of the generic list and tree: selected rows of themed
// controls are filled with the theme's four selection colours, focused or not;
// other controls keep the native selection.
#include "ORVThemes/wx/SelectionColors.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/orvListCtrl.h"
#include "ORVThemes/wx/orvTreeCtrl.h"

#include "ThemeTestSupport.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/renderer.h>

#include <gtest/gtest.h>

namespace {

using namespace orvThemes;

struct PaintedSelection
{
    wxColour fill;
    wxColour text;
};

// What the renderer paints for a selected row of window, and the text colour it
// leaves for the row's label.
PaintedSelection PaintSelection(wxWindow* window, bool focused)
{
    wxBitmap bitmap(20, 10, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    dc.SetTextForeground(*wxRED);
    const int flags = wxCONTROL_SELECTED | (focused ? int(wxCONTROL_FOCUSED) : 0);
    wxRendererNative::Get().DrawItemSelectionRect(window, dc, wxRect(0, 0, 20, 10), flags);
    const wxColour text = dc.GetTextForeground();
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    return {wxColour(image.GetRed(10, 5), image.GetGreen(10, 5), image.GetBlue(10, 5)), text};
}

TEST(SelectionColors, ThemedListsAndTreesFillSelectionsWithTheFourThemeColours)
{
    themeTest::LibraryScope scope;
    scope.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "selection");
    auto* list = new orvListCtrl(0, frame, wxID_ANY, {0, 0}, {100, 100}, wxLC_REPORT);
    auto* tree = new orvTreeCtrl(0, frame, wxID_ANY, {0, 100}, {100, 100});
    const ThemePropertyListCtrl listBundle;
    const ThemePropertyTreeCtrl treeBundle;
    const struct
    {
        const char* name;
        wxWindow* asker; // the window the toolkit passes to the renderer
        bool focused;
        Color fill;
        Color text;
    } cases[] = {
        {"list, focused", list->GetChildren().back(), true, listBundle.selectionBackground_,
         listBundle.selectionText_},
        {"list, unfocused", list->GetChildren().back(), false,
         listBundle.inactiveSelectionBackground_, listBundle.inactiveSelectionText_},
        {"tree, focused", tree, true, treeBundle.selectionBackground_, treeBundle.selectionText_},
        {"tree, unfocused", tree, false, treeBundle.inactiveSelectionBackground_,
         treeBundle.inactiveSelectionText_},
    };
    for (const auto& c : cases) {
        const PaintedSelection painted = PaintSelection(c.asker, c.focused);
        EXPECT_EQ(painted.fill, wxCol(c.fill)) << c.name;
        EXPECT_EQ(painted.text, wxCol(c.text)) << c.name;
    }
    // The focused and unfocused pairs differ in this theme, so each was told apart.
    EXPECT_NE(listBundle.selectionBackground_, listBundle.inactiveSelectionBackground_);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

TEST(SelectionColors, ControlsWithoutColoursKeepTheDefaultsAndForgettingRestoresThem)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "selection");
    auto* plain = new wxWindow(frame, wxID_ANY);
    const SelectionColors defaults = DefaultSelectionColors();
    EXPECT_EQ(GetSelectionColors(plain).focusedText, *wxWHITE);
    EXPECT_EQ(GetSelectionColors(plain).focusedFill,
              wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    EXPECT_EQ(GetSelectionColors(plain).unfocusedFill,
              wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    SetSelectionColors(plain, {*wxBLUE, *wxGREEN, *wxCYAN, *wxRED});
    // All but selections is still the native renderer's: it measures a sash for no
    // window at all, which the generic renderer cannot.
    EXPECT_EQ(wxRendererNative::Get().GetSplitterParams(nullptr).widthSash,
              wxRendererNative::GetDefault().GetSplitterParams(nullptr).widthSash);
    EXPECT_EQ(PaintSelection(plain, false).fill, *wxRED);
    ForgetSelectionColors(plain);
    EXPECT_EQ(GetSelectionColors(plain).unfocusedFill, defaults.unfocusedFill);
    // Back to the native renderer: whatever it paints, it is not the forgotten red.
    EXPECT_NE(PaintSelection(plain, false).fill, *wxRED);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

} // namespace
