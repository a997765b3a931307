/*
 * Builds the folder panel's windows and sizers and turns them between the 2-way and 3-way forms.
 * Create runs CreateControls, which lays out the complete set (three bars, three panes and the
 * synchronisation area), and InitializeControls then takes away what the session's compare mode
 * does not use. When the form changes, bar 3, Go button 2 and the synchronisation panel are hidden
 * and detached but live on, while sash 3 is destroyed with its pane and made anew. A null m_sash3
 * therefore marks the 2-way form, and both switch methods test it first.
 */
#include "newsessions/foldermode/foldermodemainpanel.h"

#include "ORVThemes/wx/orvCheckBox.h"
#include "ORVThemes/wx/orvSashLayoutWindow.h"
#include "newsessions/ComboboxEx.h"
#include "newsessions/addressbar.h"
#include "newsessions/foldermode/foldercompareframe.h"
#include "newsessions/gobutton.h"
#include "newsessions/model/CSessionSettings.h"
#include "newsessions/model/Session.h"
#include "services/CompareModes.h"
#include "services/PromptService.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/gbsizer.h>
#include <wx/stattext.h>
#include <wx/wupdlock.h>

wxIMPLEMENT_DYNAMIC_CLASS(foldermodemainpanel, addressbarsupportpanel);

// The numbers are those of ID_SASH_1 and ID_SASH_2; the enum comes further down and cannot be used
// here, so change both places together. Sash 3 has no entry, since NewSash gives it no edge to
// drag.
wxBEGIN_EVENT_TABLE(foldermodemainpanel, addressbarsupportpanel)
    EVT_SASH_DRAGGED(10010, foldermodemainpanel::OnSashlayoutwindowFrame1SashDragged)
        EVT_SASH_DRAGGED(10012, foldermodemainpanel::OnSashlayoutwindowFrame2SashDragged)
            wxEND_EVENT_TABLE()

                namespace
{

    enum
    {
        ID_GO_BUTTON_1 = 10003,
        ID_GO_BUTTON_2 = 10004,
        ID_SASH_1 = 10010,
        ID_SASH_2 = 10012,
        ID_SASH_3 = 10011
    };

    constexpr int kBarFlags = wxGROW | wxTOP | wxBOTTOM;

    void FocusCombo(addressbar * bar)
    {
        if (bar && bar->GetCombobox())
            bar->GetCombobox()->SetFocus();
    }

} // namespace

foldermodemainpanel::foldermodemainpanel()
{
    ZeroVariables();
    Init();
}

foldermodemainpanel::foldermodemainpanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, long style)
    : foldermodemainpanel(nullptr, parent, id, pos, size, style)
{
}

foldermodemainpanel::foldermodemainpanel(Session* session, wxWindow* parent, wxWindowID id,
                                         const wxPoint& pos, const wxSize& size, long style)
{
    ZeroVariables();
    Init();
    // Must stand between ZeroVariables, which would clear it, and Create, where InitializeControls
    // reads the compare mode from it.
    m_sessionOwner = session;
    Create(parent, id, pos, size, style);
}

// Clears the pointers without destroying anything, so it belongs before Create: run later, it
// would lose track of child windows that still exist.
void foldermodemainpanel::Init()
{
    m_mainSizer = m_syncSizer = nullptr;
    m_barsGrid = m_panesGrid = nullptr;
    m_pathBar1 = m_pathBar2 = m_pathBar3 = nullptr;
    m_goBtn1 = m_goBtn2 = nullptr;
    m_sash1 = m_sash2 = m_sash3 = nullptr;
    m_pane1 = m_pane2 = m_pane3 = nullptr;
    m_syncPanel = nullptr;
    m_syncCheck = nullptr;
    m_syncRuleList = nullptr;
    m_customizeRulesBtn = m_startSyncBtn = m_cancelSyncBtn = nullptr;
    m_progressLabel = nullptr;
    m_progressGauge = nullptr;
}

void foldermodemainpanel::ZeroVariables()
{
    m_sessionOwner = nullptr;
    m_pane1Maximized = m_pane2Maximized = m_pane3Maximized = false;
    m_syncControlsShown = false;
}

bool foldermodemainpanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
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

// The sash is a child of the panel, and a pane made inside it is the sash's child, so destroying
// the sash destroys the pane too. Panes 1 and 2 ask for the right edge; pane 3 is the last in the
// row and does not.
orvThemes::orvSashLayoutWindow* foldermodemainpanel::NewSash(wxWindowID id, bool rightSash)
{
    auto* sash = new orvThemes::orvSashLayoutWindow(0, this, id, wxDefaultPosition,
                                                    wxSize(100, 100), wxSW_3DSASH | wxBORDER_NONE);
    sash->SetDefaultSize(wxSize(100, 100));
    sash->SetOrientation(wxLAYOUT_VERTICAL);
    sash->SetAlignment(wxLAYOUT_LEFT);
    if (rightSash)
        sash->SetSashVisible(wxSASH_RIGHT, true);
    return sash;
}

