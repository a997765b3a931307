/*
 * Reads an archive through libarchive, one entry at a time. Open or OpenDescriptor looks for an
 * empty zip, lets Begin set up the handle and Finish judge the result; then Next steps to an entry
 * and ReadBlock or MeasureData takes its data before the following Next. Failures leave their text
 * in m_error, which also tells the end of the data from an error when ReadBlock returns false.
 * Calls into the library are made under LibraryLocale, and passwords come from the remembered list
 * or the password source.
 */
#include "ArchivesModule/ArchiveReader.h"

#include "ArchivesModule/detail/LibraryLocale.h"
#include "Config/NativePath.h"

#include <archive.h>
#include <archive_entry.h>
#include <wx/intl.h>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using archives::detail::LibraryLocale;

namespace {

// libarchive gives a zip entry made on a system other than Unix one of these modes,
// derived from its DOS attributes; an entry made on Unix has its own stored mode. A
// Unix entry whose mode happens to be one of them cannot be told apart, so its name
// is still read natively when it is well-formed UTF-8.
bool HasDosDerivedMode(unsigned mode)
{
    // Type and permission bits are judged apart: a regular file with 0664 matches, one with 0644
    // does not, and a link never does.
    const unsigned type = mode & AE_IFMT;
    const unsigned bits = mode & 07777;
    const bool plain = type == 0 || type == AE_IFREG || type == AE_IFDIR;
    return plain && (bits == 0664 || bits == 0775 || bits == 0444 || bits == 0555);
}

ArchiveEntryType TypeOf(archive_entry* entry, bool folderName)
{
    // A hard link is asked for first, because such an entry can also carry the type of a regular
    // file.
    if (archive_entry_hardlink(entry))
        return ArchiveEntryType::HardLink;
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
        return folderName ? ArchiveEntryType::Folder : ArchiveEntryType::File;
    case AE_IFDIR:
        return ArchiveEntryType::Folder;
    case AE_IFLNK:
        return ArchiveEntryType::SymbolicLink;
    case 0:
        return folderName ? ArchiveEntryType::Folder : ArchiveEntryType::File;
    default:
        return ArchiveEntryType::Other;
    }
}

std::uint64_t DataBytesOf(archive_entry* entry, std::uint64_t size)
{
    // Without a sparse map all of the size is data. With one, only the mapped regions count: a 1
    // MiB file with two regions of 4096 bytes gives 8192.
    if (archive_entry_sparse_reset(entry) <= 0)
        return size;
    std::uint64_t total = 0;
    la_int64_t offset = 0;
    la_int64_t length = 0;
    while (archive_entry_sparse_next(entry, &offset, &length) == ARCHIVE_OK)
        total += static_cast<std::uint64_t>(length);
    return total;
}

// While the password source runs (it may show a window), the thread has its own locale back.
struct CallerLocale
{
    // The destructor puts the former locale back even when the password source throws.
    locale_t previous = ::uselocale(LC_GLOBAL_LOCALE);
    ~CallerLocale() { ::uselocale(previous); }
};

// A zip of no entries is its end record alone (with its comment): the zip reader that
// seeks to the central directory does not take it, the one that reads from the start
// does. fd is read with pread, so its offset stays.
bool IsEmptyZip(int fd)
{
    // The record is 22 bytes and its comment at most 0xFFFF, so a file outside that range is ruled
    // out before any read. A negative fd is answered false, which Open relies on for other kinds.
    constexpr std::size_t kEndRecord = 22;
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size < static_cast<off_t>(kEndRecord) ||
        info.st_size > static_cast<off_t>(kEndRecord + 0xFFFF))
        return false;
    unsigned char end[kEndRecord];
    if (::pread(fd, end, kEndRecord, 0) != static_cast<ssize_t>(kEndRecord))
        return false;
    // Zip numbers are little-endian: bytes 05 00 give 5. With that comment length at offset 20 the
    // file must be exactly 27 bytes, so nothing else can follow the record.
    const auto word = [&end](std::size_t at) { return end[at] | (end[at + 1] << 8); };
    return std::memcmp(end, "PK\x05\x06", 4) == 0 && word(8) == 0 && word(10) == 0 &&
           static_cast<off_t>(kEndRecord + word(20)) == info.st_size;
}

bool IsZipKind(ArchiveKind kind)
{
    return kind == ArchiveKind::Zip || kind == ArchiveKind::Jar;
}

} // namespace

ArchiveReader::ArchiveReader() = default;

ArchiveReader::~ArchiveReader()
{
    Close();
}

// m_error and m_passwords are left alone: Finish closes after setting its message, and the
// passwords serve the next archive too. Calling it twice does no harm, as the handle is null after
// the first time.
void ArchiveReader::Close()
{
    if (m_archive) {
        LibraryLocale locale;
        archive_read_free(m_archive);
    }
    m_archive = nullptr;
    m_entry = nullptr;
    m_pending = nullptr;
    m_pendingSize = 0;
    m_dataEnded = false;
    m_complete = false;
}

