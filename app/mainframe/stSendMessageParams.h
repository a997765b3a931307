// The parameter block of a worker's blocking request to the user-interface thread.
// The asking worker owns it (usually on its stack); the pointers lead into the
// worker's own variables. Unused fields stay zero.
#pragma once

#include <wx/string.h>

struct stSendMessageParams
{
    void* subject = nullptr;         // 60000: the ConfirmDialogStruct; 60003: the text
    unsigned* modalResult = nullptr; // 60000: out; 60003: the flag word
    unsigned* choice = nullptr;      // 60000: out; 60003: remembered answer, in and out
    unsigned* style1 = nullptr;      // 60003
    unsigned* style2 = nullptr;      // 60003
    wxString placeholder;            // 60003
    wxString replacement;            // 60003
    int* checkBox = nullptr;         // 60003
    void* window = nullptr;          // 60000: the asking window's zdxCompareWindowLink
    wxString password;               // 60004: in and out
    int result = 0;                  // the answer
    int done = 0;                    // 1 once answered; guarded by the channel's lock
    unsigned char flag = 0;          // 60000, 60004: handed to the dialog
    int sessionId = -1;              // the asking session; its closing ends the wait
};
