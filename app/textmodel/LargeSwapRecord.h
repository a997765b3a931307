// The fixed little-endian records of the large-mode work files: the 20-byte swap
// record of one line (type, symbol, flags, mark, then length, an unused zero,
// change record number and text offset as unsigned 32-bit values) and the 32-bit entries of the
// row maps. A field that does not fit its 32 bits is refused, never cut.
#pragma once

#include "textmodel/LargeLineItem.h"

#include <cstddef>
#include <cstdint>

namespace zdxSwapRecord {

constexpr std::size_t kSize = 20;
constexpr std::uint64_t kLimit = 0xFFFFFFFFULL;

// False (out untouched) when length, result or position exceeds 32 bits.
bool Pack(const LargeLineItem& item, unsigned char* out);
// The item's stored fields; edited, text and next become null. The loaded-item
// bit 0x20 is never stored.
void Unpack(const unsigned char* in, LargeLineItem& item);

void PutU32(unsigned char* out, std::uint32_t value);
std::uint32_t GetU32(const unsigned char* in);

} // namespace zdxSwapRecord
