// Reads folder trees and opens files through descriptors, never following a link
// below the folder a walk starts from: a link is an entry of its own, a special file
// is never opened, and a path may grow past PATH_MAX. Names are the bytes the file
// system holds.
//
// Calling sequence of a walk: FolderChain chain(root); chain.Open(); then, per
// folder, chain.Read(entries) and for each sub-folder to visit chain.Enter(name) ...
// chain.Leave(). Every call answers 0 or the errno of the failure; a failure of one
// entry (its fstatat) is that entry's error, and the rest of the folder is read.
//
// A walk holds the descriptors of its last few levels only and opens an older level
// again, through its parent, when the walk comes back to it, so a tree may be deeper
// than the descriptors a process may hold. One thread uses a chain.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zdPlatform {

enum class EntryKind : uint8_t
{
    Unknown = 0, // the entry could not be examined (its error says why)
    File,
    Folder,
    Link,
    Fifo,
    Socket,
    CharDevice,
    BlockDevice
};

struct FolderEntry
{
    std::string name;
    EntryKind kind = EntryKind::Unknown;
    uint64_t size = 0; // a link's size is its target's length
    int64_t mtimeSeconds = 0;
    uint64_t device = 0;
    uint64_t inode = 0;
    int error = 0;          // errno of the examination, kind Unknown then
    std::string linkTarget; // the text of a link
};

class FolderChain
{
public:
    // root is a folder path; it may itself be a link (only the root is followed).
    explicit FolderChain(std::string root);
    ~FolderChain();
    FolderChain(const FolderChain&) = delete;
    FolderChain& operator=(const FolderChain&) = delete;

    int Open();
    // Lists the current folder to its end (no "." and ".."), in the file system's
    // order, and closes the listing before answering.
    int Read(std::vector<FolderEntry>& entries);
    // Enters the sub-folder name of the current folder; ELOOP or ENOTDIR when it is
    // no folder (any more). On a failure the chain stays where it was.
    int Enter(const std::string& name);
    void Leave();
    size_t Depth() const { return m_levels.size(); }
    // The current folder's path: the root, then "/" and each entered name.
    std::string Path() const;

private:
    struct Level
    {
        std::string name;
        int fd = -1;
    };
    int Descriptor(size_t level);
    void DropOldLevels(size_t keepFrom);
    void DropAllButCurrent();

    std::string m_root;
    std::vector<Level> m_levels;
};

// Opens the regular file at path (any length) for reading; its last component is
// never followed. ELOOP for a link, EINVAL for anything else that is no regular file.
int OpenRegularFile(const std::string& path, int& fd);
// The same for name in the folder open on dirfd.
int OpenRegularFileAt(int dirfd, const std::string& name, int& fd);
// Opens the folder at path (any length, followed like a compared root).
int OpenFolder(const std::string& path, int& fd);

// The entry at path (any length) examined; a last-component link is followed only
// with followLast.
int ExamineEntry(const std::string& path, FolderEntry& entry, bool followLast = false);

// Compares two open files of the given size block by block; a short read is a
// failure. stop is asked before every block.
enum class ContentsAnswer
{
    Same,
    Differ,
    FailedA, // reading the first file failed (error holds the errno)
    FailedB,
    Stopped
};
ContentsAnswer CompareOpenFiles(int fdA, int fdB, uint64_t size, const std::function<bool()>& stop,
                                int& error);

// The kind of an entry from its stat mode.
EntryKind EntryKindOfMode(mode_t mode);

// Closes fd when it is valid.
void CloseFile(int fd);

} // namespace zdPlatform
