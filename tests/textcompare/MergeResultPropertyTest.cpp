// After any sequence of merges and undos on versions of real files, the change records,
// rows and highlights the window shows are those of a comparison of the saved files
// made afresh (but for the engine's choices among equally short scripts), and the saved
// bytes are what merging gives: every block of one file merged into the other gives the
// other, and k merges then k undos give the files back. 2-way and 3-way, both
// directions, every block merge style and line-style merges, with and without ignore options, in
// memory and in large mode.
#include "diff/CDiffLineFilter.h"
#include "diff/LineClassCounts.h"
#include "services/zdxCompareOwnerFake.h"
#include "support/Cmp.h"
#include "support/PackageLog.h"
#include "textaccess/CHighlightTables.h"
#include "textcompare/CTextModesMergeFixture.h"
#include "textmodel/CTextResultWrapperNew.h"
#include "textmodel/LineTableItem.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>

namespace {

std::string DataFile(const std::string& name)
{
    std::ifstream in(std::string(ZD_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// What the window shows of a result, as text for readable differences.
struct Shown
{
    std::vector<std::string> records[2];
    std::vector<std::string> rows[4];
    std::vector<std::string> highlights[2];
};

std::string RecordText(const change_info& r)
{
    std::string text = std::string(1, r.m_kind) + " " + std::to_string(r.m_first0) + "," +
                       std::to_string(r.m_last0) + " " + std::to_string(r.m_first1) + "," +
                       std::to_string(r.m_last1);
    for (int i = 0; i < r.m_count0; ++i)
        text += " <" + std::to_string(r.m_lines0[i]);
    for (int i = 0; i < r.m_count1; ++i)
        text += " >" + std::to_string(r.m_lines1[i]);
    return text;
}

// The first place where two results differ, or nothing when they are the same.
std::string FirstDifference(const Shown& expected, const Shown& actual)
{
    const auto compare = [](const std::vector<std::string>& a, const std::vector<std::string>& b,
                            const std::string& what) -> std::string {
        for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
            const std::string x = i < a.size() ? a[i] : "(none)";
            const std::string y = i < b.size() ? b[i] : "(none)";
            if (x != y)
                return what + " " + std::to_string(i) + ": fresh [" + x + "], shown [" + y + "] (" +
                       std::to_string(a.size()) + " against " + std::to_string(b.size()) + ")";
        }
        return std::string();
    };
    for (int p = 0; p < 2; ++p) {
        std::string found = compare(expected.records[p], actual.records[p],
                                    "record of pair " + std::to_string(p + 1));
        if (found.empty())
            found = compare(expected.highlights[p], actual.highlights[p],
                            "highlight of pair " + std::to_string(p + 1));
        if (!found.empty())
            return found;
    }
    for (int s = 0; s < 4; ++s) {
        const std::string found =
            compare(expected.rows[s], actual.rows[s], "row of slot " + std::to_string(s));
        if (!found.empty())
            return found;
    }
    return std::string();
}

// Parses a record's text back into its kind and line ranges.
struct Parsed
{
    char kind = 0;
    long f0 = 0, l0 = 0, f1 = 0, l1 = 0;
    std::string text;
};
Parsed Parse(const std::string& text)
{
    Parsed p;
    p.text = text;
    std::sscanf(text.c_str(), "%c %ld,%ld %ld,%ld", &p.kind, &p.f0, &p.l0, &p.f1, &p.l1);
    return p;
}
long Changed(const Parsed& p, int side)
{
    if (side == 0)
        return p.kind == 'c' || p.kind == 'd' ? p.l0 - p.f0 + 1 : p.kind == 'f' ? 1 : 0;
    return p.kind == 'c' || p.kind == 'a' ? p.l1 - p.f1 + 1 : p.kind == 'g' ? 1 : 0;
}

// The stretches where two record lists differ, between records both hold; each must
// change as many lines of each side in both (the same cost: another choice among equally
// short scripts). Returns a description of the first stretch that does not, and counts
// the stretches.
std::string UnequalCost(const std::vector<std::string>& a, const std::vector<std::string>& b,
                        int& windows)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            ++i, ++j;
            continue;
        }
        // The next record both lists hold, in order.
        std::size_t ni = a.size(), nj = b.size();
        for (std::size_t x = i; x < a.size() && ni == a.size(); ++x)
            for (std::size_t y = j; y < b.size(); ++y)
                if (a[x] == b[y]) {
                    ni = x, nj = y;
                    break;
                }
        long cost[2][2] = {{0, 0}, {0, 0}};
        for (std::size_t x = i; x < ni; ++x)
            for (int side = 0; side < 2; ++side)
                cost[0][side] += Changed(Parse(a[x]), side);
        for (std::size_t y = j; y < nj; ++y)
            for (int side = 0; side < 2; ++side)
                cost[1][side] += Changed(Parse(b[y]), side);
        ++windows;
        if (cost[0][0] != cost[1][0] || cost[0][1] != cost[1][1])
            return "records " + std::to_string(i) + ".." + std::to_string(ni) + " change " +
                   std::to_string(cost[0][0]) + "/" + std::to_string(cost[0][1]) +
                   " lines, shown " + std::to_string(j) + ".." + std::to_string(nj) + " change " +
                   std::to_string(cost[1][0]) + "/" + std::to_string(cost[1][1]);
        i = ni, j = nj;
    }
    return std::string();
}

struct Options
{
    const char* name;
    int blank;
    int whiteSpace;
    int letterCase;
};

// A compare window that counts the whole layouts of the large store's rows: each
// reports its progress as it fills the line tables.
class LayoutCountingHost : public TextModesHostFake
{
public:
    using TextModesHostFake::TextModesHostFake;
    std::unique_ptr<zdxProgressReporter> CreateProgress() override
    {
        return std::make_unique<Reporter>(progress, layouts);
    }

    std::atomic<int> layouts{0};

private:
    class Reporter : public RecordingProgress
    {
    public:
        Reporter(ProgressLog& log, std::atomic<int>& layouts)
            : RecordingProgress(log), m_layouts(layouts)
        {
        }
        void SetInitData(std::uint64_t total, const wxString& message, int show,
                         bool silent) override
        {
            if (message == "Fill line tables for files.")
                ++m_layouts;
            RecordingProgress::SetInitData(total, message, show, silent);
        }

    private:
        std::atomic<int>& m_layouts;
    };
};

// A memory budget of about 150 bytes a compared line puts every comparison of the
// files in large mode, with the line engine's tables still in memory; one below every
// file's size puts the tables on disk.
std::unique_ptr<ScopedMemoryInfo> LargeModeBudget(const std::vector<std::string>& files,
                                                  bool onDisk = false)
{
    if (onDisk)
        return std::make_unique<ScopedMemoryInfo>(1024, 8ull << 30);
    std::uint64_t lines = 0;
    for (std::size_t k = 0; k < files.size(); ++k) {
        const auto count = std::uint64_t(std::count(files[k].begin(), files[k].end(), '\n'));
        lines += k == 1 && files.size() > 2 ? 2 * count : count;
    }
    return std::make_unique<ScopedMemoryInfo>(150 * lines, 8ull << 30);
}

