// What the output window shows of the remote library's messages: each log line of a
// log text, and the reason an operation gives for its failure.
#pragma once

#include "Net/events/NetEventData.h"

#include <wx/arrstr.h>
#include <wx/string.h>

namespace orv {

// The text's lines, split at LF and CR, without empty ones.
wxArrayString RemoteLogLines(const wxString& text);

// The failure's message, or else the error text; empty for an answer without one.
wxString AnswerOutputText(const NetEventData& answer);

} // namespace orv
