// The worker thread: its queue order, each builder's record reaching its protocol
// operation and answered under its event id, aborts, stop and the password wait.
#include "Net/NetWorkerFixture.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/events/NetEventIds.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using orv::NET_USER_DATA_DEFAULT;

// Commands are queued on a worker whose protocol is a fake: it writes each call down as text, and
// the tests compare that text and the events the worker sends back with what they expect. A shared
// control object steers the fake, and the recorder collects the events. Naming an operation in
// hold, before it is queued, keeps the worker inside that call, so the queue behind it stands
// still while a test looks at it; Release, an abort of that command or a stop lets it go on.
// Answers are awaited by operation id and event id.
orv::FileItemList Items(std::initializer_list<const char*> names)
{
    orv::FileItemList items;
    for (const char* name : names) {
        orv::FileItem item;
        item.name = name;
        // Unlike the folder /r that the tests pass, so a path taken from the item can be told from
        // one joined from folder and name.
        item.remotePath = wxString("/remote/") + name;
        items.push_back(item);
    }
    return items;
}

// The values show up again in the recorded call of a batch download, as 5,recursive,*.c,*.o,2, and
// text returns in the answer's userData.
orv::NET_USER_DATA BatchData()
{
    orv::NET_USER_DATA data;
    data.flags = 5;
    data.includeFilters.Add("*.c");
    data.excludeFilters.Add("*.o");
    data.value = 2;
    data.text = "caller";
    return data;
}

using NetWorkerTest = NetWorkerFixture;

TEST_F(NetWorkerTest, CommandsRunOneAtATimeInQueueOrder)
{
    // The first command stays inside the protocol, so the other two cannot leave the queue before
    // it is measured.
    control->hold = "ListStart";
    worker->ListStart("/a", "", "", "H", "op1", false, 0, -1, NET_USER_DATA_DEFAULT);
    worker->StatusStart("H", "op2");
    worker->CloseStart("H", "op3");
    ASSERT_TRUE(control->WaitHolding());
    EXPECT_EQ(1u, control->Calls().size());
    EXPECT_TRUE(worker->IsBusy());
    // The running command has already left the queue: three queued, one running, two counted.
    EXPECT_EQ(2u, worker->GetCommandQueueLength());
    control->Release();
    ASSERT_TRUE(recorder.WaitProtocolCount(3));

    EXPECT_EQ((std::vector<std::string>{"ListStart(/a,,,given)", "StatusStart()", "CloseStart()"}),
              control->Calls());
    std::vector<std::pair<int, wxString>> answers;
    for (const RecordedEvent& event : recorder.events)
        if (event.data)
            answers.emplace_back(event.id, event.data->operationId);
    EXPECT_EQ((std::vector<std::pair<int, wxString>>{{orv::orvID_NET_PROTOCOL_LIST, "op1"},
                                                     {orv::orvID_NET_PROTOCOL_STATUS, "op2"},
                                                     {orv::orvID_NET_PROTOCOL_CLOSE, "op3"}}),
              answers);
}

// One row of the table: how the command is queued, the text the fake should record, and the event
// id and command code of the answer. The operation id comes from the loop, so each row waits for
// its own answer.
struct BuilderCase
{
    const char* name;
    std::function<void(TestWorker&, const wxString& operationId)> queue;
    std::string call;
    int eventId;
    int code;
};

