/*
 * Writes a new archive beside the old one and puts it in place only after reading it back. Begin
 * sets up the library and a replacement file, the copy and add methods append entries, and Commit
 * closes, checks, backs up and replaces. The library's output arrives in OnWrite, which passes it
 * to the replacement file. Each finished entry leaves a record of name, size and CRC in m_written,
 * and CheckWritten compares the new archive with these records in order. The first failure text
 * stays in m_error until the next Begin.
 */
#include "ArchivesModule/ArchiveWriter.h"

#include "ArchivesModule/detail/LibraryLocale.h"
#include "ArchivesModule/detail/ZeroRuns.h"
#include "Config/NativePath.h"

#include <archive.h>
#include <archive_entry.h>
#include <wx/intl.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using archives::detail::LibraryLocale;

namespace {

// The probe is one function shared by the whole process, built at first use, so it applies to
// every writer and not to a single object.
std::function<bool(WriterStage, std::uint64_t)>& Probe()
{
    static std::function<bool(WriterStage, std::uint64_t)> probe;
    return probe;
}

// With no probe set the answer is true, so writing goes on.
bool Probed(WriterStage stage, std::uint64_t bytes)
{
    return !Probe() || Probe()(stage, bytes);
}

// Frees the library entry on whichever path the owning method returns.
struct EntryHandle
{
    archive_entry* entry;
    ~EntryHandle() { archive_entry_free(entry); }
};

struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Continues a running CRC: starting at 0 and passing the last result back in gives the same value
// as one call over the joined blocks.
std::uint32_t Crc(std::uint32_t crc, const void* data, std::size_t size)
{
    return static_cast<std::uint32_t>(
        ::crc32(crc, static_cast<const Bytef*>(data), static_cast<uInt>(size)));
}

// Fills the buffer across short reads and interrupted calls. Reaching the end of the file early is
// still true, with got below size, so a caller that needs the full amount must compare got itself.
bool ReadAll(int fd, char* buffer, std::size_t size, std::size_t& got)
{
    got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buffer + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

void SetArchiveWriterProbe(std::function<bool(WriterStage stage, std::uint64_t bytes)> probe)
{
    Probe() = std::move(probe);
}

ArchiveWriter::ArchiveWriter(const wxString& archivePath, ArchiveKind kind)
    : m_path(archivePath), m_kind(kind)
{
}

ArchiveWriter::~ArchiveWriter()
{
    Abort();
}

bool ArchiveWriter::Fail(const wxString& why)
{
    // Only the first reason is kept, because later failures usually follow from it. The constant
    // false lets callers return the result directly.
    if (m_error.empty())
        m_error = why;
    return false;
}

void ArchiveWriter::Abort()
{
    // The library is freed before m_file is dropped: freeing an archive that is still open closes
    // it first, which can call OnWrite, and that writes through m_file.
    if (m_archive) {
        LibraryLocale locale;
        archive_write_free(m_archive);
    }
    m_archive = nullptr;
    m_file.reset();
}

bool ArchiveWriter::Begin(const Options& options)
{
    Abort();
    m_error.clear();
    m_outputError.clear();
    m_written.clear();
    m_bytesOut = 0;
    m_options = options;
    if (!IsRewritableKind(m_kind))
        return Fail(_("Archives of this kind are not written."));
    if (m_path.empty())
        return Fail(_("No archive to write."));
    // The mode for the finished archive is determined here, before anything is written, and handed
    // over in Commit.
    m_mode = zdPlatform::ReplacementMode(Native(m_path));
    m_file = std::make_unique<zdPlatform::ReplacementFile>(
        Native(m_path), zdPlatform::ReplacementFile::Naming::Unnamed);
    std::string error;
    if (!m_file->Create(&error))
        return Fail(FromNative(error));

    LibraryLocale locale;
    m_archive = archive_write_new();
    int set = ARCHIVE_OK;
    switch (m_kind) {
    case ArchiveKind::Tar:
        // Restricted pax writes plain ustar headers and adds extended ones only for entries that
        // need them.
        set = archive_write_set_format_pax_restricted(m_archive);
        break;
    case ArchiveKind::TarGz:
        set = archive_write_set_format_pax_restricted(m_archive);
        if (set == ARCHIVE_OK)
            set = archive_write_add_filter_gzip(m_archive);
        break;
    case ArchiveKind::Gz:
        // The raw format stores no entry header, just the data of a single entry, so the gzip or
        // bzip2 filter around it yields an ordinary compressed file.
        set = archive_write_set_format_raw(m_archive);
        if (set == ARCHIVE_OK)
            set = archive_write_add_filter_gzip(m_archive);
        if (set == ARCHIVE_OK)
            set = archive_write_set_filter_option(m_archive, "gzip", "compression-level", "9");
        break;
    case ArchiveKind::Bz2:
        set = archive_write_set_format_raw(m_archive);
        if (set == ARCHIVE_OK)
            set = archive_write_add_filter_bzip2(m_archive);
        if (set == ARCHIVE_OK)
            set = archive_write_set_filter_option(m_archive, "bzip2", "compression-level", "7");
        break;
    default: // Zip, Jar
        set = archive_write_set_format_zip(m_archive);
        if (set == ARCHIVE_OK && options.protection != EntryProtection::None) {
            const char* method = options.protection == EntryProtection::Aes ? "aes256" : "zipcrypt";
            set = archive_write_set_format_option(m_archive, "zip", "encryption", method);
            // The password is not asked for here: the library calls OnPassword when it needs one,
            // which lets CopyEntryNamed read the source entry first.
            if (set == ARCHIVE_OK)
                set = archive_write_set_passphrase_callback(m_archive, this,
                                                            &ArchiveWriter::OnPassword);
        }
        break;
    }
    // A last block size of 1 turns padding off, so no zeros follow a compressed stream or a zip's
    // end record. Plain tar keeps the library's padding to a full block.
    if (m_kind != ArchiveKind::Tar && set == ARCHIVE_OK)
        set = archive_write_set_bytes_in_last_block(m_archive, 1);
    if (set == ARCHIVE_OK)
        set = archive_write_open2(m_archive, this, nullptr, &ArchiveWriter::OnWrite, nullptr,
                                  nullptr);
    if (set != ARCHIVE_OK) {
        // The text belongs to the archive object, so it is copied into m_error before Abort frees
        // that object.
        const char* text = archive_error_string(m_archive);
        Fail(text ? wxString::FromUTF8(text) : wxString(_("The archive cannot be written.")));
        Abort();
        return false;
    }
    return true;
}

// A failed write (or a stop) is kept here and the library told the bytes went out:
// after a failure it reports, it would not free what it holds. Nothing more is
// written, and every later step fails with the reason.
long ArchiveWriter::OnWrite(struct archive*, void* self, const void* buffer, size_t length)
{
    auto* writer = static_cast<ArchiveWriter*>(self);
    if (!writer->m_outputError.empty())
        return static_cast<long>(length);
    std::string error;
    if (!writer->m_file->Write(buffer, length, &error)) {
        writer->m_outputError = FromNative(error);
        return static_cast<long>(length);
    }
    writer->m_bytesOut += length;
    // The probe sees the running total after the bytes went out; when it answers false, the
    // following calls discard their data.
    if (!Probed(WriterStage::BytesWritten, writer->m_bytesOut))
        writer->m_outputError = _("Stopped.");
    return static_cast<long>(length);
}

bool ArchiveWriter::OutputFailed()
{
    // Carries the reason OnWrite stored over into m_error. Fail returns false, so its negation
    // makes the whole expression true exactly when output has failed.
    return !m_outputError.empty() && !Fail(m_outputError);
}

const char* ArchiveWriter::OnPassword(struct archive*, void* self)
{
    auto* writer = static_cast<ArchiveWriter*>(self);
    wxString password;
    // A missing callback, a callback that declines and an empty password all give the library
    // null, meaning there is no password.
    if (!writer->m_options.password || !writer->m_options.password(password) || password.empty())
        return nullptr;
    // The bytes live in a member because the library uses the returned pointer after this call has
    // ended. CheckWritten also needs them to decrypt what was written.
    writer->m_passwordBytes = password.utf8_str().data();
    return writer->m_passwordBytes.c_str();
}

// A zip name that is not well-formed UTF-8 is written under a locale that makes the
// library store its bytes as they are, without the UTF-8 flag.
bool ArchiveWriter::WriteHeader(archive_entry* entry, bool utf8Name)
{
    LibraryLocale locale(utf8Name || !IsZipFamily(m_kind) ? LibraryLocale::Names::FileNames
                                                          : LibraryLocale::Names::Bytes);
    // A warning says a name was kept as its bytes (pax marks it so); the check after
    // writing reads every name back.
    const int written = archive_write_header(m_archive, entry);
    // This check comes before the library's own result, which can be a success even though OnWrite
    // could not store the bytes.
    if (OutputFailed())
        return false;
    if (written == ARCHIVE_OK || written == ARCHIVE_WARN)
        return true;
    const char* text = archive_error_string(m_archive);
    return Fail(text ? wxString::FromUTF8(text) : wxString(_("An entry cannot be written.")));
}

bool ArchiveWriter::WriteData(const void* data, std::size_t size, Written& written)
{
    LibraryLocale locale;
    const la_ssize_t n = archive_write_data(m_archive, data, size);
    if (OutputFailed())
        return false;
    // The library may accept fewer bytes than offered when the entry's declared size is used up,
    // so a short count is a failure too.
    if (n < 0 || static_cast<std::size_t>(n) != size) {
        const char* text = archive_error_string(m_archive);
        return Fail(text ? wxString::FromUTF8(text) : wxString(_("An entry cannot be written.")));
    }
    // Size and CRC move on only after the whole block was accepted, so they describe what
    // CheckWritten should find.
    written.size += size;
    m_dataWritten += size;
    written.crc = Crc(written.crc, data, size);
    return true;
}

// A hole of a sparse entry: the library keeps the entry's holes and drops these zeros.
bool ArchiveWriter::WriteZeros(std::uint64_t count, Written& written)
{
    static const char zeros[ArchiveReader::kBlockSize] = {};
    // The CRC of the whole run is computed at once, apart from the writing below. Zeros count
    // toward size and CRC like stored data, which lets CheckWritten compare a sparse entry by its
    // full content.
    written.crc = archives::detail::CrcWithZeros(written.crc, count);
    written.size += count;
    m_dataWritten += count;
    LibraryLocale locale;
    // A run of 150000 zeros goes out as 65536, 65536 and 18928 bytes from the one shared block.
    while (count > 0) {
        const std::size_t piece =
            static_cast<std::size_t>(std::min<std::uint64_t>(count, sizeof zeros));
        if (archive_write_data(m_archive, zeros, piece) != static_cast<la_ssize_t>(piece) ||
            OutputFailed()) {
            const char* text = archive_error_string(m_archive);
            return Fail(text ? wxString::FromUTF8(text)
                             : wxString(_("An entry cannot be written.")));
        }
        count -= piece;
    }
    return true;
}

bool ArchiveWriter::CopyEntry(ArchiveReader& reader, const ArchiveEntry& entry, bool refused,
                              const StopCheck& stop)
{
    // The null name means the stored name is kept, apart from the conversion of Cp437 names.
    return CopyEntryNamed(reader, entry, refused, nullptr, stop);
}

bool ArchiveWriter::CopyEntryAs(ArchiveReader& reader, const ArchiveEntry& entry,
                                const wxString& newName, const StopCheck& stop)
{
    // The new name must pass the same rule as names read from archives. An empty result is turned
    // down as well, since it would stand for the archive's root. The checked form is what gets
    // written and recorded.
    const CheckedEntryName checked = CheckEntryName(newName);
    if (!checked.refusal.empty() || checked.name.empty())
        return Fail(wxString::Format(_("%s cannot name an entry."), newName));
    return CopyEntryNamed(reader, entry, false, &checked.name, stop);
}

// Copies the entry the reader currently stands on, so it must be called after Next delivered it
// and before its data is read. The header comes from a clone of the library's entry, which keeps
// the metadata that ArchiveEntry does not carry.
bool ArchiveWriter::CopyEntryNamed(ArchiveReader& reader, const ArchiveEntry& entry, bool refused,
                                   const wxString* newName, const StopCheck& stop)
{
    if (!m_archive)
        return Fail(_("No archive is being written."));
    Written written;
    written.name = newName ? *newName : entry.name;
    written.refused = refused;
    // Working on a clone leaves the reader's own entry untouched when the name is changed below.
    EntryHandle copy{archive_entry_clone(reader.LibraryEntry())};
    const char* stored = archive_entry_pathname(copy.entry);
    bool utf8Name = stored && IsUtf8(stored);
    if (newName) {
        const bool folder = archive_entry_filetype(copy.entry) == AE_IFDIR;
        // Checked names carry no trailing "/", so a folder gets it back here.
        const std::string bytes = Native(folder ? *newName + "/" : *newName);
        archive_entry_set_pathname(copy.entry, bytes.c_str());
        utf8Name = IsUtf8(bytes);
    } else if (entry.encoding == EntryNameEncoding::Cp437 && !refused) {
        // A name read as Cp437 is stored anew as UTF-8 and flagged so. A refused name skips this
        // and keeps its bytes, because CheckWritten expects it to be refused again.
        const bool folder = archive_entry_filetype(copy.entry) == AE_IFDIR;
        archive_entry_set_pathname_utf8(copy.entry,
                                        (folder ? entry.name + "/" : entry.name).utf8_str().data());
        utf8Name = true;
    }
    const bool sizeKnown = archive_entry_size_is_set(copy.entry) != 0;
    const std::uint64_t declared =
        sizeKnown ? static_cast<std::uint64_t>(archive_entry_size(copy.entry)) : 0;
    const bool sparse = archive_entry_sparse_count(copy.entry) > 0;
    const unsigned type = archive_entry_filetype(copy.entry);
    // An entry with no stated type is treated as a file. A hard link normally has no data of its
    // own and is read only when it declares a size above zero.
    const bool hasData =
        (type == AE_IFREG || type == 0) && (!archive_entry_hardlink(copy.entry) || declared > 0);
    // The first block is read before the header is written: reading it may ask for the
    // password that the new entry is then written under.
    const void* data = nullptr;
    std::size_t size = 0;
    std::uint64_t offset = 0;
    bool more = hasData && reader.ReadBlock(data, size, offset);
    // ReadBlock returns false both for an empty entry and for a failure; only the error text tells
    // them apart.
    if (hasData && !more && !reader.Error().empty())
        return Fail(reader.Error());
    if (!WriteHeader(copy.entry, utf8Name))
        return false;
    while (more) {
        // A block that starts past what has been written follows a hole: with 4096 bytes written
        // and a block at offset 8192, 4096 zeros go in first.
        if (offset > written.size && !WriteZeros(offset - written.size, written))
            return false;
        if (!WriteData(data, size, written))
            return false;
        if (stop && stop())
            return Fail(_("Stopped."));
        more = reader.ReadBlock(data, size, offset);
    }
    if (hasData && !reader.Error().empty())
        return Fail(reader.Error());
    // A sparse file may end in a hole that no block reports: if 10000 bytes are declared and the
    // data ends at 6000, the last 4000 are zeros. For an entry without holes the same shortage
    // means lost data, so the copy fails.
    if (hasData && sizeKnown && written.size < declared) {
        if (!sparse)
            return Fail(wxString::Format(_("%s holds less data than it declares."), entry.name));
        if (!WriteZeros(declared - written.size, written))
            return false;
    }
    // Recorded only once complete, and in writing order, because CheckWritten walks both lists
    // side by side.
    m_written.push_back(written);
    return true;
}

bool ArchiveWriter::AddFolder(const wxString& name, std::int64_t mtime, unsigned mode)
{
    if (!m_archive)
        return Fail(_("No archive is being written."));
    EntryHandle folder{archive_entry_new()};
    const std::string bytes = Native(name + "/");
    archive_entry_set_pathname(folder.entry, bytes.c_str());
    archive_entry_set_filetype(folder.entry, AE_IFDIR);
    // The mask keeps the permission, set-id and sticky bits and drops the file type, which was set
    // separately above.
    archive_entry_set_perm(folder.entry, mode & 07777);
    archive_entry_set_mtime(folder.entry, static_cast<time_t>(mtime), 0);
    if (!WriteHeader(folder.entry, IsUtf8(bytes)))
        return false;
    Written written;
    // The record holds the name in the form the reader will return it, without the trailing "/".
    // Its size and CRC keep their starting values, as a folder has no data.
    written.name = CheckEntryName(name).name;
    m_written.push_back(written);
    return true;
}

bool ArchiveWriter::AddFile(const wxString& path, const wxString& name, const StopCheck& stop,
                            std::uint64_t& bytes)
{
    bytes = 0;
    if (!m_archive)
        return Fail(_("No archive is being written."));
    // The file is opened first and examined through its descriptor, so the type and size checked
    // belong to the very file that is read. A symbolic link as the last part of the path is not
    // followed and makes the open fail.
    Descriptor file{::open(Native(path).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
    struct stat info;
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return Fail(wxString::Format(_("Cannot read %s."), path));
    EntryHandle added{archive_entry_new()};
    // A raw archive stores no name, so a fixed one satisfies the library; CheckWritten skips the
    // name comparison for these kinds.
    const std::string entryName = IsSingleFileKind(m_kind) ? std::string("data") : Native(name);
    archive_entry_set_pathname(added.entry, entryName.c_str());
    archive_entry_set_filetype(added.entry, AE_IFREG);
    archive_entry_set_perm(added.entry, info.st_mode & 0777);
    archive_entry_set_size(added.entry, info.st_size);
    archive_entry_set_mtime(added.entry, info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
    archive_entry_set_uid(added.entry, info.st_uid);
    archive_entry_set_gid(added.entry, info.st_gid);
    if (!WriteHeader(added.entry, IsUtf8(entryName)))
        return false;
    Written written;
    written.name = IsSingleFileKind(m_kind) ? wxString() : CheckEntryName(name).name;
    // A single-file archive is listed with the archive file's own time, so the source's time is
    // kept for Commit to set on the new file.
    if (IsSingleFileKind(m_kind))
        m_singleTime = info.st_mtim;
    if (!WriteFileData(file.fd, static_cast<std::uint64_t>(info.st_size), path, stop, written))
        return false;
    bytes = written.size;
    m_written.push_back(written);
    return true;
}

bool ArchiveWriter::ReplaceEntryData(ArchiveReader& reader, const ArchiveEntry& entry,
                                     const wxString& path, const StopCheck& stop,
                                     std::uint64_t& bytes)
{
    bytes = 0;
    if (!m_archive)
        return Fail(_("No archive is being written."));
    // The clone keeps the old entry's name, permissions and other metadata; only the holes, size
    // and modification time are changed below.
    EntryHandle replaced{archive_entry_clone(reader.LibraryEntry())};
    // The described type and the library's entry must both say regular file, and links are turned
    // down, since new data under a link's header would not be the file the name refers to.
    if (entry.type != ArchiveEntryType::File ||
        archive_entry_filetype(replaced.entry) != AE_IFREG ||
        archive_entry_hardlink(replaced.entry) || archive_entry_symlink(replaced.entry))
        return Fail(wxString::Format(_("%s is not a regular file."), entry.name));
    Descriptor file{::open(Native(path).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
    struct stat info;
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return Fail(wxString::Format(_("Cannot read %s."), path));
    // The old data's holes are no longer where the new data has them.
    archive_entry_sparse_clear(replaced.entry);
    archive_entry_set_size(replaced.entry, info.st_size);
    archive_entry_set_mtime(replaced.entry, info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
    const char* stored = archive_entry_pathname(replaced.entry);
    if (!WriteHeader(replaced.entry, stored && IsUtf8(stored)))
        return false;
    Written written;
    written.name = entry.name;
    if (!WriteFileData(file.fd, static_cast<std::uint64_t>(info.st_size), path, stop, written))
        return false;
    bytes = written.size;
    m_written.push_back(written);
    return true;
}

bool ArchiveWriter::WriteFileData(int fd, std::uint64_t length, const wxString& path,
                                  const StopCheck& stop, Written& written)
{
    std::vector<char> buffer(ArchiveReader::kBlockSize);
    // Writes exactly the length the header declared. 100000 bytes are read as 65536 and 34464. A
    // file that shrank meanwhile gives a short read and fails; bytes appended after it was opened
    // are left out.
    while (written.size < length) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(length - written.size, buffer.size()));
        std::size_t got = 0;
        if (!ReadAll(fd, buffer.data(), want, got) || got != want)
            return Fail(wxString::Format(_("Cannot read %s."), path));
        if (!WriteData(buffer.data(), got, written))
            return false;
        if (stop && stop())
            return Fail(_("Stopped."));
    }
    return true;
}

// Reads the new archive back: the same entries in the same order, with the same
// sizes and data.
bool ArchiveWriter::CheckWritten()
{
    // The duplicate shares its file position with the original, so the seek moves both; by now the
    // library has finished writing. The reader does not close a descriptor it is given, so the
    // holder does.
    const int fd = ::dup(m_file->Descriptor());
    Descriptor copy{fd};
    if (fd < 0 || ::lseek(fd, 0, SEEK_SET) != 0)
        return Fail(_("The new archive cannot be read back."));
    ArchiveReader reader;
    // A root entry copied is read back as written.
    reader.KeepRootEntry();
    // Reading back uses the bytes the entries were encrypted with. They are offered on the first
    // attempt only, as repeating them could not succeed; without a password ever asked for, no
    // source is set.
    if (m_options.protection != EntryProtection::None && !m_passwordBytes.empty())
        reader.SetPasswordSource([this](int attempt, wxString& password) {
            password = wxString::FromUTF8(m_passwordBytes.c_str());
            return attempt == 1;
        });
    if (!reader.OpenDescriptor(fd, m_kind, "data"))
        return Fail(wxString::Format(_("The new archive cannot be read back: %s"), reader.Error()));
    ArchiveEntry entry;
    for (const Written& expected : m_written) {
        const ArchiveReader::Step step = reader.Next(entry);
        const bool refused = step == ArchiveReader::Step::Refused;
        // A name that was refused in the source must be refused here too, and the other way round.
        // Names are compared only for accepted entries of kinds that store one.
        if ((step != ArchiveReader::Step::Entry && !refused) || refused != expected.refused ||
            (!refused && !IsSingleFileKind(m_kind) && entry.name != expected.name))
            return Fail(_("The new archive does not read back as written."));
        if (refused)
            continue;
        Written read;
        const void* data = nullptr;
        std::size_t size = 0;
        std::uint64_t offset = 0;
        while (reader.ReadBlock(data, size, offset)) {
            // Gaps are folded into size and CRC as zeros, the same way WriteZeros recorded them.
            if (offset > read.size) {
                read.crc = archives::detail::CrcWithZeros(read.crc, offset - read.size);
                read.size = offset;
            }
            read.crc = Crc(read.crc, data, size);
            read.size += size;
        }
        if (!reader.Error().empty())
            return Fail(
                wxString::Format(_("The new archive cannot be read back: %s"), reader.Error()));
        // A hole at the end of a file yields no block, so the rest up to the stored size is added
        // as zeros before comparing.
        if (entry.sizeKnown && read.size < entry.size && entry.type == ArchiveEntryType::File) {
            read.crc = archives::detail::CrcWithZeros(read.crc, entry.size - read.size);
            read.size = entry.size;
        }
        if (read.size != expected.size || read.crc != expected.crc)
            return Fail(_("The new archive does not read back as written."));
    }
    // An entry beyond the recorded ones is a mismatch as well.
    if (reader.Next(entry) != ArchiveReader::Step::End)
        return Fail(_("The new archive does not read back as written."));
    return true;
}

// The steps run from harmless to final: finish the library's output, verify it, copy the old
// archive aside while it is still at m_path, then replace it. A failure before the replacement
// drops the new file through Abort, which leaves m_error intact.
bool ArchiveWriter::Commit(wxString& backupPath, bool& backupMade)
{
    backupMade = false;
    backupPath.clear();
    if (!m_archive)
        return Fail(_("No archive is being written."));
    {
        LibraryLocale locale;
        // Closing writes what the library still holds, such as a zip's directory, through OnWrite,
        // so an output failure may first appear here.
        int closed = archive_write_close(m_archive);
        if (OutputFailed()) {
            // The library may report success because OnWrite told it the bytes went out, so the
            // result is forced to a failure.
            closed = ARCHIVE_FATAL;
        } else if (closed != ARCHIVE_OK) {
            const char* text = archive_error_string(m_archive);
            Fail(text ? wxString::FromUTF8(text) : wxString(_("The archive cannot be written.")));
        }
        archive_write_free(m_archive);
        m_archive = nullptr;
        if (closed != ARCHIVE_OK) {
            Abort();
            return false;
        }
    }
    if (!CheckWritten()) {
        Abort();
        return false;
    }
    // A backup is made only if asked for and if an archive already exists at the path; a new
    // archive has nothing to preserve.
    if (m_options.backup.keepBackupCopy && ::access(Native(m_path).c_str(), F_OK) == 0 &&
        !CopyZipBackUp(m_path, backupPath, backupMade, m_options.backup)) {
        Abort();
        return Fail(_("The backup copy of the archive cannot be made."));
    }
    // The access time is left alone, and the modification time comes from m_singleTime, which
    // AddFile fills for single-file kinds. It is set after the last write, which would otherwise
    // change it again.
    const struct timespec times[2] = {{0, UTIME_OMIT}, m_singleTime};
    ::futimens(m_file->Descriptor(), times);
    std::string error;
    // The probe has its last chance to stop before the old archive is replaced. It leaves error
    // empty, which is how the message below tells a stop from a failed replacement.
    if (!Probed(WriterStage::BeforeReplace, m_bytesOut) || !m_file->Commit(m_mode, &error)) {
        Abort();
        return Fail(error.empty() ? wxString(_("Stopped.")) : FromNative(error));
    }
    m_file.reset();
    return true;
}
