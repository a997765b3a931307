/*
 * Checks the 256-entry table that turns ISO 8859-1 bytes into EBCDIC codes. ICU's ibm-500
 * converter is the reference outside 0x80 to 0xA0, and a written list is the reference within it,
 * so the two comparisons together cover the whole table.
 */
#include "encoding/AsciiToEbcdicTable.h"

#include <gtest/gtest.h>
#include <set>
#include <unicode/ucnv.h>

namespace {

TEST(AsciiToEbcdicTable, IsAPermutation)
{
    // A set drops duplicates, so 256 members mean that no code occurs twice and the mapping can be
    // reversed.
    const std::set<unsigned char> codes(ASCII_to_EBCDIC_TW, ASCII_to_EBCDIC_TW + 256);
    EXPECT_EQ(codes.size(), 256u);
}

// Outside 0x80 to 0xA0 the table is the standard mapping of ISO 8859-1 to code page 500.
TEST(AsciiToEbcdicTable, AgreesWithCodePage500)
{
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open("ibm-500", &status);
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    for (int byte = 0; byte < 256; ++byte) {
        if (byte >= 0x80 && byte <= 0xA0)
            continue;
        const UChar unit = static_cast<UChar>(byte);
        char code = 0;
        // Cleared for each byte, since ICU calls do nothing when status already holds an error.
        status = U_ZERO_ERROR;
        ASSERT_EQ(ucnv_fromUChars(converter, &code, 1, &unit, 1, &status), 1);
        EXPECT_EQ(ASCII_to_EBCDIC_TW[byte], static_cast<unsigned char>(code)) << std::hex << byte;
    }
    ucnv_close(converter);
}

TEST(AsciiToEbcdicTable, ControlRangeTakesTheDecodersCodes)
{
    // The list has 33 codes, as 0xA0 is included; byte 0x83 is checked against entry 3, which is
    // 0x15.
    const unsigned char expected[] = {0x06, 0x08, 0x09, 0x15, 0x0A, 0x14, 0x17, 0x1A, 0x1B,
                                      0x20, 0x21, 0x22, 0x23, 0x24, 0x28, 0x2A, 0x2B, 0x2C,
                                      0x3B, 0x30, 0x31, 0x3A, 0x33, 0x29, 0x34, 0x04, 0x35,
                                      0x36, 0x38, 0x39, 0x3E, 0x41, 0xFF};
    for (int byte = 0x80; byte <= 0xA0; ++byte)
        EXPECT_EQ(ASCII_to_EBCDIC_TW[byte], expected[byte - 0x80]) << std::hex << byte;
}

} // namespace
