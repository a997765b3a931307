// The text view's access layer over both line stores: its guards, the engine chooser,
// the row and line queries (the large store answering exactly as the in-memory one),
// the wrapped-lines view, edited lines and the line-end default.
#include "textaccess/CMainTextWrapper.h"

#include "encoding/TextEncodings.h"
#include "services/zdxResult.h"
#include "support/Iconv.h"
#include "support/TempDir.h"
#include "textaccess/CHighlightResult.h"
#include "textaccess/CHighlightTables.h"
#include "textaccess/TextAccessHostFake.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextFile.h"
#include "textmodel/CTextResultWrapperNew.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A change block by value, without its links, so that the lists of two windows can be compared as
// plain vectors.
struct Block
{
    char kind;
    std::int64_t first0, last0, first1, last1;
    bool operator==(const Block& o) const
    {
        return std::tie(kind, first0, last0, first1, last1) ==
               std::tie(o.kind, o.first0, o.last0, o.first1, o.last1);
    }
};

// GoogleTest uses this to print the blocks when a comparison of them fails.
std::ostream& operator<<(std::ostream& out, const Block& b)
{
    return out << b.kind << ' ' << b.first0 << '-' << b.last0 << ' ' << b.first1 << '-' << b.last1;
}

// A null list and a list without records both give an empty vector.
std::vector<Block> Blocks(const zdxResult* list)
{
    std::vector<Block> blocks;
    for (const change_info* c = list ? list->GetList(0) : nullptr; c; c = c->m_next)
        blocks.push_back({c->m_kind, c->m_first0, c->m_last0, c->m_first1, c->m_last1});
    return blocks;
}

// Everything the panes read of one row.
struct Row
{
    int real;
    int type;
    int letter;
    std::string text;
    int length;
    int tabs;
    int match;
    int diff;
    int result;
    bool operator==(const Row& o) const
    {
        // A field added to Row has to go into both ties, or a difference in it passes unnoticed.
        return std::tie(real, type, letter, text, length, tabs, match, diff, result) ==
               std::tie(o.real, o.type, o.letter, o.text, o.length, o.tabs, o.match, o.diff,
                        o.result);
    }
};

// Prints at most 40 characters of the text, as some cases have lines of 200 KB; operator== still
// compares the whole text.
std::ostream& operator<<(std::ostream& out, const Row& r)
{
    return out << "real " << r.real << " type " << r.type << " letter " << r.letter << " \""
               << r.text.substr(0, 40) << "\" len " << r.length << " tabs " << r.tabs << " match "
               << r.match << " diff " << r.diff << " result " << r.result;
}

// What the view reads of a slot: counts, rows, maps and the row of each real line.
struct SlotView
{
    // In the order all, real, diff, diff and fake, match, as ViewOf fills it.
    std::vector<int> counts;
    std::vector<Row> rows;
    std::vector<int> matchRows;
    std::vector<int> diffRows;
    std::vector<int> rowOfLine;
};

// Collects all answers for a slot through the public queries, so two stores can be compared
// without looking inside them. Rows and lines count from 1; the last argument 0 of the text
// queries says that the number is a row, where LineText passes 1 for a real line.
SlotView ViewOf(CMainTextWrapper& w, unsigned char slot)
{
    SlotView view;
    view.counts = {w.GetAllCount(slot), w.GetRealCount(slot), w.GetDiffCount(slot),
                   w.GetDiffAndFakeCount(slot), w.GetMatchCount(slot)};
    for (int r = 1; r <= w.GetAllCount(slot); ++r) {
        const char* text = w.GetLine(slot, r, 0);
        const int length = w.GetLength(slot, r, 0);
        // The braces evaluate from left to right, so the text is copied into its string before
        // GetTabCount and the queries after it run.
        view.rows.push_back(
            {w.GetRealLineNum(slot, r), w.GetDiff(slot, r, 0), w.GetSymb(slot, r, 0),
             text ? std::string(text, static_cast<std::size_t>(length)) : std::string("<none>"),
             length, w.GetTabCount(slot, r, 0), w.GetMatchNumByVirtLineNum(slot, r),
             w.GetDiffAndFakeNumByVirtLineNum(slot, r), w.GetResultNumber(slot, r, 0)});
    }
    // Goes one past the count, so the answer for a number that doesn't exist is compared too; the
    // match loop below does the same.
    for (int n = 1; n <= w.GetDiffAndFakeCount(slot) + 1; ++n)
        view.diffRows.push_back(w.GetVirtLineNumByDiffAndFakeNum(slot, n));
    for (int n = 1; n <= w.GetMatchCount(slot) + 1; ++n)
        view.matchRows.push_back(w.GetVirtLineNumByMatchNum(slot, n));
    for (int line = 1; line <= w.GetRealCount(slot); ++line)
        view.rowOfLine.push_back(w.GetVirtualLineNum(slot, line));
    return view;
}

