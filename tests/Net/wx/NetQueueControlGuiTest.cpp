// The transfer queue: rows made, driven and ordered by their operations' events, a
// cancellation that always ends its row, the cancel button reaching the worker, the
// themed factory's rows, and the transfer window that shows the same queue.
#include "RemoteWindowsFixture.h"

#include "../../ORVThemes/ThemeTestSupport.h"

#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/wx/NetManagerWindows.h"
#include "Net/wx/NetQueueControl.h"
#include "Net/wx/NetQueueItem.h"
#include "Net/wx/NetRemoteQueueDialog.h"
#include "Net/wx/orvNetQueueControl.h"
#include "Net/wx/orvNetQueueItem.h"
#include "Net/wx/zdxThemedControlsObjectFactory.h"
#include "ORVThemes/ThemePropertyNetQueueItem.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "ORVThemes/wx/orvStaticText.h"

#include <wx/bmpbuttn.h>
#include <wx/stattext.h>

#include <vector>

namespace {

class TransferQueue : public RemoteWindowsFixture
{
protected:
    orv::NetQueueControl* MakeQueue()
    {
        queue = factory.CreateNetQueueControl(manager.get(), frame, wxID_ANY, wxDefaultPosition,
                                              wxDefaultSize);
        return queue;
    }

    void Deliver(int id, const wxString& operation, int command, double done = 0, double total = 0,
                 bool success = true, const wxString& handler = "H")
    {
        auto* payload = new orv::NetEventData;
        payload->operationId = operation;
        payload->itemName = fileName.empty() ? operation + ".bin" : fileName;
        payload->accountId = "A";
        payload->handlerName = handler;
        payload->workerId = workerId;
        payload->command = command;
        payload->doneBytes = done;
        payload->totalBytes = total;
        payload->success = success;
        payload->errorText = "550 Failed to open file.";
        orvCommandEvent event(orvEVT_NET_PROTOCOL_EVENT, id);
        event.SetClientObject(payload);
        queue->GetEventHandler()->ProcessEvent(event);
    }

    // The operation ids of the rows, top to bottom.
    std::vector<wxString> Order() const
    {
        std::vector<wxString> order;
        for (const wxSizerItem* item : queue->GetSizer()->GetChildren())
            order.push_back(static_cast<orv::NetQueueItem*>(item->GetWindow())->m_operationId);
        return order;
    }

