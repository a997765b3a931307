// One side's file of a binary session: its memory mapping (the whole file, or a
// moving window for a file too large to map whole), its size, the bytes of a
// row of the hexadecimal view, and the binary find. The result rows that read
// this file are told when it closes, so they never read a mapping that is gone.
#pragma once

#include "binary/BinFindParams.h"
#include "files/MapFileSupport.h"
#include "files/zdxMapFile.h"
#include "files/zdxMapFileNew.h"

#include <cstdint>

class zdxBinaryResultWrapper;
class zdxCompareOwner;

class zdxBinaryFile
{
public:
    // wholeFile: try to map the whole file at once. Maps nothing yet; the path
    // is cut to 782 characters.
    zdxBinaryFile(zdxCompareOwner* owner, std::uint8_t side, const wchar_t* path, bool wholeFile);
    virtual ~zdxBinaryFile();
    zdxBinaryFile(const zdxBinaryFile&) = delete;
    zdxBinaryFile& operator=(const zdxBinaryFile&) = delete;

    // Maps the file: 1 success (an empty file succeeds with nothing mapped),
    // 0 failure. With *largeFile set the file is read through a window; a file
    // too large to map whole falls back to the window and sets *largeFile.
    virtual int Open(int* largeFile);
    // Unmaps; the result rows reading this file forget it first.
    virtual void Close();

    bool IsEntirelyMapped() const { return m_entirelyMapped; }
    bool IsOpen() const;
    std::uint64_t Size() const;
    // The bytes that may be read: a whole mapping's readable length (less than
    // the size when the file shrank since it was mapped), else Size().
    std::uint64_t MappedSize();
    // Whether the file lost bytes while it was open (see zdxMapFile::BecameShorter):
    // what was read of it then is not the file.
    bool BecameShorter() const;
    std::uint8_t GetSide() const { return m_side; }
    const wchar_t* GetPath() const { return m_path; }

    // Mapped whole: the whole mapping, *offset the row's first byte (row * 16).
    // Through a window: the 64 KiB window holding the row, *offset the row's
    // first byte inside it. *size is the file's size. Null when nothing can be
    // read (not open, empty, or the row past the end of a windowed file).
    const unsigned char* GetBuffer(std::uint64_t row, std::uint64_t* size, std::uint64_t* offset,
                                   std::uint64_t* available);

    // Searches this file for the request's pattern from start (see
    // stBinFindParams for the rules); true with the match stored in params.
    bool FindSubString(std::uint64_t start, stBinFindParams* params) const;

    // The rows told when this file closes (one at a time; null forgets).
    void SetRows(zdxBinaryResultWrapper* rows) { m_rows = rows; }

private:
    void ForgetRows();

    zdxCompareOwner* m_owner;
    std::uint8_t m_side;
    wchar_t m_path[zdxMapFileSupport::kPathChars + 1];
    bool m_entirelyMapped;
    zdxMapFile m_whole;
    zdxMapFileNew m_window;
    zdxBinaryResultWrapper* m_rows = nullptr;
};
