// The rows window's own paint, read back as pixels: theme colours by row index, the
// selection and focus marks, row lines, twist expanders, the action image, file
// icons and the highlight of an empty label.
#include "TreeListWindowFixture.h"

#include "treelist/model/FolderSelection.h"

#include <wx/generic/dirctrlg.h>
#include <wx/settings.h>

namespace {

// Paints the rows window into an image and compares single pixels, or counts of pixels in a
// rectangle, with the colours the theme should give. The places to look come from the model's own
// geometry (TextX, RowX, MeasuredTextWidth) and from the fixed columns of 120 pixels, so x 300 and
// 400 lie in columns 2 and 3, away from the labels. A Painted is a snapshot: after a change to the
// tree a test has to call PaintRows again. Tests that need another style call Make before they add
// rows.
class TreeListPaintTest : public TreeListWindowFixture
{
protected:
    TreeListModel& Model() { return RowsWindow().Rows(); }
    orvTreeListItem* RowOf(const std::string& name)
    {
        return static_cast<orvTreeListItem*>(Row(name).GetID());
    }
    // RowPoint gives the vertical middle of the row, so half a line up is its first pixel line: a
    // middle of 30 and a line height of 20 give 20.
    int Top(const std::string& name) { return RowPoint(name, 0).y - LineHeight() / 2; }
    int Mid(const std::string& name) { return RowPoint(name, 0).y; }
    int TextX(const std::string& name) { return Model().TextX(RowOf(name)); }
    wxColour WindowBackground() const { return RowsWindow().GetBackgroundColour(); }
    // Solid 16 x 16 images, image 20 magenta.
    static wxImageList* Images(int count)
    {
        // The callers pass the list straight to AssignImageList, which by the wxWidgets convention
        // takes ownership, so nothing here deletes it.
        auto* list = new wxImageList(16, 16, false);
        for (int i = 0; i < count; ++i) {
            wxBitmap bitmap(16, 16);
            wxMemoryDC dc(bitmap);
            // Only index 20 is magenta: Images(21) holds it as its last image, while Images(5) has
            // none.
            dc.SetBackground(wxBrush(i == 20 ? wxColour(255, 0, 255) : wxColour(0, 128, 0)));
            dc.Clear();
            // A bitmap must not be selected into a DC while it is used elsewhere, so it is
            // released before Add reads it.
            dc.SelectObject(wxNullBitmap);
            list->Add(bitmap);
        }
        return list;
    }
};

const wxColour kMagenta(255, 0, 255);

TEST_F(TreeListPaintTest, ABackgroundIndexFillsTheRowBandWithFullRowHighlight)
{
    Fill("a b c");
    // Rows store an index into the theme's colours, not a colour; ColourAt turns the same index
    // into the colour expected on screen.
    const size_t stripe = Colours().folderStripe_.GetDataIndex();
    tree->SetItemBackgroundColorIndex(Row("b"), stripe);
    const Painted painted = PaintRows();
    EXPECT_EQ(painted.At(400, Mid("b")), ColourAt(stripe));
    EXPECT_EQ(painted.At(300, Mid("b")), ColourAt(stripe));
    EXPECT_EQ(painted.At(400, Mid("a")), WindowBackground());
    EXPECT_EQ(WindowBackground(), Col(Colours().folderMatchPair_.background))
        << "theme context 4 is the folder match-pair background";
}

TEST_F(TreeListPaintTest, ABackgroundIndexFillsOnlyBehindTheLabelWithout)
{
    Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE);
    Fill("a bbbbbbbb c");
    const size_t stripe = Colours().folderStripe_.GetDataIndex();
    tree->SetItemBackgroundColorIndex(Row("bbbbbbbb"), stripe);
    const Painted painted = PaintRows();
    const int top = Top("bbbbbbbb");
    const int x = TextX("bbbbbbbb");
    const int width = Model().MeasuredTextWidth(RowOf("bbbbbbbb"));
    // The glyphs cover part of the fill, so only more than half of the area has to match: a label
    // 64 wide and 20 high needs over 640 of 1280 pixels.
    EXPECT_GT(painted.Count(x, top, x + width, top + LineHeight(), ColourAt(stripe)),
              width * LineHeight() / 2);
    EXPECT_EQ(painted.At(400, Mid("bbbbbbbb")), WindowBackground());
    // Three pixels past the measured text the window background is back, so the fill ends with the
    // label.
    EXPECT_EQ(painted.At(x + width + 3, Mid("bbbbbbbb")), WindowBackground());
}

