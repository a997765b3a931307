#include "mainframe/ZandolinXFrame.h"

#include "Config/zdConfig.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/RemoteFilesStartup.h"
#include "Net/wx/NetWindowPrompts.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/orvDockArt.h"
#include "ORVThemes/wx/orvStatusBar.h"
#include "ORVThemes/wx/orvTabArt.h"
#include "aui/zdAuiNotebook.h"
#include "aui/zdAuiPaneNames.h"
#include "aui/zdAuiPaneState.h"
#include "common/UrlPasswords.h"
#include "common/UuidText.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "dialogs/MissingPathReport.h"
#include "dialogs/zdxFileErrorDialog.h"
#include "duplicates/SearchFolders.h"
#include "files/OpenFailure.h"
#include "mainframe/CZD_TLNotInstalledDlg.h"
#include "mainframe/CZDx_OrvIntegration.h"
#include "mainframe/FrameDuplicates.h"
#include "mainframe/FramePasswordPrompt.h"
#include "mainframe/FramePlaces.h"
#include "mainframe/FrameRemotePicker.h"
#include "mainframe/FrameSiblingApps.h"
#include "mainframe/MainWindowPlace.h"
#include "mainframe/OffCommandKeys.h"
#include "mainframe/PlacesPaneWidth.h"
#include "mainframe/RemoteOpenRequest.h"
#include "mainframe/RemoteStartFailure.h"
#include "mainframe/RemoteTreeFills.h"
#include "mainframe/StatusFieldWidths.h"
#include "mainframe/StatusStopButton.h"
#include "mainframe/zdxBinarySessionCommands.h"
#include "mainframe/zdxBrowserViewCommands.h"
#include "mainframe/zdxCommandStateEvent.h"
#include "mainframe/zdxCommandUpdateRules.h"
#include "mainframe/zdxContextMenuPopup.h"
#include "mainframe/zdxDeleteFileCommand.h"
#include "mainframe/zdxDifferenceSteps.h"
#include "mainframe/zdxEditCommands.h"
#include "mainframe/zdxEmptyAreaTheme.h"
#include "mainframe/zdxFileCommands.h"
#include "mainframe/zdxFindCommands.h"
#include "mainframe/zdxFolderSessionCommands.h"
#include "mainframe/zdxFrameSessionTree.h"
#include "mainframe/zdxOutputWindow.h"
#include "mainframe/zdxPrintCommands.h"
#include "mainframe/zdxSessionCloser.h"
#include "mainframe/zdxSessionCommands.h"
#include "mainframe/zdxSessionPage.h"
#include "mainframe/zdxSidePaneSessionOf.h"
#include "mainframe/zdxStatusBarView.h"
#include "mainframe/zdxTextSessionCommands.h"
#include "mainframe/zdxViewCommandBinding.h"
#include "menus/MenuConfigFiles.h"
#include "menus/wx/AppMenus.h"
#include "printing/PrintableRows.h"
#include "services/PromptService.h"
#include "sessions/PathHistories.h"
#include "sidepanes/FilePreviewNB.h"
#include "textcompare/CTextModes.h"

#include <map>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textentry.h>
#include <wx/thread.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kClientNotebookId = 7000;
constexpr int kStatusBarId = 29990;
constexpr int kCloseRetryTimerId = 4;
constexpr int kCloseRetryMs = 20;
// The compare mode a folder address bar's remote open goes with: folders are opened.
constexpr int kFolderAddressBarMode = 1;
const wxSize kMinimumSize(1000, 700);

// The "Places & Sessions" pane's place at the left and its sizes.
const wxSize kPlacesAutoHideSize(150, 300);
const wxSize kPlacesBestSize(175, 300);

ZandolinXFrame* g_instance = nullptr;

} // namespace

ZandolinXFrame* ZandolinXFrame::GetInstance(bool create, bool firstRun, bool runProfile,
                                            zdxCommandLineStart commandLine,
                                            const SessionsOpened& sessionsOpened)
{
    if (!g_instance && create)
        g_instance = new ZandolinXFrame(firstRun, runProfile, commandLine, sessionsOpened);
    return g_instance;
}

