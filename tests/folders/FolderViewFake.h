// One side's folder view as the controller sees it: columns by id (position, shown,
// width), the layout text the test gives, row backgrounds and the rows scrolled to.
#pragma once

#include "folders/FolderView.h"

#include <map>
#include <vector>

class FolderViewFake : public FolderView
{
public:
    struct Column
    {
        int id;
        bool shown;
        int width;
    };

    // Starts with ids 1 to 7 in order, each 80 wide, and all shown but 4.
    explicit FolderViewFake(int pane) : pane(pane)
    {
        for (int id = 1; id <= 7; ++id)
            columns.push_back(Column{id, id != 4, 80});
    }

    // A column's position is its index in the vector, so a test reorders columns by moving
    // elements. An unknown id gives -1.
    int GetColPos(int columnId) override
    {
        for (size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].id == columnId)
                return static_cast<int>(i);
        }
        return -1;
    }
    // False for an unknown id as well as for a hidden column.
    bool IsColOn(int columnId) override
    {
        const int at = GetColPos(columnId);
        return at >= 0 && columns[static_cast<size_t>(at)].shown;
    }
    void ShowHideColumn(int columnId, bool show) override
    {
        const int at = GetColPos(columnId);
        if (at >= 0)
            columns[static_cast<size_t>(at)].shown = show;
    }
    // Takes a position, not an id, unlike ShowHideColumn. A position outside the vector is
    // ignored, so the -1 that GetColPos gives for an unknown id does no harm.
    void SetColumnWidth(int position, int width) override
    {
        if (position >= 0 && position < static_cast<int>(columns.size()))
            columns[static_cast<size_t>(position)].width = width;
    }
    void FitColumnWidths() override { ++fits; }
    wxString SaveColumnsData() override { return layout; }
    int PaneNumber() override { return pane; }
    // A row that was never coloured reads as 0, the same as one set to 0.
    int GetRowBackground(long item) override
    {
        const auto found = backgrounds.find(item);
        return found == backgrounds.end() ? 0 : found->second;
    }
    void SetRowBackground(long item, int colourIndex) override { backgrounds[item] = colourIndex; }
    void ScrollTo(long item) override { scrolledTo.push_back(item); }

    int pane;
    std::vector<Column> columns;
    wxString layout;
    int fits = 0;
    std::map<long, int> backgrounds;
    // Keeps every request in call order, repeats included.
    std::vector<long> scrolledTo;
};
