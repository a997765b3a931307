// Which command a server reply answers, and the value a reply line carries.
#pragma once

#include <wx/string.h>

#include <cstddef>

namespace orv {

// Set from each command sent, so every reply line up to the next command is
// read as the answer to it.
struct ReplyCapture
{
    bool pwd = false;
    bool checksum = false;
    bool size = false;
    bool mdtm = false;
    bool feat = false;
    // SITE CHMOD, MFMT, SITE UTIME or MDTM with a time: what an upload keeps.
    bool keep = false;
    // A log-in was sent and no PWD since.
    bool loggingIn = false;
    // The PWD libcurl sends after a log-in: its reply names the login folder, not
    // a folder asked for.
    bool loginPwd = false;

    // previous: the capture of the command sent before on the connection.
    static ReplyCapture ForCommand(const char* data, std::size_t length,
                                   const ReplyCapture& previous);
};

// The text after the three-digit code, trimmed, without a leading quote and
// from its last quote on: a 257 reply gives its path, a 213 reply its number.
wxString ReplyValue(const wxString& line);

} // namespace orv
