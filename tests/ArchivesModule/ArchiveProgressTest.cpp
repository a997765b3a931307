// Unpacking and repacking a tar or zip archive with a large member tell their progress in
// bytes between blocks, and a progress that answers false stops the work there: the
// unpack leaves no part of the member, the repack leaves the archive byte for byte
// with nothing beside it.
#include "ArchiveTestTools.h"

#include "ArchivesModule/CUnzipZip.h"
#include "ArchivesModule/zdxTarUntar.h"
#include "Config/NativePath.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace archive_test;

namespace {

// This is 24 MiB, 25,165,824 bytes. The stopping tests ask for a stop at a quarter (6 MiB) and
// accept reports up to half (12 MiB), so the block that crosses the limit may overshoot it without
// failing the test.
constexpr std::uint64_t kBig = 24u << 20;

// One processor of either kind, as the compare window drives it.
class Processor
{
public:
    explicit Processor(bool zip) : m_zip(zip) {}
    // Both processors get the callback whatever the kind, so a caller need not know which one will
    // do the work.
    void SetProgress(ByteProgress progress)
    {
        m_tar.SetProgress(progress);
        m_unzip.SetProgress(progress);
    }
    // The two unpack calls take their first strings in a different order: the zip one takes an
    // empty string and then the archive, the tar one the archive first.
    bool Unpack(const std::string& archive, const std::string& out)
    {
        wxString folder = FromNative(out);
        return m_zip ? m_unzip.Unzip(wxString(), FromNative(archive), &folder, 0, wxString())
                     : m_tar.UnPack(FromNative(archive), wxString(), &folder, 0, wxString());
    }
    bool Repack(const std::string& archive, const std::string& staging)
    {
        // An empty operation list means that nothing is deleted, so any change to the archive
        // comes from the staging folder.
        zdxList<stMergeOperations> none;
        const wxString folder = FromNative(staging);
        return m_zip ? m_unzip.UpdateZip(folder, FromNative(archive), folder + "/", wxString(), 0,
                                         4, none, false)
                     : m_tar.UpdateTarArchive(folder, FromNative(archive), wxString(), 0, 4, none,
                                              false, false, wxString());
    }
    wxString LastProblem() const
    {
        // Last() needs a non-empty array, so a run without problems answers an empty string
        // instead.
        const wxArrayString& problems = m_zip ? m_unzip.Problems() : m_tar.Problems();
        return problems.empty() ? wxString() : problems.Last();
    }

private:
    bool m_zip;
    zdxTarUntar m_tar{1, false};
    CUnzipZip m_unzip{1, false};
};

// The parameter picks the kind: true for zip, false for a gzipped tar. SetUp, the archive name and
// Processor all follow it.
class ArchiveProgress : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        fs::create_directories(m_dir.File("src"));
        std::string data(kBig, '\0');
        // 7919 leaves 15 when divided by 26, so the letters step by 15 and run a, p, e, t and so
        // on, repeating after 26 bytes.
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<char>('a' + (i * 7919) % 26);
        TempDir::WriteFile(m_dir.File("src/big.bin"), data);
        TempDir::WriteFile(m_dir.File("src/small.txt"), "small\n");
        // The tools run inside src so that members get bare names. big.bin is named first, which
        // puts a stop at a quarter of its size inside it and before small.txt.
        if (GetParam())
            ASSERT_TRUE(RunOk({"zip", "-q", m_archive, "big.bin", "small.txt"}, m_dir.File("src")));
        else
            ASSERT_TRUE(
                RunOk({"tar", "-czf", m_archive, "big.bin", "small.txt"}, m_dir.File("src")));
    }
    std::string Folder(const std::string& name)
    {
        fs::create_directories(m_dir.File(name));
        return m_dir.File(name);
    }
    // Records what it is told; false once stopAfter bytes are passed (0: never).
    ByteProgress Recorder(std::uint64_t stopAfter)
    {
        // The figure is recorded before the answer is given, so a stopped run ends with the report
        // that reached the limit. The lambda writes into the fixture, which must outlive the
        // processor holding it.
        return [this, stopAfter](std::uint64_t done) {
            m_told.push_back(done);
            return stopAfter == 0 || done < stopAfter;
        };
    }
    void ExpectRising(std::uint64_t atMost)
    {
        // At least three reports are needed to show progress during the work. Equal neighbours
        // pass, a falling figure does not.
        ASSERT_GT(m_told.size(), 2u);
        for (std::size_t i = 1; i < m_told.size(); ++i)
            EXPECT_LE(m_told[i - 1], m_told[i]);
        EXPECT_LE(m_told.back(), atMost);
    }
    std::string Listing()
    {
        return GetParam() ? ProgramOutput({"unzip", "-Z1", m_archive})
                          : ProgramOutput({"tar", "-tzf", m_archive});
    }

    TempDir m_dir;
    // The initializer uses m_dir, so this member must stay declared after it.
    std::string m_archive = m_dir.File(GetParam() ? "big.zip" : "big.tar.gz");
    std::vector<std::uint64_t> m_told;
};

