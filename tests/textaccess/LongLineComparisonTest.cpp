// Very long changed lines are compared as streams: the entries equal those the
// compared strings give (the path every shorter pair takes), under every ignore
// option and in both modes; the runs a pair may hold are bounded, a cut pair is
// counted, and a stop ends the fill.
#include "textaccess/CHighlightTestSupport.h"

#include "textaccess/LongLineComparison.h"
#include "textmodel/VirtualRowsFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

using rows::Record;

// Words of letters, blanks and tabs, with some characters beyond ASCII.
std::string Words(std::mt19937& random, std::size_t length, bool ascii)
{
    static const char* const kWords[] = {"alpha",       "Beta",         "gamma",
                                         "\tdelta",     "EPSILON",      "zeta",
                                         "caf\xC3\xA9", "\xE2\x82\xAC", "x\xF0\x9F\x98\x80y"};
    std::string text;
    while (text.size() < length) {
        const std::size_t word = random() % (ascii ? 6 : std::size(kWords));
        text += kWords[word];
        text += random() % 5 == 0 ? "  " : " ";
    }
    return text;
}

// The text with some characters replaced, some inserted (which shifts every position
// after them) and the letter case of some words changed.
std::string Edited(std::mt19937& random, std::string text, bool insert)
{
    for (int edit = 0; edit < 12; ++edit) {
        const std::size_t at = random() % text.size();
        if (static_cast<unsigned char>(text[at]) >= 0x80)
            continue;
        text[at] = static_cast<char>(text[at] == 'q' ? 'r' : 'q');
    }
    for (std::size_t at = random() % 500; at < text.size(); at += 700 + random() % 900)
        if (text[at] >= 'a' && text[at] <= 'z')
            text[at] = static_cast<char>(text[at] - 'a' + 'A');
    std::size_t at = text.size() * 2 / 3;
    while ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    if (insert)
        text.insert(at, " inserted ");
    return text;
}

class LongLines : public HighlightFixture
{
protected:
    // Lays the rows out and fills pair 1-2 of tables from list 1.
    void Fill(CHighlightTables& filled)
    {
        store->Init(list1.get(), nullptr, nullptr, nullptr, nullptr);
        filled.InitHL(12, list1.get());
    }
    static std::string Entry(CHighlightTables& filled, unsigned char slot, int line)
    {
        CHighlightResult cursor;
        return filled.GetResultForLines(slot, &cursor, line, nullptr, 1) ? DescribeCursor(cursor)
                                                                         : "no entry";
    }
    // The entries of one changed pair, as the streamed and as the string path give them.
    std::pair<std::string, std::string> BothWays(const std::string& a, const std::string& b)
    {
        ResetStore(0);
        Lines(0, {"same", a, "end"});
        Lines(1, {"same", b, "end"});
        Add(*list1, Record('c', 2, 2, 2, 2));
        CHighlightTables streamed(&view, 1024);
        CHighlightTables strings(&view, std::numeric_limits<std::uint64_t>::max());
        Fill(streamed);
        Fill(strings);
        return {Entry(streamed, 0, 2), Entry(strings, 0, 2)};
    }

    CHighlightTables streamed{&view, 1024};
};

TEST_F(LongLines, StreamsGiveTheEntriesOfTheComparedStrings)
{
    struct Options
    {
        const char* label;
        int encoding; // of both panes: 2 UTF-8 (wide units), 0 Windows-1252 (8-bit)
        bool ignoreCase, whiteSpace, lineEnds, columns;
    };
    const Options options[] = {
        {"wide", 2, false, false, false, false},     {"8-bit", 0, false, false, false, false},
        {"case", 2, true, false, false, false},      {"white space", 2, false, true, false, false},
        {"line ends", 2, false, false, true, false}, {"columns", 2, false, false, false, true},
        {"all, 8-bit", 0, true, true, true, true},
    };
    std::mt19937 random(45);
    int compared = 0;
    for (const Options& o : options) {
        for (const std::size_t length : {std::size_t(30000), std::size_t(100000)}) {
            for (const bool insert : {false, true}) {
                SCOPED_TRACE(std::string(o.label) + " " + std::to_string(length) +
                             (insert ? " insert" : ""));
                view.diff.encoding[1] = view.diff.encoding[2] = o.encoding;
                view.diff.options.m_ignoreCase = o.ignoreCase;
                view.diff.options.m_ignoreWhiteSpace = o.whiteSpace;
                view.diff.options.m_ignoreLineTerminators = o.lineEnds;
                view.diff.ignoredColumns.clear();
                if (o.columns)
                    for (int column = 100; column < 20000; column += 37)
                        view.diff.ignoredColumns.insert(column);
                const std::string a = Words(random, length, o.encoding == 0);
                const std::string b = Edited(random, a, insert) + (insert ? "\r" : "");
                const auto [streamed, strings] = BothWays(a, b);
                EXPECT_EQ(streamed, strings);
                EXPECT_NE(streamed, "no entry");
                compared += streamed != "no entry";
                view.diff.options = stTMSIgnoreOptions();
            }
        }
    }
    EXPECT_EQ(compared, 28);
}