TEST_F(NetWorkerTest, EachCommandReachesItsOperationAndIsAnsweredUnderItsId)
{
    // The lambdas below take data and permissions by reference, so both must live as long as the
    // table.
    const orv::NET_USER_DATA data = BatchData();
    orv::NET_PERMISSIONS permissions;
    permissions.mode = 644;
    // Ids and codes stand as numbers, so a renumbered enumerator fails here. Connect and List
    // share the event id 13013, since a connection is answered like a listing; the command code, 2
    // or 17, tells them apart.
    const std::vector<BuilderCase> cases = {
        {"CheckFeatures", [](TestWorker& w, const wxString& op) { w.CheckFeaturesStart("H", op); },
         "CheckFeaturesStart()", 13027, 1},
        {"Connect", [](TestWorker& w, const wxString& op) { w.ConnectStart("/start", "H", op); },
         "ConnectStart(/start)", 13013, 2},
        {"Close", [](TestWorker& w, const wxString& op) { w.CloseStart("H", op); }, "CloseStart()",
         13001, 3},
        {"Status", [](TestWorker& w, const wxString& op) { w.StatusStart("H", op); },
         "StatusStart()", 13002, 4},
        {"FolderDownload",
         [&](TestWorker& w, const wxString& op) {
             w.FolderDownloadStart("/r", "/l", "H", op, data);
         },
         "FolderDownloadStart(/r,/l)", 13003, 7},
        {"FolderUpload",
         [](TestWorker& w, const wxString& op) { w.FolderUploadStart("/r", "/l", "H", op); },
         "FolderUploadStart(/r,/l)", 13004, 8},
        {"FileDownload",
         [&](TestWorker& w, const wxString& op) {
             w.FileDownloadStart("/r", "f.txt", "/l/f.txt", "H", op, data);
         },
         "FileDownloadStart(/r,f.txt,/l/f.txt,no date)", 13005, 9},
        {"FileUpload",
         [&](TestWorker& w, const wxString& op) {
             w.FileUploadStart("/r/f", "/l/f", "H", op, data);
         },
         "FileUploadStart(/r/f,/l/f)", 13006, 10},
        {"FileDelete",
         [&](TestWorker& w, const wxString& op) { w.FileDeleteStart("/r/f", "H", op, data); },
         "FileDeleteStart(/r/f)", 13007, 11},
        {"FileCreate",
         [](TestWorker& w, const wxString& op) { w.FileCreateStart("n.txt", "H", op); },
         "FileCreateStart(n.txt)", 13008, 12},
        {"Rename",
         [&](TestWorker& w, const wxString& op) { w.RenameStart("old", "new", "H", op, data); },
         "RenameStart(old,new)", 13012, 13},
        {"FolderDelete",
         [](TestWorker& w, const wxString& op) {
             // No builder queues it; a record queued by hand still runs.
             auto* command = new orv::NET_THREAD_FILE_COMMAND_PARAMS;
             // Filled completely before the push, since the worker's thread may take the record at
             // once.
             command->code = orv::NetCommandFolderDelete;
             command->handlerName = "H";
             command->operationId = op;
             command->firstPath = "/r/d";
             w.PushCommand(command);
         },
         "FolderDeleteStart(/r/d)", 13010, 14},
        {"FolderCreate",
         [](TestWorker& w, const wxString& op) { w.FolderCreateStart("d", "H", op); },
         "FolderCreateStart(d)", 13009, 15},
        {"ChangePermissions",
         [&](TestWorker& w, const wxString& op) {
             w.ChangePermissionsStart("/r/f", permissions, "H", op);
         },
         "ChangePermissionsStart(/r/f)", 13011, 16},
        {"List",
         [&](TestWorker& w, const wxString& op) {
             w.ListStart("/r", "sub", "*.txt", "H", op, true, 0, -1, data);
         },
         "ListStart(/r,sub,*.txt,initial)", 13013, 17},
        {"LinkOpen",
         [](TestWorker& w, const wxString& op) {
             w.LinkOpenStart("/r", "ln", "/l/ln", true, "H", op);
         },
         "LinkOpenStart(/r,ln,/l/ln,check)", 13018, 18},
        {"BatchDownload",
         [&](TestWorker& w, const wxString& op) {
             w.BatchDownloadStart("/r", "/l", Items({"a", "b"}), true, "H", op, data);
         },
         "BatchDownloadStart(/r,/l,a;b,5,recursive,*.c,*.o,2)", 13019, 19},
        {"BatchUpload",
         [&](TestWorker& w, const wxString& op) {
             w.BatchUploadStart("/r", "/l", Items({"a", "b"}), "H", op, data);
         },
         "BatchUploadStart(/r,/l,a;b)", 13020, 20},
        {"BatchDelete",
         [&](TestWorker& w, const wxString& op) {
             w.BatchDeleteStart("/r", Items({"a", "b"}), false, "H", op, data);
         },
         "BatchDeleteStart(/r,a;b,flat)", 13021, 21},
        {"FileRemoteCRC",
         [](TestWorker& w, const wxString& op) {
             w.FileRemoteCRCStart("/r", "f.txt", "H", op, 2, 4);
         },
         "FileRemoteCRCStart(/r,f.txt,2,4)", 13025, 23},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const BuilderCase& c = cases[i];
        SCOPED_TRACE(c.name);
        // Alternate answers, so each response carries the operation's own result.
        const bool result = i % 2 == 0;
        // Row 0 succeeds, row 1 fails, and so on. Each round waits for its answer, so the value
        // cannot change under a command still running.
        control->result = result;
        const wxString op = wxString("op-") + c.name;
        c.queue(*worker, op);
        const std::shared_ptr<orv::NetEventData> answer = AnswerTo(op, c.eventId);
        ASSERT_TRUE(answer);
        EXPECT_EQ(c.call, control->Calls().back());
        EXPECT_EQ(c.code, answer->command);
        EXPECT_EQ(result, answer->success);
        EXPECT_EQ("H", answer->handlerName);
        EXPECT_EQ(workerId, answer->workerId);
        EXPECT_EQ("ACC", answer->accountId);
    }
    // One protocol call for each row: a command that made a second call would show here.
    EXPECT_EQ(cases.size(), control->Calls().size());
}

