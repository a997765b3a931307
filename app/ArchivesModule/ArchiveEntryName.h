// The one rule by which every caller names the entries of an archive: the listing,
// unpacking and its filter, skip lists and repacking all see the same names.
//
// Decoding. A name the archive marks as UTF-8 (pax headers, zip entries with the
// UTF-8 flag) arrives from the library in the file names' character set already. A
// zip name without the flag from an archive made on DOS or Windows is code page 437,
// as the zip standard says. Every other name is decoded as file names on disk are
// (FromNative), so an entry and a file with the same name bytes get the same name,
// and the name maps back to its bytes.
//
// Checking. Names come from outside. A name is refused when it has a ".."
// component, a component longer than a file name may be (255 bytes), or bytes that
// do not decode and map back; an absolute name becomes relative, and "." and empty
// components are dropped. Backslashes are ordinary characters. Names are kept whole
// and compared exactly (Linux file names are case-sensitive).
#pragma once

#include <wx/string.h>

#include <string>

enum class EntryNameEncoding
{
    Native, // as file names on disk
    Cp437   // a zip name made on DOS or Windows
};

struct CheckedEntryName
{
    wxString name;       // "/"-separated, relative, without a trailing "/"; empty for the root
    bool folder = false; // the stored name ended with "/"
    wxString refusal;    // why the name is refused; empty when it is accepted
};

// The name of stored bytes under the rule; an empty name with a refusal when they
// cannot be decoded.
CheckedEntryName CheckEntryName(const std::string& bytes, EntryNameEncoding encoding);
// The rule's checks on a name already decoded.
CheckedEntryName CheckEntryName(const wxString& decoded);

// True when bytes are well-formed UTF-8.
bool IsUtf8(const std::string& bytes);

// The longest component a file name may have, in bytes.
constexpr size_t kMaxNameComponentBytes = 255;