TEST_F(TreeListPaintTest, ATextIndexShowsInTheTextAndNoIndexIsTheMatchPairForeground)
{
    Fill("MMMMMM NNNNNN");
    const size_t difference = Colours().folderDifference_.GetDataIndex();
    tree->SetItemTextColorIndex(Row("MMMMMM"), difference);
    const Painted painted = PaintRows();
    const wxColour foreground = Col(Colours().folderMatchPair_.foreground);
    // If both colours were equal, the counts of zero below could not hold beside the counts above
    // five.
    ASSERT_NE(ColourAt(difference), foreground);
    // Counts within one row's height and 60 pixels from the start of its text, so the neighbouring
    // row's label is not included.
    const auto inLabel = [&](const std::string& name, const wxColour& colour) {
        return painted.Count(TextX(name), Top(name), TextX(name) + 60, Top(name) + LineHeight(),
                             colour);
    };
    EXPECT_GT(inLabel("MMMMMM", ColourAt(difference)), 5);
    EXPECT_EQ(inLabel("MMMMMM", foreground), 0);
    EXPECT_GT(inLabel("NNNNNN", foreground), 5);
    EXPECT_EQ(inLabel("NNNNNN", ColourAt(difference)), 0);
}

TEST_F(TreeListPaintTest, CellTextsStayInTheirColumnsAndShapedTextIsDrawnToo)
{
    Fill("a \xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1");
    const wxString greek = wxString::FromUTF8("\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1");
    // Eighty wide letters cannot fit into column 1, which runs from x 120 to 240, so the text has
    // to be cut.
    tree->SetItemText(Row("a"), 1, wxString('W', 80));
    const size_t difference = Colours().folderDifference_.GetDataIndex();
    tree->SetItemTextColorIndex(Row("a"), difference);
    wxTreeItemIdValue cookie;
    // Registers the last row under a plain name, so that Row, TextX and Top can find it by that
    // key.
    rows["greek"] = tree->GetLastChild(Row("root"), cookie);
    tree->SetItemTextColorIndex(Row("greek"), difference);
    const Painted painted = PaintRows();
    const wxColour colour = ColourAt(difference);
    const int top = Top("a");
    EXPECT_GT(painted.Count(130, top, 240, top + LineHeight(), colour), 20);
    // Column 2 has no text of its own, so a single pixel of this colour here would be overflow
    // from column 1.
    EXPECT_EQ(painted.Count(240, top, 360, top + LineHeight(), colour), 0)
        << "the long text is cut at its column's edge";
    const int x = TextX("greek");
    EXPECT_GT(painted.Count(x, Top("greek"), x + 80, Top("greek") + LineHeight(), colour), 5)
        << "text the glyph painter leaves to the toolkit";
    EXPECT_EQ(tree->GetItemText(Row("greek"), 0), greek);
}

TEST_F(TreeListPaintTest, ASelectedRowIsFilledWithTheFolderSelectionFocusedOrNot)
{
    Fill("a b c");
    tree->SelectItem(Row("b"));
    const wxColour active = Col(FolderSelection(Colours()).fill);
    Focus(true);
    EXPECT_EQ(PaintRows().At(400, Mid("b")), active);
    Focus(false);
    // The same colour is expected without the focus: the fill does not depend on it.
    EXPECT_EQ(PaintRows().At(400, Mid("b")), active);
    EXPECT_EQ(PaintRows().At(400, Mid("c")), WindowBackground());
}

// Painting a selected row's text in index 0, the selection fill itself, when the row
// has no attribute record made the label vanish.
TEST_F(TreeListPaintTest, ASelectedRowWithoutARecordKeepsItsTextVisible)
{
    Fill("MMMMMM b");
    tree->SelectItem(Row("MMMMMM"));
    // The case holds only while the row has no record, because a record brings a text colour index
    // of its own.
    ASSERT_EQ(RowOf("MMMMMM")->GetAttributes(), nullptr);
    const Painted painted = PaintRows();
    const wxColour foreground = Col(FolderSelection(Colours()).text);
    const int x = TextX("MMMMMM");
    EXPECT_GT(painted.Count(x, Top("MMMMMM"), x + 60, Top("MMMMMM") + LineHeight(), foreground), 5);
}