ZandolinXFrame::ZandolinXFrame(bool firstRun, bool runProfile, zdxCommandLineStart commandLine,
                               const SessionsOpened& sessionsOpened)
    : wxFrame(nullptr, wxID_ANY, _("ZandolinX"), wxDefaultPosition, wxSize(1000, 700),
              wxDEFAULT_FRAME_STYLE, "frame"),
      m_closeRetry(this, kCloseRetryTimerId),
      m_requests([this](int code, stSendMessageParams* block) {
          static const std::pair<int, wxEventType> kTypes[] = {
              {ZDX_ASK_TO_DELETE, zdxEVT_ASK_TO_DELETE},
              {ZDX_ASK_TO_REPLACE_NEW, zdxEVT_ASK_TO_REPLACE_NEW},
              {ZDX_MESSAGE_BOX_THREAD, zdxEVT_MESSAGE_BOX_THREAD},
              {ZDX_GET_PASSWORD, zdxEVT_GET_PASSWORD}};
          for (const auto& [requestCode, type] : kTypes)
              if (requestCode == code) {
                  auto event = new orvCommandEvent(type, wxID_ANY);
                  event->SetClientData(block);
                  wxQueueEvent(this, event);
                  return true;
              }
          return false;
      })
{
    m_encryptPrompt = static_cast<unsigned>(zdConfig::Instance()->m_showPromptBeforeEncrypt);
    m_histories = std::make_unique<PathHistories>(*zdConfig::Instance());
    m_histories->ReadHistory();
    m_manager.SetManagedWindow(this);
    m_manager.SetArtProvider(new orvThemes::orvDockArt);
    m_manager.GetArtProvider()->SetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE, 0);
    zdConfig* settings = zdConfig::Instance();
    if (settings->m_keyMapMode == -1)
        settings->m_keyMapMode = 4;
    // The output window has at most three lists.
    if (settings->m_nOutWindows >= 4)
        settings->m_nOutWindows = 3;
    PlaceOnScreen(settings->m_state);
    m_manager.SetFlags(m_manager.GetFlags() | wxAUI_MGR_ALLOW_FLOATING |
                       wxAUI_MGR_TRANSPARENT_DRAG | wxAUI_MGR_TRANSPARENT_HINT |
                       wxAUI_MGR_HINT_FADE);

    const long tabs = settings->m_showSessionsTabOnTheTop ? wxAUI_NB_TOP : wxAUI_NB_BOTTOM;
    m_notebook =
        new zdAuiNotebook(this, kClientNotebookId, wxDefaultPosition, wxDefaultSize,
                          tabs | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                              wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxNO_BORDER);
    m_notebook->SetArtProvider(new orvThemes::orvTabArt(0));
    m_manager.AddPane(m_notebook, wxAuiPaneInfo().Name(zdAui::paneDocumentClient).CenterPane());
    // The sessions come before the rest of the window: their comparisons read and
    // compare the files while the new-session option, the menus, toolbars and panes are
    // built. The notebook is laid out first, so they are made at a size near their final
    // one.
    m_manager.Update();
    // Their remote sides go through the remote files, which start before them.
    orv::SetRemoteFilesStarting(true);
    NetInit();
    if (m_netManager)
        orv::SetProgramRemotePicker(std::make_shared<FrameRemotePicker>(*m_netManager));
    // The start-up sessions' workers may ask their questions at once.
    Bind(zdxEVT_ASK_TO_DELETE, &ZandolinXFrame::OnAskToDelete, this);
    Bind(zdxEVT_ASK_TO_REPLACE_NEW, &ZandolinXFrame::OnAskToReplaceNew, this);
    Bind(zdxEVT_MESSAGE_BOX_THREAD, &ZandolinXFrame::OnMessageBoxThread, this);
    Bind(zdxEVT_GET_PASSWORD, &ZandolinXFrame::OnGetPassword, this);
    m_passwordPrompt = std::make_unique<FramePasswordPrompt>(*this);
    OpenStartupSessions(firstRun, runProfile, commandLine);
    orv::SetRemoteFilesStarting(false);
    if (sessionsOpened)
        sessionsOpened(*this);
    CreateNewSessionOption();
    CreateMenuBar();
    InitToolbarManager();
    CreatePanes();
    if (m_netManager)
        AddRemotePages(*m_netManager);
    FillSavedSessions();
    m_menus->ZDxUpdateAppMenuBar();
    m_notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &ZandolinXFrame::OnNotebookPageChanged, this);
    m_notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &ZandolinXFrame::OnNotebookPageClose, this);
    m_notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSED, [this](wxAuiNotebookEvent& event) {
        event.Skip();
        OnSessionClosed();
    });
    RestoreLayout();
    CreateStatusBarFields();
    ShowActiveSessionStatus();
    BindCommandRows();
    BindRemoteSessionEvents();
    BindRemoteTreeListing();
    Bind(wxEVT_CLOSE_WINDOW, &ZandolinXFrame::OnClose, this);
    Bind(wxEVT_ACTIVATE, &ZandolinXFrame::OnActivate, this);
    BindActivationRecord();
    BindOffCommandKeys(*this, [this](const zdxKeyCommand& command) {
        m_keyCommand = command;
        CallAfter([this] { m_keyCommand.reset(); });
    });
    BindSessionTabs();
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { Close(false); }, kCloseRetryTimerId);
    CZDx_OrvIntegration::SetPageShower(&CZD_TLNotInstalledDlg::ShowModalPage);
    // Right-clicks of the client area and of the panes, which add their state bits.
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        // Path boxes keep their own editing menu.
        if (dynamic_cast<wxTextEntry*>(event.GetEventObject())) {
            event.Skip();
            return;
        }
        const wxPoint at =
            event.GetPosition() == wxDefaultPosition ? wxGetMousePosition() : event.GetPosition();
        ShowContextMenu(*this, ActiveSessionPage(), at, static_cast<unsigned char>(event.GetInt()),
                        false);
    });
}

ZandolinXFrame::~ZandolinXFrame()
{
    // However the window goes, its sessions go first, while it is whole: the events their
    // workers queued reach its status bar. It takes no new session, asks nothing more,
    // and every worker is told to stop before each session waits for its own.
    m_closing = true;
    m_requests.Close();
    if (m_passwordPrompt)
        m_passwordPrompt->Uninstall();
    RemoteFilesShutDown();
    if (m_notebook) {
        for (zdxSessionPage* page : Sessions()) {
            page->SetClosing(true);
            page->RequestStop();
        }
        m_notebook->DeleteAllPages();
    }
    // The base window's destruction still sends size events, and a placing queued
    // before finds no frame.
    Unbind(wxEVT_SIZE, &ZandolinXFrame::OnSizePlaceNewSessionOption, this);
    if (g_instance == this)
        g_instance = nullptr;
    // Menus and items the per-mode rebuilds hold out of the bar go with the bar's.
    if (m_menus)
        m_menus->DeleteMenubars(true);
    m_manager.UnInit();
}

void ZandolinXFrame::CreateMenuBar()
{
    m_menus = std::make_unique<zdxAppMenus>(*this);
    m_menus->InitToolbarAndMenuCommandTables();
    m_menus->LoadCommandsXML();
    const int built = m_menus->CreateMenuBar();
    if (built == 0 && m_menus->MenuBar())
        SetMenuBar(m_menus->MenuBar());
    m_menus->CaptureItemSlots();
    m_menus->FillMenuIndexes();
}

const zdxCommandMap& ZandolinXFrame::MenuCommands() const
{
    return m_menus->Commands().MenuCommands();
}

void ZandolinXFrame::LoadViewMenu()
{
    m_menus->ZDxUpdateAppMenuBar();
}

void ZandolinXFrame::ResetMenuBar()
{
    wxMenuBar* old = GetMenuBar();
    m_menus->DeleteMenubars(true);
    SetMenuBar(nullptr);
    delete old;
    m_menus->InitToolbarAndMenuCommandTables();
    m_menus->LoadCommandsXML();
    if (m_menus->CreateMenuBar() == 0 && m_menus->MenuBar())
        SetMenuBar(m_menus->MenuBar());
    m_menus->CaptureItemSlots();
    m_menus->FillMenuIndexes();
    m_menus->ZDxUpdateAppMenuBar();
}

