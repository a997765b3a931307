#include "mainframe/zdxFrameSessionTree.h"

#include "comparewindow/zdxSessionPropertiesAdapter.h"
#include "mainframe/ZandolinXFrame.h"
#include "mainframe/zdxSessionPage.h"
#include "menus/wx/CommandImages.h"
#include "sessions/SessionIdentity.h"
#include "sessions/SessionNameCheck.h"
#include "sessions/SessionStringReader.h"
#include "sessions/SessionStringWriter.h"
#include "sessions/wx/zdxSessionTreeCtrl.h"

namespace {

// The tab picture of each compare mode, 1 to 7.
constexpr int kModeImages[] = {30079, 30080, 30075, 30076, 30077, 30078, 30163};

} // namespace

size_t zdxFrameSessionTree::OpenSessionCount() const
{
    return m_frame.Sessions().size();
}

std::vector<wxString> zdxFrameSessionTree::OpenSessionStrings() const
{
    std::vector<wxString> strings;
    for (zdxSessionPage* page : m_frame.Sessions())
        strings.push_back(page->GetSettings(false));
    return strings;
}

// A side whose file has gone since is told about and opens empty.
bool zdxFrameSessionTree::OpenSession(const wxString& text, bool run)
{
    wxString opened = text;
    stSessionSettings settings;
    if (ReadSessionString(text, settings) && CheckNames(settings))
        opened = WriteSessionString(settings);
    zdxSessionPage* page = m_frame.NewSession(opened);
    if (!page)
        return false;
    const int mode = GetSessionType(text, nullptr);
    if (mode >= 1 && mode <= 7)
        m_frame.SetSessionTabBitmap(page,
                                    zdBmpProvider::GetBmp16(kModeImages[mode - 1], kIconNormal));
    if (run)
        page->StartComparison();
    return true;
}

void zdxFrameSessionTree::RetitleSession(size_t tab, const wxString& name)
{
    const std::vector<zdxSessionPage*> pages = m_frame.Sessions();
    if (tab < pages.size())
        pages[tab]->SetSessionTitle(name, true);
}

bool zdxFrameSessionTree::HasActiveSession() const
{
    return m_frame.ActiveSessionPage() != nullptr;
}

wxString zdxFrameSessionTree::ActiveSessionString() const
{
    zdxSessionPage* page = m_frame.ActiveSessionPage();
    return page ? page->GetSettings(false) : wxString();
}

wxString zdxFrameSessionTree::ActiveSessionUuid() const
{
    zdxSessionPage* page = m_frame.ActiveSessionPage();
    return page ? page->Details().m_strUUID : wxString();
}

wxString zdxFrameSessionTree::ActiveSessionName() const
{
    return SessionName(ActiveSessionString());
}

void zdxFrameSessionTree::SetActiveSessionUuid(const wxString& uuid)
{
    if (zdxSessionPage* page = m_frame.ActiveSessionPage())
        page->UpdateSessionGUID(uuid);
}

std::vector<stSessionProp_Instances> zdxFrameSessionTree::OpenSessionRecords()
{
    return m_frame.GetAllOpenSessionsProp_Instance();
}

bool zdxFrameSessionTree::CloseAllSessions()
{
    return m_frame.CloseAllSessionPages();
}

void zdxFrameSessionTree::SavedSessionsChanged()
{
    m_frame.WriteSavedSessions();
}

void zdxFrameSessionTree::AddNewSession(const wxString& selector)
{
    m_control->AddNewSession(selector);
}

bool zdxFrameSessionTree::SaveActiveSession(const wxString& sessionString, wxString& newId)
{
    return m_control->SaveActiveSession(sessionString, newId);
}

void zdxFrameSessionTree::AddAllSessionsToNewGroup(
    const std::vector<stSessionProp_Instances>& sessions)
{
    // The new group's name is edited where the person sees it.
    m_frame.ShowSessionTree();
    m_control->AddAllSessionsToNewGroup(sessions);
}

void zdxFrameSessionTree::OpenSessionPropertiesDialog(zdMDIChildFrame& window, bool active)
{
    zdxSessionPropertiesAdapter target(window);
    m_control->OpenSessionPropertiesDialog(window.GetSettings(false), window.GetCompareMode(),
                                           active, &target);
}

void zdxFrameSessionTree::UpdateTreeItemText(const wxString& sessionString)
{
    m_control->UpdateTreeItemText(sessionString);
}