TEST_F(NetWorkerTest, AnUnknownCommandIsAnsweredAsUnknownWithoutReachingTheProtocol)
{
    // A code outside the commands, and a known code in a record without the file fields.
    auto* odd = new orv::NET_THREAD_FILE_COMMAND_PARAMS;
    // Within the values the enumeration can hold, past its last command.
    odd->code = static_cast<orv::NetCommand>(30);
    // The base record has no paths to list with, so the worker must refuse it even though its code
    // is a known one.
    auto* plain = new orv::NET_THREAD_COMMAND_PARAMS;
    plain->code = orv::NetCommandList;
    // A code without an event id of its own is answered under the status id, while the list code
    // keeps the list id; both messages name the code, 30 or 17.
    const struct
    {
        orv::NET_THREAD_COMMAND_PARAMS* command;
        const char* operationId;
        int id;
        const char* code;
    } cases[] = {{odd, "odd", orv::orvID_NET_PROTOCOL_STATUS, "30"},
                 {plain, "plain", orv::orvID_NET_PROTOCOL_LIST, "17"}};
    for (const auto& c : cases) {
        c.command->handlerName = "H";
        c.command->operationId = c.operationId;
        // From here the worker's thread may use the record, so the loop reads only the case's
        // other fields afterwards.
        worker->PushCommand(c.command);
        const std::shared_ptr<orv::NetEventData> answer = AnswerTo(c.operationId, c.id);
        ASSERT_TRUE(answer) << c.operationId;
        EXPECT_FALSE(answer->success);
        EXPECT_NE(wxNOT_FOUND, answer->message.Find(c.code)) << answer->message;
        EXPECT_EQ("H", answer->handlerName);
    }
    EXPECT_TRUE(control->Calls().empty());
}

TEST_F(NetWorkerTest, AnOperationThatThrowsIsAnsweredAsFailedAndTheWorkerGoesOn)
{
    // The fake throws inside RenameStart. The status command queued behind it proves that the
    // exception did not end the worker's thread.
    control->fail = "RenameStart";
    worker->RenameStart("a", "b", "H", "rename", NET_USER_DATA_DEFAULT);
    worker->StatusStart("H", "after");
    const std::shared_ptr<orv::NetEventData> answer =
        AnswerTo("rename", orv::orvID_NET_PROTOCOL_RENAME);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->success);
    EXPECT_EQ("the connection broke", answer->message);
    EXPECT_TRUE(AnswerTo("after", orv::orvID_NET_PROTOCOL_STATUS));
    EXPECT_FALSE(worker->IsBusy());
}