void ZandolinXFrame::InitToolbarManager()
{
    m_toolbars = std::make_unique<CToolbarManager>(m_menus->Commands().ToolbarCommands());
    m_toolbars->SetFilePath(GetToolConfigXmlPath());
    m_toolbars->SetDockingManager(&m_manager);
    m_toolbars->SetFrame(this);
    m_toolbars->SetDisplayMode(zdConfig::Instance()->m_toolbarMode == 0 ? kTBDisplaySmall
                                                                        : kTBDisplayLarge);
    m_toolbars->LoadToolbars();
    m_toolbars->CreateToolbars();
    m_toolbars->DisplayToolbars();
}

// A session brought to the front offers to reload its files changed while it was
// behind, once the tab strip has finished with the click.
void ZandolinXFrame::OnNotebookPageChanged(wxAuiNotebookEvent& event)
{
    event.Skip();
    if (zdxSessionPage* page = ActiveSessionPage()) {
        ShowSessionOutput(*page);
        // Another session's last word goes with it.
        SetPaneText(zdxCompareWindowOwner::kStatusProgress, page->StatusText());
    }
    ShowActiveSessionStatus();
    m_menus->ZDxUpdateAppMenuBar();
    CallAfter(&ZandolinXFrame::CheckActiveSessionFiles);
}

// The status bar's field widths for the active session's mode, and its status note.
void ZandolinXFrame::ShowActiveSessionStatus()
{
    struct ModeWidths
    {
        int modes[3];
        int widths[5];
    };
    static const ModeWidths kModeWidths[] = {
        {{3, 3, 3}, {-3, 150, 110, 5, 120}},
        {{4, 4, 4}, {-3, 150, 110, 5, 220}},
        {{5, 6, 6}, {-3, 5, -1, 5, 180}},
        {{1, 2, 7}, {-1, 5, 150, 200, 180}},
    };
    static const int kStyles[] = {-1, 0, 0, 0, 0};
    if (m_stopButton)
        m_stopButton->Follow();
    zdxSessionPage* page = ActiveSessionPage();
    if (!m_statusBar || !page)
        return;
    const int mode = page->GetCompareMode();
    for (const ModeWidths& row : kModeWidths)
        if (std::find(std::begin(row.modes), std::end(row.modes), mode) != std::end(row.modes)) {
            std::copy(std::begin(row.widths), std::end(row.widths), m_statusWidths.begin());
            m_statusView->AdjustWidths(mode, m_statusWidths);
            m_statusBar->SetStatusWidths(5, m_statusWidths.data());
            m_statusBar->SetStatusStyles(5, kStyles);
        }
    // The folder modes' note field counts rows, which the next update writes.
    if (!IsFolderMode(mode))
        SetPaneText(STATUS_RANGE, page->StatusNote());
}

// A tab's close button closes its session as the close commands do.
void ZandolinXFrame::OnNotebookPageClose(wxAuiNotebookEvent& event)
{
    auto session = dynamic_cast<zdxSessionPage*>(m_notebook->GetPage(event.GetSelection()));
    if (session && !session->QueryClose()) {
        event.Veto();
        return;
    }
    if (session)
        m_requests.CloseSession(session->SessionId());
    event.Skip();
}

// The last session gone, neither its output nor its status stays; otherwise the
// session now in front gives its short account.
void ZandolinXFrame::OnSessionClosed()
{
    if (m_closing)
        return;
    if (m_notebook->GetPageCount() > 0) {
        if (zdxSessionPage* page = ActiveSessionPage())
            page->RefreshOutputWindow();
        return;
    }
    ClearOutputWindow(false);
    ClearStatusBar();
    ShowNewSessionOption(true);
}

zdxMenuSession ZandolinXFrame::ActiveSession() const
{
    zdxMenuSession session;
    if (const zdxSessionPage* page = ActiveSessionPage()) {
        session.present = true;
        session.mode = page->GetCompareMode();
        if (IsTextMode(session.mode))
            session.activePane = page->ChosenTextPane();
    }
    return session;
}

void ZandolinXFrame::OnTextPaneChosen(wxWindow* window)
{
    if (m_menus && window && window == ActiveSessionPage())
        m_menus->LoadMergeMenu();
}

// The bar starts again from empty texts: the other mode's fields say nothing of this one.
void ZandolinXFrame::OnCompareModeChanged(wxWindow* window)
{
    if (!m_menus || window != ActiveSessionPage())
        return;
    ClearStatusBar();
    ShowActiveSessionStatus();
    m_menus->ZDxUpdateAppMenuBar();
}

std::vector<wxString> ZandolinXFrame::ThemeNames() const
{
    std::vector<wxString> names;
    for (const auto& entry : orvThemes::ThemeLibrary::Get())
        names.push_back(wxString::FromUTF8(entry->name_));
    return names;
}

void ZandolinXFrame::CreatePanes()
{
    // Every pane starts parked on the auto-hide bar of its side, so the sessions get the
    // frame's room until the user pins a pane or a saved layout does.
    wxAuiPaneInfo places = wxAuiPaneInfo()
                               .Name(zdAui::panePlacesSessions)
                               .Caption(_("Places & Sessions"))
                               .Direction(wxAUI_DOCK_LEFT)
                               .BestSize(kPlacesBestSize)
                               .FloatingSize(kPlacesAutoHideSize)
                               .MinSize(wxSize(80, 60))
                               .CloseButton(true)
                               .PinButton(true);
    m_manager.AddPane(CreateWorkspace(), zdAui::AutoHide(places));
    m_manager.SetAutoHideSize(zdAui::panePlacesSessions, kPlacesAutoHideSize);
    CreateSidePanes();
    CreateOutputWindow();
    wxAuiPaneInfo output = wxAuiPaneInfo()
                               .Name(zdAui::paneOutputWindow)
                               .Caption(_("Output Window"))
                               .Direction(wxAUI_DOCK_BOTTOM)
                               // As tall as it slides out: its first lines show.
                               .FloatingSize(wxSize(600, 200))
                               .MinSize(wxSize(80, 60))
                               .CloseButton(true)
                               .PinButton(true);
    m_manager.AddPane(m_output, zdAui::AutoHide(output));
    m_manager.SetAutoHideSize(zdAui::paneOutputWindow, wxSize(600, 200));
    m_manager.Update();
}

