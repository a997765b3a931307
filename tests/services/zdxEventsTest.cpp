#include "services/zdxEvents.h"

#include "support/ConsoleEventLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace {

// Named one by one, so a type that is missing fails to compile.
const std::vector<wxEventType>& ProgramTypes()
{
    static const std::vector<wxEventType> types = {
        zdxEVT_FIND_CLOSE_EVENT,
        zdxEVT_WM_STATUS_BAR_WRITE,
        zdxEVT_SYNC_PRGRS_UPDATE,
        zdxEVT_SET_FTP_NAME,
        zdxEVT_LOAD_FTP_LIST,
        zdxEVT_FTP_SAVE_RESPONSE,
        zdxEVT_R_C_FROM_THREAD,
        zdxEVT_TREE_UPDATE,
        zdxEVT_DETECT_FILE_CHANGE,
        zdxEVT_ASK_TO_DELETE,
        zdxEVT_ASK_TO_REPLACE_NEW,
        zdxEVT_MESSAGE_BOX_THREAD,
        zdxEVT_CLOSE_PRGS_DLG_EVENT,
        zdxEVT_CLOSE_SESSION_EVENT,
        zdxEVT_ADD_FTP_SESSSION_OP_ID,
        zdxEVT_REM_FTP_SESSION_OP_ID,
        zdxEVT_ABORT_FTP_SESSION_OP_ID,
        zdxEVT_ABORT_FTP_OPERATION,
        zdxEVT_GET_NESTED_RESULT,
        zdxEVT_GET_PASSWORD,
        zdxEVT_PLACESPLIT_EVENT,
        zdxEVT_SET_PANE_TEXT_EVENT,
        zdxEVT_THREAD_COMPLETED_EVENT,
        zdxEVT_FOLDERTHREAD_COMPLETED_EVENT,
        zdxEVT_BMS_SHOW_EVENT,
        zdxEVT_VALIDATE_RESULT,
        zdxEVT_ENABLE_BUT,
        zdxEVT_WRITE_TO_OUTPUT,
        zdxEVT_CURSOR_STATE,
        zdxEVT_INIT_ALL,
        zdxEVT_TEXT_REFRESH,
        zdxEVT_ON_SYNC,
        zdxEVT_SET_WINDOW_TEXT_C,
        zdxEVT_PAGE_FUNC_SET_WINDOW_TEXT,
        zdxEVT_SET_CODE_ICON,
        zdxEVT_SET_FILE_NAME,
        zdxEVT_ENABLE_GO_BUTTON,
        zdxEVT_SHOW_OUT_OF_VM_MSG,
        zdxEVT_RUNCMDSILENT_CLOSE,
        zdxEVT_UPDATE_FRAME,
        zdxEVT_UPDATE_STATUS_BAR,
        zdxEVT_START_NEW_SESSION_FROM_FMS,
        zdxWM_UPDATE_PRGRS_SS_DATA,
        zdxEVT_UPDATE_AFTER_COMBO,
        zdxEVT_UPDATE_COMBO,
        zdxEVT_FINISH_NON_TXT_OPERATION,
        zdxEVT_SAVE_MERGED_FTP_FILES_CHAIN,
        zdxWM_TMS_COMPARE_EVT,
        zdxWM_MOVE_REL_PANE_EVT,
        zdx_CB_SET_FULL_PATH_EVT,
    };
    return types;
}

#define ZDX_COUNT_TYPE(name) +1
constexpr int kListedTypes = 0 ZDX_EVENT_TYPES(ZDX_COUNT_TYPE);
#undef ZDX_COUNT_TYPE

// A payload that counts its own deletions.
struct CountedPayload : wxClientData
{
    explicit CountedPayload(int v, std::atomic<int>& deleted) : value(v), deletions(deleted) {}
    ~CountedPayload() override { ++deletions; }
    int value;
    std::atomic<int>& deletions;
};

struct OtherPayload : wxClientData
{
    explicit OtherPayload(std::atomic<int>& deleted) : deletions(deleted) {}
    ~OtherPayload() override { ++deletions; }
    std::atomic<int>& deletions;
};

} // namespace