    orv::ControlsObjectFactory factory;
    orv::NetQueueControl* queue = nullptr;
    wxString workerId = "W";
    wxString fileName; // the file a batch is at; empty: named after the operation
};

TEST_F(TransferQueue, RowsComeFirstWhenQueuedAndGoLastWhenFinished)
{
    MakeQueue();
    Deliver(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, "first", orv::NetCommandFileDownload);
    Deliver(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, "second", orv::NetCommandFileUpload);
    EXPECT_EQ(Order(), (std::vector<wxString>{"second", "first"}));
    orv::NetQueueItem* first = queue->FindRow("first");
    first->GetFileText()->SetLabel("changed");
    Deliver(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, "first", orv::NetCommandFileDownload);
    EXPECT_EQ(first->GetFileText()->GetLabel(), "changed") << "a second begin changes nothing";
    EXPECT_EQ(first->GetStatusText()->GetLabel(), "Queued");

    Deliver(orv::orvID_NET_PROTOCOL_PROGRESS_END, "first", orv::NetCommandFileDownload, 0, 0,
            false);
    EXPECT_EQ(Order(), (std::vector<wxString>{"second", "first"}));
    EXPECT_EQ(first->GetStatusText()->GetLabel(), "Download Failed");
    EXPECT_EQ(first->GetProgressText()->GetLabel(), "550 Failed to open file.");
    EXPECT_FALSE(first->GetCancelButton()->IsShown());
    Deliver(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, "third", orv::NetCommandFileDownload);
    EXPECT_EQ(Order(), (std::vector<wxString>{"third", "second", "first"}));

    queue->ClearList();
    EXPECT_EQ(Order(), (std::vector<wxString>{"third", "second"}));
    EXPECT_EQ(queue->FindRow("first"), nullptr);
}

// Every file of a batch carries the batch's operation id: each file gets its own row
// with its own outcome, and the batch's later files are not dropped.
TEST_F(TransferQueue, EachFileOfABatchGetsARowWithItsOwnOutcome)
{
    MakeQueue();
    const struct
    {
        const char* name;
        bool success;
        const char* status;
    } files[] = {{"a.txt", true, "Download Complete"},
                 {"b.txt", false, "Download Failed"},
                 {"c.txt", true, "Download Complete"}};
    for (const auto& file : files) {
        fileName = file.name;
        Deliver(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, "batch", orv::NetCommandFileDownload);
        Deliver(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, "batch", orv::NetCommandFileDownload);
        Deliver(orv::orvID_NET_PROTOCOL_PROGRESS_END, "batch", orv::NetCommandFileDownload, 0, 0,
                file.success);
    }
    const wxSizerItemList& rows = queue->GetSizer()->GetChildren();
    ASSERT_EQ(rows.size(), std::size(files));
    size_t index = 0;
    for (const wxSizerItem* item : rows) {
        const auto* row = static_cast<orv::NetQueueItem*>(item->GetWindow());
        const auto& file = files[index++];
        EXPECT_EQ(row->GetFileText()->GetLabel(), file.name);
        EXPECT_TRUE(row->GetStatusText()->GetLabel().StartsWith(file.status))
            << file.name << ": " << row->GetStatusText()->GetLabel();
        EXPECT_TRUE(row->IsFinished());
    }
    EXPECT_EQ(queue->FindRow("batch")->GetFileText()->GetLabel(), "c.txt");
    queue->ClearList();
    EXPECT_TRUE(queue->Rows().empty());
    EXPECT_EQ(queue->FindRow("batch"), nullptr);
}

// Two progress events in one clock second: the second would be dropped, but a
// cancellation ends its row, and a queued operation that is cancelled gets no end.
TEST_F(TransferQueue, ACancelledTransferEndsInTheQueueWhateverTheThrottle)
{
    MakeQueue();
    Deliver(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, "moving", orv::NetCommandFileDownload);
    Deliver(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, "waiting", orv::NetCommandFileDownload);
    Deliver(orv::orvID_NET_PROTOCOL_PROGRESS, "moving", orv::NetCommandFileDownload, 10, 1000);
    Deliver(orv::orvID_NET_PROTOCOL_PROGRESS, "waiting", orv::NetCommandFileDownload, 0, 0, false);
    orv::NetQueueItem* waiting = queue->FindRow("waiting");
    EXPECT_TRUE(waiting->IsFinished());
    EXPECT_EQ(waiting->GetProgressText()->GetLabel(), "Canceled");
    EXPECT_FALSE(waiting->GetGauge()->IsEnabled());
    EXPECT_EQ(Order().back(), "waiting");
    queue->ClearList();
    EXPECT_EQ(Order(), std::vector<wxString>{"moving"});
}

// The row's cancel button takes the queued download off the worker before it runs.
TEST_F(TransferQueue, TheCancelButtonAbortsTheOperationOnItsWorker)
{
    SetAccounts({Account("A", "alpha")});
    MakeQueue();
    orv::NetThread* worker = manager->GetRegisteredThread("A", "H", workerId, true);
    ASSERT_NE(worker, nullptr);
    auto* files = static_cast<orv::NetThreadFileBased*>(worker);
    Fake("A").hold = "StatusStart";
    files->StatusStart("H", "busy");
    ASSERT_TRUE(Fake("A").WaitHolding());
    files->FileDownloadStart("/pub", "big.bin", "", "H", "dl", orv::NET_USER_DATA_DEFAULT);
    Deliver(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, "dl", orv::NetCommandFileDownload);

    wxBitmapButton* cancel = queue->FindRow("dl")->GetCancelButton();
    wxCommandEvent click(wxEVT_BUTTON, cancel->GetId());
    click.SetEventObject(cancel);
    cancel->GetEventHandler()->ProcessEvent(click);
    Fake("A").Release();
    files->StatusStart("H", "after");
    ASSERT_TRUE(
        ProcessEventsUntil([&] { return CallsStartingWith("A", "StatusStart").size() == 2; }));
    EXPECT_TRUE(CallsStartingWith("A", "FileDownloadStart").empty());
    manager->UnregisterThread("A", "H", workerId);
}

TEST_F(TransferQueue, TheThemedFactoryMakesThemedRowsOfThemedWidgets)
{
    themeTest::LibraryScope scope;
    scope.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
    zdxThemedControlsObjectFactory themed;
    queue = themed.CreateNetQueueControl(manager.get(), frame, wxID_ANY, wxDefaultPosition,
                                         wxDefaultSize);
    EXPECT_NE(dynamic_cast<orvThemes::orvNetQueueControl*>(queue), nullptr);
    Deliver(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, "row", orv::NetCommandFileUpload);
    orv::NetQueueItem* row = queue->FindRow("row");
    ASSERT_NE(dynamic_cast<orvThemes::orvNetQueueItem*>(row), nullptr);
    for (wxStaticText* text : {row->GetFileText(), row->GetStatusText(), row->GetProgressText()})
        EXPECT_NE(dynamic_cast<orvThemes::orvStaticText*>(text), nullptr);
    EXPECT_EQ(row->GetBackgroundColour(),
              orvThemes::wxCol(orvThemes::ThemePropertyNetQueueItem().background_));
    EXPECT_TRUE(queue->HasFlag(wxVSCROLL) && queue->HasFlag(wxHSCROLL));
}

// The transfer window borrows the one queue from its pane and gives it back on
// close; asked again, the same window shows the same rows.
TEST_F(TransferQueue, TheTransferWindowShowsTheSameQueueAndGivesItBack)
{
    auto windows = std::make_unique<orv::NetManagerWindows>(*manager);
    orv::NetManagerWindows& shown = *windows;
    manager->SetWindows(std::move(windows));
    auto* pane = new wxPanel(frame);
    pane->SetSizer(new wxBoxSizer(wxVERTICAL));
    queue = manager->GetNetQueueControl(pane);
    pane->GetSizer()->Add(queue, 1, wxEXPAND);
    EXPECT_EQ(manager->GetNetQueueControl(nullptr), queue);
    Deliver(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, "kept", orv::NetCommandFileDownload);

    ASSERT_TRUE(manager->ShowNetRemoteQueueDialog(frame));
    wxWindow* window = queue->GetParent();
    EXPECT_NE(window, pane);
    EXPECT_EQ(window->GetLabel(), "Uploads/Downloads");
    window->Close();
    EXPECT_EQ(queue->GetParent(), pane);
    EXPECT_FALSE(window->IsShown());

    ASSERT_TRUE(manager->ShowNetRemoteQueueDialog(frame));
    EXPECT_EQ(queue->GetParent(), window);
    EXPECT_NE(queue->FindRow("kept"), nullptr);
    shown.DestroyDialogs();
    EXPECT_EQ(queue->GetParent(), pane);
}

} // namespace
