// Changed copies of tar members written back into archives made by tar and by Python's
// tarfile: only changed copies, every other header kept, the changed member's header
// kept but for size and time; a changed archive, a member changed twice, a full disk
// and a read-only folder leave the archive byte for byte and keep the edited copy.
#include "DuplicateSearchTestTools.h"

#include "duplicates/MemberCopies.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The second argument picks the format. a.txt and sub/b.txt share their bytes so that a search
// groups them, while the modes differ between a.txt, the folder and the link, so a header written
// from the wrong entry shows.
const char kMakeWithTarfile[] = R"(
import io, sys, tarfile
formats = {'pax': tarfile.PAX_FORMAT, 'ustar': tarfile.USTAR_FORMAT}
with tarfile.open(sys.argv[1], 'w', format=formats[sys.argv[2]]) as t:
    def add(name, data=b'', kind=tarfile.REGTYPE, mode=0o644, target=''):
        info = tarfile.TarInfo(name)
        info.type, info.mode, info.linkname = kind, mode, target
        info.uid, info.gid, info.uname, info.gname = 123, 456, 'someone', 'others'
        info.mtime = 1500000000
        info.size = len(data)
        t.addfile(info, io.BytesIO(data))
    add('a.txt', b'shared\n', mode=0o640)
    add('sub', kind=tarfile.DIRTYPE, mode=0o750)
    add('sub/b.txt', b'shared\n')
    add('keep.bin', b'k' * 300000)
    add('link', kind=tarfile.SYMTYPE, mode=0o777, target='a.txt')
)";

// Every member as Python's tarfile reads it: name -> header fields and data digest.
const char kReadWithTarfile[] = R"(
import hashlib, sys, tarfile
for m in tarfile.open(sys.argv[1]):
    data = tarfile.open(sys.argv[1]).extractfile(m).read() if m.isfile() else b''
    print(m.name, m.type, oct(m.mode), m.uid, m.gid, m.uname, m.gname, int(m.mtime), m.size,
          m.linkname, hashlib.sha256(data).hexdigest(), sep='|')
)";

// Runs the reading script and keys each printed line by the text before its first '|', the member
// name. The whole line is kept as the value, so comparing two maps compares every printed field.
// If a name occurs twice, the later entry wins.
std::map<std::string, std::string> TarfileMembers(const std::string& tar)
{
    std::map<std::string, std::string> members;
    const std::string text = Output({"python3", "-c", kReadWithTarfile, tar});
    size_t start = 0;
    // Each pass takes the text up to the next newline and restarts one past it. The script's print
    // ends its lines with a newline, so no last line is lost.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        members[line.substr(0, line.find('|'))] = line;
    }
    return members;
}

std::string MemberSha256(const std::string& path)
{
    // A SHA-256 digest is 64 hex digits, so the cut drops the file name that follows. "--" keeps a
    // path from being read as an option.
    return Output({"sha256sum", "-b", "--", path}).substr(0, 64);
}

// The fields of a tarfile line, '|'-separated.
std::vector<std::string> Fields(const std::string& line)
{
    // Empty fields are kept, since the test addresses them by position: "a||b" gives three fields,
    // and a regular file's empty link name still holds its place.
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t end; (end = line.find('|', start)) != std::string::npos; start = end + 1)
        fields.push_back(line.substr(start, end - start));
    fields.push_back(line.substr(start));
    return fields;
}

// Reverses Fields as long as the first field is not empty, because the separator is left out while
// the line is still empty: {"a", "", "b"} gives "a||b". Here the first field is a member name.
std::string Joined(const std::vector<std::string>& fields)
{
    std::string line;
    for (const std::string& field : fields)
        line += (line.empty() ? "" : "|") + field;
    return line;
}

// One way of making the test archive. The name becomes part of the test name, and make writes the
// archive to tar, with dir as room for source files.
struct Maker
{
    const char* name;
    std::function<void(const TempDir& dir, const std::string& tar)> make;
};

