// Rewrites of archives of every written kind that hold two entries of one name, among a
// folder and the file in it, as Python writes them: a rewrite that changes nothing
// gives the same entries, bytes and headers in the same order (bsdtar -tv and Python's
// reading of each entry), and a staged file of the doubled name replaces the last of
// them alone, the one an unpack leaves.
#include "ArchiveTestTools.h"

#include "ArchivesModule/CUnzipZip.h"
#include "ArchivesModule/zdxTarUntar.h"
#include "Config/NativePath.h"
#include "Config/SettingsSandbox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace archive_test;

namespace {

struct DoubledKind
{
    const char* name; // the archive's file name
    bool zip;
};

const DoubledKind kDoubledKinds[] = {
    {"a.zip", true}, {"a.jar", true}, {"a.tar", false}, {"a.tar.gz", false}, {"a.tgz", false},
};

// dup twice ("first", then "second"), a folder with a file, a file after them.
const char* kMakeDoubled = R"(
import io, sys, tarfile, warnings, zipfile
warnings.simplefilter('ignore')
path = sys.argv[1]
members = [('dup', b'first'), ('f/', None), ('f/x.txt', b'in f\n'), ('dup', b'second'),
           ('z.txt', b'last\n')]
if path.endswith(('.zip', '.jar')):
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        for name, data in members:
            info = zipfile.ZipInfo(name, (2024, 1, 2, 3, 4, 6))
            info.external_attr = ((0o40755 if data is None else 0o100640) << 16)
            z.writestr(info, data or b'')
else:
    mode = 'w:gz' if path.endswith(('gz', 'tgz')) else 'w'
    with tarfile.open(path, mode, format=tarfile.PAX_FORMAT) as t:
        for name, data in members:
            info = tarfile.TarInfo(name.rstrip('/'))
            info.mtime = 1704164646
            info.uid, info.gid, info.uname, info.gname = 1000, 1000, 'someone', 'group'
            if data is None:
                info.type, info.mode = tarfile.DIRTYPE, 0o755
                t.addfile(info)
            else:
                info.mode, info.size = 0o640, len(data)
                t.addfile(info, io.BytesIO(data))
)";

// Every entry in the archive's order: name and data.
const char* kEntries = R"(
import sys, tarfile, zipfile
path = sys.argv[1]
if zipfile.is_zipfile(path):
    z = zipfile.ZipFile(path)
    entries = [(i.filename, z.read(i)) for i in z.infolist()]
else:
    t = tarfile.open(path)
    entries = [(m.name, t.extractfile(m).read() if m.isfile() else b'') for m in t.getmembers()]
for name, data in entries:
    print(name, repr(data))
)";

class DoubledNames : public ::testing::TestWithParam<DoubledKind>
{
protected:
    void SetUp() override
    {
        m_archive = m_dir.File(GetParam().name);
        ASSERT_EQ(Python(kMakeDoubled, {m_archive}).exitStatus, 0);
        m_staging = m_dir.File("staging");
        fs::create_directories(m_staging);
    }

    std::string Entries() const
    {
        const zdPlatform::ProcessOutput run = Python(kEntries, {m_archive});
        std::string lines;
        for (const std::string& line : run.out)
            lines += line + "\n";
        return run.exitStatus == 0 ? lines : "<unreadable>";
    }
    std::string Headers() const
    {
        std::string lines;
        for (const std::string& line : RunTool({"bsdtar", "-tvf", m_archive}).out)
            lines += line + "\n";
        return lines;
    }

    // Repacks with the staging folder and operations; the processor's problems fail.
    void Repack(std::uint64_t stagedBytes, zdxList<stMergeOperations>& operations)
    {
        const wxString staging = FromNative(m_staging);
        const wxString path = FromNative(m_archive);
        if (GetParam().zip) {
            CUnzipZip zip(1, false);
            EXPECT_TRUE(zip.UpdateZip(staging, path, staging + "/", wxString(), 0, stagedBytes,
                                      operations, false));
            for (const wxString& problem : zip.Problems())
                ADD_FAILURE() << problem;
        } else {
            zdxTarUntar tar(1, false);
            EXPECT_TRUE(tar.UpdateTarArchive(staging, path, wxString(), 0, stagedBytes, operations,
                                             false, false, wxString()));
            for (const wxString& problem : tar.Problems())
                ADD_FAILURE() << problem;
        }
    }

    SettingsSandbox m_sandbox;
    TempDir m_dir;
    std::string m_archive;
    std::string m_staging;
};

// A deletion of an entry the archive does not hold rewrites it without a change.
TEST_P(DoubledNames, ARewriteThatChangesNothingKeepsEveryEntryInItsPlace)
{
    const std::string entries = Entries();
    const std::string headers = Headers();
    ASSERT_NE(entries.find("dup b'first'\n"), std::string::npos) << entries;
    const std::string before = TempDir::ReadFile(m_archive);
    zdxList<stMergeOperations> operations;
    stMergeOperations deletion;
    deletion.path = FromNative(m_archive);
    deletion.name = "absent.txt";
    deletion.kind = ZD_MERGE_OP_DELETE;
    operations.AddTail(deletion);
    Repack(0, operations);
    EXPECT_NE(TempDir::ReadFile(m_archive), before) << "the archive was not rewritten";
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(Headers(), headers);
}

TEST_P(DoubledNames, AStagedFileReplacesTheLastEntryOfItsNameAlone)
{
    TempDir::WriteFile(m_staging + "/dup", "staged");
    const std::string entries = Entries();
    zdxList<stMergeOperations> operations;
    Repack(6, operations);
    std::string expected = entries;
    const std::string second = "dup b'second'\n";
    ASSERT_NE(expected.find(second), std::string::npos) << expected;
    expected.replace(expected.find(second), second.size(), "dup b'staged'\n");
    EXPECT_EQ(Entries(), expected);
    EXPECT_FALSE(TempDir::Exists(m_staging + "/dup")) << "the staged file went into the archive";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DoubledNames, ::testing::ValuesIn(kDoubledKinds),
                         [](const ::testing::TestParamInfo<DoubledKind>& info) {
                             return TestNameOf(info.param.name);
                         });

} // namespace
