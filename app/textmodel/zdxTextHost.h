// What the text document model needs of the compare window whose files it holds:
// the session's pane encodings and line-end rewrite switch, the window's editor for
// typing a line end, temporary files, backups, progress and the session's stop
// request, and the flags it keeps while work runs. The compare window implements
// it; tests use a small fake. Calls come from the thread that runs the model's
// operation, so an implementation answers the flags from atomics.
#pragma once

#include "services/zdxCompareOwner.h"
#include "textmodel/zdxRowHost.h"

#include <wx/string.h>

struct LineTableItem;

class zdxTextHost : public zdxCompareOwner
{
public:
    // The encoding (0 to 7) of the session's pane that shows a line-table slot.
    virtual int GetPaneEncoding(int slot) const = 0;
    // The session's switch that makes an inserted line take its neighbours' line end.
    virtual int GetLineEndRewrite() const = 0;
    // True on the window's thread while a comparison's worker holds the tables: every
    // lookup of the line stores answers nothing then. The worker's own threads (and
    // the helpers a layout starts while its caller waits) are never kept out.
    virtual bool TablesBusy() const = 0;
    // Set while a folder comparison compares file contents through the window.
    virtual bool IsFolderContentCheck() const = 0;
    // Set by the application while the program itself saves files or closes a session.
    virtual bool ChangeChecksSuspended() const = 0;
    // Records the times of the window's files as the program's own reading of them.
    // The window's thread only: a comparison records its files before its worker
    // starts reading them.
    virtual void DateFilesOnRefresh() = 0;

    // Ends the line of a slot's real line with a line end of type (0 CR LF, 1 CR,
    // 2 LF) through the window's editor, keeping the window's selection.
    virtual void TypeLineEnd(int slot, unsigned line, int type) = 0;
    // The window's backup copy of a file about to be overwritten, when wanted.
    virtual void CreateBackUp(const wxString& path) = 0;

    // Whether a stop of the window's session was requested; clearing it once the
    // session has no running operation left.
    virtual bool StopRequested() = 0;
    virtual void ClearStopRequestIfIdle() = 0;
    // Shows an error message in a box captioned "ZandolinX".
    virtual void ErrorMsg(const wxString& message) = 0;
    // The window's running-work flag.
    virtual void SetRunningWork(bool running) = 0;

    // Hands a dropped chain to a clean-up worker; false when none could be started
    // (the caller then frees the chain itself).
    virtual bool StartCleanup(LineTableItem* first, int slot) = 0;

    // The session as the row layout sees it; null while the window has no session
    // (nothing is laid out then).
    virtual zdxRowHost* GetRowHost() { return nullptr; }
};