TEST_F(TreeListPaintTest, TheCurrentRowIsOutlinedInBlackOnlyWhileFocused)
{
    Fill("a b c");
    // Midnight's rows are black: a light background shows the black outline.
    RowsWindow().SetBackgroundColour(*wxWHITE);
    // Makes b current without selecting it, so no selection fill hides or imitates the outline.
    tree->SetCurrentItem(Row("b"));
    Focus(true);
    // At x 400 the row's first pixel line is the outline's upper edge, while the middle of the row
    // must stay free of black.
    EXPECT_EQ(PaintRows().At(400, Top("b")), *wxBLACK);
    EXPECT_NE(PaintRows().At(400, Mid("b")), *wxBLACK) << "an outline, not a fill";
    Focus(false);
    EXPECT_EQ(PaintRows().At(400, Top("b")), WindowBackground());
}

TEST_F(TreeListPaintTest, RowLinesUseTheSplitterDividerAndASelectionCoversThemWhenOff)
{
    Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_FULL_ROW_HIGHLIGHT | wxTR_ROW_LINES);
    Fill("a b c");
    tree->SelectItem(Row("b"));
    const wxColour divider = Col(Current().GetWindowLayout().splitterDivider_.GetColor());
    const wxColour active = Col(FolderSelection(Colours()).fill);
    Painted painted = PaintRows();
    EXPECT_EQ(painted.At(400, Top("c")), divider);
    // The divider takes the first pixel line of the row, so the selection fill starts at Top + 1.
    EXPECT_EQ(painted.At(400, Top("b")), divider) << "the selection stops below the line";
    EXPECT_EQ(painted.At(400, Top("b") + 1), active);
    // Switches the lines off on the living tree; the next snapshot must show the fill on the line
    // the divider held.
    tree->SetHorzRowLine(false);
    painted = PaintRows();
    EXPECT_EQ(painted.At(400, Top("b")), active) << "a full-height selection";
}

TEST_F(TreeListPaintTest, TwistExpandersPointRightCollapsedAndDownExpanded)
{
    Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_TWIST_BUTTONS);
    Fill("a(a1) b(b1)");
    // Leaves a expanded and b collapsed, one row for each direction of the triangle.
    tree->Collapse(Row("b"));
    // The shapes are found by counting black, which needs a background that is not black itself.
    RowsWindow().SetBackgroundColour(*wxWHITE);
    Settle();
    const Painted painted = PaintRows();
    const auto shape = [&](const std::string& name) {
        const int x = Model().RowX(RowOf(name));
        const int y = Mid(name);
        // Black along the top edge of a downward triangle, or the left edge of a
        // rightward one.
        return std::make_pair(painted.Count(x - 5, y - 3, x + 6, y - 2, *wxBLACK),
                              painted.Count(x - 3, y - 5, x - 2, y + 6, *wxBLACK));
    };
    const auto [downTop, downLeft] = shape("a");
    const auto [rightTop, rightLeft] = shape("b");
    // The strips span 11 pixels. The expanded row fills the upper one with at least 8 black
    // pixels, while its triangle crosses the left one in 3 at most; the collapsed row gives the
    // reverse.
    EXPECT_GE(downTop, 8);
    EXPECT_LE(downLeft, 3);
    EXPECT_GE(rightLeft, 8);
    EXPECT_LE(rightTop, 3);
}

TEST_F(TreeListPaintTest, TheActionImageSitsAtTheRightOfColumnFourOnly)
{
    Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_FULL_ROW_HIGHLIGHT, 800, 400);
    tree->AddColumn("Column 4", 120);
    tree->AssignImageList(Images(21));
    Fill("a b");
    // Both rows get image 20 in columns 3 and 4, so the flag on a is the only difference between
    // them.
    for (const char* name : {"a", "b"}) {
        tree->SetItemImage(Row(name), 4, 20);
        tree->SetItemImage(Row(name), 3, 20);
    }
    tree->SetActionColZDX(Row("a"), true);
    Settle();
    const Painted painted = PaintRows();
    // Column 4 runs from 480 to 600. This is x 590, ten pixels inside its right edge, where a
    // right-aligned 16-pixel image reaches; x 490 is the matching place at the left.
    const int right = 480 + 120 - 10;
    EXPECT_EQ(painted.At(right, Mid("a")), kMagenta) << "right-aligned in the action cell";
    EXPECT_NE(painted.At(490, Mid("a")), kMagenta);
    // Column 3 starts at 360, so 368 is inside an image drawn at its left, even in the flagged
    // row.
    EXPECT_EQ(painted.At(368, Mid("a")), kMagenta) << "column 3 draws it at the left";
    EXPECT_EQ(painted.At(490, Mid("b")), kMagenta) << "without the flag at the left";
    EXPECT_NE(painted.At(right, Mid("b")), kMagenta);
}

