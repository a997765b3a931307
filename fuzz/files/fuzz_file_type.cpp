// The content test of file-type detection over arbitrary file starts: it always
// answers text or binary, and a sample without zero bytes, line feeds or carriage
// returns is always text.
#include "files/FileTypeDetection.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void CheckFileType(bool condition)
{
    if (!condition)
        std::abort();
}

bool HasControlBytes(const uint8_t* data, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 || data[i] == 10 || data[i] == 13)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > kFileTypeSampleSize)
        return 0;
    const unsigned char type = DetectTypeByContent(data, size);
    CheckFileType(type == 1 || type == 2);
    if (!HasControlBytes(data, size))
        CheckFileType(type == 1);
    return 0;
}
