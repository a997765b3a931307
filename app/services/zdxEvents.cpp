#include "services/zdxEvents.h"

// One translation unit, so the types are made in list order.
#define ZDX_DEFINE_EVENT_TYPE(name) wxDEFINE_EVENT(name, orvCommandEvent);
ZDX_EVENT_TYPES(ZDX_DEFINE_EVENT_TYPE)
#undef ZDX_DEFINE_EVENT_TYPE

wxEventType zdxSendMessageEventType(int code)
{
    switch (code) {
    case ZDX_MSG_ASK_TO_DELETE:
        return zdxEVT_ASK_TO_DELETE;
    case ZDX_MSG_ASK_TO_REPLACE_NEW:
        return zdxEVT_ASK_TO_REPLACE_NEW;
    case ZDX_MSG_MESSAGE_BOX:
        return zdxEVT_MESSAGE_BOX_THREAD;
    case ZDX_MSG_GET_PASSWORD:
        return zdxEVT_GET_PASSWORD;
    default:
        return wxEVT_NULL;
    }
}