const Maker kMakers[] = {
    {"GnuTar",
     [](const TempDir& dir, const std::string& tar) {
         const std::string src = dir.File("src");
         mkdir(src.c_str(), 0755);
         mkdir((src + "/sub").c_str(), 0750);
         Write(src + "/a.txt", "shared\n");
         Write(src + "/sub/b.txt", "shared\n");
         Write(src + "/keep.bin", std::string(300000, 'k'));
         // Set with chmod after the file exists, because chmod is not narrowed by the umask as a
         // creation mode is.
         chmod((src + "/a.txt").c_str(), 0640);
         symlink("a.txt", (src + "/link").c_str());
         // Fixed owner, group and time make the headers independent of the user and the moment of
         // the run. The time also differs from the one an edit gets later.
         Output({"tar", "--owner=123", "--group=456", "--mtime=@1500000000", "-cf", tar, "-C", src,
                 "a.txt", "sub", "keep.bin", "link"});
         Output({"rm", "-r", src});
     }},
    {"TarfilePax",
     [](const TempDir&, const std::string& tar) {
         Output({"python3", "-c", kMakeWithTarfile, tar, "pax"});
     }},
    {"TarfileUstar",
     [](const TempDir&, const std::string& tar) {
         Output({"python3", "-c", kMakeWithTarfile, tar, "ustar"});
     }},
};

// Each test gets a fresh archive t/x.tar and an empty private folder beside t. Searches cover t
// alone, so copies placed in private cannot turn up as duplicates.
class MemberWriteBack : public ::testing::TestWithParam<Maker>
{
protected:
    void SetUp() override
    {
        // The folder has to exist before make runs, as the archive is written into it.
        mkdir(m_dir.File("t").c_str(), 0755);
        mkdir(m_dir.File("private").c_str(), 0700);
        GetParam().make(m_dir, Tar());
        // An unusual mode that a newly created file would not get by default, so a rewrite that
        // fails to carry the mode over is noticed.
        chmod(Tar().c_str(), 0604);
    }
    std::string Tar() const { return m_dir.File("t/x.tar"); }
    // The two equal members a.txt and sub/b.txt, as a search lists them.
    std::vector<stDupFileData> Members() const
    {
        const SearchOutcome out = RunSearch(ContentCriteria({m_dir.File("t")}));
        // Any other grouping returns an empty list, which the test's size assertion turns into a
        // failure before an index is used.
        if (out.groups.size() != 1 || out.groups[0].files.size() != 2)
            return {};
        std::vector<stDupFileData> files = out.groups[0].files;
        // The search may list the pair either way round; after the swap files[0] is a.txt.
        if (files[0].m_entryName != "a.txt")
            std::swap(files[0], files[1]);
        return files;
    }
    // The copy of member, edited to text with the given time.
    static bool Edit(const std::string& copy, const std::string& text, time_t when)
    {
        // The text goes first, since writing moves the file's time to the present and would undo
        // the time set below.
        Write(copy, text);
        const timespec times[2] = {{when, 0}, {when, 0}};
        return utimensat(AT_FDCWD, copy.c_str(), times, 0) == 0;
    }
    TempDir m_dir;
};

