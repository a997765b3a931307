#include "ArchivesModule/detail/ZeroRuns.h"

#include <zlib.h>

namespace archives::detail {

std::uint32_t CrcWithZeros(std::uint32_t crc, std::uint64_t count)
{
    // Runs of 2^k zeros, doubled from one zero byte: CRC(a || a) = combine(a, a, |a|).
    static const unsigned char zero = 0;
    uLong run = ::crc32(0L, &zero, 1);
    std::uint64_t runLength = 1;
    uLong total = crc;
    while (count > 0) {
        if (count & 1)
            total = ::crc32_combine64(total, run, static_cast<z_off64_t>(runLength));
        count >>= 1;
        if (count > 0) {
            run = ::crc32_combine64(run, run, static_cast<z_off64_t>(runLength));
            runLength <<= 1;
        }
    }
    return static_cast<std::uint32_t>(total);
}

} // namespace archives::detail
