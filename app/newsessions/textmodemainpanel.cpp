/*
 * Builds and rearranges the main panel of a text comparison: three panes, two dividers, three
 * address bars and two Go buttons, created once and afterwards only moved between two grid sizers,
 * resized, shown or hidden. ChangeTMSLayout decides whether a new arrangement is needed and
 * Arrange places the controls; SetTextRelPanesSizes and UpdateTMS3WayGui then settle the divider
 * sizes and what belongs to the third pane. Mode and orientation live in the session's settings
 * record, not in the panel. Without a session the controls exist, but layout requests do nothing.
 */
#include "newsessions/textmodemainpanel.h"

#include "newsessions/DividePane.h"
#include "newsessions/PanelSizing.h"
#include "newsessions/TextCompareFrame.h"
#include "newsessions/addressbar.h"
#include "newsessions/gobutton.h"
#include "newsessions/model/Session.h"
#include "services/CompareModes.h"

#include <wx/gbsizer.h>
#include <wx/wupdlock.h>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(textmodemainpanel, addressbarsupportpanel);

using PanelSizing::PinSize;
using PanelSizing::Share;

textmodemainpanel::textmodemainpanel()
{
    ZeroVariables();
    Init();
}

textmodemainpanel::textmodemainpanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
    : textmodemainpanel(nullptr, parent, id, pos, size, style)
{
}

textmodemainpanel::textmodemainpanel(Session* session, wxWindow* parent, wxWindowID id,
                                     const wxPoint& pos, const wxSize& size, long style)
{
    // ZeroVariables clears m_sessionOwner, so it has to run before the session is stored, and the
    // session has to be stored before Create, whose CreateControls reads it.
    ZeroVariables();
    Init();
    m_sessionOwner = session;
    Create(parent, id, pos, size, style);
}

void textmodemainpanel::Init()
{
    m_topSizer = nullptr;
    m_leftStrip = m_pane1 = m_pane2 = m_pane3 = nullptr;
    m_bottomStrip1 = m_bottomStrip2 = m_rightStrip = nullptr;
    m_mainGrid = m_barsGrid = m_panesGrid = nullptr;
    m_pathBar1 = m_pathBar2 = m_pathBar3 = nullptr;
    m_goBtn1 = m_goBtn2 = nullptr;
    m_divider1 = m_divider2 = nullptr;
}

void textmodemainpanel::ZeroVariables()
{
    m_sessionOwner = nullptr;
    m_maximizedPane = 0;
}

bool textmodemainpanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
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

TextCompareFrame* textmodemainpanel::GetPane(int number) const
{
    return number == 1 ? m_pane1 : number == 2 ? m_pane2 : number == 3 ? m_pane3 : nullptr;
}

// Read from the settings record at each call, so it can differ from the threeWay argument a caller
// passes to ChangeTMSLayout.
bool textmodemainpanel::IsThreeWay() const
{
    return m_sessionOwner &&
           m_sessionOwner->SessionSettings()->GetCompareMode() == ZDX_MODE_TEXT_3WAY;
}

