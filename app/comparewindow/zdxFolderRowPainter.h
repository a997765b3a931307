// Paints folder result rows as one side's folder view lays them out, into any device
// context (a printout's page, a bitmap): the row band (stripes on odd rows), the
// indentation with its connector lines, the side's status icon, and the shown columns'
// texts, shortened with "..." to their cells. Painting reads the rows and changes
// neither them nor any view. User-interface thread, while no comparison runs (the
// caller says whether one does; a row is then an empty band).
#pragma once

#include <functional>
#include <vector>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class CStatusToIndex;
class wxDC;
struct directory_result_file_data;

class zdxFolderRowPainter
{
public:
    struct Column
    {
        int id = 0; // 1 name, 2 size, 3 date, 4 CRC, 5 action, 6 type, 7 status
        int width = 0;
    };
    struct Setup
    {
        int side = 1;                // whose cells are painted (1-3)
        std::vector<Column> columns; // the side's shown columns in display order
        bool stripes = false;        // "Enable Stripes in Comparison"
        int dateAlignment = 0;       // "Date Time Alignment": 0 left, 1 centre, else right
        int compareMode = 1;
        bool named = true;      // some side holds a path
        bool comparing = false; // a comparison of the session runs
        // The text of a cell of the side (name, size, date, action, type and status).
        std::function<wxString(const directory_result_file_data*, int column)> cellText;
        CStatusToIndex* images = nullptr;
        CStatusToIndex* pairImages = nullptr;
    };

    explicit zdxFolderRowPainter(Setup setup) : m_setup(std::move(setup)) {}

    // The columns' widths added up, unscaled.
    int Width() const;
    // The shown columns, in display order.
    const std::vector<Column>& Columns() const { return m_setup.columns; }
    // This painter with the columns' widths replaced, in display order.
    zdxFolderRowPainter WithWidths(const std::vector<int>& widths) const;
    // The room row's cell of column needs on dc at scale 1: its text, for the name with
    // the row's indentation and status picture before it; 0 where the side lacks the row.
    int CellWidth(wxDC& dc, const directory_result_file_data* row, int column) const;
    // The pixels a cell of column keeps beside its text at any scale.
    static int TextInset(int column);
    // One row into rect; print scales widths and indents by scale. rowIndex counts from
    // the first row of the whole result (the stripes follow it).
    void DrawItem(unsigned char print, wxDC* dc, wxRect rect, const directory_result_file_data* row,
                  double scale, unsigned rowIndex) const;
    // The indentation, connector lines and status icon of row for side from cell's left
    // edge; answers the x at which the name starts.
    int DrawLines(unsigned char print, wxDC* dc, wxRect cell, const directory_result_file_data* row,
                  const wxColour& background, int side, double scale) const;
    // The connector lines of one indentation cell with the pen set: 0x80 a full
    // vertical line, else a corner (kCorner, 1 or 2 set), 1 without its upper half, 2
    // without its lower half; nothing for 0.
    static void DrawLinePart(unsigned char print, wxDC* dc, wxRect cell, unsigned char flags,
                             double scale);
    // One cell text at the row's top: right-aligned, placed by the date alignment, or
    // at x.
    void DrawItemDMS_ItemsTextT(wxDC* dc, int x, int y, int width, int margin, wxRect cell,
                                const wxString& text, int rightAlign, int byAlignmentSetting) const;

    static constexpr int kIndent = 16;
    static constexpr unsigned char kCorner = 0x40;

private:
    static unsigned char LevelFlags(const directory_result_file_data& row);

    Setup m_setup;
};
