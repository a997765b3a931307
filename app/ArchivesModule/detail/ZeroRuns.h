// The CRC-32 of runs of zero bytes (the holes of sparse files) without reading them.
#pragma once

#include <cstdint>

namespace archives::detail {

// The CRC-32 of the bytes crc stands for followed by count zero bytes.
std::uint32_t CrcWithZeros(std::uint32_t crc, std::uint64_t count);

} // namespace archives::detail