void ZandolinXFrame::CreateStatusBarFields()
{
    m_statusBar = new orvThemes::orvStatusBar(0, this, kStatusBarId, wxSTB_SIZEGRIP | wxNO_BORDER);
    m_statusBar->SetFieldsCount(static_cast<int>(m_statusWidths.size()), m_statusWidths.data());
    SetStatusBar(m_statusBar);
    m_stopButton = std::make_unique<StatusStopButton>(
        *m_statusBar, STATUS_PROGRESS, [this] { return ActiveFolderWorkRuns(); },
        [this] {
            if (zdxSessionPage* page = ActiveSessionPage())
                page->IsCompareRunning(true, false);
        });
    m_statusView = std::make_unique<zdxStatusBarView>(*this, *m_statusBar);
}

bool ZandolinXFrame::ActiveFolderWorkRuns()
{
    zdxSessionPage* page = m_closing ? nullptr : ActiveSessionPage();
    return page &&
           ((IsFolderMode(page->GetCompareMode()) && page->IsCompareRunning(false, false)) ||
            page->RemoteTransferRuns() || page->FetchingFiles());
}

void ZandolinXFrame::RemoteFilesNotStarted()
{
    ZDxMessageBox(RemoteStartFailureText().wc_str(), zdxBoxStyle::kOkError);
}

// The window's workers start only once the call that started them returns.
void ZandolinXFrame::OnWorkStarted(wxWindow* window)
{
    CallAfter([this, window] {
        if (m_stopButton && window == ActiveSessionPage())
            m_stopButton->Follow();
    });
}

void ZandolinXFrame::OpenStartupSessions(bool firstRun, bool runProfile,
                                         zdxCommandLineStart commandLine)
{
    const zdConfig* settings = zdConfig::Instance();
    zdxStartupSessionInputs inputs;
    inputs.runProfile = runProfile;
    inputs.reloadPrevious = settings->m_reloadPreviouslySession;
    inputs.firstRun = firstRun;
    inputs.commandLine = commandLine;
    inputs.lastSessions.assign(settings->m_openFilesList.begin(), settings->m_openFilesList.end());
    inputs.keptMode = settings->m_reloadActiveSession;
    const zdxStartupSessionPlan plan = PlanStartupSessions(inputs);
    for (const wxString& text : plan.reopen) {
        zdxSessionPage* page = NewSession(text);
        // Past the session limit the rest stay closed, after one message.
        if (!page)
            break;
        if (plan.reopenedCompare)
            page->StartComparison();
        // The last run's sessions each keep a close button on their tab.
        m_notebook->SetWindowStyleFlag(
            (m_notebook->GetWindowStyleFlag() & ~wxAUI_NB_CLOSE_ON_ACTIVE_TAB) |
            wxAUI_NB_CLOSE_ON_ALL_TABS);
    }
    if (m_notebook->GetPageCount() == 0 && plan.newSessionMode != 0)
        NewSession(plan.newSessionMode);
}

void ZandolinXFrame::PlaceOnScreen(const wxRect& stored)
{
    std::vector<zdxScreenRect> screens;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxDisplay display(i);
        const wxRect area = display.GetClientArea();
        const zdxScreenRect screen{area.x, area.y, area.width, area.height};
        screens.insert(display.IsPrimary() ? screens.begin() : screens.end(), screen);
    }
    if (screens.empty()) {
        SetSize(stored, wxSIZE_AUTO);
        return;
    }
#ifdef __WXGTK__
    // The toolkit's first show waits for the window manager to tell the size of its
    // decorations; the window mapped after that wait loses the place asked for here,
    // and the manager puts it where it likes. Shown at once, the window takes the
    // rectangle for its inside until the decorations are known; a stored one, which
    // held the decorations when it was stored, is then given again. The first start's
    // default size is the inside's.
    m_deferShow = false;
#endif
    const zdxScreenRect place = PlaceMainWindow({stored.x, stored.y, stored.width, stored.height},
                                                kMinimumSize.x, kMinimumSize.y, screens);
    SetSize(place.x, place.y, place.width, place.height, wxSIZE_ALLOW_MINUS_ONE);
#ifdef __WXGTK__
    if (stored.x == -1 && stored.y == -1)
        return;
    m_placed = wxRect(place.x, place.y, place.width, place.height);
    m_placedSince = std::chrono::steady_clock::now();
    Bind(wxEVT_IDLE, &ZandolinXFrame::OnIdleDecorationsKnown, this);
#endif
}

#ifdef __WXGTK__
void ZandolinXFrame::OnIdleDecorationsKnown(wxIdleEvent& event)
{
    event.Skip();
    // Without decorations (no window manager, or one that draws none) there is nothing
    // to correct.
    constexpr auto kGiveUp = std::chrono::seconds(10);
    const DecorSize& decor = m_decorSize;
    const bool known = decor.left || decor.right || decor.top || decor.bottom;
    if (!known && std::chrono::steady_clock::now() - m_placedSince < kGiveUp)
        return;
    Unbind(wxEVT_IDLE, &ZandolinXFrame::OnIdleDecorationsKnown, this);
    if (!known || IsMaximized() || IsIconized() || IsFullScreen() || GetRect() == m_placed)
        return;
    // The toolkit raised the minimum by the decorations where it equalled the size.
    SetMinSize(kMinimumSize);
    SetSize(m_placed);
}
#endif