TEST_F(NetWorkerTest, AnswersCarryTheListingFeaturesChecksumAndCallerData)
{
    control->listing = Items({"x", "y"});
    control->features.Add("MDTM");
    control->checksumAlgorithm = 8;
    // Mode 2 and method 4 ask for a checksum pass, which runs as a second protocol call once the
    // listing succeeded. The answer then reports 8, the algorithm set in the control, and not the
    // requested 4.
    worker->ListStart("/r", "", "", "H", "crc", false, 2, 4, BatchData());
    std::shared_ptr<orv::NetEventData> answer = AnswerTo("crc", orv::orvID_NET_PROTOCOL_LIST);
    ASSERT_TRUE(answer);
    EXPECT_EQ("ListCRCStart(/r,2,4)", control->Calls().back());
    EXPECT_EQ(8, answer->checksumMethod);
    ASSERT_EQ(2u, answer->items.size());
    EXPECT_EQ("y", answer->items.back().name);
    EXPECT_EQ(wxArrayString(1, "MDTM"), answer->texts);
    EXPECT_EQ("caller", answer->userData.text);

    // No checksum pass without a mode, nor after a failed listing.
    control->result = false;
    worker->ListStart("/r", "", "", "H", "failed", false, 2, 4, NET_USER_DATA_DEFAULT);
    ASSERT_TRUE(AnswerTo("failed", orv::orvID_NET_PROTOCOL_LIST));
    control->result = true;
    // Mode 0 skips the pass, so the requested method 4 comes back unchanged.
    worker->ListStart("/r", "", "", "H", "plain", false, 0, 4, NET_USER_DATA_DEFAULT);
    answer = AnswerTo("plain", orv::orvID_NET_PROTOCOL_LIST);
    ASSERT_TRUE(answer);
    EXPECT_EQ(4, answer->checksumMethod);
    const std::vector<std::string> calls = control->Calls();
    // Three listings, one checksum pass: the failed one and the one without a mode added none.
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "ListCRCStart(/r,2,4)"));

    // A remote checksum answers with the file and the server's checksum.
    control->reply = "1A2B3C4D";
    // The answer holds one item with the requested name and the reply as its checksum. The method
    // stays the requested 1, although the control still says 8.
    worker->FileRemoteCRCStart("/r", "f.txt", "H", "sum", 0, 1);
    answer = AnswerTo("sum", orv::orvID_NET_PROTOCOL_REMOTE_CRC);
    ASSERT_TRUE(answer);
    ASSERT_EQ(1u, answer->items.size());
    EXPECT_EQ("f.txt", answer->items.front().name);
    EXPECT_EQ("1A2B3C4D", answer->items.front().checksum);
    EXPECT_EQ(1, answer->checksumMethod);
}

