// The document window of one compare session, one tab of the main frame's notebook.
// It holds the session's settings and its text controller, lays out the panes of
// the current mode (text panes with their headers and path boxes, or the binary and
// folder layouts), answers the controller as its host, routes the worker's stage and
// completion events, shows a finished comparison (summary in the status bar, the
// first difference selected), keeps the tab caption and writes the session string.
// Closing stops a running comparison and waits for its worker before the window
// goes, and asks about unsaved merges through the prompt service. Its own background
// is the theme's dockable-window colour, as a document frame's, and follows theme
// changes.
//
// The binary layout hosts the two binary panes, whose session zdxBinaryCompareWindow
// runs; the folder layout holds each side's address bar and pane (zdxFolderPanes), whose
// views the folder session makes, and the sashes. User-interface thread only, except
// what TextSessionHost says.
//
// Member names, and the names other descriptions of this window use for them:
//   m_headers[0..2]  m_pTextFrame1..3 (pane headers with path boxes)
//   m_views          the text panes m_pList1..3 (through CTextPaneGroup)
//   m_links[0..1]    m_pRelPaneLeft, m_pRelPaneRight (ids 12023, 12024)
//   m_maps[0..1]     the scaled difference maps of pairs 1-2 and 2-3
//   m_strips[0..1]   the scrollable map strips of pairs 1-2 and 2-3 (ids 11028, 11029)
//   m_mergeButtons   m_pMergeBtn[8] (ids 1148-1155, inside the link panes)
//   m_paneBars[0..2] the panes' horizontal scroll bars (ids 1410-1412)
//   m_activeLines    the upper and lower active-line panes (11026, 11027), bar 1413
//   m_goBars[0..1]   the Go toolbars m_pGoBarText1..2 (tool 11205)
//   m_binaryGoBar    m_pGoBarBinary
//   m_settings       the session record's stored options (m_pSession)
//   m_modes          the session's current text controller (m_pTextModes)
#pragma once

#include "Net/manager/RemoteFiles.h"
#include "ORVThemes/ThemePropertyAuiMDIChildFrame.h"
#include "ORVThemes/wx/ThemedWindowOf.h"
#include "comparewindow/model/CaretStep.h"
#include "comparewindow/model/FileChangeCheck.h"
#include "comparewindow/model/RemoteOperations.h"
#include "comparewindow/model/RowCaretColumn.h"
#include "comparewindow/model/SessionFolderOptions.h"
#include "comparewindow/model/SessionScratch.h"
#include "comparewindow/model/TextReportSession.h"
#include "comparewindow/model/TextSessionHost.h"
#include "comparewindow/model/UrlDownload.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "comparewindow/zdxReportPathChooser.h"
#include "comparewindow/zdxSaveAsChooser.h"
#include "comparewindow/zdxTextCompareFrm.h"
#include "reports/ReportWriter.h"
#include "sessions/stSessionSettings.h"
#include "textcompare/zdxTextLoadHost.h"
#include "textview/zdxRowKeyOwner.h"

#include <wx/panel.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class CListCtrlText3Ex;
class PaneEditing;
class zdxEditSelection;
class CRelPane;
class CScaleDiffMap;
class CMapStrip;
class CActiveLinePane;
class CZDButtonEx;
class ZDScrollBar;
class CTextModes;
class CTextPaneGroup;
class orvCommandEvent;
class wxBoxSizer;
class wxMenu;
class wxSizer;
class wxButton;
class wxCheckBox;
class wxStaticText;
class zdxBinaryCompareFrm;
class zdxFolderCompareWindow;
class zdxFolderPanes;
class zdxSyncBar;
class DirTreeFrame;
class zdxDirAddressBar;
class zdxBinaryCompareWindow;
class zdxComboBox;
class zdxAuiToolBar;
class zdxCompareWindowOwner;
class zdxClipboard;
class zdxDropTarget;
struct stPaneLimits;
struct zdSessionDetails;
class zdxCompareLayoutView;
class zdxPaneWebView;
class zdxCompareMergeHost;
class zdxCompareNavigation;
namespace textview {
struct RowContent;
}

struct stFTPResponse;

