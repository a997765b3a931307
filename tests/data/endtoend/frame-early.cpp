/*
 * Builds and runs the main window: a notebook of session pages in the centre, docked placeholder
 * panes around it and a status bar below. GetInstance creates the one frame, whose constructor
 * assembles the parts, reopens sessions from the shared settings and binds the handlers. Menu
 * commands arrive by numeric id and mostly end in NewSession, which adds a page to the notebook.
 * Requests from other threads go through m_requests and come back as queued events on the main
 * thread. Closing runs the other way: the sessions are asked first, then layout and settings are
 * saved, and only then is the frame destroyed.
 */
#include "mainframe/ZandolinXFrame.h"

#include "Config/zdConfig.h"
#include "ORVThemes/wx/orvAuiNotebook.h"
#include "ORVThemes/wx/orvDockArt.h"
#include "ORVThemes/wx/orvStatusBar.h"
#include "ORVThemes/wx/orvTabArt.h"
#include "mainframe/CompareModeNames.h"
#include "mainframe/zdxSessionCloser.h"
#include "mainframe/zdxSessionPage.h"
#include "services/PromptService.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/thread.h>

// These events carry the request block as client data. The callback given to m_requests queues
// them, and the constructor binds one handler to each.
wxDEFINE_EVENT(zdxEVT_ASK_TO_DELETE, wxCommandEvent);
wxDEFINE_EVENT(zdxEVT_ASK_TO_REPLACE_NEW, wxCommandEvent);
wxDEFINE_EVENT(zdxEVT_MESSAGE_BOX_THREAD, wxCommandEvent);
wxDEFINE_EVENT(zdxEVT_GET_PASSWORD, wxCommandEvent);

namespace {

constexpr int kClientNotebookId = 7000;
constexpr int kStatusBarId = 29990;
// The timer is created with this id and its handler is bound to the same id, so both uses must
// change together.
constexpr int kCursorTimerId = 3;
constexpr int kCursorTimerMs = 500;

// A docked pane whose subsystem comes later: it says so where the pane stands.
struct PlaceholderPane
{
    // The name is the key under which wxAUI stores the pane in a saved perspective. Renaming it
    // detaches the pane from layouts already saved.
    const char* name;
    const char* caption;
    const char* message;
    int direction;
    wxSize size;
};

// wxTRANSLATE only marks the texts for extraction, because this table is built before any locale
// is set. CreatePanes looks up the translation when it runs.
const PlaceholderPane kPlaceholderPanes[] = {
    {"WorkspacePane", wxTRANSLATE("Places & Sessions"),
     wxTRANSLATE("Places and saved sessions are not available yet."), wxAUI_DOCK_LEFT,
     wxSize(240, 450)},
    {"OutputWindow", wxTRANSLATE("Output Window"),
     wxTRANSLATE("The output window is not available yet."), wxAUI_DOCK_BOTTOM, wxSize(600, 85)},
    {"FilePreview", wxTRANSLATE("File Preview"),
     wxTRANSLATE("The file preview is not available yet."), wxAUI_DOCK_RIGHT, wxSize(240, 450)},
    {"LegendAndFilters", wxTRANSLATE("Legend & Filters"),
     wxTRANSLATE("Legend and filters are not available yet."), wxAUI_DOCK_RIGHT, wxSize(240, 450)},
};

// The panel belongs to its parent window, so the caller must not delete it.
wxWindow* NewPlaceholder(wxWindow* parent, const wxString& message)
{
    auto panel = new wxPanel(parent, wxID_ANY);
    auto sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(panel, wxID_ANY, message), 0, wxALL, 8);
    panel->SetSizer(sizer);
    return panel;
}

void NotAvailableYet()
{
    ZDxMessageBox(_("This command is not available yet.").wc_str(), zdxBoxStyle::kOkInformation);
}

// This is assigned after the constructor returns, so code running inside the constructor must not
// call GetInstance with create set: it would still see null and build a second frame.
ZandolinXFrame* g_instance = nullptr;

} // namespace

// Returns null when no frame exists and create is false. The other two arguments matter only to
// the call that creates the frame; later calls ignore them.
ZandolinXFrame* ZandolinXFrame::GetInstance(bool create, bool firstRun, bool runProfile)
{
    if (!g_instance && create)
        g_instance = new ZandolinXFrame(firstRun, runProfile);
    return g_instance;
}

