#include "mainframe/zdxNewSessionBanner.h"

#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/dcbuffer.h>
#include <wx/intl.h>

namespace {

// Where the words start: right of the picture's documents and plus sign.
constexpr int kWordsLeft = 112;

} // namespace

zdxNewSessionBanner::zdxNewSessionBanner(wxWindow* parent, const wxBitmap& picture)
    : m_picture(picture)
{
    Create(parent, wxID_ANY, wxDefaultPosition, picture.GetLogicalSize(), wxBORDER_NONE,
           "newSessionBanner");
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &zdxNewSessionBanner::OnPaint, this);
}

void zdxNewSessionBanner::ApplyTheme()
{
    Refresh(false);
}

wxString zdxNewSessionBanner::Title()
{
    return _("Open a new session");
}

wxString zdxNewSessionBanner::Hint()
{
    return _("Click the picture to choose what to compare.");
}

void zdxNewSessionBanner::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    const wxColour ground = orvThemes::wxCol(property_.background_);
    const wxColour text = orvThemes::wxCol(property_.text_);
    dc.SetPen(wxPen(orvThemes::wxCol(property_.text_.BlendTo(property_.background_, 160))));
    dc.SetBrush(wxBrush(ground));
    dc.DrawRectangle(wxRect(size));
    if (m_picture.IsOk())
        dc.DrawBitmap(m_picture, 0, 0, true);
    dc.SetTextForeground(text);
    wxFont title = GetFont();
    title.SetWeight(wxFONTWEIGHT_BOLD);
    title.SetFractionalPointSize(title.GetFractionalPointSize() * 1.25);
    dc.SetFont(title);
    const int titleHeight = dc.GetTextExtent(Title()).y;
    dc.SetFont(GetFont());
    const int hintHeight = dc.GetTextExtent(Hint()).y;
    const int top = (size.y - titleHeight - hintHeight - 4) / 2;
    dc.SetFont(title);
    dc.DrawText(Title(), kWordsLeft, top);
    dc.SetFont(GetFont());
    dc.DrawText(Hint(), kWordsLeft, top + titleHeight + 4);
}
