/*
 * Specialises the panel window for text comparison: it starts in the 3-way text mode, supplies a
 * textmodemainpanel and derives the pane count from the compare mode.
 */
#include "newsessions/TextModeSessionFrame.h"

#include "newsessions/textmodemainpanel.h"
#include "services/CompareModes.h"

wxIMPLEMENT_DYNAMIC_CLASS(TextModeSessionFrame, PanelSessionFrame);

TextModeSessionFrame::TextModeSessionFrame()
{
    ZeroVariables();
}

TextModeSessionFrame::TextModeSessionFrame(wxAuiMDIParentFrame* parent, const wxString& title)
    : TextModeSessionFrame(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                           wxDEFAULT_FRAME_STYLE)
{
}

TextModeSessionFrame::TextModeSessionFrame(wxAuiMDIParentFrame* parent, wxWindowID id,
                                           const wxString& title, const wxPoint& pos,
                                           const wxSize& size, long style)
{
    // The mode is set before Create, so the panel built there belongs to a session that is already
    // 3-way. The NewMainPanel call inside Create reaches the override below because this class's
    // constructor body is running.
    ZeroVariables();
    Create(parent, id, title, pos, size, style);
}

void TextModeSessionFrame::ZeroVariables()
{
    m_sessionSettings.SetCompareMode(ZDX_MODE_TEXT_3WAY);
}

// The cast holds because NewMainPanel makes no other type; before Create the result is null.
textmodemainpanel* TextModeSessionFrame::GetMainPanel() const
{
    return static_cast<textmodemainpanel*>(MainPanel());
}

addressbarsupportpanel* TextModeSessionFrame::NewMainPanel()
{
    return new textmodemainpanel(this, this, 10001, wxDefaultPosition, wxDefaultSize,
                                 wxTAB_TRAVERSAL);
}

int TextModeSessionFrame::PaneCount() const
{
    return m_sessionSettings.GetCompareMode() == ZDX_MODE_TEXT_3WAY ? 3 : 2;
}
