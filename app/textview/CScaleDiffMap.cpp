/*
 * Turns the difference rows of two slots into pixel bands and draws them under a frame marking the
 * visible page. Painting goes from RowCount to Bands, which caches in two stages: the difference
 * runs depend on the comparison result, the bands on those runs and the height. Scrolling the
 * panes therefore only moves the frame, and a resize only scales again. Rows count from 0 in this
 * class and from 1 in the text wrapper, so each call across that border shifts by one. A click
 * takes the reverse way, from a pixel to a row that the group then shows.
 */
#include "textview/CScaleDiffMap.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxTextModesHost.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CTextPaneGroup.h"
#include "textview/detail/MapKindMenu.h"

#include <wx/dcbuffer.h>
#include <wx/intl.h>

#include <algorithm>

namespace {

// The theme's difference colour a shade darker, so it stands out on the narrow strip.
wxColour Darker(const wxColour& colour)
{
    // Channels below 26 stay as they are, so the subtraction cannot wrap round: 255 becomes 235,
    // 26 becomes 6, and 25 stays 25.
    auto down = [](unsigned char c) { return static_cast<unsigned char>(c < 26 ? c : c - 20); };
    return wxColour(down(colour.Red()), down(colour.Green()), down(colour.Blue()));
}

} // namespace

CScaleDiffMap::CScaleDiffMap(wxWindow* parent, CTextPaneGroup& group, int pair)
    : wxWindow(parent, kFirstMapId + pair - 1, wxDefaultPosition, wxSize(kWidth, -1),
               wxBORDER_NONE),
      m_group(group), m_pair(pair)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(kWidth, -1));
    Bind(wxEVT_PAINT, &CScaleDiffMap::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_LEFT_DOWN, &CScaleDiffMap::OnLeftDown, this);
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
        textview::detail::OfferOtherMapKind(*this, m_group, _("Scrollable Map"),
                                            event.GetPosition());
    });
    // The bands scale with the height, so a resize invalidates the whole strip and not just the
    // newly exposed part.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Refresh(false);
        event.Skip();
    });
    m_group.AddCompanion(this);
}

CScaleDiffMap::~CScaleDiffMap()
{
    m_group.RemoveCompanion(this);
}

bool CScaleDiffMap::PairSlots(int& left, int& right) const
{
    const CTextModes& modes = m_group.Modes();
    // Each pair has two slots of its own: 0 and 1 for pair 1, 2 and 3 for pair 2. File 2 thus
    // stands in slot 1 or slot 2, depending on the pair. Both outputs are set even when the result
    // is false, and Bands relies on that because it ignores the result.
    if (m_pair == 2) {
        left = 2;
        right = 3;
        return modes.m_b3Way && modes.m_bHasFile2 && modes.m_bHasFile3;
    }
    left = 0;
    right = 1;
    return modes.m_bHasFile1 && modes.m_bHasFile2;
}

int CScaleDiffMap::RowCount() const
{
    const CTextModes& modes = m_group.Modes();
    int left = 0;
    int right = 0;
    CMainTextWrapper* access = modes.m_pTextWrapper.get();
    if (!PairSlots(left, right) || !access || !access->GetInited())
        return 0;
    // The two slots may report different counts; the longer one sets the scale, so no row of
    // either falls outside the map.
    return std::max(0, std::max(access->GetAllCount(static_cast<unsigned char>(left)),
                                access->GetAllCount(static_cast<unsigned char>(right))));
}

const std::vector<textview::PixelBand>& CScaleDiffMap::Bands(int height)
{
    CTextModes& modes = m_group.Modes();
    int left = 0;
    int right = 0;
    const int rows = RowCount();
    PairSlots(left, right);
    CMainTextWrapper* access = modes.m_pTextWrapper.get();
    // Any change in the row count, the pair's result, the left slot's difference count or the
    // layout version makes the cached runs stale. A positive row count implies that the wrapper
    // exists, so GetDiffCount is reached only with a valid pointer.
    const auto key =
        std::make_tuple(rows, static_cast<const void*>(modes.GetPairResult(m_pair)),
                        rows > 0 ? access->GetDiffCount(static_cast<unsigned char>(left)) : -1,
                        access ? access->LayoutVersion() : 0u);
    if (key != m_spansKey) {
        m_spansKey = key;
        // The bands came from the old runs, so they have to be built again even if the height is
        // unchanged.
        m_bandsHeight = -1;
        m_spans.clear();
        // Both slots must keep their runs for the direct lookup to be used. In that case m_spans
        // stays empty and the bands are built by asking JoinedSpanFrom for one span after another.
        m_runsKept = rows > 0 && access->KeepsDifferingRuns(static_cast<unsigned char>(left)) &&
                     access->KeepsDifferingRuns(static_cast<unsigned char>(right));
        if (!m_runsKept)
            m_spans = DifferingSpans(left, right, rows);
    }
    if (height != m_bandsHeight) {
        m_bandsHeight = height;
        m_bands = m_runsKept
                      ? textview::ScaleRuns(rows, height,
                                            [&](int row, textview::RowSpan& span) {
                                                return JoinedSpanFrom(left, right, row, span);
                                            })
                      : textview::ScaleSpans(m_spans, rows, height);
    }
    return m_bands;
}

