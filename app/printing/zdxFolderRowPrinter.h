// How the printout reaches the rows a folder view shows: their count, their height and
// the painter of one row. By default the folder session's own rows and row painter
// (zdxFolderSessionRowPrinter); tests may put another factory in its place.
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

// An empty factory leaves folder comparisons without rows to print.
void SetFolderRowPrinterFactory(zdxFolderRowPrinterFactory factory);
// Null when the window holds no folder session.
std::unique_ptr<zdxFolderRowPrinter> MakeFolderRowPrinter(zdMDIChildFrame& window);
