/*
 * Prints a folder result as a table in two passes: the first measures the cells of every row to
 * fix the column widths, the second writes the header and then the rows the report type selects.
 * Both passes fetch cells through the same escaping helper, so measured and written lengths agree.
 * The returned record keeps the header line, whose length also sets the dashed rules.
 */
#include "reports/FolderListingReport.h"

#include "reports/ReportNameText.h"
#include "reports/ReportOut.h"
#include "reports/zdxReportSession.h"

#include <wx/intl.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kMaxColumns = 22;
// An empty cell reads "none", padded as a 4-character text whatever its translation.
constexpr size_t kNoneWidth = 4;

// Names come from the file system, so a cell is escaped to keep its row one line.
wxString Cell(const zdxReportFolder& folder, size_t row, int column)
{
    return ReportNameText(folder.CellText(row, column));
}

std::vector<size_t> Widths(const zdxReportFolder& folder, int columns)
{
    std::vector<size_t> widths(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c)
        widths[c] = folder.ColumnHeader(c).length();
    for (size_t row = 0; row < folder.RowCount(); ++row) {
        for (int c = 0; c < columns; ++c)
            widths[c] = std::max(widths[c], Cell(folder, row, c).length());
    }
    return widths;
}

// Text longer than the column is written whole; the length test also keeps the unsigned
// subtraction from wrapping. shownLength is separate from text so that a caller can pad by a
// length other than the real one.
void AppendCell(wxString& line, const wxString& text, size_t shownLength, size_t width)
{
    line << text;
    if (shownLength < width)
        line.Append(' ', width - shownLength);
    line << wxS(" | ");
}

// Builds the row's line into line, whose buffer serves every row.
void RowLine(const zdxReportFolder& folder, size_t row, const std::vector<size_t>& widths,
             const wxString& none, wxString& line)
{
    line = wxS("| ");
    for (size_t c = 0; c < widths.size(); ++c) {
        const wxString text = Cell(folder, row, static_cast<int>(c));
        if (text.empty())
            AppendCell(line, none, kNoneWidth, widths[c]);
        else
            AppendCell(line, text, text.length(), widths[c]);
    }
    // Drops the blank after the last bar, which the header line keeps.
    line.Trim(true);
}

} // namespace

bool IsFolderRowListed(int bits, unsigned reportType)
{
    if (bits & 8)
        return true;
    if ((bits & 1) && reportType <= 1)
        return true;
    // The mask leaves zero only for report types 0 and 2; type 3 leaves 1, so such a row is not
    // listed.
    return (bits & 2) && (reportType & ~2u) == 0;
}

stFolderListing WriteFolderListing(const zdxReportFolder& folder, unsigned reportType,
                                   ReportOut& out)
{
    stFolderListing listing;
    if (folder.RowCount() == 0)
        return listing;
    const int columns = std::min(folder.ColumnCount(), kMaxColumns);
    const std::vector<size_t> widths = Widths(folder, columns);
    wxString header = wxS("| ");
    for (int c = 0; c < columns; ++c) {
        const wxString text = folder.ColumnHeader(c);
        AppendCell(header, text, text.length(), widths[c]);
    }
    // Two columns of widths 4 and 6 give 2 + 7 + 9 = 18 dashes, the header's trailing blank
    // included.
    const int width = static_cast<int>(header.length());
    out.Dashes(width);
    out.Line(header);
    out.Dashes(width);
    const wxString none = _("none");
    wxString line;
    for (size_t row = 0; row < folder.RowCount(); ++row) {
        if (!IsFolderRowListed(folder.RowBits(row), reportType))
            continue;
        RowLine(folder, row, widths, none, line);
        out.Line(line);
    }
    listing.written = true;
    listing.header = header;
    return listing;
}