// A controller on files it writes, with the session's ignore options, compared once.
class MergeRig : public CTextModesMergeFixture
{
public:
    explicit MergeRig(const Options& options) : m_options(options) {}
    ~MergeRig() override { TearDown(); }
    void TestBody() override {}

    void Open(const std::vector<std::string>& files)
    {
        // Start compares at once: the options go in between building and comparing.
        Start(files[0].c_str(), files[1].c_str(), files.size() > 2 ? files[2].c_str() : nullptr);
        stTMSIgnoreOptions& ignore = host->diffHost.options;
        ignore.m_ignoreBlankLines = m_options.blank;
        ignore.m_ignoreWhiteSpace = ignore.m_ignoreTabs = m_options.whiteSpace;
        ignore.m_ignoreCase = m_options.letterCase;
        ASSERT_TRUE(RunCommand([this] { modes->Compare(0, 0, false, false); }));
        ASSERT_EQ(0, result);
    }
    std::unique_ptr<TextModesHostFake> CreateHost(int compareMode) override
    {
        auto made = std::make_unique<LayoutCountingHost>(compareMode, wxString(dir.Path()));
        m_counting = made.get();
        return made;
    }
    // The large store's whole layouts so far.
    int WholeLayouts() const { return m_counting ? m_counting->layouts.load() : 0; }
    bool ThreeWay() const { return modes->m_b3Way != 0; }
    bool Large() const { return modes->m_pTextWrapper->IsLarge() != 0; }
    bool OnDisk() const { return host->session.largeOnDisk; }

    Shown Show() const
    {
        Shown shown;
        zdxResult* lists[2] = {modes->m_pResult12, modes->m_pResult23};
        CMainTextWrapper& text = *modes->m_pTextWrapper;
        for (int p = 0; p < (ThreeWay() ? 2 : 1); ++p) {
            for (const change_info* r = lists[p] ? lists[p]->GetList(0) : nullptr; r; r = r->m_next)
                shown.records[p].push_back(RecordText(*r));
            const CHighlightTables::Table* table =
                text.GetHighlightTables().GetTable(static_cast<unsigned char>(2 * p));
            for (__zdxNode at = table ? table->HeadPosition() : nullptr; at;
                 at = table->NextPosition(at)) {
                const stHLdata& entry = table->ElementAt(at);
                std::string line = std::to_string(entry.first) + ":" + std::to_string(entry.second);
                for (const change_info* b = entry.blocks; b; b = b->m_next)
                    line += " " + RecordText(*b);
                shown.highlights[p].push_back(line);
            }
        }
        for (int s = 0; s < 4; ++s) {
            const auto slot = static_cast<unsigned char>(s);
            shown.rows[s].push_back("longest " + std::to_string(text.GetMaxLineLength(slot, 0)) +
                                    " wide " + std::to_string(text.GetMaxLineLength(slot, 1)));
            shown.rows[s].push_back("counts " + std::to_string(text.GetDiffCount(slot)) + " " +
                                    std::to_string(text.GetDiffAndFakeCount(slot)) + " " +
                                    std::to_string(text.GetMatchCount(slot)));
            // Each row's line and kind, its places among the differing and the matching
            // rows, and for a differing row its change record.
            for (int r = 1; r <= text.GetAllCount(slot); ++r) {
                const int kind = text.GetDiff(slot, r, 0);
                std::string row = std::to_string(text.GetRealLineNum(slot, r)) + ":" +
                                  std::to_string(kind) + ":" +
                                  std::to_string(text.GetDiffAndFakeNumByVirtLineNum(slot, r)) +
                                  ":" + std::to_string(text.GetMatchNumByVirtLineNum(slot, r));
                if (kind >= 1 && kind <= 4)
                    row += ":" + std::to_string(text.GetResultNumber(slot, r, 0));
                shown.rows[s].push_back(row);
            }
            shown.rows[s].push_back(DifferingRuns(slot));
        }
        return shown;
    }
    // The runs of differing rows the difference map reads, one at a time, from the
    // store where it keeps them, else from the rows' kinds.
    std::string DifferingRuns(unsigned char slot) const
    {
        CMainTextWrapper& text = *modes->m_pTextWrapper;
        std::string runs = "runs";
        std::int32_t first = 0;
        std::int32_t last = 0;
        if (text.KeepsDifferingRuns(slot)) {
            for (std::int32_t r = 1; text.DifferingRunFrom(slot, r, first, last); r = last + 1)
                runs += " " + std::to_string(first) + "-" + std::to_string(last);
            return runs;
        }
        for (int r = 1; r <= text.GetAllCount(slot) + 1; ++r) {
            const int kind = r <= text.GetAllCount(slot) ? text.GetDiff(slot, r, 0) : 0;
            if (kind >= 1 && kind <= 4 && first == 0)
                first = r;
            if ((kind < 1 || kind > 4) && first != 0) {
                runs += " " + std::to_string(first) + "-" + std::to_string(r - 1);
                first = 0;
            }
        }
        return runs;
    }
    // The summary of the active pair as a count of the records it holds gives it:
    // differences, lines of each side.
    std::string SummaryOfRecords() const
    {
        const zdxResult* list = modes->m_nActivePair == 2 ? modes->m_pResult23 : modes->m_pResult12;
        std::int64_t counts[3] = {0, 0, 0};
        for (const change_info* r = list ? list->GetList(0) : nullptr; r; r = r->m_next) {
            if (r->IsIgnored())
                continue;
            ++counts[0];
            counts[1] += r->m_kind == 'a' ? 0 : r->m_last0 - r->m_first0 + 1;
            counts[2] += r->m_kind == 'd' ? 0 : r->m_last1 - r->m_first1 + 1;
        }
        return std::to_string(counts[0]) + " " + std::to_string(counts[1]) + " " +
               std::to_string(counts[2]);
    }
    std::string SummaryShown() const
    {
        return std::to_string(host->session.blocks) + " " + std::to_string(host->session.linesA) +
               " " + std::to_string(host->session.linesB);
    }
    // What the window shows once the rows and highlights are laid out again from the
    // records it holds.
    Shown LaidOutAnew()
    {
        CMainTextWrapper& text = *modes->m_pTextWrapper;
        text.Init(modes->m_pResult12, modes->m_pResult23, modes->m_pFile1, modes->m_pFile2,
                  modes->m_pFile3);
        text.InitHL(12, modes->m_pResult12);
        if (ThreeWay())
            text.InitHL(23, modes->m_pResult23);
        return Show();
    }
    std::vector<std::string> SavedFiles()
    {
        std::vector<std::string> files = {Saved(0), Saved(1)};
        if (ThreeWay())
            files.push_back(Saved(3));
        return files;
    }