TEST_P(MemberWriteBack, OnlyChangedCopiesGoBackAndEveryHeaderIsKept)
{
    std::vector<stDupFileData> files = Members();
    ASSERT_EQ(files.size(), 2u);
    // These snapshots are taken before the first copy, and the later checks compare against them.
    const std::string sum = MemberSha256(Tar());
    const auto listed = TarListing(Tar());
    const auto members = TarfileMembers(Tar());
    struct stat before;
    ASSERT_EQ(stat(Tar().c_str(), &before), 0);
    std::string copy, other;
    wxString reason;
    {
        // Copies nobody changed: the archive is not even rewritten.
        MemberCopies copies(m_dir.File("private"));
        ASSERT_TRUE(copies.Extract(files[0], copy, reason)) << reason;
        ASSERT_TRUE(copies.Extract(files[1], other, reason)) << reason;
        EXPECT_TRUE(copies.WriteBack().empty());
        struct stat after;
        ASSERT_EQ(stat(Tar().c_str(), &after), 0);
        // Replacing the archive with a new file would give another inode even if the bytes were
        // equal, so inode and digest together show it was left alone.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(MemberSha256(Tar()), sum);
        // Checked while the MemberCopies is still alive: WriteBack itself removes the unchanged
        // copies and does not leave them to the destructor.
        EXPECT_TRUE(TempDir::Names(m_dir.File("private")).empty());
    }

    MemberCopies copies(m_dir.File("private"));
    ASSERT_TRUE(copies.Extract(files[0], copy, reason)) << reason;
    ASSERT_TRUE(copies.Extract(files[1], other, reason)) << reason;
    const std::string edit = "an edit made in another program\n";
    ASSERT_TRUE(Edit(copy, edit, 1600000000));
    const std::vector<MemberCopies::WriteBackFailure> failures = copies.WriteBack();
    // The streamed text is evaluated when the assertion fails, which means the list has an element
    // 0.
    ASSERT_TRUE(failures.empty()) << failures[0].reason;

    std::map<std::string, std::string> expected = members;
    // Positions follow the reading script's print: 0 is the name, 7 the time, 8 the size and 10
    // the digest. The time goes from 1500000000 to 1600000000 and the size from 7 to 32; the other
    // fields keep their old values.
    std::vector<std::string> fields = Fields(expected["a.txt"]);
    fields[7] = "1600000000";
    fields[8] = std::to_string(edit.size());
    // The digest is computed from the text on standard input, not from the edited copy, which is
    // gone after a successful write-back.
    fields[10] = Output({"sha256sum"}, edit).substr(0, 64);
    expected["a.txt"] = Joined(fields);
    EXPECT_EQ(TarfileMembers(Tar()), expected);
    // tar sees every other entry exactly as before, and a.txt's type, mode and owner.
    std::map<std::string, std::string> lines = TarListing(Tar());
    const std::string line = lines["a.txt"];
    const std::string was = listed.at("a.txt");
    // The inner find locates the first space and the outer one the second, so the comparison stops
    // before the size, which is meant to change.
    EXPECT_EQ(line.substr(0, line.find(' ', line.find(' ') + 1)),
              was.substr(0, was.find(' ', was.find(' ') + 1)));
    // a.txt is taken out of both maps, since its size and time differ on purpose; what remains
    // must match exactly.
    lines.erase("a.txt");
    std::map<std::string, std::string> others = listed;
    others.erase("a.txt");
    EXPECT_EQ(lines, others);

    struct stat after;
    ASSERT_EQ(stat(Tar().c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0604u);
    // No working file may stay beside the archive after a successful rewrite.
    EXPECT_EQ(TempDir::Names(m_dir.File("t")), (std::set<std::string>{"x.tar"}));
    EXPECT_TRUE(TempDir::Names(m_dir.File("private")).empty());
}

// GoogleTest builds the test name from this suffix and accepts letters, digits and underscores, so
// the names in the table have no spaces.
INSTANTIATE_TEST_SUITE_P(Makers, MemberWriteBack, ::testing::ValuesIn(kMakers),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs body where a row says: here, in a child under a file-size limit below the
// archive's size, or in an unprivileged child with the archive's folder read-only.
enum class Where
{
    Here,
    FullDisk,
    ReadOnlyFolder
};

// Returns what body returned, also when it ran in a child. Memory the body changes in a child is
// not seen by the caller, so its checks have to be made inside it and come back as the one bool.
bool RunWhere(Where where, const std::string& folder, const std::function<bool()>& body)
{
    // Root may write to a folder whatever its mode, so the read-only case means something only
    // without privileges. The folder is made writable again before the child ends. The last
    // argument is the parent: "/d/t" gives "/d".
    if (where == Where::ReadOnlyFolder)
        return RunUnprivileged(
            [&] {
                chmod(folder.c_str(), 0555);
                const bool ok = body();
                chmod(folder.c_str(), 0755);
                return ok;
            },
            folder.substr(0, folder.rfind('/')));
    if (where == Where::Here)
        return body();
    // A limit set with setrlimit lasts as long as the process, so it is set in a child and cannot
    // reach later tests.
    const pid_t child = fork();
    if (child == 0) {
        // By default SIGXFSZ kills the process; with it ignored, a write past the limit fails with
        // an error the code under test can handle.
        signal(SIGXFSZ, SIG_IGN);
        // 100000 bytes lie well below the 300000 of keep.bin, so a full rewrite cannot succeed,
        // while the small copy and its edit still fit.
        const rlimit limit{100000, 100000};
        setrlimit(RLIMIT_FSIZE, &limit);
        // _exit skips the exit handlers and the output buffers inherited from the parent, which
        // would otherwise run or be printed twice.
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal counts as a failure, not just one with a nonzero exit status.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One reason for WriteBack to refuse. The enum says where the body runs, and an empty meanwhile
// means the archive is left alone between copying and editing.
struct Refusal
{
    const char* name;
    Where where;
    bool twoCopies; // the member is copied out twice and both copies are edited
    // Run after the copies are made: changes the archive behind the window's back.
    std::function<void(const std::string& folder)> meanwhile;
};

const Refusal kRefusals[] = {
    {"ArchiveChangedSinceTheCopy", Where::Here, false,
     [](const std::string& folder) {
         // The appended entry changes the archive but not the copied member. The loose file is
         // unlinked again because the test ends by listing what the folder holds.
         Write(folder + "/late", "appended later\n");
         Output({"tar", "-rf", folder + "/x.tar", "-C", folder, "late"});
         unlink((folder + "/late").c_str());
     }},
    {"ChangedInTwoCopies", Where::Here, true, nullptr},
    {"FullDisk", Where::FullDisk, false, nullptr},
    {"ReadOnlyFolder", Where::ReadOnlyFolder, false, nullptr},
};

class WriteBackRefused : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(WriteBackRefused, TheArchiveStaysByteForByteAndTheEditIsKept)
{
    const Refusal& row = GetParam();
    TempDir dir;
    const std::string folder = dir.File("t");
    mkdir(folder.c_str(), 0755);
    kMakers[0].make(dir, folder + "/x.tar");
    // Lies inside the folder that one row makes read-only. That mode blocks new names in t itself,
    // not in private, so the copies can still be made there while a new archive file cannot.
    const std::string privateFolder = dir.File("t/private");
    mkdir(privateFolder.c_str(), 0700);
    const std::string edit = "an edit that must not be lost\n";
    std::string sum;
    // Sized before the body runs, because the parent uses the count later, even for rows whose
    // paths are filled in by a child.
    std::vector<std::string> copies(row.twoCopies ? 2 : 1);
    const bool ok = RunWhere(row.where, folder, [&] {
        const SearchOutcome out = RunSearch(ContentCriteria({folder}));
        if (out.groups.size() != 1)
            return false;
        MemberCopies made(privateFolder);
        wxString reason;
        for (std::string& copy : copies)
            if (!made.Extract(out.groups[0].files[0], copy, reason))
                return false;
        if (row.meanwhile)
            row.meanwhile(folder);
        // Taken after meanwhile, whose change to the archive is intended; from here on the bytes
        // must stay the same.
        sum = MemberSha256(folder + "/x.tar");
        for (std::string& copy : copies)
            Write(copy, edit);
        const std::vector<MemberCopies::WriteBackFailure> failures = made.WriteBack();
        // The sizes are compared first, which keeps both indexes in range below. Each failure must
        // name its copy, in the order the copies were made, with a reason and the member's path.
        bool named = failures.size() == copies.size();
        for (size_t i = 0; named && i < failures.size(); ++i)
            named = failures[i].copy == copies[i] && !failures[i].reason.empty() &&
                    failures[i].member == out.groups[0].files[0].m_path;
        // The digest is compared inside the body, since in a child sum is set in that child's
        // memory and the caller's stays empty.
        return named && MemberSha256(folder + "/x.tar") == sum;
    });
    EXPECT_TRUE(ok);
    // The copies were made where the row ran: each is the one file of its own folder.
    const std::set<std::string> kept = TempDir::Names(privateFolder);
    // made has been destroyed by the time the body returns, so this also shows that its destructor
    // spares edited copies whose write-back was refused.
    EXPECT_EQ(kept.size(), copies.size());
    for (const std::string& copyFolder : kept) {
        const std::string path = privateFolder + "/" + copyFolder;
        for (const std::string& name : TempDir::Names(path))
            EXPECT_EQ(TempDir::ReadFile(path + "/" + name), edit);
    }
    // A refused rewrite must not leave a partial archive beside the real one.
    EXPECT_EQ(TempDir::Names(folder), (std::set<std::string>{"private", "x.tar"}));
}

INSTANTIATE_TEST_SUITE_P(Rows, WriteBackRefused, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
