// What a compare window needs of the window that holds it (the main frame with its
// session notebook): the status bar, the tab caption, the output window and the
// application's path histories. The main frame implements it; window tests use a plain frame.
// User-interface thread only.
#pragma once

#include <wx/string.h>

class CCharsWidths;
class PathHistories;
class wxMenu;
class wxPoint;
class wxWindow;
class zdxPaneMenuOwner;
struct zdSessionDetails;

// A worker's progress as the status bar shows it.
struct stProgressShown
{
    wxString text;
    // The field the text goes to where nothing else lays the bar out.
    int field = 0;
    int percentage = 0; // 0 to 100
    // The operation knows its total: a gauge may stand beside the text.
    bool gauge = false;
    // The operation's closing word.
    bool final = false;
};

class zdxCompareWindowOwner
{
public:
    // The status bar field of a comparison's result word and progress text, the one of
    // a text or binary comparison's summary line (the window's status note), and the
    // one of folder work's progress and last word.
    static constexpr int kStatusResult = 4;
    static constexpr int kStatusNote = 3;
    static constexpr int kStatusProgress = 0;

    virtual ~zdxCompareWindowOwner() = default;
    virtual void SetStatusText(int field, const wxString& text) = 0;
    // The progress of window's work; by default its text in its field.
    virtual void ShowProgress(wxWindow* window, const stProgressShown& progress);
    // The caption of the tab that shows window.
    virtual void SetSessionCaption(wxWindow* window, const wxString& caption) = 0;
    // Writes text to the output window (a comparison's summary).
    virtual void WriteToOutput(const wxString& text) = 0;
    // The application's path histories; null when there are none.
    virtual PathHistories* Histories() = 0;
    // Remote operations of the window (the remote-files manager's): abort one, and go
    // on with a close of window that waited for its operations to end. Without the
    // manager no operation is ever started, so neither is called.
    virtual void AbortRemoteOperation(const wxString&) {}
    virtual void ResumeSessionClose(wxWindow*) {}
    // The remote save-as dialog for pane 1-3 of window, preset with the remote path (its
    // folder and name) and account; it sends localPath where the user picks and its
    // answer comes to the window (zdxEVT_FTP_SAVE_RESPONSE). False when it was not shown.
    virtual bool ShowRemoteSaveAs(wxWindow* /*window*/, int /*pane*/, const wxString& /*localPath*/,
                                  const wxString& /*remotePath*/, const wxString& /*name*/,
                                  const wxString& /*accountId*/)
    {
        return false;
    }
    // The application's cache of the text panes' character widths; null: every
    // character is measured when it is needed.
    virtual CCharsWidths* CharWidths() { return nullptr; }
    // A click chose another text pane of window: the menus that name the panes a
    // command acts on follow it.
    virtual void OnTextPaneChosen(wxWindow* /*window*/) {}
    // window changed its compare mode: the menus and the status bar of the mode follow.
    virtual void OnCompareModeChanged(wxWindow* /*window*/) {}
    // Who shows the text panes' context menu; null: a right click only selects.
    virtual zdxPaneMenuOwner* PaneMenuOwner() { return nullptr; }
    // A new session of mode on the paths (the third only in 3-way modes), compared at
    // once; false when none was opened.
    virtual bool OpenComparison(int /*mode*/, const wxString (&/*paths*/)[3]) { return false; }
    // A new session of details, compared at once; false when none was opened.
    virtual bool OpenComparison(const zdSessionDetails& /*details*/) { return false; }
    // A session saved a file at path: the folder session it was unpacked from writes
    // its archive again.
    virtual void FileSaved(const wxString& /*path*/) {}
    // Shows a file in the file preview; the empty path clears it.
    virtual void PreviewFile(const wxString& /*path*/) {}
    // Whether a file handed to PreviewFile now would be shown: the preview is out, or
    // slides out for it.
    virtual bool PreviewShows() { return false; }
    // The window's long work has started: while the window is in front, its Stop shows
    // until the work has ended.
    virtual void OnWorkStarted(wxWindow* /*window*/) {}
    // Pops a menu up on window at a point of its client area; its commands go to the
    // menu's own handlers.
    virtual void ShowMenu(wxWindow& window, wxMenu& menu, const wxPoint& at);
};
