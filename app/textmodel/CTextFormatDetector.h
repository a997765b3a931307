// Guesses a text file's encoding (0 to 5, or 6 undecided) from its first bytes:
// byte-order marks, UTF-16 without a mark, UTF-8 declarations and sequences, and the
// line-end family; a file that starts as ASCII is judged by its first byte of 0x80
// or above. Lives on the stack of one call; holds no shared state. The
// bytes examined are outside input: every test stays inside the buffer it was given.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

class CTextFile;

class CTextFormatDetector
{
public:
    static constexpr unsigned long kTextLimit = 65534;
    static constexpr unsigned long kUtf16Limit = 16384; // bytes the UTF-16 check looks at

    virtual ~CTextFormatDetector() = default;

    // The file's first at most 65,534 bytes (its mapping or its first window).
    int Detect(CTextFile* file);
    // A binary file's buffer, without the reread UTF-16 test.
    int DetectBuffer(const unsigned char* buffer, std::uint64_t size, unsigned long limit);
    // The decision procedure over the buffer set by the callers above; path, when not
    // empty, is reread for the UTF-16 test.
    int DetectFile(unsigned long limit, const wxString& path);

    int WinTypeEndLine(unsigned long limit, int& twoByte) const;
    // 0 not UTF-16, 1 little-endian, 2 big-endian.
    static int DetectUTF16(const std::vector<char>& bytes);
    int CharsetUTF8(unsigned long limit) const;
    int UTF8Correctness(unsigned long limit) const;

    const unsigned char* m_pBuffer = nullptr;
    std::uint64_t m_nSize = 0;
    // The bytes in m_pBuffer that may be read (a window holds fewer than m_nSize).
    std::uint64_t m_nAvailable = 0;

private:
    std::uint64_t Examined(unsigned long limit) const;
    // DetectUTF16 of the first bytes of a file: 0, 1 or 2.
    int DetectUTF16AtStart(unsigned long limit) const;
    // Whether the first line end among the first n bytes is a CR without LF.
    bool FirstLineEndIsLoneCR(std::uint64_t n) const;
    // Sets the buffer to a window that starts at the first byte of 0x80 or above
    // from offset from on (through the file when it is read in windows); false, with
    // the buffer unchanged, when there is none.
    bool MoveToFirstHighByte(std::uint64_t from);
    // Whether the buffer's text is UTF-8 by its bytes.
    bool Utf8Window(unsigned long limit) const;

    // The file of Detect, for reading past its first window.
    CTextFile* m_pFile = nullptr;
};

// Swaps the bytes of each pair.
void UTF16ReverseByteOrder(char* bytes, int length);
