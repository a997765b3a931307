// Servers send names as bytes in an encoding they rarely name. A listing line is
// read as UTF-8 when its bytes are well-formed UTF-8, in the locale's encoding when
// that reads it without loss, else byte for byte (ISO-8859-1); a name sent back in a
// command is written the same way, so the server gets exactly the bytes it listed.
#pragma once

#include <wx/string.h>

#include <string>

namespace orv {

enum class RemoteNameEncoding
{
    Utf8,
    Locale,
    Latin1,
};

struct DecodedLine
{
    std::string utf8;
    RemoteNameEncoding encoding = RemoteNameEncoding::Utf8;
};

// The line's bytes as UTF-8 and the encoding they were read in.
DecodedLine DecodeListingLine(const std::string& bytes);

// The bytes to send for a name that came in a line read in that encoding; empty
// when the name cannot be written in it (a name the user typed, not one listed).
std::string EncodeRemoteName(const wxString& name, RemoteNameEncoding encoding);

// The listed name (UTF-8 from the parser) as text.
wxString RemoteNameText(const std::string& utf8);

} // namespace orv