TEST_F(LongLines, LinesThatDoNotDecodeGetNoEntryEitherWay)
{
    std::mt19937 random(7);
    const std::string a = Words(random, 40000, true);
    std::string broken = a;
    broken[30000] = '\xC3'; // a lead byte without its continuation
    EXPECT_EQ(BothWays(a, broken),
              std::make_pair(std::string("no entry"), std::string("no entry")));
    // The 8-bit mode has no form for the euro sign's neighbour U+20AD.
    view.diff.encoding[1] = view.diff.encoding[2] = 0;
    EXPECT_EQ(BothWays(a, a.substr(0, 20000) + "\xE2\x82\xAD" + a.substr(20000)),
              std::make_pair(std::string("no entry"), std::string("no entry")));
    // A shorter line and a longer one, either way round, with and without line ends.
    view.diff.encoding[1] = view.diff.encoding[2] = 2;
    for (const bool lineEnds : {false, true}) {
        view.diff.options.m_ignoreLineTerminators = lineEnds;
        for (const auto& [first, second] :
             {std::pair{a, a.substr(0, 35000)}, std::pair{a.substr(0, 35000), a}}) {
            const auto both = BothWays(first, second);
            EXPECT_EQ(both.first, both.second) << lineEnds;
            EXPECT_EQ(both.first.substr(0, 8),
                      lineEnds ? (first.size() > second.size() ? "d 35001." : "a 35001.")
                               : "c 35001.")
                << lineEnds;
        }
    }
}

// A pair differing at every other character holds at most kMostRuns runs; the last
// stands for the rest of both lines, and the fill counts the pair as cut.
TEST_F(LongLines, RunsAreBoundedAndACutPairIsCounted)
{
    std::string a(50000, 'a');
    std::string b = a;
    for (std::size_t at = 0; at < b.size(); at += 2)
        b[at] = 'b';
    Lines(0, {a});
    Lines(1, {b});
    Add(*list1, Record('c', 1, 1, 1, 1));
    Fill(streamed);
    CHighlightResult cursor;
    ASSERT_TRUE(streamed.GetResultForLines(0, &cursor, 1, nullptr, 1));
    std::vector<change_info> blocks;
    change_info block;
    for (cursor.GetNextResult(block); block.m_kind; cursor.GetNextResult(block))
        blocks.push_back(block);
    ASSERT_EQ(blocks.size(), static_cast<std::size_t>(LongLineComparison::kMostRuns));
    EXPECT_EQ(blocks[0].m_first0, 1);
    EXPECT_EQ(blocks[0].m_last0, 1);
    const change_info& last = blocks.back();
    EXPECT_EQ(last.m_first0, 2 * (LongLineComparison::kMostRuns - 1) + 1);
    EXPECT_EQ(last.m_last0, 50001); // the line end too
    EXPECT_EQ(last.m_last1, 50001);
    EXPECT_EQ(streamed.GetCutPairCount(0), 1);
    EXPECT_EQ(streamed.GetCutPairCount(2), 0);
}

// The fill asks its progress as a long pair is walked: a stop there cancels the fill.
TEST_F(LongLines, AStopDuringALongPairCancelsTheFill)
{
    const std::string a(6u << 20, 'x');
    std::string b = a;
    b[5u << 20] = 'y';
    Lines(0, {a});
    Lines(1, {b});
    Add(*list1, Record('c', 1, 1, 1, 1));
    view.lcs.stepsBeforeStop = 2; // the pair's own step, then one look during the walk
    Fill(streamed);
    EXPECT_EQ(streamed.GetHLSize(0), 0);
    ASSERT_FALSE(view.lcs.progress.abortions.empty());
    EXPECT_EQ(view.lcs.progress.abortions.back(), 5u);
    // Without a stop the same pair is compared.
    view.lcs.stepsBeforeStop = -1;
    view.lcs.progress = ProgressLog();
    Fill(streamed);
    EXPECT_EQ(Entry(streamed, 0, 1), "c 5242881..5242881/5242881..5242881");
}

} // namespace
