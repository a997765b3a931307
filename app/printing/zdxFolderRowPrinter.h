// How the printout reaches the rows a folder view shows: their count, their height and
// the painter of one row. The folder view's row painter connects here; until it does
// there is none, and folder comparisons do not print.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <wx/dc.h>
#include <wx/gdicmn.h>

class zdMDIChildFrame;

class zdxFolderRowPrinter
{
public:
    virtual ~zdxFolderRowPrinter() = default;
    // Rows the folder view shows, collapsed folders' children left out.
    virtual std::int64_t VisibleRowCount() = 0;
    // The height of a printed row on dc.
    virtual int RowHeight(wxDC& dc) = 0;
    // Paints the index-th shown row (from 0) into rect.
    virtual void DrawRow(wxDC& dc, const wxRect& rect, std::int64_t index) = 0;
};

using zdxFolderRowPrinterFactory =
    std::function<std::unique_ptr<zdxFolderRowPrinter>(zdMDIChildFrame& window)>;

void SetFolderRowPrinterFactory(zdxFolderRowPrinterFactory factory);
// Null while no folder row painter is connected.
std::unique_ptr<zdxFolderRowPrinter> MakeFolderRowPrinter(zdMDIChildFrame& window);
