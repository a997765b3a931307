#include "mainframe/zdxSessionPage.h"

#include "comparewindow/zdxBinaryCompareWindow.h"
#include "services/zdxEvents.h"

zdxSessionPage::zdxSessionPage(wxWindow* parent, zdxCompareWindowOwner* owner, int sessionId,
                               const zdSessionDetails& session, CommandSink commands,
                               MissingFileSink missing)
    : zdMDIChildFrame(parent, owner, session), m_sessionId(sessionId), m_session(session),
      m_commands(std::move(commands)), m_missing(std::move(missing))
{
    Bind(zdxEVT_THREAD_COMPLETED_EVENT, &zdxSessionPage::OnCompareCompleted, this);
}

zdxSessionPage::zdxSessionPage(wxWindow* parent, zdxCompareWindowOwner* owner, int sessionId,
                               const wxString& sessionString, CommandSink commands,
                               MissingFileSink missing)
    : zdMDIChildFrame(parent, owner, sessionString), m_sessionId(sessionId),
      m_commands(std::move(commands)), m_missing(std::move(missing))
{
    Bind(zdxEVT_THREAD_COMPLETED_EVENT, &zdxSessionPage::OnCompareCompleted, this);
    TakeSessionIdentity();
}

// The record follows what the session string gave the window.
void zdxSessionPage::TakeSessionIdentity()
{
    const stSessionSettings& settings = Settings();
    m_session.m_strUUID = settings.guid;
    m_session.m_strName = settings.name;
    m_session.m_nCompareMode = settings.mode;
    m_session.m_stIgnore = settings.ignore;
    for (int side = 1; side <= m_session.ObjectCount(); ++side)
        m_session.SetSidePath(side, settings.panes[side - 1].path);
}

void zdxSessionPage::SetSessionGuid(const wxString& id)
{
    m_session.m_strUUID = id;
    UpdateSessionGUID(id);
}

void zdxSessionPage::StartComparison()
{
    IgnoreOptions() = m_session.m_stIgnore;
    TakeFolderOptions();
    // A binary session compares when both sides hold a file.
    if (IsBinaryMode(GetCompareMode()) && BinarySession())
        BinarySession()->Go();
    else if (EnableGoState())
        OnGo();
    if (!IsCompareRunning())
        SendViewCommands();
}

// The record's folder method and recursion (the command line's -dmb, -dmf, -dms and -r)
// replace the defaults the window took when it switched to its mode.
void zdxSessionPage::TakeFolderOptions()
{
    if (!IsFolderMode(GetCompareMode()))
        return;
    if (m_session.m_nFolderMethod >= 0)
        FolderOptions().SetCompareMethod(m_session.m_nFolderMethod);
    if (m_session.m_nRecursive >= 0)
        FolderOptions().SetRecursy(m_session.m_nRecursive, -1);
}

zdxSessionPage::~zdxSessionPage()
{
    EndFolderWork();
    Unbind(zdxEVT_THREAD_COMPLETED_EVENT, &zdxSessionPage::OnCompareCompleted, this);
    // The frame may be going too: no view command goes to it any more.
    m_viewCommands.clear();
    m_commands = nullptr;
    WaitForComparison();
}

// Bound after the window's own handler, so it runs first: the commands go once the
// window has shown the result.
void zdxSessionPage::OnCompareCompleted(orvCommandEvent& event)
{
    event.Skip();
    m_outputCleared = false;
    if (!m_viewCommands.empty())
        CallAfter(&zdxSessionPage::SendViewCommands);
}

void zdxSessionPage::SendViewCommands()
{
    if (IsCompareRunning())
        return;
    std::vector<int> ids;
    ids.swap(m_viewCommands);
    for (int id : ids)
        if (m_commands)
            m_commands(id);
}

void zdxSessionPage::SwitchCompareMode(int mode)
{
    zdMDIChildFrame::SwitchCompareMode(mode);
    if (mode >= 1 && mode <= 7)
        m_session.m_nCompareMode = GetCompareMode();
}

// The processor names a side's file (or its title) after recording it: a file the
// record now holds is loaded into its pane; a path it could not take stays in the
// pane's box, as given.
void zdxSessionPage::SetPaneText(int side, const wxString& text)
{
    if (side < 1 || side > m_session.ObjectCount())
        return;
    const zdSessionSide& entry = m_session.Side(side);
    if (entry.pathGiven && !text.empty() && text == entry.path && PaneSession(side).path != text)
        SetPanePath(side, text);
    else if (entry.hasTitle && text == entry.title && IsTextMode(GetCompareMode()))
        ShowPaneTitle(side, text);
    else if (entry.hasTitle && text == entry.title && IsBinaryMode(GetCompareMode()) &&
             BinarySession())
        BinarySession()->SetSideTitle(side, text);
    else if (!entry.pathGiven && !text.empty() && !IsFolderMode(GetCompareMode()))
        SetBoxText(side, text, wxString());
}

// A text pane shows its title in place of its path, which it keeps.
void zdxSessionPage::ShowPaneTitle(int side, const wxString& title)
{
    stTextPaneSession& pane = PaneSession(side);
    pane.hasTitle = true;
    pane.title = title;
    if (pane.hasFile)
        SetBoxText(side, pane.path, title);
}

void zdxSessionPage::ReportMissingFile(const wxString& path)
{
    if (m_missing)
        m_missing(path);
}

void zdxSessionPage::ChangeViewLayout(bool vertical)
{
    m_session.m_bVertical = vertical;
    ViewVertical(vertical);
}

void zdxSessionPage::QueueViewCommand(int id)
{
    m_viewCommands.push_back(id);
}

void zdxSessionPage::UpdateTabCaption()
{
    zdMDIChildFrame::UpdateTabCaption(false);
}
