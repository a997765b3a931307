/*
 * Packs a line item into its record and back, building each number byte by byte with shifts, so
 * the files don't depend on the machine's byte order.
 */
#include "textmodel/LargeSwapRecord.h"

namespace zdxSwapRecord {

void PutU32(unsigned char* out, std::uint32_t value)
{
    // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t GetU32(const unsigned char* in)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | in[i];
    return value;
}

bool Pack(const LargeLineItem& item, unsigned char* out)
{
    // Checked before the first byte is written, so a refused item leaves no half-filled record.
    if (item.length > kLimit || item.result > kLimit || item.position > kLimit)
        return false;
    out[0] = item.type;
    out[1] = static_cast<unsigned char>(item.symbol);
    out[2] = static_cast<unsigned char>(item.flags & ~zdxLineFlags::kWindowBlock);
    out[3] = item.mark;
    PutU32(out + 4, static_cast<std::uint32_t>(item.length));
    PutU32(out + 8, 0); // once a tab count, now counted from the text when asked
    PutU32(out + 12, static_cast<std::uint32_t>(item.result));
    PutU32(out + 16, static_cast<std::uint32_t>(item.position));
    return true;
}

void Unpack(const unsigned char* in, LargeLineItem& item)
{
    // Resets what the record doesn't hold, such as the mirror fields, so nothing survives from the
    // item's earlier use.
    item = LargeLineItem();
    item.type = in[0];
    item.symbol = static_cast<char>(in[1]);
    item.flags = in[2];
    item.mark = in[3];
    item.length = GetU32(in + 4);
    item.result = GetU32(in + 12);
    item.position = GetU32(in + 16);
}

} // namespace zdxSwapRecord