// Prepares a handle without opening anything. m_emptyZip must be set before the call, since it
// selects the zip reader. A former archive is closed first, so one reader can be used again.
bool ArchiveReader::Begin(ArchiveKind kind)
{
    Close();
    m_error.clear();
    m_dataRead = 0;
    m_kind = kind;
    if (kind == ArchiveKind::Other) {
        m_error = _("The file is not an archive of a known kind.");
        return false;
    }
    LibraryLocale locale;
    m_archive = archive_read_new();
    switch (kind) {
    case ArchiveKind::Tar:
        archive_read_support_format_tar(m_archive);
        break;
    case ArchiveKind::TarGz:
        archive_read_support_format_tar(m_archive);
        archive_read_support_filter_gzip(m_archive);
        break;
    case ArchiveKind::TarBz2:
        archive_read_support_format_tar(m_archive);
        archive_read_support_filter_bzip2(m_archive);
        break;
    case ArchiveKind::Gz:
        archive_read_support_format_raw(m_archive);
        archive_read_support_filter_gzip(m_archive);
        break;
    case ArchiveKind::Bz2:
        archive_read_support_format_raw(m_archive);
        archive_read_support_filter_bzip2(m_archive);
        break;
    case ArchiveKind::Zip:
    case ArchiveKind::Jar:
        if (m_emptyZip)
            archive_read_support_format_zip_streamable(m_archive);
        else
            archive_read_support_format_zip_seekable(m_archive);
        break;
    case ArchiveKind::Rar:
        archive_read_support_format_rar(m_archive);
        archive_read_support_format_rar5(m_archive);
        break;
    case ArchiveKind::Other:
        break;
    }
    // The library keeps this pointer for its callback, so the reader must stay at its address
    // while the archive is open.
    archive_read_set_passphrase_callback(m_archive, this, &ArchiveReader::OnPassword);
    for (const std::string& password : m_passwords)
        archive_read_add_passphrase(m_archive, password.c_str());
    return true;
}

bool ArchiveReader::Open(const wxString& path, ArchiveKind kind)
{
    const int fd = IsZipKind(kind) ? ::open(Native(path).c_str(), O_RDONLY | O_CLOEXEC) : -1;
    // The look at the file uses a descriptor of its own, closed before the library opens the path
    // again.
    m_emptyZip = IsEmptyZip(fd);
    if (fd >= 0)
        ::close(fd);
    if (!Begin(kind))
        return false;
    m_singleName = SingleFileEntryName(path);
    struct stat info;
    // A single compressed file is listed with the time of the archive file itself, or 0 when that
    // cannot be read.
    m_singleTime = ::stat(Native(path).c_str(), &info) == 0 ? info.st_mtime : 0;
    LibraryLocale locale;
    return Finish(archive_read_open_filename(m_archive, Native(path).c_str(), kBlockSize), path);
}

bool ArchiveReader::OpenDescriptor(int fd, ArchiveKind kind, const wxString& entryName)
{
    // IsEmptyZip does not move the offset of fd, so the library starts where the caller left it.
    // fd is not closed here.
    m_emptyZip = IsZipKind(kind) && IsEmptyZip(fd);
    if (!Begin(kind))
        return false;
    m_singleName = entryName;
    struct stat info;
    m_singleTime = ::fstat(fd, &info) == 0 ? info.st_mtime : 0;
    LibraryLocale locale;
    return Finish(archive_read_open_fd(m_archive, fd, kBlockSize), wxString());
}

bool ArchiveReader::Finish(int opened, const wxString& path)
{
    if (opened != ARCHIVE_OK) {
        // The text has to be taken before Close frees the handle that holds it.
        TakeError();
        if (m_error.empty())
            m_error = wxString::Format(_("Cannot open %s."), path);
        Close();
        return false;
    }
    // A plain tar named x.tar.gz opens without error, because the library applies a filter only
    // where the data calls for it; this check is what turns it down.
    if (!HasExpectedFilter()) {
        m_error = _("The file is not compressed as its name says.");
        Close();
        return false;
    }
    return true;
}

// A compressed kind must come through its filter: a plain file under a compressed
// name is not read as if it were compressed.
bool ArchiveReader::HasExpectedFilter() const
{
    int expected = ARCHIVE_FILTER_NONE;
    if (m_kind == ArchiveKind::TarGz || m_kind == ArchiveKind::Gz)
        expected = ARCHIVE_FILTER_GZIP;
    else if (m_kind == ArchiveKind::TarBz2 || m_kind == ArchiveKind::Bz2)
        expected = ARCHIVE_FILTER_BZIP2;
    return expected == ARCHIVE_FILTER_NONE || archive_filter_code(m_archive, 0) == expected;
}

