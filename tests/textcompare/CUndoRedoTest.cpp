/*
 * Feeds merge records to an undo store and checks what it keeps, what it writes and what it gives
 * back. A record enters with the text its merge removed; the store moves that text into one
 * temporary file and keeps the byte range, through which the newest record's text is read again.
 * The fake owner holds the store and notes what the store reports to it, while scripted prompts
 * answer the message boxes and must be queued before the call that shows them. Records leave
 * newest first, or pair by pair.
 */
#include "textcompare/CUndoRedo.h"

#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "textcompare/MergeOwnerFake.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Builds a record of one segment. The lines come in by value so that their text can be moved into
// the segment, and no test here looks at the fixed lower and inserted values.
stUndoRedoData Record(unsigned char slot, std::vector<std::string> removed, int row = 0)
{
    stUndoRedoData record;
    record.slot = slot;
    record.row = row;
    stUndoRedoSegment segment;
    segment.lower = 2;
    segment.inserted = 1;
    for (std::string& text : removed)
        segment.removed.push_back({std::move(text), 0, zdxLineFlags::kLF});
    record.segments.push_back(std::move(segment));
    return record;
}

class CUndoRedoTest : public ::testing::Test
{
protected:
    std::string Read(CUndoRedo& store, const stUndoRedoSegment& segment)
    {
        // The range is half open, so its length is end minus start: 14 to 19 gives the 5 bytes of
        // a line such as four and its line end.
        std::string bytes(segment.textEnd - segment.textStart, '\0');
        EXPECT_EQ(1, store.ReadFromUndoFile(segment.textStart, bytes.size(),
                                            reinterpret_cast<unsigned char*>(&bytes[0])));
        return bytes;
    }
    std::string NewestText(CUndoRedo& store)
    {
        // Only the first segment is read, which is enough as Record makes just one; an empty store
        // gives an empty string.
        const stUndoRedoData* newest = store.PeekLastElement();
        return newest ? Read(store, newest->segments.front()) : std::string();
    }

    TempDir dir;
    ScriptedPrompts prompts;
    MergeOwnerFake owner{0, wxString(dir.Path())};
    CUndoRedo& store = owner.undo;
};

TEST_F(CUndoRedoTest, ARecordWithoutRemovedLinesWritesNothing)
{
    stUndoRedoData record = Record(1, {});
    ASSERT_EQ(1, store.AddElement(record));
    const stUndoRedoSegment& kept = store.PeekLastElement()->segments.front();
    EXPECT_EQ(0u, kept.textStart);
    EXPECT_EQ(0u, kept.textEnd);
    EXPECT_TRUE(store.GetUndoFilePath().empty());
    EXPECT_EQ(1, owner.editMarkers);
    EXPECT_EQ(std::vector<int>{1}, owner.undoAvailable);
}

