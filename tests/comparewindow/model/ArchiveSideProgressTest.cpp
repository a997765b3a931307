// Unpacking an entry of an archive side and repacking the side show the session's
// progress in bytes, and its Stop ends them: the stopped unpack leaves no part of the
// entry; the stopped repack leaves the archive byte for byte, drops the copies that were
// to go into it (the side then reads as the archive holds it) and keeps the edits of
// unpacked entries for another pass.
#include "comparewindow/model/ArchiveSidesFixture.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

constexpr uint64_t kBig = 24u << 20;

// The session's progress as the window gives it: stopped once stopAt bytes are passed.
class StoppingProgress : public zdxProgressReporter
{
public:
    StoppingProgress(std::vector<uint64_t>& told, uint64_t& total, uint64_t stopAt)
        : m_told(told), m_total(total), m_stopAt(stopAt)
    {
    }
    void SetInitData(std::uint64_t total, const wxString&, int, bool) override { m_total = total; }
    void SetInitDataReqursive(const wxString&, int, int, int, bool) override {}
    bool setIncrement(std::uint64_t current) override
    {
        m_told.push_back(current);
        return m_stopAt == 0 || current < m_stopAt;
    }
    void SetComplete(unsigned) override {}
    void SetAborted(unsigned) override {}

private:
    std::vector<uint64_t>& m_told;
    uint64_t& m_total;
    uint64_t m_stopAt;
};

class ArchiveSideProgress : public ArchiveSides
{
protected:
    void SetUp() override
    {
        ArchiveSides::SetUp();
        std::string data(kBig, '\0');
        for (size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<char>('a' + (i * 7919) % 26);
        BuildTree(source, {TreeFile("big.bin", data), TreeFile("small.txt", "small\n")});
        Pack(source, archive);
        sides.SetSide(1, GetParam().type, PathText(archive));
    }
    void StopAt(uint64_t bytes)
    {
        told.clear();
        sides.SetProgress(
            [this, bytes]() { return std::make_unique<StoppingProgress>(told, total, bytes); });
    }
    std::string source = dir.File("source");
    std::string archive = Archive("pack");
    std::vector<uint64_t> told;
    uint64_t total = 0;
};

TEST_P(ArchiveSideProgress, AnUnpackShowsItsBytesAndItsStopLeavesNoPartOfTheEntry)
{
    StopAt(kBig / 4);
    wxString path, why;
    EXPECT_EQ(sides.PrepareForChangingArchive(1, "big.bin", path, PathText(archive) + "/", 0,
                                              nullptr, &why),
              0);
    EXPECT_NE(why.Find("Stopped."), wxNOT_FOUND) << why;
    EXPECT_EQ(total, kBig);
    ASSERT_FALSE(told.empty());
    EXPECT_LT(told.back(), kBig / 2);
    EXPECT_EQ(Paths(NativeBytes(sides.UnpackFolder(1).ToStdWstring())), "\n");

    StopAt(0);
    ASSERT_EQ(sides.PrepareForChangingArchive(1, "big.bin", path, PathText(archive) + "/", 0,
                                              nullptr, &why),
              1)
        << why;
    EXPECT_EQ(told.back(), kBig);
    RunOk({"/usr/bin/cmp", NativeBytes(path.ToStdWstring()), source + "/big.bin"});
}

TEST_P(ArchiveSideProgress, ARepackShowsItsBytesAndItsStopLeavesTheArchiveAndDropsTheCopies)
{
    wxString path;
    ASSERT_EQ(
        sides.PrepareForChangingArchive(1, "new.txt", path, PathText(archive) + "/", 1, nullptr),
        1);
    TempDir::WriteFile(NativeBytes(path.ToStdWstring()), "new\n");
    // small.txt is copied over, as a copy replaces an entry.
    wxString small;
    ASSERT_EQ(
        sides.PrepareForChangingArchive(1, "small.txt", small, PathText(archive) + "/", 1, nullptr),
        1);
    TempDir::WriteFile(NativeBytes(small.ToStdWstring()), "copied over\n");
    sides.MarkChanged(1);
    const std::string before = TempDir::ReadFile(archive);
    const std::set<std::string> names = TempDir::Names(dir.Path());
    StopAt(kBig / 4);
    wxString failures;
    EXPECT_FALSE(sides.AddToArchive(failures));
    EXPECT_NE(failures.Find("Packing " + PathText(archive) + " was stopped"), wxNOT_FOUND)
        << failures;
    EXPECT_TRUE(sides.RepackStopped());
    EXPECT_EQ(sides.TakeStopNote(),
              "Stopped: " + PathText(archive).AfterLast('/') + " was not written");
    EXPECT_EQ(sides.TakeStopNote(), "");
    EXPECT_GE(total, kBig + 4);
    ASSERT_FALSE(told.empty());
    EXPECT_LT(told.back(), kBig / 2);
    EXPECT_EQ(TempDir::ReadFile(archive), before);
    EXPECT_EQ(TempDir::Names(dir.Path()), names);
    EXPECT_FALSE(TempDir::Exists(NativeBytes(path.ToStdWstring())));
    // Opened now, the entry is the archive's.
    ASSERT_EQ(
        sides.PrepareForChangingArchive(1, "small.txt", small, PathText(archive) + "/", 0, nullptr),
        1);
    EXPECT_EQ(TempDir::ReadFile(NativeBytes(small.ToStdWstring())), "small\n");

    // Nothing is left to write; an edit of an opened entry is, also after a stop.
    StopAt(0);
    failures.clear();
    ASSERT_TRUE(sides.AddToArchive(failures)) << failures;
    EXPECT_EQ(TempDir::ReadFile(archive), before);
    ASSERT_EQ(
        sides.PrepareForChangingArchive(1, "small.txt", small, PathText(archive) + "/", 0, nullptr),
        1);
    TempDir::WriteFile(NativeBytes(small.ToStdWstring()), "edited\n");
    StopAt(kBig / 4);
    EXPECT_FALSE(sides.AddToArchive(failures));
    EXPECT_EQ(TempDir::ReadFile(archive), before);
    EXPECT_EQ(TempDir::ReadFile(NativeBytes(small.ToStdWstring())), "edited\n");
    StopAt(0);
    failures.clear();
    ASSERT_TRUE(sides.AddToArchive(failures)) << failures;
    EXPECT_EQ(Listing(archive), "big.bin\nsmall.txt\n");
    EXPECT_EQ(ProgramOutput({"bsdtar", "-xOf", archive, "small.txt"}), "edited\n");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArchiveSideProgress, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
