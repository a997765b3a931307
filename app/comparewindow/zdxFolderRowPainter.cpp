#include "comparewindow/zdxFolderRowPainter.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "Widgets/CStatusToIndex.h"
#include "folders/DirStatusDecoder.h"
#include "folders/directory_result_file_data.h"

#include <wx/dc.h>
#include <wx/settings.h>

namespace {

wxColour Wx(const orvThemes::Color& colour)
{
    return wxColour(colour.Red(), colour.Green(), colour.Blue());
}

const orvThemes::Compare& Colours()
{
    return *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
}

bool Present(const directory_result_file_data& row, int side)
{
    return (row.status & ZdStatusBit(ZD_ST_PRESENT + side - 1)) != 0;
}

bool HasChildren(const directory_result_file_data& row)
{
    return row.files || row.folders;
}

bool IsRoot(const directory_result_file_data& row)
{
    return (row.row_flags & ZD_ROW_ROOT) != 0;
}

bool Shown(const directory_result_file_data* row)
{
    return row && (row->view_flags & ZD_VIEW_SHOWN);
}

// text shortened with "..." to width pixels on dc.
wxString Shortened(wxDC& dc, const wxString& text, int width)
{
    if (dc.GetTextExtent(text).GetWidth() <= width)
        return text;
    const wxString dots = "...";
    wxString kept = text;
    while (!kept.empty() && dc.GetTextExtent(kept + dots).GetWidth() > width)
        kept.RemoveLast();
    return kept.empty() ? wxString() : kept + dots;
}

int Scaled(int pixels, unsigned char print, double scale)
{
    return print ? static_cast<int>(pixels * scale) : pixels;
}

} // namespace

unsigned char zdxFolderRowPainter::LevelFlags(const directory_result_file_data& row)
{
    const unsigned char top = row.parent ? 0 : 1;
    if (IsRoot(row))
        return HasChildren(row) ? 0x80 : top;
    // Every other row has its corner, also a row in the middle of its siblings.
    unsigned char flags = top | kCorner;
    bool continues = Shown(row.next);
    if (!HasChildren(row) && row.parent) {
        for (const directory_result_file_data* f = row.parent->folders; f && !continues;
             f = f->next)
            continues = (f->view_flags & ZD_VIEW_EXPANDED) != 0 && f != &row;
    }
    if (!continues)
        flags |= 2;
    return flags;
}

void zdxFolderRowPainter::DrawLinePart(unsigned char, wxDC* dc, wxRect cell, unsigned char flags,
                                       double)
{
    if (!dc || (flags & (kCorner | 0x80 | 1 | 2)) == 0)
        return;
    const int mx = cell.x + cell.width / 2;
    const int my = cell.y + cell.height / 2;
    if (flags & 0x80) {
        dc->DrawLine(mx, cell.y, mx, cell.GetBottom() + 1);
        return;
    }
    if (!(flags & 1))
        dc->DrawLine(mx, cell.y, mx, my);
    dc->DrawLine(mx, my, cell.GetRight() + 1, my);
    if (!(flags & 2))
        dc->DrawLine(mx, my, mx, cell.GetBottom() + 1);
}

int zdxFolderRowPainter::DrawLines(unsigned char print, wxDC* dc, wxRect cell,
                                   const directory_result_file_data* row,
                                   const wxColour& background, int side, double scale) const
{
    if (!dc || !row)
        return cell.x;
    int depth = 1;
    for (const directory_result_file_data* up = row->parent; up; up = up->parent)
        depth += IsRoot(*up) ? 0 : 1;
    const int step = Scaled(kIndent, print, scale);
    const int indent = step * depth;
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(wxBrush(background));
    dc->DrawRectangle(cell.x, cell.y, indent, cell.height);
    const wxPen previous = dc->GetPen();
    dc->SetPen(wxPen(Wx(Colours().textRelationalLines_), 1, wxPENSTYLE_SOLID));
    wxRect level(cell.x + indent - step, cell.y, step, cell.height);
    DrawLinePart(print, dc, level, LevelFlags(*row), scale);
    for (const directory_result_file_data* up = row->parent; up && level.x >= cell.x;
         up = up->parent) {
        level.x -= step;
        const bool through = up->next && (up->next->view_flags & ZD_VIEW_EXPANDED);
        DrawLinePart(print, dc, level, through ? 0x80 : 0, scale);
    }
    dc->SetPen(previous);
    int textStart = cell.x + indent;
    if (!IsRoot(*row) && m_setup.images && m_setup.pairImages) {
        uint8_t codes[3] = {};
        GetDirStatus(row->status, codes, m_setup.compareMode);
        int index1 = -1, index2 = -1;
        const int image = GetDirStatusBitMapID(
            *m_setup.images, *m_setup.pairImages, codes[side - 1], -1, index1, index2, 0,
            m_setup.compareMode, (row->status & ZdStatusBit(ZD_ST_MARKED)) != 0, false);
        if (wxImageList* list = m_setup.images->GetImageList(); list && image >= 0)
            list->Draw(image, *dc, textStart, (cell.y + cell.GetBottom() + 1 - 16) / 2,
                       wxIMAGELIST_DRAW_TRANSPARENT);
        textStart += 16;
    }
    return textStart;
}

