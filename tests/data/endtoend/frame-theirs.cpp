/*
 * Runs the main window with its session notebook, docked panes, status bar and a menu bar that
 * follows the active session. Startup builds the menus before the first session, because
 * NewSession and page changes both ask m_menus to refresh. Commands come in by id through a table
 * of rows, and a matching update handler enables or checks them from a snapshot of the active
 * page. Sessions can be closed singly, in groups or with the frame, and each of those paths lets a
 * page refuse. Worker threads reach the user through m_requests, whose callback turns a request
 * code into an event queued for the main thread.
 */
#include "mainframe/ZandolinXFrame.h"

#include "Config/zdConfig.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/orvDockArt.h"
#include "ORVThemes/wx/orvStatusBar.h"
#include "ORVThemes/wx/orvTabArt.h"
#include "aui/zdAuiNotebook.h"
#include "aui/zdAuiPaneNames.h"
#include "mainframe/CompareModeNames.h"
#include "mainframe/zdxCommandUpdateRules.h"
#include "mainframe/zdxSessionCloser.h"
#include "mainframe/zdxSessionPage.h"
#include "menus/wx/AppMenus.h"
#include "services/PromptService.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/thread.h>

// Each type stands for one request code in the constructor's table. A new kind of request needs a
// type here, a row in that table and a Bind call.
wxDEFINE_EVENT(zdxEVT_ASK_TO_DELETE, wxCommandEvent);
wxDEFINE_EVENT(zdxEVT_ASK_TO_REPLACE_NEW, wxCommandEvent);
wxDEFINE_EVENT(zdxEVT_MESSAGE_BOX_THREAD, wxCommandEvent);
wxDEFINE_EVENT(zdxEVT_GET_PASSWORD, wxCommandEvent);

namespace {

constexpr int kClientNotebookId = 7000;
constexpr int kStatusBarId = 29991;
constexpr int kCursorTimerId = 3;
constexpr int kCursorTimerMs = 400;

// A docked pane whose subsystem comes later: it says so where the pane stands.
struct PlaceholderPane
{
    // The names come from shared constants, and wxAUI writes them into the saved perspective.
    // Changing a constant makes stored layouts miss that pane.
    const char* name;
    const char* caption;
    // This is held untranslated, as marked by wxTRANSLATE; CreatePanes translates it before
    // handing it to NewPlaceholder.
    const char* message;
    int direction;
    wxSize size;
};

const PlaceholderPane kPlaceholderPanes[] = {
    {zdAui::panePlacesSessions, wxTRANSLATE("Places & Sessions"),
     wxTRANSLATE("Places and saved sessions are not available yet."), wxAUI_DOCK_LEFT,
     wxSize(240, 450)},
    {zdAui::paneOutputWindow, wxTRANSLATE("Output Window"),
     wxTRANSLATE("The output window is not available yet."), wxAUI_DOCK_BOTTOM, wxSize(600, 85)},
    {zdAui::paneFilePreview, wxTRANSLATE("File Preview"),
     wxTRANSLATE("The file preview is not available yet."), wxAUI_DOCK_RIGHT, wxSize(240, 450)},
    {zdAui::paneLegendFilters, wxTRANSLATE("Legend & Filters"),
     wxTRANSLATE("Legend and filters are not available yet."), wxAUI_DOCK_RIGHT, wxSize(240, 450)},
};

wxWindow* NewPlaceholder(wxWindow* parent, const wxString& message)
{
    auto panel = new wxPanel(parent, wxID_ANY);
    auto sizer = new wxBoxSizer(wxVERTICAL);
    auto text = new wxStaticText(panel, wxID_ANY, message);
    // Wrapping breaks the label into lines of at most 240 pixels, so a long translation grows
    // downwards instead of sideways. It has to follow the creation of the label, because it works
    // on the current text.
    text->Wrap(240);
    sizer->Add(text, 0, wxALL, 8);
    panel->SetSizer(sizer);
    return panel;
}

void NotAvailableYet()
{
    ZDxMessageBox(_("This command is not available yet.").wc_str(), zdxBoxStyle::kOkInformation);
}

ZandolinXFrame* g_instance = nullptr;

} // namespace