    // The rows of the pair's source pane from which a merge in the direction is offered.
    std::vector<int> MergeableRows(int pair, int leftToRight)
    {
        const int sourcePane = (leftToRight ? 1 : 2) + pair - 1;
        const auto slot = static_cast<unsigned char>(sourcePane == 1   ? 0
                                                     : sourcePane == 3 ? 3
                                                     : pair == 1       ? 1
                                                                       : 2);
        std::vector<int> rows;
        for (int row = 0; row < modes->m_pTextWrapper->GetAllCount(slot); ++row) {
            Activate(pair, sourcePane, row);
            if (modes->GetUpdateMergeEnabled(leftToRight))
                rows.push_back(row);
        }
        return rows;
    }
    bool Merge(int pair, int leftToRight, int row, int kind)
    {
        // Another rig's settings may have come and gone: merges are confirmed without asking.
        settings.Settings().m_promptOnMerge = 4;
        Activate(pair, (leftToRight ? 1 : 2) + pair - 1, row);
        return RunCommand([&] {
            if (leftToRight)
                modes->MergeLeftToRight(kind, 0, std::string(), 0, 0, 0);
            else
                modes->MergeRightToLeft(kind, 0, std::string(), 0, 0, 0);
        });
    }
    // A line-style merge of count rows from a row of the pair's source pane onto as many
    // rows from a row of its destination pane; false when the command did not run.
    bool MergeLines(int pair, int leftToRight, int sourceRow, int destinationRow, int count,
                    int variant)
    {
        settings.Settings().m_promptOnMerge = 4;
        const int sourcePane = (leftToRight ? 1 : 2) + pair - 1;
        const int destinationPane = (leftToRight ? 2 : 1) + pair - 1;
        Activate(pair, sourcePane, sourceRow);
        std::vector<int> source;
        std::vector<int> destination;
        for (int k = 0; k < count; ++k) {
            source.push_back(sourceRow + k);
            destination.push_back(destinationRow + k);
        }
        Select(sourcePane, source);
        Select(destinationPane, destination);
        host->session.lineModeMerge = true;
        const bool ran = RunCommand([&] {
            if (leftToRight)
                modes->MergeLeftToRight_LineMode(variant);
            else
                modes->MergeRightToLeft_LineMode(variant);
        });
        host->session.lineModeMerge = false;
        Select(sourcePane, {});
        Select(destinationPane, {});
        return ran;
    }
    // The rows a pane shows.
    int PaneRows(int pane) const
    {
        const auto slot = static_cast<unsigned char>(pane == 1 ? 0 : pane == 3 ? 3 : 1);
        return modes->m_pTextWrapper->GetAllCount(slot);
    }
    bool Undo()
    {
        return RunCommand([&] { modes->EditMergeUndoRedo(); });
    }
    // The class counts of pair 1 that the discarding reads: the prefix, the hashed lines
    // and, for every line of each side, its class's lines on both sides.
    std::string ClassCounts() const
    {
        const LineClassCounts& counts = *modes->GetClassCounts(1);
        const CDiffLineFilter filter(host->diffHost.options, &host->diffHost);
        std::string text = "prefix " + std::to_string(counts.prefix) + " hashed " +
                           std::to_string(counts.hashed[0]) + "/" +
                           std::to_string(counts.hashed[1]);
        for (unsigned char slot = 0; slot < 2; ++slot) {
            text += slot == 0 ? "\nleft" : "\nright";
            CMainTextWrapper& lines = *modes->m_pTextWrapper;
            for (unsigned long line = 1; line <= lines.GetRealCount(slot); ++line) {
                const LineTableItem* item = lines.GetLineDataUsingIndex(slot, line);
                const std::uint64_t key =
                    LineClassCounts::KeyOf(filter, item->text, item->length, IsCROnly(item->flags));
                text += " " + std::to_string(counts.Count(key, 0)) + "/" +
                        std::to_string(counts.Count(key, 1));
            }
        }
        return text;
    }
    int UndoRecords() const { return Records(); }
    // Saves a slot and compares the file written with a pane's file (cmp): -1 when equal.
    std::int64_t SavedAgainstPane(int slot, int pane)
    {
        Saved(slot);
        return CmpFirstDifference(dir.File("saved" + std::to_string(slot) + ".txt"),
                                  PanePath(pane));
    }
    // The last command compared the whole pair.
    bool Compared() const { return compared; }

private:
    Options m_options;
    LayoutCountingHost* m_counting = nullptr;
};

struct PropertyCase
{
    const char* name;
    std::vector<const char*> files;
    Options options;
    bool large = false;
    bool onDisk = false; // the engine's tables on disk
};

class MergeResultProperty : public ::testing::TestWithParam<PropertyCase>
{
protected:
    void SetUp() override
    {
        if (GetParam().large)
            m_budget = LargeModeBudget(Files(), GetParam().onDisk);
    }
    void ExpectMode(MergeRig& rig) const
    {
        EXPECT_EQ(GetParam().large, rig.Large());
        EXPECT_EQ(GetParam().onDisk, rig.OnDisk());
    }
    std::vector<std::string> Files() const
    {
        std::vector<std::string> files;
        for (const char* name : GetParam().files)
            files.push_back(DataFile(name));
        return files;
    }
    // The result the rig shows is that of a comparison of its saved files made afresh,
    // but where the engine chose among equally short scripts by the whole pair (the
    // middle of its search moves with every change): there the records may stand
    // otherwise, between records both hold, changing as many lines of each side. The
    // rows and highlights are always those the shown records lay out.
    void ExpectFresh(MergeRig& rig, const std::string& step)
    {
        MergeRig fresh(GetParam().options);
        fresh.Open(rig.SavedFiles());
        const Shown expected = fresh.Show();
        const Shown shown = rig.Show();
        bool same = true;
        for (int p = 0; p < 2; ++p) {
            int stretches = 0;
            EXPECT_EQ("", UnequalCost(expected.records[p], shown.records[p], stretches)) << step;
            same = same && stretches == 0;
        }
        if (same)
            EXPECT_EQ("", FirstDifference(expected, shown)) << step;
        else
            ++m_otherChoices;
        EXPECT_EQ(rig.SummaryOfRecords(), rig.SummaryShown()) << step;
        EXPECT_EQ("", FirstDifference(rig.LaidOutAnew(), shown)) << step;
    }
    void
    RandomSteps(unsigned seed,
                const std::function<bool(MergeRig&, int, int, std::mt19937&, std::string&)>& merge);
    void TearDown() override
    {
        RecordProperty("otherChoices", m_otherChoices);
        m_budget.reset();
    }

    int m_otherChoices = 0;
    std::unique_ptr<ScopedMemoryInfo> m_budget;
};

// One merge of a random sequence in a pair and direction: false when nothing was
// merged; what says what was done.
using RandomMerge = std::function<bool(MergeRig& rig, int pair, int leftToRight,
                                       std::mt19937& random, std::string& what)>;