// The picture given for action cells is what image 20 of a flagged row shows, also where
// the image list holds no twenty-first image; a row without the flag shows none.
TEST_F(TreeListPaintTest, TheGivenActionPictureStandsForImageTwenty)
{
    Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_FULL_ROW_HIGHLIGHT, 800, 400);
    tree->AddColumn("Column 4", 120);
    // Indexes 0 to 4 only: image 20 cannot come from this list, so what a shows must be the given
    // picture.
    tree->AssignImageList(Images(5));
    wxBitmap picture(16, 16);
    {
        // The inner scope destroys the DC and so releases the bitmap before it is handed to the
        // tree.
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(wxColour(0, 255, 255)));
        dc.Clear();
    }
    tree->SetActionCellImage(picture);
    Fill("a b");
    for (const char* name : {"a", "b"})
        tree->SetItemImage(Row(name), 4, 20);
    tree->SetActionColZDX(Row("a"), true);
    Settle();
    const Painted painted = PaintRows();
    const int right = 480 + 120 - 10;
    EXPECT_EQ(painted.At(right, Mid("a")), wxColour(0, 255, 255));
    EXPECT_NE(painted.At(right, Mid("b")), wxColour(0, 255, 255));
    // Row b is checked at both ends of the cell, since an unflagged row draws its image at the
    // left.
    EXPECT_NE(painted.At(490, Mid("b")), wxColour(0, 255, 255));
}

TEST_F(TreeListPaintTest, FileIconsFollowTheIconKind)
{
    tree->AssignImageList(Images(2));
    rows["root"] = tree->AddRoot("root");
    // The first number is the icon kind: 1 takes the icon of the file's extension, 0 the folder
    // icon and -1 none. All three rows share image 0, so their text offsets are alike.
    rows["file"] = tree->AppendItem(Row("root"), "notes.txt", 1, 0);
    rows["folder"] = tree->AppendItem(Row("root"), "docs", 0, 0);
    rows["plain"] = tree->AppendItem(Row("root"), "plain", -1, 0);
    Settle();
    const Painted painted = PaintRows();
    // The table is a global pointer and is dereferenced below, so a missing one must stop the test
    // here.
    ASSERT_TRUE(wxTheFileIconsTable);
    // Draws the toolkit's icon over the window's background, so that its transparent pixels also
    // equal those of the painted row.
    const auto expected = [&](int icon) {
        wxBitmap bitmap(16, 16);
        {
            // The DC has to be gone before ConvertToImage reads the bitmap, hence the inner scope.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(WindowBackground()));
            dc.Clear();
            wxTheFileIconsTable->GetSmallImageList()->Draw(icon, dc, 0, 0,
                                                           wxIMAGELIST_DRAW_TRANSPARENT);
        }
        return Painted{bitmap.ConvertToImage()};
    };
    const auto matches = [&](const std::string& name, const Painted& icon) {
        // The icon follows the 16-pixel image and its 2-pixel gap: where the text was.
        const int x = TextX(name);
        const int y = Top(name);
        int same = 0;
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 16; ++dx)
                same += Near(painted.At(x + dx, y + dy), icon.At(dx, dy), 2);
        return same;
    };
    const Painted fileIcon = expected(wxTheFileIconsTable->GetIconID("txt"));
    const Painted folderIcon = expected(wxFileIconsTable::folder);
    EXPECT_EQ(matches("file", fileIcon), 256);
    EXPECT_EQ(matches("folder", folderIcon), 256);
    // Only "fewer than all" can be asked, because an icon's transparent pixels match an empty
    // background too.
    EXPECT_LT(matches("plain", folderIcon), 256) << "no icon without an icon kind";
}

TEST_F(TreeListPaintTest, AnEmptyLabelStillGetsItsHighlight)
{
    // Without full row highlight the selection is drawn behind the label only, which has no width
    // when the text is empty.
    Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE);
    rows["root"] = tree->AddRoot("root");
    rows["empty"] = tree->AppendItem(Row("root"), "", -1);
    rows["next"] = tree->AppendItem(Row("root"), "next", -1);
    tree->SelectItem(Row("empty"));
    Focus(true);
    Settle();
    // The colour expected here is the system highlight, not the FolderSelection fill that the
    // full-row tests read.
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const Painted painted = PaintRows();
    const int x = TextX("empty");
    // A strip 3 pixels wide must hold more than 6 highlighted pixels, so more than two lines'
    // worth; 40 pixels further on nothing may be filled.
    EXPECT_GT(painted.Count(x, Top("empty"), x + 3, Top("empty") + LineHeight(), highlight), 6);
    EXPECT_EQ(painted.At(x + 40, Mid("empty")), WindowBackground());
}

} // namespace
