// What the text view's access layer (CMainTextWrapper) needs of its compare window
// beyond what the line stores need: the session record's presence and pane-file
// flags, the pane marked as loading for display only, the wrapped-lines view, the
// line engines' view of the session, the session's folder for work files and what the
// highlight fill needs of the window (character comparers, its setting, busy state). The
// compare window implements it (through zdxTextModesHost); tests use a fake.
//
// Called from the user-interface thread and from the compare worker; answers come
// from state that does not change while a comparison runs.
#pragma once

#include "diff/CDiff.h"
#include "textmodel/zdxTextHost.h"

#include <wx/string.h>

class CDiffHost;
class zdxLcsHost;

class zdxTextAccessHost : public zdxTextHost
{
public:
    virtual bool HasSession() const = 0;
    // Pane 1 to 3 holds a file (the session's pane-holds-a-file flag).
    virtual bool PaneHasFile(int pane) const = 0;
    // The pane (1 to 3) being loaded for display only; -1 when none (a full
    // comparison was started).
    virtual int GetLoadedPane() const = 0;

    // --- the wrapped-lines view
    // The session's "wrap long lines" view option.
    virtual bool WrapLongLines() const = 0;
    // The show-mode numbers of a row of wrapped list 1 to 3 (n + 1 for entry n, 0
    // outside the list).
    virtual int GetWrappedMatchNumByVirtLineNum(unsigned char list, int row) = 0;
    virtual int GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char list, int row) = 0;

    // --- comparing
    // The session as the line difference engines see it (options, progress, stop).
    virtual CDiffHost* GetDiffHost() = 0;
    // The engines' two pairing settings (the window reads them from the settings store).
    virtual CDiffSettings GetDiffSettings() const = 0;
    // The session's folder for work files (empty: this run's private folder).
    virtual wxString GetWorkFolder() const = 0;

    // --- character highlights
    // The window as the character comparers see it.
    virtual zdxLcsHost* GetLcsHost() = 0;
    // The setting "DisableCharacterHighlighting".
    virtual bool IsCharacterHighlightingDisabled() const = 0;
    // The window's busy state during a large highlight fill (keeps painting and clicks
    // off the panes).
    virtual void SetHighlightBusy(bool busy) = 0;
};
