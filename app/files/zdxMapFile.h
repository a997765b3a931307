// A whole file mapped into memory at once. The text and binary file objects try
// it first and fall back to the windowed reader (zdxMapFileNew) when Map answers
// kMapTooLarge: too large for a whole-file mapping in the owner's compare mode. A reader
// belongs to one thread at a time. The mapping is guarded: a file cut short while it is
// read gives zeros past its new end instead of ending the program, and BecameShorter
// tells the reader to throw away what it read.
#pragma once

#include "files/MapFileSupport.h"
#include "files/OpenFileHandle.h"
#include "platform/GuardedMapping.h"
#include "services/zdxCompareOwner.h"

#include <cstdint>

// Map's answer when the file is too large to map whole.
constexpr int kMapTooLarge = 88;

class zdxMapFile
{
public:
    zdxMapFile(zdxCompareOwner* owner, const wchar_t* path);
    virtual ~zdxMapFile();
    zdxMapFile(const zdxMapFile&) = delete;
    zdxMapFile& operator=(const zdxMapFile&) = delete;

    // 1 mapped (also for an empty file, with nothing mapped), 0 failure, kMapTooLarge: above 200
    // MiB in fast binary mode, above 100 MiB in the text modes and for the text files of a folder
    // pair.
    int Map(bool writable);
    // Unmaps and closes the file, also when nothing could be mapped.
    void Unmap();
    void ResetMapData(const wchar_t* path);
    // The mapped bytes, with *size and *length the bytes that may be read: the
    // file's size, or less when it has shrunk since it was mapped. Not mapped:
    // null, *size 0 for an empty file, else all bits set.
    unsigned char* GetBuffer(std::uint64_t* size, std::uint64_t* unused,
                             std::uint64_t* length = nullptr, int unusedFlag = 0);
    int Read(unsigned char*, std::uint64_t) { return 0; }
    bool is_mapped() const { return m_mapped; }
    std::uint64_t GetFilesize() const { return m_size; }
    // Whether the mapping accepts writes (a file that cannot be opened for
    // writing is mapped read-only even when writing was asked for).
    bool IsWritable() const { return m_mapped && m_writable; }
    // Whether the file has lost bytes since it was mapped (it is shorter now, or a read
    // fell past its end); after Unmap, whether it had by then. False before a mapping.
    bool BecameShorter() const;

    static bool GetFileAttributesW_ZDX(const wxString& path, struct stat& status);
    // The text to show for a system error number, in a box captioned
    // zdxMapFileSupport::ErrorCaption().
    static wxString GetErrorMessage(int errorNumber);

private:
    int Refuse(int answer);

    bool m_mapped = false;
    wchar_t m_path[zdxMapFileSupport::kPathChars + 1];
    OpenFileHandle m_file;
    std::uint64_t m_size = 0;
    unsigned char* m_bytes = nullptr;
    int m_contentState = 2; // 2 not opened yet, 1 opened and empty, 0 opened with bytes
    bool m_writable = true;
    zdPlatform::GuardedMapping m_guard;
    bool m_shrunk = false;
    zdxCompareOwner* m_owner;
};
