/*
 * Tracks running operation ids under one lock; the Remove that empties the list after a closing
 * AbortAll tells its caller to resume the close.
 */
#include "comparewindow/model/RemoteOperations.h"

#include <algorithm>

void RemoteOperations::Add(const wxString& id)
{
    if (id.empty())
        return;
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_ids.push_back(id);
}

bool RemoteOperations::Remove(const wxString& id)
{
    if (id.empty())
        return false;
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    const auto found = std::find(m_ids.begin(), m_ids.end(), id);
    if (found == m_ids.end())
        return false;
    m_ids.erase(found);
    // Without a waiting close, emptying the list answers false; an id added during the wait
    // prolongs it.
    if (!m_closeAfterAbort || !m_ids.empty())
        return false;
    m_closeAfterAbort = false;
    return true;
}

std::size_t RemoteOperations::AbortAll(const std::function<void(const wxString&)>& abort,
                                       bool closeAfter)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    // An empty list sets no wait, since no Remove would follow to end it.
    if (closeAfter && !m_ids.empty())
        m_closeAfterAbort = true;
    for (const wxString& id : m_ids)
        abort(id);
    return m_ids.size();
}

std::size_t RemoteOperations::Count() const
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    return m_ids.size();
}

stUploadChainStep UploadChainStep(int chainFlags)
{
    stUploadChainStep step;
    if (chainFlags == 0)
        return step;
    step.chained = true;
    // The lower bit wins when both are set; flags 10 give first 3 and second 1.
    step.first = (chainFlags & 1) ? 2 : (chainFlags & 2) ? 3 : 0;
    step.second = (chainFlags & 8) ? 1 : (chainFlags & 16) ? 2 : 0;
    return step;
}
