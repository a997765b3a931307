// The text of the protocol log: what the server sent decoded, split at whole
// lines, and without secrets.
#pragma once

#include <wx/string.h>

#include <cstddef>

namespace orv {

// UTF-8, else ISO-8859-1: servers send either, and the log must show both.
wxString DecodeServerText(const char* data, std::size_t length);

// A text that holds "PASS" anywhere is logged as "PASS XXXXXXXX" alone; a line
// sending an FTP account or an authorisation header keeps only its command word.
wxString MaskedLogText(const wxString& text);

// The complete lines of carry + text, to log now; what follows the last line
// feed stays in carry for the next output.
wxString TakeCompleteLines(const wxString& text, wxString& carry);

} // namespace orv