// 24 random steps from seed: now and then an undo, else a merge. After each step the
// window shows what a fresh comparison shows, most merges follow without a comparison
// of the whole pair, those and the undos lay out no whole rows, and undoing them all
// gives the files back.
void MergeResultProperty::RandomSteps(unsigned seed, const RandomMerge& merge)
{
    const std::vector<std::string> files = Files();
    ASSERT_FALSE(files[0].empty()) << "the committed files are missing";
    MergeRig rig(GetParam().options);
    rig.Open(files);
    ExpectMode(rig);
    std::mt19937 random(seed);
    int merges = 0;
    int compared = 0;
    int laidOutWhole = 0;
    for (int step = 0; step < 24 && !HasFailure(); ++step) {
        const int pair = rig.ThreeWay() && random() % 2 ? 2 : 1;
        const int leftToRight = static_cast<int>(random() % 2);
        const int layouts = rig.WholeLayouts();
        if (merges > 0 && random() % 4 == 0) {
            ASSERT_TRUE(rig.Undo());
            --merges;
            laidOutWhole += !rig.Compared() && rig.WholeLayouts() != layouts;
            ExpectFresh(rig, "undo at step " + std::to_string(step));
            continue;
        }
        std::string what;
        if (!merge(rig, pair, leftToRight, random, what))
            continue;
        compared += rig.Compared();
        laidOutWhole += !rig.Compared() && rig.WholeLayouts() != layouts;
        ++merges;
        ExpectFresh(rig,
                    what + " in pair " + std::to_string(pair) + " at step " + std::to_string(step));
    }
    EXPECT_GT(merges, 0);
    EXPECT_LE(compared * 2, merges);
    EXPECT_EQ(0, laidOutWhole);
    for (int left = rig.UndoRecords(); left > 0; --left)
        ASSERT_TRUE(rig.Undo());
    EXPECT_EQ(0, rig.UndoRecords());
    EXPECT_TRUE(files == rig.SavedFiles()) << "the undos did not give the files back";
    ExpectFresh(rig, "all undone");
}

TEST_P(MergeResultProperty, RandomMergesAndUndosShowWhatAFreshComparisonShows)
{
    RandomSteps(
        17, [](MergeRig& rig, int pair, int leftToRight, std::mt19937& random, std::string& what) {
            const std::vector<int> rows = rig.MergeableRows(pair, leftToRight);
            if (rows.empty())
                return false;
            const int row = rows[random() % rows.size()];
            const int kind = static_cast<int>(random() % 5 < 3 ? 0 : random() % 2 + 1);
            EXPECT_TRUE(rig.Merge(pair, leftToRight, row, kind));
            what = "merge " + std::to_string(kind) + " of row " + std::to_string(row);
            return true;
        });
}

TEST_P(MergeResultProperty, RandomLineMergesAndUndosShowWhatAFreshComparisonShows)
{
    RandomSteps(23, [](MergeRig& rig, int pair, int leftToRight, std::mt19937& random,
                       std::string& what) {
        // A few rows of one pane over rows near them in the other.
        const int sourcePane = (leftToRight ? 1 : 2) + pair - 1;
        const int destinationPane = (leftToRight ? 2 : 1) + pair - 1;
        const int count = static_cast<int>(1 + random() % 3);
        const int limit = std::min(rig.PaneRows(sourcePane), rig.PaneRows(destinationPane));
        if (limit <= count)
            return false;
        const int source = static_cast<int>(random() % std::uint32_t(limit - count));
        const int destination =
            std::min(limit - count - 1, std::max(0, source + static_cast<int>(random() % 5) - 2));
        const int variant = static_cast<int>(random() % 3);
        const int before = rig.UndoRecords();
        what = "line merge " + std::to_string(variant) + " of " + std::to_string(count) +
               " rows from row " + std::to_string(source) + " onto row " +
               std::to_string(destination);
        // A selection with nothing to merge changes nothing.
        return rig.MergeLines(pair, leftToRight, source, destination, count, variant) &&
               rig.UndoRecords() != before;
    });
}

TEST_P(MergeResultProperty, MergingEveryBlockGivesTheOtherFileAndUndoingAllGivesItBack)
{
    const std::vector<std::string> files = Files();
    for (const int leftToRight : {1, 0}) {
        SCOPED_TRACE(leftToRight ? "left to right" : "right to left");
        MergeRig rig(GetParam().options);
        rig.Open(files);
        ExpectMode(rig);
        int merges = 0;
        for (std::vector<int> rows = rig.MergeableRows(1, leftToRight);
             !rows.empty() && !HasFailure(); rows = rig.MergeableRows(1, leftToRight)) {
            ASSERT_TRUE(rig.Merge(1, leftToRight, rows[rows.size() / 2], 0));
            ++merges;
            ASSERT_LT(merges, 2000);
        }
        ExpectFresh(rig, "every block merged");
        const std::vector<std::string> merged = rig.SavedFiles();
        if (!GetParam().options.blank && !GetParam().options.whiteSpace &&
            !GetParam().options.letterCase)
            EXPECT_TRUE(merged[0] == merged[1]) << "merging every block did not give the file";
        for (int k = 0; k < merges && !HasFailure(); ++k)
            ASSERT_TRUE(rig.Undo());
        EXPECT_TRUE(files == rig.SavedFiles()) << "the undos did not give the files back";
        ExpectFresh(rig, "every merge undone");
    }
}

// A line merge on a small pair, shown without comparing the whole pair again, shows the
// records a fresh comparison shows and keeps the class counts it counts.
struct SmallMerge
{
    const char* name;
    const char* left;
    const char* right;
    int leftToRight;
    int source;
    int destination;
    int count;
    int variant;
    int pair = 1;
    const char* third = nullptr; // the third file of a 3-way comparison
};

const SmallMerge kSmallMerges[] = {
    // Lines put in just below a record: the whole pair pairs lines across that record.
    {"LinesBelowARecord", "head two\n\nend\n",
     "head one\n\na\nb\nc\nd\ne\nf\ng\n\nhead two\n\nupload\nend\n", 0, 9, 11, 2, 2},
    // Lines put in at two places among those both sides begin with: the line between
    // them no longer belongs to the common start.
    {"LinesAmongTheCommonStart", "one\ntwo\nthree\nfour\nleft\n", "one\ntwo\nthree\nfour\nright\n",
     1, 0, 0, 2, 1},
    // A block of the second pair with a line of the third file alone, compared again
    // with the merge below it where the files' lines are numbered apart.
    {"SecondPairBlockBesideTheMerge",
     "c1\nc2\nc3\nc4\nc5\nc6\nc7\nc8\nc9\nc10\nalpha\nbeta\nmerge me\nend\n",
     "c1\nc2\nc3\nc4\nc5\nc6\nc7\nc8\nc9\nc10\nalpha\nbeta\nmerge me\nend\n", 1, 16, 16, 1, 0, 2,
     "x1\nx2\nx3\nc1\nc2\nc3\nc4\nc5\nc6\nc7\nc8\nc9\nc10\nalpha one\nnew\nbeta "
     "two\nmerged\nend\n"},
};

TEST(MergeResultSmallPairs, ALineMergeShowsAndCountsWhatAFreshComparisonDoes)
{
    for (const SmallMerge& merge : kSmallMerges) {
        SCOPED_TRACE(merge.name);
        MergeRig rig(Options{"Plain", 0, 0, 0});
        if (merge.third)
            rig.Open({merge.left, merge.right, merge.third});
        else
            rig.Open({merge.left, merge.right});
        ASSERT_TRUE(rig.MergeLines(merge.pair, merge.leftToRight, merge.source, merge.destination,
                                   merge.count, merge.variant));
        ASSERT_EQ(1, rig.UndoRecords());
        EXPECT_FALSE(rig.Compared());
        MergeRig fresh(Options{"Plain", 0, 0, 0});
        fresh.Open(rig.SavedFiles());
        EXPECT_EQ(fresh.Show().records[0], rig.Show().records[0]);
        EXPECT_EQ(fresh.Show().records[1], rig.Show().records[1]);
        EXPECT_EQ(fresh.ClassCounts(), rig.ClassCounts());
    }
}

