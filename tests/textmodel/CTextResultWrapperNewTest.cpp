/*
 * Checks a store that keeps its line tables in swap files against one that holds the same pane in
 * memory, on the same bytes. The fixture owns both stores, a fake host and a work folder. A pane
 * is decoded first; counts, block walks and saving then work on it, and tests that look up rows
 * call InstallRows after decoding, so that lines and padding rows can be mapped to each other.
 * Index 0 is a placeholder item, so lines and rows count from 1. The later tests cover decoding
 * that fails or is stopped, texts loaded line by line, and the work files on disk.
 */
#include "textmodel/LargeStoreFixture.h"

#include "support/Utf16Bytes.h"
#include "textmodel/LargeSwapRecord.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// n numbered lines with the given end, some with tabs.
std::string NumberedLines(unsigned n, const std::string& end, bool finalEnd = true)
{
    std::string out;
    for (unsigned k = 1; k <= n; ++k) {
        out += "line " + std::to_string(k) + (k % 7 == 0 ? "\tx\t" : "");
        if (k < n || finalEnd)
            out += end;
    }
    return out;
}

// The bytes are a whole file, with its byte-order mark if it has one; the encoding number is used
// both to decode and to save.
struct DecodeCase
{
    const char* label;
    unsigned encoding;
    std::string bytes;
};

std::vector<DecodeCase> DecodeCases()
{
    const std::string longLine(200 * 1024, 'w');
    // 65535 letters put the CR at offset 65535 and the LF at 65536, so the pair lies across a 64
    // KiB boundary and must still be read as one line end.
    std::string crlfAcrossChunk(65535, 'a');
    crlfAcrossChunk += "\r\nb\r\n";
    // 511 ended lines and the placeholder fill the 512 items of a block, which leaves the empty
    // last line to open the next one. The "nul bytes" case passes its length, 5, because a string
    // built from the bare literal would end at the first NUL.
    return {
        {"empty", 2, ""},
        {"one line no end", 2, "abc"},
        {"final line end", 2, "a\nb\n"},
        {"utf8 bom", 2,
         "\xEF\xBB\xBF"
         "a\r\nb"},
        {"ansi", 0, "caf\xE9\t1\r\nx\r\n"},
        {"mac cr", 3, "a\rb\r\nc"},
        {"utf8 mac", 5,
         "\xEF\xBB\xBF"
         "a\rb\r\nc\r"},
        {"utf16le bom", 1, "\xFF\xFE" + Utf16(U"a\r\n\U0001F600\tb\n", false)},
        {"utf16be", 4, Utf16(U"a\rb\r\nc", true)},
        {"ebcdic", 7, "\xC1\x25\xC2"},
        {"several blocks", 2, NumberedLines(1500, "\n")},
        {"several blocks crlf unterminated", 0, NumberedLines(1100, "\r\n", false)},
        {"exactly one block", 2, NumberedLines(511, "\n")},
        {"long lines", 2, "a\n" + longLine + "\n" + longLine + "x\nb"},
        {"crlf across a chunk", 2, crlfAcrossChunk},
        {"nul bytes", 0, std::string("a\0b\n\0", 5)},
    };
}

class LargeDecodeTest : public ::testing::TestWithParam<DecodeCase>
{
};

} // namespace

TEST_P(LargeDecodeTest, DecodesAndSavesExactlyLikeTheInMemoryStore)
{
    const DecodeCase& c = GetParam();
    LargeStoreFixture store;
    // The in-memory result is the reference for all that follows, so the test ends here if it
    // cannot be had.
    ASSERT_EQ(store.DecodeMemory(0, c.bytes, c.encoding), 0);
    ASSERT_EQ(store.DecodeLarge(0, c.bytes, c.encoding), 0) << c.label;
    EXPECT_EQ(store.large.GetRealCount(0), store.memory.GetRealCount(0));
    EXPECT_EQ(store.LargeLines(0), store.MemoryLines(0)) << c.label;
    EXPECT_EQ(store.large.GetConvertToUTF8(0), 0);
    // The total is that of the input bytes, mark included, not that of the converted text.
    EXPECT_EQ(store.large.GetTotalLength(0), c.bytes.size());

    // The longest line is measured in bytes of the stored text, line end included.
    std::uint64_t longest = 0;
    for (const StoredLine& line : store.MemoryLines(0))
        longest = std::max<std::uint64_t>(longest, line.text.size());
    EXPECT_EQ(store.large.GetMaxLineLength(0, 0), longest);

    // Saving in the encoding of the input must give back each byte, with the mark and mixed line
    // ends as they were.
    EXPECT_EQ(store.SaveLarge(0, static_cast<int>(c.encoding)), c.bytes) << c.label;
    // The saved pane reads the same lines afterwards.
    EXPECT_EQ(store.LargeLines(0), store.MemoryLines(0)) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Inputs, LargeDecodeTest, ::testing::ValuesIn(DecodeCases()));

