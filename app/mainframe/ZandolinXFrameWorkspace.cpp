// The workspace pane "Places & Sessions" and the saved sessions it holds.
#include "mainframe/ZandolinXFrame.h"

#include "Config/zdConfig.h"
#include "ORVThemes/wx/orvAuiNotebook.h"
#include "aui/zdAuiNotebook.h"
#include "mainframe/zdxFrameSessionTree.h"
#include "mainframe/zdxSessionPage.h"
#include "sessions/SessionIdentity.h"
#include "sessions/wx/zdxSessionTreeCtrl.h"

#include <wx/intl.h>

namespace {

constexpr int kWorkspaceId = 6002;

} // namespace

wxWindow*
ZandolinXFrame::CreateWorkspace(wxWindow* places,
                                const std::function<wxWindow*(wxWindow*, const char*)>& placeholder)
{
    m_workspace = new orvThemes::orvAuiNotebook(0, this, kWorkspaceId, wxDefaultPosition,
                                                wxDefaultSize, wxAUI_NB_TOP | wxNO_BORDER);
    places->Reparent(m_workspace);
    m_workspace->AddPage(places, _("Places"));
    m_savedSessions = std::make_unique<zdxFrameSessionTree>(*this);
    m_sessionTree = new zdxSessionTreeCtrl(m_workspace, *m_savedSessions);
    m_savedSessions->SetControl(m_sessionTree);
    m_workspace->AddPage(m_sessionTree, _("Session"));
    m_workspace->AddPage(
        placeholder(m_workspace, wxTRANSLATE("Remote files are not available yet.")), _("Remote"));
    const int page = zdConfig::Instance()->m_activeWorkspacePanel;
    if (page >= 0 && static_cast<size_t>(page) < m_workspace->GetPageCount())
        m_workspace->SetSelection(static_cast<size_t>(page));
    return m_workspace;
}

void ZandolinXFrame::FillSavedSessions()
{
    if (!m_sessionTree)
        return;
    const wxArrayString& stored = zdConfig::Instance()->m_sessionProperty;
    m_sessionTree->PopulateTreeFromArrString(std::vector<wxString>(stored.begin(), stored.end()));
    SetSessionTree(m_savedSessions.get());
}

// Windows of pasted text only have no string and stay out.
void ZandolinXFrame::StoreSavedSessions(const wxArrayString& open)
{
    if (!m_sessionTree || !m_sessionTree->Model().IsFilled())
        return;
    std::vector<stSessionProp_Instances> records;
    for (const wxString& text : open)
        if (!text.empty())
            records.push_back({text, SessionUuid(text), SessionName(text)});
    m_sessionTree->StoreLastSessions(records);
    zdConfig* settings = zdConfig::Instance();
    settings->m_sessionProperty.clear();
    for (const wxString& element : m_sessionTree->GetSessionListStringArray())
        settings->m_sessionProperty.push_back(element);
    if (m_workspace && m_workspace->GetSelection() != wxNOT_FOUND)
        settings->m_activeWorkspacePanel = m_workspace->GetSelection();
}

void ZandolinXFrame::ForgetSavedSessions()
{
    if (m_savedSessions && &SessionTree() == m_savedSessions.get())
        SetSessionTree(nullptr);
}

bool ZandolinXFrame::CloseAllSessionPages()
{
    for (size_t page = m_notebook->GetPageCount(); page-- > 0;)
        if (!CloseSessionPage(page))
            return false;
    return true;
}

void ZandolinXFrame::SetSessionTabBitmap(zdxSessionPage* page, const wxBitmap& bitmap)
{
    const int index = m_notebook->GetPageIndex(page);
    if (index != wxNOT_FOUND)
        m_notebook->SetPageBitmap(static_cast<size_t>(index), bitmap);
}
