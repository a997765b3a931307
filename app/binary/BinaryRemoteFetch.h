// How a binary comparison gets the bytes of a remote side: the window layer fills it
// with the program's remote files, tests with a fake. The engine itself never talks
// to a server.
#pragma once

#include <functional>
#include <wx/string.h>

class BinaryRemoteFetch
{
public:
    virtual ~BinaryRemoteFetch() = default;

    // Worker thread. Copies the remote file address names into localPath (replaced
    // whole); false with the reason in error. stop answers true when the user stopped
    // the comparison; the fetch then gives up.
    virtual bool Fetch(const wxString& address, const wxString& localPath, wxString& error,
                       const std::function<bool()>& stop) = 0;
};
