/*
 * Draws one row of the result rows as coloured text, and tells whether a row is equal on both
 * sides. DrawItemBM collects the row's texts in a TextLineInfo, a CBinaryModePainter cuts them
 * into sections with symbolic colours, and PaintAllSections draws the sections from left to right
 * in the theme's colours. Nothing is kept between calls: session, rows and compare mode are
 * fetched from the controller's host each time, so a change of session or theme shows at the next
 * paint.
 */
#include "binaryview/CBinaryRowPainter.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "binary/CBinaryModePainter.h"
#include "binary/CBinaryNavigation.h"
#include "binary/zdxBinaryHost.h"
#include "binaryview/zdxBinaryCtrl.h"
#include "binaryview/zdxBinaryPaneController.h"

#include <wx/brush.h>
#include <wx/pen.h>

namespace {

// A row holds 16 bytes of its side's file.
constexpr long long kPainterRowBytes = 16;

// Black and white are fixed, the other colours come from the theme. The return after the switch
// gives black to a value outside the cases.
wxColour ToColour(const orvThemes::Compare& compare, BinaryColour colour)
{
    using orvThemes::wxCol;
    switch (colour) {
    case BinaryColour::kBlack:
        return *wxBLACK;
    case BinaryColour::kWhite:
        return *wxWHITE;
    case BinaryColour::kMatchText:
        return wxCol(compare.binaryMatchPair_.foreground);
    case BinaryColour::kMatchBack:
        return wxCol(compare.binaryMatchPair_.background);
    case BinaryColour::kDifferenceText:
        return wxCol(compare.binaryDifferencePair_.foreground);
    case BinaryColour::kDifferenceBack:
        return wxCol(compare.binaryDifferencePair_.background);
    case BinaryColour::kNavigationText:
        return wxCol(compare.binaryNavigationPair_.foreground);
    case BinaryColour::kNavigationBack:
        return wxCol(compare.binaryNavigationPair_.background);
    case BinaryColour::kLineNumberBack:
        return wxCol(compare.binaryLineNumber_);
    case BinaryColour::kActiveLineBack:
        return wxCol(compare.textActiveLine_);
    }
    return *wxBLACK;
}

// A null text becomes an empty string, so the callers can test, measure and compare texts without
// a null check of their own.
wxString Text(const wchar_t* text)
{
    return text ? wxString(text) : wxString();
}

// Each section starts where the previous one ended. With row.x at -20 and sections 72 and 376
// pixels wide, they are drawn at -20 and 52. The widths are measured on dc, so its font must be
// set before the call.
void PaintAllSections(const std::vector<PaintSection>& sections, const orvThemes::Compare& compare,
                      const wxRect& row, wxDC& dc)
{
    int x = row.x;
    // Without this, DrawRectangle would draw an outline round each section's background.
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (const PaintSection& section : sections) {
        const wxSize extent = dc.GetTextExtent(section.m_strText);
        dc.SetBrush(wxBrush(ToColour(compare, section.m_clrBack)));
        dc.DrawRectangle(x, row.y, extent.x, row.height);
        dc.SetTextForeground(ToColour(compare, section.m_clrText));
        dc.DrawText(section.m_strText, x, row.y);
        x += extent.x;
    }
}

} // namespace

// Each return of false comes before the first drawing call, so a refused row leaves the device
// context as it was.
bool CBinaryRowPainter::DrawItemBM(const orvThemes::Theme* theme, stLISTITEMDRAWSTRUCT& record,
                                   zdxBinaryCtrl& view)
{
    zdxBinaryHost& host = m_controller.GetHost();
    zdxBinarySession* session = host.GetBinarySession();
    if (!session || !session->rows || !host.GetBinModes() || !record.dc)
        return false;
    zdxBinaryResultWrapper& rows = *session->rows;
    // Reduced to 0 or 1 so that 1 - s is the other side.
    const int s = view.GetSide() != 0 ? 1 : 0;
    const auto row = static_cast<std::uint64_t>(record.row);
    const wxString offset = Text(rows.GetAddr(row, s, m_controller.OffsetRadix()));
    const wchar_t* hex = rows.GetHexString(row, s);
    if (offset.empty() || !hex)
        return false;
    TextLineInfo bytes;
    bytes.m_nKind = 1;
    bytes.m_strHex = hex;
    bytes.m_strText = Text(rows.GetAsciiString(row, s));
    bytes.m_strOther = Text(rows.GetAsciiString(row, 1 - s));
    bytes.m_bSelected = record.selected != 0;
    bytes.m_bLoadOnly = rows.IsLoadOnly();
    const int mode = host.GetCompareMode();
    // In this mode a row without marks counts as a row without data.
    if (mode == 6) {
        const wchar_t* marks = rows.GetFieldString(row, s);
        if (!marks)
            return false;
        bytes.m_strMarks = wxString(marks).Left(250);
    }
    // The bounds are worked out against the row's place in the file, so row 3 starts at byte 48.
    // Without a navigator the highlight fields keep their defaults.
    if (CBinaryNavigation* navigation = m_controller.GetNavigator())
        CBinaryModePainter::HighlightBounds(s ? navigation->DiffPosB() : navigation->DiffPosA(),
                                            s ? navigation->DiffEndB() : navigation->DiffEndA(),
                                            static_cast<long long>(kPainterRowBytes * row),
                                            static_cast<int>(bytes.m_strText.length()),
                                            bytes.m_nHighlightStart, bytes.m_nHighlightEnd);
    // The other side closed or took another file since the comparison: nothing is
    // compared with it any more.
    const bool single =
        host.GetSingleFileSide() != -1 || session->paths[1 - s].empty() || !rows.HasFile(1 - s);
    CBinaryModePainter painter(single, mode);
    // The sections are drawn in the order they were added, so the offset has to be added before
    // the bytes to stand left of them.
    if (m_controller.ShowLineNumbers()) {
        TextLineInfo line;
        line.m_strText = offset;
        line.m_bSelected = bytes.m_bSelected;
        painter.AddText(line);
    }
    painter.AddText(bytes);
    // PaintAllSections measures with this font, so it is set first.
    record.dc->SetFont(view.GetViewFont());
    PaintAllSections(painter.Sections(), *orvThemes::GetCompare(theme), record.rcRow, *record.dc);
    return true;
}

// A row at or past count is never equal, and neither is a row in a mode other than the two tested
// below.
bool CBinaryRowPainter::IsLinesEqual(std::uint64_t row, std::uint64_t count)
{
    zdxBinaryHost& host = m_controller.GetHost();
    zdxBinarySession* session = host.GetBinarySession();
    if (!session || !session->rows || row >= count)
        return false;
    zdxBinaryResultWrapper& rows = *session->rows;
    if (host.GetCompareMode() == 5)
        return Text(rows.GetHexString(row, 0)) == Text(rows.GetHexString(row, 1));
    // One "!" in the marks of either side is enough to make the row different.
    if (host.GetCompareMode() == 6)
        return !Text(rows.GetFieldString(row, 0)).Contains("!") &&
               !Text(rows.GetFieldString(row, 1)).Contains("!");
    return false;
}
