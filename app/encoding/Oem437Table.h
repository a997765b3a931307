// Code page 437, the DOS code page of OEM files: the characters of bytes 0x80 to
// 0xFF (the lower half is ASCII). As the Unicode consortium's mapping and iconv's
// CP437 have it; ICU's IBM table differs in 0xE6 and in four control characters.
#pragma once

extern const char16_t kOem437UpperHalf[128];