// The order of steps matters: the notebook must exist before sessions are opened, and the panes
// must be added before RestoreLayout, since a perspective is applied to panes the manager already
// knows.
ZandolinXFrame::ZandolinXFrame(bool firstRun, bool runProfile)
    : wxFrame(nullptr, wxID_ANY, _("ZandolinX"), wxDefaultPosition, wxSize(1000, 700),
              wxDEFAULT_FRAME_STYLE, "frame"),
      m_cursorTimer(this, kCursorTimerId), m_requests([this](int code, stSendMessageParams* block) {
          static const std::pair<int, wxEventType> kTypes[] = {
              {ZDX_ASK_TO_DELETE, zdxEVT_ASK_TO_DELETE},
              {ZDX_ASK_TO_REPLACE_NEW, zdxEVT_ASK_TO_REPLACE_NEW},
              {ZDX_MESSAGE_BOX_THREAD, zdxEVT_MESSAGE_BOX_THREAD},
              {ZDX_GET_PASSWORD, zdxEVT_GET_PASSWORD}};
          // A code found in the table is queued and reported as true; an unknown code queues
          // nothing and gives false. The event holds only the raw pointer, so the block must stay
          // valid until the main thread has handled it.
          for (const auto& [requestCode, type] : kTypes)
              if (requestCode == code) {
                  auto event = new wxCommandEvent(type, wxID_ANY);
                  event->SetClientData(block);
                  wxQueueEvent(this, event);
                  return true;
              }
          return false;
      })
{
    m_manager.SetManagedWindow(this);
    // The manager takes ownership of the art provider.
    m_manager.SetArtProvider(new orvThemes::orvDockArt);
    m_manager.GetArtProvider()->SetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE, 0);
    zdConfig* settings = zdConfig::Instance();
    // Here -1 stands for no choice yet and becomes 4; other values are kept.
    if (settings->m_keyMapMode == -1)
        settings->m_keyMapMode = 4;
    SetSize(settings->m_state, wxSIZE_AUTO);
    m_manager.SetFlags(m_manager.GetFlags() | wxAUI_MGR_ALLOW_FLOATING |
                       wxAUI_MGR_TRANSPARENT_DRAG | wxAUI_MGR_TRANSPARENT_HINT |
                       wxAUI_MGR_HINT_FADE);

    auto notebook = new orvThemes::orvAuiNotebook(
        0, this, kClientNotebookId, wxDefaultPosition, wxDefaultSize,
        wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
            wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxNO_BORDER);
    m_notebook = notebook;
    m_manager.AddPane(m_notebook, wxAuiPaneInfo().Name("Sessions").CenterPane());
    CreatePanes();
    OpenStartupSessions(firstRun, runProfile);
    RestoreLayout();
    CreateStatusBarFields();
    BindCommandRows();
    Bind(wxEVT_CLOSE_WINDOW, &ZandolinXFrame::OnClose, this);
    Bind(wxEVT_TIMER, &ZandolinXFrame::CursorTimerProc, this, kCursorTimerId);
    Bind(zdxEVT_ASK_TO_DELETE, &ZandolinXFrame::OnAskToDelete, this);
    Bind(zdxEVT_ASK_TO_REPLACE_NEW, &ZandolinXFrame::OnAskToReplaceNew, this);
    Bind(zdxEVT_MESSAGE_BOX_THREAD, &ZandolinXFrame::OnMessageBoxThread, this);
    Bind(zdxEVT_GET_PASSWORD, &ZandolinXFrame::OnGetPassword, this);
}

ZandolinXFrame::~ZandolinXFrame()
{
    // The callback in m_requests posts to this frame, so requests are closed before anything else
    // goes. OnClose has usually closed them already, so Close must tolerate a second call.
    m_requests.Close();
    // wxAUI requires UnInit before the managed window is destroyed, because the manager has hooked
    // itself into the frame's event handling.
    m_manager.UnInit();
    if (g_instance == this)
        g_instance = nullptr;
}

void ZandolinXFrame::CreatePanes()
{
    for (const PlaceholderPane& pane : kPlaceholderPanes)
        m_manager.AddPane(NewPlaceholder(this, wxGetTranslation(pane.message)),
                          wxAuiPaneInfo()
                              .Name(pane.name)
                              .Caption(wxGetTranslation(pane.caption))
                              .Direction(pane.direction)
                              .BestSize(pane.size)
                              .MinSize(wxSize(80, 60))
                              .CloseButton(true)
                              .PinButton(true));
    // AddPane only registers a pane. One Update after the loop lays them all out together.
    m_manager.Update();
}

void ZandolinXFrame::CreateStatusBarFields()
{
    m_statusBar = new orvThemes::orvStatusBar(0, this, kStatusBarId, wxSTB_SIZEGRIP | wxNO_BORDER);
    // Negative widths are shares and positive ones are pixels. Of 605 usable pixels, 5 go to the
    // second field and 600 are split into six shares, giving 300, 5, 100, 100 and 100.
    static const int kWidths[] = {-3, 5, -1, -1, -1};
    m_statusBar->SetFieldsCount(5, kWidths);
    SetStatusBar(m_statusBar);
}