void textmodemainpanel::CreateControls()
{
    // Freezing nests, so the second locker inside ChangeTMSLayout does not end this one early.
    wxWindowUpdateLocker frozen(this);
    m_topSizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(m_topSizer);
    m_leftStrip = new TextCompareFrame(this, 10003, wxDefaultPosition, wxSize(20, 400), 0);
    m_topSizer->Add(m_leftStrip, 0, wxGROW | wxALL, 1);
    m_mainGrid = new wxGridBagSizer(0, 0);
    m_mainGrid->SetEmptyCellSize(wxSize(1, 1));
    m_topSizer->Add(m_mainGrid, 1, wxGROW | wxALL, 1);
    m_barsGrid = new wxGridBagSizer(0, 0);
    m_barsGrid->SetEmptyCellSize(wxSize(1, 1));
    m_mainGrid->Add(m_barsGrid, wxGBPosition(0, 0), wxGBSpan(1, 1), wxGROW | wxALL, 0);
    // Tab order follows creation order, so the bars and buttons are created in the order in which
    // they stand.
    m_pathBar1 = new addressbar(this, 10007, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_goBtn1 = new gobutton(this, 10012, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_pathBar2 = new addressbar(this, 10009, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_goBtn2 = new gobutton(this, 10008, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_pathBar3 = new addressbar(this, 10011, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_panesGrid = new wxGridBagSizer(0, 0);
    m_panesGrid->SetEmptyCellSize(wxSize(10, 20));
    m_mainGrid->Add(m_panesGrid, wxGBPosition(1, 0), wxGBSpan(1, 1), wxGROW | wxALL, 1);
    m_pane1 = new TextCompareFrame(this, 10013, wxDefaultPosition, wxSize(-1, 380), 0);
    m_divider1 = new DividePane(this, 10014, wxDefaultPosition, wxSize(20, 100), 0);
    m_pane2 = new TextCompareFrame(this, 10015, wxDefaultPosition, wxSize(-1, 380), 0);
    m_divider2 = new DividePane(this, 10016, wxDefaultPosition, wxSize(20, 100), 0);
    m_pane3 = new TextCompareFrame(this, 10017, wxDefaultPosition, wxSize(-1, 380), 0);
    Arrange(true);
    auto* bottom = new wxBoxSizer(wxVERTICAL);
    m_mainGrid->Add(bottom, wxGBPosition(2, 0), wxGBSpan(1, 1), wxGROW | wxALIGN_CENTER_VERTICAL,
                    1);
    m_bottomStrip1 = new TextCompareFrame(this, 10005, wxDefaultPosition, wxSize(600, 20), 0);
    bottom->Add(m_bottomStrip1, 0, wxGROW | wxALL, 1);
    m_bottomStrip2 = new TextCompareFrame(this, 10006, wxDefaultPosition, wxSize(600, 20), 0);
    bottom->Add(m_bottomStrip2, 0, wxGROW | wxALL, 1);
    m_mainGrid->AddGrowableRow(1);
    m_mainGrid->AddGrowableCol(0);
    m_rightStrip = new TextCompareFrame(this, 10004, wxDefaultPosition, wxSize(20, 400), 0);
    m_topSizer->Add(m_rightStrip, 0, wxGROW | wxALL, 1);

    // InitializeControls is called after these members are set, and ChangeTMSLayout after every
    // control exists, because HasAllControls would otherwise turn it away.
    m_addressBar1 = m_pathBar1;
    m_addressBar2 = m_pathBar2;
    m_addressBar3 = m_pathBar3;
    m_goButton1 = m_goBtn1;
    m_goButton2 = m_goBtn2;
    m_session = m_sessionOwner;
    InitializeControls();
    if (m_sessionOwner)
        ChangeTMSLayout(true, m_sessionOwner->SessionSettings()->GetVerticalViewMode(),
                        IsThreeWay(), false, -1);
}

// The session counts as a control here, which lets ChangeTMSLayout use m_sessionOwner without
// another test. The strips are not checked.
bool textmodemainpanel::HasAllControls() const
{
    return m_barsGrid && m_panesGrid && m_sessionOwner && m_pane1 && m_pane2 && m_pane3 &&
           m_pathBar1 && m_pathBar2 && m_pathBar3 && m_goBtn1 && m_goBtn2 && m_divider1 &&
           m_divider2;
}

void textmodemainpanel::Arrange(bool sideBySide)
{
    wxWindow* const controls[] = {m_pathBar1, m_goBtn1,   m_pathBar2, m_goBtn2,   m_pathBar3,
                                  m_pane1,    m_divider1, m_pane2,    m_divider2, m_pane3};
    // Each control sits in at most one of the two grids, so the second Detach is tried only when
    // the first finds nothing; on the first call neither does. A control must be out of its old
    // grid before it is added again.
    for (wxWindow* control : controls)
        if (!m_barsGrid->Detach(control))
            m_panesGrid->Detach(control);
    // Growable rows and columns belong to the old arrangement: side by side the panes grow in
    // columns 0, 2 and 4, stacked in rows 0, 3 and 6.
    PanelSizing::RemoveGrowables(*m_barsGrid);
    PanelSizing::RemoveGrowables(*m_panesGrid);
    const int flags = wxGROW | wxALL;
    if (sideBySide) {
        wxWindow* const bars[] = {m_pathBar1, m_goBtn1, m_pathBar2, m_goBtn2, m_pathBar3};
        wxWindow* const panes[] = {m_pane1, m_divider1, m_pane2, m_divider2, m_pane3};
        for (int column = 0; column < 5; ++column) {
            m_barsGrid->Add(bars[column], wxGBPosition(0, column), wxGBSpan(1, 1), flags, 0);
            m_panesGrid->Add(panes[column], wxGBPosition(0, column), wxGBSpan(1, 1), flags, 0);
        }
        for (int column : {0, 2, 4}) {
            m_barsGrid->AddGrowableCol(column);
            m_panesGrid->AddGrowableCol(column);
        }
        m_panesGrid->AddGrowableRow(0, 1);
    } else {
        // Stacked, only the first bar stays in the bars grid. Bars 2 and 3 move to rows 2 and 5 of
        // the panes grid, right above their panes in rows 3 and 6, while the two Go buttons are in
        // no grid and get hidden.
        m_barsGrid->Add(m_pathBar1, wxGBPosition(0, 0), wxGBSpan(1, 1), flags, 0);
        m_barsGrid->AddGrowableCol(0, 1);
        wxWindow* const column[] = {m_pane1,    m_divider1, m_pathBar2, m_pane2,
                                    m_divider2, m_pathBar3, m_pane3};
        for (int row = 0; row < 7; ++row)
            m_panesGrid->Add(column[row], wxGBPosition(row, 0), wxGBSpan(1, 1), flags, 0);
        m_panesGrid->AddGrowableCol(0, 1);
        for (int row : {0, 3, 6})
            m_panesGrid->AddGrowableRow(row);
    }
    for (addressbar* bar : {m_pathBar1, m_pathBar2, m_pathBar3})
        bar->AddRemoveGoButton(!sideBySide);
    m_goBtn1->Show(sideBySide);
    m_goBtn2->Show(sideBySide && IsThreeWay());
}

// A true vertical puts the panes side by side, false stacks them. Both initial and force arrange
// even when the orientation is the same, and neither stores it; without them only a changed
// orientation arranges, and it is then written to the record.
void textmodemainpanel::ChangeTMSLayout(bool initial, bool vertical, bool threeWay, bool force,
                                        int orientation)
{
    if (!HasAllControls())
        return;
    // A negative orientation means the record tells what is in place; otherwise 0 is stacked and
    // any other number side by side. With vertical true, 0 therefore counts as a change and 1 does
    // not.
    const bool inPlace = orientation < 0 ? m_sessionOwner->SessionSettings()->GetVerticalViewMode()
                                         : orientation != 0;
    const bool changed = inPlace != vertical;
    wxWindowUpdateLocker frozen(this);
    if (initial) {
        // A zero width keeps cells without a control from taking room across; until here the panes
        // grid allows them 10 pixels.
        m_barsGrid->SetEmptyCellSize(wxSize(0, 1));
        m_panesGrid->SetEmptyCellSize(wxSize(0, 1));
    } else if (!force && !changed) {
        // With the orientation unchanged, only the divider sizes and the visibility of the third
        // pane's controls are refreshed.
        SetTextRelPanesSizes(vertical);
        UpdateTMS3WayGui(threeWay, vertical);
        m_barsGrid->Layout();
        m_panesGrid->Layout();
        return;
    } else {
        const wxSize client = GetClientSize();
        const double factor = threeWay ? 0.05 : 0.01;
        const std::pair<wxWindow*, wxWindow*> pairs[] = {
            {m_pane1, m_pathBar1}, {m_pane2, m_pathBar2}, {m_pane3, m_pathBar3}};
        for (const auto& [pane, bar] : pairs) {
            PanelSizing::SetPaneLimits(*pane, client, factor);
            PanelSizing::SetBarLimits(*bar, client, factor);
        }
    }
    Arrange(vertical);
    SetTextRelPanesSizes(vertical);
    // Runs after Arrange, which showed the second Go button by the record's mode; the threeWay
    // argument has the last word.
    UpdateTMS3WayGui(threeWay, vertical);
    m_barsGrid->Layout();
    m_panesGrid->Layout();
    if (!initial && !force)
        m_sessionOwner->SessionSettings()->SetVerticalViewMode(vertical);
    Layout();
}

void textmodemainpanel::SetTextRelPanesSizes(bool vertical)
{
    if (!m_divider1 || !m_sessionOwner)
        return;
    // Relation lines widen a divider, from 16 to 30, only when the panes are side by side; stacked
    // it is 16 high in either case.
    const int across = m_sessionOwner->SessionSettings()->GetRelationLinesMode() ? 30 : 16;
    const wxSize size = vertical ? wxSize(across, -1) : wxSize(-1, 16);
    PinSize(*m_divider1, size);
    if (m_divider2 && IsThreeWay())
        PinSize(*m_divider2, size);
}

void textmodemainpanel::UpdateTMS3WayGui(bool threeWay, bool vertical)
{
    if (!m_sessionOwner || !m_pane3 || !m_goBtn2)
        return;
    for (wxWindow* window : {static_cast<wxWindow*>(m_divider2), static_cast<wxWindow*>(m_pathBar3),
                             static_cast<wxWindow*>(m_pane3), static_cast<wxWindow*>(m_rightStrip)})
        if (window)
            window->Show(threeWay);
    m_goBtn2->Show(threeWay && vertical);
}

void textmodemainpanel::MaximizeFrame(int pane, bool restore)
{
    if (!m_sessionOwner)
        return;
    const CSessionSettings* settings = m_sessionOwner->SessionSettings();
    const bool threeWay = settings->GetCompareMode() == ZDX_MODE_TEXT_3WAY;
    const bool vertical = settings->GetVerticalViewMode();
    const wxSize extent = PanelSizing::LaidOutExtent(*m_mainGrid);
    wxWindowUpdateLocker frozen(this);
    struct Sized
    {
        wxWindow* pane;
        wxWindow* bar;
    };
    std::vector<Sized> others;
    Sized big{};
    if (pane == 1 || pane == 2) {
        big = pane == 1 ? Sized{m_pane1, m_pathBar1} : Sized{m_pane2, m_pathBar2};
        others.push_back(pane == 1 ? Sized{m_pane2, m_pathBar2} : Sized{m_pane1, m_pathBar1});
        if (threeWay)
            others.push_back({m_pane3, m_pathBar3});
    } else if (pane == 3 && threeWay) {
        big = {m_pane3, m_pathBar3};
        others = {{m_pane1, m_pathBar1}, {m_pane2, m_pathBar2}};
    } else if (pane != 3) {
        // Pane 3 of a two-pane comparison does not end here: big stays empty, nothing is resized,
        // and just the number is recorded below.
        return;
    }
    if (big.pane) {
        // Each value is 4 more than the divider width SetTextRelPanesSizes uses side by side; the
        // two dividers of a 3-way comparison make it 68 or 40.
        int divider = settings->GetRelationLinesMode() ? 34 : 20;
        const int barHeight = big.bar->GetSize().y;
        int barsHeight = barHeight;
        if (threeWay) {
            divider *= 2;
            barsHeight = 2 * barHeight;
        }
        // Maximized shares add up to the whole: 0.7 + 0.3 with two panes, 0.7 + 2 * 0.15 with
        // three. Restored panes get equal shares, 0.5 or 0.3 each.
        const double bigFactor = restore ? (threeWay ? 0.3 : 0.5) : 0.7;
        const double otherFactor = restore ? (threeWay ? 0.3 : 0.5) : (threeWay ? 0.15 : 0.3);
        const auto sizePane = [&](wxWindow* window, double factor) {
            PinSize(*window, vertical ? wxSize(Share(extent.x, divider, factor), -1)
                                      : wxSize(-1, Share(extent.y, divider + barsHeight, factor)));
        };
        sizePane(big.pane, bigFactor);
        for (const Sized& other : others)
            sizePane(other.pane, otherFactor);
        if (vertical) {
            // With two panes, an extent 1000 wide and bars 24 high, the maximized pane's bar gets
            // 0.7 * (1000 - 24) - 10 = 673.2, cut to 673.
            PinSize(*big.bar,
                    wxSize(static_cast<int>(bigFactor * (extent.x - barsHeight) - 10), barHeight));
            for (const Sized& other : others)
                PinSize(*other.bar, wxSize(Share(extent.x, barsHeight, otherFactor), barHeight));
        }
        m_barsGrid->Layout();
        m_panesGrid->Layout();
        UpdateTMS3WayGui(threeWay, vertical);
        SetTextRelPanesSizes(vertical);
        Refresh();
    }
    // 0 stands for no maximized pane.
    m_maximizedPane = restore ? 0 : pane;
}

void textmodemainpanel::ViewVertical()
{
    // With -1 the wanted orientation is compared with the record, so a repeated call keeps the
    // arrangement and just refreshes sizes and visibility.
    if (m_sessionOwner)
        ChangeTMSLayout(false, true, IsThreeWay(), false, -1);
}

void textmodemainpanel::ViewHorizontal()
{
    if (m_sessionOwner)
        ChangeTMSLayout(false, false, IsThreeWay(), false, -1);
}