class zdMDIChildFrame
    : public orvThemes::ThemedWindowOf<wxPanel, orvThemes::ThemePropertyAuiMDIChildFrame>,
      public TextSessionHost,
      public zdxTextLoadHost,
      public zdxRowKeyOwner
{
public:
    // The Go tool and the strips between the text panes.
    static constexpr int kGoId = 11205;
    static constexpr int kLinkPaneIds[2] = {12023, 12024};

    // A new session of mode; the paths of panes 1 to 3 given (empty: none); or the
    // session a saved session string describes.
    zdMDIChildFrame(wxWindow* parent, zdxCompareWindowOwner* owner, int mode);
    zdMDIChildFrame(wxWindow* parent, zdxCompareWindowOwner* owner, int mode,
                    const wxString (&paths)[3]);
    zdMDIChildFrame(wxWindow* parent, zdxCompareWindowOwner* owner, const wxString& session);
    // The session the command line or the main frame set up.
    zdMDIChildFrame(wxWindow* parent, zdxCompareWindowOwner* owner,
                    const zdSessionDetails& details);
    ~zdMDIChildFrame() override;

    void ApplyTheme() override;

    // Bookmarks follow their lines through merges and their undo.
    void LinesMerged(const stUndoRedoData& record) override;
    void ResultUpdated() override;
    void ChopMergedBlock(int pair) override;
    void LinesEdited() override;
    bool UndoItemFromList() override;

    // --- modes and layouts
    // Switches the open window to another mode (its layouts are kept); a session page
    // also keeps the mode in its record. Between the text and binary modes the panes keep
    // the session's files. Changes a text pane holds unsaved are offered for saving
    // first; a cancel keeps the mode.
    virtual void SwitchCompareMode(int mode);
    // " Sync Folders": a 2-way folder session becomes a synchronisation (on) or a
    // comparison again; a result it showed is compared again in the new mode.
    void SwitchSynchronisation(bool on);
    bool GetVerticalMode() const;
    void ViewVertical(bool vertical);
    // Gives pane most of the room, or evens the panes out again.
    void MaximizeFrame(int pane, bool restore);
    // The pane 1 to 3 that has the room, 0 while the panes share it.
    int MaximisedPane() const { return m_maximisedPane; }

    // --- panes
    // A path for pane 1 to 3 (typed, chosen, dropped or given): in the text modes the
    // file is loaded into the pane; its path enters the pane's history.
    bool SetPanePath(int pane, const wxString& path);
    // The panes' paths cannot be compared as given, for reason: it is said in place of
    // the fetch of the text panes' server files that their paths began, or at once;
    // nothing is compared until Go or Refresh.
    void RefuseStart(const wxString& reason);
    // Folder modes: every folder pane lets its folder go; its box empties (its history
    // stays).
    void CloseFolders();
    // A path the user gives a pane: loaded once the unsaved merges and edits are saved
    // or let go; when the user cancels, the pane and its box keep what they had.
    bool LoadUserPath(int pane, const wxString& path);
    // A path typed or chosen in a pane's box: the file a text pane already holds loads
    // nothing (true); another path goes the way of LoadUserPath.
    bool LoadTypedPath(int pane, const wxString& path);
    // Text modes: the header's Open and File > Open First to Third. Unsaved merges and
    // edits are settled, then the open dialog asks for the pane's file, starting where
    // the "Browse Folder Path to be used" choice says; 1 when a file was loaded.
    int OpenPaneFile(int pane);
    // A file given to a side in a folder mode: the user is asked whether to compare it
    // as a file instead; true when the window goes on to switch (once the caller's
    // event is over). The folder session stays as it was on No, and while its
    // comparison or job runs, without asking.
    bool LoadFileFromDMW(const wxString& path, int side);
    // Before the panes' files are read again: unsaved merges and edits are saved or let
    // go (true), or the user cancels (false).
    bool SettleUnsavedChanges();
    wxString GetTextFile(int pane) const;
    // The path pane 1 to 3 shows as the person sees it: a server's file or folder by its
    // written address, never the local copy a server's file is read from; empty when the
    // pane shows none or does not exist.
    wxString ShownPanePath(int pane) const;
    // Go: starts the comparison of the panes.
    void OnGo();
    // The paths typed into the panes' boxes and not entered are taken as Enter takes
    // them, so that Go and Refresh compare what the boxes show; false when one left its
    // pane without a file or folder.
    bool TakeTypedPaths();
    // Text and binary modes: the panes' files are read again and compared, once unsaved
    // merges are saved or let go; a server's file that never arrived is fetched again.
    void RefreshSession();
    // Swaps the files of two panes (with their histories) and compares again.
    bool SwapPanes(int first, int second);
    // The merge buttons' icons and which are shown, for the mode, layout and merge style.
    void SetSplitButtonIcons();
    // The text pane that was active before a click made another one active; 0 before.
    int PreviousTextPane() const { return m_previousTextPane; }
    // The text pane last clicked (1-3), 0 before the first click: the pane whose pair
    // the Merge menu's block merges name.
    int ChosenTextPane() const { return m_chosenTextPane; }
    // The code-page menu of a pane, and choosing its item id. The menu's encodings carry
    // their pictures; Lock encoding is ticked for a locked pane.
    static std::unique_ptr<wxMenu> NewCodePageMenu(bool locked);
    void ShowCodeMenu(int pane);
    // Tab in pane's path box: on to the next pane's box, or to Go after the last one.
    void SetTextFocus(int pane);
    void SetBinFocus(int pane);
    // A path dropped on a text pane, its header or its box: a remote address or a file
    // is loaded; anything else is refused with a warning and changes nothing.
    void LoadDroppedFile(int pane, const wxString& path);
    void ForgetShownComparison();
    void OnCodePageItem(int pane, int id);

    // --- saving and merging (zdMDIChildFrameSaving.cpp)
    // Saves the merged and edited panes (remote 1: to a server).
    void MSave(int remote);
    // Accepts every difference of the active pair from its left (1) or right (0) pane;
    // the merge's result, 0 when nothing was done.
    int AcceptAll(int fromLeft);
    // Replaces the save dialog of the panes.
    void SetSaveAsChooser(std::unique_ptr<zdxSaveAsChooser> chooser);

    // --- reports (zdMDIChildFrameReports.cpp)
    // The session as the summary and the report writers read it.
    TextReportSession ReportSession();
    // The text or folder session the summary and the report read.
    std::unique_ptr<zdxReportSession> ResultReport();
    // The difference summary (with the name lines when withNames); code: the
    // comparison worker's result.
    wxString GetDiffInfoString(bool withNames, int code);
    // The short account the output window shows when the session becomes active again.
    wxString ShowDiffInfo();
    void RefreshOutputWindow();
    bool SummaryFollowsComparison();
    // "Save Result...": asks for the file and writes the report of reportType there,
    // showing a failure (or characters ISO 8859-1 lacks) in a box; nothing while a
    // comparison runs or when the dialog is cancelled.
    void SaveResult(unsigned reportType);
    // Writes the report to path (appending with the window's append flag; a failed
    // append clears it) and says what happened; shows nothing.
    stReportOutcome SaveResToFile(const wxString& path, unsigned reportType, int noHeaderFooter);
    void SetAppendReport(bool append) { m_appendReport = append; }
    bool AppendReport() const { return m_appendReport; }
    // Writes a report as the request says, with the given settings; shows nothing. The
    // thread that writes a report for the window calls it.
    stReportOutcome WriteReport(const stReportRequest& request, const stReportSettings& settings);
    // A report thread for the window: marked running (busy cursor, user-interface
    // thread), and ended from the thread, which hands the window's ready state back to
    // the user-interface thread. A closing window waits while one runs.
    void BeginReportThread();
    void EndReportThread();
    bool ReportThreadRunning() const { return m_reportThreads.load() > 0; }
    // Replaces the save dialog of "Save Result...".
    void SetReportPathChooser(std::unique_ptr<zdxReportPathChooser> chooser);

    // --- editing the text panes (zdMDIChildFrameEditing.cpp)
    // The kind of CutDeleteCopyFromSelection that copies; any other deletes.
    static constexpr int kCopySelection = 6;
    PaneEditing& Editing();
    // The row that shows the caret comes into view, a wrapped line's lower rows too.
    void CaretRowIntoView();
    // Replaces the system clipboard of the panes.
    void SetClipboard(std::unique_ptr<zdxClipboard> clipboard);
    bool CutFromSelection();
    bool CutDeleteCopyFromSelection(int kind);
    // Pastes at the caret, or with atLineStart at the start of its line.
    bool PasteFromSelection(bool atLineStart);
    // Pastes the clipboard's text into the empty active pane as a new file.
    bool PasteIntoFile();
    // Go to line and column: the typed text's first number is the line, the second
    // the column (from 1); the caret goes there in the active pane. 1 when it did.
    int TestDataForErrorsFromLineCol(const wxString& text);
    // The active pane's current row and caret go to line and column (from 1); false
    // when there is no text result to move in.
    bool MoveToLineCol(int line, int column);

    // --- session
    stSessionSettings& Settings() { return m_settings; }
    SessionFolderOptions& FolderOptions() { return m_folderOptions; }
    // Synchronisation sessions (mode 7) are not started from this one.
    bool EnabledForSMS() const { return GetCompareMode() != 7; }
    // Whether the Go tool of the current layout can be used.
    bool IsButtonGoEnabled() const;
    // The panes' paths become the last used ones, where open dialogs start.
    void SaveLastUsedFileOrFolder();
    // The session string; empty for pasted text only.
    wxString GetSettings(bool unused = false);
    void UpdateSessionGUID(const wxString& id);
    void UpdateTabCaption(bool useSessionTitle);
    // What a pane contributes to the tab caption, and all three.
    wxString CaptionName(int pane);
    std::array<wxString, 3> CaptionNames();
    // The tab shows title, and the session keeps it as its name.
    void SetSessionTitle(const wxString& title, bool unused = false);
    const wxString& TabCaption() const { return m_caption; }
    const wxString& DifferenceSummary() const { return m_summary; }
    // The status note beside the result word: a text or binary comparison's summary
    // line (none in the folder modes); and the window's texts written to the status bar
    // (a folder session's first field takes its last run's note).
    wxString StatusNote() const;
    void ShowStatusNote();
    // The last word of the window's work in the status bar's first field, with a folder
    // session's run note after it; shown again when the session comes to the front.
    wxString StatusText() const;
    void SetStatusText(const wxString& word) { m_lastWord = word; }

    // Queues the busy cursor on (1) or off (0) to the window; any thread.
    void SendCursorStateEvt(int state) override;
    // The cursors of the panes and the strips between them (bit 0: busy).
    void SetCursorState(int state);
    bool IsBusyCursor() const { return m_busy; }

    // --- web views of the text panes (zdMDIChildFrameWebView.cpp)
    // Shows pane's file as a web page instead of its line list, or the list again;
    // true when the web view is shown now. A pane without a file stays as it is.
    bool ToggleTextBrowserView(int pane);
    bool IsBrowserView(int pane) const;
    zdxPaneWebView* PaneWebView(int pane) const;

    // --- word wrap and relational lines (zdMDIChildFrameWrap.cpp)
    // Turns wrapping of long lines on or off and lays the panes' rows out again.
    void ToggleWordWrap();
    // Switches the relational lines mode and compares again.
    void ChangeRelationStateMode();
    // With wrapping on, splits the lines of the result into the panes' display rows.
    void SplitFunctionsBlock();
    // The difference maps scaled to the whole file, or scrolled with the panes; the
    // setting remembers the choice.
    void ShowScaledMap(bool scaled);

    // --- the compare font (zdMDIChildFrameFont.cpp)
    // The theme's font changed: the text panes take the compare font, their rows are
    // split again where long lines wrap, and the window repaints.
    void SetFont(int changed);
    using wxPanel::SetFont;

    // --- files changed by other programs (zdMDIChildFrameChanges.cpp)
    // When the main window becomes active: asks about every pane's file changed since
    // it was read and reads the chosen ones again. False when detection is off or
    // suspended.
    bool CheckActiveSessionDates();
    // The check itself; storeSilently records the times without asking, refreshAfter
    // compares again when a file is to be read again.
    bool DateFilesOnRefresh(bool folderMode, bool storeSilently, bool refreshAfter) override;

    // --- remote files (zdMDIChildFrameRemote.cpp)
    // Any thread: a remote operation for this session started or ended.
    void FTPAddOperationID(const wxString& id);
    void FTPRemOperationID(const wxString& id);
    // Any thread: asks the running remote operations to abort (closeAfter: the close
    // goes on when the last has ended); false when none runs.
    bool FTPAbortOperationID(bool closeAfter);
    const RemoteOperations& RemoteOps() const { return m_remoteOps; }

    // --- closing
    // Stops a running comparison and waits for its worker; asks whether unsaved
    // merges are to be saved. False when the user cancelled: the window stays.
    bool QueryClose();

    // --- what tests and the main frame look at
    CTextModes* TextController() const { return m_modes.get(); }
    CListCtrlText3Ex* PaneView(int pane) const;
    CTextPaneGroup* PaneGroup() const { return m_group.get(); }
    // The horizontal scroll bar under pane 1 to 3, and under the active-line panes
    // (pane 4); null before the text layout.
    ZDScrollBar* PaneScrollBar(int pane) const;
    // The upper or lower active-line pane; null before the text layout.
    CActiveLinePane* ActiveLinePane(bool upper) const { return m_activeLines[upper ? 0 : 1]; }
    // The panes show blanks and line ends and expand tabs as the session's options
    // say; call after changing them.
    void ApplyRowMarks();
    // Shows the maps of pair 1-2 (and 2-3 in 3-way) the session chooses: the strips
    // that scroll with the panes, or the scaled maps.
    void ShowDifferenceMaps(bool threeWay);
    // The active-line panes, merge buttons and row marks as the settings and the
    // session say now; call after changing a display option.
    void ApplyDisplayOptions();
    // A change of the "ScrollableMap" setting since the window last took it switches
    // the session between scrolled and scaled maps.
    void ApplyMapSetting();
    zdxTextCompareFrm* PaneHeader(int pane) const;
    // The link pane between panes pair and pair + 1, and the map of that pair.
    CRelPane* LinkPane(int pair) const;
    // The editing caret at character column of the line that list row row of the
    // active pane shows (its end at most); nothing over a row without a line.
    void PlaceCaretOnRow(int row, int column);
    // The list row of pane that shows the editing caret, and the caret's character
    // column; false when the caret is in no line of pane.
    bool EditingCaretRow(int pane, int& row, int& column);
    // A merge button (ids 1148 to 1155); null for other ids.
    CZDButtonEx* MergeButton(int id) const;
    CScaleDiffMap* ScaledMap(int pair) const;
    CMapStrip* MapStrip(int pair) const;
    zdxCompareMergeHost* MergeHost() const { return m_mergeHost.get(); }
    // The window that carries the mode's Go: a toolbar, or the folder layout's button.
    wxWindow* GoButton() const;
    wxWindow* BinaryPane(int pane) const;
    wxWindow* FolderPane(int pane) const;
    // The strip at the right edge of folder column 1 or 2, which the user drags.
    wxWindow* FolderSash(int column) const;
    // A folder column's right edge dragged to make it dragWidth wide (sash ids
    // 16022 and 16024); nothing when the drag went out of range.
    void OnSashDrag(int sashId, bool outOfRange, int dragWidth);
    zdxComboBox* FolderBox(int pane) const;
    // A path of a pane that cannot be opened (kind 0 a file, 1 a folder): said, and when
    // box's history lists it, offered for removal from there and from the program's
    // histories; true when it was removed.
    bool ClearHistory(zdxComboBox* box, int pane, int kind, const wxString& path);
    // The box's clear command also empties the stored history of its pane and kind.
    void ClearsStoredHistory(zdxComboBox& box, int pane, int kind);
    void RemoveStoredHistory(int pane, int kind, const wxString& path, bool all);
    // A folder side's pane and the address bar above it; null outside the folder modes'
    // sides.
    DirTreeFrame* GetDirFrm(int side) const;
    zdxDirAddressBar* FolderBar(int pane) const;
    zdxBinaryCompareFrm* BinaryFrame(int pane) const;
    wxString BinaryFileName(int pane) const;
    // Whether the side (1-3) holds what the current mode compares: a text pane's file, a
    // binary side's file, a folder side's folder or archive, however it was given.
    bool SideLoaded(int side) const;
    zdxBinaryCompareWindow* BinarySession() const { return m_binary.get(); }
    zdxFolderCompareWindow* FolderSession() const { return m_folder.get(); }
    // A folder comparison's rows were shown: a waiting process is told once they are painted.
    void FolderResultShown();
    zdxCompareWindowOwner* Owner() const { return m_owner; }
    // A text pane's server file or web page is being fetched.
    bool FetchingFiles() const { return m_fetching || m_downloading; }
    wxCheckBox* SyncCheckBox() const { return m_syncCheck; }
    zdxSyncBar* SyncBar() const { return m_syncControls.get(); }
    bool NextEnabled() const { return m_nextEnabled; }
    bool PreviousEnabled() const { return m_previousEnabled; }
    // Whether a comparison or folder operation of the session runs; with stop it is
    // asked to stop (and, closing, the folder workers are told the window goes).
    bool IsCompareRunning(bool stop, bool closing);
    using TextSessionHost::IsCompareRunning;
    // Running folder operations and the closing stop, read by workers.
    std::atomic<int> m_nRunningFolderOps{0};
    std::atomic<bool> m_bStopRequested{false};

    // --- TextSessionHost: the window's part
    bool EnableGoState() const;
    void EnableGoButton(bool enable) override;
    void EnableNextPrev(bool next, bool previous) override;
    // Saves the pane under a name and in a format the user chooses, then compares again;
    // a binary pane's file is copied under the chosen name, which the pane then names.
    void OnFileSaveAs(int pane) override;
    bool ShowSaveMerge(stSaveMergeChoice& choice) override;
    void FileSaved(const wxString& path) override;
    // Before the panes are read again after a save: the caret's line comes back once
    // the next comparison is shown, as after a flip of panes.
    void RememberFocus() override;
    void SetDifferenceSummary(const wxString& text) override;
    // A summary of several lines, with the one line the status bar's note shows.
    void SetDifferenceSummary(const wxString& text, const wxString& note);
    zdxTextLoadHost* GetLoadHost() override { return this; }
    zdxMergeCommandHost* GetMergeCommandHost() override;
    zdxTextLayoutView* GetLayoutView() override;
    // The 1-based place of a virtual row's first display row (from 0) among the
    // difference or match rows of pane list (1-3); 0 without a wrapped table.
    int GetWrappedMatchNumByVirtLineNum(unsigned char list, int row) override;
    int GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char list, int row) override;
    zdxNavigationWindow* GetNavigationWindow() override;
    bool HasTextViews(bool threeWay) const override;
    zdxTextPaneList* GetPaneList(int pane) override;
    void InvalidateControls() override;
    wxEvtHandler* GetWindowEventHandler() override { return GetEventHandler(); }
    int GetAlignmentLine(int pane) const override;
    wxString CreateEmptyTempFile() override { return m_scratch.CreateTempFile(); }
    // The session's private unpack folder of pane 1-3 for an archive kind.
    wxString UnpackFolder(int pane, UnpackKind kind) { return m_scratch.UnpackFolder(pane, kind); }
    wxString GetWorkFolder() const override { return m_scratch.Folder(); }
    // The session's work folder outlives the run (SessionScratch::Keep); its path.
    wxString KeepWorkFolder() { return m_scratch.Keep(); }
    // The binary session's worker body.
    void compare_thread(void* request) override;

    // --- zdxTextLoadHost
    bool HasPathBox(int pane) const override;
    void SetBoxText(int pane, const wxString& path, const wxString& shown) override;
    wxString GetBoxText(int pane) const override;
    int InsertBoxString(int pane, int index, const wxString& text) override;
    void InsertBoxStringTail(int pane, const wxString& path) override;
    wxString GetBoxEntry(int pane, int index) const override;
    int GetBoxSelection(int pane) const override;
    void SetBoxSelection(int pane, int index) override;
    void FocusBox(int pane) override;
    void ResetBoxContent(int pane) override;
    bool ClearHistory(int pane, const wxString& path) override;
    void WriteHistory() override;
    void ReadHistory() override;
    // The folders used before, offered in the folder address bars.
    void ReadFolderHistory();
    int FlipNames(int first, int second) override;
    void UpdateBookmarkLocation(int first, int second, int flipType) override;
    void SetCodeBtnIcon(int pane, int code) override;
    void EnableCodeBtn(int pane, bool enable) override;
    void LeaveWebView(int pane) override;
    void RepaintWebView(int pane) override;
    bool ChooseOpenFile(int pane, const wxString& start, wxString& path) override;
    bool ChooseSaveFile(int pane, const wxString& start, wxString& path) override;
    void ShowFileError(const wxString& path) override;
    void SetPaneToActivate(int pane) override { m_paneToActivate = pane; }
    void RequestWantedRun() override;
    // A paste loads its snippet as any file is loaded and starts the comparison itself
    // once every pane has a file (PaneEditing::PasteIntoFile).
    bool IsPasteInProgress() const override { return false; }
    // The controller's m_nActivePane is the window's active pane, which the commands
    // read; a loaded pane becomes active once its run is shown (SetPaneToActivate).
    void SwitchFrames(int) override {}
    // The window keeps no scroll rows between runs: each result is shown from the panes'
    // rows as they stand or from the first difference (ShowCurrentDifference).
    void ResetScrollRows() override {}
    // The active lines are the controller's (m_nActiveLine12, m_nActiveLine23), which the
    // load clears itself; the window keeps none of its own.
    void SetActiveLine(int) override {}
    void RepaintBottomLines() override;
    void UpdateTabCaption() override { UpdateTabCaption(false); }
    // A closed pane (0: every pane without a file) forgets the names of what it showed.
    void ResetNames(int pane) override;
    void EnableButtons() override;
    // The chain's steps go through the controller's own save of each pane
    // (SaveMergedFTPFilesChain), which a set flag would refuse.
    bool IsRemoteSaveChain() const override { return false; }
    void DeletePaneTempFile(const wxString& path) override;
    void ResetFlipFocus() override;
    void CompleteFlipFocus(int pair, int pane) override;
    void SetAlignmentLine(int pane, int line) override;
    void SetAlignmentPending(bool pending) override { m_alignmentPending = pending; }
    int GetCaretRow(int& slot) const override;
    // The characters become the editing selection, the caret at its end: the panes paint
    // them and the clipboard commands take them.
    void SetWordSelection(int pane, int row, int start, int end) override;
    wxString GetTextCompareFont() const override;
    void ApplyPaneFont(const wxString& font, bool threeWay) override;
    void ClearCharWidths() override;
    bool ShowMessageIfFileDoesNotExist() const override;
    bool LoadFileBeforeComparison() const override;
    // While "Show Message if file is changed outside" is on the activation check asks
    // about changed files; with it off the refresh asks.
    bool SkipDatesOnRefresh() const override;
    // --- zdxTextHost
    void DateFilesOnRefresh() override;
    void SetChangeChecksSuspended(bool suspended) override;

