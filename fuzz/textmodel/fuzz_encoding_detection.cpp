// Encoding detection over arbitrary bytes: the buffer form with a small and the
// full limit, the UTF-16 test, and decoding the same bytes in the detected
// encoding. Nothing may read outside the input.
#include "textmodel/CTextFormatDetector.h"
#include "textmodel/TextDecoder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CTextFormatDetector detector;
    detector.DetectBuffer(data, size, 4096);
    const int answer = detector.DetectBuffer(data, size, CTextFormatDetector::kTextLimit);
    std::vector<char> bytes(data, data + size);
    bytes.resize(bytes.size() + 4, 0);
    CTextFormatDetector::DetectUTF16(bytes);

    const unsigned encoding = answer == 6 ? 0 : static_cast<unsigned>(answer);
    std::size_t lines = 0;
    TextDecoder decoder(encoding, [&](std::string_view, unsigned char, std::uint64_t) { ++lines; });
    // Small chunks, so that characters and line ends fall across chunk ends.
    decoder.Decode(
        size,
        [&](std::uint64_t position, std::uint64_t& length) -> const unsigned char* {
            length = std::min<std::uint64_t>(7, size - position);
            return data + position;
        },
        [](std::uint64_t) { return true; });
    return 0;
}