// Before a saved layout, which keeps the width the user gave the pane.
void ZandolinXFrame::SizePlacesPane()
{
    int tabs = 0;
    if (wxAuiTabArt* art = m_workspace->GetArtProvider()) {
        wxBitmap scratch(1, 1);
        wxMemoryDC dc(scratch);
        dc.SetFont(m_workspace->GetFont());
        for (size_t page = 0; page < m_workspace->GetPageCount(); ++page) {
            int extent = 0;
            tabs += art->GetTabSize(dc, m_workspace, m_workspace->GetPageText(page),
                                    m_workspace->GetPageBitmap(page), true,
                                    wxAUI_BUTTON_STATE_HIDDEN, &extent)
                        .x;
        }
    }
    const int width = PlacesPaneWidth(tabs, m_places->WidestEntry(), GetSize().x);
    m_manager.SetAutoHideSize(zdAui::panePlacesSessions, wxSize(width, kPlacesAutoHideSize.y));
    // Pinned, the pane docks as wide as it slides out: its tabs and filter show whole.
    wxAuiPaneInfo& pane = m_manager.GetPane(zdAui::panePlacesSessions);
    pane.BestSize(std::max(width, kPlacesBestSize.x), kPlacesBestSize.y);
}

void ZandolinXFrame::RestoreLayout()
{
    SetMinSize(kMinimumSize);
    SizePlacesPane();
    const wxString perspective = zdConfig::Instance()->m_framesPerspective;
    std::map<wxString, int> floatingHeights; // each pane's first, as it is made
    const wxAuiPaneInfoArray& panes = m_manager.GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
        floatingHeights[panes[i].name] = panes[i].floating_size.y;
    // A run that ended before it saved its layout leaves none: the default one serves.
    if (perspective.empty() || !m_manager.LoadPerspective(perspective, false)) {
        m_toolbars->UseDefaultStates();
        m_toolbars->DisplayToolbars();
    } else {
        // A floating pane comes back at least as tall as it first floats: its first
        // lines show.
        for (size_t i = 0; i < panes.GetCount(); ++i) {
            wxAuiPaneInfo& pane = panes[i];
            if (pane.IsFloating() && pane.floating_size.y < floatingHeights[pane.name])
                pane.FloatingSize(pane.floating_size.x, floatingHeights[pane.name]);
        }
        m_manager.Update();
    }
    if (m_previewPane)
        m_previewPane->SetAutoHideState(m_previewAutoShow);
}

// A pane floated by the layout is shown before the main window, so the window manager
// did not keep it over the main window: shown again, it is, and a click on the main
// window no longer sends it behind.
void ZandolinXFrame::RaiseFloatingPanes()
{
    const wxAuiPaneInfoArray& panes = m_manager.GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
        if (panes[i].IsFloating() && panes[i].IsShown() && panes[i].frame) {
            wxWindow* floating = panes[i].frame;
            const wxPoint place = floating->GetPosition();
            floating->Hide();
            floating->Show();
            floating->Move(place);
            floating->Raise();
        }
}

void ZandolinXFrame::SaveLayout()
{
    zdConfig* settings = zdConfig::Instance();
    settings->m_framesPerspective = m_manager.SavePerspective();
    if (!IsMaximized() && !IsIconized() && !IsFullScreen())
        settings->m_state = GetRect();
    if (zdxSessionPage* active = ActiveSessionPage())
        settings->m_reloadActiveSession = active->GetCompareMode();
}

zdxSessionPage* ZandolinXFrame::NewSession(int mode)
{
    zdSessionDetails session;
    session.m_nCompareMode = mode;
    // A new session compares with the ignore options the settings name.
    ReadIgnoreOptions(&session.m_stIgnore, true);
    return NewSession(session);
}

zdxSessionPage* ZandolinXFrame::NewSession(const zdSessionDetails& details)
{
    if (!HasRoomForSession())
        return nullptr;
    zdSessionDetails session = details;
    if (session.m_strUUID.empty())
        session.m_strUUID = orv::GenerateUUID();
    return AddSessionPage(new zdxSessionPage(
        m_notebook, this, m_nextSessionId++, session,
        [this](int id) { wxQueueEvent(this, new wxCommandEvent(wxEVT_MENU, id)); },
        [this](const wxString& path) {
            // The setting silences missing files only; a file there but not readable
            // is always said.
            if (wxFileName::Exists(path)) {
                ZDxMessageBox(CannotOpenFileText(path).wc_str(), zdxBoxStyle::kOkError);
                return;
            }
            // Said over the main window once it shows: the command line is read before.
            // Only files come here (a folder side says its own), whatever mode the session
            // was made in before the command line chose its mode.
            CallAfter(
                [this, path] { ReportMissingPath(this, path, zdxFileErrorDialog::KIND_FILE); });
        }));
}

zdxSessionPage* ZandolinXFrame::NewSession(const wxString& sessionString)
{
    if (!HasRoomForSession())
        return nullptr;
    return AddSessionPage(new zdxSessionPage(
        m_notebook, this, m_nextSessionId++, sessionString,
        [this](int id) { wxQueueEvent(this, new wxCommandEvent(wxEVT_MENU, id)); }, {}));
}

bool ZandolinXFrame::OpenComparison(int mode, const wxString (&paths)[3])
{
    zdSessionDetails session;
    session.m_nCompareMode = mode;
    ReadIgnoreOptions(&session.m_stIgnore, true);
    for (int side = 1; side <= session.ObjectCount(); ++side)
        session.SetSidePath(side, paths[side - 1]);
    return OpenComparison(session);
}

bool ZandolinXFrame::OpenComparison(const zdSessionDetails& details)
{
    zdxSessionPage* page = NewSession(details);
    if (page)
        page->StartComparison();
    return page != nullptr;
}

// After the save has ended: a failed write-back is said in a box of its own.
void ZandolinXFrame::FileSaved(const wxString&)
{
    CallAfter([this] {
        for (zdxSessionPage* page : Sessions())
            if (zdxFolderCompareWindow* folders = page->FolderSession())
                folders->WriteBackSavedEntries();
    });
}

// Through the program's menu popper, which tests replace.
void ZandolinXFrame::ShowMenu(wxWindow& window, wxMenu& menu, const wxPoint& at)
{
    ::PopUpMenu(window, menu, at);
}

