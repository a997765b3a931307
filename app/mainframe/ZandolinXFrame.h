// The program's one main window: the notebook of sessions in the middle, the docked
// panes around it, the status bar, and the place where commands are routed and
// worker threads reach the user. Closing it saves the layout, the window rectangle
// and the open sessions, then ends the program.
#pragma once

#include "mainframe/DisabledBehindDialog.h"
#include "mainframe/OffCommandKeys.h"
#include "mainframe/StartupSessionPlan.h"
#include "mainframe/zdxFrameRequestChannel.h"
#include "mainframe/zdxUpdateContext.h"

#include "Net/manager/AccountLookup.h"
#include "aui/zdAuiManager.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "menus/wx/MenuHost.h"
#include "menus/wx/ToolbarManager.h"
#include "services/zdxEvents.h"
#include "sessions/stSessionProp_Instances.h"
#include "sidepanes/model/SidePaneLinks.h"
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class zdAuiNotebook;
class wxAuiNotebookEvent;
class wxMouseEvent;
class wxBitmap;
class wxCommandEvent;
class wxUpdateUIEvent;
class StatusStopButton;
class zdxStatusBarView;
class wxStatusBar;
class zdSessionDetails;
class zdxSessionPage;
class zdxAppMenus;
class CCharsWidths;
class PathHistories;
class OUTWINSTRUCT;
class wxContextMenuEvent;
class zdxOutputWindow;
namespace orv {
class NetManager;
class NetRemoteFiles;
class NetWindowPrompts;
} // namespace orv
class wxGenericStaticBitmap;
class zdxEmptyAreaTheme;
class zdxNewSessionBanner;
class zdxFrameSessionTree;
class zdxSessionTree;
class zdxSessionTreeCtrl;
namespace orvThemes {
class orvAuiNotebook;
class xeManageThemesFrameZDX;
} // namespace orvThemes

class FramePasswordPrompt;
class RemoteTreeFills;
class wxTreeCtrl;
class wxTreeItemId;
class FramePlaces;
class FrameDuplicates;
class FilePreviewNB;
class LegendAndFiltersNB;
class zdxSidePaneSessionOf;