// Undoing a line merge of the first pair whose record starts just below a row only the
// second pair shows a line in: a fresh layout shows both in one row.
TEST(MergeResultThreeWay, UndoingALineMergeBesideARowOfTheOtherPairLaysOutTheRowsAnew)
{
    MergeRig rig(Options{"WhiteSpaceAndCase", 0, 1, 1});
    rig.Open(
        {DataFile("frame-early.cpp"), DataFile("frame-base.cpp"), DataFile("frame-theirs.cpp")});
    ASSERT_TRUE(rig.MergeLines(1, 1, 497, 497, 1, 1));
    ASSERT_TRUE(rig.MergeLines(1, 0, 335, 333, 1, 0));
    ASSERT_TRUE(rig.MergeLines(2, 1, 53, 54, 2, 2));
    ASSERT_TRUE(rig.Undo());
    ASSERT_TRUE(rig.Undo());
    EXPECT_FALSE(rig.Compared());
    const Shown shown = rig.Show();
    EXPECT_EQ("", FirstDifference(rig.LaidOutAnew(), shown));
}

// In large mode a block merge into each pane of a 3-way comparison, and its undo, lay
// out again only the rows they change, and show the rows a whole layout shows.
TEST(MergeResultThreeWay, ALargeBlockMergeAndItsUndoLayOutOnlyTheRowsTheyChange)
{
    const std::vector<std::string> files = {
        DataFile("frame-base.cpp"), DataFile("frame-theirs.cpp"), DataFile("frame-later.cpp")};
    const std::unique_ptr<ScopedMemoryInfo> budget = LargeModeBudget(files);
    struct Into
    {
        const char* pane;
        int pair;
        int leftToRight;
    };
    for (const Into& into : {Into{"middle from the first", 1, 1}, Into{"first", 1, 0},
                             Into{"middle from the third", 2, 0}, Into{"third", 2, 1}}) {
        SCOPED_TRACE(into.pane);
        MergeRig rig(Options{"Plain", 0, 0, 0});
        rig.Open(files);
        ASSERT_TRUE(rig.Large());
        const std::vector<int> rows = rig.MergeableRows(into.pair, into.leftToRight);
        ASSERT_FALSE(rows.empty());
        for (const bool undo : {false, true}) {
            SCOPED_TRACE(undo ? "undone" : "merged");
            const int layouts = rig.WholeLayouts();
            ASSERT_TRUE(undo ? rig.Undo()
                             : rig.Merge(into.pair, into.leftToRight, rows.front(), 0));
            EXPECT_FALSE(rig.Compared());
            EXPECT_EQ(layouts, rig.WholeLayouts());
            const Shown shown = rig.Show();
            EXPECT_EQ("", FirstDifference(rig.LaidOutAnew(), shown));
        }
        EXPECT_TRUE(files == rig.SavedFiles());
    }
}

// In large mode the rows a window reads between merges leave each slot's window on
// the block it read last; a later merge's edits move the rows under it, and the merge
// must still read the lines it compares where they now stand. Each step: pair (0
// undoes), leftToRight, row, kind.
TEST(MergeResultThreeWay, LargeBlockMergesReadBetweenShowAFreshComparisonsRecords)
{
    const std::vector<std::string> files = {
        DataFile("frame-base.cpp"), DataFile("frame-theirs.cpp"), DataFile("frame-later.cpp")};
    const std::unique_ptr<ScopedMemoryInfo> budget = LargeModeBudget(files);
    const std::array<int, 4> steps[] = {{1, 1, 520, 0}, {2, 0, 481, 0}, {2, 0, 334, 0},
                                        {2, 0, 293, 1}, {1, 1, 9, 0},   {2, 1, 95, 0},
                                        {1, 0, 93, 0},  {1, 1, 638, 2}};
    MergeRig rig(Options{"Plain", 0, 0, 0});
    rig.Open(files);
    ASSERT_TRUE(rig.Large());
    for (const auto& step : steps) {
        ASSERT_TRUE(step[0] == 0 ? rig.Undo() : rig.Merge(step[0], step[1], step[2], step[3]));
        rig.Show();
    }
    MergeRig fresh(Options{"Plain", 0, 0, 0});
    fresh.Open(rig.SavedFiles());
    const Shown expected = fresh.Show();
    const Shown shown = rig.Show();
    for (int p = 0; p < 2; ++p) {
        int stretches = 0;
        EXPECT_EQ("", UnequalCost(expected.records[p], shown.records[p], stretches)) << p;
    }
}

// A fixed sequence of line merges on real files, after which the records are as cheap
// as a fresh comparison's. Each step: pair (0 undoes), leftToRight, source row,
// destination row, row count, variant.
struct RealPairSteps
{
    const char* name;
    Options options;
    std::vector<const char*> files;
    std::vector<std::array<int, 6>> steps;
};

const RealPairSteps kRealPairSteps[] = {
    // A line merge just above a record that stands as it stood, with one equal line
    // between them: the whole pair pairs the merged lines across that record with the
    // next one.
    {"BesideAKeptRecord",
     {"WhiteSpaceAndCase", 0, 1, 1},
     {"child-old.cpp", "child-new.cpp"},
     {{1, 1, 191, 192, 2, 2},
      {1, 0, 179, 179, 3, 2},
      {1, 0, 99, 99, 3, 1},
      {1, 1, 179, 180, 2, 2},
      {0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0},
      {1, 0, 43, 41, 3, 2},
      {1, 0, 215, 216, 2, 1},
      {1, 1, 150, 148, 3, 1},
      {1, 0, 54, 52, 2, 1},
      {1, 1, 72, 72, 3, 1},
      {1, 0, 203, 201, 3, 2}}},
    // The last merge puts a line in just above a run of records that only put lines in
    // or take them out, a line or two apart: the whole pair shifts them all by a line.
    {"AboveRecordsThatShift",
     {"BlankLines", 1, 0, 0},
     {"frame-old.cpp", "frame-new.cpp"},
     {{1, 1, 198, 198, 3, 2},
      {1, 0, 190, 192, 3, 1},
      {1, 0, 456, 458, 1, 2},
      {1, 0, 191, 190, 2, 2}}},
    // In 3-way the last merge's records reach a record that takes lines out, and past
    // it a large record of the other side: the whole pair pairs the lines anew up to it.
    {"AboveRecordsThatShiftInThreeWay",
     {"WhiteSpaceAndCase", 0, 1, 1},
     {"frame-early.cpp", "frame-base.cpp", "frame-theirs.cpp"},
     {{1, 1, 650, 652, 3, 0},
      {2, 0, 627, 628, 1, 0},
      {0, 0, 0, 0, 0, 0},
      {2, 0, 727, 728, 1, 1},
      {1, 0, 285, 287, 2, 1},
      {1, 0, 482, 481, 2, 2},
      {1, 1, 2, 1, 3, 2},
      {1, 0, 634, 633, 3, 0}}},
    // The last merge puts a line in where the common start of the files ends, just above
    // a record that puts in the line it copies: the stretch compared again holds a line
    // more on the changed side, which the common start must not pair with nothing.
    {"AtTheEndOfTheCommonStart",
     {"Plain", 0, 0, 0},
     {"readme-new.md", "readme-old.md"},
     {{1, 1, 7, 7, 3, 1}, {1, 0, 8, 6, 1, 2}}},
};