bool ZandolinXFrame::HasRoomForSession() const
{
    // A session opened while the window goes would outlive it.
    if (m_closing)
        return false;
    if (m_notebook->GetPageCount() < static_cast<size_t>(kMaxSessions))
        return true;
    ZDxMessageBox(_("You have reached the maximum session count.").wc_str(),
                  zdxBoxStyle::kOkInformation, kToolkitCaption);
    return false;
}

zdxSessionPage* ZandolinXFrame::AddSessionPage(zdxSessionPage* page)
{
    m_notebook->AddPage(page, TextWithoutPasswords(page->TabCaption()), true);
    ShowNewSessionOption(false);
    if (m_menus)
        m_menus->ZDxUpdateAppMenuBar();
    return page;
}

zdxPaneMenuOwner* ZandolinXFrame::PaneMenuOwner()
{
    return &PaneContextMenus();
}

void ZandolinXFrame::SetSessionCaption(wxWindow* window, const wxString& caption)
{
    const int page = m_notebook->GetPageIndex(window);
    if (page != wxNOT_FOUND)
        m_notebook->SetPageText(static_cast<size_t>(page), TextWithoutPasswords(caption));
}

zdxSessionPage* ZandolinXFrame::ActiveSessionPage() const
{
    const int page = m_notebook->GetSelection();
    return page == wxNOT_FOUND
               ? nullptr
               : dynamic_cast<zdxSessionPage*>(m_notebook->GetPage(static_cast<size_t>(page)));
}

wxAuiNotebook* ZandolinXFrame::SessionNotebook() const
{
    return m_notebook;
}

std::vector<zdxSessionPage*> ZandolinXFrame::Sessions() const
{
    std::vector<zdxSessionPage*> sessions;
    for (size_t i = 0; i < m_notebook->GetPageCount(); ++i)
        if (auto page = dynamic_cast<zdxSessionPage*>(m_notebook->GetPage(i)))
            sessions.push_back(page);
    return sessions;
}

std::vector<stSessionProp_Instances> ZandolinXFrame::GetAllOpenSessionsProp_Instance()
{
    std::vector<stSessionProp_Instances> records;
    for (zdxSessionPage* page : Sessions()) {
        page->SetSessionGuid(orv::GenerateUUID());
        records.push_back(
            {page->SessionString(), page->Details().m_strUUID, page->Settings().name});
    }
    return records;
}

void ZandolinXFrame::CloseAllButFirstSession()
{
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
    if (!m_statusBar || field < 0 || field >= m_statusBar->GetFieldsCount())
        return;
    m_statusBar->SetStatusText(text, field);
    FitStatusFields();
}

void ZandolinXFrame::FitStatusFields()
{
    // A text starts 5 pixels into its field and keeps a gap before the next; the result
    // also keeps clear of the result picture at the bar's right end.
    constexpr int kTextMargins = 15;
    constexpr int kResultMargins = 16 + 30;
    constexpr int kStopGap = 4;
    if (!m_statusBar || m_statusBar->GetFieldsCount() != kStatusFields ||
        (m_statusView && m_statusView->ShowsProgressLayout()))
        return;
    StatusWidths needs = {};
    for (int field = 0; field < kStatusFields; ++field) {
        const wxString text = m_statusBar->GetStatusText(field);
        if (!text.empty())
            needs[field] = m_statusBar->GetTextExtent(text).GetWidth() +
                           (field == STATUS_RESULT ? kResultMargins : kTextMargins);
    }
    if (m_stopButton && m_stopButton->Button().IsShown())
        needs[zdxCompareWindowOwner::kStatusProgress] +=
            m_stopButton->Button().GetSize().GetWidth() + kStopGap;
    wxRect first, last;
    if (!m_statusBar->GetFieldRect(0, first) || !m_statusBar->GetFieldRect(kStatusFields - 1, last))
        return;
    // The fields fill the bar: one of them always takes a share of it.
    const int bar = last.GetRight() + 1 + first.x;
    const StatusWidths widths = FitStatusWidths(m_statusWidths, needs, bar);
    for (int field = 0; field < kStatusFields; ++field)
        if (m_statusBar->GetStatusWidth(field) != widths[field]) {
            m_statusBar->SetStatusWidths(kStatusFields, widths.data());
            return;
        }
}

void ZandolinXFrame::ClearStatusBar()
{
    if (!m_statusBar)
        return;
    for (int field = 0; field < m_statusBar->GetFieldsCount(); ++field)
        m_statusBar->SetStatusText(wxString(), field);
    m_statusView->Cleared();
}

// Coming back to the program offers to reload files changed meanwhile.
void ZandolinXFrame::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (event.GetActive())
        CheckActiveSessionFiles();
}

// Not while a modal box is up (closing it activates the frame again) or a comparison
// runs. A change already asked about is not asked about again.
void ZandolinXFrame::CheckActiveSessionFiles()
{
    if (m_closing)
        return;
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop && wxTheApp && loop != wxTheApp->GetMainLoop())
        return;
    zdxSessionPage* page = ActiveSessionPage();
    if (page && !page->IsCompareRunning())
        page->CheckActiveSessionDates();
}

void ZandolinXFrame::OnClose(wxCloseEvent& event)
{
    if (!m_closePending) {
        if (!CloseSessionsForExit(event.CanVeto())) {
            event.Veto();
            return;
        }
        m_closePending = true;
    }
    // The remote workers end in their own time; their last events are handled between
    // two passes, while the window they go to is still whole.
    if (!NetShutDown() && event.CanVeto()) {
        m_closeRetry.StartOnce(kCloseRetryMs);
        return;
    }
    m_closeRetry.Stop();
    zdConfig::Instance()->Flush();
    SetPromptsClosing(true);
    m_requests.Close();
    Destroy();
    // On this desktop closing the main window ends the program.
    wxTheApp->ExitMainLoop();
}

bool ZandolinXFrame::CloseSessionsForExit(bool canVeto)
{
    std::vector<zdxClosableSession*> sessions;
    for (zdxSessionPage* page : Sessions())
        sessions.push_back(page);
    const auto open = CloseSessions(sessions);
    if (!open && canVeto)
        return false;
    m_closing = true;
    zdConfig* settings = zdConfig::Instance();
    if (open)
        settings->m_openFilesList = *open;
    StoreSavedSessions(open ? *open : wxArrayString());
    SaveLayout();
    if (m_places)
        m_places->SaveSettings();
    if (m_duplicates)
        m_duplicates->Close();
    orv::SetProgramRemotePicker(nullptr);
    return true;
}

