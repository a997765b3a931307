// Names and paths as arguments of the raw commands sent around a request. A
// name holding a line break or a zero byte would end the command there and send
// the rest as a command of its own, so such names are refused, never sent.
#pragma once

#include <wx/string.h>

#include <string>

namespace orv {

bool FitsOneCommand(const wxString& text);

// An SFTP command argument: in double quotes, with "\" and "\"" escaped, so
// blanks and quotes stay part of the name.
std::string SftpQuoted(const wxString& path);
// The same of the path's bytes as the server has them.
std::string SftpQuotedBytes(const std::string& bytes);

} // namespace orv
