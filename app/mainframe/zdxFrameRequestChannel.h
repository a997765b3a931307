// The blocking requests of worker threads to the user-interface thread: a worker
// hands its block over and sleeps until the answer is in, its session closes or the
// program closes. The user-interface side reads and answers a block only while its
// worker still waits, so an answer never lands in a block whose worker has gone.
//
// Locking: m_mutex guards m_pending, m_closedSessions, m_closing, m_inside and every
// block's done field; the answer fields of a pending block are written under it too.
// The channel is destroyed only once no worker is inside ZDX_SendMessage: its
// destructor ends every wait and waits for the workers to leave.
#pragma once

#include "mainframe/stSendMessageParams.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>

enum : int
{
    ZDX_ASK_TO_DELETE = 60000,
    ZDX_ASK_TO_REPLACE_NEW = 60002,
    ZDX_MESSAGE_BOX_THREAD = 60003,
    ZDX_GET_PASSWORD = 60004
};

class zdxFrameRequestChannel
{
public:
    // Queues the request to the user-interface thread; false when nothing will
    // handle it (then the worker gets 0 at once).
    using Poster = std::function<bool(int code, stSendMessageParams* block)>;

    explicit zdxFrameRequestChannel(Poster poster);
    ~zdxFrameRequestChannel();
    zdxFrameRequestChannel(const zdxFrameRequestChannel&) = delete;
    zdxFrameRequestChannel& operator=(const zdxFrameRequestChannel&) = delete;

    // Worker threads only. 0 at once for an unknown code, a null block, a closed
    // session or a closing program; else the block's result once answered, or 0
    // when the wait ended because the session or the program closed.
    int ZDX_SendMessage(int code, stSendMessageParams* block);

    // User-interface thread: read runs under the lock while the worker still waits
    // (false, nothing read, when it has gone).
    bool Read(stSendMessageParams* block,
              const std::function<void(const stSendMessageParams&)>& read);
    // Writes the answer and wakes the worker; false when the worker has gone.
    bool Answer(stSendMessageParams* block, const std::function<void(stSendMessageParams&)>& write);

    // Ends the waits of a session's workers; its later requests answer 0 at once.
    void CloseSession(int sessionId);
    // A session id used again by a new session.
    void OpenSession(int sessionId);
    // Ends every wait; later requests answer 0 at once.
    void Close();

private:
    bool Ended(const stSendMessageParams& block) const;
    int Wait(int code, stSendMessageParams* block, std::unique_lock<std::mutex>& lock);

    Poster m_poster;
    std::mutex m_mutex;
    std::condition_variable m_answered;
    std::condition_variable m_left; // a worker has left ZDX_SendMessage
    int m_inside = 0;               // workers inside ZDX_SendMessage
    std::set<stSendMessageParams*> m_pending;
    std::set<int> m_closedSessions;
    bool m_closing = false;
};
