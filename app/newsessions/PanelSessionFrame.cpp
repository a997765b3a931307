/*
 * Builds a session window around one main panel and keeps that panel in step with the session
 * settings. Create makes the window and then the panel, which the derived class supplies through
 * NewMainPanel. A path request passes through CheckSessionPath into the settings record and from
 * there back to the pane's address bar, so record and bar show the same path. Layout commands go
 * to the panel through its ArrangedPanel side, and UpdateDefaultCommand derives their enabled and
 * checked states from the record and the panel.
 */
#include "newsessions/PanelSessionFrame.h"

#include "newsessions/ArrangedPanel.h"
#include "newsessions/addressbar.h"
#include "newsessions/addressbarsupportpanel.h"
#include "newsessions/model/SessionHost.h"
#include "services/PromptService.h"

#include <wx/sizer.h>

wxIMPLEMENT_ABSTRACT_CLASS(PanelSessionFrame, SessionFrame);

namespace {

// Layout commands of the catalogue.
enum
{
    ID_WINDOW_VERTICAL_LAYOUT = 30135,
    ID_WINDOW_HORIZONTAL_LAYOUT = 30136,
    ID_WINDOW_MAXIMIZE_FIRST_PANE = 30184,
    ID_WINDOW_MAXIMIZE_SECOND_PANE = 30185,
    ID_WINDOW_MAXIMIZE_THIRD_PANE = 30186,
    ID_VIEW_3_WAY_VERTICAL = 30210,
    ID_VIEW_3_WAY_HORIZONTAL = 30211
};

void ShowMessage(const wxString& text)
{
    ZDxMessageBox(wxGetTranslation(text).wc_str(), wxOK | wxCENTRE, kToolkitCaption);
}

} // namespace

bool PanelSessionFrame::Create(wxAuiMDIParentFrame* parent, wxWindowID id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style)
{
    if (!SessionFrame::Create(parent, id, title, pos, size, style))
        return false;
    CreateControls();
    Centre(wxBOTH);
    return true;
}

// SetSizer hands the sizer to the window. The single cell fills the client area because row 0 and
// column 0 are growable; the proportion of 0 plays no part in that. m_arranged is the same panel
// seen through another base, and stays null when the panel is no ArrangedPanel.
void PanelSessionFrame::CreateControls()
{
    m_mainSizer = new wxFlexGridSizer(1, 1, 0, 0);
    SetSizer(m_mainSizer);
    m_panel = NewMainPanel();
    m_arranged = dynamic_cast<ArrangedPanel*>(m_panel);
    m_mainSizer->Add(m_panel, 0, wxEXPAND, 5);
    m_mainSizer->AddGrowableRow(0);
    m_mainSizer->AddGrowableCol(0);
}

// A closed session greys the layout and maximise commands and removes their check marks. Commands
// not listed here are enabled.
void PanelSessionFrame::UpdateDefaultCommand(wxUpdateUIEvent& event)
{
    const bool open = !m_sessionSettings.GetSessionClosed();
    const bool vertical = m_sessionSettings.GetVerticalViewMode();
    const auto set = [&event](bool enabled, bool checked) {
        event.Enable(enabled);
        event.Check(checked);
    };
    const int id = event.GetId();
    switch (id) {
    case ID_WINDOW_VERTICAL_LAYOUT:
    case ID_VIEW_3_WAY_VERTICAL:
        set(open, open && vertical);
        return;
    case ID_WINDOW_HORIZONTAL_LAYOUT:
    case ID_VIEW_3_WAY_HORIZONTAL:
        set(open, open && !vertical);
        return;
    case ID_WINDOW_MAXIMIZE_FIRST_PANE:
    case ID_WINDOW_MAXIMIZE_SECOND_PANE:
    case ID_WINDOW_MAXIMIZE_THIRD_PANE: {
        // The three maximise ids must stay consecutive: 30186 - 30184 + 1 gives pane 3. In a
        // window with three panes that now compares two, pane 3 passes the MostPanes test but
        // fails PaneCount, so it is greyed and unchecked.
        const int pane = id - ID_WINDOW_MAXIMIZE_FIRST_PANE + 1;
        if (pane > MostPanes()) {
            event.Enable(false);
            return;
        }
        const bool enabled = open && m_panel && pane <= PaneCount();
        set(enabled, enabled && MaximizedPane() == pane);
        return;
    }
    default:
        event.Enable(true);
    }
}

