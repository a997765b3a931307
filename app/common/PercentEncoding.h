// The percent form of text in addresses: UTF-8 bytes, each byte but the unreserved
// ones (letters, digits, "-._~") written "%XX".
#pragma once

#include <wx/string.h>

#include <string>

namespace orv {

// Empty for a text holding a character that is not Unicode (it has no UTF-8).
wxString PercentEncode(const wxString& text);

// Every "%" with two hexadecimal digits becomes its byte; any other byte stays.
std::string PercentDecodedBytes(const std::string& text);

// Every "%" with two hexadecimal digits becomes its byte, and the bytes are read as
// UTF-8. False, decoded untouched, when they are not well-formed UTF-8 or hold a
// zero byte (which would end the text early wherever it went).
bool PercentDecode(const wxString& text, wxString& decoded);

} // namespace orv
