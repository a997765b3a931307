// Unpacking and repacking a tar archive with a large member tell their progress in
// bytes between blocks, and a progress that answers false stops the work there: the
// unpack leaves no part of the member, the repack leaves the archive byte for byte
// with nothing beside it.
#include "ArchiveTestTools.h"

#include "ArchivesModule/zdxTarUntar.h"
#include "Config/NativePath.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace archive_test;

namespace {

constexpr std::uint64_t kBig = 24u << 20;

class ArchiveProgress : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(m_dir.File("src"));
        std::string data(kBig, '\0');
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<char>('a' + (i * 7919) % 26);
        TempDir::WriteFile(m_dir.File("src/big.bin"), data);
        TempDir::WriteFile(m_dir.File("src/small.txt"), "small\n");
        ASSERT_TRUE(RunOk({"tar", "-czf", m_archive, "big.bin", "small.txt"}, m_dir.File("src")));
    }
    std::string Folder(const std::string& name)
    {
        fs::create_directories(m_dir.File(name));
        return m_dir.File(name);
    }
    // Records what it is told; false once stopAfter bytes are passed (0: never).
    zdxTarUntar::ByteProgress Recorder(std::uint64_t stopAfter)
    {
        return [this, stopAfter](std::uint64_t done) {
            m_told.push_back(done);
            return stopAfter == 0 || done < stopAfter;
        };
    }
    void ExpectRising(std::uint64_t atMost)
    {
        ASSERT_GT(m_told.size(), 2u);
        for (std::size_t i = 1; i < m_told.size(); ++i)
            EXPECT_LE(m_told[i - 1], m_told[i]);
        EXPECT_LE(m_told.back(), atMost);
    }
    bool Repack(zdxTarUntar& tar, const std::string& staging)
    {
        zdxList<stMergeOperations> none;
        return tar.UpdateTarArchive(FromNative(staging), FromNative(m_archive), wxString(), 0, 4,
                                    none, false, false, wxString());
    }

    TempDir m_dir;
    std::string m_archive = m_dir.File("big.tar.gz");
    std::vector<std::uint64_t> m_told;
};

TEST_F(ArchiveProgress, AnUnpackTellsItsBytesToTheEnd)
{
    const std::string out = Folder("out");
    zdxTarUntar tar(1, false);
    tar.SetProgress(Recorder(0));
    wxString folder = FromNative(out);
    ASSERT_TRUE(tar.UnPack(FromNative(m_archive), wxString(), &folder, 0, wxString()));
    ExpectRising(kBig + 6);
    EXPECT_EQ(m_told.back(), kBig + 6);
    RunOk({"cmp", out + "/big.bin", m_dir.File("src/big.bin")});
}

TEST_F(ArchiveProgress, AStoppedUnpackLeavesNoPartOfTheMember)
{
    const std::string out = Folder("out");
    zdxTarUntar tar(1, false);
    tar.SetProgress(Recorder(kBig / 4));
    wxString folder = FromNative(out);
    EXPECT_FALSE(tar.UnPack(FromNative(m_archive), wxString(), &folder, 0, wxString()));
    ExpectRising(kBig / 2);
    ASSERT_FALSE(tar.Problems().empty());
    EXPECT_NE(tar.Problems().Last().Find("Stopped."), wxNOT_FOUND) << tar.Problems().Last();
    EXPECT_TRUE(fs::is_empty(out));
}

TEST_F(ArchiveProgress, ARepackTellsItsBytesAndAStopLeavesTheArchiveAsItWas)
{
    const std::string staging = Folder("staging");
    TempDir::WriteFile(staging + "/new.txt", "new\n");
    const std::string before = TempDir::ReadFile(m_archive);
    const std::set<std::string> names = TempDir::Names(m_dir.Path());
    {
        zdxTarUntar tar(1, false);
        tar.SetProgress(Recorder(kBig / 4));
        EXPECT_FALSE(Repack(tar, staging));
        ExpectRising(kBig / 2);
        ASSERT_FALSE(tar.Problems().empty());
        EXPECT_NE(tar.Problems().Last().Find("Stopped."), wxNOT_FOUND) << tar.Problems().Last();
    }
    EXPECT_EQ(TempDir::ReadFile(m_archive), before);
    EXPECT_EQ(TempDir::Names(m_dir.Path()), names);
    EXPECT_EQ(TempDir::ReadFile(staging + "/new.txt"), "new\n");

    m_told.clear();
    zdxTarUntar tar(1, false);
    tar.SetProgress(Recorder(0));
    ASSERT_TRUE(Repack(tar, staging));
    ExpectRising(kBig + 6 + 4);
    EXPECT_EQ(m_told.back(), kBig + 6 + 4);
    EXPECT_EQ(ProgramOutput({"tar", "-tzf", m_archive}), "big.bin\nsmall.txt\nnew.txt\n");
}

} // namespace
