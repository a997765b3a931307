// Every themed window class, painted on the virtual display: the pixels where it
// paints carry the current theme's colours, before and after a theme change.
#include "ORVThemes/ThemePropertyControl.h"
#include "ORVThemes/ThemePropertyDirCtrl.h"
#include "ORVThemes/ThemePropertyDockArt.h"
#include "ORVThemes/ThemePropertyTabArt.h"
#include "ORVThemes/ThemePropertyToolBarArt.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/orvAuiMDIChildFrame.h"
#include "ORVThemes/wx/orvAuiNotebook.h"
#include "ORVThemes/wx/orvAuiToolBar.h"
#include "ORVThemes/wx/orvBitmapButton.h"
#include "ORVThemes/wx/orvButton.h"
#include "ORVThemes/wx/orvCheckBox.h"
#include "ORVThemes/wx/orvChoice.h"
#include "ORVThemes/wx/orvComboBox.h"
#include "ORVThemes/wx/orvComboBoxOutlineContainer.h"
#include "ORVThemes/wx/orvControl.h"
#include "ORVThemes/wx/orvDirCtrl.h"
#include "ORVThemes/wx/orvDockArt.h"
#include "ORVThemes/wx/orvGauge.h"
#include "ORVThemes/wx/orvListCtrl.h"
#include "ORVThemes/wx/orvPanel.h"
#include "ORVThemes/wx/orvRadioButton.h"
#include "ORVThemes/wx/orvSashLayoutWindow.h"
#include "ORVThemes/wx/orvScrollBar.h"
#include "ORVThemes/wx/orvSplitterWindow.h"
#include "ORVThemes/wx/orvStaticText.h"
#include "ORVThemes/wx/orvStatusBar.h"
#include "ORVThemes/wx/orvTextCtrl.h"
#include "ORVThemes/wx/orvTreeCtrl.h"

#include "ThemeTestSupport.h"
#include "WidgetSnapshot.h"

#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/renderer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace orvThemes;

// A place the window paints and the theme colour it must show there.
struct Probe
{
    // The cases write probes as braced lists, so the field order x, y, expected, tolerance, area
    // is part of their meaning. Leaving out the last two asks for an exact match on a single
    // pixel.
    int x;
    int y;
    wxColour expected;
    // Gradients and anti-aliased edges land within a few steps of the colour.
    int tolerance = 0;
    // When set, the colour is wanted somewhere in this area right and below (x, y)
    // (a mark or a label whose exact pixels the native theme places).
    wxSize area = wxSize(0, 0);
};

// One window class under test. The name also becomes part of the test's name, so it must be unique
// and hold only letters and digits. Both functions run later and more than once: probes is called
// again after a theme change, so it must read the colours afresh and never keep them from an
// earlier call.
struct ThemedCase
{
    std::string name;
    std::function<wxWindow*(wxWindow* parent)> make;
    // Where to look, with the colours of the current theme.
    std::function<std::vector<Probe>(wxWindow& window)> probes;
};

// GoogleTest finds this by its name and argument type when it prints a parameter. Without it, a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const ThemedCase& c, std::ostream* os)
{
    *os << c.name;
}

// The tolerance holds for each channel separately, so with 12 a colour may be off by 12 in red,
// green and blue at once. Alpha is not compared.
bool Near(const wxColour& a, const wxColour& b, int tolerance)
{
    return std::abs(a.Red() - b.Red()) <= tolerance &&
           std::abs(a.Green() - b.Green()) <= tolerance &&
           std::abs(a.Blue() - b.Blue()) <= tolerance;
}

// A report list of three rows, the middle one selected.
orvListCtrl* MakeList(int context, wxWindow* parent, const wxSize& size)
{
    auto* list = new orvListCtrl(context, parent, wxID_ANY, {0, 0}, size, wxLC_REPORT);
    // ListRowProbes and the header probes depend on this width: they look at x 140, inside the
    // column but right of the short texts, and at x 150, where the column ends.
    list->AppendColumn("Name", wxLIST_FORMAT_LEFT, 150);
    for (const char* row : {"alpha", "beta", "gamma"})
        list->InsertItem(list->GetItemCount(), row);
    // The last argument is the mask of states to change, the one before it their new values; both
    // are needed for the row to become selected.
    list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    return list;
}

