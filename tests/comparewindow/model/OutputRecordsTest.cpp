/*
 * Follows output text on its way to a window: it is split into rows, and records are posted as
 * events that a handler receives later. Posting only queues an event, so the receiver has nothing
 * until its pending events are processed. Each event carries a raw pointer to a heap queue, which
 * the handler has to free. The last test covers a client data object that owns its list and
 * buffers.
 */
#include "comparewindow/model/OutputRecords.h"
#include "comparewindow/model/ClientDataEx.h"

#include <gtest/gtest.h>
#include <wx/event.h>

using Rows = std::vector<wxString>;

TEST(OutputRecords, RowsOfAWrittenText)
{
    // The empty line between the texts gives no row, and the separator row comes first.
    EXPECT_EQ(OutputRows("first\n\nsecond", true, false),
              (Rows{"=============================", "first", "second"}));
    // CR LF ends one row, not two, and a lone CR at the end adds no empty row.
    EXPECT_EQ(OutputRows("first\r\nsecond\r", true, true), (Rows{"first", "second"}));
    EXPECT_EQ(OutputRows("", true, false), (Rows{"============================="}));
    EXPECT_EQ(OutputRows("", false, false), Rows{});
    EXPECT_EQ(OutputRows("only\n", false, false), (Rows{"only"}));
}

namespace {

class Receiver : public wxEvtHandler
{
public:
    Receiver() { Bind(zdxEVT_OUTPUT_EVENT, &Receiver::OnOutput, this); }
    std::vector<stOutputQueue> received;

private:
    void OnOutput(orvCommandEvent& event)
    {
        // Whoever handles the event owns the queue; without this it would leak.
        std::unique_ptr<stOutputQueue> queue(static_cast<stOutputQueue*>(event.GetClientData()));
        received.push_back(*queue);
    }
};

} // namespace

TEST(OutputRecords, PostedQueuesArriveInOrder)
{
    Receiver receiver;
    std::deque<OUTWINSTRUCT> queue(3);
    queue[0].m_text = "a";
    queue[1].m_text = "b";
    queue[2].m_text = "c";
    PostOutput(&receiver, queue, 5);
    // The records were moved out to the event, so the caller can fill the same queue again.
    EXPECT_TRUE(queue.empty());
    PostOutput(&receiver, "one", "two", 1, 2, 3, kOutputKeepRecord);
    // Without a receiver the record is dropped, so only two events arrive below.
    PostOutput(nullptr, "lost", "", 0, 0, 0, 0);
    for (int i = 0; i < 2; ++i)
        receiver.ProcessPendingEvents(); // one event per call
    ASSERT_EQ(receiver.received.size(), 2u);
    ASSERT_EQ(receiver.received[0].records.size(), 3u);
    EXPECT_EQ(receiver.received[0].records[2].m_text, "c");
    EXPECT_EQ(receiver.received[0].kind, 5u);
    const OUTWINSTRUCT& one = receiver.received[1].records.front();
    EXPECT_EQ(one.m_text2, "two");
    EXPECT_EQ(one.m_value1, 1);
    EXPECT_EQ(one.m_number, 2);
    EXPECT_EQ(one.m_value2, 3);
    EXPECT_EQ(one.m_kind, kOutputKeepRecord);
}

TEST(ClientDataEx, StartsEmptyAndOwnsWhatItHolds)
{
    {
        ClientDataEx empty;
        EXPECT_EQ(empty.m_strings, nullptr);
        EXPECT_EQ(empty.m_number1, 0);
        EXPECT_EQ(empty.m_value2, 0u);
        EXPECT_TRUE(empty.m_string3.empty());
    }
    auto* data = new ClientDataEx;
    data->m_strings = std::make_unique<wxArrayString>();
    data->m_strings->Add("x");
    data->m_buffers[4].reset(new unsigned char[16]);
    wxClientData* base = data;
    // Deleting through the base class works because wxClientData has a virtual destructor, and
    // wxWidgets frees client data in this way.
    delete base; // the leak checker sees whether the list and buffer went
}
