// Searches on real trees: the program's own sources copied in twice, one copy edited,
// with duplicates planted among them, checked against fdupes, sha256sum and find.
#include "DuplicateSearchTestTools.h"

#include "Config/NativePath.h"
#include "duplicates/zdxFDUtils.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The same size and seed give the same bytes in each run, so equal calls plant duplicates and
// other seeds plant different contents. Unsigned overflow wraps by definition, and the byte is
// taken from the higher bits because the low bits of such a generator repeat quickly.
std::string Bytes(size_t size, unsigned seed)
{
    std::string text(size, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (char& c : text) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return text;
}

// The sources twice, b/ edited, and planted copies, with hostile names throughout.
class PlantedTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string src = std::string(ZD_SOURCE_DIR) + "/app/ArchivesModule";
        Output({"cp", "-r", "--", src, m_dir.File("a")});
        Output({"cp", "-r", "--", src, m_dir.File("b")});
        // The one file that differs between a/ and b/; the other sources stay pairs.
        Write(m_dir.File("b/ArchiveKind.cpp"),
              "// edited\n" + TempDir::ReadFile(src + "/ArchiveKind.cpp"));
        mkdir(m_dir.File("p").c_str(), 0755);
        mkdir(m_dir.File("p/deep").c_str(), 0755);
        mkdir(m_dir.File("p/.hidden").c_str(), 0755);
        // Even k goes to p/, odd k to p/deep/, with the number of copies at the end of the name.
        // For copies = 3 these are "one two.txt3", "-dash3" and "quote'\"s3", each of 1003 bytes.
        // Every group has a size of its own, 1002 to 1005 bytes.
        const char* names[] = {"one two.txt", "-dash", "quote'\"s", "caf\xE9.bin", "p5"};
        // Groups of 2 to 5 copies.
        for (unsigned copies = 2; copies <= 5; ++copies)
            for (unsigned k = 0; k < copies; ++k)
                Write(m_dir.File((k % 2 ? "p/deep/" : "p/") + std::string(names[k]) +
                                 std::to_string(copies)),
                      Bytes(1000 + copies, copies));
        // Same size, other content; equal first 64 KiB, other tails.
        Write(m_dir.File("p/same-size-1"), Bytes(4096, 41));
        Write(m_dir.File("p/same-size-2"), Bytes(4096, 42));
        // All three files have 65536 + 8 bytes. A search that trusted the first 64 KiB would group
        // them all, while only tail-a and tail-c are equal.
        std::string head = Bytes(65536, 7);
        Write(m_dir.File("p/tail-a"), head + "tail one");
        Write(m_dir.File("p/tail-b"), head + "tail two");
        Write(m_dir.File("p/deep/tail-c"), head + "tail one");
        // Empty and hidden files.
        Write(m_dir.File("p/empty1"), "");
        Write(m_dir.File("p/deep/empty2"), "");
        // Three equal files, two of them hidden by their folder's name or their own. With hidden
        // files ignored only one is left, and the group must vanish.
        Write(m_dir.File("p/.hidden/copy"), Bytes(3000, 99));
        Write(m_dir.File("p/visible"), Bytes(3000, 99));
        Write(m_dir.File("p/.dot"), Bytes(3000, 99));
        // A hard link is the same file; links to files and folders are not followed.
        link(m_dir.File("p/visible").c_str(), m_dir.File("p/deep/hard").c_str());
        symlink(m_dir.File("p/visible").c_str(), m_dir.File("p/link-to-file").c_str());
        symlink(m_dir.File("a").c_str(), m_dir.File("p/link-to-folder").c_str());
    }

    // Naming folders more than once must not make a file its own duplicate.
    std::vector<std::string> Folders() const
    {
        // The tree twice and a folder nested in it: every file still counts once.
        return {m_dir.Path(), m_dir.Path(), m_dir.File("p/deep")};
    }

    TempDir m_dir;
};

TEST_F(PlantedTree, ContentGroupsEqualFdupesAndSha256)
{
    struct Row
    {
        int ignoreZero, ignoreHidden;
        std::vector<std::string> fdupesOptions;
    };
    // All four combinations of the two switches; -n makes fdupes skip empty files and -A hidden
    // ones.
    const Row rows[] = {{0, 0, {}}, {1, 0, {"-n"}}, {0, 1, {"-A"}}, {1, 1, {"-n", "-A"}}};
    for (const Row& row : rows) {
        zdxDuplicateCriteria criteria = ContentCriteria(Folders());
        criteria.m_ignoreZeroBytes = row.ignoreZero;
        criteria.m_ignoreHiddenFiles = row.ignoreHidden;
        const SearchOutcome out = RunSearch(criteria);
        ASSERT_TRUE(out.finished);
        // Groups are compared as sets of file identities, not paths, so it does not matter under
        // which of its hard-linked names a file is reported.
        const GroupSet found = IdGroups(out.groups);
        EXPECT_EQ(found, FdupesGroups({m_dir.Path()}, row.fdupesOptions))
            << row.ignoreZero << row.ignoreHidden;
        // A second oracle that shares no code with fdupes.
        EXPECT_EQ(found, Sha256Groups(m_dir.Path(), row.ignoreHidden, row.ignoreZero));
        for (const DuplicateGroup& group : out.groups) {
            // Fewer identities than rows would mean one file listed twice, through its hard link
            // or through a folder that was given twice.
            std::set<FileId> ids;
            for (const stDupFileData& file : group.files)
                ids.insert(IdOf(file.NativePath()));
            EXPECT_EQ(ids.size(), group.files.size()) << "a file matched itself in " << group.label;
        }
    }
}

