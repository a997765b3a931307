// Members of uncompressed tar archives, made with tar and with Python's tarfile, are
// searched in place: matched by content with files, and the archives left unchanged.
#include "DuplicateSearchTestTools.h"

#include "Config/NativePath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A set, so the order in which the scan lists the files does not matter.
std::set<wxString> Paths(const DuplicateGroup& group)
{
    std::set<wxString> paths;
    for (const stDupFileData& file : group.files)
        paths.insert(file.m_path);
    return paths;
}

std::string TarSha256(const std::string& path)
{
    // The hexadecimal digest is the first 64 characters of the line, as long as the path holds no
    // backslash or newline.
    return Output({"sha256sum", "-b", "--", path}).substr(0, 64);
}

// Four regular members, one of them hidden, and one whose name leads out of the archive carry the
// same bytes as plain.txt. Entries of other types get size 0 and no data. The folder "top" is
// written first, which the search with subfolders ignored relies on.
const char kTarfileScript[] = R"(
import io, sys, tarfile
with tarfile.open(sys.argv[1], 'w', format=tarfile.GNU_FORMAT) as t:
    def add(name, data, kind=tarfile.REGTYPE, target=''):
        info = tarfile.TarInfo(name)
        info.type = kind
        info.linkname = target
        info.size = len(data) if kind == tarfile.REGTYPE else 0
        t.addfile(info, io.BytesIO(data) if kind == tarfile.REGTYPE else None)
    add('top', b'', tarfile.DIRTYPE)
    add('top/a.txt', b'shared content\n')
    add('top/sub/b.txt', b'shared content\n')
    add('top/.hidden', b'shared content\n')
    add('../escape.txt', b'shared content\n')
    add('top/link', b'', tarfile.SYMTYPE, '/etc/passwd')
    add('top/hard', b'', tarfile.LNKTYPE, 'top/a.txt')
    add('top/empty', b'')
)";

// Each test starts with a folder that holds just plain.txt, py.tar and gnu.tar.
class TarTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Write(m_dir.File("plain.txt"), "shared content\n");
        Write(m_dir.File("script.py"), kTarfileScript);
        Output({"python3", m_dir.File("script.py"), m_dir.File("py.tar")});
        unlink(m_dir.File("script.py").c_str());
        mkdir(m_dir.File("src").c_str(), 0755);
        Write(m_dir.File("src/c.txt"), "shared content\n");
        Write(m_dir.File("src/other.txt"), "other\n");
        // -C makes tar store the bare names, so this archive starts with the file c.txt and has no
        // top folder, unlike py.tar.
        Output(
            {"tar", "-cf", m_dir.File("gnu.tar"), "-C", m_dir.File("src"), "c.txt", "other.txt"});
        // Left in place, src/c.txt would join the group of shared content as a plain file.
        Output({"rm", "-r", m_dir.File("src")});
        // Taken once both archives are complete, in the order the later comparison uses: py.tar,
        // then gnu.tar.
        m_before = {TarSha256(m_dir.File("py.tar")), TarSha256(m_dir.File("gnu.tar"))};
    }

    TempDir m_dir;
    std::vector<std::string> m_before;
};

TEST_F(TarTree, RegularMembersMatchFilesByContentAndArchivesStayAsTheyWere)
{
    const SearchOutcome out = RunSearch(ContentCriteria({m_dir.Path()}));
    ASSERT_TRUE(out.finished);
    const wxString dir = FromNativeBytes(m_dir.Path());
    // The group is picked by plain.txt, so other groups do not disturb the check. If no group
    // holds that file, the set stays empty and the comparison fails.
    std::set<wxString> shared;
    for (const DuplicateGroup& group : out.groups)
        if (Paths(group).count(dir + "/plain.txt"))
            shared = Paths(group);
    // Links, hard links and a name climbing out of the archive are never candidates.
    EXPECT_EQ(shared, (std::set<wxString>{dir + "/plain.txt", dir + "/py.tar/top/a.txt",
                                          dir + "/py.tar/top/sub/b.txt",
                                          dir + "/py.tar/top/.hidden", dir + "/gnu.tar/c.txt"}));
    EXPECT_EQ(m_before, (std::vector<std::string>{TarSha256(m_dir.File("py.tar")),
                                                  TarSha256(m_dir.File("gnu.tar"))}));
}

TEST_F(TarTree, HiddenAndEmptyMembersFollowTheIgnoreOptions)
{
    // The archive itself is given as the search folder, so plain.txt and gnu.tar take no part.
    zdxDuplicateCriteria criteria = ContentCriteria({m_dir.File("py.tar")});
    criteria.m_ignoreHiddenFiles = 1;
    criteria.m_ignoreZeroBytes = 1;
    SearchOutcome out = RunSearch(criteria);
    // Of the members with shared content, top/.hidden falls to the hidden option, which leaves
    // a.txt and sub/b.txt.
    ASSERT_EQ(out.groups.size(), 1u);
    const wxString tar = FromNativeBytes(m_dir.File("py.tar"));
    EXPECT_EQ(Paths(out.groups[0]),
              (std::set<wxString>{tar + "/top/a.txt", tar + "/top/sub/b.txt"}));

    // With subfolders ignored, an archive that starts with its top folder is searched there.
    criteria.m_ignoreSubFolders = 1;
    // Hidden members count again, so top/.hidden comes back, while top/sub/b.txt is now too deep.
    // Empty members are still ignored from the first half.
    criteria.m_ignoreHiddenFiles = 0;
    out = RunSearch(criteria);
    ASSERT_EQ(out.groups.size(), 1u);
    EXPECT_EQ(Paths(out.groups[0]), (std::set<wxString>{tar + "/top/a.txt", tar + "/top/.hidden"}));
}

TEST_F(TarTree, ArchiveStartingWithAFileIsSearchedAtItsTopLevelWithSubfoldersIgnored)
{
    zdxDuplicateCriteria criteria =
        ContentCriteria({m_dir.File("gnu.tar"), m_dir.File("plain.txt")});
    criteria.m_ignoreSubFolders = 1;
    // plain.txt gives no match here, so c.txt needs a second member with the same content. tar -r
    // appends it to the archive, again under its bare name.
    Write(m_dir.File("two.txt"), "shared content\n");
    Output({"tar", "-rf", m_dir.File("gnu.tar"), "-C", m_dir.Path(), "two.txt"});
    const SearchOutcome out = RunSearch(criteria);
    ASSERT_EQ(out.groups.size(), 1u);
    const wxString tar = FromNativeBytes(m_dir.File("gnu.tar"));
    EXPECT_EQ(Paths(out.groups[0]), (std::set<wxString>{tar + "/c.txt", tar + "/two.txt"}));
    // The plain file named as a search folder is refused, not searched.
    EXPECT_EQ(out.summary.refusedFolders.size(), 1u);
}

} // namespace