TEST(LargeStore, RecordsAreTwentyLittleEndianBytesAndKeepEveryItemValue)
{
    LargeLineItem item;
    item.type = 1;
    item.symbol = 'c';
    // Only 0x40 is stored: the record's third byte and the unpacked flags are both expected
    // without 0x20.
    item.flags = 0x40 | 0x20;
    item.mark = 1;
    item.length = 0x01020304;
    item.result = 6;
    item.position = 0xFFFFFFFF;
    unsigned char record[zdxSwapRecord::kSize];
    ASSERT_TRUE(zdxSwapRecord::Pack(item, record));
    // Four single bytes come first, then the length 0x01020304 as 4, 3, 2, 1, four zero bytes, the
    // result at offset 12 and the position at offset 16.
    const unsigned char expected[] = {1, 'c', 0x40, 1, 4, 3, 2,    1,    0,    0,
                                      0, 0,   6,    0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    // Comparing as strings of explicit size makes the zero bytes count and also catches a record
    // that is not 20 bytes long.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(record), sizeof record),
              std::string(reinterpret_cast<const char*>(expected), sizeof expected));
    LargeLineItem back;
    zdxSwapRecord::Unpack(record, back);
    EXPECT_EQ(back.length, item.length);
    EXPECT_EQ(back.position, item.position);
    EXPECT_EQ(back.flags, 0x40);

    // The items' fields are as wide as the record's: no value can wrap.
    static_assert(sizeof(item.length) == 4 && sizeof(item.result) == 4 &&
                  sizeof(item.position) == 4);
    // Each 32-bit field in turn is set to its largest value and must survive a round trip.
    std::uint32_t LargeLineItem::*const fields[] = {&LargeLineItem::length, &LargeLineItem::result,
                                                    &LargeLineItem::position};
    for (std::uint32_t LargeLineItem::*field : fields) {
        LargeLineItem widest = item;
        widest.*field = UINT32_MAX;
        ASSERT_TRUE(zdxSwapRecord::Pack(widest, record));
        zdxSwapRecord::Unpack(record, back);
        EXPECT_EQ(back.*field, UINT32_MAX);
    }
}

TEST(LargeStore, WalksBlocksForwardAndBackLikeDirectAccess)
{
    LargeStoreFixture store;
    ASSERT_EQ(store.DecodeLarge(0, NumberedLines(1300, "\n"), 2), 0);
    ASSERT_EQ(store.large.GetRealCount(0), 1301u); // the empty line after the last end
    std::vector<std::string> walked;
    unsigned pos = 0;
    unsigned count = 0;
    for (LineTableItem* item = store.large.GetLineTableNew(0, 0); item;
         item = store.large.GetNextItemNew(0, item, pos, count, 0))
        walked.emplace_back(item->text, item->length);
    // 1301 lines and the placeholder; because of the latter, an index in walked equals the line
    // number.
    ASSERT_EQ(walked.size(), 1302u);
    EXPECT_EQ(walked[0], ""); // the placeholder
    EXPECT_EQ(walked[1], "line 1\n");
    EXPECT_EQ(walked[1300], "line 1300\n");
    // Block by block through next and previous.
    LineTableItem* first = store.large.GetLineTableNew(0, 0);
    ASSERT_TRUE(first);
    first = store.large.GetLineTableNew(0, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(std::string(first->text, first->length), "line 512\n");
    first = store.large.GetLineTableNew(0, 1);
    EXPECT_EQ(std::string(first->text, first->length), "line 1024\n");
    first = store.large.GetLineTableNew(0, 2);
    EXPECT_EQ(std::string(first->text, first->length), "line 512\n");
    const LineTableItem* head = store.large.GetLineDataUsingIndex(0, 0, 0);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->type, 2);
    EXPECT_EQ(head->length, 0u);
    // The last valid index is 1301, the empty line; one further gives null.
    EXPECT_EQ(store.large.GetLineDataUsingIndex(0, 1302, 0), nullptr);
}

