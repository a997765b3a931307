// A tar.gz side whose compressed stream was damaged part-way (gzip -t finds the damage,
// GNU tar lists only part of it and fails), beside a folder: the side says it was not
// listed whole, and a file copied into it is refused, so the archive keeps every entry
// it had, its bytes unchanged.
#include "journeys/FolderPaneInput.h"
#include "journeys/ScreenText.h"
#include "platform/Process.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

namespace {

// Of the archive's bytes changed one at a time from the middle on, the first whose change
// both oracles call damage, with GNU tar listing part of the 20 entries; empty if none.
std::string DamagedTarGzCopy(const std::string& whole, const std::string& path)
{
    const std::string bytes = TempDir::ReadFile(whole);
    for (size_t at = bytes.size() / 2; at + 20 < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ 0x10);
        TempDir::WriteFile(path, changed);
        if (ProgramOutput({"gzip", "-t", path}) != "<failed>")
            continue;
        const zdPlatform::ProcessOutput gnu =
            zdPlatform::RunProcess({"/usr/bin/tar", "-tzf", path});
        if (gnu.exitStatus == 2 && gnu.out.size() > 3 && gnu.out.size() < 18)
            return changed;
    }
    return std::string();
}

class DamagedArchive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        folder = desktop.Home() + "/A";
        BuildTree(folder, {TreeFile("new.txt", "a file for the archive\n")});
        const std::string source = desktop.Home() + "/src";
        std::vector<TreeEntry> entries;
        for (int i = 10; i < 30; ++i)
            entries.push_back(TreeFile("f" + std::to_string(i) + ".txt",
                                       "line " + std::to_string(i) + " of the entry\n"));
        BuildTree(source, entries);
        const std::string whole = desktop.Home() + "/whole.tar.gz";
        ASSERT_NE(ProgramOutput({"tar", "-czf", whole, "-C", source, "."}), "<failed>");
        archive = desktop.Home() + "/B.tar.gz";
        archiveBefore = DamagedTarGzCopy(whole, archive);
        ASSERT_FALSE(archiveBefore.empty()) << "no damage both oracles see";
    }

    // The first field of the status bar, where the comparison says how it ended.
    bool WaitForStatus(const std::string& word)
    {
        return DesktopProgram::WaitFor(
            [&] { return ScreenLine(desktop, 205, 798, 205, 22).find(word) != std::string::npos; },
            std::chrono::seconds(40));
    }

    DesktopProgram desktop;
    std::string folder;
    std::string archive;
    std::string archiveBefore;
};

TEST_F(DamagedArchive, IsListedIncompleteAndNothingIsCopiedIntoIt)
{
    ASSERT_TRUE(desktop.Start({folder, archive}));
    ASSERT_TRUE(WaitForStatus("Incomplete")) << ScreenLine(desktop, 205, 798, 205, 22);

    // new.txt is the left pane's last row.
    ChooseRow(desktop, kLeftPaneX, 1, {"End", "alt+Right"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no refusal";
    ASSERT_TRUE(desktop.WaitForDialog("ZandolinX"));
    const std::string said = FrontBoxText(desktop);
    EXPECT_NE(said.find("Side 2 was not listed completely: nothing is copied."), std::string::npos)
        << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the box stays";
    EXPECT_TRUE(TempDir::ReadFile(archive) == archiveBefore) << "the archive was written";
}

} // namespace