// Creates the frame on the first call with create set and returns the same one afterwards, until
// the destructor clears the pointer. With create false it is a plain lookup that may give null.
ZandolinXFrame* ZandolinXFrame::GetInstance(bool create, bool firstRun, bool runProfile)
{
    if (!g_instance && create)
        g_instance = new ZandolinXFrame(firstRun, runProfile);
    return g_instance;
}

ZandolinXFrame::ZandolinXFrame(bool firstRun, bool runProfile)
    : wxFrame(nullptr, wxID_ANY, _("ZandolinX"), wxDefaultPosition, wxSize(1000, 700),
              wxDEFAULT_FRAME_STYLE, "frame"),
      m_cursorTimer(this, kCursorTimerId), m_requests([this](int code, stSendMessageParams* block) {
          static const std::pair<int, wxEventType> kTypes[] = {
              {ZDX_ASK_TO_DELETE, zdxEVT_ASK_TO_DELETE},
              {ZDX_ASK_TO_REPLACE_NEW, zdxEVT_ASK_TO_REPLACE_NEW},
              {ZDX_MESSAGE_BOX_THREAD, zdxEVT_MESSAGE_BOX_THREAD},
              {ZDX_GET_PASSWORD, zdxEVT_GET_PASSWORD}};
          // The return value tells m_requests whether an event was queued. wxQueueEvent may be
          // called from any thread and takes over the event, but not the block it points to.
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
    m_manager.SetArtProvider(new orvThemes::orvDockArt);
    m_manager.GetArtProvider()->SetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE, 0);
    zdConfig* settings = zdConfig::Instance();
    if (settings->m_keyMapMode == -1)
        settings->m_keyMapMode = 4;
    // The stored rectangle replaces the 1000 by 700 size given to the base class.
    SetSize(settings->m_state, wxSIZE_AUTO);
    // The new flags are added to the present ones, so the manager's defaults stay on.
    m_manager.SetFlags(m_manager.GetFlags() | wxAUI_MGR_ALLOW_FLOATING |
                       wxAUI_MGR_TRANSPARENT_DRAG | wxAUI_MGR_TRANSPARENT_HINT |
                       wxAUI_MGR_HINT_FADE);

    m_notebook =
        new zdAuiNotebook(this, kClientNotebookId, wxDefaultPosition, wxDefaultSize,
                          wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE |
                              wxAUI_NB_SCROLL_BUTTONS | wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxNO_BORDER);
    // The notebook owns its art provider, which is separate from the dock art owned by the
    // manager.
    m_notebook->SetArtProvider(new orvThemes::orvTabArt(0));
    m_manager.AddPane(m_notebook, wxAuiPaneInfo().Name(zdAui::paneDocumentClient).CenterPane());
    // This must come before OpenStartupSessions and before the page-changed handler is bound,
    // since that handler uses m_menus without testing it.
    CreateMenuBar();
    CreatePanes();
    OpenStartupSessions(firstRun, runProfile);
    // With runProfile set no session is opened, so NewSession never refreshes the menus; this call
    // covers that case.
    m_menus->ZDxUpdateAppMenuBar();
    // Binding after the startup sessions keeps their page changes from reaching the handler while
    // the frame is still being built.
    m_notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &ZandolinXFrame::OnNotebookPageChanged, this);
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
    m_requests.Close();
    // This has to happen while the frame is still a live window, as wxAUI detaches itself from it
    // here.
    m_manager.UnInit();
    if (g_instance == this)
        g_instance = nullptr;
}

