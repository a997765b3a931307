#include "binaryview/CBinaryPrintRow.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "binary/zdxBinaryHost.h"
#include "binaryview/CBinaryRowPainter.h"
#include "binaryview/zdxBinaryCtrl.h"
#include "binaryview/zdxBinaryPaneController.h"

namespace {

constexpr int kHexColumn = 48;
constexpr size_t kMaxChars = 250;

wxString TextOrEmpty(const wchar_t* text)
{
    return text ? wxString(text) : wxString();
}

// The width of one character on dc; 7 when it measures nothing.
int CharWidth(wxDC& dc, const wxString& character)
{
    const int width = dc.GetTextExtent(character).x;
    return width > 0 ? width : 7;
}

// A control character has no glyph of its own: a printer draws it as a box wider than a
// cell. It prints as the dot the views show for it.
wxString PrintableChars(wxString text)
{
    for (auto c = text.begin(); c != text.end(); ++c)
        if (*c < 0x20 || (*c >= 0x7F && *c < 0xA0))
            *c = '.';
    return text;
}

bool ByteAt(zdxBinaryFile* file, std::uint64_t position, unsigned char& out)
{
    if (!file)
        return false;
    std::uint64_t size = 0, offset = 0, available = 0;
    const unsigned char* bytes = file->GetBuffer(position / 16, &size, &offset, &available);
    const std::uint64_t index = offset + position % 16;
    if (!bytes || position >= size || index >= available)
        return false;
    out = bytes[index];
    return true;
}

} // namespace

bool CBinaryPrintRow::Layout(stLISTITEMDRAWSTRUCT& record, zdxBinaryCtrl& view,
                             BinaryPrintLayout& out)
{
    zdxBinarySession* session = m_controller.GetHost().GetBinarySession();
    if (!session || !session->rows || !record.dc || record.row + 1 > view.GetItemCountl())
        return false;
    wxDC& dc = *record.dc;
    dc.SetFont(view.GetViewFont());
    zdxBinaryResultWrapper& rows = *session->rows;
    const int s = view.GetSide() != 0 ? 1 : 0;
    const auto row = static_cast<std::uint64_t>(record.row);
    out.offset = TextOrEmpty(rows.GetAddr(row, s, m_controller.OffsetRadix()));
    out.offsetX = record.rcOffset.x + 2;
    const int next = out.offsetX + dc.GetTextExtent(out.offset).x;
    CBinaryRowPainter painter(m_controller);
    out.label = (s ? " [ 2 ] " : " [ 1 ] ") +
                wxString(painter.IsLinesEqual(row, static_cast<std::uint64_t>(view.GetItemCountl()))
                             ? "  "
                             : "* ");
    out.labelX = next + 4;
    const int labelW = dc.GetTextExtent(out.label).x + 3;
    // A short row keeps all its bytes; the padding puts its characters under full rows'.
    out.hex = TextOrEmpty(rows.GetHexString(row, s));
    if (out.hex.length() < kHexColumn)
        out.hex.Pad(kHexColumn - out.hex.length());
    const wxSize hexExtent = dc.GetTextExtent(out.hex);
    const int hexX = out.labelX + labelW + hexExtent.y + 1;
    out.hexX = hexX + 3;
    out.chars = PrintableChars(TextOrEmpty(rows.GetAsciiString(row, s)).Left(kMaxChars));
    out.advance = CharWidth(dc, "A");
    // The hexadecimal column is drawn a character at a time: the characters start one
    // cell after its last one, not where its text as a whole would end.
    out.charX = out.hexX + (static_cast<int>(out.hex.length()) + 1) * out.advance;
    return true;
}

bool CBinaryPrintRow::Differs(std::uint64_t row, int side, int i, bool hex)
{
    zdxBinaryHost& host = m_controller.GetHost();
    zdxBinarySession* session = host.GetBinarySession();
    const int byte = hex ? i / 3 : i;
    if (host.GetCompareMode() == 6) {
        if (hex && i % 3 == 2)
            return false;
        const wxString marks = TextOrEmpty(session->rows->GetFieldString(row, side));
        return static_cast<size_t>(byte) < marks.length() &&
               marks[static_cast<size_t>(byte)] == '!';
    }
    if (host.GetCompareMode() != 5)
        return false;
    const std::uint64_t position = row * 16 + static_cast<std::uint64_t>(byte);
    unsigned char a = 0, b = 0;
    if (!ByteAt(session->File(1), position, a) || !ByteAt(session->File(2), position, b))
        return true;
    return a != b;
}

bool CBinaryPrintRow::DrawItemBM_Print(stLISTITEMDRAWSTRUCT& record, zdxBinaryCtrl& view)
{
    BinaryPrintLayout layout;
    if (!Layout(record, view, layout))
        return false;
    wxDC& dc = *record.dc;
    const orvThemes::Compare& compare =
        *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
    const wxColour matchBack = orvThemes::wxCol(compare.binaryMatchPair_.background);
    const wxColour matchText = orvThemes::wxCol(compare.binaryMatchPair_.foreground);
    const wxColour diffBack = orvThemes::wxCol(compare.binaryDifferencePair_.background);
    const wxColour diffText = orvThemes::wxCol(compare.binaryDifferencePair_.foreground);
    // Backgrounds are filled as rectangles and the text drawn over them: a printer's
    // context draws text with a solid background at its page's origin.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetPen(*wxTRANSPARENT_PEN);
    const int y = record.rcOffset.y;
    const int height = record.rcOffset.height;
    const int end = layout.charX + static_cast<int>(layout.chars.length()) * layout.advance;
    dc.SetBrush(wxBrush(matchBack));
    dc.DrawRectangle(layout.offsetX, y, end - layout.offsetX, height);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(layout.offset, layout.offsetX, y);
    dc.DrawText(layout.label, layout.labelX, y);
    const int s = view.GetSide() != 0 ? 1 : 0;
    const auto row = static_cast<std::uint64_t>(record.row);
    dc.SetBrush(wxBrush(diffBack));
    auto column = [&](const wxString& text, int x, bool hex) {
        bool differs = false;
        for (size_t i = 0; i < text.length(); ++i, x += layout.advance) {
            // A separator keeps the colours of the byte before it in fast mode.
            if (!hex || i % 3 != 2 || m_controller.GetHost().GetCompareMode() == 6)
                differs = Differs(row, s, static_cast<int>(i), hex);
            if (differs)
                dc.DrawRectangle(x, y, layout.advance, height);
            dc.SetTextForeground(differs ? diffText : matchText);
            dc.DrawText(text.Mid(i, 1), x, y);
        }
    };
    const size_t bytes = layout.chars.length();
    column(layout.hex.Left(3 * bytes), layout.hexX, true);
    dc.SetTextForeground(matchText);
    dc.DrawText(layout.hex.Mid(3 * bytes),
                layout.hexX + static_cast<int>(3 * bytes) * layout.advance, y);
    column(layout.chars, layout.charX, false);
    return true;
}
