// A compare window and text controller as the difference navigation sees them: rows
// of each slot written as one character per display row, options as plain members,
// and a record of what the navigation asked for. Row characters: '=' equal line,
// 'c' differing line, '-' padding row facing a difference (type 2), 'i' padding row
// of ignored lines (type 5); lines are numbered in order over the non-padding rows.
#pragma once

#include "textcompare/zdxNavigationHost.h"

#include <string>
#include <vector>

class NavigationHostFake : public zdxNavigationHost
{
public:
    void SetRows(unsigned char slot, const std::string& rows) { m_rows[slot] = rows; }

    bool CanNavigate() const override { return canNavigate; }
    int GetVirtualLineNum(unsigned char slot, int line) override
    {
        int seen = 0;
        const std::string& rows = m_rows[slot & 3];
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r] != '-' && rows[r] != 'i' && ++seen == line)
                return static_cast<int>(r) + 1;
        }
        return 0;
    }
    int GetAllCount(unsigned char slot) override
    {
        return static_cast<int>(m_rows[slot & 3].size());
    }
    int GetDiff(unsigned char slot, int row) override
    {
        const std::string& rows = m_rows[slot & 3];
        if (row < 1 || row > static_cast<int>(rows.size()))
            return 0;
        switch (rows[row - 1]) {
        case 'c':
            return 1;
        case '-':
            return 2;
        case 'i':
            return 5;
        default:
            return 0;
        }
    }
    bool RelationLinesMode() const override { return relation; }
    bool ShowActiveLineWindow() const override { return showActiveLine; }
    bool ScrollableMap() const override { return scrollableMap; }
    bool VerticalScrollSynch() const override { return verticalSync; }
    bool GetAcceptAllDone() const override { return acceptAllDone; }
    void ClearAcceptAllDone() override { acceptAllDone = false; }
    void EnableGotoNext(bool enable) override { nextEnabled.push_back(enable); }
    void EnableGotoPrev(bool enable) override { prevEnabled.push_back(enable); }
    int GetBottomLine(int pane) override { return bottomLine[(pane - 1) & 3]; }
    void SetBottomLine(int pane, int row, bool active) override
    {
        bottomRows.push_back({pane, row, active});
    }
    void RepaintBottomLines() override { ++bottomRepaints; }
    void RepaintPage(int pair) override { pages.push_back(pair); }
    zdxTextPaneList* GetMapList(int pair) override { return pair == 1 ? map12 : map23; }

    struct BottomRow
    {
        int pane;
        int row;
        bool active;
        bool operator==(const BottomRow& o) const
        {
            return pane == o.pane && row == o.row && active == o.active;
        }
    };

    bool canNavigate = true;
    bool relation = false;
    bool showActiveLine = false;
    bool scrollableMap = true;
    bool verticalSync = true;
    bool acceptAllDone = false;
    int bottomLine[4] = {0, 0, 0, 0};
    zdxTextPaneList* map12 = nullptr;
    zdxTextPaneList* map23 = nullptr;
    std::vector<bool> nextEnabled;
    std::vector<bool> prevEnabled;
    std::vector<BottomRow> bottomRows;
    std::vector<int> pages;
    int bottomRepaints = 0;

private:
    std::string m_rows[4];
};