// 0 means that no pane is maximised, which is also the answer without an arranged panel.
int PanelSessionFrame::MaximizedPane() const
{
    return m_arranged ? m_arranged->GetMaximizedPane() : 0;
}

// The second argument tells the panel whether this pane is the maximised one already, so one
// command serves both directions.
void PanelSessionFrame::ToggleMaximized(int pane)
{
    if (m_arranged)
        m_arranged->MaximizeFrame(pane, MaximizedPane() == pane);
}

// The orientation is recorded even when there is no arranged panel, since UpdateDefaultCommand
// takes its check marks from the record.
void PanelSessionFrame::Arrange(bool vertical)
{
    if (m_arranged) {
        if (vertical)
            m_arranged->ViewVertical();
        else
            m_arranged->ViewHorizontal();
    }
    if (m_mainSizer)
        m_mainSizer->Layout();
    m_sessionSettings.SetVerticalViewMode(vertical);
}

void PanelSessionFrame::SwitchCompareMode(int)
{
    ShowMessage(wxString("Implement ") + GetClassInfo()->GetClassName() + "::SwitchCompareMode");
}

void PanelSessionFrame::StartComparePorcess()
{
    ShowMessage("StartComparePorcess");
}

void PanelSessionFrame::UpdateSessionSettingsFromGUI()
{
    if (!(m_sessionSettings.GetSessionUpdateFlags() & kSessionUpdatePaths))
        return;
    for (int pane = 1; pane <= MostPanes(); ++pane)
        ValidatePath(pane, m_sessionSettings.GetComparePath(pane), false);
    if (m_panel)
        m_panel->EnableGoButtons();
}

// An empty result from CheckSessionPath leaves record, buttons and address bar untouched. The
// lookup answers false without a host, so remote accounts are then simply not found.
void PanelSessionFrame::ValidatePath(int pane, const PathObject& path, bool accept)
{
    SessionHost* host = Host();
    const RemoteAccountLookup lookup = [host](const wxString& remote, wxString& account) {
        return host && host->FindRemoteAccount(remote, account);
    };
    const std::optional<PathObject> checked =
        CheckSessionPath(path, accept, PathKinds(), m_sessionSettings, lookup);
    if (!checked)
        return;
    m_sessionSettings.SetComparePath(pane, *checked);
    if (!m_panel)
        return;
    m_panel->EnableGoButtons();
    if (addressbar* bar = m_panel->GetAddressBar(pane))
        bar->SetValidAddressbarPath(*checked);
}

// Works on a copy, because the path comes in as const. The Go buttons stay enabled while at least
// one of the three recorded paths is valid; the emptied path must be stored before that loop, or
// the pane being closed would still count.
void PanelSessionFrame::ClosePath(int pane, const PathObject& path)
{
    PathObject emptied(path);
    emptied.ResetPathObjectData(false);
    m_sessionSettings.SetComparePath(pane, emptied);
    if (!m_panel)
        return;
    bool anyValid = false;
    for (int other = 1; other <= 3 && !anyValid; ++other)
        anyValid = m_sessionSettings.GetComparePath(other).m_valid;
    if (anyValid)
        m_panel->EnableGoButtons();
    else
        m_panel->DisableGoButtons();
    if (addressbar* bar = m_panel->GetAddressBar(pane))
        bar->SetValidAddressbarPath(emptied);
}

void PanelSessionFrame::ClearAddressBarHistory(int pane)
{
    m_sessionSettings.SetAddressBarHistoryList(pane, nullptr);
}
