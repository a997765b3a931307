// Painting the rows of the update region: bands, row lines, colours by theme index,
// selection and focus marks, expanders, connection lines, images and texts.
#include "treelist/orvTreeListMainWindow.h"

#include "treelist/TreeListGlyphPainter.h"
#include "treelist/model/FolderSelection.h"
#include "treelist/model/TreeListSiblings.h"
#include "treelist/orvTreeListCtrl.h"
#include "treelist/orvTreeListHeaderWindow.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/dcbuffer.h>
#include <wx/filename.h>
#include <wx/generic/dirctrlg.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <unordered_set>

namespace siblings = TreeListSiblings;

namespace {

// The band the painting tests against the update region is this wide.
constexpr int kClipTall = 10000;

// Red is the high byte: 0xFFFFAA gives 255, 255, 170.
wxColour RgbColour(uint32_t rgb)
{
    return wxColour((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

// A missing list, an index past its end or a failed size query all count as width 0, so callers
// can add the result without a test.
int ImageWidthAt(wxImageList* list, int index)
{
    int w = 0, h = 0;
    return list && index < list->GetImageCount() && list->GetSize(index, w, h) ? w : 0;
}

// Clips to cell while it lives, only when [left, right) would leave it: a clip per
// cell costs more than the cell's drawing.
class CellClip
{
public:
    // The test is made once and kept, so the destructor removes a clip only when this object set
    // one. For a cell from 100 to 180, drawing from 150 to 180 needs no clip, while drawing from
    // 150 to 190 does.
    CellClip(wxDC& dc, const wxRect& cell, int left, int right)
        : dc_(dc), on_(left < cell.x || right > cell.x + cell.width)
    {
        if (on_)
            dc_.SetClippingRegion(cell);
    }
    ~CellClip()
    {
        // This drops all clipping on the dc, not just this cell's, so an outer clip does not
        // survive an inner one.
        if (on_)
            dc_.DestroyClippingRegion();
    }
    // A copy would remove the clipping a second time, while the first object still relies on it.
    CellClip(const CellClip&) = delete;
    CellClip& operator=(const CellClip&) = delete;

private:
    wxDC& dc_;
    bool on_;
};

} // namespace

void orvTreeListMainWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    // From here on the dc takes unscrolled coordinates, the ones RowX and RowY give. The clearing
    // comes before it, and the update box, which is in client coordinates, has to be converted as
    // well: scrolled down by 200, a box at y 30 becomes one at y 230.
    PrepareDC(dc);
    wxRect update = GetUpdateRegion().GetBox();
    update.SetPosition(CalcUnscrolledPosition(update.GetPosition()));
    PaintRows(dc, update);
    // Scrolls that no scroll event tells of (a refill, a clamp after the columns
    // narrowed) move the rows too: the titles stay above their cells.
    if (owner_ && owner_->m_headerWin)
        owner_->m_headerWin->FollowRows(GetViewport().viewX);
}

// Sets the origin from the viewport by hand, since there is no paint event or update region here,
// and passes the whole client area as the region to paint. The dc is left with its origin at 0, 0,
// whatever the caller had set before.
void orvTreeListMainWindow::DrawVisibleRows(wxDC& dc)
{
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const TreeListViewport view = GetViewport();
    dc.SetDeviceOrigin(-view.viewX, -view.viewY);
    PaintRows(dc, wxRect(view.viewX, view.viewY, view.clientWidth, view.clientHeight));
    dc.SetDeviceOrigin(0, 0);
}

// Starts at the row under the top edge of the update box and follows the expanded rows, adding up
// their heights, until one begins below the bottom edge. Each row is painted first and its branch
// line and expander go over it; the vertical lines come last, when all painted rows are known.
void orvTreeListMainWindow::PaintRows(wxDC& dc, const wxRect& update)
{
    const orvThemes::Theme* theme = orvThemes::ThemeLibrary::Get().GetCurrent();
    // Without a root or a column only the cleared background shows. The main column's width is
    // read below, so at least one column must exist by then.
    if (!rows_.GetRootItem() || columns_.GetCount() == 0)
        return;
    rows_.UpdatePaintMetrics();
    dc.SetFont(normalFont_);
    dc.SetPen(dottedPen_);
    const int mainX = rows_.MainColumnX();
    const int mainWidth = columns_.Get(rows_.GetMainColumn()).GetWidth();
    const int indent = static_cast<int>(rows_.GetIndent());
    const bool lines = !rows_.HasFlag(treelist::kNoLines);
    std::vector<orvTreeListItem*> painted;
    TreeListGlyphPainter text(dc);
    orvTreeListItem* row = rows_.RowAtY(std::max(0, update.y));
    int y = rows_.RowY(row);
    for (; row && y <= update.GetBottom(); row = rows_.GetNextExpanded(row)) {
        const int h = rows_.GetLineHeight(row);
        const int yMid = y + h / 2;
        if (rows_.HasFlag(treelist::kRowLines) && theme) {
            dc.SetPen(
                wxPen(orvThemes::wxCol(theme->GetWindowLayout().splitterDivider_.GetColor()), 1));
            // The line at y + h falls on the same pixels as the next row's upper line, so
            // neighbouring rows share one line, and the last row still gets its lower one.
            dc.DrawLine(0, y, columns_.GetTotalWidth(), y);
            dc.DrawLine(0, y + h, columns_.GetTotalWidth(), y + h);
        }
        PaintItem(theme, row, dc, text, y);
        // PaintItem leaves its own brush and pen on the dc, so both are set again before the
        // branch lines.
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(dottedPen_);
        const int x = rows_.RowX(row);
        const wxRect mainCell(mainX, y, mainWidth, kClipTall);
        if (lines) {
            // The range given starts one pixel left of the cell, so this clip is always on: the
            // branch lines of a deep row must not run into the next column.
            const CellClip clip(dc, mainCell, mainX - 1, mainX);
            const int x2 = std::max(x - indent, mainX + 2);
            if (rows_.HasButtons()) {
                // With a button 9 wide, 9 / 2 is 4 and x3 is x + 5. An expandable row gets a line
                // up to x - 4 and another from x + 5 to x + 10, leaving the button's place free;
                // other rows get one unbroken line.
                const int x3 = x + (rows_.ButtonWidth() - rows_.ButtonWidth() / 2);
                if (row->IsExpandable()) {
                    dc.DrawLine(x2, yMid, x - rows_.ButtonWidth() / 2, yMid);
                    dc.DrawLine(x3, yMid, x3 + 5, yMid);
                } else {
                    dc.DrawLine(x2, yMid, x3 + 5, yMid);
                }
            } else {
                // Ends half an indent before x, which is also where PaintItem begins the row's
                // content when there are no buttons.
                dc.DrawLine(x2, yMid, x - indent / 2, yMid);
            }
        }
        if (row->IsExpandable()) {
            // The 2 extra pixels allow for a button from the image list, which PaintExpander draws
            // 2 pixels further right.
            const int left = x - rows_.ButtonWidth() / 2;
            const CellClip clip(dc, mainCell, left, left + rows_.ButtonWidth() + 2);
            PaintExpander(row, dc, x, yMid);
        }
        painted.push_back(row);
        y += h;
    }
    text.Flush();
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(dottedPen_);
    dc.SetTextForeground(*wxBLACK);
    if (lines)
        PaintConnectionLines(painted, dc);
}

void orvTreeListMainWindow::PaintExpander(orvTreeListItem* row, wxDC& dc, int x, int yMid)
{
    const int bw = rows_.ButtonWidth();
    const int bh = rows_.ButtonHeight();
    const int hw = bw / 2;
    const int hh = bh / 2;
    if (buttonsImageList_) {
        // The list is read in the order collapsed, collapsed and selected, expanded, expanded and
        // selected: an expanded selected row takes image 3. A shorter list leaves the missing
        // states without a picture.
        const int image = (row->IsCollapsed() ? 0 : 2) + (row->IsSelected() ? 1 : 0);
        dc.SetClippingRegion(x - hw + 2, yMid - hh, bw, bh);
        if (image < buttonsImageList_->GetImageCount())
            buttonsImageList_->Draw(image, dc, x - hw + 2, yMid - hh, wxIMAGELIST_DRAW_TRANSPARENT);
        dc.DestroyClippingRegion();
    } else if (rows_.HasFlag(treelist::kTwistButtons)) {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(highlightBrush_);
        wxPoint points[3];
        // An expanded row gets a triangle pointing down, a collapsed one a triangle pointing
        // right. With a 9 by 9 button the first has corners (x - 5, yMid - 3), (x + 5, yMid - 3)
        // and (x, yMid + 2).
        if (row->IsExpanded()) {
            const int top = yMid - bh / 3;
            points[0] = wxPoint(x - hw - 1, top);
            points[1] = wxPoint(x + hw + 1, top);
            points[2] = wxPoint(x, top + hh + 1);
        } else {
            const int left = x - bw / 3;
            points[0] = wxPoint(left, yMid - hh - 1);
            points[1] = wxPoint(left, yMid + hh + 1);
            points[2] = wxPoint(left + hw + 1, yMid);
        }
        dc.DrawPolygon(3, points);
    } else if (rows_.HasFlag(treelist::kHasButtons)) {
        wxRendererNative::Get().DrawTreeItemButton(this, dc, wxRect(x - hw, yMid - hh, bw, bh),
                                                   row->IsExpanded() ? int(wxCONTROL_EXPANDED) : 0);
    }
}

void orvTreeListMainWindow::PaintConnectionLines(const std::vector<orvTreeListItem*>& painted,
                                                 wxDC& dc)
{
    // The vertical line of a parent runs from below its own row to its last child's
    // middle; a line through the painted rows belongs to one of their ancestors, or
    // to a painted row whose children follow.
    orvTreeListItem* root = rows_.GetRootItem();
    std::unordered_set<orvTreeListItem*> drawn;
    const int mainX = rows_.MainColumnX();
    const int mainWidth = columns_.Get(rows_.GetMainColumn()).GetWidth();
    for (orvTreeListItem* start : painted)
        for (orvTreeListItem* parent = start; parent; parent = parent->GetItemParent()) {
            // Once a parent is in the set, all its ancestors are too, so the climb can stop. With
            // 50 painted siblings the first climbs to the root and the other 49 stop at their
            // shared parent, and no line is drawn twice.
            if (!drawn.insert(parent).second)
                break;
            if (!parent->IsExpanded() || !parent->HasChildren() ||
                (parent == root && rows_.HasFlag(treelist::kHideRoot)))
                continue;
            const int top = rows_.RowY(parent);
            const int h = rows_.GetLineHeight(parent);
            // The line starts below the row's image, or at the row's lower edge when there are no
            // images: with a row 20 high and images 16 high it starts at top + 18, without images
            // at top + 20.
            int oldY = top + h / 2 + (rows_.ImageWidth() > 0 ? rows_.ImageHeight() / 2 : h / 2);
            const int lastY = rows_.RowY(siblings::Last(parent)) + h / 2;
            const int x = rows_.RowX(parent);
            dc.SetClippingRegion(mainX, top, mainWidth, kClipTall);
            dc.DrawLine(x, oldY, x, lastY);
            dc.DestroyClippingRegion();
        }
}

// A fixed colour wins over the theme index, and the index over the theme's normal folder text. The
// theme is looked up only when no fixed colour is set.
wxColour orvTreeListMainWindow::RowTextColour(const orvThemes::Theme* theme,
                                              const orvTreeListItem* row) const
{
    const orvTreeListItemAttr* attr = row->GetAttributes();
    if (attr && attr->textRgb)
        return RgbColour(*attr->textRgb);
    const orvThemes::Compare& compare = *orvThemes::GetCompare(theme);
    return attr && attr->hasTextColorIndex
               ? orvThemes::wxCol(compare.GetColorFromDataIndex(attr->textColorIndex))
               : orvThemes::wxCol(compare.folderMatchPair_.foreground);
}

wxColour orvTreeListMainWindow::RowBackgroundColour(const orvThemes::Theme* theme,
                                                    const orvTreeListItem* row) const
{
    const orvTreeListItemAttr* attr = row->GetAttributes();
    if (attr && attr->backgroundRgb)
        return RgbColour(*attr->backgroundRgb);
    // Unlike the text, a row without an index takes the window's background and not a colour of
    // the theme.
    if (!attr || !attr->hasBackgroundColorIndex)
        return GetBackgroundColour();
    const orvThemes::Compare& compare = *orvThemes::GetCompare(theme);
    return orvThemes::wxCol(compare.GetColorFromDataIndex(attr->backgroundColorIndex));
}

// Paints back to front: the row's band, then for each shown column the label's box, the column
// line, the images and the text. Changing the order would let a fill cover what was drawn before
// it.
void orvTreeListMainWindow::PaintItem(const orvThemes::Theme* theme, orvTreeListItem* row, wxDC& dc,
                                      TreeListGlyphPainter& text, int y)
{
    const orvThemes::Compare& compare = *orvThemes::GetCompare(theme);
    const wxColour rowText = RowTextColour(theme, row);
    const wxColour background = RowBackgroundColour(theme, row);
    // During a drag the selection is painted with the unfocused brush, even though the window has
    // the focus.
    const bool focused = rows_.HasFocus() && !rows_.IsDragging();
    const bool current = row == rows_.GetCurrentItem();
    const int mainColumn = rows_.GetMainColumn();

    const wxFont font = RowFont(row);
    dc.SetFont(font);
    dc.SetTextForeground(rowText);
    const int totalWidth = columns_.GetTotalWidth();
    const int totalHeight = rows_.GetLineHeight(row);
    // Keeps the fills one pixel below the row's top, so they do not cover the line PaintRows has
    // just drawn there.
    const int offH = rows_.HasFlag(treelist::kRowLines) && rows_.GetHorzRowLine() ? 1 : 0;
    // The label's width is the one the hit tests use.
    const int textW = rows_.MeasuredTextWidth(row);
    // Measured again only when the font differs from the last one painted in; a run of rows in one
    // font costs a single measurement.
    if (!(font == paintFont_)) {
        paintFont_ = font;
        paintTextHeight_ = dc.GetTextExtent(" ").y;
    }
    const int textH = paintTextHeight_;
    dc.SetBrush(wxBrush(background));
    dc.SetPen(*wxTRANSPARENT_PEN);
    const bool fullRow = rows_.HasFlag(treelist::kFullRowHighlight);
    const bool platformLook = owner_ && owner_->HasPlatformLook();
    // A reference to the member, not a copy: a colour set below stays for later rows and later
    // paints, and the twist buttons are filled with highlightBrush_ too.
    wxBrush& selectionBrush = focused ? highlightBrush_ : unfocusedHighlightBrush_;
    // One rectangle covers all columns. Selection goes before the current row's mark, so a
    // selected current row gets no black outline here.
    if (fullRow) {
        if (row->IsSelected() && platformLook) {
            // Kept light yellow afterwards, the text in the row's own colour.
            selectionBrush.SetColour(wxColour(255, 255, 170));
            dc.SetBrush(selectionBrush);
            dc.SetTextForeground(rowText);
        } else if (row->IsSelected()) {
            const FolderSelectionColours selection = FolderSelection(compare);
            selectionBrush.SetColour(orvThemes::wxCol(selection.fill));
            dc.SetBrush(selectionBrush);
            dc.SetTextForeground(orvThemes::wxCol(selection.text));
        } else if (current) {
            dc.SetPen(rows_.HasFocus() ? *wxBLACK_PEN : *wxTRANSPARENT_PEN);
        }
        dc.DrawRectangle(0, y + offH, totalWidth, totalHeight - offH);
    }
    // Centres the text: a row 20 high with text 14 high gives 3. Text as tall as the row or taller
    // starts at its top and never above it.
    const int textExtra = totalHeight > textH ? (totalHeight - textH) / 2 : 0;
    const int imageExtra =
        totalHeight > rows_.ImageHeight() ? (totalHeight - rows_.ImageHeight()) / 2 : 0;
    const wxColour highlightText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    const int w1 = ImageWidthAt(imageList_, 1);
    int xColStart = 0;
    for (int column = 0; column < columns_.GetCount(); ++column) {
        const orvTreeListColumnInfo& info = columns_.Get(column);
        // Hidden columns are left before xColStart moves, so they take up no room.
        if (!info.IsShown())
            continue;
        const int colW = info.GetWidth();
        const wxRect cell(xColStart, y, colW, totalHeight);
        int x = xColStart + 2;
        int image = row->GetImage(column, treelist::kIconNormal, mainColumn);
        if (column == mainColumn) {
            // The main column starts from the row's own indented x, not from the cell's edge. With
            // a button 9 wide the content begins at x + 12, just past the branch line that ends at
            // x + 10.
            x = rows_.RowX(row) + 2;
            x += rows_.HasButtons() ? rows_.ButtonWidth() - rows_.ButtonWidth() / 2 + 5
                                    : -static_cast<int>(rows_.GetIndent() / 2);
            image = imageList_ ? row->GetCurrentImage() : -1;
        }
        const int imageW = image != -1 ? rows_.ImageWidth() + 2 : 0;
        const wxString cellText = rows_.GetItemText(row, column);
        // Only centred and right-aligned cells need the text's width, so left-aligned ones are
        // spared the measuring.
        if (info.GetAlignment() != treelist::kAlignLeft)
            x += rows_.AlignmentOffset(info.GetAlignment(), colW, imageW, text.Width(cellText));
        int textX = x + imageW;
        if (!fullRow && column == mainColumn) {
            if (row->IsSelected()) {
                dc.SetBrush(selectionBrush);
                dc.SetTextForeground(highlightText);
            } else if (current) {
                dc.SetPen(rows_.HasFocus() ? *wxBLACK_PEN : *wxTRANSPARENT_PEN);
            }
            // Kept inside the cell rather than clipped to it.
            const int right = std::min(textX + textW, cell.x + cell.width);
            // For a cell from 0 to 100 and a label 50 wide starting at 80, the box runs from 80 to
            // 100. A label that starts beyond the cell gives right <= left and no box.
            const int left = std::max(textX, cell.x);
            if (right > left)
                dc.DrawRectangle(left, y + offH, right - left, totalHeight - offH);
        } else if (!fullRow) {
            // The main column may have switched to the highlight colour, so the cells after it
            // need the row's colour back.
            dc.SetTextForeground(rowText);
        }
        if (rows_.HasFlag(treelist::kColumnLines)) {
            const bool white = GetBackgroundColour() == *wxWHITE;
            dc.SetPen(white ? wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT), 1)
                            : *wxWHITE_PEN);
            // Drawn on the column's last pixel, so the next column starts clear of it.
            dc.DrawLine(xColStart + colW - 1, y, xColStart + colW - 1, y + totalHeight);
        }
        dc.SetBackgroundMode(wxTRANSPARENT);
        // May move textX, so it has to run before the text is drawn.
        if (image != -1)
            PaintCellImage(row, dc, cell, column, image, x, imageW, imageExtra, textX);
        // The file or folder icon stands between the name's status image and its text.
        const bool withIcon = column == mainColumn && row->GetIconKind() != -1;
        if (image != -1 && withIcon && !cellText.empty() && wxTheFileIconsTable) {
            int icon = -1;
            if (row->GetIconKind() == 1) {
                // The name always comes from column 0, whichever column is the main one.
                // "notes.txt" is looked up as "txt"; a name without an extension gets the general
                // file icon, and a kind other than 0 or 1 leaves icon at -1 and draws nothing.
                const wxString extension = wxFileName(rows_.GetItemText(row, 0)).GetExt();
                icon = extension.empty() ? wxFileIconsTable::file
                                         : wxTheFileIconsTable->GetIconID(extension);
            } else if (row->GetIconKind() == 0) {
                icon = wxFileIconsTable::folder;
            }
            // Leaves room for the width of image 1 of the list, whatever status image this row
            // shows.
            const int iconX = x + 2 + w1;
            if (icon >= 0) {
                const CellClip clip(dc, cell, iconX, iconX + 16);
                wxTheFileIconsTable->GetSmallImageList()->Draw(icon, dc, iconX, y,
                                                               wxIMAGELIST_DRAW_TRANSPARENT);
            }
        }
        // The shift of 18 depends only on the row's icon kind, so a name keeps its place even when
        // no icon was drawn.
        text.Draw(cellText, textX + (withIcon ? 18 : 0), y + textExtra, cell);
        xColStart += colW;
    }
    dc.SetFont(normalFont_);
}