TEST(LargeStore, RowsWithPaddingAnswerLookupsAndMaps)
{
    LargeStoreFixture store;
    ASSERT_EQ(store.DecodeLarge(0, NumberedLines(1200, "\n", false), 2), 0);
    // Lines 1 to 1200; a padding row after lines 3 and 700; lines 4 and 5 differ.
    std::vector<unsigned char> types = store.PlainRows(1200, {3, 700});
    types[5] = types[6] = 1;
    ASSERT_EQ(store.large.InstallRows(0, types), 0);
    // 1200 lines and 2 padding rows make 1202 rows; 2 differ, 4 differ or are padding, and the
    // other 1198 match.
    EXPECT_EQ(store.large.GetAllCount(0), 1202u);
    EXPECT_EQ(store.large.GetDiffCount(0), 2u);
    EXPECT_EQ(store.large.GetDiffAndFakeCount(0), 4u);
    EXPECT_EQ(store.large.GetMatchCount(0), 1198u);

    EXPECT_EQ(store.large.GetVirtualLineNum(0, 0, 3, nullptr, nullptr, 0), 3u);
    EXPECT_EQ(store.large.GetVirtualLineNum(0, 0, 4, nullptr, nullptr, 0), 5u);
    EXPECT_EQ(store.large.GetVirtualLineNum(0, 0, 701, nullptr, nullptr, 0), 703u);
    // Row 4 is padding and has no line, which is answered with 0.
    EXPECT_EQ(store.large.GetRealLineNum(0, 4), 0u);
    EXPECT_EQ(store.large.GetRealLineNum(0, 703), 701u);
    // The hint is read and written back: it ends as the row found, positive after the first call
    // and negative after the second, which starts from -1202.
    int hint = 0;
    EXPECT_EQ(store.large.GetVirtualLineNum(0, 0, 1200, nullptr, &hint, 1), 1202u);
    EXPECT_EQ(hint, 1202);
    hint = -1202;
    EXPECT_EQ(store.large.GetVirtualLineNum(0, 0, 2, nullptr, &hint, 0), 2u);
    EXPECT_EQ(hint, -2);

    // By row and by line, across blocks.
    for (unsigned line : {1u, 3u, 4u, 511u, 512u, 700u, 701u, 1200u}) {
        // The third argument says what the number means: 1 for a line, 0 for a row.
        const LineTableItem* byLine = store.large.GetLineDataNew(
            0, static_cast<int>(line), 1, 0, nullptr, nullptr, nullptr, 0, nullptr);
        ASSERT_TRUE(byLine) << line;
        EXPECT_EQ(
            std::string(byLine->text, byLine->length).substr(0, 5 + std::to_string(line).size()),
            "line " + std::to_string(line));
    }
    int isLast = 0;
    unsigned char rowType = 0;
    // A padding row has no item, yet its row kind is still filled in.
    EXPECT_EQ(store.large.GetLineDataNew(0, 4, 0, 0, &rowType, nullptr, nullptr, 0, nullptr),
              nullptr);
    EXPECT_EQ(rowType, 2);
    const LineTableItem* last =
        store.large.GetLineDataNew(0, 1202, 0, 0, nullptr, nullptr, nullptr, 0, &isLast);
    ASSERT_TRUE(last);
    EXPECT_EQ(std::string(last->text, last->length), "line 1200");
    EXPECT_EQ(isLast, 1);
    // A row past the end answers 127, which keeps it apart from the row kinds.
    EXPECT_EQ(store.large.GetDiff(0, 5000, 0, 0), 127);
    EXPECT_EQ(store.large.GetDiff(0, 4, 0, 0), 2); // a padding row answers its row kind
    EXPECT_EQ(store.large.GetTabCount(0, 0, 1), -1);
    EXPECT_EQ(store.large.GetTabCount(0, -3, 1), -1);
    EXPECT_EQ(store.large.GetLength(0, 0, 1), 0u);
    EXPECT_EQ(store.large.GetTabCount(0, 7, 1), 2);
    EXPECT_EQ(store.large.GetLineDataNew(0, 0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr),
              nullptr);

    // Maps: differing and padding rows 4, 5, 6, 702; entry 0 is 0; reads clamp.
    EXPECT_EQ(store.large.GetVirtLineNumByDiffAndFakeNum(0, 0), 0u);
    EXPECT_EQ(store.large.GetVirtLineNumByDiffAndFakeNum(0, 1), 4u);
    EXPECT_EQ(store.large.GetVirtLineNumByDiffAndFakeNum(0, 4), 702u);
    EXPECT_EQ(store.large.GetVirtLineNumByDiffAndFakeNum(0, 99), 702u);
    // The reverse lookups answer one more than the entry: row 5 is entry 2 and gives 3, and row 7
    // is the fourth match and gives 5. That leaves 0 to mean that the row is not in the map.
    EXPECT_EQ(store.large.GetDiffAndFakeNumByVirtLineNum(0, 5), 3u);
    EXPECT_EQ(store.large.GetDiffAndFakeNumByVirtLineNum(0, 7), 0u);
    EXPECT_EQ(store.large.GetVirtLineNumByMatchNum(0, 4), 7u);
    EXPECT_EQ(store.large.GetMatchNumByVirtLineNum(0, 7), 5u);
    EXPECT_EQ(store.large.GetMatchNumByVirtLineNum(0, 4), 0u);

    // Walking the rows block by block with the row hints gives the direct items.
    for (unsigned line = 1; line <= 1200; line += 97) {
        const LineTableItem* item = store.large.GetLineDataUsingIndex(0, line, 0);
        ASSERT_TRUE(item);
        EXPECT_EQ(std::string(item->text, item->length).substr(0, 5 + std::to_string(line).size()),
                  "line " + std::to_string(line));
    }
    for (unsigned line = 1200; line >= 1; line -= 89) {
        const LineTableItem* item = store.large.GetLineDataUsingIndex(0, line, 0);
        ASSERT_TRUE(item);
        EXPECT_EQ(std::string(item->text, item->length).substr(0, 5 + std::to_string(line).size()),
                  "line " + std::to_string(line));
        // The counter is unsigned, so subtracting 89 from a smaller number would wrap to a huge
        // one and the loop condition would hold. The walk comes down to 43 and stops here.
        if (line <= 89)
            break;
    }

    // A block past the last line is empty, not a reload of the first rows.
    EXPECT_EQ(store.large.GetLineDataUsingIndex(0, 1600, 0), nullptr);
    // The index counts lines, not rows: 1201 is past the last line although there are 1202 rows.
    EXPECT_EQ(store.large.GetLineDataUsingIndex(0, 1201, 0), nullptr);

    // While the host reports the tables busy, counts answer 0 and lookups answer null or 0,
    // although the pane is still decoded.
    store.host.tablesBusy = true;
    EXPECT_EQ(store.large.GetAllCount(0), 0u);
    EXPECT_EQ(store.large.GetRealCount(0), 0u);
    EXPECT_EQ(store.large.GetDiffCount(0), 0u);
    EXPECT_EQ(store.large.GetLineDataNew(0, 1, 1, 0, nullptr, nullptr, nullptr, 0, nullptr),
              nullptr);
    EXPECT_EQ(store.large.GetVirtLineNumByDiffAndFakeNum(0, 1), 0u);
}