// Builds the menus in a fixed sequence: command tables, then the XML commands, then the bar, then
// the item slots and indexes taken from the result.
void ZandolinXFrame::CreateMenuBar()
{
    m_menus = std::make_unique<zdxAppMenus>(*this);
    m_menus->InitToolbarAndMenuCommandTables();
    m_menus->LoadCommandsXML();
    const int built = m_menus->CreateMenuBar();
    // The bar is attached only if the build returned 0 and a bar exists. The two steps below run
    // in either case.
    if (built == 0 && m_menus->MenuBar())
        SetMenuBar(m_menus->MenuBar());
    m_menus->CaptureItemSlots();
    m_menus->FillMenuIndexes();
}

void ZandolinXFrame::OnNotebookPageChanged(wxAuiNotebookEvent& event)
{
    // Skipping lets other handlers of the page change run too.
    event.Skip();
    m_menus->ZDxUpdateAppMenuBar();
}

// Gives the menus a small copy of what they need instead of the page itself. Without an active
// session page the result is left as constructed, so present must be checked before mode is used.
zdxMenuSession ZandolinXFrame::ActiveSession() const
{
    zdxMenuSession session;
    if (const zdxSessionPage* page = ActiveSessionPage()) {
        session.present = true;
        session.mode = page->Details().m_nCompareMode;
    }
    return session;
}

std::vector<wxString> ZandolinXFrame::ThemeNames() const
{
    std::vector<wxString> names;
    // The names keep the order of the theme library and are converted from UTF-8, so names outside
    // ASCII survive.
    for (const auto& entry : orvThemes::ThemeLibrary::Get())
        names.push_back(wxString::FromUTF8(entry->name_));
    return names;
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
                              .MinSize(wxSize(100, 60))
                              .PinButton(true));
    m_manager.Update();
}

void ZandolinXFrame::CreateStatusBarFields()
{
    m_statusBar = new orvThemes::orvStatusBar(0, this, kStatusBarId, wxSTB_SIZEGRIP | wxNO_BORDER);
    // The 5 is a fixed pixel width and the negative numbers are shares, seven in all. With 705
    // usable pixels the fields get 400, 5, 100, 100 and 100.
    static const int kWidths[] = {-4, 5, -1, -1, -1};
    m_statusBar->SetFieldsCount(5, kWidths);
    SetStatusBar(m_statusBar);
}

void ZandolinXFrame::OpenStartupSessions(bool firstRun, bool runProfile)
{
    if (runProfile)
        return;
    zdConfig* settings = zdConfig::Instance();
    // An entry that cannot be read is passed over and the loop goes on. Only a readable entry that
    // NewSession refuses ends it.
    if (settings->m_reloadPreviouslySession)
        for (const wxString& text : settings->m_openFilesList) {
            zdSessionDetails session;
            // Past the session limit the rest stay closed, after one message.
            if (session.ReadHeaderTokens(text) && !NewSession(session))
                break;
        }
    if (m_notebook->GetPageCount() > 0)
        return;
    const int kept = settings->m_reloadActiveSession;
    // Mode 3 is used on a first run and when the kept number has no mode name, so a damaged or
    // outdated setting still opens a session.
    NewSession(firstRun || CompareModeName(kept).empty() ? 3 : kept);
}

void ZandolinXFrame::RestoreLayout()
{
    SetMinSize(wxSize(1000, 700));
    const wxString perspective = zdConfig::Instance()->m_framesPerspective;
    // An empty perspective means none was saved, and the arrangement made by CreatePanes stays.
    if (!perspective.empty())
        m_manager.LoadPerspective(perspective, true);
}

void ZandolinXFrame::SaveLayout()
{
    zdConfig* settings = zdConfig::Instance();
    settings->m_framesPerspective = m_manager.SavePerspective();
    if (!IsMaximized() && !IsIconized() && !IsFullScreen())
        settings->m_state = GetRect();
    // If no session is active, the mode stored earlier is left alone.
    if (zdxSessionPage* active = ActiveSessionPage())
        settings->m_reloadActiveSession = active->Details().m_nCompareMode;
}

zdxSessionPage* ZandolinXFrame::NewSession(int mode)
{
    zdSessionDetails session;
    session.m_nCompareMode = mode;
    return NewSession(session);
}

