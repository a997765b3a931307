// Rar archives are read (format 4 and 5) and unpacked as bsdtar extracts them; names
// that leave the archive are refused, and a rar archive is never rewritten.
#include "ArchiveTestTools.h"

#include "ArchivesModule/zdxTarUntar.h"
#include "Config/NativePath.h"
#include "support/StoredRar.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using namespace archive_test;

namespace {

// One rar format under test: a label for the test name and the function that turns a member list
// into the bytes of an archive.
struct RarFormat
{
    // Becomes the suffix of the test name, so it may hold only characters that GoogleTest accepts
    // there.
    const char* name;
    std::function<std::string(const std::vector<StoredRarMember>&)> write;
};

const RarFormat kFormats[] = {{"Rar4", StoredRar4}, {"Rar5", StoredRar5}};

// Covers a folder, a text file, an empty folder, binary data with its own mode and time, and a
// name with spaces. The binary member gives its length, 5, because its first byte is zero and a
// plain C string would end there.
const std::vector<StoredRarMember> kRarMembers = {
    {"docs", "", true},
    {"docs/readme.txt", "read me\n"},
    {"docs/deep/empty", "", true},
    {"bin.dat", std::string("\0\1\2\3\xff", 5), false, 0600, 1500000000},
    {"name with spaces.txt", "spaces\n"},
};

// Name, kind and size of each entry (bsdtar shows times in minutes only).
std::string Listed(const std::vector<Row>& rows)
{
    std::string text;
    for (const Row& row : rows)
        text += row.name + " " + row.kind + " " + std::to_string(row.size) + "\n";
    return text;
}

// Runs each test once per format. The archive and all output folders live in m_dir, so a test can
// look for stray files by listing that one folder.
class RarUnpack : public ::testing::TestWithParam<RarFormat>
{
protected:
    // The path is fixed, so a second call in the same test would overwrite the first archive.
    std::string Write(const std::vector<StoredRarMember>& members)
    {
        const std::string path = m_dir.File("x.rar");
        TempDir::WriteFile(path, GetParam().write(members));
        return path;
    }
    std::string Folder(const std::string& name)
    {
        fs::create_directories(m_dir.File(name));
        return m_dir.File(name);
    }
    TempDir m_dir;
};

TEST_P(RarUnpack, GivesTheFilesBsdtarExtractsAndListsAsItDoes)
{
    const std::string rar = Write(kRarMembers);
    const std::string expected = Folder("bsdtar");
    // bsdtar's result is the reference for both the files and the listing, so the test needs no
    // expected values of its own for the full unpack.
    ASSERT_TRUE(RunOk({"bsdtar", "-xpf", rar, "-C", expected}));
    const std::string out = Folder("ours");
    zdxTarUntar untar(1, false);
    wxString folder = FromNative(out);
    ASSERT_TRUE(untar.UnPack(FromNative(rar), wxString(), &folder, 0, wxString()))
        << untar.Problems().size();
    // Folders are made as files need them, as for tar archives.
    EXPECT_EQ(RegularFiles(out), RegularFiles(expected));
    // Compares the listings as text in archive order, so a changed order fails as well as a
    // changed name, kind or size.
    EXPECT_EQ(Listed(ListWithReader(rar, ArchiveKind::Rar)), Listed(ListWithBsdtar(rar)));
    // One entry alone, by the filter.
    const std::string one = Folder("one");
    wxString oneFolder = FromNative(one);
    zdxTarUntar single(1, false);
    // The last argument narrows the unpack to one entry. It keeps its folder, so the file is
    // expected at docs/readme.txt and nothing else may appear.
    ASSERT_TRUE(single.UnPack(FromNative(rar), wxString(), &oneFolder, 0, "docs/readme.txt"));
    EXPECT_EQ(RegularFiles(one),
              (std::map<std::string, std::string>{{"docs/readme.txt", "read me\n"}}));
}

TEST_P(RarUnpack, NamesOutsideTheArchiveAreRefusedAndNothingLandsOutside)
{
    // Two names climb out with "..": the first directly, the third only once it is resolved, since
    // a/../../up.txt comes down to ../up.txt. The absolute name and the plain one are to be kept.
    const std::string rar = Write({{"../escaped.txt", "evil"},
                                   {"/abs.txt", "evil"},
                                   {"a/../../up.txt", "evil"},
                                   {"kept.txt", "kept\n"}});
    // Two levels deep on purpose. Either climbing name would land in "inner", which is still
    // inside m_dir, so the listing of m_dir below would show it.
    const std::string out = Folder("inner/out");
    zdxTarUntar untar(1, false);
    wxString folder = FromNative(out);
    // The return value is left unchecked; the test judges by the files written and the problems
    // recorded.
    untar.UnPack(FromNative(rar), wxString(), &folder, 0, wxString());
    // A leading "/" is dropped, as the tar unpack drops it.
    EXPECT_EQ(RegularFiles(m_dir.Path()),
              (std::map<std::string, std::string>{{"inner/out/abs.txt", "evil"},
                                                  {"inner/out/kept.txt", "kept\n"},
                                                  {"x.rar", TempDir::ReadFile(rar)}}));
    // One problem for each of the two climbing names. The absolute name is unpacked under the
    // output folder and adds none.
    EXPECT_EQ(untar.Problems().size(), 2u);
}

TEST_P(RarUnpack, ATruncatedArchiveFailsTheUnpackWithAReason)
{
    std::string bytes = GetParam().write({{"a.txt", std::string(4000, 'p')}});
    // The member holds 4000 bytes, so dropping the last 2000 cuts into its data and not just into
    // what follows it. The resize relies on the archive being longer than 2000 bytes.
    bytes.resize(bytes.size() - 2000);
    const std::string rar = m_dir.File("x.rar");
    TempDir::WriteFile(rar, bytes);
    const std::string out = Folder("out");
    zdxTarUntar untar(1, false);
    wxString folder = FromNative(out);
    // The failure has to be visible twice: in the return value and as a recorded problem that
    // gives the reason.
    EXPECT_FALSE(untar.UnPack(FromNative(rar), wxString(), &folder, 0, wxString()));
    EXPECT_FALSE(untar.Problems().empty());
}

// No free program writes rar: a repack is refused and the archive stays as it was.
TEST_P(RarUnpack, IsNeverRewritten)
{
    const std::string rar = Write(kRarMembers);
    const std::string before = TempDir::ReadFile(rar);
    const std::string staged = Folder("staged");
    TempDir::WriteFile(staged + "/new.txt", "new\n");
    zdxList<stMergeOperations> operations;
    // A real file is staged and a matching operation is queued, so the refusal cannot come from
    // there being nothing to do.
    stMergeOperations added;
    added.path = FromNative(rar);
    added.name = "new.txt";
    operations.AddTail(added);
    zdxTarUntar untar(1, false);
    EXPECT_FALSE(untar.UpdateTarArchive(FromNative(staged), FromNative(rar), wxString(), 0, 4,
                                        operations, false, false, wxString()));
    EXPECT_FALSE(untar.Problems().empty());
    EXPECT_EQ(TempDir::ReadFile(rar), before);
    // Just the two names made by this test: a refused repack leaves no temporary file beside the
    // archive.
    EXPECT_EQ(TempDir::Names(m_dir.Path()), (std::set<std::string>{"staged", "x.rar"}));
}

// The generator names each case after its format, so a failure reads as Rar4 or Rar5 instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Formats, RarUnpack, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