TEST_F(PlantedTree, SizeLimitsAreInclusiveByteCountsAsFdupes)
{
    struct Row
    {
        double min, max;
        const char* unit;
        std::vector<std::string> fdupesOptions;
    };
    // Limits in KB and MB fall between whole bytes: 0.98 * 1024 = 1003.52, so 1004 is the smallest
    // size let in, and 2.93 * 1024 = 3000.32 lets in 3000. The planted groups of 1003, 1004 and
    // 3000 bytes lie right at these edges.
    const Row rows[] = {{1, 3, "KB", {"-G", "1024", "-L", "3072"}},
                        {0.98, 2.93, "KB", {"-G", "1004", "-L", "3000"}},
                        {0, 0.05, "MB", {"-L", "52428"}}};
    for (const Row& row : rows) {
        zdxDuplicateCriteria criteria = ContentCriteria({m_dir.Path()});
        criteria.m_fileSizeChecked = 1;
        // A lower limit of 0 is left switched off, matching the row whose fdupes options have no
        // -G.
        criteria.m_fileMinSizeChecked = row.min > 0;
        criteria.m_fileMinSizeValue = row.min;
        criteria.m_fileMinSizeType = row.unit;
        criteria.m_fileMaxSizeChecked = 1;
        criteria.m_fileMaxSizeValue = row.max;
        criteria.m_fileMaxSizeType = row.unit;
        std::vector<std::string> options = row.fdupesOptions;
        const SearchOutcome out = RunSearch(criteria);
        EXPECT_EQ(IdGroups(out.groups), FdupesGroups({m_dir.Path()}, options))
            << row.min << row.unit;
    }
}

// Groups of equal find -printf values: the oracle of the searches that read no file.
GroupSet FindGroups(const std::string& folder, const std::string& format,
                    std::string (*key)(const std::string&) = nullptr)
{
    // Each record is the value, a tab and the path, ended by a NUL because names may hold
    // newlines. The first tab ends the value, so a value must not contain one itself.
    const std::string list = Output({"find", folder, "-type", "f", "-printf", format + "\\t%p\\0"});
    std::map<std::string, std::set<FileId>> groups;
    size_t start = 0;
    for (size_t end; (end = list.find('\0', start)) != std::string::npos; start = end + 1) {
        const std::string line = list.substr(start, end - start);
        const size_t tab = line.find('\t');
        const std::string value = line.substr(0, tab);
        // A set of identities, so two names of one file count once. Without a key function the
        // value itself is the key.
        groups[key ? key(value) : value].insert(IdOf(line.substr(tab + 1)));
    }
    GroupSet out;
    for (auto& entry : groups)
        if (entry.second.size() > 1)
            out.insert(entry.second);
    return out;
}

// Uses the program's own idea of an extension, so the comparison checks the grouping and not where
// the extension starts. "A.cpp" and "a.h" both become "a".
std::string LowerNoExtension(const std::string& name)
{
    const wxString text = FromNativeBytes(name);
    return NativeBytes(zdxFDUtils::GetFileNameWithoutExtension(text).Lower().ToStdWstring());
}