void ArchiveReader::AddPassword(const wxString& password)
{
    if (password.empty())
        return;
    // Remembered for later archives as well: Begin hands the whole list to each new handle.
    m_passwords.push_back(password.utf8_str().data());
    if (m_archive) {
        LibraryLocale locale;
        archive_read_add_passphrase(m_archive, m_passwords.back().c_str());
    }
}

// Called by the library when it needs a password it does not have. A null answer means there is
// none to offer, and the read then fails.
const char* ArchiveReader::OnPassword(struct archive*, void* self)
{
    auto* reader = static_cast<ArchiveReader*>(self);
    if (!reader->m_passwordSource)
        return nullptr;
    wxString password;
    bool given = false;
    {
        // The inner block ends before the return, so the library gets its own locale back.
        // Attempts count from 1 and start again with each entry, because Next sets the counter to
        // 0.
        CallerLocale caller;
        given = reader->m_passwordSource(++reader->m_passwordAttempts, password);
    }
    if (!given || password.empty())
        return nullptr;
    // The library receives a bare pointer, so the bytes live in a member and not in a local that
    // would be gone on return.
    reader->m_passwordBytes = password.utf8_str().data();
    return reader->m_passwordBytes.c_str();
}

void ArchiveReader::TakeError()
{
    const char* text = m_archive ? archive_error_string(m_archive) : nullptr;
    // FromUTF8 gives an empty string for malformed text, which is then taken byte by byte. With no
    // text from the library m_error ends up empty, and most callers put in a message of their own.
    m_error = text ? wxString::FromUTF8(text) : wxString();
    if (text && m_error.empty())
        m_error = wxString::From8BitData(text);
}

ArchiveReader::Step ArchiveReader::Next(ArchiveEntry& entry)
{
    if (!m_archive) {
        // A failed Open has closed the handle but left its reason, which is kept here in
        // preference to the general message.
        if (m_error.empty())
            m_error = _("No archive is open.");
        return Step::Failed;
    }
    LibraryLocale locale;
    // The pending block belongs to the library and is void once the next header is read, so it is
    // dropped first.
    m_pending = nullptr;
    m_pendingSize = 0;
    m_dataEnded = false;
    m_dataStarted = false;
    m_passwordAttempts = 0;
    m_error.clear();
    for (;;) {
        const int read = archive_read_next_header(m_archive, &m_entry);
        // The library's retry skips a damaged part: what follows it is no whole listing.
        if (read == ARCHIVE_RETRY) {
            TakeError();
            if (m_error.empty())
                m_error = _("The archive is damaged.");
            m_entry = nullptr;
            return Step::Failed;
        }
        // Only a regular end sets m_complete; a listing cut short by an error never does.
        if (read == ARCHIVE_EOF) {
            m_entry = nullptr;
            m_complete = true;
            return Step::End;
        }
        if (read != ARCHIVE_OK && read != ARCHIVE_WARN) {
            TakeError();
            m_entry = nullptr;
            return Step::Failed;
        }
        entry = ArchiveEntry();
        // The raw format has no names of its own, so the entry gets the name remembered at
        // opening.
        if (IsSingleFileKind(m_kind)) {
            Describe(entry);
            entry.name = m_singleName;
            if (entry.name.empty()) {
                m_error = _("The entry has no name.");
                return Step::Refused;
            }
            return Step::Entry;
        }
        const char* stored = archive_entry_pathname(m_entry);
        if (!stored) {
            Describe(entry);
            TakeError();
            if (m_error.empty())
                m_error = _("The name cannot be converted to a file name.");
            return Step::Refused;
        }
        const std::string bytes(stored);
        // Code page 437 needs all three signs; a name that is valid UTF-8 stays native whatever
        // its mode. The encoding is set before Describe, which decodes a hard link's target with
        // it.
        if (IsZipFamily(m_kind) && !IsUtf8(bytes) && HasDosDerivedMode(archive_entry_mode(m_entry)))
            entry.encoding = EntryNameEncoding::Cp437;
        Describe(entry);
        const CheckedEntryName checked = CheckEntryName(bytes, entry.encoding);
        entry.name = checked.name;
        entry.type = TypeOf(m_entry, checked.folder);
        // The entry is already filled in, so a caller can report it and go on with Next; a refusal
        // does not end the reading.
        if (!checked.refusal.empty()) {
            m_error = checked.refusal;
            return Step::Refused;
        }
        if (checked.name.empty() && !m_keepRoot)
            continue; // the archive's own root ("./")
        return Step::Entry;
    }
}

