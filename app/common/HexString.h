// The hexadecimal text form of strings: the settings files and the remote-files
// records store string values this way, so the shape is part of those files.
#pragma once

#include <wx/string.h>

namespace orv {

// The UTF-8 bytes of text up to its first zero byte, each as two upper-case digits,
// high nibble first, with nothing between them.
wxString ToHexString(const wxString& text);

// Undoes ToHexString and never fails: characters that are no hexadecimal digit
// count as 0, a lone last digit is dropped, a decoded zero byte ends the text, and
// bytes that are not well-formed UTF-8 give the empty string.
wxString FromHexString(const wxString& hex);

} // namespace orv