void orvTreeListMainWindow::PaintCellImage(orvTreeListItem* row, wxDC& dc, const wxRect& cell,
                                           int column, int image, int x, int imageWidth,
                                           int imageExtra, int& textX)
{
    // The action picture does not come from the image list, so it can be drawn without a list;
    // other images need one that holds their index.
    const bool actionPicture = image == 20 && row->GetActionCell() && actionImage_.IsOk();
    if (!actionPicture && (!imageList_ || image < 0 || image >= imageList_->GetImageCount()))
        return;
    int imageX = x;
    if (column == 4 && image == 20 && row->GetActionCell()) {
        // Moves the picture to the cell's right edge and gives its old place to the text. With x 2
        // pixels into a cell 80 wide and an imageWidth of 18, the picture starts 64 pixels in, and
        // its 16 pixels end exactly at the edge, so no clip is needed.
        imageX = x + cell.width - imageWidth;
        textX = x;
    }
    const CellClip clip(dc, cell, imageX, imageX + rows_.ImageWidth());
    if (actionPicture)
        dc.DrawBitmap(actionImage_, imageX, cell.y + imageExtra, true);
    else
        imageList_->Draw(image, dc, imageX, cell.y + imageExtra, wxIMAGELIST_DRAW_TRANSPARENT);
}