zdxSessionPage* ZandolinXFrame::NewSession(const zdSessionDetails& details)
{
    // The limit counts every page in the notebook. At the limit the user is told and null is
    // returned, which OpenStartupSessions uses to stop reloading.
    if (m_notebook->GetPageCount() >= static_cast<size_t>(kMaxSessions)) {
        ZDxMessageBox(_("You have reached the maximum session count.").wc_str(),
                      zdxBoxStyle::kOkInformation);
        return nullptr;
    }
    zdSessionDetails session = details;
    if (session.m_strUUID.empty())
        session.m_strUUID = wxString::Format("%d", m_nextSessionId);
    ++m_nextSessionId;
    // The page gets two callbacks. The first posts a command id as a menu event, so it passes
    // through the same rows as a menu choice, and queuing makes it run after the page's current
    // handler has returned. The second reports a file that cannot be opened, if the setting allows
    // it.
    auto page = new zdxSessionPage(
        m_notebook, session,
        [this](int id) { wxQueueEvent(this, new wxCommandEvent(wxEVT_MENU, id)); },
        [](const wxString& path) {
            if (zdConfig::Instance()->m_showMessageIfFileDoesNotExist)
                ZDxMessageBox(wxString::Format(_("Cannot open file \"%s\"."), path).wc_str(),
                              zdxBoxStyle::kOkError);
        });
    m_notebook->AddPage(page, page->TabCaption(), true);
    // During startup OnNotebookPageChanged is not bound yet, so this call is what brings the menus
    // in line with the new page.
    if (m_menus)
        m_menus->ZDxUpdateAppMenuBar();
    return page;
}

// Null means either that no tab is selected or that the selected page is not a session page, so
// callers must test the result.
zdxSessionPage* ZandolinXFrame::ActiveSessionPage() const
{
    const int page = m_notebook->GetSelection();
    return page == wxNOT_FOUND
               ? nullptr
               : dynamic_cast<zdxSessionPage*>(m_notebook->GetPage(static_cast<size_t>(page)));
}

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
    // The loop ends at one page, and an empty notebook is left alone. Pages go without QueryClose,
    // so a caller that needs their consent must get it first.
    while (m_notebook->GetPageCount() > 1)
        m_notebook->DeletePage(m_notebook->GetPageCount() - 1);
}

int ZandolinXFrame::ZDX_SendMessage(int code, stSendMessageParams* block)
{
    if (wxThread::IsMain())
        return 0;
    return m_requests.ZDX_SendMessage(code, block);
}

void ZandolinXFrame::SetPaneText(int field, const wxString& text)
{
    // The bar is made late in the constructor, and fields run from 0 to 4. Text for another field,
    // such as 5, is dropped.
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
    // The list holds borrowed pointers to pages the notebook owns. CloseSessions yields the
    // open-session texts for the next start, or nothing if a session refused.
    const auto open = CloseSessions(sessions);
    if (!open && event.CanVeto()) {
        event.Veto();
        return;
    }
    // UpdateContext passes this flag on, so the command states can take the shutdown into account.
    m_closing = true;
    zdConfig* settings = zdConfig::Instance();
    if (open)
        settings->m_openFilesList = *open;
    SaveLayout();
    settings->Flush();
    SetPromptsClosing(true);
    m_requests.Close();
    m_cursorTimer.Stop();
    // For a top-level window Destroy only schedules the deletion for idle time, so finishing this
    // handler on the same object is valid.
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
    Close(false);
}