TEST(LargeStore, FailuresAndStopsLeaveThePaneToDecode)
{
    {
        LargeStoreFixture store;
        // Half a UTF-16 unit follows the mark, so decoding fails. The literal is split because the
        // letter a would otherwise be read as part of the hex escape.
        EXPECT_EQ(store.DecodeLarge(0,
                                    std::string("\xFF\xFE"
                                                "a",
                                                3),
                                    1),
                  -1);
        // 1 means that the pane is still to be decoded; after a successful decode it is 0.
        EXPECT_EQ(store.large.GetConvertToUTF8(0), 1);
        EXPECT_EQ(store.large.GetRealCount(0), 0u);
    }
    {
        LargeStoreFixture store;
        store.host.stopAfterPolls = 1;
        EXPECT_EQ(store.DecodeLarge(0, NumberedLines(30000, "\n"), 2), -1);
        EXPECT_EQ(store.large.GetConvertToUTF8(0), 1);
        EXPECT_EQ(store.large.GetRealCount(0), 0u);
        ASSERT_FALSE(store.host.progress.abortions.empty());
        EXPECT_EQ(store.host.progress.abortions.back(), 5u);
        EXPECT_GE(store.host.stopCleared, 1);
    }
    {
        LargeStoreFixture store;
        EXPECT_EQ(store.large.UTF8_Convertor(0, nullptr, nullptr), -1);
        // Pane 2 is refused even though a file is given.
        EXPECT_EQ(store.large.UTF8_Convertor(2, &store.File(2, "a", 2), nullptr), -1);
    }
}

