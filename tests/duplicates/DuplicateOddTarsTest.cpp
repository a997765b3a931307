// Files named .tar that do not read as a tar to their end (text, a member whose size
// runs past the file, a member cut short) are plain files matched by their bytes, with
// nothing reported unreadable; a member whose archive was cut short after the search
// fails to read with the reader's own reason.
#include "DuplicateSearchTestTools.h"

#include "Config/NativePath.h"
#include "duplicates/DuplicateContent.h"
#include "duplicates/MemberCopies.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::set<wxString> PathsOf(const DuplicateGroup& group)
{
    std::set<wxString> paths;
    for (const stDupFileData& file : group.files)
        paths.insert(file.m_path);
    return paths;
}

// Python's tarfile writes the odd archives: sizes and headers tar itself would not.
const char kOddTars[] = R"(
import io, sys, tarfile
folder = sys.argv[1]
def member(name, size):
    info = tarfile.TarInfo(name)
    info.size = size
    return info
# A header whose size claims 8 GiB before a few bytes of data.
with open(folder + '/huge.tar', 'wb') as f:
    f.write(member('big.bin', 8 << 30).tobuf(tarfile.GNU_FORMAT))
    f.write(b'only this' + b'\0' * 503)
# Nothing but a pax global header.
with tarfile.open(folder + '/pax.tar', 'w', format=tarfile.PAX_FORMAT,
                  pax_headers={'comment': 'no members'}) as t:
    pass
# A member whose data stops halfway.
data = io.BytesIO()
with tarfile.open(fileobj=data, mode='w', format=tarfile.GNU_FORMAT) as t:
    t.addfile(member('first.txt', 6), io.BytesIO(b'first\n'))
    t.addfile(member('cut.bin', 100000), io.BytesIO(b'c' * 100000))
open(folder + '/cut.tar', 'wb').write(data.getvalue()[:1536 + 40000])
)";

TEST(DuplicateOddTars, FilesThatDoNotReadAsATarAreMatchedAsFiles)
{
    TempDir dir;
    const std::string odd = dir.File("odd");
    mkdir(odd.c_str(), 0755);
    Write(dir.File("odd.py"), kOddTars);
    Output({"python3", dir.File("odd.py"), odd});
    Write(odd + "/text.tar", "this is no archive\nonly a text named so\n");
    Write(odd + "/README.tar", std::string(4096, 'r'));
    const std::vector<std::string> names = {"huge.tar", "pax.tar", "cut.tar", "text.tar",
                                            "README.tar"};
    const std::string copies = dir.File("copies");
    mkdir(copies.c_str(), 0755);
    for (const std::string& name : names)
        Output({"cp", odd + "/" + name, copies + "/" + name + ".copy"});

    const SearchOutcome out = RunSearch(ContentCriteria({dir.Path()}));
    ASSERT_TRUE(out.finished);
    for (const UnreadablePath& entry : out.summary.unreadable)
        ADD_FAILURE() << entry.path << ": " << entry.reason;
    const wxString base = FromNativeBytes(dir.Path());
    std::set<std::set<wxString>> groups;
    for (const DuplicateGroup& group : out.groups)
        groups.insert(PathsOf(group));
    for (const std::string& name : names)
        EXPECT_EQ(groups.count({base + "/odd/" + FromNativeBytes(name),
                                base + "/copies/" + FromNativeBytes(name) + ".copy"}),
                  1u)
            << name;
    // Each tar is one group with its copy, and no member of any joins a group.
    EXPECT_EQ(out.groups.size(), names.size());
    for (const DuplicateGroup& group : out.groups)
        for (const stDupFileData& file : group.files)
            EXPECT_FALSE(file.m_isArchiveMember) << file.m_path;
}

TEST(DuplicateOddTars, AMemberCutShortAfterTheSearchSaysTheReadersReason)
{
    TempDir dir;
    mkdir(dir.File("src").c_str(), 0755);
    const std::string bytes(200000, 'm');
    Write(dir.File("src/m.bin"), bytes);
    Write(dir.File("m.bin"), bytes);
    const std::string tar = dir.File("a.tar");
    Output({"tar", "-cf", tar, "-C", dir.File("src"), "m.bin"});
    Output({"rm", "-r", dir.File("src")});
    const SearchOutcome out = RunSearch(ContentCriteria({dir.Path()}));
    ASSERT_EQ(out.groups.size(), 1u);
    const auto& files = out.groups[0].files;
    const stDupFileData member = files[files[0].m_isArchiveMember ? 0 : 1];
    ASSERT_TRUE(member.m_isArchiveMember);

    // Cut in place, the same file at the same time as the search saw it.
    Output({"cp", "--preserve=timestamps", tar, dir.File("time")});
    Output({"truncate", "-s", "100000", tar});
    Output({"touch", "-r", dir.File("time"), tar});

    ContentDigest digest;
    wxString reason;
    EXPECT_FALSE(DigestContent(member, 0, digest, reason));
    const wxString digestReason = reason;
    std::string whole;
    reason.clear();
    EXPECT_FALSE(ReadWholeContent(member, bytes.size(), whole, reason));
    EXPECT_EQ(reason, digestReason);
    mkdir(dir.File("private").c_str(), 0700);
    MemberCopies copies(dir.File("private"));
    std::string copy;
    reason.clear();
    EXPECT_FALSE(copies.Extract(member, copy, reason));
    EXPECT_EQ(reason, digestReason);
    EXPECT_TRUE(digestReason.Lower().Contains("truncated")) << digestReason;
    EXPECT_TRUE(TempDir::Names(dir.File("private")).empty());
}

// A copy that the disk takes only part of (a file-size limit stands for a full disk)
// says why, not the text of an error that did not happen, and leaves nothing behind.
TEST(DuplicateOddTars, ACopyTheDiskTakesOnlyPartOfSaysWhy)
{
    TempDir dir;
    mkdir(dir.File("src").c_str(), 0755);
    const std::string bytes(100000, 'f');
    Write(dir.File("src/f.bin"), bytes);
    Write(dir.File("f.bin"), bytes);
    Output({"tar", "-cf", dir.File("a.tar"), "-C", dir.File("src"), "f.bin"});
    Output({"rm", "-r", dir.File("src")});
    const SearchOutcome out = RunSearch(ContentCriteria({dir.Path()}));
    ASSERT_EQ(out.groups.size(), 1u);
    const auto& files = out.groups[0].files;
    const stDupFileData member = files[files[0].m_isArchiveMember ? 0 : 1];
    ASSERT_TRUE(member.m_isArchiveMember);
    mkdir(dir.File("private").c_str(), 0700);

    // In a child, so the limit stays there: one block fits, the next only in part.
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {70000, 70000};
        setrlimit(RLIMIT_FSIZE, &limit);
        MemberCopies copies(dir.File("private"));
        std::string copy;
        wxString reason;
        const bool copied = copies.Extract(member, copy, reason);
        _exit(!copied && reason == "File too large" ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(TempDir::Names(dir.File("private")).empty());
}

} // namespace
