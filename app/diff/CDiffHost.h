// What the line difference engine needs of the compare window whose tables it
// compares: the session's ignore options and column rule, the manual alignment
// lines, which panes hold a file and in which encoding, progress reports and the
// session's stop request. The compare window implements it; tests use a fake.
// Calls come from the comparing thread, so an implementation answers from state
// that does not change while a comparison runs, and the stop request from an atomic.
#pragma once

#include "services/zdxProgressReporter.h"

#include <memory>

struct stTMSIgnoreOptions;

class CDiffHost
{
public:
    virtual ~CDiffHost() = default;

    virtual const stTMSIgnoreOptions& GetIgnoreOptions() const = 0;
    // Whether the session's column rule is active (compare only the marked
    // columns, or ignore them, with a non-empty column table).
    virtual bool IsTextCompareIgnore() const = 0;
    // Whether the rule leaves the 0-based byte column out of the comparison.
    virtual bool GetTextCompareIgnoreLite(int column) const = 0;
    // The 1-based line the user aligned in pane 1 to 3; 0 or less when none.
    virtual int GetAlignmentLine(int pane) const = 0;
    // Whether pane 1 to 3 holds a file, and the encoding (0 to 7) it is shown in.
    virtual bool PaneHasFile(int pane) const = 0;
    virtual int GetEncodingOfPane(int pane) const = 0;

    // A new progress reporter for the window's session; may be null.
    virtual std::unique_ptr<zdxProgressReporter> CreateProgress() = 0;
    virtual bool StopRequested() = 0;
};
