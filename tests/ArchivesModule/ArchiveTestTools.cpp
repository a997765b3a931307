/*
 * Builds test trees, runs outside tools and turns archive listings from several sources into
 * sorted rows that tests can compare. Commands go through RunTool, which fixes locale and time
 * zone; the Python listers print one line per member for ParseRows, while the bsdtar lister picks
 * apart the tool's own text. Folder contents are reduced to maps for comparison before and after
 * an operation. A scripted password prompt takes the place of the installed one for as long as its
 * object lives. Problems met inside the helpers are mostly recorded as non-fatal test failures, so
 * a caller still gets a result to compare.
 */
#include "ArchiveTestTools.h"

#include "Config/NativePath.h"

#include <gtest/gtest.h>
#include <wx/strconv.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace archive_test {
namespace {

// A name with a slash is used as it stands. When no folder holds the program, the /usr/bin path is
// returned anyway, so the failure shows up as the command's exit status.
std::string ProgramPath(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return name;
    for (const char* folder : {"/usr/bin/", "/bin/", "/usr/sbin/"})
        if (::access((folder + name).c_str(), X_OK) == 0)
            return folder + name;
    return "/usr/bin/" + name;
}

std::string Joined(const std::vector<std::string>& argv)
{
    std::string text;
    for (const std::string& part : argv)
        text += (text.empty() ? "" : " ") + part;
    return text;
}

void CopyTree(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory())
            fs::create_directories(target);
        else if (entry.is_regular_file())
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
}

void WriteContents(const std::string& path, const std::string& contents)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}

// Two digits make one byte: "6c6174e9" gives "lat" followed by byte 0xe9. An odd last digit is
// ignored.
std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// Expects lines of hex name, kind, size and time. The name travels as hex because spaces, newlines
// or bytes that are not UTF-8 would otherwise break the splitting on whitespace. A failed script
// is recorded, but whatever it printed is still parsed.
std::vector<Row> ParseRows(const zdPlatform::ProcessOutput& output)
{
    EXPECT_EQ(output.exitStatus, 0) << (output.err.empty() ? "" : output.err.front());
    std::vector<Row> rows;
    for (const std::string& line : output.out) {
        std::istringstream fields(line);
        std::string hex;
        Row row;
        long long mtime = 0;
        fields >> hex >> row.kind >> row.size >> mtime;
        row.name = FromHex(hex);
        row.mtime = mtime;
        rows.push_back(row);
    }
    // Sources may list members in different orders; sorting lets the vectors be compared directly.
    // Duplicate members stay as separate rows.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// bsdtar writes bytes it cannot show as \ooo and a backslash as \\.
std::string Unescape(const std::string& text)
{
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            bytes += text[i];
        } else if (text[i + 1] == '\\') {
            bytes += '\\';
            ++i;
        } else if (i + 3 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            // Three octal digits make one byte: \351 is 3*64 + 5*8 + 1 = 233, byte 0xe9. Stepping
            // by 3 here and by 1 in the loop passes the whole escape.
            bytes += static_cast<char>(std::stoi(text.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

std::string Digest(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::uint64_t hash = 1469598103934665603ull;
    char buffer[65536];
    // The last, short block makes read fail yet leaves its length in gcount, so it must still be
    // hashed before the loop ends.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i)
            hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ull;
        if (!in)
            break;
    }
    return std::to_string(hash);
}

} // namespace

// Runs argv through env, which needs its -C option ahead of the variable assignments and the
// program after them. The fixed locale and UTC keep names and times in the output the same on
// every machine. argv must not be empty.
zdPlatform::ProcessOutput RunTool(const std::vector<std::string>& argv, const std::string& folder)
{
    std::vector<std::string> command = {"/usr/bin/env"};
    if (!folder.empty()) {
        command.push_back("-C");
        command.push_back(folder);
    }
    command.push_back("LC_ALL=C.UTF-8");
    command.push_back("TZ=UTC");
    command.push_back(ProgramPath(argv.front()));
    command.insert(command.end(), argv.begin() + 1, argv.end());
    return zdPlatform::RunProcess(command);
}

bool RunOk(const std::vector<std::string>& argv, const std::string& folder)
{
    const zdPlatform::ProcessOutput output = RunTool(argv, folder);
    EXPECT_EQ(output.exitStatus, 0)
        << Joined(argv) << ": " << (output.err.empty() ? "" : output.err.front());
    return output.exitStatus == 0;
}

// With -c, Python puts the arguments from sys.argv[1] onwards, which is where the scripts look for
// the archive path.
zdPlatform::ProcessOutput Python(const std::string& script,
                                 const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv = {"/usr/bin/python3", "-c", script};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunTool(argv);
}

std::string MakeTree(const std::string& root, const std::string& name)
{
    const fs::path tree = fs::path(root) / name;
    fs::create_directories(tree);
    CopyTree(fs::path(ZD_SOURCE_DIR) / "app/ArchivesModule", tree / "src/ArchivesModule");
    CopyTree(fs::path(ZD_SOURCE_DIR) / "app/platform", tree / "src/platform");
    CopyTree("/usr/include/wx-3.2/wx/generic", tree / "wx/generic");
    WriteContents((tree / "a.txt").string(), "the first file\n");
    // The file name alone is 154 characters, more than the 100-byte name field of a tar header,
    // and the path from "long" on comes to 280, so the archive format needs an extension to hold
    // it.
    const std::string longFolder = std::string(120, 'd');
    fs::create_directories(tree / "long" / longFolder);
    WriteContents((tree / "long" / longFolder / (std::string(150, 'f') + ".txt")).string(),
                  "long\n");
    fs::create_directories(tree / "caf\xc3\xa9");
    WriteContents((tree / "caf\xc3\xa9" / "na\xc3\xafve.txt").string(), "utf-8 names\n");
    // Byte 0xe9 followed by a dot is not valid UTF-8, so this name survives only where names are
    // carried as raw bytes.
    WriteContents((tree / "lat\xe9.txt").string(), "latin-1 name\n");
    ::link((tree / "a.txt").c_str(), (tree / "hard.txt").c_str());
    ::symlink("a.txt", (tree / "link").c_str());
    fs::create_directories(tree / "empty");
    // A time with nanoseconds, which pax keeps.
    struct timespec times[2] = {{1600000000, 123456789}, {1600000000, 123456789}};
    ::utimensat(AT_FDCWD, (tree / "a.txt").c_str(), times, AT_SYMLINK_NOFOLLOW);
    return tree.string();
}

// One byte at offset 2^32 makes the size 4294967297, just too large for 32 bits, while the hole
// before it need not take disk space. The ASSERT macros only leave this function; the caller runs
// on unless it checks for a fatal failure.
void MakeSparseFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, "x", 1, 4294967296LL), 1);
    ::close(fd);
}

