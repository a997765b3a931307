// Whether a path is a folder, a text file, a binary file or an archive: from the
// file-extension table when the extension is known, otherwise, when allowed, from
// the first 64 KiB of the file, after which the table learns the extension.
// Application-wide helpers, called from the user-interface thread and from folder
// comparison workers.
#pragma once

#include <wx/string.h>

#include <cstddef>

class FileExtensionTable;

// Detection hint bits: bit 0 gives an undetected file a fixed type without reading
// it, bit 1 then chooses binary.
enum : unsigned char
{
    ZD_HINT_FIXED = 1,
    ZD_HINT_BINARY = 2
};

// Bytes looked at by the content test.
constexpr size_t kFileTypeSampleSize = 65536;

// The content test over a sample (size > 0): 1 text, 2 binary. Text when line feeds
// are above 1.6 % and spaces above 2 %, or line feeds and carriage returns are at
// the same percentage and there is no zero byte or some line feed, or there are
// line feeds, no carriage return and no zero byte, or either line feeds or carriage
// returns are above 2.5 %. A sample of UTF-16 text (by its byte-order mark, or by
// the evidence of Utf16OrderWithoutMark) is counted in 2-byte units.
unsigned char DetectTypeByContent(const unsigned char* data, size_t size);

// True when a type was found and written into type (1 text, 2 binary, 4 folder,
// 5 archive). type 4 on entry asks for the table's folder entry. path is cleaned
// first (RemoveExtraSlases: single separators, one at each end). rememberModes is
// FolderComparison/"RememberCompareModeForFileExtensions", read by the caller on
// the user-interface thread: without it (and without redetect) an unknown
// extension answers false. redetect checks a known text, binary or folder
// extension against the content again and re-types the entry. A content detection
// adds or re-types the pattern "*.<extension>" with the description "Extension was
// added by ZandolinX" and rewrites the table file.
bool DetectFileType(FileExtensionTable& table, wxString path, unsigned char& type,
                    unsigned char hint, int redetect, bool rememberModes);

// False when second is empty; otherwise true when the two differ, ignoring case.
bool IsCompressed(const wxString& first, const wxString& second);
