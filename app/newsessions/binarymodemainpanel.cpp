/*
 * Lays out a two-pane compare panel, either side by side or stacked, with the same windows moved
 * between two grids. CreateControls builds the windows once, and Arrange places them in the bars'
 * grid or the panes' grid. ChangeBMSLayout decides whether a mode change needs a new arrangement,
 * while MaximizeFrame keeps the cells and only changes how the panes share the space. The session
 * pointer has to be in place before the window is created, because the first layout reads the view
 * mode from it.
 */
#include "newsessions/binarymodemainpanel.h"

#include "newsessions/BinaryCompareFrame.h"
#include "newsessions/DividePane.h"
#include "newsessions/PanelSizing.h"
#include "newsessions/addressbar.h"
#include "newsessions/gobutton.h"
#include "newsessions/model/Session.h"

#include <wx/gbsizer.h>
#include <wx/wupdlock.h>

wxIMPLEMENT_DYNAMIC_CLASS(binarymodemainpanel, addressbarsupportpanel);

using PanelSizing::PinSize;
using PanelSizing::Share;

// Leaves the window uncreated, so Create has to follow. No session is set on this path, and the
// panel then keeps the side-by-side arrangement it is built with.
binarymodemainpanel::binarymodemainpanel()
{
    ZeroVariables();
    Init();
}

binarymodemainpanel::binarymodemainpanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, long style)
    : binarymodemainpanel(nullptr, parent, id, pos, size, style)
{
}

// The order matters: ZeroVariables clears the session pointer, so the session is stored after it,
// and Create comes last because CreateControls already uses the session.
binarymodemainpanel::binarymodemainpanel(Session* session, wxWindow* parent, wxWindowID id,
                                         const wxPoint& pos, const wxSize& size, long style)
{
    ZeroVariables();
    Init();
    m_sessionOwner = session;
    Create(parent, id, pos, size, style);
}

void binarymodemainpanel::Init()
{
    m_mainGrid = m_barsGrid = m_panesGrid = nullptr;
    m_pathBar1 = m_pathBar2 = nullptr;
    m_goBtn1 = nullptr;
    m_pane1 = m_pane2 = nullptr;
    m_divider1 = nullptr;
}

void binarymodemainpanel::ZeroVariables()
{
    m_sessionOwner = nullptr;
    m_maximizedPane = 0;
}

// The base call makes the window that the controls need as their parent. Centring is repeated here
// because SetSizeHints can resize the panel after the base class has centred it.
bool binarymodemainpanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    if (!addressbarsupportpanel::Create(parent, id, pos, size, style))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

BinaryCompareFrame* binarymodemainpanel::GetPane(int number) const
{
    return number == 1 ? m_pane1 : number == 2 ? m_pane2 : nullptr;
}

