// The scaled difference map of a pane pair: the whole comparison in the strip's
// height, every difference at least one pixel row high, and a red rectangle over the
// rows the panes show. A click scrolls the panes of the group to the clicked rows.
// The difference runs are read once per result (not on every paint), so painting
// costs the same for any file length.
// User-interface thread only.
#pragma once

#include "textview/model/MapScale.h"

#include <wx/window.h>

#include <tuple>
#include <vector>

class CTextPaneGroup;

class CScaleDiffMap : public wxWindow
{
public:
    // Window ids of the maps of pair 1-2 and 2-3.
    static constexpr int kFirstMapId = 10029;
    static constexpr int kWidth = 28;

    CScaleDiffMap(wxWindow* parent, CTextPaneGroup& group, int pair);
    ~CScaleDiffMap() override;

    int Pair() const { return m_pair; }
    // The pixel bands of the differences for the map's height, as painted.
    const std::vector<textview::PixelBand>& Bands(int height);
    std::vector<textview::RowSpan> DifferingSpans(int left, int right, int rows) const;
    // Display rows of the pair; 0 without a result.
    int RowCount() const;
    void PaintMap(wxDC& dc, const wxSize& size);

private:
    // The pair's slots (left, right) and whether both panes hold files.
    bool PairSlots(int& left, int& right) const;
    bool JoinedSpanFrom(int left, int right, int row, textview::RowSpan& span) const;
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    CTextPaneGroup& m_group;
    int m_pair;
    // What the cached runs were read from: rows, change list, differing rows.
    std::tuple<int, const void*, int, unsigned> m_spansKey{-1, nullptr, -1, 0u};
    // Without the store's runs, the spans read row by row.
    bool m_runsKept = false;
    std::vector<textview::RowSpan> m_spans;
    int m_bandsHeight = -1;
    std::vector<textview::PixelBand> m_bands;
};
