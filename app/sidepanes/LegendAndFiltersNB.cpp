/*
 * Builds a two-page notebook, one page with folder filter boxes and a picture legend, the other
 * with show-mode buttons and colour swatches, and keeps it in step with the active comparison by
 * polling. While the pane is shown, a timer asks the frame's active session for its mode, selects
 * the matching page and refreshes that page's controls. Clicks travel the other way, through
 * zdLegend::ToggleFromPane for the filter boxes and the frame's PostViewCommand for the buttons.
 * The next ticks then read the resulting state back, so the session and not the pane holds the
 * truth. The tables below fix the order, ids and texts of the controls.
 */
#include "sidepanes/LegendAndFiltersNB.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/orvCheckBox.h"
#include "ORVThemes/wx/orvPanel.h"
#include "ORVThemes/wx/orvRadioButton.h"
#include "ORVThemes/wx/orvStaticText.h"
#include "appgui/BuiltInBitmaps.h"
#include "sidepanes/model/LegendPages.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

namespace {

using orvThemes::Color;
using orvThemes::Compare;

constexpr int kTimerId = 8;
// Milliseconds: the pane follows a change in the session within about a quarter of a second.
constexpr int kTimerPeriod = 250;

// The legend rows under each filter box: (box index, picture, text).
// The text's id follows the image's.
struct LegendRow
{
    size_t box;
    int imageId;
    const char* image;
    const char* text;
};
// The box value is an index into zdLegend::FilterBoxes(), and a row's position is its index in
// m_legendImages and m_legendTexts. A row whose box matched no filter box would get no image
// control, yet CreateControls sets a bitmap on each of them. wxTRANSLATE merely marks the texts
// for the catalogue; wxGetTranslation looks them up when the controls are made.
const LegendRow kLegendRows[10] = {
    {0, 10368, "file_equal", wxTRANSLATE("File is equal")},
    {1, 10371, "folder_equal", wxTRANSLATE("Folder is equal")},
    {2, 10374, "file_contents_different", wxTRANSLATE("File is different")},
    {2, 10376, "file_newer", wxTRANSLATE("File is newer")},
    {2, 10378, "file_older", wxTRANSLATE("File is older")},
    {3, 10381, "folder_different", wxTRANSLATE("Folder is different")},
    {4, 10384, "file_absent", wxTRANSLATE("File is absent")},
    {4, 10386, "file_present", wxTRANSLATE("File is present")},
    {5, 10389, "folder_present", wxTRANSLATE("Folder is present")},
    {5, 10391, "folder_absent", wxTRANSLATE("Folder is absent")},
};

// A swatch: its label, where its colours come from, and its stock colours without a
// theme (black on white; the marks white on black).
struct SwatchRow
{
    const char* label;
    // Functions rather than stored colours, so that SetTextBinLists can read the theme current at
    // the time of the call.
    Color (*foreground)(const Compare&);
    Color (*background)(const Compare&);
    bool mark;
};
Color MatchFg(const Compare& c)
{
    return c.textMatchPair_.foreground;
}
// The order is the order on the page, and kFirstMark and kFirstBinary below are positions in it: a
// row inserted before them means raising them too. "Match text" and "Difference text" occur twice,
// once with the text colours and once with the binary ones.
const SwatchRow kSwatchRows[LegendAndFiltersNB::kSwatches] = {
    {wxTRANSLATE("Match text"), &MatchFg,
     [](const Compare& c) { return c.textMatchPair_.background; }, false},
    {wxTRANSLATE("Difference text"),
     [](const Compare& c) { return c.textDifferencePair_.foreground; },
     [](const Compare& c) { return c.textDifferencePair_.background; }, false},
    {wxTRANSLATE("Common text"), [](const Compare& c) { return c.textRelationalLines_; },
     [](const Compare& c) { return c.textDifferencePair_.background; }, false},
    {wxTRANSLATE("Merge block header 1 - 2"),
     [](const Compare& c) { return c.textNavigation12Pair_.foreground; },
     [](const Compare& c) { return c.textNavigation12Pair_.background; }, false},
    {wxTRANSLATE("Merge block header 2 - 3"),
     [](const Compare& c) { return c.textNavigation23Pair_.foreground; },
     [](const Compare& c) { return c.textNavigation23Pair_.background; }, false},
    {wxTRANSLATE("Merged block background"), &MatchFg,
     [](const Compare& c) { return c.textMergedBlock_; }, false},
    {wxTRANSLATE("Edited block background"), &MatchFg,
     [](const Compare& c) { return c.textEditedBlock_; }, false},
    {wxTRANSLATE("Active line background"), &MatchFg,
     [](const Compare& c) { return c.textActiveLine_; }, false},
    {wxTRANSLATE("!> Exists in right frame only"), &MatchFg,
     [](const Compare& c) { return c.textLineNumber_; }, true},
    {wxTRANSLATE("<! Exists in left frame only"), &MatchFg,
     [](const Compare& c) { return c.textLineNumber_; }, true},
    {wxTRANSLATE("*  Exists in both, but different"), &MatchFg,
     [](const Compare& c) { return c.textLineNumber_; }, true},
    {wxTRANSLATE("Match text"), [](const Compare& c) { return c.binaryMatchPair_.foreground; },
     [](const Compare& c) { return c.binaryMatchPair_.background; }, false},
    {wxTRANSLATE("Difference text"),
     [](const Compare& c) { return c.binaryDifferencePair_.foreground; },
     [](const Compare& c) { return c.binaryDifferencePair_.background; }, false},
    {wxTRANSLATE("Merge block"),
     [](const Compare& c) { return c.binaryNavigationPair_.foreground; },
     [](const Compare& c) { return c.binaryNavigationPair_.background; }, false},
};
constexpr size_t kFirstMark = 8;
constexpr size_t kFirstBinary = 11;

// The position in these two arrays is the index that zdLegend::ShowModeCommand takes and that
// ChangeShowState compares with ButtonOfCommand, so ids and labels must keep the same order.
const int kShowButtonIds[3] = {10395, 10396, 10397};
const char* const kShowButtonLabels[3] = {wxTRANSLATE("Show all"),
                                          wxTRANSLATE("Show just differences"),
                                          wxTRANSLATE("Show just matching")};

} // namespace

