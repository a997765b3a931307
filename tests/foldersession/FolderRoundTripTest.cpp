// Round trips through the controller: a copy the executor reports leaves the rows as a
// fresh comparison would, a failed one only shows its error; comparing again keeps the
// verdicts without reading contents and judges a changed file again; a verdict made
// under other options is judged again; changes on disk reach the tree.
#include "folders/DirStatusDecoder.h"
#include "folders/FolderEngineFixture.h"
#include "folders/FolderErrors.h"
#include "foldersession/FolderSessionHostFake.h"
#include "platform/Process.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using Codes = std::map<std::string, std::array<uint8_t, 2>>;

void CollectCodes(const directory_result_file_data* folder, const std::string& prefix, Codes& codes)
{
    for (const directory_result_file_data* file = folder->files; file; file = file->next)
        codes[prefix + NativeBytes(file->name)] = {file->disp_status[0], file->disp_status[1]};
    for (const directory_result_file_data* sub = folder->folders; sub; sub = sub->next) {
        const std::string path = prefix + NativeBytes(sub->name) + "/";
        codes[path] = {sub->disp_status[0], sub->disp_status[1]};
        CollectCodes(sub, path, codes);
    }
}

Codes CodesOf(FolderSession& s)
{
    Codes codes;
    const directory_result_file_data* root = s.modes.Engine().GetRootItem();
    codes["/"] = {root->disp_status[0], root->disp_status[1]};
    CollectCodes(root, "", codes);
    return codes;
}

void Copy(const std::string& from, const std::string& to)
{
    ASSERT_EQ(zdPlatform::RunProcess({"/usr/bin/cp", "-p", from, to}).exitStatus, 0);
}

class RoundTrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildTree(a, {TreeFile("sub/changed", "new contents", kTreeTime + 100),
                      TreeFile("sub/same", "s"), TreeFile("top", "t"), TreeFile("gone", "g"),
                      TreeFile("other/x", "1")});
        BuildTree(b, {TreeFile("sub/changed", "old"), TreeFile("sub/same", "s"),
                      TreeFile("top", "t"), TreeFile("other/x", "2")});
    }
    Codes Fresh()
    {
        FolderSession fresh;
        fresh.Run(a, b);
        return CodesOf(fresh);
    }

    TempDir dir;
    std::string a = dir.File("a");
    std::string b = dir.File("b");
    FolderSession s;
};

TEST_F(RoundTrip, AReportedCopyLeavesTheRowAndItsFoldersAsAFreshComparison)
{
    s.Run(a, b);
    directory_result_file_data* sub = RowNamed(s.modes.Engine().GetRootItem()->folders, "sub");
    directory_result_file_data* changed = RowNamed(sub->files, "changed");
    Copy(a + "/sub/changed", b + "/sub/changed");
    wxString p1, p2, p3;
    directory_result_file_data* common = nullptr;
    EXPECT_EQ(s.modes.UpdateResult(0, changed, 1, 1, p1, p2, p3, common, 0, 0, nullptr), 1);
    s.modes.UpdateParentalResult(changed);
    const Codes fresh = Fresh();
    const Codes updated = CodesOf(s);
    for (const char* path : {"sub/changed", "sub/", "/"})
        EXPECT_EQ(updated.at(path), fresh.at(path)) << path;
}

TEST_F(RoundTrip, AFailedCopyChangesOnlyTheRowsError)
{
    s.Run(a, b);
    directory_result_file_data* sub = RowNamed(s.modes.Engine().GetRootItem()->folders, "sub");
    directory_result_file_data* changed = RowNamed(sub->files, "changed");
    const uint64_t before = changed->status;
    s.modes.UpdateFailedCopy(changed, 2, EACCES);
    EXPECT_EQ(changed->status, before | ZdSideBit(ZD_ST_ERROR, 1));
    EXPECT_EQ(changed->disp_status[1], ZD_CODE_FILE_ERROR);
    EXPECT_EQ(changed->error[1], EACCES);
    const FolderRunReport report = s.modes.Engine().LastReport();
    ASSERT_FALSE(report.errors.empty());
    EXPECT_EQ(report.errors.back().code, EACCES);
}

TEST_F(RoundTrip, ComparingAgainKeepsVerdictsWithoutReadingAndJudgesAChangedFileAgain)
{
    s.Run(a, b);
    const Codes first = CodesOf(s);
    const uint64_t reads = s.modes.Engine().Judge().ContentReads();
    EXPECT_GT(reads, 0u);
    s.Run(a, b);
    EXPECT_EQ(CodesOf(s), first);
    EXPECT_EQ(s.modes.Engine().Judge().ContentReads(), reads);
    // Same size, another time and another byte: judged again, and only it.
    TempDir::WriteFile(b + "/sub/same", "S");
    SetTreeTime(b + "/sub/same", kTreeTime + 7);
    s.Run(a, b);
    EXPECT_EQ(s.modes.Engine().Judge().ContentReads(), reads + 2);
    EXPECT_EQ(CodesOf(s), Fresh());
}

TEST_F(RoundTrip, AVerdictMadeUnderOtherOptionsIsJudgedAgain)
{
    TempDir::WriteFile(b + "/top", "T");
    SetTreeTime(b + "/top", kTreeTime);
    s.host.settings.compareMethod = 0;
    s.Run(a, b);
    directory_result_file_data* top = RowNamed(s.modes.Engine().GetRootItem()->files, "top");
    EXPECT_TRUE(top->status & ZdSideBit(ZD_ST_IDENTICAL, 0));
    s.host.settings.compareMethod = 1;
    s.Run(a, b);
    top = RowNamed(s.modes.Engine().GetRootItem()->files, "top");
    EXPECT_FALSE(top->status & ZdSideBit(ZD_ST_IDENTICAL, 0));
    EXPECT_TRUE(top->status & ZdSideBit(ZD_ST_SAME_TIME, 0));
}

TEST_F(RoundTrip, ChangesOnDiskReachTheTreeAsAFreshComparisonSeesThem)
{
    s.Run(a, b);
    ::unlink((a + "/gone").c_str());
    TempDir::WriteFile(b + "/new", "n");
    TempDir::WriteFile(a + "/new", "n");
    TempDir::WriteFile(b + "/sub/same", "longer");
    Copy(a + "/sub/changed", b + "/sub/changed");
    s.Run(a, b);
    EXPECT_EQ(CodesOf(s), Fresh());
    // other/x had the same size and time on both sides: a copy that keeps them looks
    // unchanged to a quick comparison; the forced refresh judges everything again.
    Copy(a + "/other/x", b + "/other/x");
    s.modes.Engine().SetReCompare(1);
    s.Run(a, b);
    EXPECT_EQ(CodesOf(s), Fresh());
    // Forced, every side is checked on disk and what vanished is dropped.
    ::unlink((a + "/top").c_str());
    ::unlink((b + "/top").c_str());
    const int remote[3] = {0, 0, 0};
    {
        std::lock_guard<std::recursive_mutex> hold(s.modes.Engine().TreeLock());
        s.modes.Engine().List().UpdateResultList(s.modes.Engine().GetRootItem(), true, 0, 1,
                                                 remote);
    }
    EXPECT_EQ(RowNamed(s.modes.Engine().GetRootItem()->files, "top"), nullptr);
}

} // namespace