TEST(MergeResultRealPair, LineMergesShowRecordsAsCheapAsAFreshComparisons)
{
    for (const RealPairSteps& sequence : kRealPairSteps) {
        SCOPED_TRACE(sequence.name);
        std::vector<std::string> files;
        for (const char* name : sequence.files)
            files.push_back(DataFile(name));
        MergeRig rig(sequence.options);
        rig.Open(files);
        for (const std::array<int, 6>& step : sequence.steps) {
            if (step[0] == 0)
                ASSERT_TRUE(rig.Undo());
            else
                ASSERT_TRUE(rig.MergeLines(step[0], step[1], step[2], step[3], step[4], step[5]));
        }
        MergeRig fresh(sequence.options);
        fresh.Open(rig.SavedFiles());
        for (int p = 0; p < 2; ++p) {
            int stretches = 0;
            EXPECT_EQ("", UnequalCost(fresh.Show().records[p], rig.Show().records[p], stretches))
                << "pair " << p + 1;
        }
    }
}

// Block merges whose class counts reach past the lines around them: a line put in whose
// class the other side also holds in a record nearby, a class grown past the threshold
// of the discarding whose lines elsewhere stand beside lines kept either way (also where
// the merge lengthens the common start), and the
// last block merged, after which no line is compared below the common start. Each
// follows without comparing the whole pair and shows what a fresh comparison shows.
struct CountsReach
{
    const char* name;
    std::vector<const char*> files;
    Options options;
    std::vector<std::array<int, 4>> merges; // pair, leftToRight, row, kind
};

const CountsReach kCountsReach[] = {
    {"ClassHeldInTheRecordAbove",
     {"string-old.h", "string-new.h"},
     {"Plain", 0, 0, 0},
     {{1, 0, 117, 0}}},
    {"ClassHeldInARecordOfTheSecondPair",
     {"frame-early.cpp", "frame-base.cpp", "frame-theirs.cpp"},
     {"WhiteSpaceAndCase", 0, 1, 1},
     {{2, 1, 150, 1}}},
    {"ClassGrownPastTheThreshold",
     {"readme-new.md", "readme-old.md"},
     {"Plain", 0, 0, 0},
     {{1, 1, 111, 0}}},
    {"TheFirstBlockLengtheningTheCommonStart",
     {"readme-new.md", "readme-old.md"},
     {"Plain", 0, 0, 0},
     {{1, 1, 27, 0}}},
    {"TheLastBlock",
     {"changelog-old.txt", "changelog-new.txt"},
     {"Plain", 0, 0, 0},
     {{1, 0, 8, 0},
      {1, 0, 43, 0},
      {1, 0, 23, 0},
      {1, 0, 53, 0},
      {1, 0, 15, 0},
      {1, 0, 66, 0},
      {1, 0, 12, 0}}},
};

TEST(MergeResultRealPair, MergesWhoseCountsReachFurtherShowWhatAFreshComparisonShows)
{
    for (const CountsReach& reach : kCountsReach) {
        SCOPED_TRACE(reach.name);
        MergeRig rig(reach.options);
        std::vector<std::string> files;
        for (const char* name : reach.files)
            files.push_back(DataFile(name));
        rig.Open(files);
        for (const std::array<int, 4>& merge : reach.merges) {
            ASSERT_TRUE(rig.Merge(merge[0], merge[1], merge[2], merge[3]));
            EXPECT_FALSE(rig.Compared()) << "merge of row " << merge[2];
        }
        MergeRig fresh(reach.options);
        fresh.Open(rig.SavedFiles());
        EXPECT_EQ("", FirstDifference(fresh.Show(), rig.Show()));
        EXPECT_EQ(fresh.ClassCounts(), rig.ClassCounts());
    }
}

// In large mode a block merge into the middle file through the third, then one into the
// first file: each counts the middle file's lines to its end through either of its
// slots, so both follow without comparing the whole pair, with a fresh comparison's
// counts and records as cheap as its.
TEST(MergeResultRealPair,
     MergesIntoTheMiddleThroughTheThirdInLargeModeCountWhatAFreshComparisonCounts)
{
    const Options options{"WhiteSpaceAndCase", 0, 1, 1};
    const std::vector<std::string> files = {DataFile("frame-early.cpp"), DataFile("frame-base.cpp"),
                                            DataFile("frame-theirs.cpp")};
    const std::unique_ptr<ScopedMemoryInfo> budget = LargeModeBudget(files);
    MergeRig rig(options);
    rig.Open(files);
    ASSERT_TRUE(rig.Large());
    for (const std::array<int, 4>& merge : {std::array<int, 4>{2, 0, 396, 0}, {1, 0, 695, 2}}) {
        SCOPED_TRACE("merge of row " + std::to_string(merge[2]));
        ASSERT_TRUE(rig.Merge(merge[0], merge[1], merge[2], merge[3]));
        EXPECT_FALSE(rig.Compared());
        MergeRig fresh(options);
        fresh.Open(rig.SavedFiles());
        EXPECT_EQ(fresh.ClassCounts(), rig.ClassCounts());
        for (int p = 0; p < 2; ++p) {
            int stretches = 0;
            EXPECT_EQ("", UnequalCost(fresh.Show().records[p], rig.Show().records[p], stretches))
                << "pair " << p + 1;
        }
    }
}

// A line merge that ends the common start higher up and puts in lines of two classes
// the other side holds only among the lines the common start gives back: those stand
// opposite their twins and need no look.
TEST(MergeResultRealPair, ALineMergeThatShortensTheCommonStartShowsWhatAFreshComparisonShows)
{
    const Options options{"Plain", 0, 0, 0};
    MergeRig rig(options);
    rig.Open({DataFile("string-old.h"), DataFile("string-new.h")});
    ASSERT_TRUE(rig.MergeLines(1, 0, 93, 91, 3, 2));
    EXPECT_FALSE(rig.Compared());
    MergeRig fresh(options);
    fresh.Open(rig.SavedFiles());
    EXPECT_EQ("", FirstDifference(fresh.Show(), rig.Show()));
    EXPECT_EQ(fresh.ClassCounts(), rig.ClassCounts());
}

const Options kPlain{"Plain", 0, 0, 0};
const Options kBlankLines{"BlankLines", 1, 0, 0};
const Options kWhiteSpace{"WhiteSpaceAndCase", 0, 1, 1};

// A class one line short of the discarding's threshold on the second side (five of
// "}" among fewer than 256 lines), which block merges from the first side carry over
// it and their undos back, in large mode in memory and on disk. Each block of the
// first file is a "}" between two lines of its own. The "}" both files hold stand
// between blank lines, which are many on both sides: crossing the threshold leaves
// their marks settled as they were. Or one "}" of the first file stands among three
// lines of its own on each side, paired with one of the second file: crossing the
// threshold discards it.
struct ThresholdCrossing
{
    const char* name;
    bool unpairsElsewhere;
    bool onDisk;
};