LegendAndFiltersNB::LegendAndFiltersNB(wxWindow* parent, zdxSidePaneFrame* frame, wxWindowID id,
                                       const wxPoint& pos, const wxSize& size, long style)
    : m_frame(frame), m_updateTimer(this, kTimerId)
{
    orvThemes::orvAuiNotebook::Create(parent, id, pos, size, style);
    CreateControls();
    PostCreate(3);
    // The handlers are bound after the pages are added, so adding them does not run OnPageChanged.
    // The timer starts last because a tick reaches into the filter boxes and show buttons, which
    // must exist by then.
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &LegendAndFiltersNB::OnPageChanged, this);
    Bind(wxEVT_TIMER, &LegendAndFiltersNB::OnTimer, this, kTimerId);
    Bind(wxEVT_DESTROY, &LegendAndFiltersNB::OnDestroy, this);
    Bind(wxEVT_SHOW, &LegendAndFiltersNB::OnShow, this);
    m_updateTimer.Start(kTimerPeriod);
}

LegendAndFiltersNB::~LegendAndFiltersNB()
{
    m_updateTimer.Stop();
}

// The index must be below 10, the number of legend rows; it is not checked.
const char* LegendAndFiltersNB::LegendImageName(size_t index)
{
    return kLegendRows[index].image;
}

void LegendAndFiltersNB::CreateControls()
{
    // The order of the two pages sets their indices, which must agree with zdLegend::kFolderPage
    // and the results of PageForMode.
    AddPage(CreateFolderPage(), _("Folder"), false);
    AddPage(CreateTextBinaryPage(), _("Text and Binary"), false);
    for (size_t i = 0; i < m_legendImages.size(); ++i)
        m_legendImages[i]->SetBitmap(GetBitmapFromName(kLegendRows[i].image));
    SetTextBinLists(false);
}

