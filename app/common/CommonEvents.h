// The event types of the common library, each a fresh number from the toolkit's
// event-type counter, made once while the program loads. They carry an
// orvCommandEvent, the base-library command event the program's own types use.
#pragma once

#include "common/orvCommandEvent.h"

// Registered worker threads post it when they start (id 10001) and end (id 10000).
wxDECLARE_EVENT(orvEVT_THREAD_EVENT, orvCommandEvent);
// The remote transfer queue dialog posts it when its window closes.
wxDECLARE_EVENT(orvEVT_DIALOG, orvCommandEvent);
