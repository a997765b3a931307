// The platform look of the session-window family's trees: the titles drawn by the
// platform's header renderer, the title under the pointer drawn hot until the pointer
// moves on or leaves, the pointer's shape never changed over a border, and a selected
// row filled light yellow with its text in the row's own colour.
#include "TreeListWindowFixture.h"

#include "treelist/model/FolderSelection.h"

#include <wx/imaglist.h>
#include <wx/renderer.h>
#include <wx/window.h>

#include <vector>

namespace {

class TreeListPlatformLook : public TreeListWindowFixture
{
protected:
    void SetUp() override
    {
        TreeListWindowFixture::SetUp();
        tree->SetPlatformLook(true);
    }
    orvTreeListHeaderWindow& Header() { return tree->Header(); }
    void HeaderMouse(wxEventType type, int x)
    {
        Mouse(type, wxPoint(x, Header().GetClientSize().y / 2), false, false, &Header());
    }
};

// What the header asks the platform's renderer to draw.
class RecordingRenderer : public wxDelegateRendererNative
{
public:
    struct Button
    {
        wxRect rect;
        int flags;
        bool labelled;
        wxString text;
        int alignment;
        bool bitmap;
    };
    int DrawHeaderButton(wxWindow* window, wxDC& dc, const wxRect& rect, int flags,
                         wxHeaderSortIconType sort, wxHeaderButtonParams* params) override
    {
        buttons.push_back({rect, flags, params != nullptr, params ? params->m_labelText : "",
                           params ? params->m_labelAlignment : -1,
                           params && params->m_labelBitmap.IsOk()});
        return wxDelegateRendererNative::DrawHeaderButton(window, dc, rect, flags, sort, params);
    }
    std::vector<Button> buttons;
};

class RendererSwap
{
public:
    explicit RendererSwap(wxRendererNative* renderer) : old_(wxRendererNative::Set(renderer)) {}
    // The renderer given back is the one the swap put in: it goes with the swap.
    ~RendererSwap() { delete wxRendererNative::Set(old_); }

private:
    wxRendererNative* old_;
};

TEST_F(TreeListPlatformLook, TheTitlesAreThePlatformsAndTheOneUnderThePointerIsHot)
{
    auto* images = new wxImageList(16, 16, false);
    images->Add(wxBitmap(16, 16));
    tree->AssignImageList(images);
    tree->SetColumnImage(2, 0);
    tree->SetColumnAlignment(1, wxALIGN_RIGHT);
    auto* renderer = new RecordingRenderer;
    RendererSwap swap(renderer);
    const auto paint = [&] {
        renderer->buttons.clear();
        PaintHeader();
        return renderer->buttons;
    };
    // Four titles, centred while the alignment-as-header flag is off, then the rest of
    // the width as an empty title.
    std::vector<RecordingRenderer::Button> drawn = paint();
    ASSERT_EQ(drawn.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(drawn[i].rect, wxRect(120 * i, 0, 120, Header().GetClientSize().y)) << i;
        EXPECT_EQ(drawn[i].text, wxString::Format("Column %d", i));
        EXPECT_EQ(drawn[i].alignment, wxALIGN_CENTER) << i;
        EXPECT_EQ(drawn[i].flags, 0) << i;
        EXPECT_EQ(drawn[i].bitmap, i == 2) << i;
    }
    EXPECT_FALSE(drawn[4].labelled);
    EXPECT_EQ(drawn[4].rect.x, 480);
    tree->SetColumnAlignmentAsHeader(true);
    EXPECT_EQ(paint()[1].alignment, wxALIGN_RIGHT);

    EXPECT_EQ(Header().GetHotColumn(), -1);
    HeaderMouse(wxEVT_MOTION, 180);
    EXPECT_EQ(Header().GetHotColumn(), 1);
    drawn = paint();
    EXPECT_EQ(drawn[1].flags, wxCONTROL_CURRENT);
    EXPECT_EQ(drawn[0].flags, 0);
    HeaderMouse(wxEVT_MOTION, 300);
    EXPECT_EQ(Header().GetHotColumn(), 2);
    HeaderMouse(wxEVT_MOTION, 700);
    EXPECT_EQ(Header().GetHotColumn(), -1) << "right of the columns";
    HeaderMouse(wxEVT_MOTION, 60);
    HeaderMouse(wxEVT_LEAVE_WINDOW, 60);
    EXPECT_EQ(Header().GetHotColumn(), -1);
    EXPECT_EQ(paint()[0].flags, 0);
}

TEST_F(TreeListPlatformLook, ThePointerKeepsItsShapeOverABorder)
{
    const wxCursor before = Header().GetCursor();
    HeaderMouse(wxEVT_MOTION, 121);
    EXPECT_FALSE(Header().GetCursor().IsSameAs(wxCursor(wxCURSOR_SIZEWE)));
    EXPECT_TRUE(Header().GetCursor().IsSameAs(before));
    // A border still resizes its column.
    HeaderMouse(wxEVT_LEFT_DOWN, 120);
    leftHeld = true;
    HeaderMouse(wxEVT_MOTION, 150);
    leftHeld = false;
    HeaderMouse(wxEVT_LEFT_UP, 150);
    EXPECT_EQ(tree->GetColumnWidth(0), 150);
}

TEST_F(TreeListPlatformLook, ASelectedRowIsLightYellowInItsOwnTextColour)
{
    Fill("MMMMMM b");
    tree->SelectItem(Row("MMMMMM"));
    const wxColour yellow(255, 255, 170);
    const wxColour own = Col(Colours().folderMatchPair_.foreground);
    ASSERT_NE(own, Col(FolderSelection(Colours()).text));
    for (bool focused : {true, false}) {
        Focus(focused);
        const Painted painted = PaintRows();
        const int mid = RowPoint("MMMMMM", 0).y;
        const int top = mid - LineHeight() / 2;
        const int x =
            tree->RowsWindow().Rows().TextX(static_cast<orvTreeListItem*>(Row("MMMMMM").GetID()));
        EXPECT_EQ(painted.At(400, mid), yellow) << focused;
        EXPECT_GT(painted.Count(x, top, x + 60, top + LineHeight(), own), 5) << focused;
    }
}

} // namespace
