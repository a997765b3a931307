// Single characters encoded in the 8-bit code pages that saved text files use.
// Application-wide helpers; each is the inverse of the decoders' table of its code
// page, so every byte a file may hold is written back as itself.
#pragma once

// The byte of ch in Windows-1252 (the code page of ANSI files), or -1 when the
// code page has none.
int EncodeWindows1252(char32_t ch);

// The byte of ch in code page 437 (the code page of OEM files), or -1.
int EncodeOem437(char32_t ch);

// The byte of ch in Mac Roman (the code page of Mac files), or -1.
int EncodeMacRoman(char32_t ch);

// The byte of ch in ISO 8859-1, or -1 above U+00FF.
int EncodeLatin1(char32_t ch);
