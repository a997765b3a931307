#include "Config/NativeFileNames.h"

#include "Config/NativePath.h"

#include <cstring>
#include <cwchar>
#include <string>

namespace {

// Copies what was converted, the closing zero included when the source had one; the
// count of units it takes, or wxCONV_FAILED when dst has too little room.
template <typename Unit, typename Converted>
size_t Handed(Unit* dst, size_t dstLen, const Converted& converted)
{
    if (dst) {
        if (dstLen < converted.size())
            return wxCONV_FAILED;
        std::memcpy(dst, converted.data(), converted.size() * sizeof(Unit));
    }
    return converted.size();
}

} // namespace

size_t NativeFileNames::ToWChar(wchar_t* dst, size_t dstLen, const char* src, size_t srcLen) const
{
    if (!src)
        return wxCONV_FAILED;
    // Without a length the text ends at its zero, which is converted too.
    const size_t length = srcLen == wxNO_LEN ? std::strlen(src) + 1 : srcLen;
    return Handed(dst, dstLen, FromNativeBytes(src, length));
}

size_t NativeFileNames::FromWChar(char* dst, size_t dstLen, const wchar_t* src, size_t srcLen) const
{
    if (!src)
        return wxCONV_FAILED;
    const size_t length = srcLen == wxNO_LEN ? std::wcslen(src) + 1 : srcLen;
    return Handed(dst, dstLen, NativeBytes(src, length));
}

void NativeFileNames::Install()
{
    static NativeFileNames conversion;
    wxConvFileName = &conversion;
}
