/*
 * Keeps a list of file name patterns with their comparison type and description, and loads and
 * saves it as a file of four-byte units. The public methods take m_lock, while the methods named
 * Locked expect it to be held; std::mutex is not recursive, so a Locked method must not call a
 * public one that locks. A saved record is the type name, BEL, the pattern, BEL, the description
 * and LF. When reading leaves the list empty, the built-in entries are filled in and written out.
 */
#include "files/FileExtensionTable.h"

#include "Config/NativePath.h"
#include "files/PathEnds.h"
#include "files/UserDirectories.h"
#include "platform/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kFileName[] = "ZDExts32.exf";
const wchar_t kBel = 7;
const wchar_t kLf = 10;
const wchar_t kCr = 13;
const wchar_t kReplacement = 0xFFFD;

struct TypeName
{
    unsigned short type;
    const char* name;
};
// Used in both directions, for writing a type and for reading it back, so a new type needs its
// entry here or its records come back as binary.
const TypeName kTypeNames[] = {
    {ZD_EXT_TEXT, "TXT"}, {ZD_EXT_BINARY, "BIN"}, {ZD_EXT_FOLDER, "DIR"}, {ZD_EXT_ARCHIVE, "ARC"}};

struct BuiltIn
{
    const wchar_t* extension;
    const wchar_t* description;
    unsigned short type;
    int value;
};
// The order counts, since LookUp takes the first match. The "..." entry answers for folders
// through its type, and its three characters just meet the minimum length in AddLocked.
const BuiltIn kBuiltIns[] = {
    {L"...", L"FOLDER", ZD_EXT_FOLDER, 0},
    {L"*.c", L"C src file", ZD_EXT_TEXT, 0},
    {L"*.cpp", L"C++ src file", ZD_EXT_TEXT, 0},
    {L"*.doc", L"WORD file", ZD_EXT_TEXT, 0},
    {L"*.docx", L"WORD file", ZD_EXT_TEXT, 0},
    {L"*.h", L"C/C++ header file", ZD_EXT_TEXT, 0},
    {L"*.htm", L"Hyper text markup format", ZD_EXT_TEXT, 0},
    {L"*.html", L"Hyper text markup language format", ZD_EXT_TEXT, 0},
    // Logs are among the files compared most, and a log's content may look binary
    // (a block of NULs a crash left, UTF-16 text of long lines).
    {L"*.log", L"Log file", ZD_EXT_TEXT, 0},
    {L"*.pas", L"Pascal src file", ZD_EXT_TEXT, 0},
    {L"*.pdf", L"Adobe Pdf file", ZD_EXT_TEXT, 0},
    {L"*.rtf", L"Rich text format", ZD_EXT_TEXT, 0},
    {L"*.txt", L"Text file", ZD_EXT_TEXT, 0},
    {L"*.xml", L"Extended markup language format", ZD_EXT_TEXT, 0},
    {L"*.cur", L"Cursor picture file", ZD_EXT_BINARY, 0},
    {L"*.dll", L"Dynamic-link library", ZD_EXT_BINARY, 0},
    {L"*.exe", L"Executable file", ZD_EXT_BINARY, 1},
    {L"*.ico", L"Icon file", ZD_EXT_BINARY, 1},
    {L"*.lnk", L"Link", ZD_EXT_BINARY, 0},
    {L"*.jar", L"JAR archive", ZD_EXT_ARCHIVE, 0},
    {L"*.rar", L"RAR archive", ZD_EXT_ARCHIVE, 0},
    {L"*.zip", L"ZIP archive", ZD_EXT_ARCHIVE, 0},
};

const char* NameOfType(unsigned short type)
{
    for (const TypeName& entry : kTypeNames) {
        if (entry.type == type)
            return entry.name;
    }
    // A type without a name is saved as "BIN", because an unknown name would end the parse when
    // the file is read back.
    return "BIN";
}

// Ignores letter case; type is left untouched when the name is unknown.
bool TypeOfName(const wxString& name, unsigned short& type)
{
    for (const TypeName& entry : kTypeNames) {
        if (name.IsSameAs(entry.name, false)) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

// Lowest byte first: "A", 0x41, is stored as 41 00 00 00.
void AppendUnit(std::string& bytes, uint32_t unit)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((unit >> shift) & 0xFF));
}

// A BEL or LF inside a field would split the record when it is read back and
// lose the entries after it, so they are stored as spaces.
void AppendField(std::string& bytes, const wxString& field)
{
    for (wxUniChar ch : field) {
        const uint32_t unit = ch.GetValue();
        AppendUnit(bytes, unit == kBel || unit == kLf ? ' ' : unit);
    }
}

