// Writing decoded UTF-8 lines back in a file's encoding, by the rules the in-memory
// store saves with, so that both stores produce the same bytes: a line is written
// up to its line end, text decoded in the Mac family dropping the LF it holds after
// every CR; the byte-order mark goes first when the decoded file had one (UTF-16
// also when the text came from another encoding). Application-wide helpers.
#pragma once

#include <cstdint>
#include <string>

// Appends the line's bytes in encoding to out; false when a character has no form
// in it (the rest is still written). storedMac: the text was decoded in the Mac
// family, which holds every CR as CR LF. Each line keeps its own line end, whatever
// family encoding belongs to.
bool EncodeLineText(const char* text, std::uint64_t length, int encoding, bool storedMac,
                    std::string& out);

// EncodeLineText with the line's end written as lineEnd (LE_CRLF, LE_CR or LE_LF of
// TextEncodings.h) in encoding; LE_NONE keeps it. A line without a line end (an
// unterminated last line) stays without one.
bool EncodeLineWithEnd(const char* text, std::uint64_t length, int encoding, bool storedMac,
                       int lineEnd, std::string& out);

// The bytes a saved file starts with.
std::string SavedByteOrderMark(int encoding, bool hadMark, unsigned decodedFrom);
