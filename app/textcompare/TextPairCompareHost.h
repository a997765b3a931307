// What a text comparison of a folder pair's files without panes (TextPairCompare)
// needs of the compare window that runs it: the session record's per-pane and
// per-session state, the session's recognition of non-text documents, and a line
// difference engine under the session's ignore options. The compare window
// implements it; tests use a fake. Called from the thread that runs the comparison.
#pragma once

#include "textmodel/stTextPaneSession.h"
#include "textmodel/stTextSessionState.h"

#include <wx/string.h>

#include <memory>

class CDiff;

class TextPairCompareHost
{
public:
    virtual ~TextPairCompareHost() = default;

    virtual bool HasSession() const = 0;
    // Pane 1 to 3.
    virtual stTextPaneSession& PaneSession(int pane) = 0;
    // Its large-mode flag and difference-block counter are used.
    virtual stTextSessionState& Session() = 0;
    // Nonzero when the path names a non-text document (doc, docx, rtf, pdf).
    virtual int GetNonTXTType(const wxString& path) const = 0;
    virtual std::unique_ptr<CDiff> CreateDiffEngine() = 0;
};