void ZandolinXFrame::OnExit(wxCommandEvent&)
{
    Close(false);
}

// The new-session commands and the compare mode each opens; the new synchronisation
// (30161) is a folder synchronisation command.
void ZandolinXFrame::OnNewSessionCommand(wxCommandEvent& event)
{
    static const std::pair<int, int> kModes[] = {{30055, 3}, {30056, 4}, {30057, 5},
                                                 {30058, 6}, {30059, 1}, {30060, 2}};
    for (const auto& [id, mode] : kModes)
        if (id == event.GetId())
            NewSession(mode);
}

// The commands the active text session carries out itself.
void ZandolinXFrame::OnTextSessionCommand(wxCommandEvent& event)
{
    zdxSessionPage* page = ActiveSessionPage();
    if (!page || !(RunFolderSessionCommand(*page, event.GetId()) ||
                   RunTextSessionCommand(*page, event.GetId()) ||
                   RunBinarySessionCommand(*page, event.GetId())))
        event.Skip();
}

void ZandolinXFrame::OnUpdateTextSessionCommand(wxUpdateUIEvent& event)
{
    zdxSessionPage* page = m_closing ? nullptr : ActiveSessionPage();
    std::optional<zdxCommandState> state;
    if (page)
        state = GetFolderSessionCommandState(*page, event.GetId());
    if (page && !state)
        state = GetTextSessionCommandState(*page, event.GetId());
    if (page && !state)
        state = GetBinarySessionCommandState(*page, event.GetId());
    ApplyCommandState(event, state);
}

// The frame's own command rows.
void ZandolinXFrame::BindCommandRows()
{
    struct Row
    {
        int firstId;
        int lastId;
        void (ZandolinXFrame::*handler)(wxCommandEvent&);
    };
    static const Row kRows[] = {
        {30016, 30016, &ZandolinXFrame::OnExit},
        {wxID_EXIT, wxID_EXIT, &ZandolinXFrame::OnExit},
        {2, 4, &ZandolinXFrame::OnCloseSessionsCommand},
        {30225, 30225, &ZandolinXFrame::OnSecureStoreCommand},
        {30262, 30262, &ZandolinXFrame::OnSecureStoreCommand},
        {30267, 30267, &ZandolinXFrame::OnSecureStoreCommand},
        {30264, 30264, &ZandolinXFrame::OnFindDuplicatesWithFinder},
        {30198, 30198, &ZandolinXFrame::OnFindDuplicates},
        {30777, 30777, &ZandolinXFrame::OnFTPBrowse},
        {30194, 30194, &ZandolinXFrame::OnFTPOpen},
        {30196, 30196, &ZandolinXFrame::OnFTPAccount},
        {30602, 30602, &ZandolinXFrame::OnContextFindDuplicates},
        {30055, 30060, &ZandolinXFrame::OnNewSessionCommand},
        {30197, 30197, &ZandolinXFrame::OnNewSessionPopupCommand},
        {30286, 30286, &ZandolinXFrame::OnChooseManageThemes},
        {30151, 30151, &ZandolinXFrame::OnIndex},
        {30152, 30152, &ZandolinXFrame::OnUserForumsSupport},
        {30192, 30192, &ZandolinXFrame::OnOnlineHelp},
    };
    for (const Row& row : kRows)
        Bind(wxEVT_MENU, row.handler, this, row.firstId, row.lastId);
    Bind(wxEVT_UPDATE_UI, &ZandolinXFrame::OnUpdateDefaultCommand, this, 30001, 30823);
    // Session commands run after the text session's own and before the rows above.
    const auto sessionState = [this](int id) {
        zdxSessionCommandContext context = SessionCommandContextOf(ActiveSessionPage(), m_closing);
        context.sessions = static_cast<int>(m_notebook->GetPageCount());
        return GetSessionCommandState(id, context);
    };
    const auto runSessionCommand = [this](wxCommandEvent& event) {
        if (!RunSessionCommand(*this, ActiveSessionPage(), event))
            event.Skip();
    };
    const auto updateSessionCommand = [sessionState](wxUpdateUIEvent& event) {
        ApplyCommandState(event, sessionState(event.GetId()));
    };
    for (int id : SessionCommandHandlerIds())
        Bind(wxEVT_MENU, runSessionCommand, id);
    for (int id : SessionCommandIds())
        Bind(wxEVT_UPDATE_UI, updateSessionCommand, id);
    // A text session's own commands come before the rows above and their rules.
    const std::vector<int> textIds = TextSessionCommandIds();
    for (int id : textIds) {
        Bind(wxEVT_MENU, &ZandolinXFrame::OnTextSessionCommand, this, id);
        Bind(wxEVT_UPDATE_UI, &ZandolinXFrame::OnUpdateTextSessionCommand, this, id);
    }
    // A folder session's own commands that the text session has none of.
    for (int id : FolderSessionCommandIds()) {
        if (std::find(textIds.begin(), textIds.end(), id) != textIds.end())
            continue;
        Bind(wxEVT_MENU, &ZandolinXFrame::OnTextSessionCommand, this, id);
        Bind(wxEVT_UPDATE_UI, &ZandolinXFrame::OnUpdateTextSessionCommand, this, id);
    }
    // A command the Edit commands did not carry out does nothing: it is no later
    // subsystem's.
    for (int id : EditCommandIds()) {
        Bind(
            wxEVT_MENU,
            [this](wxCommandEvent& event) { RunEditCommand(ActiveSessionPage(), event.GetId()); },
            id);
        Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& event) {
                ApplyCommandState(
                    event, GetEditCommandState(ActiveSessionPage(), event.GetId(), m_closing));
            },
            id);
    }
    BindFindCommands(*this);
    BindBrowserViewCommands(*this);
    BindFileCommands(*this);
    BindPrintCommands(*this);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { RunDeleteFileCommand(ActiveSessionPage(), *this); },
        kDeleteFileCommandId);
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            ApplyCommandState(event, GetDeleteFileCommandState(ActiveSessionPage(), m_closing));
        },
        kDeleteFileCommandId);
    BindViewCommands(*this, [this] { return m_closing; });
    BindFolderFilterCommands();
}

