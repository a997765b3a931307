// How the folder comparison lists an archive side without unpacking it: the archive
// reader lists every entry once (name as stored, kind, 64-bit size, time), and says
// whether the archive opened and whether the listing reached its end. The program
// lists through ReaderArchiveLister; tests may give their own listings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <wx/string.h>

enum class ArchiveEntryKind : uint8_t
{
    File,
    Folder,
    Link,
    Fifo,
    CharDevice,
    BlockDevice,
    Socket
};

struct ArchiveListEntry
{
    std::string name; // "/"-separated as stored; a folder may end with "/"
    ArchiveEntryKind kind = ArchiveEntryKind::File;
    uint64_t size = 0;   // uncompressed
    int64_t mtimeMs = 0; // milliseconds since 1970
    std::string linkTarget;
    bool refused = false; // the reader refused the name: never placed, the listing incomplete
};

enum class ArchiveListState
{
    Complete,  // every entry listed
    Damaged,   // listed up to a damaged or unreadable part
    CannotOpen // nothing listed
};

struct ArchiveListing
{
    ArchiveListState state = ArchiveListState::Complete;
    wxString reason; // why the listing is not complete, in words
    std::vector<ArchiveListEntry> entries;
};

class ArchiveLister
{
public:
    virtual ~ArchiveLister() = default;
    // typeCode: the ArchiveKinds code of the side; path: the archive file.
    virtual ArchiveListing List(const wxString& path, uint64_t typeCode) = 0;
};
