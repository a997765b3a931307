// A general payload of queued command events: lists, buffers, numbers, flags and
// texts whose meaning a sender and its handler agree on. It travels as the event's
// client object; the handler that takes it deletes it. The compare window's busy
// cursor events carry the state in m_number1 (1 busy, 0 normal).
#pragma once

#include <wx/arrstr.h>
#include <wx/clntdata.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>

class ClientDataEx : public wxClientData
{
public:
    ClientDataEx() = default;
    ~ClientDataEx() override = default;
    ClientDataEx(const ClientDataEx&) = delete;
    ClientDataEx& operator=(const ClientDataEx&) = delete;

    std::unique_ptr<wxArrayString> m_strings;
    std::unique_ptr<unsigned char[]> m_buffers[5];
    unsigned char m_flag = 0;
    int32_t m_number1 = 0;
    int32_t m_number2 = 0;
    int32_t m_number3 = 0;
    uint64_t m_value1 = 0;
    uint64_t m_value2 = 0;
    int32_t m_number4 = 0;
    unsigned char m_flag2 = 0;
    wxString m_string1;
    wxString m_string2;
    wxString m_string3;
};
