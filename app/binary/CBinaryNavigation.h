// Next and Previous Difference in a binary session: moves through the
// session's change list, keeps the current difference's byte offsets for the
// row painter (0-based, -1 none), scrolls the two hex views to it and updates
// the enabling of the two commands. User-interface thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <wx/string.h>

class zdxBinaryHost;
class zdxBinaryViewLink;
struct change_info;

class CBinaryNavigation
{
public:
    explicit CBinaryNavigation(zdxBinaryHost* host) : m_host(host) {}

    void SetFrames(zdxBinaryViewLink* first, zdxBinaryViewLink* second);
    // After each comparison (before the old change list goes): no current
    // difference, the next step goes to the first.
    void Reset();
    void SetClick(bool click) { m_click = click; }
    bool GetClick() const { return m_click; }
    void SetActiveView(int side) { m_activeView = side; }

    void GoNext();
    void GoPrev();

    std::int64_t DiffPosA() const { return m_diffPosA; }
    std::int64_t DiffEndA() const { return m_diffEndA; }
    std::int64_t DiffPosB() const { return m_diffPosB; }
    std::int64_t DiffEndB() const { return m_diffEndB; }

private:
    change_info* FirstBlock() const;
    change_info* LastBlock() const;
    zdxBinaryViewLink* ActiveView() const;
    void EndMessage(const wxString& text, change_info* cursor);
    // The row of a 0-based byte (-1 for -1): each side's rows hold its own bytes.
    static std::int64_t RowOf(std::int64_t byte);
    change_info* ListHead() const;
    // Each difference block in order, with the row of its first (or last) byte on side 0
    // or 1, or of the place the other side's bytes go in where it has none there.
    void ForEachRow(int side, bool last,
                    const std::function<void(change_info*, std::int64_t)>& visit) const;
    // The block of the active side in or after (next) / before (previous) the clicked row.
    change_info* AfterClickedRow(std::int64_t row) const;
    change_info* BeforeClickedRow(std::int64_t row) const;
    void TakePositions(const change_info& block, bool keepUnmoved);
    void Show(zdxBinaryViewLink* view, std::int64_t row);
    void UpdateEnabling(const change_info* block);

    zdxBinaryHost* m_host;
    zdxBinaryViewLink* m_views[2] = {nullptr, nullptr};
    change_info* m_cursor = nullptr; // a block of the session's change list
    bool m_click = false;
    bool m_firstNext = true;
    int m_activeView = 1;
    std::int64_t m_diffPosA = -1, m_diffEndA = -1, m_diffPosB = -1, m_diffEndB = -1;
};
