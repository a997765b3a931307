// Writes a new archive of an archive's kind without putting the archive at risk: the
// new archive goes to a new temporary file beside it (no name until the end, where the
// file system allows), compressed in the same pass. Commit closes it, syncs it, reads
// it back and checks every entry as written (names, sizes and the CRC-32 of the
// data), makes the backup copy when the settings ask for one, and renames the new
// archive over the old one, keeping its permission bits. Until that rename the old
// archive stays as it was; any failure, stop or kill before it leaves it untouched,
// and a writer that is not committed removes its temporary file.
//
// Tar kinds are written in the pax format (extended headers only where needed), single
// files (.gz level 9, .bz2 block size 7; the file takes its one entry's time, which is
// what a reader shows as the entry's) and zip as their kinds say. A zip archive
// has one protection for all its entries (the library cannot mix them): plain,
// traditional or AES-256. Entries copied from an archive keep their headers (name
// bytes, mode, owner, times, link target, a sparse file's holes); a zip name read as
// code page 437 is written in UTF-8 with the UTF-8 flag, since the library marks every
// entry as made on Unix and the name must keep its meaning.
#pragma once

#include "ArchivesModule/ArchiveBackup.h"
#include "ArchivesModule/ArchiveReader.h"
#include "platform/AtomicFile.h"

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <vector>

struct archive;

class ArchiveWriter
{
public:
    struct Options
    {
        EntryProtection protection = EntryProtection::None; // zip: every entry's protection
        // Asked when the library needs the password of a protected archive: true with it.
        std::function<bool(wxString& password)> password;
        ArchiveBackupSettings backup; // a backup copy is made when keepBackupCopy is set
    };

    // archivePath: the archive to replace (it need not exist yet); kind: a rewritable kind.
    ArchiveWriter(const wxString& archivePath, ArchiveKind kind);
    ~ArchiveWriter();
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    bool Begin(const Options& options);
    bool IsOpen() const { return m_archive != nullptr; }
    ArchiveKind Kind() const { return m_kind; }
    const wxString& Path() const { return m_path; }

    // Copies reader's current entry (described by entry; one whose name the rule
    // refused is copied as it was stored) with its data. Fails on a read error or when
    // stop asks to stop.
    bool CopyEntry(ArchiveReader& reader, const ArchiveEntry& entry, bool refused,
                   const StopCheck& stop);
    // The same under another name (checked by the name rule), the header else kept.
    bool CopyEntryAs(ArchiveReader& reader, const ArchiveEntry& entry, const wxString& newName,
                     const StopCheck& stop);
    // A folder entry name (without a trailing "/") with the given time and permission
    // bits.
    bool AddFolder(const wxString& name, std::int64_t mtime, unsigned mode);
    // The regular file at path as the entry name (for single-file kinds the name is
    // not used); bytes receives the data bytes stored. Fails when the file cannot be
    // read whole, or when stop asks to stop.
    bool AddFile(const wxString& path, const wxString& name, const StopCheck& stop,
                 std::uint64_t& bytes);
    // Reader's current entry, a regular file, with the data of the regular file at path:
    // the header is kept (name bytes, mode, owner, other times) but for the size and
    // the modification time, which are the file's. Links and other types are refused;
    // bytes and failures as AddFile.
    bool ReplaceEntryData(ArchiveReader& reader, const ArchiveEntry& entry, const wxString& path,
                          const StopCheck& stop, std::uint64_t& bytes);

    // See above. backupPath and backupMade say where a backup copy went.
    bool Commit(wxString& backupPath, bool& backupMade);
    // Drops the new archive; the old one stays as it was.
    void Abort();

    const wxString& Error() const { return m_error; }
    // The data bytes written into the new archive so far, for progress.
    std::uint64_t DataWritten() const { return m_dataWritten; }

    // What the writer wrote, for the check after writing.
    struct Written
    {
        wxString name;
        bool refused = false;
        std::uint64_t size = 0;
        std::uint32_t crc = 0;
    };

private:
    bool Fail(const wxString& why);
    bool CopyEntryNamed(ArchiveReader& reader, const ArchiveEntry& entry, bool refused,
                        const wxString* newName, const StopCheck& stop);
    bool WriteHeader(archive_entry* entry, bool utf8Name);
    bool WriteData(const void* data, std::size_t size, Written& written);
    bool WriteZeros(std::uint64_t count, Written& written);
    // The length bytes of the open file fd (read from path) as the current entry's data.
    bool WriteFileData(int fd, std::uint64_t length, const wxString& path, const StopCheck& stop,
                       Written& written);
    bool CheckWritten();
    // True (with Error() set) once writing the output has failed.
    bool OutputFailed();
    static long OnWrite(struct archive*, void* self, const void* buffer, size_t length);
    static const char* OnPassword(struct archive*, void* self);

    wxString m_path;
    ArchiveKind m_kind;
    Options m_options;
    std::unique_ptr<zdPlatform::ReplacementFile> m_file;
    struct archive* m_archive = nullptr;
    unsigned m_mode = 0;
    std::uint64_t m_bytesOut = 0;
    std::uint64_t m_dataWritten = 0;
    wxString m_outputError;
    std::string m_passwordBytes;
    std::vector<Written> m_written;
    wxString m_error;
    // A single file's entry time, given to the new file.
    struct timespec m_singleTime = {0, UTIME_OMIT};
};

// Tests only: called after each piece the writer puts out (with the bytes so far) and
// just before the new archive takes the old one's place; false stops the writer there.
enum class WriterStage
{
    BytesWritten,
    BeforeReplace
};
void SetArchiveWriterProbe(std::function<bool(WriterStage stage, std::uint64_t bytes)> probe);
