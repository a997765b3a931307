// The binary part of a session record: the two sides' paths and files, the
// change list, the result rows, the counters and the summary, and the state of
// the large smart-comparison question. The worker writes it while a comparison
// runs; the user-interface thread reads it once the worker has ended (the
// result rows guard what a view reads meanwhile).
#pragma once

#include "binary/BinarySmartConfirm.h"
#include "binary/zdxBinaryFile.h"
#include "binary/zdxBinaryResultWrapper.h"
#include "services/zdxResult.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <wx/string.h>

struct zdxBinarySession
{
    wxString paths[2]; // sides 1 and 2; empty when not loaded
    // The private local copy a remote side was downloaded into (the session's own
    // temporary file, which goes with it); empty for a local side.
    wxString localCopies[2];
    bool named[2] = {false, false};
    // Declared before the files: a file tells the rows when it goes. The
    // window creates the rows with the session, so that a repaint never sees
    // them appear while a worker runs; the driver makes them when missing.
    std::unique_ptr<zdxBinaryResultWrapper> rows;
    std::unique_ptr<zdxBinaryFile> files[2];
    int windowed = 0; // a file had to be read through a window: fast mode reads both so
    std::unique_ptr<zdxResult> result;

    std::int64_t differing[2] = {0, 0}; // differing bytes of each side
    std::int64_t equalBytes = 0;
    wxString summary;
    // The summary's conclusion in one line (the counts, identical, or why nothing was
    // compared), for the status bar's result field; empty while there is none.
    wxString verdict;
    bool identical = false;
    bool incomplete = false;              // a side is missing or empty
    std::atomic<bool> failed{false};      // the run could not compare (or was stopped)
    std::atomic<bool> interrupted{false}; // the user stopped it
    // Why the run could not compare when the files are to blame (a remote side not
    // fetched, a file that lost bytes while it was read); empty otherwise.
    wxString failureReason;
    // The large smart-comparison question, kept as long as the session (the window
    // starts asking); an answer of 2 says the comparison was cancelled.
    zdxBinarySmartConfirm smartConfirm;

    zdxBinaryFile* File(int side) const { return files[side - 1].get(); }
};
