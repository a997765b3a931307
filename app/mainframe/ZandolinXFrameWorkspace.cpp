// The workspace pane "Places & Sessions" and the saved sessions it holds.
#include "mainframe/ZandolinXFrame.h"

#include "Config/zdConfig.h"
#include "ORVThemes/wx/orvAuiNotebook.h"
#include "ORVThemes/wx/orvPanel.h"
#include "ORVThemes/wx/orvStaticText.h"
#include "aui/zdAuiNotebook.h"
#include "aui/zdAuiPaneNames.h"
#include "mainframe/FramePlaces.h"
#include "mainframe/RemoteStartFailure.h"
#include "mainframe/zdxFrameSessionTree.h"
#include "mainframe/zdxSessionPage.h"
#include "sessions/SessionIdentity.h"
#include "sessions/wx/zdxSessionTreeCtrl.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

constexpr int kWorkspaceId = 6002;

// A page that only says something, in the theme's colours.
wxWindow* MessagePage(wxWindow* parent, const wxString& message)
{
    auto* panel = new orvThemes::orvPanel(parent, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* text = new orvThemes::orvStaticText(panel, wxID_ANY, message);
    // Wrapped at 150 pixels before the sizer measures it, so the page reserves the height of the
    // wrapped lines.
    text->Wrap(150);
    sizer->Add(text, 0, wxALL, 8);
    panel->SetSizer(sizer);
    return panel;
}

} // namespace

// Builds the notebook inside a panel and returns the panel, which is what the caller docks. The
// pages are added in a fixed order, Places 0, Session 1, Remote 2, and the stored page number
// counts on that order.
wxWindow* ZandolinXFrame::CreateWorkspace()
{
    auto* holder = new orvThemes::orvPanel(this, wxID_ANY);
    m_workspace = new orvThemes::orvAuiNotebook(0, holder, kWorkspaceId, wxDefaultPosition,
                                                wxDefaultSize, wxAUI_NB_TOP | wxNO_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_workspace, 1, wxEXPAND);
    holder->SetSizer(sizer);
    m_places = std::make_unique<FramePlaces>(*this);
    m_workspace->AddPage(m_places->CreatePage(m_workspace), _("Places"));
    // The session tree's owner must exist before the control, whose constructor takes it by
    // reference; SetControl then gives the owner its way back to the control.
    m_savedSessions = std::make_unique<zdxFrameSessionTree>(*this);
    m_sessionTree = new zdxSessionTreeCtrl(m_workspace, *m_savedSessions);
    m_savedSessions->SetControl(m_sessionTree);
    m_workspace->AddPage(m_sessionTree, _("Session"));
    // The remote tree takes this page's place once the remote files have started.
    m_workspace->AddPage(MessagePage(m_workspace, RemoteStartFailureText()), _("Remote"));
    const int page = zdConfig::Instance()->m_activeWorkspacePanel;
    // A stored number outside the pages, such as -1 or 3, leaves the notebook's own selection. The
    // sign is tested first because -1 cast to size_t would be huge.
    if (page >= 0 && static_cast<size_t>(page) < m_workspace->GetPageCount())
        m_workspace->SetSelection(static_cast<size_t>(page));
    return holder;
}

void ZandolinXFrame::ShowSessionTree()
{
    // The page is looked up by its window rather than by a fixed index. If it is not found, the
    // pane is still shown with the page it had.
    const int page = m_workspace->GetPageIndex(m_sessionTree);
    if (page != wxNOT_FOUND)
        m_workspace->SetSelection(static_cast<size_t>(page));
    m_manager.ShowAutoHidePane(zdAui::panePlacesSessions);
}

