/*
 * Paints one merge button and turns a left press on it into a merge call. A press reads the
 * session settings afresh, lets the merge button rules choose an action, makes the button's own
 * pane pair active when needed and then calls the text controller. Painting asks for the picture
 * by icon index and enabled state, so the button keeps no picture of its own.
 */
#include "textview/CZDButtonEx.h"

#include "Config/zdConfig.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "appgui/BuiltInBitmaps.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxTextModesHost.h"
#include "textview/CTextPaneGroup.h"
#include "textview/model/MergeButtonRules.h"

#include <wx/dcbuffer.h>

CZDButtonEx::CZDButtonEx(wxWindow* parent, CTextPaneGroup& group, int id, int compareMode, int code,
                         int drawFlag)
    : orvControl(0, parent, id, wxDefaultPosition,
                 wxSize(textview::kMergeButtonWidth, textview::kMergeButtonHeight), wxBORDER_NONE),
      m_group(group), m_compareMode(compareMode), m_code(code), m_drawFlag(drawFlag)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style and asserts without it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CZDButtonEx::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent& event) { event.Skip(); });
    Bind(wxEVT_LEFT_DOWN, &CZDButtonEx::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CZDButtonEx::OnMouseMove, this);
}

void CZDButtonEx::SetIconNew(int index)
{
    m_icon = index;
    // Refresh only queues the repaint; Update carries it out before the call returns.
    Refresh(true);
    Update();
}

void CZDButtonEx::PaintButton(wxDC& dc, const wxSize& size)
{
    const orvThemes::Gradient& gradient = GetBundle().gradient_;
    dc.GradientFillLinear(wxRect(size), orvThemes::wxCol(gradient.Start),
                          orvThemes::wxCol(gradient.Finish), wxSOUTH);
    // The gradient is already down, so both early returns below leave a plain button without a
    // picture.
    const wxString name = textview::MergeButtonImageName(m_icon, IsEnabled());
    if (name.empty())
        return;
    const wxBitmap image = GetBitmapFromName(name);
    if (!image.IsOk())
        return;
    const wxSize imageSize = image.GetLogicalSize();
    const textview::ImagePlace place =
        textview::MergeButtonImagePlace(0, 0, size.x, size.y, imageSize.x, imageSize.y);
    dc.DrawBitmap(image, place.x, place.y, false);
}

void CZDButtonEx::OnPaint(wxPaintEvent&)
{
    // A paint handler has to create its DC even when it draws nothing; on Windows the region would
    // otherwise stay invalid and paint events would keep coming.
    wxAutoBufferedPaintDC dc(this);
    if (m_drawFlag)
        PaintButton(dc, GetClientSize());
}

void CZDButtonEx::OnLeftDown(wxMouseEvent&)
{
    Merge();
}

void CZDButtonEx::OnMouseMove(wxMouseEvent&)
{
    SetCursor(wxCursor(wxCURSOR_ARROW));
}

void CZDButtonEx::Merge()
{
    CTextModes& modes = m_group.Modes();
    zdxTextModesHost* host = modes.GetTextModesHost();
    if (!host || !modes.HasSession())
        return;
    textview::MergeButtonSession session;
    session.compareMode = m_compareMode;
    session.buttonsOnSplitter = zdConfig::Instance()->m_mergeButtonsOnSplitter;
    session.lineModeMerge = host->Session().lineModeMerge;
    session.threeWay = modes.m_b3Way != 0;
    // Pair 0 has no active line to ask for, so the rules get -1 in its place.
    const int pair = textview::MergeButtonPair(GetId());
    const textview::MergeAction action =
        textview::MergeButtonClickAction(GetId(), session, pair ? modes.GetActiveLine(pair) : -1);
    if (action == textview::MergeAction::None)
        return;
    // The controller merges its active pair: a button of the other pair makes its own
    // pair active first.
    if (modes.m_nActivePair != pair)
        modes.SwitchPanes(pair == 2 ? 3 : 1, 0, 0, 0, 1, false, 0);
    using textview::MergeAction;
    // The Before actions pass 1 and the After actions pass 2, in both directions; the two plain
    // actions use the calls without line mode.
    switch (action) {
    case MergeAction::LeftToRight:
        modes.MergeLeftToRight(0, 0, std::string(), 0, 0, 0);
        break;
    case MergeAction::RightToLeft:
        modes.MergeRightToLeft(0, 0, std::string(), 0, 0, 0);
        break;
    case MergeAction::LeftToRightBefore:
        modes.MergeLeftToRight_LineMode(1);
        break;
    case MergeAction::LeftToRightAfter:
        modes.MergeLeftToRight_LineMode(2);
        break;
    case MergeAction::RightToLeftBefore:
        modes.MergeRightToLeft_LineMode(1);
        break;
    case MergeAction::RightToLeftAfter:
        modes.MergeRightToLeft_LineMode(2);
        break;
    case MergeAction::None:
        break;
    }
}
