// Reads an archive in place, one entry after another, through libarchive: the one
// way the program reads an archive (listing, measuring, unpacking, repacking).
//
// An archive is opened as its kind says, with only that kind's format and filters,
// so a file is never read as something its name does not say. Every entry name goes
// through the name rule of ArchiveEntryName.h. Data comes in blocks of at most
// kBlockSize bytes; nothing is ever read whole into memory.
//
// Listing an archive (how the folder engine lists an archive side):
//
//     ArchiveReader reader;
//     if (!reader.Open(path, ArchiveKindOfSide(typeCode, path)))
//         ... reader.Error() says why; nothing is listed ...
//     ArchiveEntry entry;
//     for (ArchiveReader::Step step; (step = reader.Next(entry)) != ArchiveReader::Step::End;) {
//         if (step == ArchiveReader::Step::Failed)
//             ... reader.Error(); the listing is incomplete (reader.Complete() is false) ...
//         else if (step == ArchiveReader::Step::Refused)
//             ... entry.name (as stored) was refused by the name rule; reader.Error() says why ...
//         else
//             ... entry.name, entry.type, entry.size, entry.mtime, entry.encrypted ...
//     }
//
// A single-file archive (.gz, .bz2) has one entry, named by SingleFileEntryName, with
// the archive file's time and no stored size (sizeKnown false): MeasureData reads it
// through to learn the size and stops when asked to.
//
// One object belongs to one thread at a time. A password callback runs on the thread
// that reads the data of an encrypted entry.
#pragma once

#include "ArchivesModule/ArchiveEntryName.h"
#include "ArchivesModule/ArchiveKind.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct archive;
struct archive_entry;

enum class ArchiveEntryType
{
    File,
    Folder,
    SymbolicLink,
    HardLink,
    Other // devices, pipes and the like
};

enum class EntryProtection
{
    None,
    Traditional, // the zip standard's traditional encryption ("ZipCrypto")
    Aes          // WinZip AES
};

struct ArchiveEntry
{
    wxString name; // checked by the name rule: relative, "/"-separated, no trailing "/"
    ArchiveEntryType type = ArchiveEntryType::File;
    bool sizeKnown = true;
    std::uint64_t size = 0;      // the data's length (a sparse file's whole length)
    std::uint64_t dataBytes = 0; // bytes that hold data: less than size for a sparse file
    std::int64_t mtime = 0;      // seconds since 1970, UTC
    long mtimeNanoseconds = 0;
    unsigned permissions = 0; // the stored permission bits
    bool encrypted = false;
    EntryProtection protection = EntryProtection::None;
    // A symbolic link's target as stored; a hard link's target entry by the name
    // rule (empty when the rule refuses it, linkRefusal then says why).
    wxString linkTarget;
    wxString linkRefusal;
    EntryNameEncoding encoding = EntryNameEncoding::Native; // how the stored name was read
};

// Whether a stop was requested; an empty function never stops.
using StopCheck = std::function<bool()>;
// Told the data bytes done so far; false asks to stop.
using ByteProgress = std::function<bool(std::uint64_t done)>;

class ArchiveReader
{
public:
    static constexpr std::size_t kBlockSize = 65536;

    enum class Step
    {
        Entry,   // entry describes the next entry
        Refused, // the next entry's name was refused; Error() says why, the walk goes on
        End,     // the archive's last entry has been read
        Failed   // the archive cannot be read further; Error() says why
    };

    // Asked while an encrypted entry is read, attempt 1, 2, ... for that entry: true
    // with a password to try, false when there is none to try (the entry then fails).
    using PasswordSource = std::function<bool(int attempt, wxString& password)>;

    ArchiveReader();
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    // Closes what was open and opens the archive; false with Error() when it cannot be
    // read as that kind (Other is never opened).
    bool Open(const wxString& path, ArchiveKind kind);
    // The same over an open file (read from its start; not closed here). entryName names
    // a single-file archive's entry.
    bool OpenDescriptor(int fd, ArchiveKind kind, const wxString& entryName);
    void Close();
    bool IsOpen() const { return m_archive != nullptr; }
    ArchiveKind Kind() const { return m_kind; }

    // Next gives the archive's own root ("./", named "" and a folder) too, as any entry;
    // by default it is passed over. Before Open.
    void KeepRootEntry() { m_keepRoot = true; }
    // Passwords tried before the source is asked; they stay for later openings.
    void AddPassword(const wxString& password);
    void SetPasswordSource(PasswordSource source) { m_passwordSource = std::move(source); }

    Step Next(ArchiveEntry& entry);
    // The next block of the current entry's data: true with data, size and the offset
    // of the block in the entry (a gap before it is a hole of zeros). False at the end
    // of the data (Error() empty) or on a failure (Error() says why); a warning of the
    // library while data is read (a bad CRC, a wrong size) is a failure.
    bool ReadBlock(const void*& data, std::size_t& size, std::uint64_t& offset);
    // Reads the current entry's data to its end; size is its length. False on a failure
    // or when stop asks to stop.
    bool MeasureData(std::uint64_t& size, const StopCheck& stop);

    const wxString& Error() const { return m_error; }
    // The data bytes ReadBlock handed out since the archive was opened, for progress.
    std::uint64_t DataRead() const { return m_dataRead; }
    // The library's name of the current entry's format ("ZIP 2.0 (deflation)").
    wxString FormatName() const;
    // True when the walk reached the archive's end with nothing failed.
    bool Complete() const { return m_complete; }

    // For the archive writer, which copies entries as the library read them.
    archive_entry* LibraryEntry() const { return m_entry; }

private:
    bool Begin(ArchiveKind kind);
    bool Finish(int opened, const wxString& path);
    bool HasExpectedFilter() const;
    void Describe(ArchiveEntry& entry) const;
    void TakeError();
    static const char* OnPassword(struct archive*, void* self);

    struct archive* m_archive = nullptr;
    archive_entry* m_entry = nullptr;
    ArchiveKind m_kind = ArchiveKind::Other;
    wxString m_singleName;
    std::int64_t m_singleTime = 0;
    std::vector<std::string> m_passwords;
    PasswordSource m_passwordSource;
    int m_passwordAttempts = 0;
    bool m_keepRoot = false;
    bool m_emptyZip = false; // the zip opened holds no entry
    std::string m_passwordBytes;
    // The unread rest of the library's last data block.
    const char* m_pending = nullptr;
    std::size_t m_pendingSize = 0;
    std::uint64_t m_dataRead = 0;
    std::uint64_t m_pendingOffset = 0;
    bool m_dataEnded = false;
    bool m_dataStarted = false;
    wxString m_error;
    bool m_complete = false;
};
