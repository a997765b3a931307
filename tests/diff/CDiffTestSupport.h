// Line tables built from texts, a compare window as the line difference engine
// sees it, a runner that hands back the records of one comparison, and GNU diff's
// counts of the same inputs.
#pragma once

#include "diff/CDiff.h"
#include "diff/CDiffHost.h"
#include "diff/stTMSIgnoreOptions.h"
#include "platform/Process.h"
#include "services/change_info.h"
#include "services/zdxCompareOwnerFake.h"
#include "services/zdxResult.h"
#include "support/TempDir.h"
#include "textmodel/LineTableItem.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A text as its lines, each with its own line end.
using LineTexts = std::vector<std::string>;

// A table of lines; each text holds its own line end ("" ends none). A text that
// ends in "\r" is held as the decoder holds a lone CR: CR LF with the CR flag.
class TestTable
{
public:
    TestTable() = default;
    explicit TestTable(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines)
            Add(line);
    }
    void Add(std::string text)
    {
        unsigned char flags = 0;
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
            flags = zdxLineFlags::kCRLF;
        else if (!text.empty() && text.back() == '\n')
            flags = zdxLineFlags::kLF;
        else if (!text.empty() && text.back() == '\r')
            text += '\n', flags = zdxLineFlags::kCR;
        m_texts.push_back(std::make_unique<std::string>(text));
        auto item = std::make_unique<LineTableItem>();
        item->text = m_texts.back()->data();
        item->length = text.size();
        item->flags = flags;
        if (!m_items.empty())
            m_items.back()->next = item.get();
        m_items.push_back(std::move(item));
    }
    LineTableItem* First() const { return m_items.empty() ? nullptr : m_items.front().get(); }
    int Count() const { return static_cast<int>(m_items.size()); }

private:
    std::vector<std::unique_ptr<std::string>> m_texts;
    std::vector<std::unique_ptr<LineTableItem>> m_items;
};

class FakeDiffHost : public CDiffHost
{
public:
    const stTMSIgnoreOptions& GetIgnoreOptions() const override { return options; }
    bool IsTextCompareIgnore() const override { return !ignoredColumns.empty(); }
    bool GetTextCompareIgnoreLite(int column) const override
    {
        return ignoredColumns.count(column) != 0;
    }
    int GetAlignmentLine(int pane) const override { return alignment[pane]; }
    bool PaneHasFile(int pane) const override { return hasFile[pane]; }
    int GetEncodingOfPane(int pane) const override { return encoding[pane]; }
    std::unique_ptr<zdxProgressReporter> CreateProgress() override
    {
        return std::make_unique<RecordingProgress>(progress);
    }
    // Stops once the phase with this text has started.
    bool StopRequested() override
    {
        return !stopInPhase.IsEmpty() && progress.message == stopInPhase;
    }

    stTMSIgnoreOptions options;
    std::set<int> ignoredColumns; // 0-based byte columns left out
    int alignment[4] = {0, 0, 0, 0};
    bool hasFile[4] = {true, true, true, true};
    int encoding[4] = {0, 0, 0, 0};
    wxString stopInPhase;
    ProgressLog progress;
};

struct DiffRun
{
    int code = 0;
    std::vector<change_info> records;
};

// The in-memory engine on two tables given by their first lines and line counts.
inline DiffRun RunDiffOnTables(FakeDiffHost& host, LineTableItem* firstA, int countA,
                               LineTableItem* firstB, int countB, bool minimal = false,
                               CDiffSettings settings = CDiffSettings(), unsigned char slot1 = 0,
                               unsigned char slot2 = 1)
{
    FakeCompareOwner owner(3);
    zdxResult list(&owner);
    CDiff diff(&host, settings);
    diff.SetMinimal(minimal);
    diff.SetResult(&list);
    diff.SetLineTables(firstA, firstB);
    diff.SetLineCounts(countA, countB);
    DiffRun run;
    run.code = diff.TestFiles(slot1, slot2);
    list.Reset();
    for (change_info record; list.GetNextResult(record);) {
        record.m_next = record.m_prev = nullptr;
        run.records.push_back(record);
    }
    return run;
}

inline DiffRun RunDiff(FakeDiffHost& host, const TestTable& a, const TestTable& b,
                       bool minimal = false, CDiffSettings settings = CDiffSettings(),
                       unsigned char slot1 = 0, unsigned char slot2 = 1)
{
    return RunDiffOnTables(host, a.First(), a.Count(), b.First(), b.Count(), minimal, settings,
                           slot1, slot2);
}

// Lines of one side (0 or 1) inside real differences (markers aside).
inline int ChangedLinesOf(const std::vector<change_info>& records, int side)
{
    int changed = 0;
    for (const change_info& r : records) {
        if (side == 1 && (r.m_kind == 'a' || r.m_kind == 'c'))
            changed += static_cast<int>(r.m_last1 - r.m_first1 + 1);
        if (side == 0 && (r.m_kind == 'd' || r.m_kind == 'c'))
            changed += static_cast<int>(r.m_last0 - r.m_first0 + 1);
    }
    return changed;
}

// Lines of both sides inside real differences (markers aside).
inline int ChangedLines(const std::vector<change_info>& records)
{
    return ChangedLinesOf(records, 0) + ChangedLinesOf(records, 1);
}

// The length of a longest common subsequence of two line lists.
inline int LcsLength(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::vector<int> row(b.size() + 1, 0);
    for (size_t i = 1; i <= a.size(); ++i) {
        int diagonal = 0;
        for (size_t j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = a[i - 1] == b[j - 1] ? diagonal + 1 : std::max(row[j], row[j - 1]);
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Whether a line stands more than five times: the discard heuristic may then keep
// it out of the matching, so the script can be longer than the shortest.
inline bool HasCrowdedClass(const std::vector<std::string>& lines)
{
    std::map<std::string, int> counts;
    for (const std::string& line : lines)
        if (++counts[line] > 5)
            return true;
    return false;
}

// The lines GNU diff lists for two files of these bytes: first side ('<') and
// second side ('>'); both -1 when diff could not be run.
struct GnuDiffCount
{
    int first = -1;
    int second = -1;
};

// options go before the files.
inline GnuDiffCount GnuDiffListed(const std::string& a, const std::string& b, bool minimal,
                                  const std::vector<std::string>& options = {})
{
    TempDir dir;
    TempDir::WriteFile(dir.File("a"), a);
    TempDir::WriteFile(dir.File("b"), b);
    std::vector<std::string> argv = {"/usr/bin/diff"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.insert(argv.end(), {dir.File("a"), dir.File("b")});
    if (minimal)
        argv.insert(argv.begin() + 1, "--minimal");
    const zdPlatform::ProcessOutput diff = zdPlatform::RunProcess(argv);
    GnuDiffCount count;
    if (!diff.started || diff.exitStatus < 0 || diff.exitStatus > 1)
        return count;
    count.first = count.second = 0;
    for (const std::string& line : diff.out) {
        count.first += !line.empty() && line[0] == '<';
        count.second += !line.empty() && line[0] == '>';
    }
    return count;
}
