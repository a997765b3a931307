// The controller of a binary session, one per binary mode (kind 0 fast, 1
// smart), each with its own find state: loading a path into a side, the
// enabling of Next and Previous Difference, and the binary Find.
#pragma once

#include "binary/BinFindParams.h"

#include <cstdint>
#include <wx/string.h>

class zdxBinaryHost;

class CBinModes
{
public:
    CBinModes(zdxBinaryHost* host, int kind) : m_host(host), m_kind(kind) {}

    // Puts path into side (1 or 2): true when it names a file (or force is
    // set); the session then holds the path for the next comparison.
    bool LoadFileName(const wxString& path, int side, bool force);

    // Swaps sides 1 and 2 of the session (paths and names; both files are
    // closed, the next comparison opens them on their new sides). False, with
    // nothing changed, while busy is set (a comparison runs) or without a
    // session; true asks the caller to compare both sides again.
    bool FlipFrames(bool busy);

    // Next and Previous Difference for the active side at row: Next while a
    // block starts on a row below it, Previous while one starts above it.
    void TestNavigation(std::int64_t row);
    // After a comparison: Next while there is any block, Previous never.
    void InitAll();

    // The binary Find from the record (or source, which refreshes it first).
    bool FindNext(const stBinFindParams* source = nullptr);
    // A click on row moves the next search's start to that row.
    void SetFoundResultVisible(std::uint64_t row, int found, bool keep);

    stBinFindParams& FindRecord() { return m_find; }
    // 0 the fast-mode controller, 1 the smart-mode one.
    int GetKind() const { return m_kind; }

private:
    bool FirstAndLastBlock(int side, std::int64_t& first, std::int64_t& last) const;

    zdxBinaryHost* m_host;
    int m_kind;
    stBinFindParams m_find;
};