bool ZandolinXFrame::CloseSessionPage(size_t page)
{
    auto session = dynamic_cast<zdxSessionPage*>(m_notebook->GetPage(page));
    if (session && !session->QueryClose())
        return false;
    // Its workers waiting for an answer stop waiting.
    if (session)
        m_requests.CloseSession(session->SessionId());
    m_notebook->DeletePage(page);
    OnSessionClosed();
    return true;
}

// 2: the active session, 3: every session, 4: every session but the active one; each
// is asked first, as closing its tab asks, and a refusal stops there.
void ZandolinXFrame::OnCloseSessionsCommand(wxCommandEvent& event)
{
    const int active = m_notebook->GetSelection();
    if (event.GetId() == 2) {
        if (active != wxNOT_FOUND)
            CloseSessionPage(static_cast<size_t>(active));
        return;
    }
    for (size_t page = m_notebook->GetPageCount(); page-- > 0;) {
        if (event.GetId() == 4 && static_cast<int>(page) == active)
            continue;
        if (!CloseSessionPage(page))
            return;
    }
}

// The secure-delete tool's commands: its information page, or without a compare
// window the dialog that says it is not installed; where it is installed the active
// pane's file is closed and handed to it for encryption or secure storage.
void ZandolinXFrame::OnSecureStoreCommand(wxCommandEvent& event)
{
    FrameSiblingApps apps([this] { return ActiveSessionPage() != nullptr; },
                          [this](int operation) {
                              return RunSecureStore(ActiveSessionPage(), operation,
                                                    m_encryptPrompt);
                          });
    OpenMRX(&apps, FrameSiblingApps::SecureDeleteVariant(event.GetId()));
}

// The maker's file finder is not installed here: its information page says what it is.
void ZandolinXFrame::OnFindDuplicatesWithFinder(wxCommandEvent&)
{
    FrameSiblingApps apps([this] { return ActiveSessionPage() != nullptr; });
    OpenTLX(&apps, 0);
}

void ZandolinXFrame::OnFindDuplicates(wxCommandEvent&)
{
    if (!m_duplicates)
        m_duplicates = std::make_unique<FrameDuplicates>(*this);
    // A folder session offers the folders it shows.
    const zdxSessionPage* page = ActiveSessionPage();
    std::vector<wxString> sides;
    for (int side = 1; side <= 3 && m_places; ++side)
        sides.push_back(m_places->ActivePanePath(side));
    m_duplicates->Show(SessionSearchFolders(page ? page->GetCompareMode() : 0, sides));
}

void ZandolinXFrame::OnFTPBrowse(wxCommandEvent&)
{
    if (!m_netManager) {
        RemoteFilesNotStarted();
        return;
    }
    m_netManager->ShowNetBrowserDialog(this, wxString(), wxString(), false);
}

void ZandolinXFrame::OnFTPOpen(wxCommandEvent& event)
{
    const zdxSessionPage* page = ActiveSessionPage();
    if (!page)
        return;
    if (!m_netManager) {
        RemoteFilesNotStarted();
        return;
    }
    // The pick comes back to the host, which loads it into the window's side: a folder
    // address bar's button names its side (the menu's command gives none), and only
    // that side's button is on.
    const int side = event.GetInt();
    m_netManager->ShowNetOpenDialog(
        this, side >= 1 && side <= 3
                  ? RemoteOpenRequest(page->SessionId(), static_cast<unsigned char>(side),
                                      kFolderAddressBarMode, false, false)
                  : RemoteOpenRequest(page->SessionId(), 0, page->GetCompareMode(), true, false));
}

void ZandolinXFrame::OnContextFindDuplicates(wxCommandEvent&)
{
    zdxSessionPage* page = ActiveSessionPage();
    if (!page)
        return;
    if (!m_duplicates)
        m_duplicates = std::make_unique<FrameDuplicates>(*this);
    m_duplicates->ShowForSelection(*page);
}

zdxUpdateContext ZandolinXFrame::UpdateContext() const
{
    zdxUpdateContext context;
    zdxSessionPage* page = ActiveSessionPage();
    if (!page)
        return context;
    context.hasWindow = true;
    context.closing = m_closing;
    context.busy = page->IsCompareRunning();
    context.mode = page->GetCompareMode();
    context.objectCount = context.mode == 2 || context.mode == 4 ? 3 : 2;
    for (int side = 1; side <= 3; ++side)
        context.loaded[side - 1] = page->SideLoaded(side);
    AddDifferenceSteps(context, *page);
    for (int kind = 0; kind <= 3; ++kind)
        context.printRows[kind] = HasRowsToPrint(*page, kind);
    context.commandsOn = page->ToolsEnabled();
    context.refreshAfterMerge = page->Settings().refreshAfterMerge;
    context.promptOnNewer = page->Settings().promptBeforeReplacingNewer;
    zdxFolderCompareWindow* folders = page->FolderSession();
    if (folders && IsFolderMode(context.mode)) {
        const unsigned presence = folders->MergeRowPresence();
        for (int side = 1; side <= 3; ++side)
            context.folderItemOnSide[side - 1] = (presence & (1u << (side - 1))) != 0;
    }
    CTextModes* modes = IsTextMode(context.mode) ? page->TextController() : nullptr;
    if (modes && !context.busy) {
        context.resultsShown = modes->AllIsHere(1);
        context.activePair = modes->m_nActivePair;
        for (int pane = 1; pane <= 3; ++pane)
            context.textPrint[pane - 1] = context.textPreview[pane - 1] =
                modes->OnUpdatePrintPreview(pane) != 0;
    }
    return context;
}

void ZandolinXFrame::OnUpdateDefaultCommand(wxUpdateUIEvent& event)
{
    ApplyCommandState(event, GetCommandState(event.GetId(), UpdateContext()));
}