// Code units that are no character (zero, surrogates, beyond U+10FFFF) would
// break every later conversion of the text, so they read as U+FFFD.
wchar_t CharOfUnit(const unsigned char* p)
{
    // The top byte is widened to unsigned first, as shifting a value of 0x80 or more by 24 would
    // not fit a signed int.
    const uint32_t unit = p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
    if (unit == 0 || unit > 0x10FFFF || (unit >= 0xD800 && unit <= 0xDFFF))
        return kReplacement;
    return static_cast<wchar_t>(unit);
}

std::wstring DecodeUnits(const std::string& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t start = 0;
    // The mark is two bytes long although the units have four, so the first unit starts at offset
    // 2. Decoding from 0 would put every unit out of step.
    if (bytes.size() > 2 && data[0] == 0xFF && data[1] == 0xFE)
        start = 2;
    std::wstring text;
    text.reserve((bytes.size() - start) / 4);
    // Up to three bytes left over at the end form no unit and are dropped.
    for (size_t at = start; at + 4 <= bytes.size(); at += 4)
        text.push_back(CharOfUnit(data + at));
    return text;
}

// The next field of a record: up to the next BEL (consumed) or the record's end;
// CRs where the field begins are skipped. The last field takes the rest.
wxString NextField(const std::wstring& record, size_t& at, bool last)
{
    while (at < record.size() && record[at] == kCr)
        ++at;
    // In "TXT", BEL, "*.c", BEL, "C src file" the first call ends at index 3 and leaves at on 4,
    // the second ends at 7 and leaves 8, and the last takes the rest, with any further BEL in it.
    const size_t end = last ? std::wstring::npos : record.find(kBel, at);
    const size_t stop = end == std::wstring::npos ? record.size() : end;
    wxString field(record.substr(at < stop ? at : stop, stop > at ? stop - at : 0));
    at = end == std::wstring::npos ? record.size() : end + 1;
    return field;
}

bool ReadWholeFile(const wxString& path, std::string& bytes)
{
    // Non-blocking so that a FIFO put in the file's place cannot hang the read.
    const int fd = ::open(Native(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    // Only a regular file has a size that says how much to read. An empty one succeeds with no
    // bytes.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const size_t length = ok ? static_cast<size_t>(info.st_size) : 0;
    bytes.assign(length, '\0');
    size_t done = 0;
    while (ok && done < length) {
        const ssize_t n = ::read(fd, &bytes[done], length - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A read of 0 before length is reached means the file has become shorter. That counts as a
        // failure, or the zero bytes put in by assign would pass for content.
        ok = n > 0;
        done += ok ? static_cast<size_t>(n) : 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

FileExtensionTable::FileExtensionTable(const wxString& filePath) : m_path(filePath) {}

wxString FileExtensionTable::DefaultFilePath()
{
    return AddRemoveSlashes(GetZdxUserDirectoryPath(), 1, 0) + kFileName;
}

unsigned char FileExtensionTable::AddExtension(const stFilesExtensions& record, int check)
{
    std::lock_guard<std::mutex> hold(m_lock);
    return AddLocked(record, check);
}

void FileExtensionTable::AddExtension(const wchar_t* extension, const wchar_t* description,
                                      unsigned short type, int value, bool flag)
{
    // A null pointer must be caught before it is assigned to a string; the call then adds nothing.
    if (!extension || !description)
        return;
    stFilesExtensions record;
    record.type = type;
    record.value = value;
    record.extension = extension;
    record.description = description;
    record.flag = flag ? 1 : 0;
    AddExtension(record, 1);
}

void FileExtensionTable::ClearExtensionsList()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_list.RemoveAll();
}

void FileExtensionTable::LoadInitialExtensions(int write)
{
    std::lock_guard<std::mutex> hold(m_lock);
    LoadInitialLocked(write);
}

void FileExtensionTable::ReadExtensions()
{
    std::lock_guard<std::mutex> hold(m_lock);
    ReadLocked();
}

void FileExtensionTable::ReadExtensionsIfEmpty()
{
    std::lock_guard<std::mutex> hold(m_lock);
    // The count and the read happen under one lock, so two threads finding the list empty do not
    // both load it.
    if (m_list.Count() == 0)
        ReadLocked();
}

bool FileExtensionTable::WriteExtensions()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return WriteLocked();
}

bool FileExtensionTable::LookUp(const wxString& pattern, bool folderEntry, unsigned short& type)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_list.Count() == 0)
        ReadLocked();
    for (__zdxNode at = m_list.HeadPosition(); at; at = m_list.NextPosition(at)) {
        const stFilesExtensions& entry = m_list.ElementAt(at);
        // Patterns are compared as text, not matched as wildcards: "*.TXT" finds "*.txt", but
        // "notes.txt" does not. With folderEntry set, the first entry of folder type also fits,
        // whatever its pattern.
        if ((folderEntry && entry.type == ZD_EXT_FOLDER) ||
            entry.extension.IsSameAs(pattern, false)) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

int FileExtensionTable::Count() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_list.Count();
}

// Hands out copies, so the caller can go through them without the lock while the list changes.
std::vector<stFilesExtensions> FileExtensionTable::Entries() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    std::vector<stFilesExtensions> entries;
    for (__zdxNode at = m_list.HeadPosition(); at; at = m_list.NextPosition(at))
        entries.push_back(m_list.ElementAt(at));
    return entries;
}

std::string FileExtensionTable::ExtensionFileBytes() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return BytesLocked();
}

