/*
 * Measures and draws the tabs and buttons of a notebook's tab strip. GetTabSize is the base of the
 * layout: DrawTab takes its size from it, and GetBestTabCtrlSize its height. Drawing reads its
 * colours from property_, and the rectangles handed back tell the caller where a tab or button
 * lies. The font in the DC is shared state: the measuring helpers set it and leave it set, so the
 * order of their calls matters.
 */
#include "ORVThemes/wx/orvTabArt.h"

#include "ORVThemes/ControlGeometry.h"
#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/aui/auibook.h>
#include <wx/dcclient.h>

#include <algorithm>

namespace orvThemes {
namespace {

const char* const kModifiedMarker = "*";

} // namespace

orvTabArt::orvTabArt(int context) : ThemableControl(context), property_(context)
{
    m_normalFont = *wxNORMAL_FONT;
    m_selectedFont = *wxNORMAL_FONT;
    m_measuringFont = m_selectedFont;
    m_fixedTabWidth = 100;
}

void orvTabArt::SetSizingInfo(const wxSize& tabCtrlSize, size_t tabCount, wxWindow*)
{
    // The tabs share the strip's width less its indent. GetTabSize uses the result only under
    // wxAUI_NB_TAB_FIXED_WIDTH.
    m_fixedTabWidth = FixedTabWidth(tabCtrlSize.x - GetIndentSize(), tabCount);
}

void orvTabArt::SetSelectedFont(const wxFont& font)
{
    m_selectedFont = font;
    // Whatever weight is passed in is made normal, so the active tab's text is not bold.
    m_selectedFont.SetWeight(wxFONTWEIGHT_NORMAL);
}

wxSize orvTabArt::GetTextSize(wxDC& dc, const wxString& text, const wxFont* font) const
{
    dc.SetFont(font ? *font : m_measuringFont);
    // "a.txt" is measured as "a.txt*", and "a.txt*" as it is, so a tab keeps its width when the
    // marker comes or goes. The height comes from a fixed sample, so it does not depend on the
    // caption.
    const wxString measured = text.empty()                     ? wxString("XYj")
                              : text.EndsWith(kModifiedMarker) ? text
                                                               : text + kModifiedMarker;
    return wxSize(dc.GetTextExtent(measured).x, dc.GetTextExtent("ABCDEFXj").y);
}

int orvTabArt::CloseButtonSize(wxDC& dc) const
{
    dc.SetFont(m_normalFont);
    const wxSize x = dc.GetTextExtent("X");
    // The larger side makes the button square. The normal font stays set in dc afterwards.
    return std::max(x.x, x.y);
}

wxSize orvTabArt::GetTabSize(wxDC& dc, wxWindow*, const wxString& caption, const wxBitmapBundle&,
                             bool, int closeButtonState, int* xExtent)
{
    const wxSize text = GetTextSize(dc, caption, &m_measuringFont);
    int width = text.x;
    if (closeButtonState != wxAUI_BUTTON_STATE_HIDDEN)
        width += CloseButtonSize(dc) + 3;
    // A text of 60 by 15 with a button of 15 gives 60 + 15 + 3 + 16 = 94 wide and 15 + 8 = 23
    // high. With fixed widths, the text and button do not count.
    width = (m_flags & wxAUI_NB_TAB_FIXED_WIDTH) ? m_fixedTabWidth : width + 16;
    if (xExtent)
        *xExtent = width;
    return wxSize(width, text.y + 8);
}

int orvTabArt::GetBestTabCtrlSize(wxWindow* wnd, const wxAuiNotebookPageArray& pages, const wxSize&)
{
    if (pages.empty())
        return 0;
    wxClientDC dc(wnd);
    dc.SetFont(m_measuringFont);
    int extent = 0;
    // Only the height is used, and it is the same for all captions, so a sample caption will do.
    return GetTabSize(dc, wnd, "ABCDEFGHIj", wxBitmapBundle(), true, wxAUI_BUTTON_STATE_HIDDEN,
                      &extent)
        .y;
}

void orvTabArt::DrawBackground(wxDC& dc, wxWindow*, const wxRect& rect)
{
    dc.GradientFillLinear(rect, wxCol(property_.tabStripGradient_.Start),
                          wxCol(property_.tabStripGradient_.Finish), wxNORTH);
}

void orvTabArt::DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page,
                        const wxRect& inRect, int closeButtonState, wxRect* outTabRect,
                        wxRect* outButtonRect, int* xExtent)
{
    const wxSize size =
        GetTabSize(dc, wnd, page.caption, page.bitmap, page.active, closeButtonState, xExtent);
    // A tab may be drawn wider than it measures, up to m_drawnWidth; xExtent is then raised too,
    // so that the next tab starts after it.
    const int width = std::max(size.x, m_drawnWidth);
    if (xExtent && width > size.x)
        *xExtent = width;
    // A tab running past the strip is cut one pixel short of its width: at x 0 in a strip 80 wide,
    // a tab of 94 is clipped to 79.
    const int clipWidth = inRect.x + width > inRect.GetRight() ? inRect.width - 1 : width;
    dc.SetClippingRegion(inRect.x, inRect.y, clipWidth, size.y);
    const wxRect t(inRect.x, inRect.y, width, size.y);
    if (outTabRect)
        *outTabRect = t;
    const Gradient& face = page.active ? property_.activeTabGradient_ : property_.tabGradient_;
    dc.GradientFillLinear(t, wxCol(face.Start), wxCol(face.Finish), wxNORTH);
    const int xw = dc.GetTextExtent("X").x;
    if (!page.active) {
        dc.SetPen(wxPen(wxCol(property_.borderAccent_), 1));
        // Goes round all four sides and back to the start. The active tab has no outline.
        const wxPoint outline[] = {{t.GetRight(), t.GetBottom()},
                                   {t.GetRight(), t.y},
                                   {t.x, t.y},
                                   {t.x, t.GetBottom()},
                                   {t.GetRight(), t.GetBottom()}};
        dc.DrawLines(5, outline);
    }
    // Rounded down to an even number: an X of 9 gives a pad of 8.
    const int pad = (xw / 2) * 2;
    const int midY = (t.y + t.GetBottom()) / 2;
    int textRight = t.x + width - pad - 1;
    // A disabled button is not drawn, though GetTabSize kept room for it, so the caption may use
    // that room. outButtonRect is then left as it was.
    if (closeButtonState != wxAUI_BUTTON_STATE_DISABLED &&
        closeButtonState != wxAUI_BUTTON_STATE_HIDDEN) {
        const int button = CloseButtonSize(dc);
        // In a tab at 0, 94 wide, a button of 15 starts at 94 - 15 - 1 - 3 = 75. The caption must
        // end there: with a pad of 8 it has 67 pixels.
        const wxRect r = DrawCloseButton(dc, t.x + width - button - 1 - button / 4, midY + 1,
                                         button, closeButtonState == wxAUI_BUTTON_STATE_PRESSED,
                                         closeButtonState == wxAUI_BUTTON_STATE_HOVER);
        if (outButtonRect)
            *outButtonRect = r;
        textRight = r.x;
    }
    dc.SetTextBackground(wxColour(0, 0, 0, wxALPHA_TRANSPARENT));
    dc.SetTextForeground(wxCol(page.active ? property_.activeTabText_ : property_.tabText_));
    const wxFont& font = page.active ? m_selectedFont : m_normalFont;
    // Also sets the font in dc that the chopping and DrawText below rely on, so it must stay ahead
    // of them.
    const int th = GetTextSize(dc, page.caption, &font).y;
    const auto measure = [&dc](const std::wstring& s) { return dc.GetTextExtent(s).x; };
    dc.DrawText(ChopText(page.caption.ToStdWstring(), textRight - (t.x + pad), measure), t.x + pad,
                midY - th / 2 + 1);
    dc.DestroyClippingRegion();
}