std::string CrossingFile(bool first, bool unpairsElsewhere)
{
    std::string text;
    int common = 0;
    const auto context = [&](int lines) {
        for (int k = 0; k < lines; ++k)
            text += "common line " + std::to_string(++common) + "\n";
    };
    const auto own = [&](const std::string& tag, int lines) {
        for (int k = 0; k < lines; ++k)
            text += tag + " " + std::to_string(common) + "." + std::to_string(k) + "\n";
    };
    // A first line apart, so that no "}" falls in the common start.
    text += first ? "first file\n" : "second file\n";
    for (int k = 0; k < (unpairsElsewhere ? 4 : 5); ++k) {
        context(4);
        text += "\n}\n\n";
    }
    for (int block = 0; block < 3; ++block) {
        context(6);
        if (first) {
            own("only first", 1);
            text += "}\n";
            own("only first", 1);
        }
    }
    if (unpairsElsewhere) {
        context(6);
        if (first)
            own("only first", 3);
        text += "}\n";
        if (first)
            own("only first", 3);
    }
    context(6);
    return text;
}

// The rows of the first file's blocks, top down.
std::vector<int> OwnBlockRows(const std::string& file)
{
    std::vector<int> rows;
    std::istringstream in(file);
    int row = 0;
    bool inBlock = false;
    for (std::string line; std::getline(in, line); ++row) {
        const bool own = line.rfind("only first", 0) == 0;
        if (own && !inBlock && rows.size() < 3)
            rows.push_back(row);
        inBlock = own || (inBlock && line == "}");
    }
    return rows;
}

TEST(MergeResultThreshold, AClassMergedAcrossTheThresholdAndBackShowsWhatAFreshComparisonShows)
{
    const ThresholdCrossing cases[] = {
        {"SettledAsBefore", false, false},
        {"SettledAsBeforeOnDisk", false, true},
        {"UnpairsALineElsewhere", true, false},
        {"UnpairsALineElsewhereOnDisk", true, true},
    };
    for (const ThresholdCrossing& crossing : cases) {
        SCOPED_TRACE(crossing.name);
        const std::vector<std::string> files = {CrossingFile(true, crossing.unpairsElsewhere),
                                                CrossingFile(false, crossing.unpairsElsewhere)};
        const std::vector<int> blocks = OwnBlockRows(files[0]);
        ASSERT_EQ(3u, blocks.size());
        // Fresh comparisons in the same store.
        const std::unique_ptr<ScopedMemoryInfo> budget = LargeModeBudget(files, crossing.onDisk);
        MergeRig rig(kPlain);
        rig.Open(files);
        ASSERT_TRUE(rig.Large());
        ASSERT_EQ(crossing.onDisk, rig.OnDisk());
        // Merges of the first and second block carry "}" to six and seven lines, the undos
        // back to five; then the third block crosses again and is undone.
        const int steps[] = {blocks[0], blocks[1], -1, -1, blocks[2], -1};
        // Merges into the second file leave the first file's rows where they stood.
        for (const int row : steps) {
            const std::string step = row < 0 ? "undo" : "merge of row " + std::to_string(row);
            ASSERT_TRUE(row < 0 ? rig.Undo() : rig.Merge(1, 1, row, 0)) << step;
            if (!crossing.unpairsElsewhere) {
                EXPECT_FALSE(rig.Compared()) << step;
            }
            MergeRig fresh(kPlain);
            fresh.Open(rig.SavedFiles());
            EXPECT_EQ("", FirstDifference(fresh.Show(), rig.Show())) << step;
            EXPECT_EQ(fresh.ClassCounts(), rig.ClassCounts()) << step;
        }
        EXPECT_TRUE(files == rig.SavedFiles()) << "the undos did not give the files back";
    }
}

// A block merge into the second file that takes the only "lonely" line it had, while
// the first file holds another far below in a record of its own: there it was paired
// with nothing and is discarded now. Either between lines of its own only, which stay
// discarded; or beside a blank line paired with one of the second file, which the
// discarding of its neighbour now discards as well (blank lines are many on both
// sides), in large mode in memory and on disk; then the merge is undone.
struct LastLineTaken
{
    const char* name;
    bool discardsANeighbour;
    bool onDisk;
};

std::string LastLineFile(bool first, bool discardsANeighbour)
{
    std::string text = first ? "first file\n" : "second file\n";
    int common = 0;
    const auto context = [&](int lines) {
        for (int k = 0; k < lines; ++k)
            text += "common line " + std::to_string(++common) + "\n";
    };
    const auto own = [&](int lines) {
        for (int k = 0; k < lines; ++k)
            text += first ? "only first " + std::to_string(common) + "." + std::to_string(k) + "\n"
                          : std::string();
    };
    for (int k = 0; k < 5; ++k) {
        context(4);
        text += "\n}\n\n";
    }
    context(6);
    text += first ? "merged version\n" : "lonely\n";
    context(6);
    own(discardsANeighbour ? 3 : 1);
    text += first ? "lonely\n" : "";
    if (discardsANeighbour) {
        text += "\n";
        own(3);
    } else {
        own(1);
    }
    context(6);
    return text;
}

TEST(MergeResultThreshold, AMergeTakingTheLastLineOfAClassShowsWhatAFreshComparisonShows)
{
    const LastLineTaken cases[] = {
        {"StaysDiscarded", false, false},
        {"StaysDiscardedOnDisk", false, true},
        {"DiscardsANeighbour", true, false},
        {"DiscardsANeighbourOnDisk", true, true},
    };
    for (const LastLineTaken& taken : cases) {
        SCOPED_TRACE(taken.name);
        const std::vector<std::string> files = {LastLineFile(true, taken.discardsANeighbour),
                                                LastLineFile(false, taken.discardsANeighbour)};
        const auto at = files[0].find("merged version\n");
        ASSERT_NE(std::string::npos, at);
        const int row = static_cast<int>(std::count(files[0].begin(), files[0].begin() + at, '\n'));
        const std::unique_ptr<ScopedMemoryInfo> budget = LargeModeBudget(files, taken.onDisk);
        MergeRig rig(kPlain);
        rig.Open(files);
        ASSERT_TRUE(rig.Large());
        ASSERT_EQ(taken.onDisk, rig.OnDisk());
        for (const bool merge : {true, false}) {
            const std::string step = merge ? "merge" : "undo";
            ASSERT_TRUE(merge ? rig.Merge(1, 1, row, 0) : rig.Undo()) << step;
            MergeRig fresh(kPlain);
            fresh.Open(rig.SavedFiles());
            EXPECT_EQ("", FirstDifference(fresh.Show(), rig.Show())) << step;
            EXPECT_EQ(fresh.ClassCounts(), rig.ClassCounts()) << step;
        }
        EXPECT_TRUE(files == rig.SavedFiles()) << "the undo did not give the files back";
    }
}

