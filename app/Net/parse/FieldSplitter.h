// Listing lines are read field by field: a field is a maximal run of bytes none of
// which is a separator, numbered from 0; runs of separators give no empty fields.
// A field that does not fit its buffer (outSize bytes or longer) counts as absent.
#pragma once

#include <string>

namespace orv {

// The offset in text at which field index begins, the field copied into out (made
// empty first); -1 when text or separators are missing, the text has fewer fields
// or the field does not fit.
int ParseStringRetIndex(const char* text, const char* separators, int index, char* out,
                        int outSize);

// Whether field index was found (copied into out as above).
bool ParseString(const char* text, const char* separators, int index, char* out, int outSize);

// Field index (at most 59 bytes) read as a decimal number into value; false, value
// unchanged, when there is no such field.
bool ParseString(const char* text, const char* separators, int index, long long* value);
bool ParseString(const char* text, const char* separators, int index, long* value);

// The number of fields; 0 for an empty text.
int GetParseStringPieces(const char* text, const char* separators);

// The value of a fact of a machine-listing fact list: ParseFact("type=file;size=12;",
// "SIZE=") gives "12". The name is matched without regard to ASCII case at the start
// of a fact; a fact without its closing ';' gives the empty text.
std::string ParseFact(const char* facts, const char* name);

} // namespace orv