TEST(LargeStore, ABlockOfLongLinesReadsOnlyTheLinesAskedFor)
{
    // 600 lines of 12 KiB: the first block's texts span 6 MiB.
    std::string bytes;
    // The fill letter changes from line to line, so a text taken from a neighbouring line would
    // show.
    for (unsigned k = 1; k <= 600; ++k)
        bytes += "line " + std::to_string(k) + " " + std::string(12 * 1024, 'a' + k % 26) + "\n";
    LargeStoreFixture store;
    ASSERT_EQ(store.DecodeLarge(0, bytes, 2), 0);
    ASSERT_EQ(store.DecodeMemory(0, bytes, 2), 0);
    // 601 rows: the 600 lines and the empty one after the last line end.
    ASSERT_EQ(store.large.InstallRows(0, store.PlainRows(601)), 0);

    // Row kinds, letters, change records and lengths come from the records alone.
    for (int row = 1; row <= 601; ++row) {
        // The answers are ignored; the calls are made to show that they attach no text, which is
        // checked below.
        store.large.GetDiff(0, row, 0, 0);
        store.large.GetSymb(0, row, 0);
        store.large.GetResultNumber(0, row, 0);
    }
    EXPECT_EQ(store.large.GetLength(0, 40, 0), std::string("line 40 \n").size() + 12 * 1024);
    EXPECT_EQ(store.large.AttachedTextBytes(0), 0u);

    // A line asked for has its text, and keeps it while others of its block are read.
    const LineTableItem* first = store.large.GetLineDataUsingIndex(0, 1, 0);
    ASSERT_TRUE(first && first->text);
    const std::string firstText(first->text, first->length);
    EXPECT_EQ(firstText, bytes.substr(0, bytes.find('\n') + 1));
    const LineTableItem* other = store.large.GetLineDataUsingIndex(0, 300, 0);
    ASSERT_TRUE(other && other->text);
    EXPECT_EQ(std::string(other->text, 9), "line 300 ");
    EXPECT_EQ(std::string(first->text, first->length), firstText);
    // The exact sum proves that no third line's text was loaded along the way.
    EXPECT_EQ(store.large.AttachedTextBytes(0), first->length + other->length);

    // Every line, walked and by index across the blocks, as the in-memory store has it.
    const std::vector<StoredLine> expected = store.MemoryLines(0);
    EXPECT_EQ(store.LargeLines(0), expected);
    std::vector<std::string> walked;
    unsigned pos = 0, count = 0;
    for (LineTableItem* item = store.large.GetLineTableNew(0, 0); item;
         item = store.large.GetNextItemNew(0, item, pos, count, 0))
        walked.emplace_back(item->text ? std::string(item->text, item->length) : "<null>");
    ASSERT_EQ(walked.size(), 602u);
    // The walk includes the placeholder and MemoryLines does not, hence the shift by one.
    for (unsigned k = 1; k <= 601; ++k)
        ASSERT_EQ(walked[k], expected[k - 1].text) << k;
}

TEST(LargeStore, WorkFilesArePrivateAndNothingStaysBehind)
{
    LargeStoreFixture store;
    ASSERT_EQ(store.DecodeLarge(0, NumberedLines(900, "\n"), 2), 0);
    ASSERT_EQ(store.DecodeLarge(1, NumberedLines(800, "\r\n"), 0), 0);
    ASSERT_EQ(store.large.InstallRows(0, store.PlainRows(901)), 0);
    const std::vector<std::string> files = store.WorkFiles();
    EXPECT_EQ(files.size(), 4u + 2u); // a swap file per slot, two converted texts
    for (const std::string& name : files) {
        EXPECT_EQ(name.rfind("ZDX-", 0), 0u) << name;
        struct stat status;
        // lstat does not follow links, so a symbolic link under this name would fail the regular
        // file check.
        ASSERT_EQ(::lstat((store.work + "/" + name).c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0600u) << name;
    }
    // Closing a pane removes its converted text alone; the four swap files stay until
    // DeleteWrapper.
    store.large.CloseFileData(1);
    EXPECT_EQ(store.WorkFiles().size(), 4u + 1u);
    EXPECT_EQ(store.large.GetConvertToUTF8(1), 1);
    store.large.DeleteWrapper();
    EXPECT_TRUE(store.WorkFiles().empty());
    // After DeleteWrapper the wrapper is created anew before the next decode.
    store.large.CreateWrapper(0, 0);
    ASSERT_EQ(store.DecodeLarge(0, "a\n", 2), 0);
    {
        // The second store uses the same host and work folder, and is destroyed at the end of this
        // scope, before the files are counted.
        CTextResultWrapperNew other(&store.host, 0, store.work);
        other.CreateWrapper(0, 0);
    }
    // Only this store's files are left; the other one removed all of its own.
    EXPECT_EQ(store.WorkFiles().size(), 4u + 1u);
}
