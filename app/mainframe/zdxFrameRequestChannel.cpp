#include "mainframe/zdxFrameRequestChannel.h"

namespace {

bool IsRequestCode(int code)
{
    return code == ZDX_ASK_TO_DELETE || code == ZDX_ASK_TO_REPLACE_NEW ||
           code == ZDX_MESSAGE_BOX_THREAD || code == ZDX_GET_PASSWORD;
}

} // namespace

zdxFrameRequestChannel::zdxFrameRequestChannel(Poster poster) : m_poster(std::move(poster)) {}

// A worker woken by the close may still be on its way out: the lock and the pending
// set must outlive it.
zdxFrameRequestChannel::~zdxFrameRequestChannel()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_closing = true;
    m_answered.notify_all();
    m_left.wait(lock, [this] { return m_inside == 0; });
}

bool zdxFrameRequestChannel::Ended(const stSendMessageParams& block) const
{
    return m_closing || m_closedSessions.count(block.sessionId) != 0;
}

int zdxFrameRequestChannel::ZDX_SendMessage(int code, stSendMessageParams* block)
{
    if (!IsRequestCode(code) || !block)
        return 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (Ended(*block))
        return 0;
    ++m_inside;
    const int result = Wait(code, block, lock);
    --m_inside;
    // Still under the lock: once it is released the channel may be gone.
    m_left.notify_all();
    return result;
}

int zdxFrameRequestChannel::Wait(int code, stSendMessageParams* block,
                                 std::unique_lock<std::mutex>& lock)
{
    block->done = 0;
    block->result = 0;
    m_pending.insert(block);
    if (!m_poster(code, block)) {
        m_pending.erase(block);
        return 0;
    }
    m_answered.wait(lock, [&] { return block->done != 0 || Ended(*block); });
    m_pending.erase(block);
    return block->done != 0 ? block->result : 0;
}

bool zdxFrameRequestChannel::Read(stSendMessageParams* block,
                                  const std::function<void(const stSendMessageParams&)>& read)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pending.count(block) || Ended(*block))
        return false;
    read(*block);
    return true;
}

bool zdxFrameRequestChannel::Answer(stSendMessageParams* block,
                                    const std::function<void(stSendMessageParams&)>& write)
{
    bool answered = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pending.count(block) && !Ended(*block)) {
            write(*block);
            block->done = 1;
            answered = true;
        }
    }
    m_answered.notify_all();
    return answered;
}

void zdxFrameRequestChannel::CloseSession(int sessionId)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closedSessions.insert(sessionId);
    }
    m_answered.notify_all();
}

void zdxFrameRequestChannel::OpenSession(int sessionId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closedSessions.erase(sessionId);
}

void zdxFrameRequestChannel::Close()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closing = true;
    }
    m_answered.notify_all();
}
