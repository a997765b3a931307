// The generic heap parameter block of queued window events and of task threads. A new
// block is all zero with three empty strings. The receiver of the event frees the text
// buffer (array delete) and deletes the block.
#pragma once

#include <wx/string.h>

struct stORVSendMessageParams
{
    wchar_t* m_pText = nullptr; // heap, array-allocated: an operation id or an output text
    unsigned char m_flags[3] = {0, 0, 0};
    int m_nInt1 = 0; // a text comparison's result code, among others
    int m_nInt2 = 0;
    void* m_pObject = nullptr;
    int m_nInt3 = 0;
    wxString m_str[3]; // paths
};
