// The listing a text result prints under the all-frames format: matching rows once,
// differing rows of one side after the other, "==========" between a run of matching
// rows and a block of differences. It walks the line store's rows of both pairs; one
// pass counts the lines and keeps the walk's state at the start of every page, so a page
// is found from its own start, not from the first row.
#pragma once

#include "reports/zdxReportSession.h"

#include <cstdint>
#include <vector>

// One line of the listing: a separator (pane 0), or display row `row` (from 1) of pane
// 1 to 3 as the pair (1 for panes 1-2, 2 for panes 2-3) shows it.
struct stListingLine
{
    int pane = 0;
    int pair = 1;
    int row = 0;
    bool operator==(const stListingLine& o) const
    {
        return pane == o.pane && pair == o.pair && row == o.row;
    }
};

class PrintListing
{
public:
    // present: sides 1 to 3 hold a file; showMode 0 all rows, 1 differences, 2 matches.
    PrintListing(const zdxReportRows& rows, const bool present[3], int showMode,
                 bool relationLines);

    // Walks once with perPage lines a page (at least 1); the count and the page starts
    // hold until the next call.
    void Paginate(int perPage);
    std::int64_t LineCount() const { return m_count; }
    int PageCount() const { return static_cast<int>(m_starts.size()); }
    // The lines of 1-based page; empty past the last page.
    std::vector<stListingLine> LinesOfPage(int page) const;

private:
    struct State
    {
        int step = 0;
        int counter[4] = {};
        bool held[4] = {};
        bool inMatch = false;
        bool take12 = false;
        bool take23 = false;
        std::int64_t line = 1;
    };
    // Collects the lines numbered [first, first + perPage) from state on; with starts,
    // the state at the step that emits each page's first line. The lines walked.
    std::int64_t Walk(State state, std::int64_t first, std::vector<stListingLine>* out,
                      std::vector<State>* starts) const;
    void Emit(State& s, const stListingLine& line, std::int64_t first,
              std::vector<stListingLine>* out) const;
    void DecidePair(State& s, int pair, std::int64_t first, std::vector<stListingLine>* out) const;
    void EmitEntry(State& s, int kind, int pair, std::int64_t first,
                   std::vector<stListingLine>* out) const;
    State Start() const;

    const zdxReportRows& m_rows;
    bool m_present[3];
    int m_showMode;
    bool m_relationLines;
    int m_slotRows[4] = {};
    int m_steps = 0;
    int m_perPage = 1;
    std::int64_t m_count = 0;
    std::vector<State> m_starts;
};