// The size is asserted before the loop because both vectors are read with one index. An ASSERT
// leaves only this function: a differing row ends the check of this slot with a single message,
// and the caller goes on with its next slot.
void ExpectSameView(const SlotView& expected, const SlotView& actual, const std::string& label)
{
    EXPECT_EQ(expected.counts, actual.counts) << label;
    ASSERT_EQ(expected.rows.size(), actual.rows.size()) << label;
    for (std::size_t r = 0; r < expected.rows.size(); ++r)
        ASSERT_EQ(expected.rows[r], actual.rows[r]) << label << " row " << r + 1;
    EXPECT_EQ(expected.matchRows, actual.matchRows) << label;
    EXPECT_EQ(expected.diffRows, actual.diffRows) << label;
    EXPECT_EQ(expected.rowOfLine, actual.rowOfLine) << label;
}

// A compare window with the access layer and the files of its two panes.
class AccessWindow
{
public:
    AccessWindow() : host(3, wxString(dir.Path())), wrapper(&host) {}

    // Writes the content to the pane's file and opens a CTextFile on it. Panes count from 1 here,
    // while the arrays and the wrapper's slots count from 0, so pane 1 is files[0] and slot 0. The
    // returned pointer belongs to files and dies when the same pane is set again.
    CTextFile* File(int pane, const std::string& content, int encoding = 2)
    {
        const std::string path = dir.File("pane" + std::to_string(pane) + ".txt");
        TempDir::WriteFile(path, content);
        host.panes[pane - 1].hasFile = true;
        // The encoding is kept in two places, the window's pane and the file object; a test that
        // wants another line-end default later changes only the pane's.
        host.panes[pane - 1].encoding = encoding;
        files[pane - 1] = std::make_unique<CTextFile>(&host, static_cast<unsigned char>(pane),
                                                      wxString(path).wc_str(), 0);
        files[pane - 1]->m_nEncoding = encoding;
        return files[pane - 1].get();
    }

    // Decodes both files into a store of the kind asked for; the left file's bytes in
    // leftEncoding.
    bool Load(int large, const std::string& left, const std::string& right, int leftEncoding = 2)
    {
        // The two calls report success in opposite ways: CreateWrapper gives 0 on failure,
        // UTF8_Convertor gives 0 on success. When the left file fails, the right one isn't
        // decoded.
        if (!wrapper.CreateWrapper(0, large))
            return false;
        return wrapper.UTF8_Convertor(0, File(1, left, leftEncoding), nullptr) == 0 &&
               wrapper.UTF8_Convertor(1, File(2, right), nullptr) == 0;
    }

    // Compares the pair and lays the rows out; the engine's answer.
    int CompareAndLayOut(bool huge)
    {
        list = std::make_unique<zdxResult>(&host);
        int error = 0;
        const int compared = wrapper.Compare(0, 1, list.get(), error, huge);
        // Init takes three files even for a pair, so pane 3 gets one with an empty path. It is a
        // member because it must outlive this call.
        third = std::make_unique<CTextFile>(&host, 3, L"", 0);
        wrapper.Init(list.get(), nullptr, files[0].get(), files[1].get(), third.get());
        return compared;
    }

    // The order of the members matters: host is built from dir's path and wrapper from host's
    // address. Destruction runs the other way, so the files, the list and the wrapper go before
    // the host, and the directory goes last.
    TempDir dir;
    TextAccessHostFake host;
    CMainTextWrapper wrapper;
    std::unique_ptr<CTextFile> files[2];
    std::unique_ptr<CTextFile> third;
    std::unique_ptr<zdxResult> list;
};

std::string Numbered(int count, int changeEvery, const char* tag)
{
    std::string out;
    for (int k = 1; k <= count; ++k) {
        out += "line " + std::to_string(k);
        if (changeEvery && k % changeEvery == 0)
            out += tag;
        out += (k % 9 == 0 ? "\t\t" : "") + std::string("\n");
    }
    return out;
}

struct PairCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string left;
    std::string right;
};

