/*
 * Lays a compare window out into pages and draws them one at a time for the toolkit.
 * OnPreparePrinting reads the report settings, settles which pane is meant, computes the page
 * edges and paginates; GetPageInfo and HasPage then answer from that result. OnPrintPage draws the
 * body, then the header and footer. BodyOf chooses the kind of body for pagination and for drawing
 * alike, so both follow the same rule, and m_info carries the page range between the calls.
 */
#include "printing/zdxPrintout.h"

#include "ORVThemes/Compare.h"
#include "binaryview/zdxBinaryCompareFrm.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "printing/PrintableRows.h"
#include "printing/zdxFolderRowPrinter.h"
#include "reports/PrintContextLines.h"
#include "reports/PrintListing.h"
#include "reports/PrintPageText.h"
#include "reports/PrintPagination.h"
#include "reports/ReportSettings.h"
#include "services/PrintingState.h"
#include "sessions/stSessionSettings.h"
#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"

#include <algorithm>

namespace {

// Empty unless SetClock filled it, and then the system time is used.
zdxPrintout::Clock& TheClock()
{
    static zdxPrintout::Clock clock;
    return clock;
}

wxDateTime Now()
{
    return TheClock() ? TheClock()() : wxDateTime::Now();
}

// Colours of the compare set while a page body is drawn: black on white.
class BlackOnWhite
{
public:
    // The flag is global, so the screen would share it: the value found is kept and put back when
    // the object goes, also when drawing ends by an exception.
    BlackOnWhite() : m_before(orvThemes::Compare::BW) { orvThemes::Compare::BW = true; }
    ~BlackOnWhite() { orvThemes::Compare::BW = m_before; }

private:
    bool m_before;
};

} // namespace

void zdxPrintout::SetClock(Clock clock)
{
    TheClock() = std::move(clock);
}

zdxPrintout::zdxPrintout(zdMDIChildFrame* frame, int kind, const wchar_t* title)
    : wxPrintout(title ? wxString(title) : wxString()), m_frame(frame), m_pageSetup(m_printData),
      m_font(wxFontInfo(8).Family(wxFONTFAMILY_SWISS)), m_kind(kind)
{
    m_pageSetup.SetMarginTopLeft(wxPoint(0, 0));
    m_pageSetup.SetMarginBottomRight(wxPoint(0, 0));
}

zdxPrintout::~zdxPrintout() = default;

// Without a setup the paper comes from m_printData, so SetPrintData has to be called before this,
// as MakePrintout does.
void zdxPrintout::SetPageSetUpData(const wxPageSetupDialogData* data)
{
    if (data) {
        m_pageSetup = *data;
        return;
    }
    m_pageSetup.SetPrintData(m_printData);
    m_pageSetup.SetPaperId(m_printData.GetPaperId());
}

void zdxPrintout::OnBeginPrinting()
{
    if (m_frame)
        wxPrintout::OnBeginPrinting();
}

bool zdxPrintout::OnBeginDocument(int startPage, int endPage)
{
    // Before the first page of the first copy: a refused job prints nothing at all.
    if (m_check && !m_checked) {
        // The answer is kept, so further copies do not ask again and a refusal holds for all of
        // them; HasPage reports no pages after it either.
        m_checked = true;
        m_refused = !m_check(startPage, endPage);
    }
    return !m_refused && wxPrintout::OnBeginDocument(startPage, endPage);
}

void zdxPrintout::OnPreparePrinting()
{
    // Created before the early return below, so that GetPageInfo has a record to fill even without
    // a window or a device context.
    if (!m_info)
        m_info = std::make_unique<zdxPrintInfo>();
    wxDC* dc = GetDC();
    if (!m_frame || !dc)
        return;
    // Every page of one printout is dated alike.
    m_printedAt = Now();
    const stReportSettings settings = ReportSettingsFromConfig();
    // Kept for the whole printout: BodyOf reads this copy while pages are drawn, so a format
    // changed in the preferences during a preview does not give pages a body they were not
    // paginated for.
    m_format = settings.format;
    m_noFooterRule = settings.disableFooterSeparator;
    ResolveKind();
    // The order matters: ResolveKind needs m_format, and Paginate needs both the settled kind and
    // the page edges set here.
    SetLogicalMargin(*dc);
    Paginate(*dc);
}

bool zdxPrintout::HasPage(int page)
{
    return m_frame && m_info && !m_refused && page >= 1 && page <= m_info->lastPage;
}

