// An entry's data replaced by a file's, its header kept: a sparse member comes back
// whole with the new bytes, and links are refused with the archive left as it was.
#include "ArchiveTestTools.h"

#include "ArchivesModule/ArchiveWriter.h"
#include "Config/NativePath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace archive_test;

namespace {

// Rewrites archive with the entry named `name` given the data of `file`; the rest copied.
bool ReplaceData(const std::string& archive, const std::string& name, const std::string& file,
                 wxString& error)
{
    ArchiveReader reader;
    if (!reader.Open(FromNative(archive), ArchiveKind::Tar))
        return false;
    ArchiveWriter writer(FromNative(archive), ArchiveKind::Tar);
    if (!writer.Begin(ArchiveWriter::Options()))
        return false;
    ArchiveEntry entry;
    for (ArchiveReader::Step step; (step = reader.Next(entry)) != ArchiveReader::Step::End;) {
        std::uint64_t bytes = 0;
        const bool written =
            entry.name == FromNative(name)
                ? writer.ReplaceEntryData(reader, entry, FromNative(file), StopCheck(), bytes)
                : writer.CopyEntry(reader, entry, step == ArchiveReader::Step::Refused,
                                   StopCheck());
        if (!written) {
            error = writer.Error();
            return false;
        }
    }
    reader.Close();
    wxString backup;
    bool made = false;
    const bool committed = writer.Commit(backup, made);
    error = writer.Error();
    return committed;
}

// name|type|mode|uid|gid|uname|gname|mtime|size|sparse|data digest of every member.
const char kMembers[] = R"(
import hashlib, sys, tarfile
t = tarfile.open(sys.argv[1])
for m in t:
    data = t.extractfile(m).read() if m.isfile() else b''
    print(m.name, m.type, oct(m.mode), m.uid, m.gid, m.uname, m.gname, int(m.mtime), m.size,
          m.sparse is not None, hashlib.sha256(data).hexdigest(), sep='|')
)";

// Name, mode and owner: the first seven fields but the type, which for a sparse
// member says "sparse" and so changes with its new, whole data.
std::string Header(const std::string& line)
{
    size_t end = 0;
    for (int field = 0; field < 7 && end != std::string::npos; ++field)
        end = line.find('|', end + 1);
    const size_t type = line.find('|');
    return line.substr(0, type) +
           line.substr(line.find('|', type + 1), end - line.find('|', type + 1));
}

TEST(ArchiveReplaceData, ASparseMemberComesBackWholeWithTheNewBytes)
{
    TempDir dir;
    const std::string src = dir.File("src");
    ASSERT_EQ(mkdir(src.c_str(), 0755), 0);
    // 1 MiB with data only in its last bytes, stored sparse by GNU tar.
    const int fd = open((src + "/holes").c_str(), O_WRONLY | O_CREAT, 0640);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, "tail", 4, (1 << 20) - 4), 4);
    close(fd);
    TempDir::WriteFile(src + "/plain", "plain\n");
    ASSERT_TRUE(RunOk({"tar", "--sparse", "--owner=7", "--group=8", "-cf", dir.File("x.tar"), "-C",
                       src, "holes", "plain"}));
    const std::vector<std::string> before = Python(kMembers, {dir.File("x.tar")}).out;
    ASSERT_EQ(before.size(), 2u);
    ASSERT_NE(before[0].find("|True|"), std::string::npos) << before[0];

    const std::string edit(3 << 20, 'e'); // longer than the old map reaches
    TempDir::WriteFile(dir.File("edited"), edit);
    wxString error;
    ASSERT_TRUE(ReplaceData(dir.File("x.tar"), "holes", dir.File("edited"), error)) << error;
    const std::vector<std::string> after = Python(kMembers, {dir.File("x.tar")}).out;
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1], before[1]);
    struct stat edited;
    ASSERT_EQ(stat(dir.File("edited").c_str(), &edited), 0);
    // Name, mode and owner as before; a regular file now; size and time the file's.
    EXPECT_EQ(Header(after[0]), Header(before[0]));
    EXPECT_EQ(after[0].substr(0, 11), "holes|b'0'|");
    EXPECT_NE(after[0].find("|" + std::to_string(edited.st_mtime) + "|3145728|False|"),
              std::string::npos)
        << after[0];
    EXPECT_EQ(RunTool({"tar", "-xOf", dir.File("x.tar"), "holes"}).out,
              std::vector<std::string>{edit});
}

TEST(ArchiveReplaceData, LinksAreRefusedAndTheArchiveStays)
{
    TempDir dir;
    const std::string src = dir.File("src");
    ASSERT_EQ(mkdir(src.c_str(), 0755), 0);
    TempDir::WriteFile(src + "/file", "file\n");
    ASSERT_EQ(symlink("file", (src + "/soft").c_str()), 0);
    ASSERT_EQ(link((src + "/file").c_str(), (src + "/hard").c_str()), 0);
    ASSERT_TRUE(RunOk({"tar", "-cf", dir.File("x.tar"), "-C", src, "file", "soft", "hard"}));
    const std::string sum = Sha256(dir.File("x.tar"));
    TempDir::WriteFile(dir.File("edited"), "edited\n");
    for (const char* name : {"soft", "hard"}) {
        wxString error;
        EXPECT_FALSE(ReplaceData(dir.File("x.tar"), name, dir.File("edited"), error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_EQ(Sha256(dir.File("x.tar")), sum) << name;
    }
    EXPECT_EQ(TempDir::Names(dir.Path()), (std::set<std::string>{"edited", "src", "x.tar"}));
}

} // namespace
