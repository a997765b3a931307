// What the two mapped-file readers share: the kept path, the opening rules and
// the texts of the system's error numbers.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <sys/stat.h>

namespace zdxMapFileSupport {

constexpr int kPathChars = 782;

// Keeps at most the first 782 characters of path (null counts as empty).
void CopyPath(wchar_t (&target)[kPathChars + 1], const wchar_t* path);

// The status of path, whose characters give its bytes (NativeBytes): the readers run on
// threads started before the toolkit settles its file-name conversion, which they
// never touch.
bool GetFileAttributes(const wxString& path, struct stat& status);

// Opens a regular file for mapping: read-write when *writable, else read-only;
// a file that cannot be opened for writing is opened read-only and *writable
// cleared. Other kinds of file (a FIFO would block the open) are refused.
// Returns the descriptor, or -1, with the opened file's status in status.
int Open(const wchar_t* path, bool& writable, struct stat& status);

// The file's size now, but no more than limit: the readers never touch bytes
// that a file has lost since it was opened. 0 when it cannot be had.
std::uint64_t SizeNow(int fd, std::uint64_t limit);

// The offset of the first byte of 0x80 or above in bytes, or length.
std::uint64_t FirstHighByte(const unsigned char* bytes, std::uint64_t length);

// The text for a system error number; the parts of the longer texts are
// joined by gap. Any other number gives the empty text.
wxString ErrorText(int errorNumber, const wxString& gap);

// The caption of the box in which the texts are shown.
inline const wchar_t* ErrorCaption()
{
    return L"ZandolinX File Error!";
}

} // namespace zdxMapFileSupport