void foldermodemainpanel::CreateControls()
{
    wxWindowUpdateLocker frozen(this);
    // Row 0 holds the bars, row 1 the panes and row 2 the synchronisation area; making row 1
    // growable below gives the panes the spare height.
    m_mainSizer = new wxFlexGridSizer(3, 1, 0, 0);
    SetSizer(m_mainSizer);
    m_barsGrid = new wxGridBagSizer(0, 0);
    m_barsGrid->SetEmptyCellSize(wxSize(1, 1));
    m_mainSizer->Add(m_barsGrid, 0, wxEXPAND, 0);
    m_pathBar1 = new addressbar(this, 10014, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_goBtn1 =
        new gobutton(this, ID_GO_BUTTON_1, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_pathBar2 = new addressbar(this, 10000, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_goBtn2 =
        new gobutton(this, ID_GO_BUTTON_2, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_pathBar3 = new addressbar(this, 10002, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxWindow* const bars[] = {m_pathBar1, m_goBtn1, m_pathBar2, m_goBtn2, m_pathBar3};
    for (int column = 0; column < 5; ++column)
        m_barsGrid->Add(bars[column], wxGBPosition(0, column), wxGBSpan(1, 1), kBarFlags, 1);
    m_barsGrid->AddGrowableRow(0);
    for (int column : {0, 2, 4})
        m_barsGrid->AddGrowableCol(column);

    m_panesGrid = new wxGridBagSizer(0, 0);
    m_panesGrid->SetEmptyCellSize(wxSize(10, 20));
    m_mainSizer->Add(m_panesGrid, 0, wxEXPAND, 5);
    m_sash1 = NewSash(ID_SASH_1, true);
    m_panesGrid->Add(m_sash1, wxGBPosition(0, 0), wxGBSpan(1, 1), wxEXPAND, 5);
    m_pane1 = new foldercompareframe(m_sash1, 10026, wxDefaultPosition, wxDefaultSize,
                                     wxBORDER_NONE | wxTAB_TRAVERSAL);
    m_sash2 = NewSash(ID_SASH_2, true);
    m_panesGrid->Add(m_sash2, wxGBPosition(0, 1), wxGBSpan(1, 1), wxEXPAND, 5);
    m_pane2 = new foldercompareframe(m_sash2, 10027, wxDefaultPosition, wxDefaultSize,
                                     wxBORDER_NONE | wxTAB_TRAVERSAL);
    // Has to run before the loop below, which makes column 2 growable and needs pane 3's cell
    // there.
    AddCompareFrame3();
    m_panesGrid->AddGrowableRow(0);
    // Only the panes' columns: a growable column without cells fails the sizer.
    for (int column = 0; column < 3; ++column)
        m_panesGrid->AddGrowableCol(column);

    CreateSyncControls();
    m_mainSizer->AddGrowableRow(1);
    m_mainSizer->AddGrowableCol(0);
    m_sash1->Bind(wxEVT_SIZE, &foldermodemainpanel::OnSizeSashFrame1, this);
    m_sash2->Bind(wxEVT_SIZE, &foldermodemainpanel::OnSizeSashFrame2, this);

    // These inherited fields refer to the same session, bars and buttons as this class's own, and
    // are filled before InitializeControls goes on to InitializeAddressBars.
    m_session = m_sessionOwner;
    m_addressBar1 = m_pathBar1;
    m_addressBar2 = m_pathBar2;
    m_addressBar3 = m_pathBar3;
    m_goButton1 = m_goBtn1;
    m_goButton2 = m_goBtn2;
    // Set before InitializeControls, which in 3-way mode hides the area and clears the flag; set
    // afterwards, it would claim that a hidden panel is showing.
    m_syncControlsShown = true;
    InitializeControls();
}

// m_syncSizer is a one-cell holder that stays in the main sizer, so the panel can be detached and
// put back without disturbing the main rows.
void foldermodemainpanel::CreateSyncControls()
{
    const int rowFlags = wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT;
    m_syncSizer = new wxFlexGridSizer(1, 1, 0, 0);
    m_mainSizer->Add(m_syncSizer, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);
    m_syncPanel = new wxPanel(this, 10031, wxDefaultPosition, wxDefaultSize,
                              wxBORDER_NONE | wxTAB_TRAVERSAL, "panel");
    m_syncSizer->Add(m_syncPanel, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    m_syncPanel->SetSizer(grid);
    auto* row1 = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(row1, 0, wxALIGN_CENTER_VERTICAL, 5);
    m_syncCheck = new orvThemes::orvCheckBox(m_syncPanel, 10005, _("Sync Folders"));
    m_syncCheck->SetValue(false);
    row1->Add(m_syncCheck, 0, rowFlags, 5);
    m_syncRuleList = new wxComboBox(m_syncPanel, 10006, wxString(), wxDefaultPosition,
                                    wxDefaultSize, 0, nullptr, wxCB_READONLY);
    row1->Add(m_syncRuleList, 0, rowFlags, 5);
    m_customizeRulesBtn = new wxButton(m_syncPanel, 10007, _("Customize Rules"));
    row1->Add(m_customizeRulesBtn, 0, rowFlags, 5);
    auto* row2 = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(row2, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 5);
    m_progressLabel = new wxStaticText(m_syncPanel, 10008, _("Progress:"));
    row2->Add(m_progressLabel, 0, rowFlags, 5);
    m_progressGauge = new wxGauge(m_syncPanel, 10009, 100, wxDefaultPosition, wxDefaultSize,
                                  wxGA_HORIZONTAL | wxGA_SMOOTH);
    m_progressGauge->SetValue(1);
    row2->Add(m_progressGauge, 0, rowFlags, 5);
    m_startSyncBtn = new wxButton(m_syncPanel, 10016, _("Start Sync"));
    row2->Add(m_startSyncBtn, 0, rowFlags, 5);
    m_cancelSyncBtn = new wxButton(m_syncPanel, 10017, _("Cancel Sync"));
    row2->Add(m_cancelSyncBtn, 0, rowFlags, 5);
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(1);
    m_syncSizer->AddGrowableRow(0);
    m_syncSizer->AddGrowableCol(0);
}

// The controls start as three bars and panes plus the synchronisation area, so 3-way drops just
// that area and 2-way drops bar 3, Go button 2 and pane 3. Another mode, or no session, keeps the
// layout as built.
void foldermodemainpanel::InitializeControls()
{
    if (!m_sessionOwner)
        return;
    if (CompareMode() == ZDX_MODE_FOLDER_3WAY)
        HideSyncControlsPanel();
    else if (CompareMode() == ZDX_MODE_FOLDER)
        SwitchToTwoWayCompareMode();
    InitializeAddressBars();
}

// Read from the session at each call and not cached, so a changed mode takes effect at once. Gives
// 0 when there is no session or it has no settings.
int foldermodemainpanel::CompareMode() const
{
    const CSessionSettings* settings = m_sessionOwner ? m_sessionOwner->SessionSettings() : nullptr;
    return settings ? settings->GetCompareMode() : 0;
}

// Tells the session's mode, not the panel's form: until a switch method has run the two can
// differ, so the sash handlers test m_sash3 as well.
bool foldermodemainpanel::IsThreeWay() const
{
    return CompareMode() == ZDX_MODE_FOLDER_3WAY;
}

void foldermodemainpanel::Repaint()
{
    Layout();
    Refresh(true);
}

void foldermodemainpanel::HideSyncControlsPanel()
{
    wxWindowUpdateLocker frozen(this);
    m_syncControlsShown = false;
    m_syncPanel->Hide();
    // Detach takes the panel out of the sizer without destroying it. The growable marks go as
    // well, since the sizer has no cell left to grow; they are tested first so that a second call
    // removes nothing twice.
    m_syncSizer->Detach(m_syncPanel);
    if (m_syncSizer->IsColGrowable(0))
        m_syncSizer->RemoveGrowableCol(0);
    if (m_syncSizer->IsRowGrowable(0))
        m_syncSizer->RemoveGrowableRow(0);
    Repaint();
}

void foldermodemainpanel::ShowSyncControlsPanel()
{
    wxWindowUpdateLocker frozen(this);
    m_syncControlsShown = true;
    m_syncPanel->Show();
    if (!m_syncSizer->GetItem(m_syncPanel))
        m_syncSizer->Add(m_syncPanel, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);
    if (!m_syncSizer->IsRowGrowable(0))
        m_syncSizer->AddGrowableRow(0);
    if (!m_syncSizer->IsColGrowable(0))
        m_syncSizer->AddGrowableCol(0);
    Repaint();
}

void foldermodemainpanel::HideShowSyncControlsPanel()
{
    if (m_syncControlsShown)
        HideSyncControlsPanel();
    else
        ShowSyncControlsPanel();
}

void foldermodemainpanel::SwitchToTwoWayCompareMode()
{
    // A second switch would detach nothing and destroy nothing: the form is kept.
    if (!m_sash3)
        return;
    wxWindowUpdateLocker frozen(this);
    RemoveAddressBar3();
    RemoveCompareFrame3();
    // At start-up in 2-way mode the area is already showing and this is skipped; coming from the
    // 3-way form it is hidden and has to be put back.
    if (!m_syncControlsShown)
        ShowSyncControlsPanel();
    Repaint();
}

void foldermodemainpanel::SwitchToThreeWayCompareMode()
{
    // Placing bar 3 or a new pane 3 again would fill taken cells.
    if (m_sash3)
        return;
    wxWindowUpdateLocker frozen(this);
    AddAddressBar3();
    AddCompareFrame3();
    if (m_syncControlsShown)
        HideSyncControlsPanel();
    Repaint();
}

// Frees cells (0, 3) and (0, 4) for AddAddressBar3 to fill later. Column 4 is then empty, so its
// growable mark must go.
void foldermodemainpanel::RemoveAddressBar3()
{
    m_pathBar3->Hide();
    m_goBtn2->Hide();
    m_barsGrid->Detach(m_pathBar3);
    m_barsGrid->Detach(m_goBtn2);
    if (m_barsGrid->IsColGrowable(4))
        m_barsGrid->RemoveGrowableCol(4);
}

void foldermodemainpanel::AddAddressBar3()
{
    m_goBtn2->Show();
    m_barsGrid->Add(m_goBtn2, wxGBPosition(0, 3), wxGBSpan(1, 1), kBarFlags, 1);
    m_pathBar3->Show();
    m_barsGrid->Add(m_pathBar3, wxGBPosition(0, 4), wxGBSpan(1, 1), wxEXPAND, 0);
    // The grid counts its columns again before column 4 can grow.
    m_barsGrid->CalcMin();
    m_barsGrid->AddGrowableCol(4);
}

// Destroying the sash takes pane 3 with it, so both pointers are cleared: a stale m_sash3 would
// make the switch methods misjudge the form and the sash handlers use a dead window.
void foldermodemainpanel::RemoveCompareFrame3()
{
    m_pane3->Hide();
    m_panesGrid->Detach(m_sash3);
    m_sash3->Destroy();
    m_sash3 = nullptr;
    m_pane3 = nullptr;
}

void foldermodemainpanel::AddCompareFrame3()
{
    m_sash3 = NewSash(ID_SASH_3, false);
    m_panesGrid->Add(m_sash3, wxGBPosition(0, 2), wxGBSpan(1, 1), wxEXPAND, 5);
    m_pane3 = new foldercompareframe(m_sash3, 10028, wxDefaultPosition, wxDefaultSize,
                                     wxBORDER_NONE | wxTAB_TRAVERSAL);
    // Bound here and not in CreateControls, because the binding ends with the sash and a new one
    // needs its own.
    m_sash3->Bind(wxEVT_SIZE, &foldermodemainpanel::OnSizeSashFrame3, this);
}

foldercompareframe* foldermodemainpanel::GetPane(int number) const
{
    switch (number) {
    case 1:
        return m_pane1;
    case 2:
        return m_pane2;
    case 3:
        return m_pane3;
    default:
        return nullptr;
    }
}

orvThemes::orvSashLayoutWindow* foldermodemainpanel::GetSash(int number) const
{
    switch (number) {
    case 1:
        return m_sash1;
    case 2:
        return m_sash2;
    case 3:
        return m_sash3;
    default:
        return nullptr;
    }
}

void foldermodemainpanel::SetPathToChild(const stORVSendMessageParams& params)
{
    ZDxMessageBox(params.m_str[0].wc_str(), wxOK | wxCENTRE, kToolkitCaption);
}

// Moves the focus along a ring. In a 3-way session it runs bar 1, bar 2, bar 3, Go button 1 and
// back to bar 1; the 2-way ring leaves out bar 3. With m_flags[0] set, m_nInt2 is compared with
// the Go buttons' window ids; otherwise m_nInt1 is the number of the step just left. For example,
// m_nInt1 = 2 leads to bar 3 in a 3-way session and to Go button 1 in a 2-way one.
void foldermodemainpanel::ChangeFocusToChild(const stORVSendMessageParams& params)
{
    if (params.m_flags[0]) {
        if (params.m_nInt2 == ID_GO_BUTTON_1 || params.m_nInt2 == ID_GO_BUTTON_2)
            FocusCombo(m_pathBar1);
        return;
    }
    switch (params.m_nInt1) {
    case 1:
        FocusCombo(m_pathBar2);
        break;
    case 2:
        if (Is3WayMode(CompareMode()))
            FocusCombo(m_pathBar3);
        else if (m_goBtn1)
            m_goBtn1->SetFocus();
        break;
    case 3:
        if (m_goBtn1)
            m_goBtn1->SetFocus();
        break;
    default:
        break;
    }
}
