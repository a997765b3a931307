// The body of a folder session's report, whatever the report format: a table of the
// columns the folder views show, its column header between two dashed lines, and one
// line per row the report type lists. Columns are as wide as their header or their
// widest cell over every row, listed or not; at most 22 columns take part.
#pragma once

#include <cstddef>
#include <wx/string.h>

class ReportOut;
class zdxReportFolder;

struct stFolderListing
{
    bool written = false; // false: the result has no row, nothing was written
    wxString header;      // the column header line; its length is the separator width
};

// reportType 0 all rows, 1 differences, 2 matching; any other lists the rows of bit 8.
stFolderListing WriteFolderListing(const zdxReportFolder& folder, unsigned reportType,
                                   ReportOut& out);

// Whether a row of these class bits is listed under the report type.
bool IsFolderRowListed(int bits, unsigned reportType);
