/*
 * Packs output messages into heap-allocated queues, posts them as events, and splits a text into
 * list rows. Both PostOutput forms build a stOutputQueue and pass it to PostQueue, after which it
 * belongs to the receiver.
 */
#include "comparewindow/model/OutputRecords.h"

#include <wx/event.h>
#include <wx/tokenzr.h>

wxDEFINE_EVENT(zdxEVT_OUTPUT_EVENT, orvCommandEvent);

namespace {

void PostQueue(wxEvtHandler* handler, stOutputQueue* queue)
{
    orvCommandEvent event(zdxEVT_OUTPUT_EVENT, -1);
    // The event carries a bare pointer, so the queue must not be touched or freed here after
    // posting.
    event.SetClientData(queue);
    handler->AddPendingEvent(event);
}

} // namespace

wxString OutputSeparator()
{
    return "=============================";
}

std::vector<wxString> OutputRows(const wxString& text, bool append, bool noSeparator)
{
    const wxString all = append && !noSeparator ? "\n\n" + OutputSeparator() + "\n" + text : text;
    std::vector<wxString> rows;
    // wxTOKEN_STRTOK merges neighbouring delimiters: appending "a\r\n\nb" gives the separator, "a"
    // and "b".
    wxStringTokenizer pieces(all, "\n\r", wxTOKEN_STRTOK);
    while (pieces.HasMoreTokens())
        rows.push_back(pieces.GetNextToken());
    return rows;
}

void PostOutput(wxEvtHandler* handler, const wxString& text, const wxString& text2, int64_t value1,
                int32_t number, int64_t value2, uint32_t kind)
{
    if (!handler)
        return;
    auto* queue = new stOutputQueue;
    OUTWINSTRUCT record;
    record.m_text = text;
    record.m_text2 = text2;
    record.m_value1 = value1;
    record.m_number = number;
    record.m_value2 = value2;
    record.m_kind = kind;
    queue->records.push_back(record);
    queue->kind = kind;
    PostQueue(handler, queue);
}

void PostOutput(wxEvtHandler* handler, std::deque<OUTWINSTRUCT>& queue, uint32_t kind)
{
    // With a null handler the caller's records stay in its queue.
    if (!handler)
        return;
    auto* posted = new stOutputQueue;
    while (!queue.empty()) {
        posted->records.push_back(queue.front());
        queue.pop_front();
    }
    // Describes the queue as a whole; each record keeps its own m_kind.
    posted->kind = kind;
    PostQueue(handler, posted);
}
