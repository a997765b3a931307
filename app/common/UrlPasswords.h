// Passwords written into URLs, wherever such a URL stands in a text: a message, a log
// line, an address in any of its forms. Only ASCII characters decide, so the same
// functions serve wide texts and UTF-8 bytes.
#pragma once

#include <wx/string.h>

#include <string>

// A host name or [IPv6 address], with an optional numeric port; false for empty.
bool IsHostAndPort(const wxString& host);

// The text with the password of every URL in it removed, the user name kept: after each
// "//" that starts the text or follows a ":", a blank or a quote, the authority runs to
// the next "/" or blank, and where it holds an "@" whatever follows a ":" before its last
// "@" goes. An authority cut short by a "/" written in a password ("ftp://usr:Sec/r3t@h")
// loses what lies between its ":" and the "@" after it as well.
wxString TextWithoutPasswords(const wxString& text);
std::string TextWithoutPasswords(const std::string& bytes);
