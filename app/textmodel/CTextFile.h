// One file shown in one pane of a text comparison: its path, its pane (or, before
// saving, its line-table slot), its encoding, and its bytes through either a whole-file
// mapping or a window reader. The file is not kept open between operations. Used by
// one thread at a time; no lock.
#pragma once

#include "files/MapFileSupport.h"
#include "files/zdxMapFile.h"
#include "files/zdxMapFileNew.h"

#include <wx/file.h>

#include <cstdint>
#include <vector>

class zdxTextHost;
class zdxProgressReporter;

// Open's answer when the file is too large to map whole and is open through the
// window reader instead.
constexpr int kOpenedThroughWindow = 88;

class CTextFile
{
public:
    // Chunks handed out by the window reader.
    static constexpr std::uint64_t kChunk = 65536;

    CTextFile(zdxTextHost* frame, unsigned char pane, const wchar_t* path, int entirelyMapped);
    virtual ~CTextFile();
    CTextFile(const CTextFile&) = delete;
    CTextFile& operator=(const CTextFile&) = delete;

    void ResetFileData(unsigned char pane, const wchar_t* path);
    // 1 opened, 0 failed, kOpenedThroughWindow: the whole-file mapping was refused and the file is
    // open through the window reader instead (*largeFlag set).
    int Open(int* largeFlag);
    void Close(int);

    // Whole file: the mapped bytes, *size and *chunk the file size (null and all
    // bits set when not mapped). Window reader: a copy of at most 64 KiB from
    // *position (0 when null), *size the file size, *chunk the bytes copied.
    // The position of the first byte of 0x80 or above at or after from, or the
    // file's size when there is none.
    std::uint64_t FirstHighByte(std::uint64_t from);
    const unsigned char* GetBuffer(std::uint64_t* size, const std::uint64_t* position,
                                   std::uint64_t* chunk);
    wxString GetFilePath() const;
    std::uint64_t GetFileSize() const;
    int IsEntirelyMapped() const { return m_bEntirelyMapped; }
    bool is_mapped() const;
    // Whether the file lost bytes while it was open (see zdxMapFile::BecameShorter); what
    // was read of it then is not the file.
    bool BecameShorter() const;

    // The file's LF count plus one for an unterminated last line; cached.
    unsigned GetReadLinesCount(zdxProgressReporter* progress, int* aborted);
    int GetLinesCount(wxFile* file, unsigned& count, zdxProgressReporter* progress, int* aborted);

    bool ReadByte(unsigned char& out, std::uint64_t position);
    bool ReadBlock(unsigned char* out, std::uint64_t position, std::uint64_t length);
    bool _ReadByte(unsigned char& out, std::uint64_t position);
    bool _ReadBlock(unsigned char* out, std::uint64_t position, std::uint64_t length);
    // The byte at the 1-based position.
    int GetByte(std::uint64_t position, unsigned char* out);

    zdxTextHost* m_pFrame;
    unsigned char m_nPane;
    wchar_t m_szPath[zdxMapFileSupport::kPathChars + 1];
    int m_bEntirelyMapped;
    unsigned m_nLinesCount = 0;
    int m_bCountLines = 1;
    unsigned m_nEncoding = 0;

private:
    zdxMapFile m_MapFile;
    zdxMapFileNew m_MapFileNew;
    std::vector<unsigned char> m_chunk;
};
