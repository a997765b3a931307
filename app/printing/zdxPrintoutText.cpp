// The page printers of text comparisons: the panes side by side (or one pane alone),
// the listing of all frames (one column, each row labelled with its side), and the
// differences-in-context report's lines.
#include "printing/zdxPrintout.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "reports/PrintListing.h"
#include "reports/PrintPagination.h"
#include "textcompare/CTextModes.h"
#include "textcompare/LinkingLine.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/model/PrintedRow.h"
#include "textview/model/RelationBlocks.h"

#include <algorithm>
#include <wx/graphics.h>

namespace {

const orvThemes::Compare& Colours()
{
    return *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
}

// Sets the text controller's pair for one row and back.
class PairScope
{
public:
    // The controller's active pair is state that outlives the printing of a row, so the old value
    // is kept here and put back by the destructor, on every way out of the scope.
    PairScope(CTextModes& modes, int pair) : m_modes(modes), m_before(modes.m_nActivePair)
    {
        m_modes.m_nActivePair = pair;
    }
    ~PairScope() { m_modes.m_nActivePair = m_before; }

private:
    CTextModes& m_modes;
    int m_before;
};

// A listing row's side, named as the page header names it.
wxString SideLabel(int pane)
{
    return wxString::Format("[ %d ]", pane);
}

} // namespace

// Panes count from 1 while the presence flags count from 0. With sides 1 and 3 present, kind 0
// gives {1, 3}, kind 3 gives {3} and kind 2 gives an empty list, which the callers must expect.
std::vector<int> zdxPrintout::PrintedPanes() const
{
    bool present[3];
    SidesPresent(present);
    std::vector<int> panes;
    for (int pane = 1; pane <= 3; ++pane)
        if ((m_kind == 0 || m_kind == pane) && present[pane - 1])
            panes.push_back(pane);
    return panes;
}

zdxPrintout::stTextColumns zdxPrintout::TextColumns(wxDC& dc, const tagRECT& content) const
{
    stTextColumns columns;
    columns.panes = PrintedPanes();
    // Leaving here also keeps the division by the number of panes below from dividing by zero.
    if (columns.panes.empty())
        return columns;
    // The gaps are tab widths of the page's own font.
    dc.SetFont(m_font);
    // At least 1, so that a font reporting no width for a tab still leaves a gap between the
    // panes.
    const int tab = std::max(1, dc.GetTextExtent("\t").x);
    const bool relation = m_frame->ReportSession().IsRelationLinesMode();
    columns.gap = m_kind != 0 ? 0 : relation ? 4 * tab : 2 * tab;
    const int count = static_cast<int>(columns.panes.size());
    // The gaps come off first and the rest is shared equally, rounded down. With 1000 units, a tab
    // of 20 and three panes, relational lines give gaps of 80 and columns of 280; without them the
    // gaps are 40 and the columns 306, leaving 2 units unused at the right.
    columns.width = (content.right - content.left - (count - 1) * columns.gap) / count;
    return columns;
}

void zdxPrintout::PaginateSideBySide(wxDC& dc, const tagRECT& content)
{
    const stTextColumns columns = TextColumns(dc, content);
    for (int pane : columns.panes)
        m_totalRows = std::max<std::int64_t>(m_totalRows, PaneRows(pane));
    // One height per row of the longest pane, starting at 1: a row that a shorter pane lacks still
    // takes a line.
    std::vector<int> heights(static_cast<size_t>(m_totalRows), 1);
    for (int pane : columns.panes) {
        CListCtrlText3Ex* view = m_frame->PaneView(pane);
        std::vector<std::vector<int>>& starts = m_paneStarts[pane - 1];
        for (int r = 0; view && r < PaneRows(pane); ++r) {
            // Starts are appended in row order, so the list must be empty on entry for its index
            // to be the row number. The row then takes the height of its tallest pane: three
            // pieces in pane 1 and one in pane 2 make three printed lines.
            starts.push_back(view->PrintedStarts(dc, columns.width, r, false));
            heights[static_cast<size_t>(r)] =
                std::max(heights[static_cast<size_t>(r)], static_cast<int>(starts.back().size()));
        }
    }
    m_textPages = WrappedPages(heights, m_linesPerPage);
}

