// What a binary comparison needs of its compare window beyond the byte
// comparers' needs: the session's binary data, which sides the comparison
// takes, the panes (row counts, file names, redraws, address bars), the large
// smart-comparison question, the output window and the Next and Previous
// Difference commands. The compare window implements it; tests use a fake.
// Calls marked "worker" come from the comparison's thread: the window hands
// them to the user-interface thread and waits where a call says so.
#pragma once

#include "binary/zdxBinarySession.h"
#include "lcs/zdxLcsHost.h"

#include <cstdint>
#include <wx/string.h>

class BinaryRemoteFetch;
class CBinModes;
class zdxBinaryViewLink;

class zdxBinaryHost : public zdxLcsHost
{
public:
    // Null without a session.
    virtual zdxBinarySession* GetBinarySession() = 0;
    // The session's controller of the current binary mode; null without one.
    virtual CBinModes* GetBinModes() = 0;
    // -1 both sides, 1 or 2 only that side.
    virtual int GetSingleFileSide() const = 0;
    // The name a pane shows for its side (1 or 2).
    virtual wxString GetBinaryFileName(int side) const = 0;

    // Worker: a pane's row count.
    virtual void SetItemCountBin(int side, std::int64_t rows) = 0;
    // Worker: the way to a remote side's bytes; null when remote files cannot be
    // reached from this window.
    virtual BinaryRemoteFetch* GetRemoteFetch() = 0;
    // Worker: the pane of side shows path; returns once it does (or the session closes).
    virtual void AnnounceFileName(int side, const wxString& path) = 0;
    // Worker: puts the question before a large smart comparison to the window, queued;
    // its answer arrives in the session's smartConfirm. False when nothing will ask it.
    virtual bool QueueSmartQuestion() = 0;
    // Worker: the panes' address bars, handed to the user-interface thread.
    virtual void EnableAddressBars(bool enable) = 0;

    virtual void WriteToOutput(const wxString& text) = 0;
    // Worker: why the files are not compared at all (too large for the mode), which the
    // person must read; the summary in the output window says it too.
    virtual void SayWhyNotCompared(const wxString& /*reason*/) {}
    // Empties both hex views.
    virtual void ClearBinaryViews() = 0;
    // Redraws the pane of side (1 or 2).
    virtual void DrawBinaryList(int side) = 0;
    virtual void EnableGotoNext(bool enable) = 0;
    virtual void EnableGotoPrev(bool enable) = 0;

    // The side the user works in (1 or 2; 0 none) and its active row.
    virtual int GetActiveSide() const = 0;
    virtual std::int64_t GetActiveLine() const = 0;
    // The hex view of side (1 or 2) as the controller moves it; null without one.
    virtual zdxBinaryViewLink* GetBinaryView(int side) = 0;
    // A local path of side that names no file: said, and offered for removal from the
    // side's history; true when an entry was removed.
    virtual bool ClearHistory(int side, const wxString& path) = 0;
};
