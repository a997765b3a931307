// The highlight tables' view of a comparison over a real in-memory line store, and
// the lines of a test table; free of the test framework, so the fuzz targets use it
// too.
#pragma once

#include "diff/CDiffTestSupport.h"
#include "lcs/zdxLcsHostFake.h"
#include "textaccess/CHighlightResult.h"
#include "textaccess/zdxHighlightStoreView.h"
#include "textmodel/CText3ModeResultWrapper.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The comparers clear their change list through a progress of their own ("Memory
// releasing"); only the fill's progress ("Creating Highlighting...") is recorded and
// may report a stop.
class HighlightProgress : public zdxProgressReporter
{
public:
    HighlightProgress(ProgressLog& log, long& stepsLeft) : m_log(log), m_left(stepsLeft) {}
    void SetInitData(std::uint64_t total, const wxString& message, int show, bool silent) override
    {
        m_mine = message.StartsWith("Creating Highlighting");
        if (m_mine) {
            m_log.total = total;
            m_log.message = message;
            m_log.show = show;
        }
    }
    void SetInitDataReqursive(const wxString& message, int show, int mode, int stopToggle,
                              bool silent) override
    {
        m_mine = message.StartsWith("Creating Highlighting");
        if (m_mine) {
            m_log.message = message;
            m_log.show = show;
            m_log.mode = mode;
        }
    }
    bool setIncrement(std::uint64_t current) override
    {
        if (!m_mine)
            return true;
        m_log.increments.push_back(current);
        return m_left < 0 || m_left-- > 0;
    }
    void SetComplete(unsigned code) override
    {
        if (m_mine)
            m_log.completions.push_back(code);
    }
    void SetAborted(unsigned code) override
    {
        if (m_mine)
            m_log.abortions.push_back(code);
    }

private:
    ProgressLog& m_log;
    long& m_left;
    bool m_mine = false;
};

class HighlightLcsHost : public FakeLcsHost
{
public:
    std::unique_ptr<zdxProgressReporter> CreateProgress() override
    {
        return std::make_unique<HighlightProgress>(progress, stepsBeforeStop);
    }
};

class HighlightStoreViewFake : public zdxHighlightStoreView
{
public:
    unsigned GetInited() const override { return store && inited ? store->GetInited() : 0; }
    int IsWrapperExist() const override { return store ? 1 : 0; }
    int IsLarge() const override { return large ? 1 : 0; }
    int GetAllCount(unsigned char slot) const override { return store->GetAllCount(slot); }
    int GetRealLineNum(unsigned char slot, int row) const override
    {
        return store->GetRealLineNum(slot, row);
    }
    int GetVirtualLineNum(unsigned char slot, int line, int*, int) override
    {
        return line > 0 ? store->GetVirtualLineNum(slot, unsigned(line)) : 0;
    }
    LineTableItem* GetLineData(unsigned char slot, int line, int byReal, int, unsigned char* type,
                               unsigned* realLine, int* isLast) override
    {
        return store->GetLineDataOnly(slot, line, byReal, 0, type, realLine, isLast);
    }
    bool HasSession() const override { return session; }
    CDiffHost* GetDiffHost() override { return &diff; }
    zdxLcsHost* GetLcsHost() override { return &lcs; }
    bool IsCharacterHighlightingDisabled() const override { return disabled; }
    void SetHighlightBusy(bool busy) override { busyStates.push_back(busy); }

    CText3ModeResultWrapper* store = nullptr;
    bool inited = true;
    bool large = false;
    bool session = true;
    bool disabled = false;
    FakeDiffHost diff;
    HighlightLcsHost lcs;
    std::vector<bool> busyStates;
};

// A line of a test table: the text as given (its line end included, "\n" added when
// it has none and end is set).
inline LineTableItem* HighlightLine(const std::string& text)
{
    auto* item = new LineTableItem();
    item->text = CopyLineText(text.data(), text.size());
    item->length = text.size();
    const bool crlf = text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
    item->flags =
        crlf ? zdxLineFlags::kCRLF : (!text.empty() && text.back() == '\n' ? zdxLineFlags::kLF : 0);
    return item;
}

// The blocks a cursor holds, up to the first without a letter: "c 3..3/3..3, d 5..6/5..4".
inline std::string DescribeCursor(CHighlightResult& cursor)
{
    std::ostringstream text;
    cursor.Reset();
    change_info block;
    bool first = true;
    for (cursor.GetNextResult(block); block.m_kind; cursor.GetNextResult(block)) {
        text << (first ? "" : ", ") << block.m_kind << ' ' << block.m_first0 << ".."
             << block.m_last0 << '/' << block.m_first1 << ".." << block.m_last1;
        first = false;
    }
    return first ? "none" : text.str();
}