// Gathers the listing in one flat list of lines. When the session has no rows or the window has no
// text controller, m_listing stays null, and PaginateListing and OnPrintTextRes both take that as
// nothing to print.
void zdxPrintout::BuildListing()
{
    m_listing.reset();
    m_listingLines.clear();
    bool present[3];
    SidesPresent(present);
    m_report = std::make_unique<TextReportSession>(m_frame->ReportSession());
    if (!m_report->Rows() || !m_frame->TextController())
        return;
    m_listing = std::make_unique<PrintListing>(*m_report->Rows(), present, m_report->GetShowMode(),
                                               m_report->IsRelationLinesMode());
    m_listing->Paginate(std::max(1, m_linesPerPage));
    // The listing's own page breaks are dropped here: they count every line as one printed line,
    // and PaginateListing breaks the pages again once it knows how many lines each one wraps to.
    for (int page = 1; page <= m_listing->PageCount(); ++page)
        for (const stListingLine& line : m_listing->LinesOfPage(page))
            m_listingLines.push_back(line);
}

void zdxPrintout::PaginateListing(wxDC& dc, const tagRECT& content)
{
    BuildListing();
    CTextModes* modes = m_frame->TextController();
    if (!m_listing || !modes)
        return;
    m_totalRows = static_cast<std::int64_t>(m_listingLines.size());
    const int width = content.right - content.left - SideLabelWidth(dc);
    std::vector<int> heights;
    heights.reserve(m_listingLines.size());
    for (const stListingLine& line : m_listingLines) {
        CListCtrlText3Ex* view = line.pane == 0 ? nullptr : m_frame->PaneView(line.pane);
        // The row is measured under the same pair that OnPrintTextRes sets when it prints the row,
        // so both work from the same state of the controller. Listing rows count from 1 and the
        // view's from 0, hence the row - 1.
        const PairScope pair(*modes, line.pair);
        m_listingStarts.push_back(view ? view->PrintedStarts(dc, width, line.row - 1, true)
                                       : std::vector<int>());
        // A line of pane 0 is the separator: it has no view and so no starts, yet it needs one
        // printed line.
        heights.push_back(std::max(1, static_cast<int>(m_listingStarts.back().size())));
    }
    m_textPages = WrappedPages(heights, m_linesPerPage);
}

void zdxPrintout::OnPrintSBS(wxDC& dc, int page, const tagRECT& content)
{
    const stTextColumns columns = TextColumns(dc, content);
    if (columns.panes.empty())
        return;
    const std::vector<int>& panes = columns.panes;
    const int pitch = TextPitch();
    const int gap = columns.gap;
    const int width = columns.width;
    const bool relation = m_frame->ReportSession().IsRelationLinesMode();
    const orvThemes::Compare& colours = Colours();
    const wxColour blank = wxCol(colours.textMatchPair_.background);
    const wxColour text = wxCol(colours.textMatchPair_.foreground);
    const wxColour splitter = wxCol(colours.text3WaySplitter_);
    const std::vector<stPrintedLine> lines = m_textPages.LinesOfPage(page);
    if (lines.empty())
        return;
    // Each row's top, from the first row on the page (it may have begun on the page
    // before) to the bottom of the last.
    std::vector<int> tops;
    int y = content.top;
    for (const stPrintedLine& line : lines) {
        // A row adds one top, at its first piece. If the page opens in the middle of a row, its
        // top is reckoned back above the page: with a pitch of 10 and content from 100, a row
        // going on with piece 2 gets 80.
        if (line.piece == 0 || tops.empty())
            tops.push_back(y - line.piece * pitch);
        int x = content.left;
        for (size_t i = 0; i < panes.size(); ++i) {
            if (i > 0) {
                // The linking lines print black: their gap stays paper.
                if (!relation)
                    FillRect(dc, tagRECT{x, y, x + gap, y + pitch}, splitter);
                x += gap;
            }
            CListCtrlText3Ex* view = m_frame->PaneView(panes[i]);
            const std::vector<std::vector<int>>& starts = m_paneStarts[panes[i] - 1];
            // The panes can differ in length. Past a pane's last row, or past the rows laid out
            // for it, the column is filled with the blank colour, so that no start is read beyond
            // the list.
            if (view && line.row < view->GetItemCount() &&
                line.row < static_cast<std::int64_t>(starts.size()))
                view->PrintRow(dc, wxRect(x, y, width, pitch), static_cast<int>(line.row), false,
                               line.piece, starts[static_cast<size_t>(line.row)]);
            else
                FillRect(dc, tagRECT{x, y, x + width, y + pitch}, blank);
            dc.SetTextForeground(text);
            x += width;
        }
        y += pitch;
    }
    const stPrintedLine& end = lines.back();
    tops.push_back(y); // the last row may run on: its bottom is where the page stops
    if (!relation || m_kind != 0)
        return;
    const std::int64_t first = lines.front().row;
    // One past the last row on the page, so tops holds last - first + 1 entries, as
    // DrawLinkingLines needs.
    const std::int64_t last = end.row + 1;
    const auto has = [&](int pane) { return std::count(panes.begin(), panes.end(), pane) != 0; };
    // Pair 1 lies in the gap after the first column, pair 2 between panes 2 and 3. With columns of
    // 280 and gaps of 80, pair 2's gap starts 640 from the left when pane 1 prints and 280 when it
    // doesn't. Panes 1 and 3 alone get no linking lines.
    if (has(1) && has(2))
        DrawLinkingLines(dc, 1, content.left + width, gap, content, first, last, tops);
    if (has(2) && has(3))
        DrawLinkingLines(dc, 2, content.left + (has(1) ? width + gap : 0) + width, gap, content,
                         first, last, tops);
}

