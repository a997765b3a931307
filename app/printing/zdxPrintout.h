// The pages of one compare window, driven by the toolkit's printer and print preview:
// it counts the pages, lays every page out from the page setup (logical units of one
// screen pixel at the printer's size, margins in whole millimetres), draws the header
// (a line per compared side: its file or folder with the date and time of printing, one
// time for all pages, and a rule), the body and the footer (a rule and "Page: N"). A
// text row wider than its column goes on over as many printed lines as it needs: paper
// does not scroll.
//
// Kind 0 prints the comparison's result as the output format says (text: side by side,
// the differences-in-context report, the active pane, or the listing of all frames;
// binary: both files row by row, or the active pane); kinds 1 to 3 print one pane.
// Folder comparisons print the rows the folder views show, every side's cells on the
// row's line, whatever the kind.
//
// The printout reads the window on every page; the window's closing detaches it, and
// from then on it has no pages. User-interface thread only.
#pragma once

#include "printing/zdxPrintInfo.h"
#include "reports/PrintListing.h"
#include "reports/WrappedPages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/cmndata.h>
#include <wx/datetime.h>
#include <wx/font.h>
#include <wx/prntbase.h>

class TextReportSession;
class zdMDIChildFrame;
class zdxFolderRowPrinter;

struct tagRECT
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class zdxPrintout : public wxPrintout
{
public:
    using Clock = std::function<wxDateTime()>;
    // Asked with the range the printer was handed, before its first page prints; false
    // prints nothing. The print dialog's choice reaches the printout only this way: the
    // printer keeps its own copy of the dialog data.
    using JobCheck = std::function<bool(int from, int to)>;

    zdxPrintout(zdMDIChildFrame* frame, int kind, const wchar_t* title);
    ~zdxPrintout() override;

    // wxPrintout
    void OnBeginPrinting() override;
    bool OnBeginDocument(int startPage, int endPage) override;
    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) override;

    // Paper and margins from data; null keeps the margins and takes the paper of the
    // printout's own print data.
    void SetPageSetUpData(const wxPageSetupDialogData* data);
    wxPrintData* GetPrintDataPtr() { return &m_printData; }
    void SetPrintData(const wxPrintData& data) { m_printData = data; }
    void SetJobCheck(JobCheck check) { m_check = std::move(check); }
    // The check refused the job.
    bool Refused() const { return m_refused; }
    // The window is going: nothing is read of it from now on.
    void DetachWindow() { m_frame = nullptr; }
    zdMDIChildFrame* Window() const { return m_frame; }

    int Kind() const { return m_kind; }
    int LinesPerPage() const { return m_linesPerPage; }
    int PageCount() const { return m_info ? m_info->lastPage : 0; }
    std::int64_t TotalRows() const { return m_totalRows; }
    // Whether the window holds anything this printout prints: a printout without rows
    // has no pages, and the printer and the preview take none.
    bool HasRows();

    // Where the header's time of printing comes from; tests set it.
    static void SetClock(Clock clock);

private:
    enum class Body
    {
        None,
        SideBySide,
        Listing,
        Context,
        Binary,
        Folder
    };

    void SetLogicalMargin(wxDC& dc);
    tagRECT ContentRect(wxDC& dc) const;
    // The kind a result printout takes under the one-frame-only format.
    void ResolveKind();
    Body BodyOf() const;
    void Paginate(wxDC& dc);
    int ScreenTextHeight(const wxString& text, const wxFont& font) const;
    int HeaderLineHeight() const;
    int TextPitch() const;
    int SidesPresent(bool present[3]) const;
    int PaneRows(int pane) const;
    // The text panes printed side by side, in order.
    std::vector<int> PrintedPanes() const;
    // The rows of the binary panes that take part.
    std::int64_t BinaryRows() const;
    // The listing's lines, page by page, as m_listingLines.
    void BuildListing();
    void OnPrint(wxDC& dc, int page);
    void SelectPageFont(wxDC& dc) const;
    void DrawHeader(wxDC& dc);
    // The compared file or folder of a side, as the header names it.
    wxString HeaderName(int side) const;
    void DrawFooter(wxDC& dc, int page);
    void FillRect(wxDC& dc, const tagRECT& rect, const wxColour& colour);

    // The panes printed side by side, the gap between two and each one's width.
    struct stTextColumns
    {
        std::vector<int> panes;
        int gap = 0;
        int width = 0;
    };
    stTextColumns TextColumns(wxDC& dc, const tagRECT& content) const;
    // Lays the text rows on pages by the printed lines each takes (zdxPrintoutText.cpp).
    void PaginateSideBySide(wxDC& dc, const tagRECT& content);
    void PaginateListing(wxDC& dc, const tagRECT& content);

    // Page printers (zdxPrintoutText.cpp, zdxPrintoutRows.cpp).
    void OnPrintSBS(wxDC& dc, int page, const tagRECT& content);
    // Relational lines: each pair's blocks on rows first to last (from 0) joined in the
    // gap that starts at x; tops holds each of those rows' top and, after them, the
    // bottom of the last.
    void DrawLinkingLines(wxDC& dc, int pair, int x, int gap, const tagRECT& content,
                          std::int64_t first, std::int64_t last, const std::vector<int>& tops);
    void OnPrintTextRes(wxDC& dc, int page, const tagRECT& content);
    // The listing's column of side labels, in the panes' font.
    int SideLabelWidth(wxDC& dc) const;
    // The report's lines, each long one going on over lines of width.
    std::vector<wxString> WrappedContextLines(wxDC& dc, const std::vector<wxString>& lines,
                                              int width) const;
    void OnPrintDIC(wxDC& dc, int page, const tagRECT& content);
    void OnPrintBinary(wxDC& dc, int page, const tagRECT& content);
    void OnPrintD3M(wxDC& dc, int page, const tagRECT& content);
    int BinaryLinesPerRow() const;
    int GetStringWidth(wxDC& dc, const wxString& text) const;

    zdMDIChildFrame* m_frame;
    std::unique_ptr<zdxPrintInfo> m_info;
    int m_linesPerPage = 0;
    wxPrintData m_printData;
    wxPageSetupDialogData m_pageSetup;
    wxFont m_font;
    float m_unitsPerMm = 0;
    float m_left = 0;
    float m_top = 0;
    float m_right = 0;
    float m_bottom = 0;
    int m_pageWidthMm = 0;
    int m_pageHeightMm = 0;
    std::int64_t m_totalRows = 0;
    int m_kind;
    // "BackupSave"/"Specify Output Formats" and "Disable Footer Sparator", taken once
    // at preparation.
    int m_format = 3;
    bool m_noFooterRule = false;
    wxDateTime m_printedAt; // taken at preparation
    std::unique_ptr<TextReportSession> m_report;
    std::unique_ptr<PrintListing> m_listing;
    // The listing's lines, and the pages of the text bodies' printed lines.
    std::vector<stListingLine> m_listingLines;
    WrappedPages m_textPages;
    // Where each printed row's lines start, taken when the pages were laid out: every
    // page is drawn with them, so a zoom of the preview wraps no row otherwise. Side by
    // side by pane (0-2) and list row; the listing by its line.
    std::vector<std::vector<int>> m_paneStarts[3];
    std::vector<std::vector<int>> m_listingStarts;
    std::vector<wxString> m_contextLines;
    std::unique_ptr<zdxFolderRowPrinter> m_folderRows;
    JobCheck m_check;
    bool m_checked = false;
    bool m_refused = false;
};
