// The compare window's navigation part and a highlight source with character blocks
// given per slot and row, for the text controller's navigation tests.
#pragma once

#include "services/ChangeRecord.h"
#include "textaccess/CHighlightResult.h"
#include "textaccess/zdxHighlightSource.h"
#include "textcompare/zdxNavigationWindow.h"

#include <map>
#include <utility>
#include <vector>

class NavigationWindowFake : public zdxNavigationWindow
{
public:
    bool ShowActiveLineWindow() const override { return false; }
    bool ScrollableMap() const override { return true; }
    bool VerticalScrollSynch() const override { return true; }
    bool DisableCharacterHighlighting() const override { return disableHighlighting; }
    bool GetAcceptAllDone() const override { return false; }
    void ClearAcceptAllDone() override {}
    void EnableGotoNext(bool enable) override { nextEnabled.push_back(enable); }
    void EnableGotoPrev(bool enable) override { prevEnabled.push_back(enable); }
    // Handed out by reference, so what the caller writes can be read from selection afterwards.
    stDiffCharSelection& DiffCharSelection() override { return selection; }
    void EnsureVisibleCursor(int pane, int row, int column) override
    {
        cursorCells.push_back({pane, row, column});
    }

    bool disableHighlighting = false;
    stDiffCharSelection selection;
    std::vector<bool> nextEnabled;
    std::vector<bool> prevEnabled;
    struct Cell
    {
        int pane, row, column;
    };
    std::vector<Cell> cursorCells;
};

// Blocks are kept per (slot, 1-based row) and, for the by-real look-ups, per (slot,
// real line).
class HighlightSourceFake : public zdxHighlightSource
{
public:
    void SetBlocks(unsigned char slot, int row, std::vector<change_info> blocks)
    {
        // The links are set after the move, because they must point at the elements the map holds.
        // Adding other keys leaves those in place; setting the same key again drops them, and
        // pointers to them go stale.
        std::vector<change_info>& chain = m_blocks[{slot, row}];
        chain = std::move(blocks);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            chain[i].m_prev = i > 0 ? &chain[i - 1] : nullptr;
            chain[i].m_next = i + 1 < chain.size() ? &chain[i + 1] : nullptr;
        }
    }
    int GetHLSize(unsigned char) const override { return size; }
    int GetResultForLines(unsigned char slot, CHighlightResult* cursor, int row, unsigned* count,
                          int byReal) override
    {
        // The row is noted as passed, before any negation, so by-real and display queries for 7
        // look alike here.
        asked.push_back({slot, row});
        auto found = m_blocks.find({slot, byReal ? -row : row});
        // A key set with no blocks counts as not found, since front() needs an element; count is
        // then left unwritten.
        if (found == m_blocks.end() || found->second.empty()) {
            cursor->ForgetList();
            return 0;
        }
        cursor->ImportList(&found->second.front(), &found->second.back());
        if (count)
            *count = static_cast<unsigned>(found->second.size());
        return 1;
    }
    // Blocks of a real line are stored under its negated number.
    void SetLineBlocks(unsigned char slot, int line, std::vector<change_info> blocks)
    {
        SetBlocks(slot, -line, std::move(blocks));
    }

    int size = 1;
    std::vector<std::pair<int, int>> asked; // slot, row
private:
    std::map<std::pair<int, int>, std::vector<change_info>> m_blocks;
};
