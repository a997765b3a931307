// Reads a file of any size through a sliding window of at most 128 KiB that is
// re-mapped on demand, and hands out rows of the binary view through a copy
// buffer. A reader belongs to one thread at a time. Every access is bounded by
// the file's size, and the size is checked again whenever a window is mapped
// and before every block read, so a file that shrank meanwhile is not read past
// its new end. Single bytes inside a window that is already mapped are not
// checked again (that would cost a system call per byte); callers of
// get_adjusted_ptr keep their reads below GetSize(). The windows are guarded: a file
// cut short while it is read gives zeros past its new end instead of ending the
// program, and BecameShorter tells the reader to throw away what it read.
#pragma once

#include "files/MapFileSupport.h"
#include "files/OpenFileHandle.h"
#include "platform/GuardedMapping.h"

#include <cstdint>
#include <vector>

class zdxMapFileNew
{
public:
    zdxMapFileNew();
    virtual ~zdxMapFileNew();
    zdxMapFileNew(const zdxMapFileNew&) = delete;
    zdxMapFileNew& operator=(const zdxMapFileNew&) = delete;

    // Opens the file and records its size; windows are mapped later, on demand.
    bool Init(const wchar_t* path, bool writable);
    bool Close();

    // Through the centred window (32 KiB steps for blocks) ...
    bool ReadByte(std::uint8_t& out, std::uint64_t position);
    bool ReadBlock(unsigned char* destination, std::uint64_t position, std::uint64_t count);
    // ... and through the block window (64 KiB steps).
    bool _ReadByte(std::uint8_t& out, std::uint64_t position);
    bool _ReadBlock(unsigned char* destination, std::uint64_t position, std::uint64_t count);
    // The window base: base + position addresses the byte at that file
    // position. Null on failure or at or past the end of the file.
    unsigned char* get_adjusted_ptr(std::uint64_t position);
    // The position of the first byte of 0x80 or above at or after from, or the
    // size when there is none (or the file cannot be read). Reads large blocks
    // past the windows: a scan of a whole file runs at memory speed.
    std::uint64_t FirstHighByte(std::uint64_t from);
    unsigned char* get_adjusted_ptr_NO_CENTER(std::uint64_t position);
    // Reads count bytes from position straight into destination, past the
    // windows (a whole-file pass runs at memory speed); false when the file
    // cannot be read there or has become shorter than position + count.
    bool ReadLarge(unsigned char* destination, std::uint64_t position, std::uint64_t count);
    // The first offset at or after position that is not inside a hole of a
    // sparse file (holes read as zeros); the size when only holes follow;
    // position itself when the file system cannot tell.
    std::uint64_t NextData(std::uint64_t position);

    // One row window of the binary view, copied into a buffer that stays
    // valid until the next call; *item becomes the offset inside the window
    // and *length the bytes copied (up to 128 KiB; the rest reads as 0).
    unsigned char* GetBuffer(std::uint64_t* size, std::uint64_t* item, std::uint64_t* length,
                             int rows, int twoBlocks, int evenStart);
    // The window for *item (a row of 16 bytes when rows is set): its start,
    // the item's offset inside it, and its length as the answer.
    static std::uint64_t GetStartAndItem(int rows, int& stepped, std::uint64_t* start,
                                         std::uint64_t* item, int twoBlocks, int evenStart);
    // Where each window kind starts for a position.
    static std::uint64_t CentredWindowOffset(std::uint64_t position);
    static std::uint64_t BlockWindowOffset(std::uint64_t position);

    wxString GetFileName() const { return wxString(m_path); }
    bool is_mapped() const { return m_open; }
    // Whether the file has lost bytes since Init (it is shorter now, or a read fell past
    // its end); after Close, whether it had by then. False before Init.
    bool BecameShorter() const;
    std::uint64_t GetSize() const { return m_size; }
    int SizeAsInt() const { return static_cast<int>(m_size & 0x7fffffffULL); }
    std::int64_t SizeAsInt64() const
    {
        return static_cast<std::int64_t>(m_size & 0x7fffffffffffffffULL);
    }

    static bool GetFileAttributesW_ZDX(const wxString& path, struct stat& status);
    // The text to show for a system error number, in a box captioned
    // zdxMapFileSupport::ErrorCaption().
    static wxString GetErrorMessage(int errorNumber);

private:
    unsigned char* Window(std::uint64_t offset, std::uint64_t position, std::uint64_t need);
    bool DropWindow();
    bool DropRowView();
    bool ReadThrough(bool centred, unsigned char* destination, std::uint64_t position,
                     std::uint64_t count);

    std::uint64_t m_rowLength = 0;
    std::uint64_t m_rowStart = 0;
    int m_contentState = 2; // 2 not opened yet, 1 opened and empty, 0 opened with bytes
    std::uint64_t m_size = 0;
    wchar_t m_path[zdxMapFileSupport::kPathChars + 1];
    bool m_open = false;
    OpenFileHandle m_file;
    void* m_windowAddress = nullptr;
    std::uint64_t m_windowOffset = 0;
    std::uint64_t m_windowLength = 0;
    void* m_rowView = nullptr;
    std::vector<unsigned char> m_rowCopy;
    bool m_writable = true;
    bool m_windowWrite = true;
    zdPlatform::GuardedMapping m_windowGuard;
    zdPlatform::GuardedMapping m_rowGuard;
    bool m_shrunk = false;
};
