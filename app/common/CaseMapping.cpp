#include "common/CaseMapping.h"

#include <cwctype>

namespace orv {
namespace {

bool InRange(unsigned value, unsigned low, unsigned high)
{
    return value >= low && value <= high;
}

bool LowersByBit(unsigned c)
{
    return InRange(c, 0x41, 0x5A) || InRange(c, 0xC0, 0xDE);
}

} // namespace

void ToLower(char* buf, int n)
{
    for (int i = 0; i < n; ++i)
        if (LowersByBit(static_cast<unsigned char>(buf[i])))
            buf[i] = static_cast<char>(buf[i] | 0x20);
}

void ToLower(wchar_t* buf, int n)
{
    for (int i = 0; i < n; ++i)
        if (LowersByBit(static_cast<unsigned>(buf[i])))
            buf[i] |= 0x20;
}

void ToUpper(char* buf, int n)
{
    for (int i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(buf[i]);
        if (InRange(c, 0x61, 0x7A) || c >= 0xE0)
            buf[i] = static_cast<char>(c & ~0x20u);
    }
}

void ToUpper(wchar_t* buf, int n)
{
    for (int i = 0; i < n; ++i)
        buf[i] = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(buf[i])));
}

} // namespace orv
