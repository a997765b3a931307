// One binary comparison (fast or smart mode): chooses the byte comparer,
// fills the session's change list and result rows, and writes the summary.
// (Elsewhere called CBinaryComparator's CompareBin and WriteOutputString; that
// name belongs to the byte comparers' line chooser here.)
//
// A run that could not compare (a file that cannot be read, out of memory, a
// stop by the user) is never reported as identical files: the summary says
// "Comparison interrupted" or "Nothing to compare".
#pragma once

#include "binary/BinaryEngineChoice.h"

#include <cstdint>
#include <wx/string.h>

class zdxBinaryHost;
struct zdxBinarySession;

class CBinaryCompareDriver
{
public:
    explicit CBinaryCompareDriver(zdxBinaryHost* host) : m_host(host) {}

    // Worker thread. False when there is no session or the run failed.
    bool CompareBin(bool loadOnly);
    // User-interface thread, after the worker ended; false after a failed run.
    bool WriteOutputString();

    BinaryEngine GetEngineUsed() const { return m_engine; }

private:
    // 1 compared, 0 failed.
    int Compare(zdxBinarySession& session, std::uint64_t size1, std::uint64_t size2);
    int CompareWhole(zdxBinarySession& session, std::uint64_t size1, std::uint64_t size2);
    void SettleIdentity(zdxBinarySession& session, bool failed);
    void AppendNames(zdxBinarySession& session, const wxString& first, const wxString& second);
    void AppendCounts(zdxBinarySession& session);

    zdxBinaryHost* m_host;
    BinaryEngine m_engine = BinaryEngine::kNone;
    std::int64_t m_equalBytes = 0;
    wxString m_names[2];
};