TEST_F(NetWorkerTest, AOneItemBatchNamesItsLocalPathAndItsRemotePath)
{
    // A trailing slash is not doubled: /l and /l/ both give /l/a. The remote path is the item's
    // own /remote/a, not /r/a. With two items there is no single path to name.
    const struct
    {
        const char* localFolder;
        orv::FileItemList items;
        const char* path;
        const char* remotePath;
    } cases[] = {
        {"/l", Items({"a"}), "/l/a", "/remote/a"},
        {"/l/", Items({"a"}), "/l/a", "/remote/a"},
        {"", Items({"a"}), "/a", "/remote/a"},
        {"/l", Items({"a", "b"}), "", ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        const wxString op = wxString::Format("batch%d", n++);
        worker->BatchDownloadStart("/r", c.localFolder, c.items, false, "H", op,
                                   NET_USER_DATA_DEFAULT);
        const std::shared_ptr<orv::NetEventData> answer =
            AnswerTo(op, orv::orvID_NET_PROTOCOL_BATCH_DOWNLOAD);
        ASSERT_TRUE(answer);
        EXPECT_EQ(c.path, answer->singleItemPath) << c.localFolder;
        EXPECT_EQ(c.remotePath, answer->singleItemRemotePath) << c.localFolder;
    }
}

TEST_F(NetWorkerTest, AFileDownloadIsShownBeforeItIsAnswered)
{
    worker->FileDownloadStart("/r", "f.txt", "/l/f.txt", "H", "dl", NET_USER_DATA_DEFAULT);
    // The notice is sent before the answer, so both are recorded once this wait ends.
    ASSERT_TRUE(AnswerTo("dl", orv::orvID_NET_PROTOCOL_FILE_DOWNLOAD));
    std::vector<RecordedEvent> answers;
    for (const RecordedEvent& event : recorder.events)
        if (event.data)
            answers.push_back(event);
    ASSERT_EQ(2u, answers.size());
    const RecordedEvent& shown = answers.front();
    EXPECT_EQ(orv::orvID_NET_PROTOCOL_PROGRESS_BEGIN, shown.id);
    ASSERT_TRUE(shown.data);
    EXPECT_EQ("f.txt", shown.data->itemName);
    EXPECT_EQ("ftp://h.example/r/f.txt", shown.data->url);
    EXPECT_EQ("dl", shown.data->operationId);
    EXPECT_EQ("H", shown.data->handlerName);
    EXPECT_EQ(workerId, shown.data->workerId);
    EXPECT_EQ("ACC", shown.data->accountId);
    EXPECT_EQ(orv::NetCommandFileDownload, shown.data->command);
    EXPECT_FALSE(shown.data->success);
}

TEST_F(NetWorkerTest, AbortingAQueuedOperationRemovesItsFirstCommandWithOneNotice)
{
    // The status command holds the worker, so both commands named dup stay queued behind it.
    control->hold = "StatusStart";
    worker->StatusStart("H", "running");
    worker->FileDeleteStart("/one", "W1", "dup", NET_USER_DATA_DEFAULT);
    worker->FileDeleteStart("/two", "W2", "dup", NET_USER_DATA_DEFAULT);
    worker->CloseStart("H", "other");
    ASSERT_TRUE(control->WaitHolding());
    EXPECT_TRUE(worker->IsOperationRunning("dup"));

    // Drops the first dup only: the queue goes from three to two, and /two still runs later.
    worker->Abort("dup");
    // The abort flag is raised although the running command has another name; that command still
    // ends with success, as checked below.
    EXPECT_TRUE(worker->GetAbort());
    EXPECT_EQ(2u, worker->GetCommandQueueLength());
    worker->Abort("nothing");
    EXPECT_EQ(2u, worker->GetCommandQueueLength());
    control->Release();
    ASSERT_TRUE(AnswerTo("other", orv::orvID_NET_PROTOCOL_CLOSE));

    // The dropped command gets a progress notice instead of an answer, addressed to its own
    // handler W1.
    const std::vector<RecordedEvent> notices = recorder.Protocol(orv::orvID_NET_PROTOCOL_PROGRESS);
    ASSERT_EQ(1u, notices.size());
    EXPECT_EQ("dup", notices[0].data->operationId);
    EXPECT_EQ("W1", notices[0].data->handlerName);
    EXPECT_EQ("ACC", notices[0].data->accountId);
    EXPECT_FALSE(notices[0].data->success);
    EXPECT_EQ((std::vector<std::string>{"StatusStart()", "FileDeleteStart(/two)", "CloseStart()"}),
              control->Calls());
    // The running command was not the one aborted.
    EXPECT_TRUE(AnswerTo("running", orv::orvID_NET_PROTOCOL_STATUS)->success);
}

TEST_F(NetWorkerTest, AbortingTheRunningOperationEndsItAndItsAnswerSaysSo)
{
    control->hold = "FileDownloadStart";
    worker->FileDownloadStart("/r", "big", "/l/big", "H", "dl", NET_USER_DATA_DEFAULT);
    // Without this wait the abort could meet the download while still queued, which removes it
    // with a notice and gives no answer.
    ASSERT_TRUE(control->WaitHolding());
    EXPECT_TRUE(worker->IsExecutingLongCommand());
    // No Release follows: the abort itself ends the held call.
    worker->Abort("dl");
    const std::shared_ptr<orv::NetEventData> answer =
        AnswerTo("dl", orv::orvID_NET_PROTOCOL_FILE_DOWNLOAD);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->success);
    EXPECT_TRUE(answer->aborted);
    EXPECT_TRUE(recorder.Protocol(orv::orvID_NET_PROTOCOL_PROGRESS).empty());
    // The operation that ran last still counts as running until the next one starts.
    EXPECT_TRUE(worker->IsOperationRunning("dl"));

    // The next command is not aborted by the old request.
    worker->StatusStart("H", "next");
    const std::shared_ptr<orv::NetEventData> next =
        AnswerTo("next", orv::orvID_NET_PROTOCOL_STATUS);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->success);
    EXPECT_FALSE(next->aborted);
    EXPECT_FALSE(worker->IsOperationRunning("dl"));
    EXPECT_FALSE(worker->IsExecutingLongCommand());
}

