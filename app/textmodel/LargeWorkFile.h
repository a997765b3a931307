// One work file of the large-mode line store (swap, map or converted text): a new
// private file "ZDX-*" (mode 0600, created exclusively, never through a link) in
// the session's temporary folder, kept open for reading and writing at explicit
// offsets. Every read and write reports whether all of its bytes went through. The
// file is deleted when it is removed or destroyed: nothing of it stays behind.
// Used by one thread at a time: the thread that holds the large store it belongs to.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class LargeWorkFile
{
public:
    LargeWorkFile() = default;
    ~LargeWorkFile();
    LargeWorkFile(const LargeWorkFile&) = delete;
    LargeWorkFile& operator=(const LargeWorkFile&) = delete;

    // Removes the current file, then makes a new empty one in folder (this run's
    // private temporary folder when folder is empty).
    bool Create(const wxString& folder);
    bool IsOpen() const { return m_fd >= 0; }
    const wxString& Path() const { return m_path; }
    std::uint64_t Size() const;

    // Exactly length bytes at offset; false for a short read or an error.
    bool ReadAt(std::uint64_t offset, void* out, std::size_t length) const;
    // Up to length bytes at offset: the count read, which is short only at the end.
    std::size_t ReadSome(std::uint64_t offset, void* out, std::size_t length, bool& failed) const;
    bool WriteAt(std::uint64_t offset, const void* data, std::size_t length);
    // Makes the file length zero bytes with their room on disk taken, so that writes
    // through the mapping cannot fail for want of space, and maps them for reading and
    // writing; null when the room or the mapping cannot be had. The mapping goes with
    // Unmap, Remove or the file; one at a time.
    void* MapZeros(std::uint64_t length);
    void Unmap();
    // Asks the system to read back, in the background, the pages of the mapping holding
    // these byte offsets that it has dropped, so that touching them all then waits on the
    // disk about once rather than once per page. Offsets past the mapping are ignored.
    void WillNeed(std::vector<std::uint64_t> offsets) const;
    // Writes made by all work files so far, whatever else the process writes: what a
    // change of the store cost.
    static std::uint64_t WritesMade();
    // Drops every byte; the file stays open.
    bool Truncate();
    // Closes and deletes the file.
    void Remove();
    void Swap(LargeWorkFile& other);

private:
    int m_fd = -1;
    wxString m_path;
    void* m_map = nullptr;
    std::size_t m_mapped = 0;
};