namespace {

// An item the tree cannot hold would be gone at the next save, without a word.
void NoteUnkeptSessions(const wxArrayString& stored, const std::vector<wxString>& kept)
{
    // A multiset, so that duplicates are matched one for one. With A, A, B stored and A, B kept,
    // the first A and the B each use up an entry, and the second A is noted.
    std::multiset<wxString> left(kept.begin(), kept.end());
    for (const wxString& item : stored) {
        const auto found = left.find(item);
        if (found != left.end()) {
            left.erase(found);
            continue;
        }
        // The note gives the item's length and not its text.
        const std::string size =
            item.empty() ? " (empty text)" : " (" + std::to_string(item.length()) + " characters)";
        zdConfig::Instance()->NoteUnusable(ZD_MAIN, "an item of its \"Session Property\"" + size +
                                                        " is no saved session and is left out");
    }
}

} // namespace

void ZandolinXFrame::FillSavedSessions()
{
    if (!m_sessionTree)
        return;
    const wxArrayString& stored = zdConfig::Instance()->m_sessionProperty;
    // Makes WriteSavedSessions return at once during the fill. Otherwise a change reported halfway
    // could replace the stored list with the part loaded so far, and stored refers to that very
    // list.
    m_fillingSavedSessions = true;
    m_sessionTree->PopulateTreeFromArrString(std::vector<wxString>(stored.begin(), stored.end()));
    m_fillingSavedSessions = false;
    NoteUnkeptSessions(stored, m_sessionTree->GetSessionListStringArray());
}

void ZandolinXFrame::WriteSavedSessions()
{
    // A tree that has not been filled yet would give an empty list and wipe the stored sessions.
    if (m_fillingSavedSessions || !m_sessionTree || !m_sessionTree->Model().IsFilled())
        return;
    zdConfig* settings = zdConfig::Instance();
    const std::vector<wxString> now = m_sessionTree->GetSessionListStringArray();
    // An unchanged list is not written again. The four-iterator form also compares lengths, so a
    // list that merely begins like the other counts as changed.
    if (std::equal(now.begin(), now.end(), settings->m_sessionProperty.begin(),
                   settings->m_sessionProperty.end()))
        return;
    settings->m_sessionProperty.clear();
    for (const wxString& element : now)
        settings->m_sessionProperty.push_back(element);
    // The setting to write is named by the address of its member.
    settings->FlushSetting(&settings->m_sessionProperty);
}

zdxSessionTree& ZandolinXFrame::SavedSessions()
{
    return *m_savedSessions;
}

// Windows of pasted text only have no string and stay out.
void ZandolinXFrame::StoreSavedSessions(const wxArrayString& open)
{
    // As in WriteSavedSessions, an unfilled tree must not replace the stored list.
    if (!m_sessionTree || !m_sessionTree->Model().IsFilled())
        return;
    std::vector<stSessionProp_Instances> records;
    for (const wxString& text : open)
        if (!text.empty())
            records.push_back({text, SessionUuid(text), SessionName(text)});
    // The open sessions go into the tree first and the whole list is then read back from it, so
    // the stored list holds them together with the sessions already saved.
    m_sessionTree->StoreLastSessions(records);
    zdConfig* settings = zdConfig::Instance();
    settings->m_sessionProperty.clear();
    for (const wxString& element : m_sessionTree->GetSessionListStringArray())
        settings->m_sessionProperty.push_back(element);
    // Without a selected page the earlier number is kept, so wxNOT_FOUND is never stored.
    if (m_workspace && m_workspace->GetSelection() != wxNOT_FOUND)
        settings->m_activeWorkspacePanel = m_workspace->GetSelection();
}

bool ZandolinXFrame::CloseAllSessionPages()
{
    // Goes from the last page to the first, because closing one shifts the indexes after it: three
    // pages are closed as 2, 1, 0, and with none the loop is not entered. The first refusal stops
    // it, and pages closed before that stay closed.
    for (size_t page = m_notebook->GetPageCount(); page-- > 0;)
        if (!CloseSessionPage(page))
            return false;
    return true;
}

void ZandolinXFrame::SetSessionTabBitmap(zdxSessionPage* page, const wxBitmap& bitmap)
{
    // The page may not be in the notebook, in which case there is no tab to change.
    const int index = m_notebook->GetPageIndex(page);
    if (index != wxNOT_FOUND)
        m_notebook->SetPageBitmap(static_cast<size_t>(index), bitmap);
}