TEST_F(NetWorkerTest, AbortAllDropsTheQueueSilentlyAndAbortsTheRunningCommand)
{
    control->hold = "StatusStart";
    worker->StatusStart("H", "running");
    for (const char* op : {"q1", "q2", "q3"})
        worker->CloseStart("H", op);
    ASSERT_TRUE(control->WaitHolding());
    // Queue and running command are dealt with differently: q1 to q3 vanish with no answer or
    // notice, while the held status call is ended and answered as aborted.
    worker->AbortAll();
    EXPECT_EQ(0u, worker->GetCommandQueueLength());
    const std::shared_ptr<orv::NetEventData> answer =
        AnswerTo("running", orv::orvID_NET_PROTOCOL_STATUS);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->aborted);
    worker->CheckFeaturesStart("H", "after");
    ASSERT_TRUE(AnswerTo("after", orv::orvID_NET_PROTOCOL_CHECK_FEATURES));
    // The answers to running and after; anything sent for q1 to q3 would raise the count.
    EXPECT_EQ(2u, recorder.CountProtocol());
    EXPECT_EQ((std::vector<std::string>{"StatusStart()", "CheckFeaturesStart()"}),
              control->Calls());
}

TEST_F(NetWorkerTest, StopEndsTheWorkerAfterItsRunningCommandAndDropsTheQueue)
{
    // The start event is recorded first, so that the last two events of the list can be the answer
    // and the exit.
    ASSERT_TRUE(recorder.WaitThreadEvent(orv::ORV_THREAD_STARTED, workerId));
    control->hold = "BatchDownloadStart";
    worker->BatchDownloadStart("/r", "/l", Items({"a"}), true, "H", "batch", NET_USER_DATA_DEFAULT);
    for (const char* op : {"q1", "q2", "q3"})
        worker->StatusStart("H", op);
    // The batch has to be running when the stop comes, or it would be dropped with the queue.
    ASSERT_TRUE(control->WaitHolding());
    ASSERT_TRUE(StopAndWait());

    EXPECT_TRUE(control->destroyed);
    // Default user data shows as flags 0, no filters and value 0; none of the queued status
    // commands got this far.
    EXPECT_EQ((std::vector<std::string>{"BatchDownloadStart(/r,/l,a,0,recursive,,,0)"}),
              control->Calls());
    ASSERT_EQ(1u, recorder.CountProtocol());
    const RecordedEvent& last = recorder.events.back();
    EXPECT_EQ(orvEVT_THREAD_EVENT, last.type);
    EXPECT_EQ(orv::ORV_THREAD_EXITED, last.id);
    // The running command is still answered, and before the exit event, which is the last one
    // recorded.
    const RecordedEvent& answer = recorder.events[recorder.events.size() - 2];
    ASSERT_TRUE(answer.data);
    EXPECT_EQ("batch", answer.data->operationId);
    EXPECT_TRUE(answer.data->aborted);
}