TEST(zdxEvents, EveryTypeExistsOnceInCreationOrder)
{
    const auto& types = ProgramTypes();
    EXPECT_EQ(types.size(), 50u);
    EXPECT_EQ(kListedTypes, 50);
    const std::set<wxEventType> distinct(types.begin(), types.end());
    EXPECT_EQ(distinct.size(), types.size());
    for (wxEventType own : std::initializer_list<wxEventType>{wxEVT_NULL, wxEVT_THREAD, wxEVT_IDLE,
                                                              wxEVT_ASYNC_METHOD_CALL})
        EXPECT_EQ(distinct.count(own), 0u);
    for (size_t i = 1; i < types.size(); ++i)
        EXPECT_LT(types[i - 1], types[i]) << "type " << i << " out of creation order";
}

TEST(zdxEvents, HandlerBoundToOneTypeSeesOnlyItsOwnEvents)
{
    wxEvtHandler handler;
    int seen = 0;
    handler.Bind(zdxEVT_TEXT_REFRESH, [&](orvCommandEvent& event) {
        EXPECT_EQ(event.GetEventType(), zdxEVT_TEXT_REFRESH);
        ++seen;
    });
    for (wxEventType type : ProgramTypes()) {
        orvCommandEvent event(type, -1);
        handler.ProcessEvent(event);
    }
    EXPECT_EQ(seen, 1);
}

TEST(zdxEvents, BlockingRequestNumbersMapToTheirTypes)
{
    const struct
    {
        int code;
        wxEventType type;
    } cases[] = {
        {60000, zdxEVT_ASK_TO_DELETE},
        {60001, wxEVT_NULL},
        {60002, zdxEVT_ASK_TO_REPLACE_NEW},
        {60003, zdxEVT_MESSAGE_BOX_THREAD},
        {60004, zdxEVT_GET_PASSWORD},
        {59999, wxEVT_NULL},
        {60005, wxEVT_NULL},
        {0, wxEVT_NULL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zdxSendMessageEventType(c.code), c.type) << c.code;
}

TEST(zdxEvents, WorkerPostsToHandlerOnConsoleEventLoopAndHandlerDeletesPayloads)
{
    constexpr int kEvents = 50;
    std::atomic<int> deleted{0};
    std::vector<int> received;
    std::vector<int> dataReceived;
    ConsoleEventLoopRunner loop;
    wxEvtHandler window;
    window.Bind(zdxEVT_WRITE_TO_OUTPUT, [&](orvCommandEvent& event) {
        auto payload = orv::TakeClientObject<CountedPayload>(event);
        ASSERT_TRUE(payload);
        received.push_back(payload->value);
        if (received.size() == kEvents)
            loop.Exit();
    });
    window.Bind(zdxEVT_INIT_ALL, [&](orvCommandEvent& event) {
        auto value = orv::TakeClientData<int>(event);
        dataReceived.push_back(*value);
    });

    std::thread worker;
    const bool finished = loop.Run([&] {
        worker = std::thread([&] {
            for (int i = 0; i < kEvents; ++i) {
                EXPECT_TRUE(
                    orv::QueueCommandEvent(&window, zdxEVT_INIT_ALL, -1, nullptr, new int(i)));
                EXPECT_TRUE(orv::QueueCommandEvent(&window, zdxEVT_WRITE_TO_OUTPUT, i,
                                                   new CountedPayload(i, deleted)));
            }
        });
    });
    if (worker.joinable())
        worker.join();

    ASSERT_TRUE(finished) << "events did not arrive in time";
    ASSERT_EQ(received.size(), size_t(kEvents));
    ASSERT_EQ(dataReceived.size(), size_t(kEvents));
    for (int i = 0; i < kEvents; ++i) {
        EXPECT_EQ(received[i], i);
        EXPECT_EQ(dataReceived[i], i);
    }
    EXPECT_EQ(deleted.load(), kEvents);
}

TEST(zdxEvents, PayloadWithoutTargetOrOfAnotherTypeIsDeletedOnce)
{
    std::atomic<int> deleted{0};
    EXPECT_FALSE(
        orv::QueueCommandEvent(nullptr, zdxEVT_CURSOR_STATE, -1, new CountedPayload(1, deleted)));
    EXPECT_EQ(deleted.load(), 1);

    orvCommandEvent event(zdxEVT_CURSOR_STATE);
    event.SetClientObject(new OtherPayload(deleted));
    EXPECT_FALSE(orv::TakeClientObject<CountedPayload>(event));
    EXPECT_EQ(deleted.load(), 2);
    EXPECT_EQ(event.GetClientObject(), nullptr);
}
