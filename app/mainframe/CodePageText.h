// Text conversion between a multibyte code page and wide characters, for the windows
// that keep 8-bit text. One code page means the same both ways, so unchanged text
// survives a round trip: 0 is Windows-1252 (the "ANSI" of the program's files), 2 is
// ISO 8859-1, 65001 UTF-8 (well-formed only); any other value is the toolkit's
// font-encoding number.
#pragma once

#include <cstddef>

// Wide characters that length bytes of source give. With a target too small (or
// null) nothing is written and the needed count is returned; 0 on failure.
int zdMultiByteToWideChar(unsigned codePage, unsigned flags, const char* source, int length,
                          wchar_t* target, int targetLength);

// Bytes that length wide characters give, the same way; 0 when a character has no
// byte in the code page.
int zdWideCharToMultiByte(unsigned codePage, unsigned flags, const wchar_t* source, int length,
                          char* target, int targetLength);
