// Records of the output window: one message with its values, a queue of them posted
// to a window, and how a written text becomes the list's rows.
#pragma once

#include "common/orvCommandEvent.h"

#include <wx/string.h>

#include <cstdint>
#include <deque>
#include <vector>

class wxEvtHandler;

// Carries a stOutputQueue as its client data.
wxDECLARE_EVENT(zdxEVT_OUTPUT_EVENT, orvCommandEvent);

// Bit of OUTWINSTRUCT::m_kind: the output list keeps the record with the row it adds.
constexpr uint32_t kOutputKeepRecord = 8;

class OUTWINSTRUCT
{
public:
    virtual ~OUTWINSTRUCT() = default;

    wxString m_text;
    wxString m_text2;
    int64_t m_value1 = 0;
    int32_t m_number = 0;
    int64_t m_value2 = 0;
    uint32_t m_kind = 0;
};

struct stOutputQueue
{
    std::deque<OUTWINSTRUCT> records;
    uint32_t kind = 0;
};

// The separator row that stands before each appended text.
wxString OutputSeparator();

// The rows a text adds to the output list: split at every "\n" and "\r", empty
// pieces left out; in append mode the separator row comes first unless noSeparator.
std::vector<wxString> OutputRows(const wxString& text, bool append, bool noSeparator);

// Posts one record, or every record of queue in order (queue ends empty), as a
// zdxEVT_OUTPUT_EVENT whose client data is a new stOutputQueue the receiver owns.
// Nothing for a null handler.
void PostOutput(wxEvtHandler* handler, const wxString& text, const wxString& text2, int64_t value1,
                int32_t number, int64_t value2, uint32_t kind);
void PostOutput(wxEvtHandler* handler, std::deque<OUTWINSTRUCT>& queue, uint32_t kind);
