// A listener of the display-free rows that records every event with the state the
// rows reported, answers through an optional handler (which may veto), measures
// every character 7 pixels wide and 13 high, and shows a fixed viewport.
#pragma once

#include "treelist/model/TreeListListener.h"
#include "treelist/model/orvTreeListItem.h"

#include <functional>
#include <string>
#include <vector>

class FixedWidthMeasurer : public PathTextMeasurer
{
public:
    static constexpr int kCharWidth = 7;
    static constexpr int kCharHeight = 13;
    wxSize zdxGetTextExtent(const wchar_t*, int length) const override
    {
        return length == 0 ? wxSize(0, 0) : wxSize(length * kCharWidth, kCharHeight);
    }
};

inline const char* EventName(TreeListEventType type)
{
    static const char* const names[] = {
        "SEL_CHANGING",     "SEL_CHANGED",   "EXPANDING",  "EXPANDED",    "COLLAPSING",
        "COLLAPSED",        "DELETE_ITEM",   "KEY_DOWN",   "ACTIVATED",   "MIDDLE_CLICK",
        "RIGHT_CLICK",      "MENU",          "BEGIN_DRAG", "BEGIN_RDRAG", "END_DRAG",
        "BEGIN_LABEL_EDIT", "END_LABEL_EDIT"};
    return names[static_cast<int>(type)];
}

class RecordingListener : public TreeListListener
{
public:
    struct Record
    {
        TreeListEventType type;
        const orvTreeListItem* item;
        const orvTreeListItem* oldItem;
        int integer;
        wxPoint point;
        wxString label;
        bool editCancelled;
        bool allowed;
    };

    bool Send(TreeListEvent& event) override
    {
        bool processed = processAll;
        if (handler)
            processed = handler(event) || processed;
        events.push_back({event.type, event.item, event.oldItem, event.integer, event.point,
                          event.label, event.editCancelled, event.allowed});
        return processed;
    }
    wxString GetVirtualText(wxClientData*, int column) override
    {
        return wxString::Format("virtual %d", column);
    }
    int CompareItems(orvTreeListItem* first, orvTreeListItem* second) override
    {
        return compare ? compare(first, second) : 0;
    }
    const PathTextMeasurer& RowMeasurer(const orvTreeListItem*) override
    {
        ++measures;
        return measurer;
    }
    TreeListViewport GetViewport() const override { return viewport; }
    void RefreshRow(const orvTreeListItem* row) override { refreshed.push_back(row); }
    void ScrollToRow(orvTreeListItem* row) override { scrolledTo.push_back(row); }
    void EndLiveEdit() override
    {
        if (endLiveEdit)
            endLiveEdit();
    }
    void ReleaseMouseCapture() override { ++releases; }

    // The events of one type, or all of them, as "TYPE item-text" lines.
    std::vector<Record> Of(TreeListEventType type) const
    {
        std::vector<Record> found;
        for (const Record& r : events)
            if (r.type == type)
                found.push_back(r);
        return found;
    }
    void Clear()
    {
        events.clear();
        refreshed.clear();
        scrolledTo.clear();
    }

    std::vector<Record> events;
    // Every event reported as processed when set.
    bool processAll = false;
    // Sees every event before it is recorded; true reports it processed.
    std::function<bool(TreeListEvent&)> handler;
    std::function<int(orvTreeListItem*, orvTreeListItem*)> compare;
    std::function<void()> endLiveEdit;
    FixedWidthMeasurer measurer;
    TreeListViewport viewport{0, 0, 400, 300, 300, 0};
    std::vector<const orvTreeListItem*> refreshed;
    std::vector<orvTreeListItem*> scrolledTo;
    int releases = 0;
    // Times a row's text was measured.
    int measures = 0;
};
