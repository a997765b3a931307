// How a server listed a remote file: its size and date, when it was fetched or last
// sent. A save compares it with the server's listing of the moment to tell whether
// another writer changed the file meanwhile.
#pragma once

#include <wx/datetime.h>
#include <wx/longlong.h>

struct stRemoteStamp
{
    bool known = false; // false: the server could not list the file then
    wxLongLong_t size = 0;
    wxDateTime date; // invalid when the listing gave none
};