void zdxPrintout::GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo)
{
    // No pages: an empty range, which the preview's page counter takes.
    *maxPage = PageCount();
    *minPage = *maxPage > 0 ? 1 : 0;
    *selFrom = 1;
    *selTo = 32000;
    if (!m_info)
        return;
    m_info->firstPage = *minPage;
    m_info->lastPage = *maxPage;
    m_info->selectionFrom = *selFrom;
    m_info->selectionTo = *selTo;
}

bool zdxPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc || !m_info || !m_frame)
        return false;
    m_info->currentPage = page;
    // The device context may differ in size from the one paginated on, as in a zoomed preview, so
    // its scale is set again for each page.
    SetLogicalMargin(*dc);
    {
        // Published only while this page is drawn: the screen paints as before after it.
        const PrintingPageScope scope(m_linesPerPage, page);
        OnPrint(*dc, page);
    }
    DrawHeader(*dc);
    DrawFooter(*dc, page);
    return true;
}

void zdxPrintout::SetLogicalMargin(wxDC& dc)
{
    GetPageSizeMM(&m_pageWidthMm, &m_pageHeightMm);
    dc.SetFont(m_font);
    int screenX = 0, screenY = 0, printerX = 0, printerY = 0;
    GetPPIScreen(&screenX, &screenY);
    GetPPIPrinter(&printerX, &printerY);
    // One logical unit becomes one screen pixel: a 600 dpi printer beside a 100 dpi screen gives
    // 6. A screen resolution of 0 would divide by zero and falls back to 1.
    const float scale = screenX > 0 ? float(printerX) / float(screenX) : 1.0f;
    int pageWidthPx = 0, pageHeightPx = 0;
    GetPageSizePixels(&pageWidthPx, &pageHeightPx);
    int dcWidth = 0, dcHeight = 0;
    dc.GetSize(&dcWidth, &dcHeight);
    // A preview draws on a bitmap smaller or larger than the page. With scale 6, a page 4800
    // pixels wide and a context 1200 wide, this is 1200 / 4800 * 6 = 1.5.
    const float overall = pageWidthPx > 0 ? float(dcWidth) / float(pageWidthPx) * scale : scale;
    dc.SetUserScale(overall, overall);
    dc.SetDeviceOrigin(0, 0);
    const wxPoint topLeft = m_pageSetup.GetMarginTopLeft();
    const wxPoint bottomRight = m_pageSetup.GetMarginBottomRight();
    // The edges get scale and not overall, so they are the same logical units at every preview
    // zoom and the page count does not depend on it.
    const stPageEdges edges = PageEdges(
        m_pageWidthMm, m_pageHeightMm,
        stPageMargins{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, float(printerX), scale);
    m_unitsPerMm = edges.unitsPerMm;
    m_left = edges.left;
    m_top = edges.top;
    m_right = edges.right;
    m_bottom = edges.bottom;
}

tagRECT zdxPrintout::ContentRect(wxDC& dc) const
{
    tagRECT content;
    content.left = int(m_left);
    // Leaves room for the header. With two header lines of height h, DrawHeader starts at m_top -
    // h and puts its rule at m_top + h + 2, so the body begins 18 units below the rule.
    content.top = int(m_top + HeaderLineHeight() + 20);
    content.right = int(m_right);
    content.bottom = int(m_bottom);
    return content;
}

// Writes the active pane into m_kind, so a later call finds a kind other than 0 and returns at
// once: activating another pane afterwards does not change what is printed. Folder modes keep kind
// 0.
void zdxPrintout::ResolveKind()
{
    // One frame only prints the active pane: it is paginated as that pane from the start.
    if (m_kind != 0 || m_format != 2)
        return;
    const int mode = m_frame->GetCompareMode();
    if (IsTextMode(mode) && m_frame->TextController())
        m_kind = m_frame->TextController()->m_nActivePane;
    else if (IsBinaryMode(mode) && m_frame->BinarySession())
        m_kind = m_frame->BinarySession()->GetActiveSide() == 2 ? 2 : 1;
}

// A folder comparison has no body until Paginate has made m_folderRows. In text modes one pane
// uses the side-by-side body whatever the format: kind 2 with format 1 gives SideBySide, while
// kind 0 gives Context with format 1 and Listing with format 3.
zdxPrintout::Body zdxPrintout::BodyOf() const
{
    const int mode = m_frame->GetCompareMode();
    if (IsBinaryMode(mode))
        return m_frame->BinarySession() ? Body::Binary : Body::None;
    if (IsFolderMode(mode))
        return m_folderRows ? Body::Folder : Body::None;
    if (!IsTextMode(mode) || !m_frame->TextController())
        return Body::None;
    if (m_kind != 0 || m_format == 0)
        return Body::SideBySide;
    return m_format == 1 ? Body::Context : Body::Listing;
}

int zdxPrintout::SidesPresent(bool present[3]) const
{
    const CTextModes* modes = m_frame->TextController();
    present[0] = modes && modes->m_bHasFile1;
    present[1] = modes && modes->m_bHasFile2;
    // A file flag for side 3 counts only while the comparison is three-way.
    present[2] = modes && modes->m_b3Way && modes->m_bHasFile3;
    return int(present[0]) + int(present[1]) + int(present[2]);
}

int zdxPrintout::PaneRows(int pane) const
{
    const CListCtrlText3Ex* view = m_frame->PaneView(pane);
    return view ? std::max(0, view->GetItemCount()) : 0;
}

// Measured on the screen: a logical unit is a screen pixel, and the preview's and the
// printer's scaled fonts would round apart, so the preview would paginate otherwise.
int zdxPrintout::ScreenTextHeight(const wxString& text, const wxFont& font) const
{
    int width = 0, height = 0;
    m_frame->GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
    return height;
}

int zdxPrintout::HeaderLineHeight() const
{
    return ScreenTextHeight("A", m_font);
}

int zdxPrintout::TextPitch() const
{
    // Rows are painted in the panes' font.
    const CListCtrlText3Ex* view = m_frame->PaneView(1);
    // Pane 1's font stands for every pane; without that pane the page font is measured.
    return ScreenTextHeight("\t", view ? view->GetFont() : m_font) + 5;
}

// Clears what an earlier pagination left before anything is computed, so each early return leaves
// zero pages or the new count, not an old one.
void zdxPrintout::Paginate(wxDC& dc)
{
    m_totalRows = 0;
    m_info->lastPage = 0;
    m_listing.reset();
    m_listingLines.clear();
    m_textPages = WrappedPages();
    for (std::vector<std::vector<int>>& starts : m_paneStarts)
        starts.clear();
    m_listingStarts.clear();
    m_contextLines.clear();
    // Has to come before BodyOf, which takes a folder comparison without a row printer for one
    // with no body.
    m_folderRows =
        IsFolderMode(m_frame->GetCompareMode()) ? MakeFolderRowPrinter(*m_frame) : nullptr;
    const tagRECT content = ContentRect(dc);
    const int height = content.bottom - content.top;
    const Body body = BodyOf();
    switch (body) {
    case Body::None:
        return;
    case Body::SideBySide:
        m_linesPerPage = RowsThatFit(height, TextPitch(), 1);
        // Wrapped rows take differing numbers of lines, so the page count comes from the page list
        // built here and not from a division of the total.
        PaginateSideBySide(dc, content);
        m_info->lastPage = m_textPages.PageCount();
        return;
    case Body::Listing:
        m_linesPerPage = RowsThatFit(height, TextPitch(), 1);
        PaginateListing(dc, content);
        m_info->lastPage = m_textPages.PageCount();
        return;
    case Body::Context:
        // Wrapped before they are counted, so each entry is one printed line and the plain
        // division at the end holds.
        m_contextLines = WrappedContextLines(
            dc, DifferencesInContextLines(m_frame->ReportSession(), ReportSettingsFromConfig()),
            content.right - content.left);
        m_totalRows = static_cast<std::int64_t>(m_contextLines.size());
        m_linesPerPage = RowsThatFit(height, TextPitch(), 1);
        break;
    case Body::Binary:
        m_totalRows = BinaryRows();
        // One binary row may take several printed lines, so the lines per row go into the fit.
        m_linesPerPage = RowsThatFit(height, kBinaryLinePitch, BinaryLinesPerRow());
        break;
    case Body::Folder:
        m_totalRows = m_folderRows->VisibleRowCount();
        m_linesPerPage = RowsThatFit(height, m_folderRows->RowHeight(dc), 1);
        break;
    }
    if (m_totalRows <= 0)
        return;
    // The global function that works from rows and lines, not the printout's own PageCount().
    m_info->lastPage = ::PageCount(m_totalRows, m_linesPerPage);
}

bool zdxPrintout::HasRows()
{
    if (!m_frame)
        return false;
    // May be asked before OnPreparePrinting has run, as the preview does with its probe, so the
    // format and the kind are settled here too. No device context is needed.
    m_format = ReportSettingsFromConfig().format;
    ResolveKind();
    if (!HasRowsToPrint(*m_frame, m_kind))
        return false;
    // Binary and folder bodies print the rows just found. BodyOf could not answer for a folder
    // here, since m_folderRows may not exist yet.
    if (!IsTextMode(m_frame->GetCompareMode()))
        return true;
    // The report bodies may leave out every row the panes show.
    switch (BodyOf()) {
    case Body::None:
        return false;
    case Body::Listing:
        BuildListing();
        return !m_listingLines.empty();
    case Body::Context:
        return !DifferencesInContextLines(m_frame->ReportSession(), ReportSettingsFromConfig())
                    .empty();
    default:
        return true;
    }
}

// Both sides share the printed rows, so the longer file decides: 10 and 14 rows give 14. A pane
// without a file name is left out, and with no pane left the result is 0.
std::int64_t zdxPrintout::BinaryRows() const
{
    std::int64_t rows = 0;
    for (int pane = 1; pane <= 2; ++pane)
        if ((m_kind == 0 || m_kind == pane) && !m_frame->BinaryFileName(pane).empty())
            if (const zdxBinaryCompareFrm* frame = m_frame->BinaryFrame(pane))
                rows = std::max(rows, frame->GetRowCount());
    return rows;
}

void zdxPrintout::OnPrint(wxDC& dc, int page)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const tagRECT content = ContentRect(dc);
    // A named object, so that it lasts to the end of the method; a temporary would put the colours
    // back before the body is drawn.
    const BlackOnWhite colours;
    dc.SetFont(m_font);
    switch (BodyOf()) {
    case Body::SideBySide:
        OnPrintSBS(dc, page, content);
        break;
    case Body::Listing:
        OnPrintTextRes(dc, page, content);
        break;
    case Body::Context:
        OnPrintDIC(dc, page, content);
        break;
    case Body::Binary:
        OnPrintBinary(dc, page, content);
        break;
    case Body::Folder:
        OnPrintD3M(dc, page, content);
        break;
    case Body::None:
        break;
    }
}