private:
    // The window itself, in the theme's colours.
    void CreateThemed(wxWindow* parent);
    void InitSessionData(int mode);
    void DrainPendingEvents();
    void CommonInit1();
    // The session flags that live in the session record as well as in the settings.
    void ApplySessionFlags();
    void Init();
    void BindEvents();

    // Layouts (zdMDIChildFrameLayout.cpp).
    void CreateTextLayout();
    void CreateBinaryLayout();
    void CreateFolderLayout();
    // The folder session of the mode with its views in the folder panes (remade when
    // the mode changes between 2-way and 3-way); the views go before the session.
    void MakeFolderSession();
    bool SetFolderPanePath(int pane, const wxString& path);
    // Text mode for a text file, fast binary otherwise, with the file in its side's pane
    // (side 3 in the second) and the other side's path when it names a file too.
    void OpenAsFileComparison(const wxString& path, int side);
    // While a folder comparison or job runs: says so and gives true.
    bool FolderWorkRefusesSwitch();
    void DropFolderSession();
    void ArrangeTextPanes();
    void ArrangeBinaryPanes();
    // A toolbar of parent carrying the Go tool, size pixels square (natural size for 0 or
    // less), its tool padded by padding; Go runs go.
    zdxAuiToolBar* CreateGoBtn(wxWindow* parent, int padding, int size, std::function<void()> go);
    // Gives bar the focus and shows its Go tool hovered, as under the pointer.
    static void FocusGoTool(zdxAuiToolBar* bar);
    void EnableTextGoTools(bool enable);
    // The binary panes' header toolbars stand in the layout's own rows.
    void TakeBinaryToolBars();
    void ShowLayoutOfMode();
    // A click on a row of a text pane: the pane is the chosen one, and the menus that
    // name panes follow a change.
    void NoteChosenTextPane(int pane);
    void UpdateTMSCompareMode();
    void ApplyPaneLimits();
    // After a resize: the panes take the room the window has now.
    void FitPanesToSize();
    void MaximizeTextFrame(int pane, bool restore);
    void MaximizeBinaryFrame(int pane, bool restore);
    void MaximizeFolderFrame(int pane, bool restore);
    void CreateTextController();
    // What the tools of pane's header do (zdMDIChildFrameHeaderTools.cpp).
    zdxTextCompareFrm::Tools HeaderTools(int pane);
    void OpenRemoteIntoPane(int pane);
    // Merge buttons and pane bars (zdMDIChildFrameTextControls.cpp).
    void CreateMergeButtons();
    void CreatePaneScrollBars();
    void CreateActiveLineWindow();
    // The active-line panes and their bar, shown as the setting says.
    wxSizer* ActiveLineSizer();
    void BindPaneEditing(CListCtrlText3Ex* view);
    // A pane's new width splits the wrapped rows again.
    void BindPaneWrapping(CListCtrlText3Ex* view);
    void RelayRowsKeepingLines(bool recount, bool wasWrapped);
    void SplitAgainIfWidthChanged();
    int VirtualRowOfListRow(int pane, int row, bool wrapped);
    int ListRowOfVirtualRow(int pane, int row);
    // The line-table slot, real line and character boundary nearest a point of a pane;
    // false over a row without a line.
    struct stPanePoint
    {
        unsigned char slot = 0;
        int line = 0;
        int col = 0;
    };
    bool PanePointAt(CListCtrlText3Ex& view, const wxPoint& at, stPanePoint& point);
    // A Save As that did not write target: said in the status bar.
    void SayNotSaved(const wxString& target);
    // The next progress of the status bar (the last one taken shows).
    void TakeProgress(const stProgressShown& progress);
    // For a row without a line, the start of the first line below it, else the end of
    // the last line above; false when the pane shows no line.
    bool LineBoundaryNear(CListCtrlText3Ex& view, int item, stPanePoint& point);
    // The characters [firstChar, endChar) of its file line that a list row shows and the
    // display column at the text's left edge: with long lines wrapped one piece of the
    // line from its first column, else the whole line from the pane's scroll column.
    struct stShownPiece
    {
        int firstChar = 0;
        int endChar = 0;
        int firstColumn = 0;
    };
    // False over a row without a line.
    bool ShownPiece(CListCtrlText3Ex& view, int item, textview::RowContent& row,
                    stShownPiece& piece);
    // The list row that shows character col of a virtual row (from 0) of a pane in the
    // show mode; -1 when the mode lists no row of that line.
    int ListRowOfCharacter(int pane, unsigned char slot, int virtualRow, int col);
    void PlaceCaretAt(CListCtrlText3Ex& view, const wxPoint& at, bool extend);
    // Moving the mouse with the button down: the selection follows the pointer, or
    // while selected text is dragged the caret alone marks where it would drop.
    void BindPaneMouseSelection(CListCtrlText3Ex* view);
    // An arrow key moves the editing caret by dx characters or dy lines; with extend
    // the selection follows it.
    void StepCaret(CListCtrlText3Ex& view, int dx, int dy, bool extend);
    // Home (end false) and End: the caret to its line's start or end.
    void CaretToLineEdge(CListCtrlText3Ex& view, bool end, bool extend);
    // The caret goes with a row a key moved, keeping its column.
    void RowMovedByKey(int pane, int from, int row, bool lineStart) override;
    // The caret stays on its character, out of sight while the character is.
    void ViewMoved(int pane) override;
    void LineEditCommitted(int pane, int item, int column) override;
    void SelectByClicks(int pane, int item, int x, bool line) override;
    // The first character of the row that shows the editing caret, row from when it
    // does (a caret at a wrapped row's end stands at the next row's start as well).
    int CaretRowStart(int pane, int from);
    // How a caret placed brings its column into view: not at all (the view moved under
    // it), from where the view stands, or from its row's start (Home and End).
    enum class CaretScroll
    {
        Stays,
        IntoView,
        FromRowStart
    };
    // The characters of a real line of slot as pane shows them, its line end left out.
    int LineCharacters(int pane, unsigned char slot, int line);
    // The caret placed where rule takes it from the caret, in the caret's slot.
    void
    MoveCaret(CListCtrlText3Ex& view, bool extend, CaretScroll scroll,
              const std::function<stCaretPlace(const stCaretPlace& at, int lines,
                                               const std::function<int(int)>& characters)>& rule);
    // True when the key was an edit of the pane holding the caret.
    bool OnPaneKey(CListCtrlText3Ex& view, const wxKeyEvent& event);
    void ShowCaretRow();
    // The toolkit's caret of the pane holding the editing caret goes to it.
    void MoveCaretMark(CaretScroll scroll = CaretScroll::IntoView);
    // The editing caret is kept for its pane, to come back with a switch of panes.
    void KeepCaretForPane();
    // The toolkit's caret of view goes to character col of real line of slot.
    void MoveCaretMarkTo(CListCtrlText3Ex& view, unsigned char slot, int line, int col,
                         CaretScroll scroll);
    // The columns of view, its text starting at client x textLeft, at whose left edge
    // the caret shows whole.
    static int CaretPlaces(const CListCtrlText3Ex& view, int textLeft);
    zdxSaveAsChooser& SaveAsChooser();
    void SaveBinaryPaneAs(int side);
    // A drop target of pane (a TARGET_TYPE).
    zdxDropTarget* NewDropTarget(int pane, int type);
    void DropTextLayoutViews();

    // Dragging the strips between panes (zdMDIChildFrameLinkDrag.cpp); mouse in
    // screen coordinates at the release.
    void BindLinkDrag(wxWindow* link);
    void OnMoveRelPane(wxWindow* link, const wxPoint& mouse);
    void DragBinaryPanes(const wxPoint& delta, const stPaneLimits& limits);
    void DragTextPanes(int linkId, const wxPoint& delta, const stPaneLimits& limits);
    void DropBinaryPanes();
    // The folder columns' draggable edges (zdMDIChildFrameSashDrag.cpp).
    wxWindow* NewFolderSash(int column);

    // Events (zdMDIChildFrameEvents.cpp).
    void OnStage(orvCommandEvent& event);
    void OnInitAll(orvCommandEvent& event);
    void OnCompareCompleted(orvCommandEvent& event);
    // The binary worker's question before a long smart comparison, which waits for the
    // answer the dialog stores in the binary session.
    void OnShowBinarySmartLargeFileMessage(orvCommandEvent& event);
    bool CurrentDifferenceShownFrom(const int (&tops)[3]) const;
    void ShowCurrentDifference();
    // The end of a display-only run: the files are shown, not compared.
    void ShowDisplayedFiles();
    void OnCursorState(orvCommandEvent& event);
    // After a comparison: the caret line a flip of panes kept, or the manually aligned
    // lines, are shown (zdMDIChildFrameFlip.cpp).
    void ShowKeptLines();
    void ShowFlipFocus();
    int ActivePanePair() const;
    void KeepActivePaneLine(int row, bool orAbove);
    void ShowAlignedLines();
    void OnProgressText(orvCommandEvent& event);
    void ShowProgressText();
    void BindRemoteEvents();
    void QueueOperationId(int type, const wxString& id);
    void OnSetFTPName(orvCommandEvent& event);
    void OnFTPSaveResponse(orvCommandEvent& event);

    // Remote files of the text panes (zdMDIChildFrameRemoteText.cpp): each pane naming
    // a remote address is fetched on a worker into a private copy, which the pane then
    // reads while its box keeps the address. True when fetches were started (or could
    // not be, which was said); with compareAfter the comparison follows their arrival.
    struct stRemoteFetch
    {
        int pane = 0;
        wxString address;
        wxString local;
        orv::RemoteAddress where;
        stRemoteStamp stamp;
        bool ok = false;
        wxString error;
    };
    bool StartRemoteFetches(bool compareAfter);
    void BeginRemoteFetches();
    void StopRemoteFetches();
    void EndRemoteFetches();
    void OnRemoteFetched(const std::vector<stRemoteFetch>& jobs);
    // A private folder of its own in the session's folder, and the remote name in it.
    wxString RemoteCopyPath(int pane, const wxString& remotePath);
    // The pane reads its remote file's local copy; its box keeps the address.
    bool LoadRemoteCopy(int pane, const wxString& local);
    bool ChooseRemoteTarget(int pane) override;
    // The remote save-as dialog sent the pane's copy: the pane names that file now.
    void TakeRemoteSave(int pane, const stFTPResponse& response);

    // Pages of web addresses (zdMDIChildFrameDownload.cpp): true when downloads were
    // started (or could not be); the comparison follows when they have arrived.
    struct stPageDownload
    {
        int pane;
        wxString url;
        wxString local;
        stUrlDownloadResult result;
    };
    bool StartPageDownloads();
    // Word, RTF and PDF documents of the panes (zdMDIChildFrameDocuments.cpp): their
    // text is made on the task thread; each pane then reads its document's text, its
    // box keeping the document's name, and the comparison follows.
    bool StartNonTextConversions() override;
    void OnNonTextConverted(orvCommandEvent& event);
    // Compares the text panes as they are, the Go tool off meanwhile.
    void CompareTextPanes();
    void StopPageDownloads();
    // Waits for the download thread's end.
    void EndPageDownloads();
    void OnPagesDownloaded(const std::vector<stPageDownload>& jobs);
    // Tells a waiting process that a comparison's result is shown.
    void ReportShownWhenIdle();
    void ReportFailedComparison(const wxString& message, const wxString& path);
    void OnShownIdle(wxIdleEvent& event);
    void OnDrop(int pane, int type, const wxString& path);