TEST_P(ArchiveProgress, AnUnpackTellsItsBytesToTheEnd)
{
    const std::string out = Folder("out");
    Processor processor(GetParam());
    processor.SetProgress(Recorder(0));
    ASSERT_TRUE(processor.Unpack(m_archive, out)) << processor.LastProblem();
    // The 6 is the length of small.txt, so the count runs across both members to 25,165,830.
    ExpectRising(kBig + 6);
    EXPECT_EQ(m_told.back(), kBig + 6);
    RunOk({"cmp", out + "/big.bin", m_dir.File("src/big.bin")});
}

TEST_P(ArchiveProgress, AStoppedUnpackLeavesNoPartOfTheMember)
{
    const std::string out = Folder("out");
    Processor processor(GetParam());
    processor.SetProgress(Recorder(kBig / 4));
    EXPECT_FALSE(processor.Unpack(m_archive, out));
    ExpectRising(kBig / 2);
    EXPECT_NE(processor.LastProblem().Find("Stopped."), wxNOT_FOUND) << processor.LastProblem();
    // An empty folder also shows that small.txt, which follows the stopped member, was not
    // unpacked.
    EXPECT_TRUE(fs::is_empty(out));
}

TEST_P(ArchiveProgress, ARepackTellsItsBytesAndAStopLeavesTheArchiveAsItWas)
{
    const std::string staging = Folder("staging");
    TempDir::WriteFile(staging + "/new.txt", "new\n");
    const std::string before = TempDir::ReadFile(m_archive);
    // The names are taken after the staging folder is made, so it belongs to both sets and only a
    // file left by the repack would make them differ.
    const std::set<std::string> names = TempDir::Names(m_dir.Path());
    {
        // The inner block destroys the stopped processor before the archive and its folder are
        // compared.
        Processor processor(GetParam());
        processor.SetProgress(Recorder(kBig / 4));
        EXPECT_FALSE(processor.Repack(m_archive, staging));
        ExpectRising(kBig / 2);
        EXPECT_NE(processor.LastProblem().Find("Stopped."), wxNOT_FOUND) << processor.LastProblem();
    }
    EXPECT_EQ(TempDir::ReadFile(m_archive), before);
    EXPECT_EQ(TempDir::Names(m_dir.Path()), names);
    EXPECT_EQ(TempDir::ReadFile(staging + "/new.txt"), "new\n");

    // Without this the second run's small first figures would follow the first run's large ones
    // and fail the rising check.
    m_told.clear();
    Processor processor(GetParam());
    processor.SetProgress(Recorder(0));
    ASSERT_TRUE(processor.Repack(m_archive, staging)) << processor.LastProblem();
    // The kept members count 24 MiB and 6 bytes, and new.txt adds 4.
    ExpectRising(kBig + 6 + 4);
    EXPECT_EQ(Listing(), "big.bin\nsmall.txt\nnew.txt\n");
}

INSTANTIATE_TEST_SUITE_P(TarAndZip, ArchiveProgress, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Zip" : "Tar"); });

} // namespace