void FileExtensionTable::ReadExtensionBytes(const std::string& bytes)
{
    std::lock_guard<std::mutex> hold(m_lock);
    ParseLocked(bytes);
}

unsigned char FileExtensionTable::AddLocked(const stFilesExtensions& record, int check)
{
    // With check set, a pattern already listed is changed in place instead of added twice. Only
    // its type and description are replaced, and the answer tells whether it was a text entry
    // before.
    if (check) {
        for (__zdxNode at = m_list.HeadPosition(); at; at = m_list.NextPosition(at)) {
            stFilesExtensions& entry = m_list.ElementAt(at);
            if (!entry.extension.IsSameAs(record.extension, false))
                continue;
            const unsigned short before = entry.type;
            entry.type = record.type;
            entry.description = record.description;
            return before == ZD_EXT_TEXT ? ZD_EXT_RETYPED_TEXT : ZD_EXT_RETYPED_OTHER;
        }
    }
    // Three characters is the shortest useful pattern, as in "*.c". The test comes after the
    // search, so it applies to new entries only.
    if (record.extension.length() < 3)
        return ZD_EXT_REFUSED;
    stFilesExtensions entry;
    entry.type = record.type;
    entry.value = record.value;
    entry.extension = record.extension;
    entry.description = record.description;
    m_list.AddTail(entry);
    return ZD_EXT_ADDED;
}

void FileExtensionTable::LoadInitialLocked(int write)
{
    for (const BuiltIn& builtIn : kBuiltIns) {
        stFilesExtensions record;
        record.type = builtIn.type;
        record.value = builtIn.value;
        record.extension = builtIn.extension;
        record.description = builtIn.description;
        // The list is not cleared first. Patterns outside the built-in table stay, while a listed
        // built-in pattern gets its built-in type and description back.
        AddLocked(record, 1);
    }
    if (write)
        WriteLocked();
}

void FileExtensionTable::ReadLocked()
{
    std::string bytes;
    // If the file cannot be read, the list keeps what it held; the built-in entries step in only
    // when it is empty. Writing them at once gives the next read a file to find.
    if (ReadWholeFile(m_path, bytes))
        ParseLocked(bytes);
    if (m_list.Count() == 0)
        LoadInitialLocked(1);
}

bool FileExtensionTable::WriteLocked()
{
    // An empty list is written too, as a file without bytes, but the answer is then false. Reading
    // such a file brings the built-in entries back.
    const bool written = zdPlatform::ReplaceFileContents(Native(m_path), BytesLocked());
    return written && m_list.Count() > 0;
}

void FileExtensionTable::ParseLocked(const std::string& bytes)
{
    m_list.RemoveAll();
    const std::wstring text = DecodeUnits(bytes);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(kLf, start);
        // The last record may lack its LF; it then runs to the end of the text.
        if (end == std::wstring::npos)
            end = text.size();
        const std::wstring record = text.substr(start, end - start);
        start = end + 1;
        size_t at = 0;
        const wxString typeName = NextField(record, at, false);
        stFilesExtensions entry;
        // The first record without a known type name ends the parse, and so does an empty line.
        // Entries read before it stay in the list.
        if (!TypeOfName(typeName, entry.type))
            return;
        entry.extension = NextField(record, at, false);
        entry.description = NextField(record, at, true);
        // No search for duplicates here: repeated patterns are all kept in file order, and LookUp
        // answers with the first. A pattern that is too short is left out and the parse goes on.
        AddLocked(entry, 0);
    }
}

std::string FileExtensionTable::BytesLocked() const
{
    std::string bytes;
    if (m_list.Count() == 0)
        return bytes;
    // The two-byte mark that DecodeUnits skips. An empty list gets no mark.
    bytes.push_back('\xFF');
    bytes.push_back('\xFE');
    // Only type, pattern and description are stored. The built-in folder entry takes 3 + 1 + 3 + 1
    // + 6 + 1 = 15 units, which is 60 bytes.
    for (__zdxNode at = m_list.HeadPosition(); at; at = m_list.NextPosition(at)) {
        const stFilesExtensions& entry = m_list.ElementAt(at);
        AppendField(bytes, NameOfType(entry.type));
        AppendUnit(bytes, kBel);
        AppendField(bytes, entry.extension);
        AppendUnit(bytes, kBel);
        AppendField(bytes, entry.description);
        AppendUnit(bytes, kLf);
    }
    return bytes;
}
