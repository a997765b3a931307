// The bytes of the pending operations before a repack: an entry's size read from its
// archive for deletions and copies in, a copy-out's files in its folder, nothing for
// operations on no archive of the session or into the archive being packed.
#include "comparewindow/model/ArchiveSidesFixture.h"
#include "files/ArchiveKinds.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class MergeOperationsDetails : public ArchiveSides
{
protected:
    // Zip archives are measured by one method and the other kinds by another; each case expects
    // the same bytes from both.
    uint64_t Details(FolderArchiveSides& of, const wxString& packing)
    {
        return GetParam().type == ZD_ARCHIVE_ZIP ? of.GetMergeOperationsDetails(packing)
                                                 : of.GetMergeOperationsDetailsForTar(packing);
    }
};

TEST_P(MergeOperationsDetails, EachKindCountsItsOwnBytes)
{
    const std::string source = dir.File("source");
    // The sizes are far apart, 300000 and 5 bytes, so a result shows which entry was counted.
    BuildTree(source,
              {TreeFile("sub/big.bin", std::string(300000, 'b')), TreeFile("keep.txt", "12345")});
    const std::string archive = Archive("pack");
    const std::string other = Archive("other");
    Pack(source, archive);
    Pack(source, other);
    const std::string out = dir.File("out");
    // Copying out x counts its files at every depth, 7 + 11 = 18 bytes. The file y lies beside x
    // and must not add to that.
    BuildTree(out, {TreeFile("x/one", "1234567"), TreeFile("x/deep/two", "12345678901"),
                    TreeFile("y", "not counted")});
    const wxString a = PathText(archive), o = PathText(other), folder = PathText(out);
    struct Case
    {
        const char* what;
        stMergeOperations op;
        uint64_t bytes;
    };
    const auto Op = [](const wxString& path, const wxString& name, const wxString& otherPath,
                       const wxString& otherName) {
        stMergeOperations op;
        op.path = path;
        op.name = name;
        op.other_path = otherPath;
        op.other_name = otherName;
        return op;
    };
    // A copy in counts the entry already in the archive, not the file that comes: keep.txt gives
    // its 5 bytes, and new.txt, which the archive lacks, gives 0. Of the two cases between
    // archives, the one whose path is the other archive counts 5 and the one whose path is the
    // archive being packed counts 0. The paths come with one slash, two slashes or a folder after
    // the archive's name, and all must be understood.
    const Case cases[] = {
        {"deletion", Op(a + "//sub", "big.bin", "", ""), 300000},
        {"copy in over an entry", Op(a + "/", "keep.txt", folder, ""), 5},
        {"copy in of a new entry", Op(a + "/sub", "new.txt", folder, ""), 0},
        {"copy out", Op(folder, "x", a + "/", "/x"), 18},
        {"between archives", Op(o + "/", "keep.txt", a + "/", ""), 5},
        {"into the archive packed", Op(a + "/", "keep.txt", o + "/", ""), 0},
        {"on no archive", Op(folder, "x", PathText(source), ""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Operations add up in this object, so each case gets a new one; otherwise the bytes of
        // earlier cases would be counted again.
        FolderArchiveSides two{
            [this](int side, UnpackKind kind) { return scratch.UnpackFolder(side, kind); }, 0};
        two.SetSide(1, GetParam().type, a);
        two.SetSide(2, GetParam().type, o);
        two.AddMergeOperation(1, c.op);
        // Only the first side's archive is ever the one being packed.
        EXPECT_EQ(Details(two, a), c.bytes);
        // Measured again, the classified records give the same bytes.
        EXPECT_EQ(Details(two, a), c.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MergeOperationsDetails, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