wxRect orvTabArt::DrawCloseButton(wxDC& dc, int x, int centreY, int size, bool pressed, bool hover)
{
    const int half = size / 2;
    if (hover || pressed) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        // Pressed wins over hover here; DrawArrowButton does the reverse.
        dc.SetBrush(wxBrush(wxCol(hover && !pressed ? property_.tabButtonHighlightedBackground_
                                                    : property_.tabButtonPressedBackground_)));
        dc.DrawEllipse(x, centreY - half, 2 * half, 2 * half);
    }
    dc.SetPen(wxPen(wxCol(property_.tabButton_), 1));
    // For a size of 15, q is 3 and the cross reaches 3 pixels each way from the centre, inside a
    // circle 14 across.
    const int q = size / 4;
    const int c = x + half;
    dc.DrawLine(c - q, centreY - q, c + q, centreY + q);
    dc.DrawLine(c - q, centreY + q, c + q, centreY - q);
    // The full square, not just the cross, is the button's area.
    return wxRect(x, centreY - half, size, size);
}

wxRect orvTabArt::DrawArrowButton(wxDC& dc, int buttonId, int x, int centreY, int s, int state)
{
    const bool disabled = (state & wxAUI_BUTTON_STATE_DISABLED) != 0;
    const bool hover = (state & wxAUI_BUTTON_STATE_HOVER) != 0;
    const bool pressed = (state & wxAUI_BUTTON_STATE_PRESSED) != 0;
    const bool list = buttonId == wxAUI_BUTTON_WINDOWLIST;
    if (!disabled && (hover || pressed)) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxCol(hover ? property_.controlButtonsHighlightedBackground_
                                        : property_.controlButtonsPressedBackground_)));
        // For s of 24 the highlight starts 4 in and is 16 wide; it is 24 high, or 21 for the
        // window list.
        dc.DrawRectangle(x + s / 6, centreY - s / 2, s - s / 3, list ? 7 * s / 8 : s);
    }
    const wxColour arrow = wxCol(property_.controlButtons_);
    dc.SetPen(wxPen(arrow, 1));
    // A disabled arrow is an outline, an enabled one is filled.
    dc.SetBrush(disabled ? *wxTRANSPARENT_BRUSH : wxBrush(arrow));
    const int q = s / 4;
    if (list) {
        // For s of 24, a triangle 12 wide and 6 high with its tip down.
        const wxPoint down[] = {{0, 0}, {s / 2, 0}, {s / 4, s / 4}};
        dc.DrawPolygon(3, down, x + s / 4, centreY - s / 6, wxODDEVEN_RULE);
    } else if (buttonId == wxAUI_BUTTON_LEFT) {
        const wxPoint left[] = {{q, q}, {0, 0}, {q, -q}};
        dc.DrawPolygon(3, left, x + s / 3, centreY, wxODDEVEN_RULE);
    } else {
        // Any id other than the list and left ones gets the right arrow.
        const wxPoint right[] = {{0, q}, {q, 0}, {0, -q}};
        dc.DrawPolygon(3, right, x + s / 3, centreY, wxODDEVEN_RULE);
    }
    return wxRect(x, centreY - s / 2, s, s);
}

