// Case mapping of character buffers in place by fixed code ranges (no terminator is
// needed or looked at; n <= 0 changes nothing).
#pragma once

namespace orv {

// "A"-"Z" and 0xC0-0xDE get bit 0x20 set (so 0xD7 becomes 0xF7; 0xDF stays).
void ToLower(char* buf, int n);
// U+0041-U+005A and U+00C0-U+00DE get bit 0x20 set; no other script is lowered.
void ToLower(wchar_t* buf, int n);
// "a"-"z" and 0xE0-0xFF lose bit 0x20 (so 0xF7 becomes 0xD7 and 0xFF 0xDF).
void ToUpper(char* buf, int n);
// The C library's upper-case mapping in the current locale.
void ToUpper(wchar_t* buf, int n);

} // namespace orv