protected:
    // Stops the comparison and handles the events its worker queued until it has ended.
    void WaitForComparison();
    // The folder session's workers reach the window until they are joined: each
    // destructor ends them first, before its part of the window goes.
    void EndFolderWork();

private:
    void CheckedPanes(stCheckedPane (&panes)[3]) const;

    bool SetTextPanePath(int pane, const wxString& path);
    void PaneSettingsToSession();
    void SessionToPanes();
    void SessionFilesToPanes(bool files);

    zdxCompareWindowOwner* m_owner;
    stSessionSettings m_settings;
    SessionFolderOptions m_folderOptions{m_settings};
    mutable SessionScratch m_scratch; // made on first use
    std::unique_ptr<CTextModes> m_modes;
    std::unique_ptr<CTextPaneGroup> m_group;
    int m_previousTextPane = 0;
    int m_chosenTextPane = 0;
    // The pane loaded last, made active once its display-only run has shown it; -1 none.
    int m_paneToActivate = -1;
    // The controller's views of the window (text modes).
    std::unique_ptr<zdxCompareLayoutView> m_layoutView;
    std::unique_ptr<zdxCompareNavigation> m_navigation;
    std::unique_ptr<zdxCompareMergeHost> m_mergeHost;
    std::unique_ptr<zdxSaveAsChooser> m_saveAs;         // made on first use
    std::unique_ptr<zdxReportPathChooser> m_reportPath; // made on first use
    wxString m_lastReportFolder;                        // where the report dialog opens
    bool m_appendReport = false;
    std::atomic<int> m_reportThreads{0};               // report threads writing for the window
    std::unique_ptr<zdxClipboard> m_clipboard;         // made on first use
    std::unique_ptr<PaneEditing> m_editing;            // over m_clipboard
    std::unique_ptr<zdxEditSelection> m_editSelection; // what the panes paint selected
    bool m_draggingSelection = false;                  // pressed inside the selection
    bool m_selectedByClicks = false;    // a double or triple click made this press's selection
    RowCaretColumn m_rowCaret;          // the column row-moving keys keep
    bool m_scrollableMapSetting = true; // "ScrollableMap" as last taken
    bool m_wrapSplitPending = false;    // a resize waits to split the rows
    int m_wrapColumns = 0;              // the text columns the rows were split at
    bool m_sessionReady = false;
    bool m_nextEnabled = false;
    bool m_previousEnabled = false;
    bool m_busy = false;
    wxPoint m_dragStart;
    bool m_dragging = false;
    FileChangeCheck m_changes;
    RemoteOperations m_remoteOps;
    std::thread m_downloadThread;
    std::atomic<bool> m_downloadStop{false};
    bool m_downloading = false;
    std::unique_ptr<zdxProgressReporter> m_pageProgress; // "Downloading URL data"
    bool m_converting = false;                           // the panes' documents are being converted
    std::thread m_fetchThread;                           // remote panes' fetches
    bool m_fetching = false;
    bool m_compareAfterFetch = false;
    wxString m_startRefusal; // said by the next fetch, which fetches nothing
    int m_remoteCopies = 0;  // names the copies' folders
    // A check under way (the reload it asks for opens the files, which checks again).
    std::atomic<bool> m_checkingDates{false};
    // The manual alignment lines of panes 1-3 (real lines from 1, -1 unset), and
    // whether the next comparison's result is to show them.
    int m_alignment[3] = {-1, -1, -1};
    bool m_alignmentPending = false;
    // The caret's real line (from 1) in a line-table slot before panes were flipped,
    // shown again in pane of pair after the new comparison when pending.
    struct stFlipFocus
    {
        int slot = -1;
        int line = -1;
        int pane = 0;
        int pair = 0;
        bool pending = false;
    };
    stFlipFocus m_flipFocus;
    wxString m_summary;
    wxString m_statusNote;          // the summary's line in the status bar's note field
    wxString m_lastWord;            // of the window's work, in the status bar's first field
    bool m_comparisonShown = false; // the panes show a comparison's result
    // The last progress received, shown once the queued ones are handled.
    stProgressShown m_progress;
    bool m_progressTextPending = false;
    wxString m_caption;
    // The panes' names when the session's own name became its caption (a saved session
    // opened, a rename): the name stays while the panes name the same files.
    std::optional<std::array<wxString, 3>> m_titledPanes;

    wxBoxSizer* m_main = nullptr;
    // Text layout.
    wxPanel* m_textPanel = nullptr;
    zdxTextCompareFrm* m_headers[3] = {};
    CListCtrlText3Ex* m_views[3] = {};
    CRelPane* m_links[2] = {};
    CScaleDiffMap* m_maps[2] = {};
    CMapStrip* m_strips[2] = {};
    CZDButtonEx* m_mergeButtons[8] = {}; // children of the link panes
    ZDScrollBar* m_paneBars[3] = {};
    CActiveLinePane* m_activeLines[2] = {}; // upper, lower
    ZDScrollBar* m_activeLineBar = nullptr;
    zdxPaneWebView* m_webViews[3] = {}; // made on first use
    unsigned char m_browserFlags = 0;   // 1, 2, 4: pane 1, 2, 3 shows its web view
    zdxAuiToolBar* m_goBars[2] = {};    // between the headers, side by side
    bool m_goEnabled = false;           // the text layout's Go tools
    bool m_arrangedVertical = true;
    // Binary layout: two panes with their path boxes, the strip between them.
    wxPanel* m_binaryPanel = nullptr;
    std::unique_ptr<zdxBinaryCompareWindow> m_binary;
    std::unique_ptr<zdxFolderCompareWindow> m_folder;
    zdxBinaryCompareFrm* m_binaryPanes[2] = {};
    wxPanel* m_binaryLink = nullptr;
    zdxAuiToolBar* m_binaryGoBar = nullptr;
    bool m_binaryArrangedVertical = true;
    int m_maximisedPane = 0; // 1 to 3 while MaximizeFrame gives that pane the room
    // Folder layout: address bars, columns and the synchronisation bar.
    wxPanel* m_folderPanel = nullptr;
    zdxComboBox* m_addressBars[3] = {}; // the path boxes of the address bars
    std::unique_ptr<zdxFolderPanes> m_folderSides;
    wxWindow* m_folderPanes[3] = {};
    wxPanel* m_syncBar = nullptr;
    wxCheckBox* m_syncCheck = nullptr;
    std::unique_ptr<zdxSyncBar> m_syncControls;
    wxButton* m_folderGo = nullptr;
    wxWindow* m_folderSashes[2] = {};
    int m_rememberedThird = 0; // the third folder column's width during drags; 0 unknown
};