void zdxPrintout::DrawLinkingLines(wxDC& dc, int pair, int x, int gap, const tagRECT& content,
                                   std::int64_t first, std::int64_t last,
                                   const std::vector<int>& tops)
{
    CTextModes* modes = m_frame->TextController();
    if (!modes || last <= first)
        return;
    const int top = static_cast<int>(first);
    const int count = static_cast<int>(last - first);
    const std::vector<textview::BlockRows> blocks =
        textview::VisibleRelationBlocks(*modes, pair, top, top, count);
    const int left = x;
    // Makes the span from left to right even, so that a whole unit lies exactly in its middle: a
    // gap of 80 gives a span of 80, a gap of 79 one of 78.
    const int right = x + (gap | 1) - 1;
    // Blocks running on past the page end at its rows.
    dc.SetClippingRegion(left, content.top, right - left + 1, tops.back() - content.top);
    // Whole-pixel lines, as the link pane draws them.
    wxGraphicsContext* graphics = dc.GetGraphicsContext();
    // Not every device context has a graphics context, so each use is guarded; the old smoothing
    // mode is put back after the lines.
    const wxAntialiasMode smoothing = graphics ? graphics->GetAntialiasMode() : wxANTIALIAS_NONE;
    if (graphics)
        graphics->SetAntialiasMode(wxANTIALIAS_NONE);
    const wxPen before = dc.GetPen();
    dc.SetPen(wxPen(wxCol(Colours().textRelationalLines_), 1));
    // Rows outside the page stand a pitch a row beyond its edges.
    const int pitch = TextPitch();
    // Turns a row, from 0, into its top on the paper. With top 40, three rows, tops {100, 110,
    // 130, 140} and a pitch of 10, row 41 is at 110, row 38 at 80 and row 45 at 160. Rows off the
    // page are taken as one line high, as their wrapping isn't in tops; the clipping cuts what is
    // drawn there.
    const auto yOf = [&](int row) {
        const int k = row - top;
        if (k < 0)
            return tops.front() + k * pitch;
        if (k >= count)
            return tops.back() + (k - count) * pitch;
        return tops[static_cast<size_t>(k)];
    };
    for (const textview::BlockRows& block : blocks) {
        // A block's lines end where its last row's text does.
        const auto topOf = [&](int row) { return yOf(row - 1); };
        // Block rows count from 1, so yOf(row) is the top of the row after, which is this row's
        // bottom. With the page above, a block of rows 41 to 42 runs from 100 to 130 - 5 = 125.
        const auto bottomOf = [&](int row) { return yOf(row) - 5; };
        for (const stLineSegment& s :
             LinkingLineSegments(left, right, topOf(block.firstA), bottomOf(block.lastA),
                                 topOf(block.firstB), bottomOf(block.lastB))) {
            dc.DrawLine(s.x1, s.y1, s.x2, s.y2);
            dc.DrawPoint(s.x2, s.y2); // the toolkit leaves a line's last point out
        }
    }
    dc.SetPen(before);
    if (graphics)
        graphics->SetAntialiasMode(smoothing);
    // The toolkit drops all clipping here, not just the region set above, so a caller's own
    // clipping wouldn't survive this call.
    dc.DestroyClippingRegion();
}

