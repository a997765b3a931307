// What loading, closing, refreshing and swapping the panes of a text comparison need
// of the compare window beyond zdxTextModesHost: the pane headers (path boxes with
// their history, encoding buttons, web views), the window's file dialogs and the
// history prompt, the window state a load resets, the manual alignment points and
// the few settings these operations read. The compare window implements it; tests
// use a fake (tests/textcompare/CTextModesLoadFakes.h). User-interface thread only.
#pragma once

#include <wx/string.h>

class zdxTextLoadHost
{
public:
    virtual ~zdxTextLoadHost() = default;

    // --- the path box of pane 1 to 3 (each call does nothing, or answers empty or
    // -1, when the pane's header or box is missing)
    virtual bool HasPathBox(int pane) const = 0;
    // Keeps path as the box's path and shows shown.
    virtual void SetBoxText(int pane, const wxString& path, const wxString& shown) = 0;
    virtual wxString GetBoxText(int pane) const = 0;
    // Inserts into the box's history (no duplicates); the index, -1 without a box.
    virtual int InsertBoxString(int pane, int index, const wxString& text) = 0;
    // Appends at the tail of the history, the "<clear history>" entry staying last.
    virtual void InsertBoxStringTail(int pane, const wxString& path) = 0;
    // The full path of the history entry at index.
    virtual wxString GetBoxEntry(int pane, int index) const = 0;
    virtual int GetBoxSelection(int pane) const = 0;
    virtual void SetBoxSelection(int pane, int index) = 0;
    virtual void FocusBox(int pane) = 0;
    // Empties the window's list of full paths kept for the box.
    virtual void ResetBoxContent(int pane) = 0;
    // Reports that path cannot be opened and offers to remove it from the history;
    // true when an entry was removed.
    virtual bool ClearHistory(int pane, const wxString& path) = 0;
    // The window's pane paths go to the window's and the application's histories.
    virtual void WriteHistory() = 0;
    // The boxes are filled from the window's history.
    virtual void ReadHistory() = 0;
    // Swaps what the window keeps for two panes besides the session record (box
    // contents and history, titles); the value the bookmark move needs.
    virtual int FlipNames(int first, int second) = 0;
    // Moves the bookmarks of two swapped panes.
    virtual void UpdateBookmarkLocation(int first, int second, int flipValue) = 0;

    // --- encoding buttons and web views of the pane headers
    virtual void SetCodeBtnIcon(int pane, int code) = 0;
    virtual void EnableCodeBtn(int pane, bool enable) = 0;
    // The pane leaves its web view and shows its line list again.
    virtual void LeaveWebView(int pane) = 0;
    // Repaints the pane's web view at once.
    virtual void RepaintWebView(int pane) = 0;

    // --- the window's dialogs
    // The open-file dialog for the pane, starting at start; false when cancelled.
    // Afterwards the working folder is the application's again.
    virtual bool ChooseOpenFile(int pane, const wxString& start, wxString& path) = 0;
    // The save dialog for the pane, starting at start; false when cancelled.
    virtual bool ChooseSaveFile(int pane, const wxString& start, wxString& path) = 0;
    // Says that the file cannot be opened, and why.
    virtual void ShowFileError(const wxString& path) = 0;

    // --- window state
    // The pane to activate after the next comparison (-1 none).
    virtual void SetPaneToActivate(int pane) = 0;
    // Starts the controller's wanted run (CTextModes::TakeWantedRun) once the window is
    // idle.
    virtual void RequestWantedRun() = 0;
    // Set while pasted text is loaded as a pane's file.
    virtual bool IsPasteInProgress() const = 0;
    // The window's current text pane (and the active one when it holds a file).
    virtual void SwitchFrames(int pane) = 0;
    // Forgets the remembered scroll rows of the panes and asks the next comparison to
    // move to the first difference.
    virtual void ResetScrollRows() = 0;
    // -1 clears the window's active line.
    virtual void SetActiveLine(int line) = 0;
    // Marks both bottom line panes for repaint.
    virtual void RepaintBottomLines() = 0;
    virtual void UpdateTabCaption() = 0;
    // The window forgets the names it keeps for a closed pane.
    virtual void ResetNames(int pane) = 0;
    // Refreshes the window's buttons after the panes changed.
    virtual void EnableButtons() = 0;
    // A chain of remote saves is running.
    virtual bool IsRemoteSaveChain() const = 0;
    // Deletes a temporary file that the window made for a pane.
    virtual void DeletePaneTempFile(const wxString& path) = 0;
    // Notes where the caret is before panes are swapped and puts it back on the same
    // real line after the next comparison; the active pane and pair are handed over
    // once the panes are reloaded.
    virtual void ResetFlipFocus() = 0;
    virtual void CompleteFlipFocus(int pair, int pane) = 0;

    // --- manual alignment points: the 1-based real line of pane 1 to 3, -1 unset
    virtual int GetAlignmentLine(int pane) const = 0;
    virtual void SetAlignmentLine(int pane, int line) = 0;
    // After the next comparison the views are put at the aligned lines.
    virtual void SetAlignmentPending(bool pending) = 0;
    // The caret's row in the window's word selection (its 1-based virtual line, negative
    // when none) and the line-table slot of that selection.
    virtual int GetCaretRow(int& slot) const = 0;

    // --- the compare font
    // The current theme's "Text Compare Font" in its text form.
    virtual wxString GetTextCompareFont() const = 0;
    // Sets the font on the pane lists (pane 3 only with threeWay) and the bottom line
    // lists, and redraws their rows.
    virtual void ApplyPaneFont(const wxString& font, bool threeWay) = 0;
    // Empties the application's cache of character widths.
    virtual void ClearCharWidths() = 0;

    // --- settings read here
    // "Show Message if file does not exist".
    virtual bool ShowMessageIfFileDoesNotExist() const = 0;
    // "Load file/folder before comparision".
    virtual bool LoadFileBeforeComparison() const = 0;
    // The settings that suppress re-reading the files' dates on a refresh.
    virtual bool SkipDatesOnRefresh() const = 0;
    // The refresh's look at the files' dates: each pane's file changed on disk since its
    // time was recorded is asked about (the reload question), and the panes to read
    // again are marked for decoding anew.
    virtual bool DateFilesOnRefresh(bool folderMode, bool storeSilently, bool refreshAfter) = 0;
};