// A window docking one captioned pane on its left through the themed dock art; the
// rest of it is the manager's background.
class DockingWindow : public wxPanel
{
public:
    DockingWindow(wxWindow* parent, const wxSize& size) : wxPanel(parent, wxID_ANY, {0, 0}, size)
    {
        // The manager needs its window before it can lay out panes, and nothing added to it takes
        // effect until Update() below.
        manager_.SetManagedWindow(this);
        // The manager takes ownership of the art provider and deletes it, so it must be on the
        // heap and is not freed here.
        manager_.SetArtProvider(new orvDockArt);
        manager_.AddPane(
            new wxPanel(this),
            wxAuiPaneInfo().Left().Caption("pane").BestSize(100, 100).CloseButton(false));
        manager_.Update();
    }
    // The manager hooks itself into the window's event handling. UnInit() has to undo that while
    // the window still exists, which is why it runs here and not after the members are gone.
    ~DockingWindow() override { manager_.UnInit(); }

private:
    wxAuiManager manager_;
};

// The face of a themed button: border at the left edge, gradient Finish near the
// top and Start near the bottom.
std::vector<Probe> ButtonFaceProbes(wxWindow& window, const Gradient& gradient, const Color& border)
{
    // The probes stay within three pixels of the left edge, so a centred label or picture does not
    // disturb them. The gradient is sampled one pixel in from the top and the bottom, where it has
    // already moved a little from its end colours; the tolerance of 16 covers that.
    const wxSize client = window.GetSize();
    return {{0, client.y / 2, wxCol(border)},
            {3, 1, wxCol(gradient.Finish), 16},
            {3, client.y - 2, wxCol(gradient.Start), 16}};
}

// Probes right of the rows' text: row 1 selected, row 0 not.
std::vector<Probe> ListRowProbes(wxWindow& window, int context)
{
    // Works only for a list built by MakeList with the same context, because the cast is unchecked
    // and the rows and column width are taken for granted.
    auto& list = static_cast<orvListCtrl&>(window);
    const ThemePropertyListCtrl bundle(context);
    wxRect plain, selected;
    list.GetItemRect(0, plain);
    list.GetItemRect(1, selected);
    // Whether the list holds the focus is not under the test's control, so the expected selection
    // colour follows the actual state at the time of the call.
    const bool focused = list.HasFocus();
    return {{plain.x + 140, plain.y + plain.height / 2, wxCol(bundle.background_)},
            {selected.x + 140, selected.y + selected.height / 2,
             wxCol(focused ? bundle.selectionBackground_ : bundle.inactiveSelectionBackground_)}};
}

// Lets the cases write their choices in place, in the order in which the control will show them.
wxArrayString Items(std::initializer_list<const char*> texts)
{
    wxArrayString items;
    for (const char* text : texts)
        items.Add(text);
    return items;
}

// The pixel of the probe's area closest to the colour wanted.
wxColour Nearest(const themeTest::WidgetSnapshot& shot, const Probe& probe)
{
    wxColour best;
    // Larger than any possible distance, which is at most 3 * 255 = 765, so the first pixel looked
    // at always replaces it. With an empty area the loops do not run and the returned colour is
    // invalid; the caller comes here only when the area has a width, and the height must then be
    // set too.
    int bestDistance = 1 << 30;
    for (int y = probe.y; y < probe.y + probe.area.y; ++y)
        for (int x = probe.x; x < probe.x + probe.area.x; ++x) {
            const wxColour c = shot.At(x, y);
            // Pixels are ranked by the sum of their channel differences, and on a tie the first
            // one in reading order stays. The tolerance plays no part here; Near applies it to the
            // result.
            const int d = std::abs(c.Red() - probe.expected.Red()) +
                          std::abs(c.Green() - probe.expected.Green()) +
                          std::abs(c.Blue() - probe.expected.Blue());
            if (d < bestDistance) {
                bestDistance = d;
                best = c;
            }
        }
    return best;
}