void ZandolinXFrame::OpenStartupSessions(bool firstRun, bool runProfile)
{
    if (runProfile)
        return;
    zdConfig* settings = zdConfig::Instance();
    if (settings->m_reloadPreviouslySession)
        for (const wxString& text : settings->m_openFilesList) {
            zdSessionDetails session;
            if (session.ReadHeaderTokens(text))
                NewSession(session);
        }
    // The fallback below is only for a start that opened nothing, whether reloading was off or no
    // saved entry could be read.
    if (m_notebook->GetPageCount() > 0)
        return;
    const int kept = settings->m_reloadActiveSession;
    // The condition covers both tests before the choice is made. A kept mode of 5 reopens as 5 if
    // it has a name, while a first run or a mode without a name gives 3.
    NewSession(firstRun || CompareModeName(kept).empty() ? 3 : kept);
}

void ZandolinXFrame::RestoreLayout()
{
    SetMinSize(wxSize(1000, 700));
    const wxString perspective = zdConfig::Instance()->m_framesPerspective;
    if (!perspective.empty())
        m_manager.LoadPerspective(perspective, true);
}

void ZandolinXFrame::SaveLayout()
{
    zdConfig* settings = zdConfig::Instance();
    settings->m_framesPerspective = m_manager.SavePerspective();
    // A maximized, minimized or full-screen rectangle is not stored, so the last normal size and
    // position survive for the next start.
    if (!IsMaximized() && !IsIconized() && !IsFullScreen())
        settings->m_state = GetRect();
    if (zdxSessionPage* active = ActiveSession())
        settings->m_reloadActiveSession = active->Details().m_nCompareMode;
}

zdxSessionPage* ZandolinXFrame::NewSession(int mode)
{
    zdSessionDetails session;
    session.m_nCompareMode = mode;
    return NewSession(session);
}

// Returns null at the session limit, before the id counter moves. Otherwise the notebook owns the
// new page and the returned pointer is only borrowed.
zdxSessionPage* ZandolinXFrame::NewSession(const zdSessionDetails& details)
{
    if (m_notebook->GetPageCount() >= static_cast<size_t>(kMaxSessions)) {
        ZDxMessageBox(_("You have reached the maximum session count.").wc_str(),
                      zdxBoxStyle::kOkInformation);
        return nullptr;
    }
    zdSessionDetails session = details;
    // A restored session keeps its own id. The counter advances either way: at 7, a session with
    // an id leaves it at 8, and the next one without an id gets "8".
    if (session.m_strUUID.empty())
        session.m_strUUID = wxString::Format("%d", m_nextSessionId);
    ++m_nextSessionId;
    auto page = new zdxSessionPage(
        m_notebook, session,
        [this](int id) { wxQueueEvent(this, new wxCommandEvent(wxEVT_MENU, id)); },
        [](const wxString& path) {
            if (zdConfig::Instance()->m_showMessageIfFileDoesNotExist)
                ZDxMessageBox(wxString::Format(_("Cannot open file \"%s\"."), path).wc_str(),
                              zdxBoxStyle::kOkError);
        });
    m_notebook->AddPage(page, page->TabCaption(), true);
    return page;
}

zdxSessionPage* ZandolinXFrame::ActiveSession() const
{
    const int page = m_notebook->GetSelection();
    return page == wxNOT_FOUND
               ? nullptr
               : dynamic_cast<zdxSessionPage*>(m_notebook->GetPage(static_cast<size_t>(page)));
}

// Pages of another type are left out, so an index in this list need not equal the notebook index.
std::vector<zdxSessionPage*> ZandolinXFrame::Sessions() const
{
    std::vector<zdxSessionPage*> sessions;
    for (size_t i = 0; i < m_notebook->GetPageCount(); ++i)
        if (auto page = dynamic_cast<zdxSessionPage*>(m_notebook->GetPage(i)))
            sessions.push_back(page);
    return sessions;
}

void ZandolinXFrame::CloseAllButFirstSession()
{
    // Deleting from the end leaves the first page in place: four pages lose index 3, then 2, then
    // 1. The pages are not asked, unlike in OnClose.
    while (m_notebook->GetPageCount() > 1)
        m_notebook->DeletePage(m_notebook->GetPageCount() - 1);
}

int ZandolinXFrame::ZDX_SendMessage(int code, stSendMessageParams* block)
{
    // The queued events are handled on the main thread, so a call from that thread returns 0 at
    // once and queues nothing.
    if (wxThread::IsMain())
        return 0;
    return m_requests.ZDX_SendMessage(code, block);
}

void ZandolinXFrame::SetPaneText(int field, const wxString& text)
{
    if (m_statusBar && field >= 0 && field < m_statusBar->GetFieldsCount())
        m_statusBar->SetStatusText(text, field);
}