std::vector<Row> ListWithReader(const std::string& archive, ArchiveKind kind)
{
    std::vector<Row> rows;
    ArchiveReader reader;
    EXPECT_TRUE(reader.Open(FromNative(archive), kind)) << reader.Error();
    ArchiveEntry entry;
    for (ArchiveReader::Step step; (step = reader.Next(entry)) != ArchiveReader::Step::End;) {
        if (step == ArchiveReader::Step::Failed) {
            ADD_FAILURE() << archive << ": " << reader.Error();
            break;
        }
        // Refused entries leave no row, so a comparison with another lister must allow for their
        // absence there.
        if (step == ArchiveReader::Step::Refused)
            continue;
        Row row;
        row.name = Native(entry.name);
        // Indexed by the numeric value of the entry type, so the letters must follow the order of
        // that enum and grow with it.
        const char kinds[] = {'f', 'd', 'l', 'h', 'o'};
        row.kind = kinds[static_cast<int>(entry.type)];
        row.size = entry.size;
        // An entry may come without a size; it is then measured while the reader still stands on
        // that entry, before the next call to Next.
        if (!entry.sizeKnown) {
            EXPECT_TRUE(reader.MeasureData(row.size, StopCheck())) << reader.Error();
        }
        row.mtime = entry.mtime;
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Names are printed as the raw bytes stored, without a leading "./" or trailing slash, and the
// root entry is dropped, so archives made from "." and from named members give the same rows.
std::vector<Row> ListWithPythonTar(const std::string& archive)
{
    static const char* script = R"(
import os, sys, tarfile
with tarfile.open(sys.argv[1], 'r:*') as t:
    for m in t:
        kind = 'd' if m.isdir() else 'l' if m.issym() else 'h' if m.islnk() else 'f' if m.isreg() else 'o'
        name = m.name.rstrip('/')
        if name in ('', '.'):
            continue
        if name.startswith('./'):
            name = name[2:]
        print(os.fsencode(name).hex(), kind, m.size, int(m.mtime))
)";
    return ParseRows(Python(script, {archive}));
}

// Only kinds d and f come out, so a stored symlink shows as f. The zip's local time is read as
// UTC, matching the zone the tests run in.
std::vector<Row> ListWithPythonZip(const std::string& archive)
{
    static const char* script = R"(
import calendar, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    for i in z.infolist():
        kind = 'd' if i.is_dir() else 'f'
        # zipfile reads every name without the UTF-8 flag as code page 437; one made on
        # Unix is taken as the bytes it stores, as unzip and bsdtar take it.
        name = i.filename.rstrip('/')
        if i.flag_bits & 0x800 or i.create_system != 3:
            name = name.encode('utf-8')
        else:
            name = name.encode('cp437')
        print(name.hex(), kind, i.file_size, calendar.timegm(i.date_time + (0, 0, 0)))
)";
    return ParseRows(Python(script, {archive}));
}

