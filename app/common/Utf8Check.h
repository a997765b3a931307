// Strict UTF-8 validation. The toolkit's decoder lets overlong forms, surrogates and
// code points above U+10FFFF through, which would smuggle characters such as "/" past
// checks on the encoded bytes and give strings that cannot be encoded again.
#pragma once

#include <wx/string.h>

#include <string>

namespace orv {

// True when bytes are well-formed UTF-8 as Unicode defines it (shortest forms only,
// no surrogates, nothing above U+10FFFF). The empty text is well formed.
bool IsWellFormedUtf8(const std::string& bytes);

// True when every character of text is a Unicode scalar value (no surrogate, nothing
// above U+10FFFF), so that it can be encoded as UTF-8.
bool IsUnicodeText(const wxString& text);

} // namespace orv