// Removing only empty lines (a file's last line after its final line end) is
// undoable; nothing needs writing.
TEST_F(CUndoRedoTest, EmptyLinesNeedNoText)
{
    stUndoRedoData record = Record(1, {"", ""});
    ASSERT_EQ(1, store.AddElement(record));
    const stUndoRedoSegment& kept = store.PeekLastElement()->segments.front();
    EXPECT_EQ(kept.textStart, kept.textEnd);
    EXPECT_EQ(2u, kept.removed.size());
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(CUndoRedoTest, EveryUndoReadsTheTextOfItsOwnMerge)
{
    stUndoRedoData first = Record(0, {"one\n", "two\n"});
    stUndoRedoData second = Record(3, {"three\n"});
    ASSERT_EQ(1, store.AddElement(first));
    ASSERT_EQ(1, store.AddElement(second));
    EXPECT_EQ(std::vector<int>({1, 2}), owner.undoAvailable);

    stUndoRedoData taken;
    EXPECT_EQ("three\n", NewestText(store));
    ASSERT_EQ(1, store.ExtractLastElement(taken));
    stUndoRedoData third = Record(1, {"four\n"});
    ASSERT_EQ(1, store.AddElement(third));
    // The first merge takes bytes 0 to 8 and the second 8 to 14. Taking the second out does not
    // shorten the file, so the next text starts at 14.
    EXPECT_EQ(14u, store.PeekLastElement()->segments.front().textStart); // appended
    EXPECT_EQ("four\n", NewestText(store));
    ASSERT_EQ(1, store.ExtractLastElement(taken));
    EXPECT_EQ("one\ntwo\n", NewestText(store));
    // The record keeps what the replay needs without the file.
    EXPECT_EQ(4u, store.PeekLastElement()->segments.front().removed[1].length);
    EXPECT_TRUE(store.PeekLastElement()->segments.front().removed[1].text.empty());
}

TEST_F(CUndoRedoTest, APairsRecordsCanBeDroppedAndTheOthersStillReadTheirText)
{
    stUndoRedoData a = Record(0, {"a\n"});
    stUndoRedoData b = Record(2, {"bb\n"});
    stUndoRedoData c = Record(1, {"ccc\n"});
    store.AddElement(a);
    store.AddElement(b);
    store.AddElement(c);
    // Pair 1 covers slots 0 and 1, so a and c go and the record of slot 2 stays.
    store.DeleteUndoRedoPair(1);
    EXPECT_EQ(1, store.Count());
    EXPECT_EQ(0, store.IsMerged(1));
    EXPECT_EQ(1, store.IsMerged(2));
    stUndoRedoData d = Record(3, {"dddd\n"});
    store.AddElement(d);
    // Dropped text stays in the file: 2 + 3 + 4 bytes are taken, so the new text starts at 9 and
    // the range of bb, 2 to 5, still holds.
    EXPECT_EQ(9u, store.PeekLastElement()->segments.front().textStart);
    EXPECT_EQ("dddd\n", NewestText(store));
    stUndoRedoData taken;
    store.ExtractLastElement(taken);
    EXPECT_EQ("bb\n", NewestText(store));
}

TEST_F(CUndoRedoTest, TheFileGoesWithTheLastRecordAndANewOneStartsAtZero)
{
    stUndoRedoData a = Record(0, {"a\n"});
    store.AddElement(a);
    const wxString first = store.GetUndoFilePath();
    ASSERT_TRUE(TempDir::Exists(first.ToStdString()));
    struct stat status;
    ASSERT_EQ(0, ::stat(first.fn_str(), &status));
    EXPECT_EQ(0600u, status.st_mode & 0777);
    stUndoRedoData taken;
    store.ExtractLastElement(taken);
    EXPECT_FALSE(TempDir::Exists(first.ToStdString()));

    stUndoRedoData b = Record(0, {"b\n"});
    store.AddElement(b);
    // The old file ended at 2; with a new file the count begins again.
    EXPECT_EQ(0u, store.PeekLastElement()->segments.front().textStart);
    EXPECT_EQ("b\n", NewestText(store));
    EXPECT_EQ(1, store.DeleteUndoRedo());
    EXPECT_FALSE(TempDir::Exists(store.GetUndoFilePath().ToStdString()));
    EXPECT_EQ(0, store.DeleteUndoRedo());
}

TEST_F(CUndoRedoTest, EmptyStoreAnswers)
{
    // Without records the answer is 7; with one it is the slot of the record, 2 further down.
    EXPECT_EQ(7, store.GetFrame());
    EXPECT_EQ(0, store.IsMerged(3));
    EXPECT_EQ(nullptr, store.PeekLastElement());
    stUndoRedoData taken;
    EXPECT_EQ(0, store.ExtractLastElement(taken));
    stUndoRedoData a = Record(2, {"a\n"});
    store.AddElement(a);
    store.DeleteUndoRedoPair(0);
    EXPECT_EQ(1, store.Count());
    EXPECT_EQ(2, store.GetFrame());
}

struct Refusal
{
    const char* name;
    std::vector<std::string> removed;
    bool failTempFiles;
    bool allHere;
    std::vector<wxString> messages;
};

class CUndoRedoRefusal : public CUndoRedoTest, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(CUndoRedoRefusal, RefusesTheRecordAndKeepsTheStore)
{
    const Refusal& c = GetParam();
    stUndoRedoData kept = Record(0, {"kept\n"});
    store.AddElement(kept);
    owner.failTempFiles = c.failTempFiles;
    owner.allHere = c.allHere;
    if (c.failTempFiles)
        store.DeleteUndoRedo(); // the next text needs a new file
    for (std::size_t i = 0; i < c.messages.size(); ++i)
        prompts.AnswerBox(4);
    stUndoRedoData record = Record(1, c.removed);
    EXPECT_EQ(0, store.AddElement(record));
    ASSERT_EQ(c.messages.size(), prompts.boxes.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i)
        EXPECT_EQ(c.messages[i], prompts.boxes[i].text);
    // Deleting the store took the first record along in the temporary file case, so only the other
    // case still has one to count and read.
    EXPECT_EQ(c.failTempFiles ? 0 : 1, store.Count());
    if (!c.failTempFiles) {
        EXPECT_EQ("kept\n", NewestText(store));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CUndoRedoRefusal,
    ::testing::Values(
        Refusal{"NoTempFile",
                {"x\n"},
                true,
                true,
                {wxS("Cannot create temporary file"), wxS("Error while writing to disk")}},
        Refusal{"ViewMissing", {"x\n"}, false, false, {wxS("Error while writing to disk")}}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// A text that could be written only in part refuses the record instead of
// keeping one whose undo would put back the wrong lines.
TEST_F(CUndoRedoTest, APartlyWrittenTextRefusesTheRecord)
{
    prompts.AnswerBox(4);
    stUndoRedoData record = Record(1, {"12345678\n", "abcdefgh\n"});
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error the store can see.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &old));
    rlimit small = old;
    // The two lines need 9 + 9 = 18 bytes, so the file has room for the first and only 3 bytes of
    // the second. Only the soft limit drops, which lets the process raise it again.
    small.rlim_cur = 12;
    ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &small));
    // The result is held until the limit is back, as a failed expectation may itself write to a
    // file.
    const int added = store.AddElement(record);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(0, added);
    EXPECT_EQ(0, store.Count());
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ(wxS("Error while writing to disk"), prompts.boxes[0].text);
}

TEST_F(CUndoRedoTest, WithoutSessionNothingIsStored)
{
    owner.session = false;
    stUndoRedoData record = Record(0, {"a\n"});
    EXPECT_EQ(0, store.AddElement(record));
    // The refusal comes without the owner hearing of an edit.
    EXPECT_EQ(0, owner.editMarkers);
}

} // namespace