TEST_F(PlantedTree, SizeNameAndDateSearchesEqualFind)
{
    zdxDuplicateCriteria size;
    size.m_fileSizeChecked = 1;
    size.m_searchFolders = {FromNativeBytes(m_dir.Path())};
    const SearchOutcome bySize = RunSearch(size);
    EXPECT_EQ(IdGroups(bySize.groups), FindGroups(m_dir.Path(), "%s"));
    // 1000 and 1003 bytes share a label but not a group.
    std::map<wxString, int> labels;
    for (const DuplicateGroup& group : bySize.groups)
        ++labels[group.label];
    // 1004 and 1005 bytes both read 0.98 KB, as 1004 / 1024 = 0.9805 is cut off, yet each size is
    // a group of its own.
    EXPECT_GT(labels["Size<0.98 KB>"], 1);

    zdxDuplicateCriteria name;
    name.m_fileNameChecked = 1;
    name.m_searchFolders = size.m_searchFolders;
    EXPECT_EQ(IdGroups(RunSearch(name).groups), FindGroups(m_dir.Path(), "%f"));
    name.m_fileNameIgnoreCaseChecked = 1;
    name.m_fileNameIgnoreExtensionChecked = 1;
    EXPECT_EQ(IdGroups(RunSearch(name).groups), FindGroups(m_dir.Path(), "%f", LowerNoExtension));

    zdxDuplicateCriteria dates;
    dates.m_fileDateChecked = 1;
    dates.m_fileDateModified = 1;
    dates.m_searchFolders = size.m_searchFolders;
    // %Ts prints whole seconds, so files changed within the same second count as equal.
    EXPECT_EQ(IdGroups(RunSearch(dates).groups), FindGroups(m_dir.Path(), "%Ts"));

    // Created dates as statx reports them (stat %W); a file without one never matches.
    dates.m_fileDateModified = 0;
    dates.m_fileDateCreated = 1;
    // Gives two files a common modified date far from their created ones. A search that still
    // looked at modified dates would now pair them.
    Output({"touch", "-m", "-d", "@1000000000", "--", m_dir.File("p/visible"),
            m_dir.File("p/tail-a")});
    std::map<std::string, std::set<FileId>> births;
    const std::string list = Output({"find", m_dir.Path(), "-type", "f", "-print0"});
    size_t start = 0;
    for (size_t end; (end = list.find('\0', start)) != std::string::npos; start = end + 1) {
        const std::string path = list.substr(start, end - start);
        const std::string birth = Output({"stat", "-c", "%W", "--", path});
        // stat prints 0 or a dash where the file system keeps no creation time. Left in, all such
        // files would form one false group.
        if (birth != "0\n" && birth != "-\n")
            births[birth].insert(IdOf(path));
    }
    GroupSet byBirth;
    for (auto& entry : births)
        if (entry.second.size() > 1)
            byBirth.insert(entry.second);
    EXPECT_EQ(IdGroups(RunSearch(dates).groups), byBirth);
}

// The first file's twin comes last, behind two others of the same size. Comparing only neighbours,
// or only with the latest different file, would miss it.
TEST(DuplicateSearch, FileEqualToTheFirstOfThreeSameSizeFilesIsFound)
{
    TempDir dir;
    Write(dir.File("1"), "aaaa");
    Write(dir.File("2"), "bbbb");
    Write(dir.File("3"), "cccc");
    Write(dir.File("4"), "aaaa");
    const SearchOutcome out = RunSearch(ContentCriteria({dir.Path()}));
    ASSERT_EQ(out.groups.size(), 1u);
    EXPECT_EQ(out.groups[0].label, "<Content> Group1");
    ASSERT_EQ(out.groups[0].files.size(), 2u);
    EXPECT_EQ(out.groups[0].files[1].m_path, FromNativeBytes(dir.File("4")));
}

// Random names, sizes and contents drawn from a small pool, so that files of one size
// differ, agree, or agree in their first 64 KiB only, in no order the search could rely on.
TEST(DuplicateSearch, ShuffledTreeEqualsFdupes)
{
    TempDir dir;
    // A fixed seed, so a failure can be repeated with the same tree.
    std::mt19937 random(2026);
    const std::string head = Bytes(65536, 5);
    std::vector<std::string> pool;
    // Twelve contents of 1 to 3 bytes crowd many different files into the same few sizes.
    for (unsigned k = 0; k < 12; ++k)
        pool.push_back(Bytes(1 + random() % 3, k));
    // Seeds 0 to 2 come round twice, so these six entries hold three different contents, all of
    // 65546 bytes and equal up to their last ten.
    for (unsigned k = 0; k < 6; ++k)
        pool.push_back(head + Bytes(10, k % 3));
    for (int d = 0; d < 8; ++d)
        mkdir(dir.File("d" + std::to_string(d)).c_str(), 0755);
    // The running number at the end keeps each name unique even if the random part repeats, so no
    // file overwrites another.
    for (int i = 0; i < 200; ++i)
        Write(dir.File("d" + std::to_string(random() % 8) + "/" + std::to_string(random()) + "-" +
                       std::to_string(i)),
              pool[random() % pool.size()]);
    const SearchOutcome out = RunSearch(ContentCriteria({dir.Path()}));
    EXPECT_EQ(IdGroups(out.groups), FdupesGroups({dir.Path()}, {}));
    // With 200 files from 18 pool entries there must be duplicates; this rules out two empty
    // results that merely agree.
    EXPECT_FALSE(out.groups.empty());
}