TEST_F(NetWorkerTest, SettingsQueuedBehindACommandApplyToTheNextOne)
{
    control->hold = "StatusStart";
    worker->StatusStart("H", "first");
    // Both kinds of change travel through the queue like commands, so the status calls before them
    // still see the old address.
    orv::AccountSettings settings;
    settings[orv::keyServerAddress] = "b.example";
    worker->SetAccountData(settings);
    worker->StatusStart("H", "second");
    worker->SetAccountSetting(orv::keyServerAddress, "c.example");
    worker->StatusStart("H", "third");
    ASSERT_TRUE(control->WaitHolding());
    control->Release();
    ASSERT_TRUE(AnswerTo("third", orv::orvID_NET_PROTOCOL_STATUS));

    // Each change closes the connection first, so the next command connects anew.
    EXPECT_EQ((std::vector<std::string>{"StatusStart()", "CloseStart()", "StatusStart()",
                                        "CloseStart()", "StatusStart()"}),
              control->Calls());
    std::lock_guard<std::mutex> guard(control->lock);
    // The server at each call: the first status and the close after it use h.example, the next
    // pair b.example, the last status c.example. A close thus still sees the address its
    // connection was opened with.
    EXPECT_EQ(
        (std::vector<std::string>{"h.example", "h.example", "b.example", "b.example", "c.example"}),
        control->servers);
    EXPECT_EQ(3u, recorder.CountProtocol());
}

TEST_F(NetWorkerTest, APasswordQuestionCarriesTheCommandAndGetsItsAnswer)
{
    control->ask = "ConnectStart";
    // Queued ahead of the connect, so the question is asked with this user and port.
    worker->SetAccountSetting(orv::keyUserName, "ann");
    worker->SetAccountSetting(orv::keyPort, "2121");
    wxString asked;
    wxString owner;
    recorder.answer = [&](orv::NetPromptRequest& request) {
        asked = request.handlerName + "|" + request.operationId + "|" + request.accountId + "|" +
                request.workerId;
        owner = orv::SecretOwnerText(request);
        request.answer = "s3cret";
        // Comes last, because it wakes the waiting worker, which then reads the answer.
        request.Signal();
    };
    worker->ConnectStart("/", "H", "connect");
    ASSERT_TRUE(AnswerTo("connect", orv::orvID_NET_PROTOCOL_LIST));
    EXPECT_EQ("H|connect|ACC|" + workerId, asked);
    // The question names whose password it wants.
    EXPECT_EQ("ann on h.example (port 2121)", owner);
    std::lock_guard<std::mutex> guard(control->lock);
    EXPECT_EQ(std::vector<std::string>{"s3cret"}, control->answers);
}

TEST_F(NetWorkerTest, APasswordWaitEndsWhenTheQuestionIsDroppedOrTheCommandAborted)
{
    control->ask = "ConnectStart";
    // Dropped: the recorder frees the request without answering.
    worker->ConnectStart("/", "H", "dropped");
    ASSERT_TRUE(AnswerTo("dropped", orv::orvID_NET_PROTOCOL_LIST));

    // Kept unanswered, then the command is aborted.
    const auto& kept = recorder.kept;
    recorder.keepRequests = true;
    worker->ConnectStart("/", "H", "aborted");
    // Once the question has arrived, the command is surely running and waiting, so the abort ends
    // the wait and does not just remove a queued command.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !kept.empty(); }));
    worker->Abort("aborted");
    ASSERT_TRUE(AnswerTo("aborted", orv::orvID_NET_PROTOCOL_LIST));

    // Kept unanswered, then the worker is stopped: it ends.
    worker->ConnectStart("/", "H", "stopped");
    // The aborted command's request is still kept, so the new one makes two.
    ASSERT_TRUE(ProcessEventsUntil([&] { return kept.size() == 2; }));
    ASSERT_TRUE(StopAndWait());
    std::lock_guard<std::mutex> guard(control->lock);
    // One entry per wait: dropped, aborted and stopped all returned to the protocol.
    EXPECT_EQ((std::vector<std::string>{"", "", ""}), control->answers);
}

} // namespace
