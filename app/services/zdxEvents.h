// The program's own command-event types. Worker threads never touch a window: they
// queue one of these events (an orvCommandEvent) to the window's handler instead. The
// payload travels in the event's client data or client object; the event owns neither,
// so the handler that receives a heap payload deletes it (orv::TakeClientObject,
// orv::TakeClientData).
//
// Each type is a fresh number from the toolkit's event-type counter, made once while
// the program loads, before any window exists, in the order of the list below. The
// numbers mean nothing beyond being distinct: never compare a type with a literal, and
// never copy a type's value while the program loads (static event tables keep a
// reference to it, which is safe; a copied value may still be 0).
#pragma once

#include "common/orvCommandEvent.h"

// X-macro list, in creation order, so the declarations and definitions cannot drift.
#define ZDX_EVENT_TYPES(X)                                                                         \
    X(zdxEVT_FIND_CLOSE_EVENT)                                                                     \
    X(zdxEVT_WM_STATUS_BAR_WRITE)                                                                  \
    X(zdxEVT_SYNC_PRGRS_UPDATE)                                                                    \
    X(zdxEVT_SET_FTP_NAME)                                                                         \
    X(zdxEVT_LOAD_FTP_LIST)                                                                        \
    X(zdxEVT_FTP_SAVE_RESPONSE)                                                                    \
    X(zdxEVT_R_C_FROM_THREAD)                                                                      \
    X(zdxEVT_TREE_UPDATE)                                                                          \
    X(zdxEVT_DETECT_FILE_CHANGE)                                                                   \
    X(zdxEVT_ASK_TO_DELETE)                                                                        \
    X(zdxEVT_ASK_TO_REPLACE_NEW)                                                                   \
    X(zdxEVT_MESSAGE_BOX_THREAD)                                                                   \
    X(zdxEVT_CLOSE_PRGS_DLG_EVENT)                                                                 \
    X(zdxEVT_CLOSE_SESSION_EVENT)                                                                  \
    X(zdxEVT_ADD_FTP_SESSSION_OP_ID)                                                               \
    X(zdxEVT_REM_FTP_SESSION_OP_ID)                                                                \
    X(zdxEVT_ABORT_FTP_SESSION_OP_ID)                                                              \
    X(zdxEVT_ABORT_FTP_OPERATION)                                                                  \
    X(zdxEVT_GET_NESTED_RESULT)                                                                    \
    X(zdxEVT_GET_PASSWORD)                                                                         \
    X(zdxEVT_PLACESPLIT_EVENT)                                                                     \
    X(zdxEVT_SET_PANE_TEXT_EVENT)                                                                  \
    X(zdxEVT_THREAD_COMPLETED_EVENT)                                                               \
    X(zdxEVT_FOLDERTHREAD_COMPLETED_EVENT)                                                         \
    X(zdxEVT_BMS_SHOW_EVENT)                                                                       \
    X(zdxEVT_VALIDATE_RESULT)                                                                      \
    X(zdxEVT_ENABLE_BUT)                                                                           \
    X(zdxEVT_WRITE_TO_OUTPUT)                                                                      \
    X(zdxEVT_CURSOR_STATE)                                                                         \
    X(zdxEVT_INIT_ALL)                                                                             \
    X(zdxEVT_TEXT_REFRESH)                                                                         \
    X(zdxEVT_ON_SYNC)                                                                              \
    X(zdxEVT_SET_WINDOW_TEXT_C)                                                                    \
    X(zdxEVT_PAGE_FUNC_SET_WINDOW_TEXT)                                                            \
    X(zdxEVT_SET_CODE_ICON)                                                                        \
    X(zdxEVT_SET_FILE_NAME)                                                                        \
    X(zdxEVT_ENABLE_GO_BUTTON)                                                                     \
    X(zdxEVT_SHOW_OUT_OF_VM_MSG)                                                                   \
    X(zdxEVT_RUNCMDSILENT_CLOSE)                                                                   \
    X(zdxEVT_UPDATE_FRAME)                                                                         \
    X(zdxEVT_UPDATE_STATUS_BAR)                                                                    \
    X(zdxEVT_START_NEW_SESSION_FROM_FMS)                                                           \
    X(zdxWM_UPDATE_PRGRS_SS_DATA)                                                                  \
    X(zdxEVT_UPDATE_AFTER_COMBO)                                                                   \
    X(zdxEVT_UPDATE_COMBO)                                                                         \
    X(zdxEVT_FINISH_NON_TXT_OPERATION)                                                             \
    X(zdxEVT_SAVE_MERGED_FTP_FILES_CHAIN)                                                          \
    X(zdxWM_TMS_COMPARE_EVT)                                                                       \
    X(zdxWM_MOVE_REL_PANE_EVT)                                                                     \
    X(zdx_CB_SET_FULL_PATH_EVT)

#define ZDX_DECLARE_EVENT_TYPE(name) wxDECLARE_EVENT(name, orvCommandEvent);
ZDX_EVENT_TYPES(ZDX_DECLARE_EVENT_TYPE)
#undef ZDX_DECLARE_EVENT_TYPE

// Request numbers of the main window's blocking worker requests.
enum
{
    ZDX_MSG_ASK_TO_DELETE = 60000,
    ZDX_MSG_REFUSED = 60001,
    ZDX_MSG_ASK_TO_REPLACE_NEW = 60002,
    ZDX_MSG_MESSAGE_BOX = 60003,
    ZDX_MSG_GET_PASSWORD = 60004
};

// The event type that carries a blocking request; wxEVT_NULL for a refused number
// (60001 and anything outside 60000..60004), which the sender answers with 0 at once.
wxEventType zdxSendMessageEventType(int code);