void ZandolinXFrame::OnNewSessionTextMode(wxCommandEvent&)
{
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
    static const std::pair<int, int> kShowModes[] = {{30032, 0}, {30033, 1}, {30034, 2}};
    // The page is looked up once; if there is none, no row of the table has an effect.
    zdxSessionPage* page = ActiveSessionPage();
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
    // Ids 2 to 4 and wxID_EXIT lie outside 30001 to 30823, so the wildcard would not catch them if
    // their rows were removed. The other specific rows lie inside it and depend on being bound
    // later.
    static const Row kRows[] = {
        {30016, 30016, &ZandolinXFrame::OnExit},
        {wxID_EXIT, wxID_EXIT, &ZandolinXFrame::OnExit},
        {2, 4, &ZandolinXFrame::OnCloseSessionsCommand},
        {30032, 30034, &ZandolinXFrame::OnViewFilter},
        {30225, 30225, &ZandolinXFrame::OnSecureStoreCommand},
        {30262, 30262, &ZandolinXFrame::OnSecureStoreCommand},
        {30267, 30267, &ZandolinXFrame::OnSecureStoreCommand},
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
    // The range equals that of the wildcard row, so a command added there also gets its enabled
    // state from OnUpdateDefaultCommand.
    Bind(wxEVT_UPDATE_UI, &ZandolinXFrame::OnUpdateDefaultCommand, this, 30001, 30823);
}

// Returns false, with the tab still open, when the session refuses. A page that is not a session
// has nobody to ask and is deleted at once.
bool ZandolinXFrame::CloseSessionPage(size_t page)
{
    auto session = dynamic_cast<zdxSessionPage*>(m_notebook->GetPage(page));
    if (session && !session->QueryClose())
        return false;
    m_notebook->DeletePage(page);
    return true;
}

// 2: the active session, 3: every session, 4: all but the active one; each is
// asked first, as closing its tab asks, and a refusal stops there.
void ZandolinXFrame::OnCloseSessionsCommand(wxCommandEvent& event)
{
    const int active = m_notebook->GetSelection();
    if (event.GetId() == 2) {
        if (active != wxNOT_FOUND)
            CloseSessionPage(static_cast<size_t>(active));
        return;
    }
    // Counting down keeps the remaining indexes valid, because a deletion shifts only the pages
    // above it. With four pages, page 1 active and id 4, pages 3 and 2 go, 1 is skipped and 0
    // goes. Pages closed before a refusal stay closed.
    for (size_t page = m_notebook->GetPageCount(); page-- > 0;) {
        if (event.GetId() == 4 && static_cast<int>(page) == active)
            continue;
        if (!CloseSessionPage(page))
            return;
    }
}

// The secure-delete and encryption product is not installed on this system: its
// commands hand nothing over and delete nothing.
    // Nothing is handed over: the tool is missing.
void ZandolinXFrame::OnSecureStoreCommand(wxCommandEvent&)
{
    ZDxMessageBox(_("The secure-delete and encryption tool is not installed, so nothing was "
                    "deleted, encrypted or stored.")
                      .wc_str(),
                  zdxBoxStyle::kOkInformation);
}

// Collects what GetCommandState needs into a plain value, made afresh for each update event.
// Without an active page the context stays as constructed.
zdxUpdateContext ZandolinXFrame::UpdateContext() const
{
    zdxUpdateContext context;
    const zdxSessionPage* page = ActiveSessionPage();
    if (!page)
        return context;
    const zdSessionDetails& session = page->Details();
    context.hasWindow = true;
    context.closing = m_closing;
    context.mode = session.m_nCompareMode;
    context.objectCount = session.ObjectCount();
    // Sides are numbered from 1 but stored from 0, so side 3 lands in loaded[2].
    for (int side = 1; side <= 3; ++side)
        context.loaded[side - 1] = session.Side(side).pathGiven;
    return context;
}

void ZandolinXFrame::OnUpdateDefaultCommand(wxUpdateUIEvent& event)
{
    // No state means the rules do not know this id, and skipping leaves the item to other
    // handlers.
    const auto state = GetCommandState(event.GetId(), UpdateContext());
    if (!state) {
        event.Skip();
        return;
    }
    event.Enable(state->enabled);
    // Only commands that carry a check state are touched. A state of false still enters here and
    // removes the mark.
    if (state->checked)
        event.Check(*state->checked);
}