// Also leaves pane 1's font selected in the device context. Layout and printing both take the text
// width from this result, so rows are drawn in a column reckoned the same way as the one they were
// wrapped to.
int zdxPrintout::SideLabelWidth(wxDC& dc) const
{
    if (const CListCtrlText3Ex* view = m_frame->PaneView(1))
        dc.SetFont(view->GetFont());
    return dc.GetTextExtent(SideLabel(3) + "  ").x;
}

void zdxPrintout::OnPrintTextRes(wxDC& dc, int page, const tagRECT& content)
{
    CTextModes* modes = m_frame->TextController();
    if (!m_listing || !modes)
        return;
    const int pitch = TextPitch();
    const wxColour text = wxCol(Colours().textMatchPair_.foreground);
    const int label = SideLabelWidth(dc);
    const int width = content.right - content.left - label;
    int y = content.top;
    // A printed line's row is an index into m_listingLines, not a row of a pane; the pane's own
    // row number is in the line found there.
    for (const stPrintedLine& printed : m_textPages.LinesOfPage(page)) {
        const stListingLine& line = m_listingLines[static_cast<size_t>(printed.row)];
        if (line.pane == 0) {
            dc.SetTextForeground(text);
            dc.DrawText("==========", content.left, y);
        } else if (CListCtrlText3Ex* view = m_frame->PaneView(line.pane);
                   view && static_cast<size_t>(printed.row) < m_listingStarts.size()) {
            // One column holds both sides' lines: each says whose it is.
            dc.SetFont(view->GetFont());
            dc.SetTextForeground(text);
            // Only the first piece carries the label; the lines a long row goes on over leave the
            // label column empty.
            if (printed.piece == 0)
                dc.DrawText(SideLabel(line.pane), content.left, y);
            const PairScope pair(*modes, line.pair);
            view->PrintRow(dc, wxRect(content.left + label, y, width, pitch), line.row - 1, true,
                           printed.piece, m_listingStarts[static_cast<size_t>(printed.row)]);
            // Sets the text colour back after PrintRow, so that nothing drawn next depends on a
            // colour the row may have chosen.
            dc.SetTextForeground(text);
        }
        y += pitch;
    }
}

std::vector<wxString> zdxPrintout::WrappedContextLines(wxDC& dc, const std::vector<wxString>& lines,
                                                       int width) const
{
    // In the font the lines print in.
    if (const CListCtrlText3Ex* view = m_frame->PaneView(1))
        dc.SetFont(view->GetFont());
    std::vector<wxString> wrapped;
    for (const wxString& line : lines) {
        const int length = static_cast<int>(line.length());
        const std::vector<int> starts =
            textview::PrintedBreaks(length, width - 1, [&](int begin, int end) {
                // The end is excluded, as Mid takes a length. The measuring uses the font selected
                // above, so that font must stay in place until the last line is broken.
                return dc.GetTextExtent(line.Mid(begin, end - begin)).x;
            });
        for (size_t k = 0; k < starts.size(); ++k) {
            // A piece runs up to the start of the next, the last one to the end of the line:
            // length 25 with starts 0, 10 and 20 gives pieces of 10, 10 and 5 characters.
            const int end = k + 1 < starts.size() ? starts[k + 1] : length;
            wrapped.push_back(line.Mid(starts[k], end - starts[k]));
        }
    }
    return wrapped;
}

void zdxPrintout::OnPrintDIC(wxDC& dc, int page, const tagRECT& content)
{
    const int pitch = TextPitch();
    if (const CListCtrlText3Ex* view = m_frame->PaneView(1))
        dc.SetFont(view->GetFont());
    dc.SetTextForeground(*wxBLACK);
    // The report's lines were already cut to the width, so each is one printed line and the plain
    // row pages are enough, without m_textPages. The index isn't checked below: m_totalRows must
    // not exceed the number of lines in m_contextLines.
    const stPageRows rows = RowsOfPage(page, m_linesPerPage, m_totalRows);
    int y = content.top;
    for (std::int64_t r = rows.first; r < rows.last; ++r, y += pitch)
        dc.DrawText(m_contextLines[static_cast<size_t>(r)], content.left, y);
}