// sha256sum escapes newlines and backslashes in the names it prints, and the third name is not
// valid UTF-8, so names are tested here on both sides of the comparison.
TEST(DuplicateSearch, NamesWithNewlinesMatchAsSha256Says)
{
    TempDir dir;
    Write(dir.File("line\nbreak"), "same");
    Write(dir.File("back\\slash"), "same");
    Write(dir.File("x\xff\xfe"), "same");
    Write(dir.File("other"), "diff");
    const SearchOutcome out = RunSearch(ContentCriteria({dir.Path()}));
    EXPECT_EQ(IdGroups(out.groups), Sha256Groups(dir.Path(), false, false));
    ASSERT_EQ(out.groups.size(), 1u);
    std::set<std::string> paths;
    for (const stDupFileData& file : out.groups[0].files)
        paths.insert(file.NativePath());
    EXPECT_EQ(paths, (std::set<std::string>{dir.File("line\nbreak"), dir.File("back\\slash"),
                                            dir.File("x\xff\xfe")}));
}

TEST(DuplicateSearch, SearchFolderThatIsALinkIsFollowedOnce)
{
    TempDir dir;
    mkdir(dir.File("real").c_str(), 0755);
    Write(dir.File("real/a"), "x");
    Write(dir.File("real/b"), "x");
    symlink(dir.File("real").c_str(), dir.File("named").c_str());
    const SearchOutcome out = RunSearch(ContentCriteria({dir.File("named"), dir.File("real")}));
    ASSERT_EQ(out.groups.size(), 1u);
    EXPECT_EQ(out.groups[0].files.size(), 2u);
    // Both arguments lead to the same folder. The one given first supplies the paths, and the
    // files are not listed again under the second.
    EXPECT_TRUE(out.groups[0].files[0].m_path.StartsWith(FromNativeBytes(dir.File("named/"))));
}

TEST(DuplicateSearch, NestedFoldersWithIgnoreSubfoldersAreBothSearchedAtTheirTopLevel)
{
    TempDir dir;
    mkdir(dir.File("b").c_str(), 0755);
    mkdir(dir.File("b/c").c_str(), 0755);
    mkdir(dir.File("b2").c_str(), 0755);
    Write(dir.File("b/x"), "1");
    Write(dir.File("b/c/y"), "1");
    Write(dir.File("b2/z"), "1");
    zdxDuplicateCriteria criteria =
        ContentCriteria({dir.File("b"), dir.File("b/c"), dir.File("b2")});
    // Without subfolders, b no longer covers b/c, so b/c must stay a search folder of its own or y
    // would be lost.
    criteria.m_ignoreSubFolders = 1;
    const SearchOutcome out = RunSearch(criteria);
    ASSERT_EQ(out.groups.size(), 1u);
    EXPECT_EQ(out.groups[0].files.size(), 3u);
    // /b does not drop /b2, and with subfolders /b/c lies inside /b.
    EXPECT_EQ(SearchRoots({"/t/b", "/t/b/c", "/t/b2"}, true),
              (std::vector<wxString>{"/t/b", "/t/b2"}));
    // Here neither folder includes the other's files, so both remain.
    EXPECT_EQ(SearchRoots({"/t/b", "/t/b/c"}, false), (std::vector<wxString>{"/t/b", "/t/b/c"}));
}

// Inside a searched folder a .zip is a file like others, matched by its bytes. Given as a search
// folder it is refused and named in the summary, while the search of the remaining folder goes on.
TEST(DuplicateSearch, ArchivesAreCandidatesAndOtherArchivesAsFoldersAreRefused)
{
    TempDir dir;
    mkdir(dir.File("s").c_str(), 0755);
    Write(dir.File("s/backup.zip"), "PK same bytes");
    Write(dir.File("s/copy.zip"), "PK same bytes");
    Write(dir.File("backup.zip"), "PK other");
    const SearchOutcome out = RunSearch(ContentCriteria({dir.File("s"), dir.File("backup.zip")}));
    ASSERT_EQ(out.groups.size(), 1u);
    EXPECT_EQ(out.groups[0].files.size(), 2u);
    ASSERT_EQ(out.summary.refusedFolders.size(), 1u);
    EXPECT_EQ(out.summary.refusedFolders[0].path, FromNativeBytes(dir.File("backup.zip")));
}

TEST(DuplicateSearch, ProgressRanges)
{
    // The step is a tenth of the files, at least 1, and the range is the number of whole steps
    // plus 2. For 25 files the step is 2 and the range 12 + 2 = 14; with no files the range is
    // still 2.
    const struct
    {
        unsigned files, step;
        int range;
    } rows[] = {{0, 1, 2}, {5, 1, 7}, {7, 1, 9}, {25, 2, 14}, {100, 10, 12}, {1000, 100, 12}};
    for (const auto& row : rows) {
        unsigned step = 0;
        EXPECT_EQ(ProgressRange(row.files, step), row.range) << row.files;
        EXPECT_EQ(step, row.step) << row.files;
    }
}

} // namespace