void ArchiveReader::Describe(ArchiveEntry& entry) const
{
    // For a single compressed file the unpacked size is not known before reading; size stays 0 and
    // sizeKnown false. MeasureData can find it.
    entry.sizeKnown = archive_entry_size_is_set(m_entry) != 0 && !IsSingleFileKind(m_kind);
    entry.size = entry.sizeKnown ? static_cast<std::uint64_t>(archive_entry_size(m_entry)) : 0;
    entry.dataBytes = DataBytesOf(m_entry, entry.size);
    if (IsSingleFileKind(m_kind) || !archive_entry_mtime_is_set(m_entry)) {
        entry.mtime = IsSingleFileKind(m_kind) ? m_singleTime : 0;
    } else {
        entry.mtime = archive_entry_mtime(m_entry);
        entry.mtimeNanoseconds = archive_entry_mtime_nsec(m_entry);
    }
    entry.permissions = archive_entry_perm(m_entry) & 07777;
    entry.encrypted = archive_entry_is_encrypted(m_entry) != 0;
    if (entry.encrypted && IsZipFamily(m_kind)) {
        const char* format = archive_format_name(m_archive);
        // The kind of protection is read from the format's descriptive name, where the library
        // marks AES entries.
        const bool aes = format && std::string(format).find("(aes)") != std::string::npos;
        entry.protection = aes ? EntryProtection::Aes : EntryProtection::Traditional;
    }
    // A hard link points to another entry, so its target passes the same check as names do and can
    // be compared with them. A refusal goes to linkRefusal and leaves the entry itself accepted.
    if (const char* target = archive_entry_hardlink(m_entry)) {
        const CheckedEntryName checked = CheckEntryName(std::string(target), entry.encoding);
        entry.linkTarget = checked.refusal.empty() ? checked.name : wxString();
        entry.linkRefusal = checked.refusal;
        if (checked.refusal.empty() && checked.name.empty())
            entry.linkRefusal = _("The link has no target.");
    } else if (const char* target = archive_entry_symlink(m_entry)) {
        // This target is a path for the file system and not an entry name, so it skips the name
        // check and "../x" is not refused.
        entry.linkTarget = FromNative(target);
    }
}

// Hands out at most kBlockSize bytes a call; a library block two and a half times that long comes
// in three pieces with rising offsets. Offsets may jump where a sparse file has a hole. The data
// stays the library's and must be used before the next call.
bool ArchiveReader::ReadBlock(const void*& data, std::size_t& size, std::uint64_t& offset)
{
    if (!m_archive || !m_entry)
        return false;
    // A refused entry leaves its reason in m_error. It is cleared at the first read, or
    // MeasureData would take it for a read error.
    if (!m_dataStarted) {
        m_dataStarted = true;
        m_error.clear();
    }
    // The library may hand out empty blocks before the next one with data.
    while (m_pendingSize == 0 && !m_dataEnded) {
        LibraryLocale locale;
        const void* block = nullptr;
        size_t blockSize = 0;
        la_int64_t blockOffset = 0;
        const int read = archive_read_data_block(m_archive, &block, &blockSize, &blockOffset);
        if (read == ARCHIVE_EOF) {
            m_dataEnded = true;
        } else if (read != ARCHIVE_OK) {
            TakeError();
            if (m_error.empty())
                m_error = _("The entry's data cannot be read.");
            // Marking the data as ended keeps later calls from asking the library again after an
            // error; they return false and m_error stays.
            m_dataEnded = true;
            return false;
        } else {
            m_pending = static_cast<const char*>(block);
            m_pendingSize = blockSize;
            m_pendingOffset = static_cast<std::uint64_t>(blockOffset);
        }
    }
    if (m_pendingSize == 0)
        return false;
    data = m_pending;
    size = std::min(m_pendingSize, kBlockSize);
    offset = m_pendingOffset;
    // Adds up over all entries; Begin sets it back to 0.
    m_dataRead += size;
    m_pending += size;
    m_pendingSize -= size;
    m_pendingOffset += size;
    return true;
}

bool ArchiveReader::MeasureData(std::uint64_t& size, const StopCheck& stop)
{
    size = 0;
    const void* data = nullptr;
    std::size_t length = 0;
    std::uint64_t offset = 0;
    while (ReadBlock(data, length, offset)) {
        // The furthest end counts, not the sum, so holes are included: 100 bytes at 0 and 50 at
        // 4096 give 4146.
        size = std::max(size, offset + length);
        // Asked after each block. Once stopped, size holds only what was seen so far.
        if (stop && stop()) {
            m_error = _("Stopped.");
            return false;
        }
    }
    // ReadBlock returns false at the end and on failure alike; the error text tells which it was.
    return m_error.empty();
}

wxString ArchiveReader::FormatName() const
{
    const char* name = m_archive ? archive_format_name(m_archive) : nullptr;
    return name ? wxString::FromUTF8(name) : wxString();
}