// Names the case in messages; without it GoogleTest would dump the bytes of the struct.
void PrintTo(const PairCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<PairCase> PairCases()
{
    // 204,800 characters; the right-hand line of LongLines has one x more, so the two differ only
    // at the very end.
    const std::string wide(200 * 1024, 'w');
    // In SeveralWindowBlocks, 15 left lines (97 to 1455) and 11 right lines (131 to 1441) carry a
    // tag. No number below 12,707 divides by both 97 and 131, so no line is tagged on both sides.
    // The right side also has 30 lines more.
    return {
        {"Changes", "a\nb\nc\nd\n", "a\nX\nc\nd\ne\nf\n"},
        {"Identical", "same\n\tline\n", "same\n\tline\n"},
        {"DeletedAndInserted", "1\n2\n3\n4\n5\n6\n", "0\n1\n2\n5\n6\n7\n8\n"},
        {"UnterminatedLastLine", "a\nb\nlast", "a\nB\nlast"},
        {"SeveralWindowBlocks", Numbered(1500, 97, " left"), Numbered(1530, 131, " right")},
        {"LongLines", "a\n" + wide + "\nb\n", "a\n" + wide + "x\nb\n"},
    };
}

// Copies the text with its closing zero into an array made with new[]. The tests hand the copy to
// SetEditedLine and don't free it themselves.
char* NewText(const char* text)
{
    char* copy = new char[std::strlen(text) + 1];
    std::strcpy(copy, text);
    return copy;
}

class CMainTextWrapperStoresTest : public ::testing::TestWithParam<PairCase>
{
};

// Large mode is forced with small files: the same change list and the same rows as the
// in-memory path, with both large-mode engines.
TEST_P(CMainTextWrapperStoresTest, LargeStoreAnswersExactlyAsTheInMemoryStore)
{
    const PairCase& c = GetParam();
    AccessWindow memory;
    // The in-memory window is compared once and serves as the reference for both rounds of the
    // loop below.
    ASSERT_TRUE(memory.Load(0, c.left, c.right));
    ASSERT_EQ(1, memory.CompareAndLayOut(false));
    ASSERT_TRUE(memory.wrapper.GetInited());
    ASSERT_NE(nullptr, memory.wrapper.GetMemoryStore());
    for (bool huge : {false, true}) {
        const std::string label = std::string(c.name) + (huge ? " huge" : " large");
        AccessWindow large;
        ASSERT_TRUE(large.Load(1, c.left, c.right)) << label;
        ASSERT_EQ(1, large.CompareAndLayOut(huge)) << label;
        EXPECT_TRUE(large.wrapper.GetInited()) << label;
        // Together the two checks show that the large store really answered; otherwise the
        // in-memory store might be compared with itself and each later check would pass.
        EXPECT_EQ(nullptr, large.wrapper.GetMemoryStore());
        EXPECT_NE(nullptr, large.wrapper.GetLargeStore());
        // The lists are compared before the rows: rows are laid out from the list, so a difference
        // here explains those that follow.
        EXPECT_EQ(Blocks(memory.list.get()), Blocks(large.list.get())) << label;
        for (unsigned char slot : {0, 1})
            ExpectSameView(ViewOf(memory.wrapper, slot), ViewOf(large.wrapper, slot),
                           label + " slot " + std::to_string(slot));
        EXPECT_EQ(memory.wrapper.GetMaxLineLength(1, 1), large.wrapper.GetMaxLineLength(1, 1));
        EXPECT_EQ(memory.wrapper.GetTotalLength(0), large.wrapper.GetTotalLength(0));
    }
}

// A row read at once holds what the single queries give, on every row and the one after
// the last; row 0 holds nothing.
void ExpectRowDataOfSingleQueries(CMainTextWrapper& w, unsigned char slot, const std::string& label)
{
    const stRowData none = w.GetRowData(slot, 0);
    EXPECT_TRUE(none.text == nullptr && none.type == 0 && none.realLine == 0) << label;
    // One row past the count is included, where the row read at once has to match whatever the
    // single queries answer there.
    for (int r = 1; r <= w.GetAllCount(slot) + 1; ++r) {
        const stRowData data = w.GetRowData(slot, r);
        // The large store's text lasts only until its next read.
        const std::string text =
            data.text ? std::string(data.text, static_cast<std::size_t>(data.length)) : "<none>";
        const char* single = w.GetLine(slot, r, 0);
        const int length = w.GetLength(slot, r, 0);
        EXPECT_EQ(text, single ? std::string(single, static_cast<std::size_t>(length)) : "<none>")
            << label << " row " << r;
        EXPECT_EQ(data.length, length) << label << " row " << r;
        EXPECT_EQ(data.type, w.GetDiff(slot, r, 0)) << label << " row " << r;
        EXPECT_EQ(data.symbol, w.GetSymb(slot, r, 0)) << label << " row " << r;
        EXPECT_EQ(data.realLine, w.GetRealLineNum(slot, r)) << label << " row " << r;
    }
}

TEST_P(CMainTextWrapperStoresTest, RowDataIsWhatTheSingleQueriesGive)
{
    const PairCase& c = GetParam();
    for (int large : {0, 1}) {
        AccessWindow window;
        ASSERT_TRUE(window.Load(large, c.left, c.right));
        ASSERT_EQ(1, window.CompareAndLayOut(false));
        // An edited row has to agree too. "edited\tline\n" has 12 characters, the length passed
        // along, and its text and length replace those of the stored line in both ways of reading.
        if (window.wrapper.GetAllCount(0) >= 2)
            ASSERT_EQ(1, window.wrapper.SetEditedLine(0, 2, 0, 1, NewText("edited\tline\n"), 12));
        for (unsigned char slot : {0, 1})
            ExpectRowDataOfSingleQueries(window.wrapper, slot,
                                         std::string(c.name) + (large ? " large" : " memory") +
                                             " slot " + std::to_string(slot));
    }
}

// Runs both parameterized tests with each pair and uses the case's name as the suffix.
INSTANTIATE_TEST_SUITE_P(Pairs, CMainTextWrapperStoresTest, ::testing::ValuesIn(PairCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The neutral answers of every query.
void ExpectNeutral(CMainTextWrapper& w, const std::string& label)
{
    EXPECT_EQ(0u, w.GetInited()) << label;
    EXPECT_EQ(0, w.IsWrapperExist()) << label;
    // Runs over five slots, more than the two a pair fills, so the guards are checked for the
    // other slots as well.
    for (unsigned char slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(0, w.GetAllCount(slot)) << label;
        EXPECT_EQ(0, w.GetRealCount(slot)) << label;
        EXPECT_EQ(0, w.GetDiffAndFakeCount(slot)) << label;
        EXPECT_EQ(0, w.GetMatchCount(slot)) << label;
        EXPECT_EQ(nullptr, w.GetLine(slot, 1, 0)) << label;
        EXPECT_EQ(nullptr, w.GetLineDataOnly(slot, 1, 1)) << label;
        EXPECT_EQ(0, w.GetLength(slot, 1, 1)) << label;
        EXPECT_EQ(-1, w.GetTabCount(slot, 1, 1)) << label;
        EXPECT_EQ(0, w.GetRealLineNum(slot, 1)) << label;
        EXPECT_EQ(0, w.GetVirtualLineNum(slot, 1)) << label;
        EXPECT_EQ(0, w.GetSymb(slot, 1, 0)) << label;
        const stRowData data = w.GetRowData(slot, 1);
        EXPECT_EQ(nullptr, data.text) << label;
        EXPECT_EQ(0, data.type + data.symbol + data.realLine + data.length) << label;
        EXPECT_EQ(1, w.GetConvertToUTF8(slot)) << label;
        EXPECT_EQ(-1, w.UTF8_Convertor(slot, nullptr, nullptr)) << label;
    }
    EXPECT_EQ(nullptr, w.GetMemoryStore()) << label;
}

TEST(CMainTextWrapperTest, QueriesAnswerNeutralValuesWithoutStoreWindowOrWhileTablesAreBusy)
{
    AccessWindow window;
    ExpectNeutral(window.wrapper, "no store");

    // Without a window even CreateWrapper refuses with 0, so the queries that follow find no
    // store.
    CMainTextWrapper orphan(nullptr);
    EXPECT_EQ(0, orphan.CreateWrapper(0, 0));
    ExpectNeutral(orphan, "no window");

    ASSERT_TRUE(window.Load(0, "a\nb\n", "a\nc\n"));
    window.CompareAndLayOut(false);
    ASSERT_NE(0u, window.wrapper.GetInited());
    window.host.tablesBusy = true;
    ExpectNeutral(window.wrapper, "tables busy");
    zdxResult list(&window.host);
    // A starting value that Compare must leave alone: while the tables are busy it answers 0
    // before it touches the error.
    int error = 5;
    EXPECT_EQ(0, window.wrapper.Compare(0, 1, &list, error, false));
    EXPECT_EQ(5, error);
    window.host.tablesBusy = false;
    // The busy state only hid the store. Its two rows are back without another load.
    EXPECT_EQ(2, window.wrapper.GetAllCount(0));
}

TEST(CMainTextWrapperTest, CompareNeedsLinesOnBothSidesAndSkipsADisplayOnlyLoad)
{
    AccessWindow window;
    ASSERT_TRUE(window.Load(0, "a\nb\n", "a\nc\n"));
    zdxResult list(&window.host);
    // Stays 7 through the refused and the skipped call, which shows that neither writes a code.
    int error = 7;
    // Slot 3 holds no lines.
    EXPECT_EQ(0, window.wrapper.Compare(0, 3, &list, error, false));
    EXPECT_EQ(7, error);
    EXPECT_TRUE(Blocks(&list).empty());

    // With this pane set, Compare answers 1 although it compared nothing, so an empty list with
    // the answer 1 doesn't prove that the texts are equal.
    window.host.loadedPane = 2;
    EXPECT_EQ(1, window.wrapper.Compare(0, 1, &list, error, false));
    EXPECT_TRUE(Blocks(&list).empty());
    EXPECT_EQ(7, error);

    window.host.loadedPane = -1;
    EXPECT_EQ(1, window.wrapper.Compare(0, 1, &list, error, false));
    EXPECT_EQ((std::vector<Block>{{'c', 2, 2, 2, 2}}), Blocks(&list));
}

TEST(CMainTextWrapperTest, AStoppedComparisonReportsTheEnginesCode)
{
    // Stopping on this phase text has to work with either store. The code starts at 0, so a
    // non-zero value can only come from the call.
    for (int large : {0, 1}) {
        AccessWindow window;
        ASSERT_TRUE(window.Load(large, "a\nb\n", "a\nc\n"));
        window.host.diffHost.stopInPhase = "Comparing files, please wait...";
        zdxResult list(&window.host);
        int error = 0;
        EXPECT_EQ(0, window.wrapper.Compare(0, 1, &list, error, false)) << large;
        EXPECT_NE(0, error) << large;
    }
}

TEST(CMainTextWrapperTest, TheOtherStoreStaysUntilDeletedAndNoQueryReachesIt)
{
    AccessWindow window;
    ASSERT_TRUE(window.Load(0, "a\nb\n", "a\nc\n"));
    window.CompareAndLayOut(false);
    CText3ModeResultWrapper* memory = window.wrapper.GetMemoryStore();
    ASSERT_NE(nullptr, memory);
    // Creating the large store makes it the current one. It has no rows yet, so a count of 0 shows
    // that the filled in-memory store isn't asked.
    ASSERT_EQ(1, window.wrapper.CreateWrapper(0, 1));
    EXPECT_EQ(1, window.wrapper.IsLarge());
    EXPECT_EQ(nullptr, window.wrapper.GetMemoryStore());
    EXPECT_EQ(0, window.wrapper.GetAllCount(0));
    EXPECT_EQ(3u, memory->GetRealCount(0)); // still allocated, not consulted
    // Going back doesn't bring the old lines back: the count is 0 and not 3. The pointer taken
    // above isn't used after this call.
    ASSERT_EQ(1, window.wrapper.CreateWrapper(0, 0));
    EXPECT_EQ(0, window.wrapper.GetRealCount(0)); // a fresh in-memory store
    window.wrapper.DeleteWrapper();
    EXPECT_EQ(0, window.wrapper.IsWrapperExist());
}

TEST(CMainTextWrapperTest, WrappedViewAnswersTheShowModeNumbersFromTheWindowsLists)
{
    AccessWindow window;
    ASSERT_TRUE(window.Load(0, "a\nb\n", "a\nc\n"));
    window.CompareAndLayOut(false);
    // Read while wrapping is off, so the answer comes from the store and the window records no
    // ask.
    const int stored = window.wrapper.GetMatchNumByVirtLineNum(1, 1);
    EXPECT_TRUE(window.host.wrappedAsks.empty());
    window.host.session.wrapLongLines = true;
    window.host.wrappedAnswer = 42;
    // Pairs each slot with the list the window is asked for: slots 0 and 1 share list 1, slots 2
    // and 3 have their own, and slot 4 falls to list 0.
    const std::pair<unsigned char, int> expected[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 0}};
    for (const auto& [slot, list] : expected) {
        // Cleared for each slot, so that exactly two asks remain, one from each query, both for
        // row 2 of the same list.
        window.host.wrappedAsks.clear();
        EXPECT_EQ(42, window.wrapper.GetMatchNumByVirtLineNum(slot, 2));
        EXPECT_EQ(42, window.wrapper.GetDiffAndFakeNumByVirtLineNum(slot, 2));
        EXPECT_EQ((std::vector<std::pair<int, int>>{{list, 2}, {list, 2}}), window.host.wrappedAsks)
            << int(slot);
        EXPECT_EQ(list, CMainTextWrapper::GetWrapFileNum(slot));
    }
    // The other direction has no wrapped path.
    window.host.wrappedAsks.clear();
    // Wrapping is still on and the window would answer 42, so the 1 has to come from the store.
    EXPECT_EQ(1, window.wrapper.GetVirtLineNumByMatchNum(1, 1));
    EXPECT_TRUE(window.host.wrappedAsks.empty());
    EXPECT_EQ(2, stored); // entry 1 of the match list
}

struct LineEndCase
{
    int encoding;
    unsigned char expected;
};

// Where a line has no end of its own, the default follows the encoding of its pane: 3, 4 and 5
// give 0x80, the others 0x40.
TEST(CMainTextWrapperTest, ANewLineTakesTheLineEndOfItsPanesEncoding)
{
    const LineEndCase cases[] = {{0, 0x40}, {1, 0x40}, {2, 0x40}, {3, 0x80},
                                 {4, 0x80}, {5, 0x80}, {6, 0x40}, {7, 0x40}};
    for (int large : {0, 1}) {
        for (const LineEndCase& c : cases) {
            AccessWindow window;
            // An empty file is one line without a line end.
            ASSERT_TRUE(window.Load(large, "", "x\n"));
            window.CompareAndLayOut(false);
            // Set only after the empty file was decoded with the default encoding, so a case
            // changes nothing but the line-end default.
            window.host.panes[0].encoding = c.encoding;
            EXPECT_EQ(c.expected, window.wrapper.GetLatestLEType(0, 1))
                << large << " encoding " << c.encoding;
            // The right pane keeps its encoding in every round, so its answer must not move with
            // the left one's.
            EXPECT_EQ(0x40, window.wrapper.GetLatestLEType(1, 2)) << large;
        }
    }
    AccessWindow window;
    ASSERT_TRUE(window.Load(0, "", ""));
    // Slot 4 gets a value of its own, 0xC0; without a session the answer is 0.
    EXPECT_EQ(0xC0, window.wrapper.GetLatestLEType(4, 1));
    window.host.hasSession = false;
    EXPECT_EQ(0, window.wrapper.GetLatestLEType(0, 1));
}

struct NewLineCase
{
    const char* name;
    int encoding;
    const char* iconvName;
    // Put in front of the bytes by hand, because iconv writes no byte order mark for the names
    // UTF-16BE and UTF-16LE. Empty for the Mac encoding.
    const char* mark;
    std::string text;     // the file, UTF-8
    std::string expected; // after a line "new" is added below line 1, UTF-8
};

void PrintTo(const NewLineCase& c, std::ostream* out)
{
    *out << c.name;
}

class CMainTextWrapperNewLine : public ::testing::TestWithParam<NewLineCase>
{
};

// A line added to a UTF-16 or Mac file takes the file's line ends, also where the
// store holds CR LF with its extra LF. The saved bytes are iconv's of the expected text.
TEST_P(CMainTextWrapperNewLine, SavedBytesAreIconvOfTheTextWithTheLine)
{
    // Saves a file after one line was added and compares its bytes. For be_crlf the text grows
    // from 7 to 12 characters, so the saved file must have 2 bytes of mark and 24 of text; a lost
    // or doubled line end changes that size.
    const NewLineCase& c = GetParam();
    for (int large : {0, 1}) {
        AccessWindow window;
        const std::string bytes = c.mark + Iconv(c.text, "UTF-8", c.iconvName);
        // The right side gets the same text in the default encoding, so the comparison finds no
        // changed lines and the added line is the only edit.
        ASSERT_TRUE(window.Load(large, bytes, c.text, c.encoding));
        window.CompareAndLayOut(false);
        // The item has neither a line end in its text nor flags set by the test, which leaves the
        // line end to the wrapper.
        LineTableItem item;
        char text[] = "new";
        item.text = text;
        item.length = 3;
        LineTableItem* mirror = nullptr;
        if (large)
            ASSERT_NE(0, window.wrapper.InsertItemToLineTableNew(0, &item, 1, 1, 1, 1, false));
        else
            ASSERT_NE(nullptr,
                      window.wrapper.InsertItemToLineTable(
                          0, &item, window.wrapper.GetLineItem(0, 1), mirror, 1, 2, false));
        const std::string target = window.dir.File("saved.txt");
        // File made this object for pane 1; the save runs with 0, the number of the slot that
        // received the line.
        window.files[0]->m_nPane = 0;
        ASSERT_EQ(1, window.wrapper.FromUTF8_Convertor(window.files[0].get(),
                                                       wxString(target).wc_str(), c.encoding));
        EXPECT_EQ(c.mark + Iconv(c.expected, "UTF-8", c.iconvName), TempDir::ReadFile(target))
            << (large ? "large" : "memory");
    }
}

// The same encoding appears with different line ends, so the end of the added line has to come
// from the file's own lines and not from the encoding alone.
const NewLineCase k_newLineCases[] = {
    {"be_lf", ENC_UNICODE_MAC, "UTF-16BE", "\xFE\xFF", "ab\nc\n", "ab\nnew\nc\n"},
    {"be_crlf", ENC_UNICODE_MAC, "UTF-16BE", "\xFE\xFF", "ab\r\nc\r\n", "ab\r\nnew\r\nc\r\n"},
    {"mac_crlf", ENC_MAC, "MACINTOSH", "", "ab\r\nc\r\n", "ab\r\nnew\r\nc\r\n"},
    {"mac_cr", ENC_MAC, "MACINTOSH", "", "ab\rc\r", "ab\rnew\rc\r"},
    {"be_cr", ENC_UNICODE_MAC, "UTF-16BE", "\xFE\xFF", "ab\rc\r", "ab\rnew\rc\r"},
    {"le_lf", ENC_UNICODE, "UTF-16LE", "\xFF\xFE", "ab\nc\n", "ab\nnew\nc\n"},
    {"le_crlf", ENC_UNICODE, "UTF-16LE", "\xFF\xFE", "ab\r\nc\r\n", "ab\r\nnew\r\nc\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Files, CMainTextWrapperNewLine, ::testing::ValuesIn(k_newLineCases),
                         [](const ::testing::TestParamInfo<NewLineCase>& info) {
                             return std::string(info.param.name);
                         });

// A real line's text as the panes read it: GetLine's bytes up to GetLength.
std::string LineText(CMainTextWrapper& w, unsigned char slot, int line)
{
    const char* text = w.GetLine(slot, line, 1);
    return text ? std::string(text, static_cast<std::size_t>(w.GetLength(slot, line, 1)))
                : std::string("<none>");
}

// Once a line is edited, text and length must change together: the stored "bb\n" has 3 characters
// and the edit 19, so reading the new text with the old length would cut it short.
TEST(CMainTextWrapperTest, AnEditedLineReadsItsNewTextWithItsOwnLengthInBothStores)
{
    for (int large : {0, 1}) {
        AccessWindow window;
        ASSERT_TRUE(window.Load(large, "a\nbb\nc\n", "a\nbb\nc\n"));
        window.CompareAndLayOut(false);
        // Row 0 doesn't exist, so the edit is refused with 0.
        EXPECT_EQ(0, window.wrapper.SetEditedLine(0, 0, 1, 1, NewText("x\n"), 2));
        const char edit[] = "a much longer line\n";
        // sizeof counts the closing zero, so one is taken off: 20 - 1 = 19.
        ASSERT_EQ(1, window.wrapper.SetEditedLine(0, 2, 0, 1, NewText(edit), sizeof edit - 1));
        char* text = nullptr;
        int length = 0;
        ASSERT_EQ(1, window.wrapper.IsEditedLine(0, 2, 1, text, &length)) << large;
        EXPECT_EQ(std::string(edit), std::string(text, static_cast<std::size_t>(length)));
        const char* shown = window.wrapper.GetLine(0, 2, 0);
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(std::string(edit),
                  std::string(shown, static_cast<std::size_t>(window.wrapper.GetLength(0, 2, 0))))
            << large;
        // Neither the line before nor the same line of the other slot counts as edited.
        EXPECT_EQ(0, window.wrapper.IsEditedLine(0, 1, 1, text, &length));
        EXPECT_EQ(0, window.wrapper.IsEditedLine(1, 2, 1, text, &length));
    }
}

TEST(CMainTextWrapperTest, AnEditedLinesTabCountIsThatOfItsNewText)
{
    // None of the edits has the 2 tabs of the stored line, so a count left over from the old text
    // can't pass.
    const struct
    {
        const char* edit;
        int tabs;
    } cases[] = {{"no tabs now\n", 0}, {"\t\tthree\t\n", 3}, {"\t\n", 1}};
    for (int large : {0, 1}) {
        for (const auto& c : cases) {
            AccessWindow window;
            ASSERT_TRUE(window.Load(large, "a\n\tb\tb\nc\n", "a\n\tb\tb\nc\n"));
            window.CompareAndLayOut(false);
            ASSERT_EQ(2, window.wrapper.GetTabCount(0, 2, 1)) << large;
            ASSERT_EQ(1, window.wrapper.SetEditedLine(0, 2, 0, 1, NewText(c.edit),
                                                      static_cast<int>(std::strlen(c.edit))));
            EXPECT_EQ(c.tabs, window.wrapper.GetTabCount(0, 2, 1)) << large << " " << c.edit;
            EXPECT_EQ(2, window.wrapper.GetTabCount(1, 2, 1)) << "the other side keeps its text";
        }
    }
}

TEST(CMainTextWrapperTest, ClosingEveryFileKeepsTheInMemoryLinesAndDropsTheRows)
{
    AccessWindow window;
    ASSERT_TRUE(window.Load(0, "a\nb\n", "a\nc\n"));
    window.CompareAndLayOut(false);
    unsigned long long items = 0;
    // The two ended lines are followed by an empty third one, and the head of the chain counts as
    // an item too.
    window.wrapper.CountLineData(0, items);
    EXPECT_EQ(4u, items); // the head and three lines
    // Load left both flags at 0. The reset sets only slot 0 back to 1, the value that a wrapper
    // without a store also gives.
    window.wrapper.ResetConvertToUTF8(0);
    EXPECT_EQ(1, window.wrapper.GetConvertToUTF8(0));
    EXPECT_EQ(0, window.wrapper.GetConvertToUTF8(1));
    window.wrapper.CloseAllFileData();
    for (unsigned char slot : {0, 1}) {
        EXPECT_EQ(0, window.wrapper.GetAllCount(slot));
        EXPECT_EQ(0, window.wrapper.GetRealCount(slot));
        // Asserted because the next line follows the pointer. The counts are 0 by now, but the
        // items still hang on the head.
        ASSERT_NE(nullptr, window.wrapper.GetLineTable(slot));
        EXPECT_NE(nullptr, window.wrapper.GetLineTable(slot)->next);
        EXPECT_EQ(1, window.wrapper.GetConvertToUTF8(slot));
    }
}

TEST(CMainTextWrapperTest, RefillFlagIsSetByARelayoutAndClearedWhenRead)
{
    AccessWindow window;
    ASSERT_TRUE(window.Load(0, "a\nb\n", "a\nc\n"));
    window.CompareAndLayOut(false);
    // Laying the rows out for the first time leaves the flag at 0, so the 1 below comes from
    // UpdateMaps.
    EXPECT_EQ(0, window.wrapper.GetForceToRefill(true));
    window.wrapper.UpdateMaps(0);
    EXPECT_EQ(1, window.wrapper.GetForceToRefill(false));
    EXPECT_EQ(1, window.wrapper.GetForceToRefill(true));
    EXPECT_EQ(0, window.wrapper.GetForceToRefill(true));
}

TEST(CMainTextWrapperTest, LineEditsGoToTheStoreOfTheirKindOnly)
{
    AccessWindow memory;
    ASSERT_TRUE(memory.Load(0, "a\nb\nc\n", "a\nb\nc\n"));
    memory.CompareAndLayOut(false);
    LineTableItem item;
    char text[] = "new\n";
    item.text = text;
    item.length = 4;
    item.flags = zdxLineFlags::kLF;
    // The insert meant for the large store answers 0 here and adds nothing; the count of 5 below
    // includes only the second insert.
    EXPECT_EQ(0, memory.wrapper.InsertItemToLineTableNew(1, &item, 1, 1, 1, 1, false));
    LineTableItem* mirror = nullptr;
    LineTableItem* after = memory.wrapper.GetLineItem(1, 1);
    ASSERT_NE(nullptr, memory.wrapper.InsertItemToLineTable(1, &item, after, mirror, 1, 2, false));
    memory.wrapper.UpdateRealLineCount(1);
    memory.wrapper.UpdateMaps(0);
    EXPECT_EQ(5, memory.wrapper.GetRealCount(1));
    EXPECT_EQ("new\n", LineText(memory.wrapper, 1, 2));
    // The file had 4 lines, counting the empty one after the last line end. The insert made 5 and
    // this brings it back to 4.
    ASSERT_NE(nullptr, memory.wrapper.DeleteItemFromTable(1, 1, after, 1, false));
    memory.wrapper.UpdateRealLineCount(1);
    EXPECT_EQ(4, memory.wrapper.GetRealCount(1));

    AccessWindow large;
    ASSERT_TRUE(large.Load(1, "a\nb\nc\n", "a\nb\nc\n"));
    large.CompareAndLayOut(false);
    LineTableItem* none = nullptr;
    // The large store answers null to the insert by item, whatever items it is given.
    EXPECT_EQ(nullptr, large.wrapper.InsertItemToLineTable(1, &item, &item, none, 0, 0, false));
    ASSERT_NE(0, large.wrapper.InsertItemToLineTableNew(1, &item, 1, 1, 1, 1, false));
    EXPECT_EQ(5, large.wrapper.GetRealCount(1));
    EXPECT_EQ("new\n", LineText(large.wrapper, 1, 2));
    zdxList<std::string> removed;
    ASSERT_NE(0, large.wrapper.DeleteItemFromTableNew(1, 1, 3, &removed, 1, 1, false));
    ASSERT_EQ(1, removed.Count());
    EXPECT_EQ("new\n", removed.ElementAt(removed.HeadPosition()));
    EXPECT_EQ(4, large.wrapper.GetRealCount(1));
    EXPECT_EQ("b\n", LineText(large.wrapper, 1, 2));
}

TEST(CMainTextWrapperTest, HighlightsOfAChangedPairFollowEditsAndGoWithTheirSlot)
{
    AccessWindow window;
    ASSERT_TRUE(window.Load(0, "a\nbxc\nd\n", "a\nbyc\nd\n"));
    window.CompareAndLayOut(false);
    ASSERT_EQ(1, window.wrapper.InitHL(12, window.list.get()));
    ASSERT_EQ(1, window.wrapper.GetHLSize(0));
    EXPECT_EQ(1, window.wrapper.GetHLSize(1));
    EXPECT_EQ(0, window.wrapper.GetHLSize(2));
    CHighlightResult cursor;
    unsigned count = 0;
    EXPECT_EQ(1, window.wrapper.GetResultForLines(0, &cursor, 2, &count, 1));
    EXPECT_EQ(0, window.wrapper.GetResultForLines(0, &cursor, 1, &count, 1));

    // A line inserted into slot 1 before the pair moves the pair's second line.
    LineTableItem item;
    char text[] = "new\n";
    item.text = text;
    item.length = 4;
    item.flags = zdxLineFlags::kLF;
    LineTableItem* mirror = nullptr;
    ASSERT_NE(nullptr, window.wrapper.InsertItemToLineTable(
                           1, &item, window.wrapper.GetLineItem(1, 1), mirror, 1, 2, false));
    const CHighlightTables::Table* table = window.wrapper.GetHighlightTables().GetTable(0);
    ASSERT_NE(nullptr, table);
    // A reference into the table, so it is read before CloseFileData empties the pair. The insert
    // happened in slot 1 only: second goes from 2 to 3, first stays 2.
    const stHLdata& entry = table->ElementAt(table->HeadPosition());
    EXPECT_EQ(2, entry.first);
    EXPECT_EQ(3, entry.second);
    window.wrapper.UpdateMaps(0);
    EXPECT_EQ(1, window.wrapper.GetForceToRefill(true));

    // Closing one side is enough to drop the entries, because they describe both lines; slot 0
    // loses its highlights although it stays open.
    window.wrapper.CloseFileData(1, false);
    EXPECT_EQ(0, window.wrapper.GetHLSize(0));
}

} // namespace