class ZandolinXFrame : public wxFrame,
                       public zdxMenuHost,
                       public zdxToolbarHost,
                       public zdxCompareWindowOwner,
                       public zdxSidePaneFrame
{
public:
    // The most sessions open at once.
    static constexpr int kMaxSessions = 10;
    // The fields of the status bar.
    enum StatusField
    {
        STATUS_PROGRESS = 0,
        STATUS_SPACER = 1,
        STATUS_POSITION = 2,
        STATUS_RANGE = 3,
        STATUS_RESULT = 4
    };

    // Called once the startup sessions are open, before the menus, toolbars and panes
    // are built, so a comparison it starts runs while they are.
    using SessionsOpened = std::function<void(ZandolinXFrame&)>;

    // Puts the floating panes over the main window, which the layout restores first.
    void RaiseFloatingPanes();

    // Builds the frame with its panes and opens the sessions of the last exit or a
    // first session, as the command line allows; null when it could not be made.
    static ZandolinXFrame*
    GetInstance(bool create, bool firstRun, bool runProfile,
                zdxCommandLineStart commandLine = zdxCommandLineStart::kNothing,
                const SessionsOpened& sessionsOpened = {});
    ~ZandolinXFrame() override;
    // While another window is the active one, the compare commands stay off behind a
    // dialog and its clipboard keys and Close are its own (InactiveFrameRoute.h).
    bool ProcessEvent(wxEvent& event) override;

    // A new session tab of the mode; null with the message at the session limit.
    zdxSessionPage* NewSession(int mode);
    zdxSessionPage* NewSession(const zdSessionDetails& session);
    // The session a saved session string describes.
    zdxSessionPage* NewSession(const wxString& sessionString);
    zdxSessionPage* ActiveSessionPage() const;
    std::vector<zdxSessionPage*> Sessions() const;
    // One record per open session for saving them all as a group: each session goes
    // on under a new GUID, and its record's string carries that same GUID.
    std::vector<stSessionProp_Instances> GetAllOpenSessionsProp_Instance();
    // Deletes every tab but the first, last first.
    void CloseAllButFirstSession();
    // Every session through its own close, last first; false when one stayed open.
    bool CloseAllSessionPages();
    void SetSessionTabBitmap(zdxSessionPage* page, const wxBitmap& bitmap);
    // The "Session" page of "Places & Sessions".
    zdxSessionTreeCtrl* SavedSessionTree() const { return m_sessionTree; }
    // The saved sessions as the tree holds them go to the settings file at once, when
    // they changed: the tree's commands tell the user they are saved.
    void WriteSavedSessions();
    // What the session commands ask of that tree.
    zdxSessionTree& SavedSessions();
    orvThemes::orvAuiNotebook* Workspace() const { return m_workspace; }
    // The notebook of the session tabs.
    wxAuiNotebook* SessionNotebook() const;

    // Any thread but the user-interface thread: see zdxFrameRequestChannel.
    int ZDX_SendMessage(int code, stSendMessageParams* block);
    zdxFrameRequestChannel& Requests() { return m_requests; }

    void SetPaneText(int field, const wxString& text);
    // The status bar as the active session's mode lays it out, with its summary.
    void ShowActiveSessionStatus();
    // The mode's field widths fitted to the texts the fields show now, so that each shows
    // whole where the bar has room for it; the progress layout keeps its own widths.
    void FitStatusFields();
    void ClearStatusBar();
    zdAuiManager& DockManager() { return m_manager; }
    // Places & Sessions on its Session page, slid out when it is auto-hidden: where the
    // name of a new group is typed.
    void ShowSessionTree();

    // The menu command map (id name to command text form) the menus and toolbars use.
    const zdxCommandMap& MenuCommands() const;
    // Rebuilds the View menu with its Toolbars submenu after the toolbars changed.
    void LoadViewMenu();
    // Builds the menu bar again from the menu and commands files (after the menu
    // configuration wrote them); the old bar goes.
    void ResetMenuBar();

    zdxMenuSession ActiveSession() const override;
    CToolbarManager* ToolbarManager() override { return m_toolbars.get(); }
    zdAuiManager* DockingManager() override { return &m_manager; }
    std::vector<wxString> ThemeNames() const override;
    wxWindow* AcceleratorWindow() override { return this; }
    wxWindow* ToolbarParent() override { return this; }
    void SetMainAuiToolBar(wxAuiToolBar* toolbar) override { m_mainToolbar = toolbar; }
    // The View menu's icon-size items take their checks from the toolbars' mode through
    // the update rules: there is nothing to rebuild.
    void UpdateToolbarMenu() override {}

    // zdxCompareWindowOwner: the session windows' status field, tab captions and the
    // path histories they share.
    using wxFrame::SetStatusText;
    void SetStatusText(int field, const wxString& text) override { SetPaneText(field, text); }
    void ShowProgress(wxWindow* window, const stProgressShown& progress) override;
    void SetSessionCaption(wxWindow* window, const wxString& caption) override;
    bool ShowRemoteSaveAs(wxWindow* window, int pane, const wxString& localPath,
                          const wxString& remotePath, const wxString& name,
                          const wxString& accountId) override;
    void WriteToOutput(const wxString& text) override { WriteToOutput(text, nullptr, false); }
    // Appends to the current output list, bringing its pane back when it was hidden
    // and "Always Display Output Window" is on; noSeparator as zdxListBox::Write.
    void WriteToOutput(const wxString& text, OUTWINSTRUCT* record, bool noSeparator);
    // Marks the active session's (or every session's) output as cleared and empties
    // the list; whether rows remain.
    bool ClearOutputWindow(bool allSessions);
    // The rows of the output window on the clipboard, each ended by CR LF.
    void OnOutputWinCopy();
    zdxOutputWindow* OutputWindow() const { return m_output; }
    // The manager's remote tree as the workspace page "Remote" (unless remote files are
    // locked, or "Display FTP accounts in File View" is off) and its transfer queue as
    // the output window's last page, in place of the pages that say remote files are
    // not available.
    void AddRemotePages(orv::NetManager& manager);
    // Shows or takes away the remote tree's workspace page; the tree stays as it is.
    void ShowRemotePage(bool shown);
    // The remote files: the manager with the account store the settings name, its
    // windows and themed controls, and the sessions' remote files over it; false when
    // the accounts could not be loaded (the manager stays, without them). The remote
    // pages come with the panes (AddRemotePages).
    bool NetInit();
    // Where the settings in force keep the remote accounts (ProgramAccountStore.h).
    wxString CreateAccountStoreDescriptor() const;
    // Moves the remote-files manager to that store when it keeps them elsewhere (the
    // user is asked what to do with the accounts in use); true when it moved.
    bool ChangeAccountStore();
    // Saves changed accounts, closes the remote dialogs and stops the workers, once;
    // true once every worker has ended (asked again on each pass of the close).
    bool NetShutDown();
    // The sessions' remote files go before the manager: their waiting requests answer.
    void RemoteFilesShutDown();
    // The library's log lines, and the reasons failed operations give, to the output
    // window while "FTPShowFTPLog" is on.
    void OnNetLogging(orvCommandEvent& event);
    void OnNetProtocolAnswer(orvCommandEvent& event);
    // Re-themes every themed window and repaints the whole frame: the docking, toolbar
    // and tab arts draw from their new bundles only when their windows paint.
    void ApplyNewTheme();
    // The theme manager window while it exists; null before the first Manage Themes.
    orvThemes::xeManageThemesFrameZDX* ThemeManager() const { return m_themeManager.get(); }
    PathHistories* Histories() override { return m_histories.get(); }
    // The application's character widths, which it keeps for the frame's lifetime.
    void SetCharWidths(CCharsWidths* widths) { m_charWidths = widths; }
    CCharsWidths* CharWidths() override { return m_charWidths; }
    zdxPaneMenuOwner* PaneMenuOwner() override;
    void OnTextPaneChosen(wxWindow* window) override;
    void OnCompareModeChanged(wxWindow* window) override;
    bool OpenComparison(int mode, const wxString (&paths)[3]) override;
    bool OpenComparison(const zdSessionDetails& details) override;
    void PreviewFile(const wxString& path) override;
    bool PreviewShows() override;
    void FileSaved(const wxString& path) override;
    void ShowMenu(wxWindow& window, wxMenu& menu, const wxPoint& at) override;
    void OnWorkStarted(wxWindow* window) override;
    // The progress field's Stop of the active session's folder work.
    StatusStopButton& StopButton() const { return *m_stopButton; }

    // The empty notebook's "New Session" picture and banner, centred while show and
    // there is room; the last show is kept for re-placing them after a resize. They are
    // made when first shown: null until then.
    void ShowNewSessionOption(bool show);
    bool NewSessionOptionShown() const { return m_newSessionOptionShown; }
    wxWindow* NewSessionPicture() const;
    wxWindow* NewSessionBanner() const;
    // The six compare modes at the mouse pointer.
    void ShowNewSessionPopup();
    // The "Places & Sessions" pane's explorer and Places list.
    FramePlaces* Places() const { return m_places.get(); }
    // The Find Duplicates window's keeper.
    FrameDuplicates* Duplicates() const { return m_duplicates.get(); }
    // Null when the remote files could not be started.
    const orv::NetManager* RemoteManager() const { return m_netManager.get(); }
    orv::NetManager* RemoteManager() { return m_netManager.get(); }
    // Lists the remote folder of item's data (path, and account id in its name slot)
    // into item's children on a loader thread and returns at once; the children come
    // when the server has answered, and a failed listing leaves none. False without a
    // tree, a valid item, the folder explorer or the remote files, or when the loader
    // could not start; true, listing nothing, for an item without a path or account.
    bool ListDirToSMFTP(wxTreeCtrl* tree, const wxTreeItemId& item);
    // Listings started by ListDirToSMFTP whose answer has not been handled yet.
    std::size_t RemoteTreeListingsRunning() const;

    // The side panes, made once with the frame.
    LegendAndFiltersNB* LegendPane() const { return m_legendPane; }
    FilePreviewNB* PreviewPane() const { return m_previewPane; }
    // zdxSidePaneFrame: the active compare window as the panes read it.
    zdxSidePaneSession* ActiveSidePaneSession() override;
    bool CanChangeIgnore() const override;
    void PostViewCommand(int commandId) override;
    void ToggleFolderShowItemState(int bits) override;
    void SetFilePreviewAutoHide(bool show) override;
    void HideFilePreviewPane() override;
    bool GetFilePreviewAutoHide() const { return m_previewAutoShow; }
    // Toggles hide filter bits of the active folder session (or the application-wide
    // filter without one); refreshes the folder view and the legend as asked.
    void ChangeFMSFiltering(int bits, bool refreshView, bool refreshLegend);
    // The hide commands' state: enabled in an idle 2-way or 3-way folder session, with
    // checked set when every bit is in its hide filter.
    bool GetFMSFilteringState(int bits, int& checked);
    void UpdateFolderLegend();
    // The theme's colours and fonts into both panes.
    void UpdateLAFPreviewColorsAndFonts();
    // Shows a file in the preview, sliding the pane out when "Show Automatically" is
    // on and show asks for it or the pane sits on its bar; null clears the preview.
    void SetPreviewText(const wchar_t* path, bool show);

private:
    // The preview pane stands out beside the windows, not parked on its bar.
    static bool PreviewPaneOut(wxAuiPaneInfo& pane);
    ZandolinXFrame(bool firstRun, bool runProfile, zdxCommandLineStart commandLine,
                   const SessionsOpened& sessionsOpened);

    void CreateMenuBar();
    void BindFolderFilterCommands();
    void InitToolbarManager();
    void OnNotebookPageChanged(wxAuiNotebookEvent& event);
    void OnNotebookPageClose(wxAuiNotebookEvent& event);
    // The tabs' right-click menus and double click (ZandolinXFrameTabs.cpp).
    void BindSessionTabs();
    void OnSessionTabRightUp(wxAuiNotebookEvent& event);
    void OnSessionStripRightUp(wxAuiNotebookEvent& event);
    void OnSessionTabDoubleClick(wxAuiNotebookEvent& event);
    // Keeps m_frameActive from every activation of the frame.
    void BindActivationRecord();
    bool AnswerUpdateInFront(wxUpdateUIEvent& event);
    void TickKeyCommand(wxCommandEvent& event) const;
    void OnSessionClosed();
    void CreatePanes();
    void CreateSidePanes();
    void CreateOutputWindow();
    void OnOutputWinRClick(wxContextMenuEvent& event);
    void OnOutputWindowCommand(wxCommandEvent& event);
    void ToggleOutputWindow();
    void ShowSessionOutput(zdxSessionPage& page);
    void OnChooseManageThemes(wxCommandEvent& event);
    void CreateStatusBarFields();
    void CreateNewSessionOption();
    void MakeNewSessionOption();
    void OnSizePlaceNewSessionOption(wxSizeEvent& event);
    // The active session is a folder session whose comparison or job runs, or its files
    // are being fetched.
    bool ActiveFolderWorkRuns();
    void OpenStartupSessions(bool firstRun, bool runProfile, zdxCommandLineStart commandLine);
    // The stored rectangle where it still lies on a screen, else centred on the main one.
    void PlaceOnScreen(const wxRect& stored);
#ifdef __WXGTK__
    void OnIdleDecorationsKnown(wxIdleEvent& event);
    wxRect m_placed; // the rectangle of PlaceOnScreen, decorations included
    std::chrono::steady_clock::time_point m_placedSince; // when it was asked for
#endif
    void RestoreLayout();
    // The Places & Sessions pane slides out wide enough for its tabs and entries.
    void SizePlacesPane();
    void SaveLayout();

    void OnClose(wxCloseEvent& event);
    // The close's first pass: false when a session stays open and the close may be refused.
    bool CloseSessionsForExit(bool canVeto);
    void OnActivate(wxActivateEvent& event);
    // Offers to reload the active session's files changed on disk meanwhile.
    void CheckActiveSessionFiles();
    void OnExit(wxCommandEvent& event);
    // The help book's first page, and the product's online help and forum pages.
    void OnIndex(wxCommandEvent& event);
    void OnOnlineHelp(wxCommandEvent& event);
    void OnUserForumsSupport(wxCommandEvent& event);
    void DisplayHelpTopic();
    void OnNewSessionCommand(wxCommandEvent& event);
    void OnNewSessionPopupCommand(wxCommandEvent& event);
    void OnTextSessionCommand(wxCommandEvent& event);
    void OnUpdateTextSessionCommand(wxUpdateUIEvent& event);
    void OnCloseSessionsCommand(wxCommandEvent& event);
    void OnSecureStoreCommand(wxCommandEvent& event);
    void OnFindDuplicatesWithFinder(wxCommandEvent& event);
    void OnFindDuplicates(wxCommandEvent& event);
    // File > FTP > Browse...: the two-pane remote browser.
    void OnFTPBrowse(wxCommandEvent& event);
    // File > Open FTP File...: the remote file dialog for the active comparison.
    void OnFTPOpen(wxCommandEvent& event);
    void OnFTPAccount(wxCommandEvent& event);
    static void RemoteFilesNotStarted();
    // Remote files of the comparisons (ZandolinXFrameRemoteSessions.cpp).
    void BindRemoteSessionEvents();
    void OnRemotePick(orvCommandEvent& event);
    void OnRemoteSaveAnswer(orvCommandEvent& event);
    // The remote tree's "Load into the First Frame" ... "Load in new 3-way Session".
    void OnNetMenuEvent(orvCommandEvent& event);
    // File > Save FTP File As...: a text session's files to a server, a folder
    // session's upload dialog.
    void OnFTPSave(wxCommandEvent& event);
    // zdxEVT_LOAD_FTP_LIST: ListDirToSMFTP for the stFTPTreeItem it carries.
    void BindRemoteTreeListing();
    void OnLoadFTPDir(orvCommandEvent& event);
    void OnContextFindDuplicates(wxCommandEvent& event);
    void OnUpdateDefaultCommand(wxUpdateUIEvent& event);
    zdxUpdateContext UpdateContext() const;
    // Closes the page after its session agreed; false when it refused.
    bool CloseSessionPage(size_t page);
    // The "Places & Sessions" pane: the workspace notebook of places, the saved-session
    // tree and remote files, in a panel of its own so that the sessions' notebook stays
    // the frame's only notebook child.
    wxWindow* CreateWorkspace();
    void FillSavedSessions();
    // "Last Sessions" from the sessions open at close, then the tree into the settings
    // when it was filled from them.
    void StoreSavedSessions(const wxArrayString& open);
    // Puts a new session into the notebook; null with the message at the limit.
    bool HasRoomForSession() const;
    zdxSessionPage* AddSessionPage(zdxSessionPage* page);
    void OnAskToDelete(orvCommandEvent& event);
    void OnAskToReplaceNew(orvCommandEvent& event);
    void OnMessageBoxThread(orvCommandEvent& event);
    void OnGetPassword(orvCommandEvent& event);
    void BindCommandRows();

    zdAuiManager m_manager;
    zdAuiNotebook* m_notebook = nullptr;
    std::unique_ptr<zdxAppMenus> m_menus;
    std::unique_ptr<CToolbarManager> m_toolbars;
    std::unique_ptr<PathHistories> m_histories;
    wxAuiToolBar* m_mainToolbar = nullptr; // not owned
    wxStatusBar* m_statusBar = nullptr;
    std::unique_ptr<StatusStopButton> m_stopButton;
    std::unique_ptr<zdxStatusBarView> m_statusView;
    // The status fields' widths the active session's mode gives.
    std::array<int, 5> m_statusWidths = {-3, 5, -1, -1, -1};
    zdxOutputWindow* m_output = nullptr; // the docking manager's pane
    // A child window: it goes with the frame, or earlier when the frame remakes it.
    wxWeakRef<orvThemes::xeManageThemesFrameZDX> m_themeManager;
    wxGenericStaticBitmap* m_newSessionPicture = nullptr;
    zdxNewSessionBanner* m_newSessionBanner = nullptr;
    std::unique_ptr<zdxEmptyAreaTheme> m_emptyAreaTheme; // the start page's ground
    bool m_newSessionOptionShown = false;
    wxTimer m_closeRetry; // the next pass of a close waiting for the remote workers
    zdxFrameRequestChannel m_requests;
    CCharsWidths* m_charWidths = nullptr;
    // After the requests: it goes first, once the sessions and their workers are gone.
    std::unique_ptr<FramePasswordPrompt> m_passwordPrompt;
    std::unique_ptr<FramePlaces> m_places;
    std::unique_ptr<FrameDuplicates> m_duplicates;
    // The notice before a file goes to the secure-delete tool: the setting's word at the
    // start, then this run's own (zdxPromptState).
    unsigned m_encryptPrompt = 1;
    // Answers the workers' password and host-key questions; outlives the manager.
    std::unique_ptr<orv::NetWindowPrompts> m_netPrompts;
    // The remote files, made by the remote-files start-up; null until then.
    std::unique_ptr<orv::NetManager> m_netManager;
    // Asks which account serves a remote folder side when several do; outlives the
    // remote files that use it.
    std::unique_ptr<orv::AccountChooser> m_accountChooser;
    // The sessions' way to the manager, the program's remote files while it lives.
    std::shared_ptr<orv::NetRemoteFiles> m_remoteFiles;
    std::unique_ptr<RemoteTreeFills> m_remoteTreeFills;
    std::unique_ptr<zdxFrameSessionTree> m_savedSessions;
    zdxSessionTreeCtrl* m_sessionTree = nullptr; // a page of m_workspace
    // While the tree is filled from the settings, it holds nothing new to write.
    bool m_fillingSavedSessions = false;
    orvThemes::orvAuiNotebook* m_workspace = nullptr; // the docking manager's pane
    bool m_closing = false;
    std::optional<zdxKeyCommand> m_keyCommand; // a key of the accelerator table sends it
    bool m_frameActive = false; // as the last activation event said; clear until the first
    zdxDisabledBehindDialog m_disabledBehindDialog;
    bool m_closePending = false; // the sessions are closed; waiting for the remote workers
    int m_nextSessionId = 1;
    LegendAndFiltersNB* m_legendPane = nullptr; // docking manager's panes
    FilePreviewNB* m_previewPane = nullptr;
    bool m_previewAutoShow = false;
    std::unique_ptr<zdxSidePaneSessionOf> m_sidePaneSession;

    friend struct FrameCommandRow;
};