// The date columns are read only to step past them and mtime is not filled in, so comparisons with
// these rows must leave the time out.
std::vector<Row> ListWithBsdtar(const std::string& archive)
{
    // bsdtar ends with status 1 after a name it could not convert, which it still lists.
    const zdPlatform::ProcessOutput output = RunTool({"bsdtar", "-tvf", archive});
    EXPECT_TRUE(output.exitStatus == 0 || !output.out.empty())
        << (output.err.empty() ? "" : output.err.front());
    std::vector<Row> rows;
    for (const std::string& line : output.out) {
        std::istringstream fields(line);
        std::string mode, links, user, group, month, day, time;
        Row row;
        fields >> mode >> links >> user >> group >> row.size >> month >> day >> time;
        std::string name;
        std::getline(fields, name);
        // Drops just the one separating space, so a name that begins with spaces keeps them.
        name = name.substr(1);
        row.kind = mode[0] == 'd' ? 'd' : mode[0] == 'l' ? 'l' : mode[0] == '-' ? 'f' : 'o';
        // Link targets are cut off before unescaping. " link to " marks a hard link and overrides
        // the kind taken from the mode letter. A name must not contain either marker itself, or it
        // is cut there.
        for (const char* marker : {" -> ", " link to "}) {
            const size_t at = name.find(marker);
            if (at != std::string::npos) {
                if (marker[1] == 'l')
                    row.kind = 'h';
                name = name.substr(0, at);
            }
        }
        row.name = Unescape(name);
        while (!row.name.empty() && row.name.back() == '/')
            row.name.pop_back();
        if (row.name.rfind("./", 0) == 0)
            row.name = row.name.substr(2);
        if (row.name.empty() || row.name == ".")
            continue;
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// lstat describes a link itself, not its target. For a 0644 file of 15 bytes the value looks like
// "100644 15 1600000000.123456789 " plus a digest. Nanoseconds are a plain number without leading
// zeros, good for comparing but not a decimal fraction. A folder that cannot be opened gives an
// empty map.
std::map<std::string, std::string> Manifest(const std::string& folder)
{
    std::map<std::string, std::string> manifest;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        struct stat info;
        if (::lstat(it->path().c_str(), &info) != 0)
            continue;
        std::ostringstream line;
        line << std::oct << info.st_mode << std::dec << ' ' << info.st_size << ' '
             << info.st_mtim.tv_sec << '.' << info.st_mtim.tv_nsec << ' ';
        if (S_ISREG(info.st_mode))
            line << Digest(it->path());
        else if (S_ISLNK(info.st_mode))
            line << fs::read_symlink(it->path(), ec).string();
        manifest[fs::relative(it->path(), folder).string()] = line.str();
    }
    return manifest;
}

// Keeps whole contents in memory, keyed by path relative to folder. Links are left out, but both
// names of a hard-linked file appear. Unlike Manifest, a missing folder throws.
std::map<std::string, std::string> RegularFiles(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.is_symlink()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            files[fs::relative(entry.path(), folder).string()] = text.str();
        }
    return files;
}

// The digest is the first 64 characters of the output line; an empty result means the tool printed
// nothing.
std::string Sha256(const std::string& path)
{
    const zdPlatform::ProcessOutput output = RunTool({"sha256sum", path});
    return output.out.empty() ? std::string() : output.out.front().substr(0, 64);
}

// GoogleTest accepts only letters, digits and underscores in parameter names. Different inputs can
// meet, as "a-b" and "a.b" both give "a_b", and the names within a suite must differ.
std::string TestNameOf(std::string name)
{
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

void UseProgramFileNames()
{
    // Static because wxConvFileName keeps only a pointer to it. This converter lets names that are
    // not valid UTF-8 go to wxString and back without losing bytes.
    static wxConvBrokenFileNames names("UTF-8");
    wxConvFileName = &names;
}

// Installs itself and keeps the prompt it displaced for the destructor to put back, so nested
// objects must end in reverse order of creation.
ScriptedPasswords::ScriptedPasswords() : m_previous(SetArchivePasswordPrompt(this)) {}

ScriptedPasswords::~ScriptedPasswords()
{
    SetArchivePasswordPrompt(m_previous);
}

void ScriptedPasswords::Answer(const wxString& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.emplace_back(true, password);
}

void ScriptedPasswords::Cancel()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.emplace_back(false, wxString());
}

// From here on the queued answers are no longer reached, since the standing answer is checked
// first and nothing turns it off.
void ScriptedPasswords::AlwaysAnswer(const wxString& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_always = true;
    m_alwaysAnswer = password;
}

// Counts each question, and repack questions separately as well. With no standing answer the queue
// is used in order, and an empty queue cancels, so an unexpected question ends instead of waiting
// for a user.
int ScriptedPasswords::AskArchivePassword(int, bool repack, wxString& password)
{
    ++m_asked;
    if (repack)
        ++m_repackAsked;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_always) {
        password = m_alwaysAnswer;
        return ZD_PASSWORD_OK;
    }
    if (m_answers.empty())
        return ZD_PASSWORD_CANCEL;
    // Copied, not referenced, because pop_front destroys the queued pair before the answer is
    // used.
    const auto [ok, answer] = m_answers.front();
    m_answers.pop_front();
    password = answer;
    return ok ? ZD_PASSWORD_OK : ZD_PASSWORD_CANCEL;
}

} // namespace archive_test
