// Bounded copy, count, search and removal on zero-terminated buffers of bytes or
// wide characters.
#pragma once

namespace orv {

// Removes every c in place and terminates after the last kept character; returns buf.
char* strstrip(char* buf, char c);
wchar_t* strstrip(wchar_t* buf, wchar_t c);

// Copies src into dst until n characters are copied, the next one is stop (not
// copied) or src ends, then terminates dst, which must hold n + 1 characters.
// n <= 0 leaves dst empty. Returns dst.
char* strncpyc(char* dst, const char* src, char stop, int n);
wchar_t* strncpyc(wchar_t* dst, const wchar_t* src, wchar_t stop, int n);

// How many c are among the first n characters of s (counting ends at the terminator).
int strncntc(const char* s, char c, int n);
int strncntc(const wchar_t* s, wchar_t c, int n);

// The position, from 0, of the n-th c in s; -1 when there are fewer or n <= 0.
int strnchr(const char* s, char c, int n);
int strnchr(const wchar_t* s, wchar_t c, int n);

} // namespace orv