// The rows inside difference blocks of either slot around a row (from 0): the runs of
// both slots holding it or else the first after it, with the runs that touch them.
bool CScaleDiffMap::JoinedSpanFrom(int left, int right, int row, textview::RowSpan& span) const
{
    CMainTextWrapper* access = m_group.Modes().m_pTextWrapper.get();
    const unsigned char slots[2] = {static_cast<unsigned char>(left),
                                    static_cast<unsigned char>(right)};
    // Each slot's run (from 0) holding the row or else the first after it.
    textview::RowSpan runs[2];
    bool have[2] = {false, false};
    auto read = [&](int from) {
        for (int k = 0; k < 2; ++k) {
            std::int32_t first = 0;
            std::int32_t last = 0;
            // The wrapper counts rows from 1, hence the shift on the way in and back again on the
            // result. When it finds no run, have[k] is false and runs[k] must not be used.
            have[k] = access->DifferingRunFrom(slots[k], from + 1, first, last);
            runs[k] = {first - 1, last - 1};
        }
    };
    read(row);
    if (!have[0] && !have[1])
        return false;
    // The run that starts first wins, and on a tie the left slot's.
    span = !have[1] || (have[0] && runs[0].first <= runs[1].first) ? runs[0] : runs[1];
    // A run of one slot can bridge runs of the other, so both are read again after each extension.
    // With rows 4 to 6 on the left and 7 to 9 on the right, the span starts as 4 to 6; reading
    // from 7 finds the right run, which touches it, and the span becomes 4 to 9. Every further
    // pass needs a larger span.last, so the loop ends.
    for (bool grew = true; grew;) {
        grew = false;
        read(span.last + 1);
        for (int k = 0; k < 2; ++k)
            if (have[k] && runs[k].first <= span.last + 1 && runs[k].last > span.last) {
                span.last = runs[k].last;
                grew = true;
            }
    }
    return true;
}

// The rows inside difference blocks of either slot, from the layout's runs of them
// where the store keeps them, else row by row.
std::vector<textview::RowSpan> CScaleDiffMap::DifferingSpans(int left, int right, int rows) const
{
    CMainTextWrapper* access = m_group.Modes().m_pTextWrapper.get();
    std::vector<std::pair<std::int32_t, std::int32_t>> runs[2];
    // Both slots must deliver their runs; if either cannot, the result comes from the row-by-row
    // reading below.
    if (access && access->GetDifferingRows(static_cast<unsigned char>(left), runs[0]) &&
        access->GetDifferingRows(static_cast<unsigned char>(right), runs[1])) {
        std::vector<textview::RowSpan> spans[2];
        // Runs are cut to the rows of the map and shifted to count from 0. With 100 rows, a run
        // from 98 to 105 becomes 97 to 99, and one starting at 101 is dropped.
        for (int side = 0; side < 2; ++side)
            for (const auto& [first, last] : runs[side])
                if (first <= rows)
                    spans[side].push_back({first - 1, std::min(last, rows) - 1});
        return textview::JoinSpans(spans[0], spans[1]);
    }
    return textview::DifferenceSpans(rows, [&](int row) {
        return textview::IsDifferenceType(
                   access->GetDiff(static_cast<unsigned char>(left), row + 1, 0)) ||
               textview::IsDifferenceType(
                   access->GetDiff(static_cast<unsigned char>(right), row + 1, 0));
    });
}

void CScaleDiffMap::PaintMap(wxDC& dc, const wxSize& size)
{
    const orvThemes::Compare& colours =
        *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(orvThemes::wxCol(colours.textMatchPair_.background)));
    dc.DrawRectangle(wxRect(size));
    CTextModes& modes = m_group.Modes();
    // Only the plain background is shown while a comparison runs or in any show mode but 0.
    if (modes.GetTextModesHost()->IsCompareRunning() ||
        modes.GetTextModesHost()->GetShowMode() != 0)
        return;
    const int rows = RowCount();
    if (rows <= 0)
        return;
    dc.SetBrush(wxBrush(Darker(orvThemes::wxCol(colours.textDifferencePair_.background))));
    // A band's bottom row belongs to it, so a band from 10 to 10 is one pixel high.
    for (const textview::PixelBand& band : Bands(size.y))
        dc.DrawRectangle(0, band.top, size.x, band.bottom - band.top + 1);
    const CListCtrlText3Ex* pane = m_group.Pane(m_pair == 2 ? 3 : 1);
    if (!pane)
        return;
    const textview::PixelBand page =
        textview::PageBand(pane->GetTopRow(), pane->GetVisibleRowCount(), rows, size.y);
    // The frame as four filled edges: exact pixels on every drawing context.
    dc.SetBrush(wxBrush(wxColour(255, 0, 0)));
    // Serves as both the width of the horizontal edges and the x of the right edge, which agree
    // because the frame starts at x 1. A strip 28 wide gives 26, so the edges cover x 1 to 26.
    const int right = std::max(1, size.x - 2);
    const int height = page.bottom - page.top + 1;
    dc.DrawRectangle(1, page.top, right, 1);
    dc.DrawRectangle(1, page.bottom, right, 1);
    dc.DrawRectangle(1, page.top, 1, height);
    dc.DrawRectangle(right, page.top, 1, height);
}

void CScaleDiffMap::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintMap(dc, GetClientSize());
}

void CScaleDiffMap::OnLeftDown(wxMouseEvent& event)
{
    const int rows = RowCount();
    // Clicks are ignored in the show modes where the map is blank, since no drawn position would
    // match the row.
    if (rows <= 0 || m_group.Modes().GetTextModesHost()->GetShowMode() != 0)
        return;
    m_group.ShowRow(textview::MapRowAtY(event.GetY(), rows, GetClientSize().y), m_pair);
}