void orvTabArt::DrawButton(wxDC& dc, wxWindow*, const wxRect& inRect, int buttonId, int buttonState,
                           int orientation, wxRect* outRect)
{
    // Centred on the first row of the strip.
    const int centreY = inRect.y + inRect.height / 2 - 1;
    const auto xFor = [&](int s) {
        // A left button starts at the strip's left edge; others end one pixel short of the right
        // one. In a strip at 0, 200 wide, a button of 16 starts at 183.
        return orientation == wxLEFT ? inRect.x : inRect.x + inRect.width - s - 1;
    };
    wxRect drawn;
    switch (buttonId) {
    case wxAUI_BUTTON_CLOSE: {
        // Returns before outRect is written, so the caller's rectangle is unchanged; the same goes
        // for an unknown id below.
        if (buttonState & wxAUI_BUTTON_STATE_DISABLED)
            return;
        const int s = CloseButtonSize(dc);
        drawn = DrawCloseButton(dc, xFor(s), centreY, s, buttonState & wxAUI_BUTTON_STATE_PRESSED,
                                buttonState & wxAUI_BUTTON_STATE_HOVER);
        break;
    }
    case wxAUI_BUTTON_LEFT:
    case wxAUI_BUTTON_RIGHT: {
        dc.SetFont(m_normalFont);
        // The arrow's square follows the normal font: an A of 8 gives a side of 16.
        const int s = 2 * dc.GetTextExtent("A").x;
        drawn = DrawArrowButton(dc, buttonId, xFor(s), centreY, s, buttonState);
        break;
    }
    case wxAUI_BUTTON_WINDOWLIST: {
        dc.SetFont(m_normalFont);
        const int s = dc.GetTextExtent("W").x;
        drawn = DrawArrowButton(dc, buttonId, xFor(s), centreY, s, buttonState);
        break;
    }
    default:
        return;
    }
    if (outRect)
        *outRect = drawn;
}

} // namespace orvThemes