// Building the list only stores functions: no window is made and no theme is read. That matters
// because GoogleTest asks for the list while it registers the tests, before a library scope
// exists. Each make function must also work when called again, since the lifetime test runs
// through the whole list a second time.
std::vector<ThemedCase> Cases()
{
    // The make functions outlive this call, so they capture the size by value; a capture by
    // reference would dangle.
    const wxSize size(240, 120);
    return {
        {"PanelDockable",
         [=](wxWindow* parent) {
             return new orvPanel(0, parent, wxID_ANY, {0, 0}, size);
         },
         [](wxWindow&) {
             // The number given to the bundle must be the one given to the window in make, as it
             // selects the set of colours. The same pairing holds wherever a case passes a number
             // to both.
             return std::vector<Probe>{{10, 10, wxCol(ThemePropertyPanel(0).background_)}};
         }},
        {"PanelTextCompare",
         [=](wxWindow* parent) {
             return new orvPanel(1, parent, wxID_ANY, {0, 0}, size);
         },
         [](wxWindow&) {
             return std::vector<Probe>{{10, 10, wxCol(ThemePropertyPanel(1).background_)}};
         }},
        {"ControlBinaryCompare",
         [=](wxWindow* parent) {
             return new orvControl(3, parent, wxID_ANY, {0, 0}, size);
         },
         [](wxWindow&) {
             return std::vector<Probe>{{10, 10, wxCol(ThemePropertyControl(3).background_)}};
         }},
        {"StatusBar",
         [=](wxWindow* parent) {
             auto* bar = new orvStatusBar(0, parent);
             // The constructor takes no size, so the bar gets its width and a height of 24 here.
             bar->SetSize(0, 0, size.GetWidth(), 24);
             // Two fields are needed for a separator to exist; the probe below looks for it at the
             // left edge of the second field.
             bar->SetFieldsCount(2);
             return bar;
         },
         [](wxWindow& window) {
             auto& bar = static_cast<orvStatusBar&>(window);
             const ThemePropertyStatusBar bundle;
             wxRect second;
             bar.GetFieldRect(1, second);
             const int bottom = bar.GetClientSize().GetHeight() - 1;
             // The gradient runs from Finish in the top row to Start in the bottom row. The
             // separator is one exact colour, so it has no tolerance.
             return std::vector<Probe>{
                 {2, 0, wxCol(bundle.gradient_.Finish), 12},
                 {2, bottom, wxCol(bundle.gradient_.Start), 12},
                 {second.x, second.y + second.height / 2, wxCol(bundle.separator_)}};
         }},
        {"SplitterUnsplit",
         [=](wxWindow* parent) {
             auto* splitter = new orvSplitterWindow(0, parent, wxID_ANY, {0, 0}, size);
             splitter->Initialize(new wxWindow(splitter, wxID_ANY, {0, 0}, {1, 1}));
             splitter->Unsplit();
             return splitter;
         },
         [](wxWindow&) {
             return std::vector<Probe>{
                 {100, 60, wxCol(ThemePropertySplitterWindow(0).background_)}};
         }},
        {"SplitterDivider",
         [=](wxWindow* parent) {
             auto* splitter = new orvSplitterWindow(1, parent, wxID_ANY, {0, 0}, size);
             // The divider starts at x 100, between two panels that have their own colours, so a
             // probe only a few pixels off would see a panel instead.
             splitter->SplitVertically(new orvPanel(0, splitter, wxID_ANY),
                                       new orvPanel(0, splitter, wxID_ANY), 100);
             return splitter;
         },
         [](wxWindow& window) {
             // The divider's width comes from the native theme and differs between desktops. A
             // quarter of the way in stays inside it: with a width of 8 the probe is at x 102.
             const int sash = wxRendererNative::Get().GetSplitterParams(&window).widthSash;
             const ThemePropertySplitterWindow bundle(1);
             return std::vector<Probe>{{sash / 4 + 100, 60, wxCol(bundle.divider_)}};
         }},
        {"SashLayoutWindow",
         [=](wxWindow* parent) {
             auto* sash = new orvSashLayoutWindow(0, parent, wxID_ANY, {0, 0}, size);
             // Only the right and bottom edges get a sash, and the first two probes look at the
             // outermost pixel of each. The third, well inside, expects the same colour, so the
             // window's own area is painted with it too.
             sash->SetSashVisible(wxSASH_RIGHT, true);
             sash->SetSashVisible(wxSASH_BOTTOM, true);
             return sash;
         },
         [](wxWindow& window) {
             const wxColour divider = wxCol(ThemePropertySashLayoutWindow().divider_);
             const wxSize client = window.GetClientSize();
             return std::vector<Probe>{{client.GetWidth() - 1, 20, divider},
                                       {20, client.GetHeight() - 1, divider},
                                       {60, 60, divider}};
         }},
        {"ScrollBarTrough",
         [=](wxWindow* parent) {
             auto* bar = new orvScrollBar(1, parent, wxID_ANY, {0, 0}, {size.GetWidth(), 20});
             // Position 0, thumb 10, range 100: the knob sits at the left end and covers a tenth
             // of the track. The probe at x 8 therefore meets the knob, and the one near the right
             // end meets the bare trough.
             bar->SetScrollbar(0, 10, 100, 10);
             return bar;
         },
         [](wxWindow& window) {
             const ThemePropertyScrollBar bundle(1);
             const wxSize client = window.GetSize();
             return std::vector<Probe>{
                 {client.GetWidth() - 6, client.GetHeight() / 2, wxCol(bundle.background_)},
                 {8, client.GetHeight() / 2, wxCol(bundle.knob_)}};
         }},
        {"ListRowsSidePane", [=](wxWindow* parent) { return MakeList(2, parent, size); },
         [](wxWindow& window) { return ListRowProbes(window, 2); }},
        {"ListRowsAndHeader", [=](wxWindow* parent) { return MakeList(0, parent, size); },
         [](wxWindow& window) {
             std::vector<Probe> probes = ListRowProbes(window, 0);
             const ThemePropertyHeader& header = ThemePropertyListCtrl(0).header_;
             // The header is a window of its own above the rows, and its height depends on the
             // native theme and font, so its last row has to be asked for.
             const int bottom =
                 static_cast<orvListCtrl&>(window).GetHeaderWindow()->GetClientSize().y - 1;
             // Here Start is at the top and Finish at the bottom, the reverse of the status bar
             // and the buttons. At x 170 the header is empty, as its only column ends at 150,
             // where the border line is expected.
             probes.push_back({170, 0, wxCol(header.gradient_.Start), 12});
             probes.push_back({170, bottom, wxCol(header.gradient_.Finish), 12});
             probes.push_back({150, bottom / 2, wxCol(header.border_)});
             return probes;
         }},
        {"TreeSelectedItem",
         [=](wxWindow* parent) {
             // Without the full-row style the selection would cover only the label, and the probe
             // near the right edge would find plain background.
             auto* tree = new orvTreeCtrl(0, parent, wxID_ANY, {0, 0}, size,
                                          wxTR_DEFAULT_STYLE | wxTR_FULL_ROW_HIGHLIGHT);
             const wxTreeItemId root = tree->AddRoot("root");
             tree->AppendItem(root, "first");
             tree->SelectItem(tree->AppendItem(root, "second"));
             // The selected item is a child of the root and has a row on screen only while the
             // root is expanded; the probe takes its position from that row.
             tree->ExpandAll();
             return tree;
         },
         [](wxWindow& window) {
             auto& tree = static_cast<orvTreeCtrl&>(window);
             const ThemePropertyTreeCtrl bundle;
             wxRect row;
             tree.GetBoundingRect(tree.GetSelection(), row);
             // Near the right edge the probes are clear of the labels. The second one sits close
             // to the bottom, below the three short rows, where only the background shows.
             const int right = tree.GetClientSize().x - 4;
             return std::vector<Probe>{
                 {right, row.y + row.height / 2,
                  wxCol(tree.HasFocus() ? bundle.selectionBackground_
                                        : bundle.inactiveSelectionBackground_)},
                 {right, tree.GetClientSize().y - 4, wxCol(bundle.background_)}};
         }},
        {"Button",
         [](wxWindow* parent) {
             return new orvButton(0, parent, wxID_ANY, "OK", {0, 0}, {120, 40});
         },
         [](wxWindow& window) {
             const ThemePropertyButton bundle;
             return ButtonFaceProbes(window, bundle.gradient_, bundle.border_);
         }},
        {"ButtonDisabled",
         [](wxWindow* parent) {
             // The label is empty, so nothing but the face is painted, and it is disabled before
             // it is ever shown.
             auto* button = new orvButton(0, parent, wxID_ANY, "", {0, 0}, {120, 40});
             button->Disable();
             return button;
         },
         [](wxWindow& window) {
             const ThemePropertyButton bundle;
             const Color& to = bundle.parentBackground_;
             // A disabled face moves 192/255 of the way, about three quarters, towards the
             // parent's background. A channel of 0 over a background of 255 would show as 192. The
             // border is not blended.
             return ButtonFaceProbes(window,
                                     Gradient(bundle.gradient_.Start.BlendTo(to, 192),
                                              bundle.gradient_.Finish.BlendTo(to, 192)),
                                     bundle.border_);
         }},
        {"BitmapButtonDisabledLooksEnabled",
         [](wxWindow* parent) {
             wxImage image(16, 16);
             // A picture in plain magenta, which would stand out at once if it reached the pixels
             // probed at the left edge.
             image.SetRGB(wxRect(0, 0, 16, 16), 255, 0, 255);
             auto* button = new orvBitmapButton(0, parent, wxID_ANY, {0, 0}, wxBitmap(image),
                                                {0, 0}, {60, 40});
             button->Disable();
             return button;
         },
         [](wxWindow& window) {
             const ThemePropertyButton bundle;
             // The expected colours are the unblended ones although the button is disabled, which
             // is the difference from the plain button in the case before.
             return ButtonFaceProbes(window, bundle.gradient_, bundle.border_);
         }},
        {"TextCtrlEditorColours",
         [](wxWindow* parent) {
             // A single-line field selects its whole text when focused, which shows
             // in the native selection colour; a multi-line one does not.
             auto* text =
                 new orvTextCtrl(1, parent, wxID_ANY, "WWWW", {0, 0}, {160, 30}, wxTE_MULTILINE);
             return text;
         },
         [](wxWindow& window) {
             // The background is probed at x 150, right of the four letters. The text colour may
             // turn up anywhere in the control, and the tolerance of 40 allows for smoothed
             // strokes that never quite reach it.
             const ThemePropertyTextCtrl bundle(1);
             return std::vector<Probe>{{150, 3, wxCol(bundle.background_)},
                                       {0, 0, wxCol(bundle.text_), 40, window.GetSize()}};
         }},
        {"ComboBox",
         [](wxWindow* parent) {
             return new orvComboBox(0, parent, wxID_ANY, "one", {0, 0}, {200, 34},
                                    Items({"one", "two"}));
         },
         [](wxWindow& window) {
             const ThemePropertyComboBox bundle;
             const wxSize client = window.GetSize();
             // x 60 lies in the field, right of the short text, and six pixels from the right edge
             // lies in the drop-down button, whose gradient has Finish at the top.
             return std::vector<Probe>{{60, client.y / 2, wxCol(bundle.background_)},
                                       {client.x - 6, 2, wxCol(bundle.buttonGradient_.Finish), 20},
                                       {0, 0, wxCol(bundle.text_), 40, client}};
         }},
        {"ComboBoxOutline",
         [](wxWindow* parent) {
             return new orvComboBoxOutlineContainer(0, parent, wxID_ANY, "one", {0, 0}, {200, 36},
                                                    Items({"one", "two"}), wxCB_DROPDOWN);
         },
         [](wxWindow& window) {
             // One pixel of border on each side, the combo's field right inside it.
             const ThemePropertyComboBox bundle;
             const wxSize size = window.GetSize();
             const wxColour border = wxCol(bundle.border_);
             // The coordinates work in pairs: the outermost pixel must be border and its inner
             // neighbour already background. An outline two pixels thick, or a combo placed one
             // pixel off, fails one of them. A third of the width keeps clear of both the text and
             // the button.
             return std::vector<Probe>{{0, size.y / 2, border},
                                       {size.x - 1, size.y / 2, border},
                                       {size.x / 3, 0, border},
                                       {size.x / 3, size.y - 1, border},
                                       {size.x / 3, 1, wxCol(bundle.background_)},
                                       {1, size.y / 2, wxCol(bundle.background_)}};
         }},
        {"Choice",
         [](wxWindow* parent) {
             return new orvChoice(0, parent, wxID_ANY, {0, 0}, {200, 34},
                                  Items({"first", "second"}));
         },
         [](wxWindow& window) {
             const ThemePropertyChoice bundle;
             const wxSize client = window.GetSize();
             // The left edge shows the border halfway down. Two pixels from the top at x 8, the
             // probe is past the border and in the face, close to the Finish end of the gradient.
             return std::vector<Probe>{{0, client.y / 2, wxCol(bundle.border_)},
                                       {8, 2, wxCol(bundle.buttonGradient_.Finish), 20}};
         }},
        {"CheckBox",
         [](wxWindow* parent) {
             auto* box = new orvCheckBox(0, parent, wxID_ANY, "check", {0, 0}, {120, 30});
             // Checked, so that there is a mark to look for besides the label.
             box->SetValue(true);
             return box;
         },
         [](wxWindow& window) {
             const ThemePropertyCheckbox bundle;
             // The area is the whole window and the tolerance is 0: at least one pixel must have
             // exactly this colour, wherever the native theme puts the mark and the label.
             return std::vector<Probe>{{0, 0, wxCol(bundle.secondText_), 0, window.GetSize()}};
         }},
        {"RadioButton",
         [](wxWindow* parent) {
             return new orvRadioButton(0, parent, wxID_ANY, "radio", {0, 0}, {120, 30});
         },
         [](wxWindow& window) {
             const ThemePropertyRadioButton bundle;
             // As with the check box, one exact pixel anywhere in the window is enough, because
             // the place of the mark depends on the native theme.
             return std::vector<Probe>{{0, 0, wxCol(bundle.secondText_), 0, window.GetSize()}};
         }},
        {"StaticTextDisabled",
         [](wxWindow* parent) {
             auto* text = new orvStaticText(0, parent, wxID_ANY, "WWWW", {0, 0}, {120, 30});
             text->Disable();
             return text;
         },
         [](wxWindow& window) {
             const ThemePropertyStaticText bundle;
             // Disabled text is faded towards its own background with the same weight of 192 as a
             // disabled button. Thin strokes are smoothed, hence the wide tolerance and the search
             // over the whole window.
             return std::vector<Probe>{{0, 0, wxCol(bundle.text_.BlendTo(bundle.background_, 192)),
                                        30, window.GetSize()}};
         }},
        {"DockedPaneCaptionAndBackground",
         [=](wxWindow* parent) { return new DockingWindow(parent, size); },
         [](wxWindow& window) {
             const ThemePropertyDockArt bundle;
             const wxSize client = window.GetClientSize();
             // The pane is docked on the left with a width of about 100, so x 50 in the top row is
             // its caption. The second probe, near the right edge at half height, is beyond the
             // pane, where the manager paints its background.
             return std::vector<Probe>{
                 {50, 0, wxCol(bundle.captionGradient_.Finish), 12},
                 {client.x - 10, client.y / 2, wxCol(bundle.applicationBackground_)}};
         }},
        {"ToolBar",
         [=](wxWindow* parent) {
             auto* bar = new orvAuiToolBar(parent, wxID_ANY, {0, 0}, {size.GetWidth(), 30});
             wxImage image(16, 16);
             bar->AddTool(wxID_ANY, "tool", wxBitmap(image));
             bar->Realize();
             // Realize() lays out the tools and may shrink the bar to fit them. The full width is
             // set again afterwards so that its right end is empty and shows just the gradient.
             bar->SetSize(0, 0, size.GetWidth(), 30);
             return bar;
         },
         [](wxWindow& window) {
             const ThemePropertyToolBarArt bundle;
             const wxSize client = window.GetClientSize();
             return std::vector<Probe>{
                 {client.x - 6, 0, wxCol(bundle.toolbarGradient_.Finish), 12},
                 {client.x - 6, client.y - 1, wxCol(bundle.toolbarGradient_.Start), 12}};
         }},
        {"NotebookTabStrip",
         [=](wxWindow* parent) {
             auto* notebook = new orvAuiNotebook(1, parent, wxID_ANY, {0, 0}, size, wxAUI_NB_TOP);
             // A single page keeps the tab at the left and leaves the right end of the strip free
             // for the probes.
             notebook->AddPage(new orvPanel(0, notebook, wxID_ANY), "page");
             return notebook;
         },
         [](wxWindow& window) {
             const ThemePropertyTabArt bundle(1);
             const int right = window.GetClientSize().x - 6;
             // The strip's height depends on the font and the tab art, so it is read from the
             // notebook; its last row, strip - 1, is where the gradient reaches Start.
             const int strip = static_cast<orvAuiNotebook&>(window).GetTabCtrlHeight();
             return std::vector<Probe>{
                 {right, 0, wxCol(bundle.tabStripGradient_.Finish), 12},
                 {right, strip - 1, wxCol(bundle.tabStripGradient_.Start), 12}};
         }},
        {"DocumentFrame",
         [](wxWindow* parent) {
             auto* documents =
                 new wxAuiMDIParentFrame(parent, wxID_ANY, "documents", {0, 0}, {300, 200});
             // This window can only live inside an MDI parent frame, so the case builds one of its
             // own. The child is what is returned and photographed; the frame around it belongs to
             // the holder.
             auto* document = new orvAuiMDIChildFrame(0, documents, wxID_ANY, "document");
             // A frame starts hidden, and its document would never be painted if it were not
             // shown.
             documents->Show();
             return document;
         },
         [](wxWindow&) {
             return std::vector<Probe>{
                 {10, 10, wxCol(ThemePropertyAuiMDIChildFrame().background_)}};
         }},
        {"DirCtrlTreeGapAndFilter",
         [=](wxWindow* parent) {
             // Made in two steps: the constructor creates no window, so Create() must come before
             // ApplyTheme(). The filter style adds the choice below the tree that the probes look
             // for.
             auto* dirs = new orvDirCtrl;
             dirs->Create(parent, wxID_ANY, "/", {0, 0}, size, wxDIRCTRL_SHOW_FILTERS,
                          "All files (*)|*|Text (*.txt)|*.txt");
             // Its own background waits for the owner or the next theme change.
             dirs->ApplyTheme();
             return dirs;
         },
         [](wxWindow& window) {
             auto& dirs = static_cast<orvDirCtrl&>(window);
             // The filter's rectangle is relative to the directory control, so it can anchor the
             // other probes: the tree above it, the gap two pixels over its top edge, and its own
             // border and face.
             const wxRect filter = dirs.GetFilterListCtrl()->GetRect();
             const ThemePropertyChoice choice;
             return std::vector<Probe>{
                 {filter.width - 4, 4, wxCol(ThemePropertyTreeCtrl().background_)},
                 {10, filter.y - 2, wxCol(ThemePropertyDirCtrl().background_)},
                 {filter.x, filter.y + filter.height / 2, wxCol(choice.border_)},
                 {filter.x + 8, filter.y + 2, wxCol(choice.buttonGradient_.Finish), 20}};
         }},
    };
}

