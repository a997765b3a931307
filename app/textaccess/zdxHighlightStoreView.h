// What the intra-line highlight tables (CHighlightTables) read of the text view's
// access layer and of its compare window while they fill: the current line store's
// state, rows and line items, the session's ignore options, pane files and column
// rule (the line difference engine's view of the session), the character comparers'
// view of the window (progress, stop, memory), the "DisableCharacterHighlighting"
// setting and the window's busy state. CMainTextWrapper implements it: the store
// queries are its own operations under the same names, the rest it forwards to its
// window. Tests use a fake over a real in-memory store.
//
// Called on the compare thread while the window's tables-locked or busy state keeps
// the user-interface thread off the tables.
#pragma once

class CDiffHost;
class zdxLcsHost;
struct LineTableItem;

class zdxHighlightStoreView
{
public:
    virtual ~zdxHighlightStoreView() = default;

    // --- the current line store (neutral answers under the access layer's guards)
    virtual unsigned GetInited() const = 0;
    virtual int IsWrapperExist() const = 0;
    // 1 while the large store is current.
    virtual int IsLarge() const = 0;
    // Display rows of the slot.
    virtual int GetAllCount(unsigned char slot) const = 0;
    // The real line of a display row; 0 for a padding row.
    virtual int GetRealLineNum(unsigned char slot, int row) const = 0;
    // The display row of a real line; 0 when it has none.
    virtual int GetVirtualLineNum(unsigned char slot, int line, int* record, int useCache) = 0;
    // The item of a display row (line with byReal 0), with its row type and real line;
    // null for a padding row.
    virtual LineTableItem* GetLineData(unsigned char slot, int line, int byReal, int reserved,
                                       unsigned char* type, unsigned* realLine, int* isLast) = 0;

    // --- the compare window
    // The window has a session record.
    virtual bool HasSession() const = 0;
    // The session's ignore options, pane files and encodings, and column rule.
    virtual CDiffHost* GetDiffHost() = 0;
    // The window as the character comparers see it; also the owner of the working
    // change list and the source of the fill's progress reporter.
    virtual zdxLcsHost* GetLcsHost() = 0;
    // The setting "DisableCharacterHighlighting".
    virtual bool IsCharacterHighlightingDisabled() const = 0;
    // The window's busy state: set for a large fill, which keeps painting and clicks
    // off the panes; cleared when the fill ends.
    virtual void SetHighlightBusy(bool busy) = 0;
};
