// The memory-mode decision's line counts: files counted ahead on threads of their own
// give the counts the file gives alone, and a stop while one is counted ahead reaches
// the decision, which counts that file again.
#include "textcompare/PaneLineCount.h"

#include "support/TempDir.h"
#include "textcompare/StopCheckProgress.h"
#include "textmodel/CTextFile.h"
#include "textmodel/TextHostFake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// CountedLines of count characters and one more, so the counts cross the reads' seams;
// unterminated when asked.
std::string CountedLines(int count, bool terminated)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(static_cast<std::size_t>(i % 97), 'x') + "\n";
    if (!terminated)
        text += "last";
    return text;
}

unsigned Expected(const std::string& text)
{
    const auto feeds = static_cast<unsigned>(std::count(text.begin(), text.end(), '\n'));
    return feeds + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

class PaneLineCountTest : public ::testing::Test
{
protected:
    CTextFile& File(const std::string& name, const std::string& text)
    {
        const std::string path = dir.File(name);
        TempDir::WriteFile(path, text);
        files.push_back(
            std::make_unique<CTextFile>(&host, 1, wxString::FromUTF8(path).wc_str(), 1));
        return *files.back();
    }

    TempDir dir;
    FakeTextHost host;
    std::vector<std::unique_ptr<CTextFile>> files;
};

TEST_F(PaneLineCountTest, CountsAheadGiveTheFilesOwnCounts)
{
    const std::string texts[] = {CountedLines(60000, true), CountedLines(45000, false),
                                 CountedLines(1, true)};
    std::vector<std::unique_ptr<PaneLineCount>> counts;
    for (int i = 0; i < 3; ++i) {
        counts.push_back(std::make_unique<PaneLineCount>(
            File("pane" + std::to_string(i) + ".txt", texts[i]), host));
        if (i > 0)
            counts.back()->CountAhead();
    }
    for (int i = 0; i < 3; ++i) {
        int aborted = 0;
        EXPECT_EQ(counts[i]->GetReadLinesCount(nullptr, &aborted), Expected(texts[i])) << i;
        EXPECT_EQ(aborted, 0);
    }
}

// The count ahead stops at its first look; the decision's own count then stops as its
// progress says, or counts the whole file when the session goes on.
TEST_F(PaneLineCountTest, AStopWhileCountingAheadReachesTheDecision)
{
    const std::string text = CountedLines(50000, true);
    for (const bool stopped : {true, false}) {
        host.stopAfterPolls = 0;
        host.polls = 0;
        PaneLineCount count(File(stopped ? "stopped.txt" : "resumed.txt", text), host);
        count.CountAhead();
        StopCheckProgress progress(host);
        int aborted = 0;
        const std::uint32_t lines =
            count.GetReadLinesCount(stopped ? &progress : nullptr, &aborted);
        EXPECT_EQ(lines, stopped ? 0u : Expected(text)) << stopped;
        EXPECT_EQ(aborted, stopped ? 1 : 0) << stopped;
        EXPECT_GE(host.polls, 1) << "the count ahead looked at the stop";
    }
}

// The decision takes the size for proof of the most lines a count can find: it is the
// file's size now, not the one it was opened with.
TEST_F(PaneLineCountTest, ReportsTheSizeTheCountWouldRead)
{
    CTextFile& file = File("grown.txt", CountedLines(10, true));
    ASSERT_NE(file.Open(nullptr), 0);
    const std::string grown = CountedLines(3000, false);
    TempDir::WriteFile(dir.File("grown.txt"), grown);
    PaneLineCount count(file, host);
    EXPECT_EQ(count.GetFileSize(), grown.size());
}

} // namespace