class ThemedControls : public ::testing::TestWithParam<ThemedCase>
{
protected:
    // Call it after the theme has been made current and applied. The probes are computed anew
    // here, so both their positions and their colours belong to that moment. The theme name only
    // labels the failures, and one wrong pixel does not keep the remaining probes from being
    // checked.
    void ExpectThemeShown(wxWindow& window, const char* theme)
    {
        // Lets pending layout and painting finish first; otherwise the snapshot could still hold
        // the previous theme.
        themeTest::Settle();
        const themeTest::WidgetSnapshot shot(window);
        for (const Probe& probe : GetParam().probes(window)) {
            const wxColour seen =
                probe.area.x > 0 ? Nearest(shot, probe) : shot.At(probe.x, probe.y);
            EXPECT_TRUE(Near(seen, probe.expected, probe.tolerance))
                << theme << " at (" << probe.x << ", " << probe.y << "): shows "
                << seen.GetAsString(wxC2S_HTML_SYNTAX) << ", theme has "
                << probe.expected.GetAsString(wxC2S_HTML_SYNTAX);
        }
    }

    // As a member it is set up before the test body and torn down after it, so each case starts
    // with a fresh library and the windows destroyed in the body are gone before the library is.
    themeTest::LibraryScope scope_;
};

TEST_P(ThemedControls, PaintTheCurrentThemeAndRepaintOnAThemeChange)
{
    // This also makes Midnight the current theme, so the window is created under it.
    scope_.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "themed", {0, 0}, {300, 200});
    // A frame stretches a lone child; the holder lets each window keep its size.
    wxWindow* window = GetParam().make(new wxPanel(frame));
    frame->Show();
    // Taken only once the window is shown, because many probes ask it for its rows, fields or
    // size. These colours are kept for the comparison after the change.
    const std::vector<Probe> midnight = GetParam().probes(*window);
    ExpectThemeShown(*window, "Midnight");

    ASSERT_TRUE(scope_.Library().SetCurrent("Modern Light"));
    // Choosing a theme and bringing it to the windows are two steps: SetCurrent changes what the
    // bundles read, and ApplyThemes then goes through the registered controls.
    ThemableControl::ApplyThemes();
    const std::vector<Probe> light = GetParam().probes(*window);
    // The two themes differ at every probe, so the repaint is what is seen.
    for (size_t i = 0; i < light.size(); ++i)
        EXPECT_NE(midnight[i].expected, light[i].expected) << "probe " << i;
    ExpectThemeShown(*window, "Modern Light");
    // Before its holder: a document frame must leave its parent frame first.
    window->Destroy();
    frame->Destroy();
    // Destroying a top-level frame only queues it; the toolkit deletes it at idle time. Running
    // that here frees the windows while the library still exists.
    wxTheApp->ProcessIdle();
}

