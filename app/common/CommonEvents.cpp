#include "common/CommonEvents.h"

wxDEFINE_EVENT(orvEVT_THREAD_EVENT, orvCommandEvent);
wxDEFINE_EVENT(orvEVT_DIALOG, orvCommandEvent);
