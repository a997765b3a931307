// The byte table that turns 8-bit text into EBCDIC when a file is saved in the
// EBCDIC encoding. Application-wide data.
#pragma once

// A permutation of 0 to 255: ISO 8859-1 to EBCDIC code page 500, except that the
// bytes 0x80 to 0xA0 take the codes the EBCDIC decoder reads back as them.
extern const unsigned char ASCII_to_EBCDIC_TW[256];
