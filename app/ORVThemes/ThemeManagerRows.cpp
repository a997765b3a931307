/*
 * Builds the tables behind the theme manager's value lists, pairing a label with a pointer to a
 * value in the theme. The two public functions pick a table builder from the category or style
 * number, and the builder calls Row for each value it lists. The overload of Row follows from the
 * value's declared type, which fixes the row's kind and the one pointer that is set. Rows hold
 * addresses rather than copies, so writing through one changes the theme at once, and a row must
 * not be used after its theme is gone.
 */
#include "ORVThemes/ThemeManagerRows.h"

namespace orvThemes {
namespace {

// The label is kept as a pointer, not copied, so it must outlive the row; the string literals
// passed below do.
ThemeManagerRow Row(const char* label, Color& color)
{
    ThemeManagerRow row{label, ThemeManagerRow::COLOR};
    row.color = &color;
    return row;
}

// Unwraps the colour and reuses the overload above, so the row cannot be told from one made for a
// plain Color. GetColor has to return a reference here: a temporary copy would not bind to Color&.
ThemeManagerRow Row(const char* label, ControlIdColor& color)
{
    return Row(label, color.GetColor());
}

// Points at the Gradient that the wrapper hands out by reference, not at the wrapper itself.
ThemeManagerRow Row(const char* label, ControlIdGradient& gradient)
{
    ThemeManagerRow row{label, ThemeManagerRow::GRADIENT};
    row.gradient = &gradient.GetGradient();
    return row;
}

// One row covers background and foreground together, so an edit through it can change either half.
ThemeManagerRow Row(const char* label, ColorBgFg& pair)
{
    ThemeManagerRow row{label, ThemeManagerRow::COLOR_PAIR};
    row.pair = &pair;
    return row;
}

// Serves the dockable-window font and the text and binary compare fonts; the folder style has no
// font row.
ThemeManagerRow Row(const char* label, Font& font)
{
    ThemeManagerRow row{label, ThemeManagerRow::FONT};
    row.font = &font;
    return row;
}

// Some of these values reach beyond docked panes. The dockable-window background is also the
// default background of panels and generic controls and the parent background of buttons, and the
// font is used by list controls and transfer queue rows.
std::vector<ThemeManagerRow> DockablePanes(WindowLayout& w)
{
    return {Row("Dockable Window Font", w.dockableWindowFont_),
            Row("Dockable Pane Background", w.dockableWindowBackground_),
            Row("Dockable Pane Text", w.dockableWindowText_),
            Row("Dockable Pane Caption Background", w.dockableWindowCaptionBackgroundGradient_),
            Row("Dockable Pane Caption Text", w.dockableWindowCaptionText_),
            Row("Dockable Pane Caption Button Icon", w.dockableWindowCaptionButton_),
            Row("Dockable Pane Caption Button Background (Highlighted)",
                w.dockableWindowCaptionButtonHighlight_),
            Row("Dockable Pane Caption Button Background (Pressed)",
                w.dockableWindowCaptionButtonMouseDown_),
            Row("Pane Divider Gradient", w.applicationPaneDivider_),
            Row("Splitter Window Divider", w.splitterDivider_),
            Row("Hidden Dockable Pane Background", w.dockableWindowHiddenBackground_),
            Row("Hidden Dockable Pane Text And Border", w.dockableWindowHiddenTextAndBorder_),
            Row("Empty Application Background", w.applicationBackground_)};
}

// The three area backgrounds come first, then the tab itself, its close button and the control
// buttons. Each button group has a normal, a highlighted and a pressed value, in that order.
std::vector<ThemeManagerRow> Tabs(WindowLayout& w)
{
    return {Row("File View Tabs Area Background", w.groupTabsBackground_),
            Row("File Tabs Area Background", w.fileTabsBackground_),
            Row("Output Tabs Area Background", w.outputTabsBackground_),
            Row("Tab Background (Active)", w.fileTabBackgroundActive_),
            Row("Tab Background (Inactive)", w.fileTabBackground_),
            Row("Tab Border", w.fileTabBorderAccent_),
            Row("Tab Text (Active)", w.fileTabTextActive_),
            Row("Tab Text (Inactive)", w.fileTabText_),
            Row("Tab Close Button", w.fileTabButton_),
            Row("Tab Close Button Background (Highlighted)", w.fileTabButtonBackgroundHighlight_),
            Row("Tab Close Button Background (Pressed)", w.fileTabButtonBackgroundMouseDown_),
            Row("Tab Control Buttons", w.fileTabControlButtons_),
            Row("Tab Control Buttons Background (Highlighted)",
                w.fileTabControlButtonsBackgroundHighlight_),
            Row("Tab Control Buttons Background (Pressed)",
                w.fileTabControlButtonsBackgroundMouseDown_)};
}

// Many toolbar labels stand for fields with a menu prefix, so go by the field when changing a row.
// For example, the "(Pressed)" background is menuItemCheckedBackgroundHighlight_, while the
// "(Toggled)" one is menuItemCheckedBackgroundToggle_.
std::vector<ThemeManagerRow> Toolbars(WindowLayout& w)
{
    return {Row("Toolbar Background", w.toolbarGradient_),
            Row("Toolbar Text", w.menuTopLevelText_),
            Row("Toolbar Text (Disabled)", w.menuTopLevelTextDisabled_),
            Row("Toolbar Separator", w.menuSeparator_),
            Row("Toolbar Button Background (Highlighted)", w.menuItemBackgroundHighlight_),
            Row("Toolbar Button Background (Pressed)", w.menuItemCheckedBackgroundHighlight_),
            Row("Toolbar Button Background (Toggled)", w.menuItemCheckedBackgroundToggle_),
            Row("Toolbar Button Border (Highlighted)", w.menuItemBorderHighlight_),
            Row("Toolbar Button Border (Toggled)", w.menuItemBorderToggle_),
            Row("Toolbar Gripper", w.toolbarGripper_),
            Row("Toolbar Gripper Shadow", w.toolbarGripperShadow_),
            Row("Toolbar Dropdown Button Background", w.toolbarCustomizeButtonGradient_),
            Row("Toolbar Dropdown Button Background (Highlighted)",
                w.toolbarCustomizeButtonGradientHighlight_),
            Row("Toolbar Dropdown Button Icon", w.toolbarCustomizeButtonIcon_)};
}

// Needs the editor section too, because the two "Highlighted List/Tree Control Item" pairs live
// there; ThemePropertyListCtrl reads its selection colours from them. The button text and border
// values also colour the icon and border of choice controls and combo boxes.
std::vector<ThemeManagerRow> Controls(WindowLayout& w, Editor& e)
{
    return {Row("Button Background", w.buttonBackgroundGradient_),
            Row("Button Background (Pressed)", w.buttonBackgroundGradientChecked_),
            Row("Button Text", w.buttonText_),
            Row("Button Text (Pressed)", w.buttonTextChecked_),
            Row("Button Border", w.buttonBorder_),
            Row("Button Border (Pressed)", w.buttonBorderClicked_),
            Row("Input Field Background", w.textControlBackground_),
            Row("Input Field Text", w.textControlText_),
            Row("Highlighted List/Tree Control Item", e.highlightedControlItem_),
            Row("Highlighted List/Tree Control Item (Inactive)", e.highlightedControlItemInactive_),
            Row("Status Bar Background", w.statusBarGradient_),
            Row("Status Bar Separator", w.statusBarSeparator_),
            Row("Status Bar Text", w.statusBarText_),
            Row("List Control Header Background", w.headerBackgroundGradient_),
            Row("List Control Header Text", w.headerText_),
            Row("List Control Header Column Separator", w.headerBorder_),
            Row("Scroll Bar Knob", w.scrollBarKnob_),
            Row("Scroll Bar Knob (Highlighted)", w.scrollBarKnobHighlighted_)};
}

// The background half of "Plain Text" also becomes the background of generic controls loaded with
// theme context 1.
std::vector<ThemeManagerRow> TextEditor(Editor& e)
{
    return {Row("Active Line", e.activeLine_),
            Row("Bookmarks", e.bookmarks_),
            Row("Brace Highlight", e.braceHighlight_),
            Row("Column Marker", e.columnMarker_),
            Row("Folding Controls", e.foldingControls_),
            Row("Highlight All", e.highlightAll_),
            Row("Plain Text", e.plainText_),
            Row("Ruler, Line Number, Column", e.lineNumbersAndRulers_),
            Row("Selected Text", e.selectedText_),
            Row("Spaces, Tabs, Line Ends", e.spacesTabsLineEnds_)};
}

// Labels such as "Compare Font" and "Match Text" return in BinaryCompare for different fields, so
// a label identifies a value only within its own style.
std::vector<ThemeManagerRow> TextCompare(orvThemes::Compare& c)
{
    return {Row("Compare Font", c.textCompareFont_),
            Row("Active Line Background", c.textActiveLine_),
            Row("Active Splitter (3-way)", c.text3WaySplitter_),
            Row("Aligned Block Background", c.textAlignedBlock_),
            Row("Common Text 1 - 2", c.textCommon12_),
            Row("Common Text 2 - 3", c.textCommon23_),
            Row("Common Text 1 - 2 - 3", c.textCommon123_),
            Row("Difference Indicator Background", c.textDifferenceIndicator_),
            Row("Difference Text", c.textDifferencePair_),
            Row("Edited Block Background", c.textEditedBlock_),
            Row("Line Number Background", c.textLineNumber_),
            Row("Match Text", c.textMatchPair_),
            Row("Merge Block Header 1 - 2", c.textNavigation12Pair_),
            Row("Merge Block Header 2 - 3", c.textNavigation23Pair_),
            Row("Merged Block Background", c.textMergedBlock_),
            Row("Relational Lines", c.textRelationalLines_)};
}

std::vector<ThemeManagerRow> BinaryCompare(orvThemes::Compare& c)
{
    return {Row("Compare Font", c.binaryCompareFont_),
            Row("Difference Text", c.binaryDifferencePair_),
            Row("Line Number Background", c.binaryLineNumber_),
            Row("Match Text", c.binaryMatchPair_), Row("Merge Block", c.binaryNavigationPair_)};
}

// Two rows share most source lines, and the list order runs left to right: "Existing Text" is
// second and "Marked Color" third.
std::vector<ThemeManagerRow> FolderCompare(orvThemes::Compare& c)
{
    return {Row("Difference Text", c.folderDifference_), Row("Existing Text", c.folderExisting_),
            Row("Marked Color", c.folderMarked_),        Row("Match Text", c.folderMatchPair_),
            Row("Merge Block", c.folderNavigationPair_), Row("Newer Text", c.folderNewer_),
            Row("Older Text", c.folderOlder_),           Row("Splitter Color", c.folderSplitter_),
            Row("Stripe Color", c.folderStripe_)};
}

} // namespace

// Category 3, for instance, gives the 18 rows of Controls, with the two editor pairs at indexes 8
// and 9. A number outside the enum, such as 5 or -1, gives an empty vector, not an error.
std::vector<ThemeManagerRow> ThemeManagerRows::Application(Theme& theme, int category)
{
    WindowLayout& layout = theme.GetWindowLayout();
    switch (category) {
    case CATEGORY_DOCKABLE_PANES:
        return DockablePanes(layout);
    case CATEGORY_TABS:
        return Tabs(layout);
    case CATEGORY_TOOLBARS:
        return Toolbars(layout);
    case CATEGORY_CONTROLS:
        return Controls(layout, theme.GetEditor());
    case CATEGORY_TEXT_EDITOR:
        return TextEditor(theme.GetEditor());
    default:
        return {};
    }
}

// Style 1 gives the five binary rows, starting with the font; style 3 matches no case and gives an
// empty vector.
std::vector<ThemeManagerRow> ThemeManagerRows::Compare(Theme& theme, int style)
{
    // The qualifier is required: inside this member function plain Compare names the function, not
    // the type.
    orvThemes::Compare& compare = theme.GetCompare();
    switch (style) {
    case STYLE_TEXT:
        return TextCompare(compare);
    case STYLE_BINARY:
        return BinaryCompare(compare);
    case STYLE_FOLDER:
        return FolderCompare(compare);
    default:
        return {};
    }
}

} // namespace orvThemes
