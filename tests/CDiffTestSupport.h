// Line tables built from texts, a compare window as the line difference engine
// sees it, and a runner that hands back the records of one comparison.
#pragma once

#include "diff/CDiff.h"
#include "diff/CDiffHost.h"
#include "diff/stTMSIgnoreOptions.h"
#include "services/change_info.h"
#include "services/zdxResult.h"
#include "textmodel/LineTableItem.h"
#include "zdxCompareOwnerFake.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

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

inline DiffRun RunDiff(FakeDiffHost& host, const TestTable& a, const TestTable& b,
                       bool minimal = false, CDiffSettings settings = CDiffSettings(),
                       unsigned char slot1 = 0, unsigned char slot2 = 1)
{
    FakeCompareOwner owner(3);
    zdxResult list(&owner);
    CDiff diff(&host, settings);
    diff.SetMinimal(minimal);
    diff.SetResult(&list);
    diff.SetLineTables(a.First(), b.First());
    diff.SetLineCounts(a.Count(), b.Count());
    DiffRun run;
    run.code = diff.TestFiles(slot1, slot2);
    list.Reset();
    for (change_info record; list.GetNextResult(record);) {
        record.m_next = record.m_prev = nullptr;
        run.records.push_back(record);
    }
    return run;
}

// Lines of both sides inside real differences (markers aside).
inline int ChangedLines(const std::vector<change_info>& records)
{
    int changed = 0;
    for (const change_info& r : records) {
        if (r.m_kind == 'a' || r.m_kind == 'c')
            changed += static_cast<int>(r.m_last1 - r.m_first1 + 1);
        if (r.m_kind == 'd' || r.m_kind == 'c')
            changed += static_cast<int>(r.m_last0 - r.m_first0 + 1);
    }
    return changed;
}