void zdxFolderRowPainter::DrawItemDMS_ItemsTextT(wxDC* dc, int x, int y, int width, int margin,
                                                 wxRect cell, const wxString& text, int rightAlign,
                                                 int byAlignmentSetting) const
{
    if (!dc || text.empty())
        return;
    const int tw = dc->GetTextExtent(text).GetWidth();
    const int right = cell.x + width - tw - 6 - 2 * margin;
    if (rightAlign)
        x = right;
    else if (byAlignmentSetting)
        x = m_setup.dateAlignment == 0   ? cell.x + 7 + 2 * margin
            : m_setup.dateAlignment == 1 ? cell.x + (width - tw) / 2 - 6 - 2 * margin
                                         : right;
    dc->DrawText(text, x, y);
}

zdxFolderRowPainter zdxFolderRowPainter::WithWidths(const std::vector<int>& widths) const
{
    zdxFolderRowPainter copy(*this);
    for (size_t i = 0; i < copy.m_setup.columns.size() && i < widths.size(); ++i)
        copy.m_setup.columns[i].width = widths[i];
    return copy;
}

int zdxFolderRowPainter::CellWidth(wxDC& dc, const directory_result_file_data* row,
                                   int column) const
{
    if (!row || !Present(*row, m_setup.side) || !m_setup.cellText)
        return 0;
    const int text = dc.GetTextExtent(m_setup.cellText(row, column)).GetWidth();
    if (column != 1)
        return text;
    // As DrawLines and DrawItem lay a name out: the levels, the picture, a gap.
    int depth = 1;
    for (const directory_result_file_data* up = row->parent; up; up = up->parent)
        depth += IsRoot(*up) ? 0 : 1;
    const int picture = IsRoot(*row) ? 0 : 16;
    return kIndent * depth + picture + 3 + text;
}

int zdxFolderRowPainter::TextInset(int column)
{
    switch (column) {
    case 2:
    case 3:
        return 4 + 6;
    case 7:
        return 8 + 4;
    default:
        return 0;
    }
}

int zdxFolderRowPainter::Width() const
{
    int width = 0;
    for (const Column& column : m_setup.columns)
        width += column.width;
    return width;
}

void zdxFolderRowPainter::DrawItem(unsigned char print, wxDC* dc, wxRect rect,
                                   const directory_result_file_data* row, double scale,
                                   unsigned rowIndex) const
{
    if (!dc)
        return;
    const orvThemes::Compare& colours = Colours();
    const wxColour match = Wx(colours.folderMatchPair_.background);
    dc->SetPen(*wxTRANSPARENT_PEN);
    if (!row || !m_setup.named || m_setup.comparing || row->list_index < 0) {
        dc->SetBrush(wxBrush(match));
        dc->DrawRectangle(rect);
        return;
    }
    const wxColour band =
        m_setup.stripes && (rowIndex % 2) == 1 ? Wx(colours.folderStripe_) : match;
    dc->SetBrush(wxBrush(band));
    dc->DrawRectangle(rect);
    dc->SetTextForeground(Wx(colours.folderMatchPair_.foreground));
    dc->SetTextBackground(match);
    const int side = m_setup.side;
    const bool present = Present(*row, side);
    int x = rect.x;
    for (const Column& column : m_setup.columns) {
        const int width = Scaled(column.width, print, scale);
        const wxRect cell(x, rect.y, width, rect.height);
        x += width;
        wxDCClipper clip(*dc, cell);
        // A PostScript page drops the font chosen inside the previous clip, and takes
        // the same font again as no change: choose another, then the font again.
        const wxFont font = dc->GetFont();
        dc->SetFont(font == *wxNORMAL_FONT ? *wxSMALL_FONT : *wxNORMAL_FONT);
        dc->SetFont(font);
        const auto text = [&](int id) {
            return m_setup.cellText ? m_setup.cellText(row, id) : wxString();
        };
        switch (column.id) {
        case 1: {
            dc->SetTextForeground(
                row->parent ? *wxBLACK : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
            const int start =
                DrawLines(print, dc, cell, row, band, side, scale) + Scaled(3, print, scale);
            if (present)
                dc->DrawText(Shortened(*dc, text(1), cell.GetRight() + 1 - start), start, cell.y);
            break;
        }
        case 2:
        case 3:
            dc->SetTextForeground(*wxBLACK);
            if (present)
                DrawItemDMS_ItemsTextT(
                    dc, cell.x, cell.y, width, 0, cell,
                    Shortened(*dc, text(column.id), width - TextInset(column.id)), column.id == 2,
                    column.id == 3);
            break;
        case 5:
        case 6:
            // A side without the entry has nothing to do and no type, as its view shows.
            dc->SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
            if (present)
                DrawItemDMS_ItemsTextT(dc, cell.x, cell.y, width, 0, cell,
                                       Shortened(*dc, text(column.id), width), 0, 0);
            break;
        case 7: {
            dc->SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
            dc->DrawRectangle(cell);
            dc->SetBrush(wxBrush(band));
            dc->SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
            const int start = width > 12 ? cell.x + 8 : cell.x;
            const int end = width > 12 ? cell.GetRight() + 1 - 4 : cell.GetRight() + 1;
            DrawItemDMS_ItemsTextT(dc, start, cell.y, width, 0, cell,
                                   Shortened(*dc, text(7), end - start), 0, 0);
            break;
        }
        default:
            break; // the checksum cells stay empty
        }
    }
    dc->SetTextForeground(Wx(colours.folderMatchPair_.foreground));
    dc->SetTextBackground(match);
}
