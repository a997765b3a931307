/*
 * Builds the window for binary compare sessions. Each constructor sets the fast binary mode
 * through ZeroVariables, the title-only one by delegating to the full one. NewMainPanel supplies
 * the content panel, and GetMainPanel hands it back under its own type.
 */
#include "newsessions/BinaryModeSessionFrame.h"

#include "newsessions/binarymodemainpanel.h"
#include "services/CompareModes.h"

wxIMPLEMENT_DYNAMIC_CLASS(BinaryModeSessionFrame, PanelSessionFrame);

BinaryModeSessionFrame::BinaryModeSessionFrame()
{
    ZeroVariables();
}

BinaryModeSessionFrame::BinaryModeSessionFrame(wxAuiMDIParentFrame* parent, const wxString& title)
    : BinaryModeSessionFrame(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                             wxDEFAULT_FRAME_STYLE)
{
}

BinaryModeSessionFrame::BinaryModeSessionFrame(wxAuiMDIParentFrame* parent, wxWindowID id,
                                               const wxString& title, const wxPoint& pos,
                                               const wxSize& size, long style)
{
    // Comes before Create, so the compare mode is already set while the window is being built.
    ZeroVariables();
    Create(parent, id, title, pos, size, style);
}

void BinaryModeSessionFrame::ZeroVariables()
{
    m_sessionSettings.SetCompareMode(ZDX_MODE_BINARY_FAST);
}

binarymodemainpanel* BinaryModeSessionFrame::GetMainPanel() const
{
    // The cast is unchecked: it relies on NewMainPanel making a binarymodemainpanel.
    return static_cast<binarymodemainpanel*>(MainPanel());
}

addressbarsupportpanel* BinaryModeSessionFrame::NewMainPanel()
{
    return new binarymodemainpanel(this, this, 10001, wxDefaultPosition, wxDefaultSize,
                                   wxTAB_TRAVERSAL);
}