void ZandolinXFrame::ClearStatusBar()
{
    if (m_statusBar)
        for (int field = 0; field < m_statusBar->GetFieldsCount(); ++field)
            m_statusBar->SetStatusText(wxString(), field);
}

void ZandolinXFrame::StartCursorTimer()
{
    m_cursorTimer.Start(kCursorTimerMs);
}

void ZandolinXFrame::CursorTimerProc(wxTimerEvent&) {}

void ZandolinXFrame::OnClose(wxCloseEvent& event)
{
    std::vector<zdxClosableSession*> sessions;
    for (zdxSessionPage* page : Sessions())
        sessions.push_back(page);
    const auto open = CloseSessions(sessions);
    // An empty result means the close was refused. If the event cannot be vetoed, closing goes on
    // and the earlier list of open files is kept.
    if (!open && event.CanVeto()) {
        event.Veto();
        return;
    }
    m_closing = true;
    zdConfig* settings = zdConfig::Instance();
    if (open)
        settings->m_openFilesList = *open;
    // The layout must be read while the panes and pages still exist, and before Flush so that it
    // is part of what is flushed.
    SaveLayout();
    settings->Flush();
    SetPromptsClosing(true);
    m_requests.Close();
    m_cursorTimer.Stop();
    Destroy();
    // On this desktop closing the main window ends the program.
    wxTheApp->ExitMainLoop();
}

void ZandolinXFrame::OnMenuCommand(wxCommandEvent&)
{
    NotAvailableYet();
}

void ZandolinXFrame::OnExit(wxCommandEvent&)
{
    // Without force the close event can be vetoed, so a session can still stop the exit in
    // OnClose.
    Close(false);
}

void ZandolinXFrame::OnNewSessionTextMode(wxCommandEvent&)
{
    // SaveLayout stores these mode numbers in the settings, so a number must keep its meaning from
    // one run to the next.
    NewSession(3);
}

void ZandolinXFrame::OnNewSessionTextModeThreeWay(wxCommandEvent&)
{
    NewSession(4);
}

void ZandolinXFrame::OnNewSessionBinaryFast(wxCommandEvent&)
{
    NewSession(5);
}

void ZandolinXFrame::OnNewSessionBinarySmart(wxCommandEvent&)
{
    NewSession(6);
}

void ZandolinXFrame::OnNewSessionFolder(wxCommandEvent&)
{
    NewSession(1);
}

void ZandolinXFrame::OnNewSessionFolderThreeWay(wxCommandEvent&)
{
    NewSession(2);
}

void ZandolinXFrame::OnNewSessionFolderSync(wxCommandEvent&)
{
    NewSession(7);
}

void ZandolinXFrame::OnViewFilter(wxCommandEvent& event)
{
    // Command 30033, for example, sets show mode 1 on the active session. Without an active
    // session the command does nothing.
    static const std::pair<int, int> kShowModes[] = {{30032, 0}, {30033, 1}, {30034, 2}};
    zdxSessionPage* page = ActiveSession();
    for (const auto& [id, showMode] : kShowModes)
        if (page && id == event.GetId())
            page->Session().m_nShowMode = showMode;
}

// The frame's command rows: specific rows first, the wildcard row last.
void ZandolinXFrame::BindCommandRows()
{
    struct Row
    {
        int firstId;
        int lastId;
        void (ZandolinXFrame::*handler)(wxCommandEvent&);
    };
    // Id 30033 fits both the OnViewFilter row and the wildcard. OnViewFilter does not skip the
    // event, so OnMenuCommand sees only ids that no specific row took.
    static const Row kRows[] = {
        {30016, 30016, &ZandolinXFrame::OnExit},
        {wxID_EXIT, wxID_EXIT, &ZandolinXFrame::OnExit},
        {30032, 30034, &ZandolinXFrame::OnViewFilter},
        {30055, 30055, &ZandolinXFrame::OnNewSessionTextMode},
        {30056, 30056, &ZandolinXFrame::OnNewSessionTextModeThreeWay},
        {30057, 30057, &ZandolinXFrame::OnNewSessionBinaryFast},
        {30058, 30058, &ZandolinXFrame::OnNewSessionBinarySmart},
        {30059, 30059, &ZandolinXFrame::OnNewSessionFolder},
        {30060, 30060, &ZandolinXFrame::OnNewSessionFolderThreeWay},
        {30161, 30161, &ZandolinXFrame::OnNewSessionFolderSync},
        {30001, 30823, &ZandolinXFrame::OnMenuCommand},
    };
    // Bound handlers run last-bound first, so the wildcard row is bound first.
    for (auto row = std::rbegin(kRows); row != std::rend(kRows); ++row)
        Bind(wxEVT_MENU, row->handler, this, row->firstId, row->lastId);
}