wxPanel* LegendAndFiltersNB::CreateFolderPage()
{
    auto* panel = new orvThemes::orvPanel(0, this, 10365, wxDefaultPosition, wxDefaultSize,
                                          wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(sizer);
    // The boxes' refresh order is also the page's, each followed by its legend rows.
    const auto& boxes = zdLegend::FilterBoxes();
    for (size_t box = 0; box < boxes.size(); ++box) {
        m_filterBoxes[box] =
            new orvThemes::orvCheckBox(0, panel, boxes[box].id, wxGetTranslation(boxes[box].label));
        m_filterBoxes[box]->Bind(wxEVT_CHECKBOX, &LegendAndFiltersNB::OnFilterBoxClick, this);
        sizer->Add(m_filterBoxes[box], 0, wxEXPAND | wxALL, 5);
        for (size_t row = 0; row < m_legendImages.size(); ++row) {
            // Picks out the rows of the current box: box 2 gets the three rows from "File is
            // different" to "File is older", box 3 just "Folder is different".
            if (kLegendRows[row].box != box)
                continue;
            auto* line = new wxBoxSizer(wxHORIZONTAL);
            line->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            m_legendImages[row] = new wxStaticBitmap(panel, kLegendRows[row].imageId, wxNullBitmap);
            line->Add(m_legendImages[row], 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            m_legendTexts[row] = new orvThemes::orvStaticText(
                0, panel, kLegendRows[row].imageId + 1, wxGetTranslation(kLegendRows[row].text));
            line->Add(m_legendTexts[row], 1, wxEXPAND | wxALL, 5);
            sizer->Add(line, 0, wxEXPAND);
        }
    }
    return panel;
}

wxPanel* LegendAndFiltersNB::CreateTextBinaryPage()
{
    auto* panel = new orvThemes::orvPanel(0, this, 10366, wxDefaultPosition, wxDefaultSize,
                                          wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(sizer);
    for (size_t i = 0; i < m_showButtons.size(); ++i) {
        // wxRB_GROUP on the first button opens the group and the next two join it, so choosing one
        // clears the others.
        m_showButtons[i] = new orvThemes::orvRadioButton(
            0, panel, kShowButtonIds[i], wxGetTranslation(kShowButtonLabels[i]), wxDefaultPosition,
            wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        m_showButtons[i]->SetValue(false);
        // A click both selects the button and releases the mouse on it: only the
        // selection posts the command, so it is posted once.
        m_showButtons[i]->Bind(wxEVT_RADIOBUTTON, &LegendAndFiltersNB::OnShowButtonSelected, this);
        sizer->Add(m_showButtons[i], 0, wxEXPAND | wxALL, 5);
    }
    sizer->Add(new orvThemes::orvStaticText(0, panel, 10398, _("Text Compare:")), 0,
               wxEXPAND | wxALL, 5);
    for (size_t i = 0; i < m_swatches.size(); ++i) {
        // The spacer sets the three marks, rows 8 to 10, apart from the text colours; the second
        // heading comes before row 11.
        if (i == kFirstMark)
            sizer->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        if (i == kFirstBinary)
            sizer->Add(new orvThemes::orvStaticText(0, panel, 10401, _("Binary Compare:")), 0,
                       wxEXPAND | wxALL, 5);
        // Without automatic resizing and with wxEXPAND, the label fills the row, so its background
        // shows as a full-width bar.
        m_swatches[i] = new wxStaticText(panel, wxID_STATIC, wxGetTranslation(kSwatchRows[i].label),
                                         wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
        // Just the first swatch has a border above it; the others have none above or below, so
        // neighbouring bars touch.
        const bool firstOfGroup = i == 0;
        sizer->Add(m_swatches[i], 0, wxEXPAND | wxLEFT | wxRIGHT | (firstOfGroup ? wxTOP : 0), 5);
    }
    return panel;
}

// Reads the current theme afresh on each call, so calling it again after a theme change recolours
// the swatches.
void LegendAndFiltersNB::SetTextBinLists(bool)
{
    const orvThemes::Theme* theme = orvThemes::ThemeLibrary::Get().GetCurrent();
    const Compare* compare = theme ? orvThemes::GetCompare(theme) : nullptr;
    for (size_t i = 0; i < m_swatches.size(); ++i) {
        const SwatchRow& row = kSwatchRows[i];
        if (compare) {
            m_swatches[i]->SetForegroundColour(orvThemes::wxCol(row.foreground(*compare)));
            m_swatches[i]->SetBackgroundColour(orvThemes::wxCol(row.background(*compare)));
        } else {
            m_swatches[i]->SetForegroundColour(row.mark ? *wxWHITE : *wxBLACK);
            m_swatches[i]->SetBackgroundColour(row.mark ? *wxBLACK : *wxWHITE);
        }
        m_swatches[i]->Refresh();
    }
}

// A negative mode stands for the active session's mode, and stays negative when there is no
// session. Returns false just when the right page is already selected, which tells OnTimer and
// OnShow to refresh it themselves. After a real switch, SetSelection sends the page-changed event
// and OnPageChanged does the refresh. A mode without a page also returns true, and the selection
// stays. Since the timer calls this, a tab the user picks by hand is switched back at the next
// tick if the session's mode belongs to the other page.
bool LegendAndFiltersNB::ChangePageToMode(int mode)
{
    if (mode < 0 && m_frame) {
        if (zdxSidePaneSession* session = m_frame->ActiveSidePaneSession())
            mode = session->CompareMode();
    }
    const int page = zdLegend::PageForMode(mode);
    if (page != zdLegend::kNoPage && page == GetSelection())
        return false;
    if (page != zdLegend::kNoPage)
        SetSelection(static_cast<size_t>(page));
    return true;
}

void LegendAndFiltersNB::UpdatePanes()
{
    if (GetSelection() == zdLegend::kFolderPage)
        UpdateFMSPane();
    else
        UpdateTMSPane();
}

// Runs on each tick while the folder page is selected, so it leaves before touching the boxes when
// m_cache sees no need to refresh for this filter and enabled state.
void LegendAndFiltersNB::UpdateFMSPane()
{
    const bool enabled = zdLegend::FiltersEnabled(m_frame);
    const int filter = zdLegend::ShownHideFilter(m_frame);
    if (!m_cache.NeedsRefresh(filter, enabled))
        return;
    const auto& boxes = zdLegend::FilterBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        m_filterBoxes[i]->SetValue(zdLegend::BoxChecked(filter, boxes[i].bit));
        m_filterBoxes[i]->Enable(enabled);
    }
}

// Gives -1 when there is no frame or no active session; ButtonsForShowMode receives that value as
// it is.
int LegendAndFiltersNB::SelectedShowMode() const
{
    zdxSidePaneSession* session = m_frame ? m_frame->ActiveSidePaneSession() : nullptr;
    return session ? session->ShowMode() : -1;
}

void LegendAndFiltersNB::UpdateTMSPane()
{
    const zdLegend::ShowModeButtons buttons = zdLegend::ButtonsForShowMode(SelectedShowMode());
    for (size_t i = 0; i < m_showButtons.size(); ++i) {
        // Writing just the values that differ spares the buttons needless updates on each tick.
        // SetValue sends no wxEVT_RADIOBUTTON, so this does not post a view command.
        if (m_showButtons[i]->GetValue() != buttons.checked[i])
            m_showButtons[i]->SetValue(buttons.checked[i]);
        m_showButtons[i]->Enable(buttons.enabled);
    }
}

void LegendAndFiltersNB::ChangeShowState(int commandId)
{
    // The buttons are set from the command id, not from the click; an id that maps to none of the
    // three indices clears them all. The frame gets the command afterwards, and later ticks set
    // the buttons again from the session's ShowMode.
    const int button = zdLegend::ButtonOfCommand(commandId);
    for (size_t i = 0; i < m_showButtons.size(); ++i)
        m_showButtons[i]->SetValue(static_cast<int>(i) == button);
    if (m_frame)
        m_frame->PostViewCommand(commandId);
}

void LegendAndFiltersNB::OnFilterBoxClick(wxCommandEvent& event)
{
    event.Skip();
    const auto& boxes = zdLegend::FilterBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].id != event.GetId())
            continue;
        // The click has already changed the box. When the toggle returns false, the box is put
        // back from the filter here, because with the filter unchanged UpdateFMSPane may find
        // nothing to refresh and would leave the wrong tick standing.
        if (!zdLegend::ToggleFromPane(m_frame, boxes[i].bit))
            m_filterBoxes[i]->SetValue(
                zdLegend::BoxChecked(zdLegend::ShownHideFilter(m_frame), boxes[i].bit));
    }
}

void LegendAndFiltersNB::OnShowButtonSelected(wxCommandEvent& event)
{
    for (size_t i = 0; i < m_showButtons.size(); ++i) {
        // Button 10396, for example, is index 1; ShowModeCommand(1) gives the command, and
        // ChangeShowState turns it back into a button.
        if (kShowButtonIds[i] == event.GetId())
            ChangeShowState(zdLegend::ShowModeCommand(static_cast<int>(i)));
    }
}

void LegendAndFiltersNB::OnPageChanged(wxAuiNotebookEvent& event)
{
    event.Skip();
    // Notebook events travel up to parent windows, so one from a notebook nested inside a page
    // must not count as a page change here.
    if (event.GetEventObject() == this)
        UpdatePanes();
}

void LegendAndFiltersNB::OnTimer(wxTimerEvent&)
{
    if (!ChangePageToMode(-1))
        UpdatePanes();
}

// Each tick wakes the event loop and its idle updates: a pane parked on its bar or
// closed keeps the timer still, so an open comparison lets the processor rest.
void LegendAndFiltersNB::OnShow(wxShowEvent& event)
{
    event.Skip();
    if (event.GetEventObject() != this)
        return;
    if (!event.IsShown()) {
        m_updateTimer.Stop();
        return;
    }
    // Start on a timer that is already running, as after the constructor, restarts it. The update
    // below follows at once, so the pane does not show old state until the first tick.
    m_updateTimer.Start(kTimerPeriod);
    if (!ChangePageToMode(-1))
        UpdatePanes();
}

void LegendAndFiltersNB::OnDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events of child windows also travel up to here; without this test the loss of a
    // single child would end the polling. For the notebook itself the timer stops now, before a
    // tick could reach controls that are going away.
    if (event.GetEventObject() == this)
        m_updateTimer.Stop();
}