// Each control is a child of the panel itself, not tied to a grid, which lets Arrange move it
// later without recreating it.
void binarymodemainpanel::CreateControls()
{
    wxWindowUpdateLocker frozen(this);
    m_mainGrid = new wxGridBagSizer(0, 0);
    m_mainGrid->SetEmptyCellSize(wxSize(1, 1));
    SetSizer(m_mainGrid);
    m_barsGrid = new wxGridBagSizer(0, 0);
    m_barsGrid->SetEmptyCellSize(wxSize(10, 20));
    m_mainGrid->Add(m_barsGrid, wxGBPosition(0, 0), wxGBSpan(1, 1), wxGROW | wxALL, 1);
    m_pathBar1 = new addressbar(this, 10003, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_goBtn1 = new gobutton(this, 10004, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_pathBar2 = new addressbar(this, 10005, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_panesGrid = new wxGridBagSizer(0, 0);
    m_panesGrid->SetEmptyCellSize(wxSize(1, 1));
    m_mainGrid->Add(m_panesGrid, wxGBPosition(1, 0), wxGBSpan(1, 1), wxGROW | wxALL, 1);
    m_pane1 = new BinaryCompareFrame(this, 10006, wxDefaultPosition, wxSize(100, 100), 0);
    m_divider1 = new DividePane(this, 10007, wxDefaultPosition, wxSize(20, -1), 0);
    m_pane2 = new BinaryCompareFrame(this, 10008, wxDefaultPosition, wxSize(100, 100), 0);
    Arrange(true);
    // Set once here, as Arrange does not reset this row; adding it there would mark it growable
    // again on each call.
    m_barsGrid->AddGrowableRow(0);
    m_mainGrid->AddGrowableRow(1);
    m_mainGrid->AddGrowableCol(0);

    // The base class reaches the controls only through its own pointers, so they are set before
    // the controls are initialised. Bar 3 and the second Go button stay null and are skipped by
    // the base class.
    m_session = m_sessionOwner;
    m_addressBar1 = m_pathBar1;
    m_addressBar2 = m_pathBar2;
    m_goButton1 = m_goBtn1;
    InitializeControls();
    // The mode passed is the one already in the settings, so it counts as unchanged; only the
    // initial flag gets it past the early return.
    if (m_sessionOwner)
        ChangeBMSLayout(true, m_sessionOwner->SessionSettings()->GetVerticalViewMode(), false);
}

// The session counts as a control here, so without one ChangeBMSLayout does nothing.
bool binarymodemainpanel::HasAllControls() const
{
    return m_mainGrid && m_barsGrid && m_panesGrid && m_pathBar1 && m_pathBar2 && m_goBtn1 &&
           m_pane1 && m_pane2 && m_divider1 && m_sessionOwner;
}

// Detach takes a window out of a grid without destroying it and returns false if the grid does not
// hold it; then the other grid is tried. Everything is taken out first, because a grid bag sizer
// refuses two items in one cell.
void binarymodemainpanel::Arrange(bool sideBySide)
{
    for (wxWindow* control : {static_cast<wxWindow*>(m_pathBar1), static_cast<wxWindow*>(m_goBtn1),
                              static_cast<wxWindow*>(m_pathBar2), static_cast<wxWindow*>(m_pane1),
                              static_cast<wxWindow*>(m_divider1), static_cast<wxWindow*>(m_pane2)})
        if (!m_barsGrid->Detach(control))
            m_panesGrid->Detach(control);
    // The bars' row stays growable in both arrangements.
    for (int column : {0, 2})
        if (m_barsGrid->IsColGrowable(column))
            m_barsGrid->RemoveGrowableCol(column);
    // Column 0 grows in both arrangements, so a mark left from the last call would be added a
    // second time below.
    PanelSizing::RemoveGrowables(*m_panesGrid);
    const int flags = wxGROW | wxALL;
    if (sideBySide) {
        wxWindow* const bars[] = {m_pathBar1, m_goBtn1, m_pathBar2};
        wxWindow* const panes[] = {m_pane1, m_divider1, m_pane2};
        for (int column = 0; column < 3; ++column) {
            m_barsGrid->Add(bars[column], wxGBPosition(0, column), wxGBSpan(1, 1), flags, 0);
            m_panesGrid->Add(panes[column], wxGBPosition(0, column), wxGBSpan(1, 1), flags, 0);
        }
        // Only the outer columns grow; the Go button and the divider in column 1 keep their width.
        for (int column : {0, 2}) {
            m_barsGrid->AddGrowableCol(column);
            m_panesGrid->AddGrowableCol(column);
        }
        m_panesGrid->AddGrowableRow(0, 1);
    } else {
        m_barsGrid->Add(m_pathBar1, wxGBPosition(0, 0), wxGBSpan(1, 1), flags, 0);
        m_barsGrid->AddGrowableCol(0);
        // Stacked, the second bar moves into the panes' grid to sit directly above its pane. The
        // rows are pane 1, divider, bar 2, pane 2, so only rows 0 and 3 grow.
        wxWindow* const column[] = {m_pane1, m_divider1, m_pathBar2, m_pane2};
        for (int row = 0; row < 4; ++row)
            m_panesGrid->Add(column[row], wxGBPosition(row, 0), wxGBSpan(1, 1), flags, 0);
        m_panesGrid->AddGrowableCol(0, 1);
        for (int row : {0, 3})
            m_panesGrid->AddGrowableRow(row);
    }
    // Stacked, each bar shows its own Go tool, and the separate button is in neither grid, so it
    // has to be hidden.
    m_pathBar1->AddRemoveGoButton(!sideBySide);
    m_pathBar2->AddRemoveGoButton(!sideBySide);
    m_goBtn1->Show(sideBySide);
    // The divider is 12 thick across the split; -1 leaves its length free.
    const wxSize divider = sideBySide ? wxSize(12, -1) : wxSize(-1, 12);
    m_divider1->SetMinSize(divider);
    m_divider1->SetMaxSize(divider);
}

// Compares the wanted mode with the stored one and does not store it. A caller that has already
// saved the new mode must pass force, or only a plain layout is done.
void binarymodemainpanel::ChangeBMSLayout(bool initial, bool vertical, bool force)
{
    if (!HasAllControls())
        return;
    const bool changed = m_sessionOwner->SessionSettings()->GetVerticalViewMode() != vertical;
    if (initial) {
        m_barsGrid->SetEmptyCellSize(wxSize(0, 1));
        m_panesGrid->SetEmptyCellSize(wxSize(0, 1));
    } else if (!force && !changed) {
        m_barsGrid->Layout();
        m_panesGrid->Layout();
        return;
    } else {
        const wxSize client = GetClientSize();
        for (const auto& [pane, bar] : {std::pair<wxWindow*, wxWindow*>{m_pane1, m_pathBar1},
                                        std::pair<wxWindow*, wxWindow*>{m_pane2, m_pathBar2}}) {
            PanelSizing::SetPaneLimits(*pane, client, 0.01);
            PanelSizing::SetBarLimits(*bar, client, 0.01);
        }
        m_barsGrid->Layout();
        m_panesGrid->Layout();
    }
    {
        wxWindowUpdateLocker frozen(this);
        Arrange(vertical);
    }
    if (initial) {
        m_barsGrid->Layout();
        m_panesGrid->Layout();
    }
}

// Gives the chosen pane a factor of 0.7 and the other 0.3, or 0.5 each on restore. A restore still
// needs a pane number of 1 or 2; 0 is ignored.
void binarymodemainpanel::MaximizeFrame(int pane, bool restore)
{
    if (!m_sessionOwner || (pane != 1 && pane != 2))
        return;
    const bool vertical = m_sessionOwner->SessionSettings()->GetVerticalViewMode();
    const wxSize extent = PanelSizing::LaidOutExtent(*m_mainGrid);
    wxWindowUpdateLocker frozen(this);
    wxWindow* bigPane = pane == 1 ? m_pane1 : m_pane2;
    wxWindow* bigBar = pane == 1 ? m_pathBar1 : m_pathBar2;
    wxWindow* otherPane = pane == 1 ? m_pane2 : m_pane1;
    wxWindow* otherBar = pane == 1 ? m_pathBar2 : m_pathBar1;
    const int barHeight = bigBar ? bigBar->GetSize().y : 0;
    const double bigFactor = restore ? 0.5 : 0.7;
    const double otherFactor = restore ? 0.5 : 0.3;
    // Stacked, bar 2 takes height between the panes, so the bar's height joins the allowance: with
    // a bar 30 high it is 50, not 20.
    const auto sizePane = [&](wxWindow* window, double factor) {
        PinSize(*window, vertical ? wxSize(Share(extent.x, 20, factor), -1)
                                  : wxSize(-1, Share(extent.y, 20 + barHeight, factor)));
    };
    sizePane(bigPane, bigFactor);
    sizePane(otherPane, otherFactor);
    // Stacked bars span the full width, so only side-by-side bars have to follow their pane's
    // share.
    if (vertical) {
        PinSize(*bigBar, wxSize(Share(extent.x, barHeight, bigFactor), barHeight));
        PinSize(*otherBar, wxSize(Share(extent.x, barHeight, otherFactor), barHeight));
    }
    m_barsGrid->Layout();
    m_panesGrid->Layout();
    Refresh();
    // 0 means that neither pane is maximized.
    m_maximizedPane = restore ? 0 : pane;
}