// The same merges and undos in large mode with the engine's tables in memory and on
// disk show the same records, rows and highlights, keep the same class counts and save
// the same bytes, none of them comparing the whole pair again; merging every block
// left then saves the second file (cmp). Lines changed, put in and taken out next to
// the seams of the store's 512-line windows.
struct StoreTwin
{
    const char* name;
    std::vector<std::string> files;
    Options options;
};

std::string PackageLogWith(int lines, const std::vector<int>& changed,
                           const std::vector<int>& inserted, const std::vector<int>& deleted)
{
    const auto has = [](const std::vector<int>& set, int n) {
        return std::find(set.begin(), set.end(), n) != set.end();
    };
    std::string text;
    for (int n = 1; n <= lines; ++n) {
        if (has(inserted, n))
            text += "put in before line " + std::to_string(n) + "\n";
        if (!has(deleted, n))
            text += PackageLogLine(n - 1, has(changed, n));
    }
    return text;
}

std::vector<StoreTwin> StoreTwins()
{
    constexpr int w = static_cast<int>(CTextResultWrapperNew::kBlock);
    const int lines = 4 * w + 40;
    return {
        {"PackageLogAtWindowSeams",
         {PackageLogWith(lines, {}, {}, {}),
          PackageLogWith(lines, {w - 1, w, 2 * w + 1, 4 * w}, {w + 1, 3 * w, 3 * w + 1},
                         {2 * w - 1, 2 * w, 3 * w + 3})},
         kPlain},
        {"ThreeWayWhiteSpace",
         {DataFile("frame-early.cpp"), DataFile("frame-base.cpp"), DataFile("frame-theirs.cpp")},
         kWhiteSpace},
    };
}

TEST(MergeResultOnDisk, MergesAndUndosShowAndSaveWhatTheInMemoryLargeStoreDoes)
{
    for (const StoreTwin& twin : StoreTwins()) {
        SCOPED_TRACE(twin.name);
        MergeRig memory(twin.options);
        MergeRig disk(twin.options);
        {
            const std::unique_ptr<ScopedMemoryInfo> budget = LargeModeBudget(twin.files);
            memory.Open(twin.files);
        }
        {
            const std::unique_ptr<ScopedMemoryInfo> budget = LargeModeBudget(twin.files, true);
            disk.Open(twin.files);
        }
        ASSERT_TRUE(memory.Large() && !memory.OnDisk());
        ASSERT_TRUE(disk.Large() && disk.OnDisk());
        ASSERT_EQ("", FirstDifference(memory.Show(), disk.Show()));
        int compared = 0;
        const auto expectSame = [&](const std::string& step) {
            EXPECT_EQ(memory.Compared(), disk.Compared()) << step;
            compared += disk.Compared();
            EXPECT_EQ("", FirstDifference(memory.Show(), disk.Show())) << step;
            EXPECT_EQ(memory.ClassCounts(), disk.ClassCounts()) << step;
            EXPECT_TRUE(memory.SavedFiles() == disk.SavedFiles()) << step;
        };
        int merges = 0;
        for (int step = 0; step < 12 && !::testing::Test::HasFailure(); ++step) {
            const std::string what = "step " + std::to_string(step);
            if (step % 4 == 3) {
                ASSERT_TRUE(memory.Undo() && disk.Undo());
                --merges;
                expectSame("undo at " + what);
                continue;
            }
            const int pair = memory.ThreeWay() && step % 2 ? 2 : 1;
            const int leftToRight = step % 3 == 1;
            const std::vector<int> rows = memory.MergeableRows(pair, leftToRight);
            ASSERT_EQ(rows, disk.MergeableRows(pair, leftToRight)) << what;
            if (rows.empty())
                continue;
            const int row = rows[static_cast<std::size_t>(step * 5) % rows.size()];
            ASSERT_TRUE(memory.Merge(pair, leftToRight, row, step % 3));
            ASSERT_TRUE(disk.Merge(pair, leftToRight, row, step % 3));
            ++merges;
            expectSame("merge of row " + std::to_string(row) + " at " + what);
        }
        EXPECT_LE(compared * 4, 12) << "most steps compare only where they changed";
        for (; merges > 0; --merges)
            ASSERT_TRUE(disk.Undo());
        EXPECT_TRUE(twin.files == disk.SavedFiles()) << "the undos did not give the files back";
        for (std::vector<int> rows = disk.MergeableRows(1, 0); !rows.empty();
             rows = disk.MergeableRows(1, 0)) {
            ASSERT_TRUE(disk.Merge(1, 0, rows.front(), 0));
        }
        if (!twin.options.whiteSpace)
            EXPECT_EQ(-1, disk.SavedAgainstPane(0, 2));
    }
}

const PropertyCase kPropertyCases[] = {
    {"SourcePlain", {"frame-old.cpp", "frame-new.cpp"}, kPlain},
    {"SourceBlankLines", {"frame-old.cpp", "frame-new.cpp"}, kBlankLines},
    {"ChildWhiteSpace", {"child-old.cpp", "child-new.cpp"}, kWhiteSpace},
    {"HeaderPlain", {"string-old.h", "string-new.h"}, kPlain},
    {"ChangelogPlain", {"changelog-old.txt", "changelog-new.txt"}, kPlain},
    {"LogBlankLines", {"dpkg-old.txt", "dpkg-new.txt"}, kBlankLines},
    {"ReadmeReversed", {"readme-new.md", "readme-old.md"}, kPlain},
    {"ThreeWayPlain", {"frame-base.cpp", "frame-theirs.cpp", "frame-later.cpp"}, kPlain},
    {"ThreeWayWhiteSpace", {"frame-early.cpp", "frame-base.cpp", "frame-theirs.cpp"}, kWhiteSpace},
    {"SourcePlainLarge", {"frame-old.cpp", "frame-new.cpp"}, kPlain, true},
    {"LogBlankLinesLarge", {"dpkg-old.txt", "dpkg-new.txt"}, kBlankLines, true},
    {"ChildWhiteSpaceLarge", {"child-old.cpp", "child-new.cpp"}, kWhiteSpace, true},
    {"ReadmeReversedLarge", {"readme-new.md", "readme-old.md"}, kPlain, true},
    {"ThreeWayPlainLarge", {"frame-base.cpp", "frame-theirs.cpp", "frame-later.cpp"}, kPlain, true},
    {"ThreeWayWhiteSpaceLarge",
     {"frame-early.cpp", "frame-base.cpp", "frame-theirs.cpp"},
     kWhiteSpace,
     true},
    {"SourcePlainOnDisk", {"frame-old.cpp", "frame-new.cpp"}, kPlain, true, true},
    {"LogBlankLinesOnDisk", {"dpkg-old.txt", "dpkg-new.txt"}, kBlankLines, true, true},
    {"ReadmeReversedOnDisk", {"readme-new.md", "readme-old.md"}, kPlain, true, true},
    {"ThreeWayWhiteSpaceOnDisk",
     {"frame-early.cpp", "frame-base.cpp", "frame-theirs.cpp"},
     kWhiteSpace,
     true,
     true},
};

INSTANTIATE_TEST_SUITE_P(RealPairs, MergeResultProperty, ::testing::ValuesIn(kPropertyCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
