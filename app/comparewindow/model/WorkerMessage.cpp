/*
 * Guards one message with a mutex; Take swaps it with an empty string, so reading also clears it.
 */
#include "comparewindow/model/WorkerMessage.h"

void WorkerMessage::Keep(const wxString& message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_message.empty())
        m_message = message;
}

wxString WorkerMessage::Take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    wxString message;
    message.swap(m_message);
    return message;
}
