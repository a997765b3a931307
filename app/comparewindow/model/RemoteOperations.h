// The remote operations running for one compare session (opens, saves and checksums
// the remote-files manager runs for it), so that closing the session can abort them
// and go on once the last one has ended. Ids are kept in the order they were added;
// a repeated id is a separate entry. Any thread: one lock guards the list and the
// close-after-abort flag, and is held while the aborts are handed out, so an add or
// remove meanwhile comes after the whole list was aborted.
#pragma once

#include <wx/string.h>

#include <functional>
#include <mutex>
#include <vector>

class RemoteOperations
{
public:
    // An empty id is ignored.
    void Add(const wxString& id);
    // Removes the first entry equal to id. True when this emptied the list while a
    // close waited for it: the caller resumes the close (once; the wait is cleared).
    bool Remove(const wxString& id);
    // Hands every id, in order, to abort; the list is left as it is (each operation
    // ends with its own Remove). With closeAfter the close waits for the list to empty.
    // Answers how many were handed out.
    std::size_t AbortAll(const std::function<void(const wxString&)>& abort, bool closeAfter);
    std::size_t Count() const;

private:
    mutable std::recursive_mutex m_lock;
    std::vector<wxString> m_ids;
    bool m_closeAfterAbort = false;
};

// The step of the merged-files upload chain a successful remote save continues with
// (its two arguments); chain 0 means the save was not part of the chain.
struct stUploadChainStep
{
    bool chained = false;
    int first = 0;  // 2 for flag bit 0, else 3 for bit 1, else 0
    int second = 0; // 1 for flag bit 3, else 2 for bit 4, else 0
};
stUploadChainStep UploadChainStep(int chainFlags);
