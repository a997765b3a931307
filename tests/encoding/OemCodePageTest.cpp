// OEM files are code page 437 both ways: every byte reads as iconv's CP437 reads it
// and is written back as the same byte, and text iconv writes in CP437 is what the
// saver writes.
#include "encoding/SymbolDecoders.h"
#include "encoding/TextEncodings.h"
#include "encoding/Utf8SymbolConverters.h"
#include "support/Iconv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string DecodeOem(const std::string& bytes)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* end = in + bytes.size();
    std::string utf8(bytes.size() * kMaxDecodedBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(&utf8[0]);
    const auto* start = out;
    while (in < end)
        if (Convert1Symbol(in, end, out, ENC_OEM) < 0)
            return "<decoding failed>";
    utf8.resize(static_cast<size_t>(out - start));
    return utf8;
}

std::string EncodeOem(const std::string& utf8)
{
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
    const unsigned char* end = in + utf8.size();
    std::string bytes(utf8.size() * kMaxSymbolBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(&bytes[0]);
    const auto* start = out;
    while (in < end)
        if (Convert1SymbolFromUTF8(in, end, out, ENC_OEM, nullptr) < 0)
            return "<encoding failed>";
    bytes.resize(static_cast<size_t>(out - start));
    return bytes;
}

std::string EveryByte()
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    return bytes;
}

TEST(OemCodePage, EveryByteReadsAsIconvReadsItAndIsWrittenBackAsItself)
{
    const std::string bytes = EveryByte();
    const std::string decoded = DecodeOem(bytes);
    EXPECT_EQ(decoded, Iconv(bytes, "CP437", "UTF-8"));
    EXPECT_EQ(EncodeOem(decoded), bytes);
}

TEST(OemCodePage, TextIsWrittenAsIconvWritesIt)
{
    // Box drawing, accented letters, Greek and shade blocks of a DOS listing.
    const std::string text =
        "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 Gr\xC3\xBC\xC3\x9F"
        "e \xC3\xA9t\xC3\xA9 \xCE\xB1\xC3\x9F\xCE\xA3\xC2\xB5 \xE2\x96\x91\xE2\x96\x88\r\n";
    const std::string oem = Iconv(text, "UTF-8", "CP437");
    EXPECT_EQ(EncodeOem(text), oem);
    EXPECT_EQ(DecodeOem(oem), text);
}

TEST(OemCodePage, CharactersTheCodePageLacksAreRefused)
{
    // The euro sign and U+0100 exist in Windows-1252 or nowhere 8-bit, not in 437.
    for (const std::string missing : {"\xE2\x82\xAC", "\xC4\x80", "\xC2\xA9"})
        EXPECT_EQ(EncodeOem(missing), "<encoding failed>") << missing;
}

} // namespace