// The case's name replaces the numeric index in the test name, so a failure names the window class
// directly.
INSTANTIATE_TEST_SUITE_P(AllClasses, ThemedControls, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// Built in two steps, as pane toolbars build it: the combo sits one pixel inside on
// every side, knows its container, and a disabled combo keeps its outline.
TEST(ComboBoxOutlineContainer, HostsTheComboOnePixelInsideItsOutline)
{
    themeTest::LibraryScope scope;
    scope.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "outline", {0, 0}, {300, 200});
    auto* holder = new wxPanel(frame);
    // Only the width is fixed; the height of -1 leaves it to Init() to make room for the combo and
    // its outline.
    auto* container = new orvComboBoxOutlineContainer(holder, 12037, wxSize(220, -1));
    // The container is the combo's parent from the start, but being its child is not enough: the
    // check below finds no container until Init() has linked the two.
    auto* combo = new orvComboBox(0, container, 12034, "path", wxDefaultPosition, wxDefaultSize,
                                  wxArrayString(), wxCB_DROPDOWN);
    EXPECT_EQ(combo->GetContainer(), nullptr);
    container->Init(combo);
    frame->Show();
    themeTest::Settle();

    EXPECT_EQ(container->GetComboBox(), combo);
    EXPECT_EQ(combo->GetContainer(), container);
    EXPECT_EQ(container->GetId(), 12037);
    // One pixel on each side: a container 220 wide leaves the combo 218, placed at (1, 1). The
    // height is only a lower bound, the combo's best height plus the two border rows.
    EXPECT_EQ(combo->GetPosition(), wxPoint(1, 1));
    EXPECT_EQ(combo->GetSize(), container->GetSize() - wxSize(2, 2));
    EXPECT_GE(container->GetSize().y, combo->GetBestSize().y + 2);

    // The snapshot is taken with the combo disabled, while the container itself stays enabled.
    combo->Disable();
    themeTest::Settle();
    const themeTest::WidgetSnapshot shot(*container);
    const wxColour border = wxCol(ThemePropertyComboBox().border_);
    const int w = shot.Width(), h = shot.Height();
    // The middle of each side and two opposite corners, so that a gap where the lines meet would
    // be noticed as well.
    for (const wxPoint& at : {wxPoint(0, h / 2), wxPoint(w - 1, h / 2), wxPoint(w / 2, 0),
                              wxPoint(w / 2, h - 1), wxPoint(0, 0), wxPoint(w - 1, h - 1)})
        EXPECT_EQ(shot.At(at.x, at.y), border) << "at (" << at.x << ", " << at.y << ")";
    // A pixel inside must differ; otherwise a container filled entirely with the border colour
    // would pass the checks above.
    EXPECT_NE(shot.At(w / 3, h / 2), border);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

// Destroyed windows leave the registry at Destroy(), before the toolkit frees them
// at idle time; theme changes before and after touch nothing freed.
TEST(ThemedControlsLifetime, DestroyedWindowsAreNotReThemed)
{
    themeTest::LibraryScope scope;
    scope.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "themed");
    // Each window is destroyed straight after it is made, without being shown or painted. The
    // gauge is added by hand below because it has no case in the list.
    for (const ThemedCase& c : Cases())
        c.make(frame)->Destroy();
    (new orvGauge(0, frame, wxID_ANY, 100))->Destroy();
    // There are three theme changes: before idle time, when destroyed windows may still be waiting
    // to be freed, after it, and once the frame is gone too. Nothing is compared; the test passes
    // if none of them touches a dead window.
    ThemableControl::ApplyThemes();
    wxTheApp->ProcessIdle();
    ThemableControl::ApplyThemes();
    frame->Destroy();
    wxTheApp->ProcessIdle();
    ThemableControl::ApplyThemes();
}

// Two-step classes are in the registry before their window exists; a theme change
// then must not reach for the window.
TEST(ThemedControlsLifetime, ThemeChangesPassOverWindowsNotYetCreated)
{
    themeTest::LibraryScope scope;
    scope.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    // Default-constructed only: Create() is never called, so there is no window behind it. Being
    // declared after the scope, it is destroyed first, while the library still exists.
    orvDirCtrl folders;
    ASSERT_TRUE(scope.Library().SetCurrent("Modern Light"));
    // Success is simply getting through this call with a registered control that has no window.
    ThemableControl::ApplyThemes();
}

} // namespace