// A PostScript page forgets a font chosen inside a clip once the clip ends, while its
// context still takes the same font again as no change: another font first makes it
// choose the page's font where the header and footer are drawn.
void zdxPrintout::SelectPageFont(wxDC& dc) const
{
    dc.SetFont(m_font.Bold());
    dc.SetFont(m_font);
}

void zdxPrintout::DrawHeader(wxDC& dc)
{
    SelectPageFont(dc);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetTextForeground(*wxBLACK);
    const int mode = m_frame->GetCompareMode();
    const int x = int(m_left);
    const int h = HeaderLineHeight();
    // The first line starts one line height above m_top, so two lines lie on either side of it.
    // ContentRect counts on this start.
    int y = int(m_top - h);
    const int lines = PrintHeaderLineCount(mode);
    for (int side = 1; side <= lines; ++side) {
        dc.DrawText(PrintHeaderLine(side, HeaderName(side), m_printedAt), x, y);
        y += h;
    }
    dc.DrawLine(int(m_left), y + 2, int(m_right), y + 2);
}

wxString zdxPrintout::HeaderName(int side) const
{
    const int mode = m_frame->GetCompareMode();
    if (IsBinaryMode(mode))
        return m_frame->BinaryFileName(side);
    if (IsFolderMode(mode)) {
        zdxFolderCompareWindow* session = m_frame->FolderSession();
        return session ? session->GetSidePath(side) : wxString();
    }
    return m_frame->ReportSession().GetPath(side);
}

void zdxPrintout::DrawFooter(wxDC& dc, int page)
{
    SelectPageFont(dc);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetTextForeground(*wxBLACK);
    if (!m_noFooterRule)
        dc.DrawLine(int(m_left), int(m_bottom), int(m_right), int(m_bottom));
    const int w = dc.GetCharWidth();
    // Below m_bottom, where ContentRect ends, so it stays clear of the body's area. The text
    // starts 11 character widths in from the right edge: with m_right 700 and a width of 6, at 694
    // - 60 = 634.
    dc.DrawText(PrintFooterText(page), int(m_right - w) - 10 * w, int(m_bottom + 0.5f));
}

// The right and bottom edges are not part of the area: left 10 and right 30 fill 20 units. The
// transparent pen keeps an outline from being drawn, and it and the brush stay selected in dc
// afterwards.
void zdxPrintout::FillRect(wxDC& dc, const tagRECT& rect, const wxColour& colour)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}
