#include "newsessions/foldermode/FolderModeSessionFrame.h"

#include "newsessions/foldermode/foldermodemainpanel.h"
#include "newsessions/model/FolderSessionString.h"
#include "services/CompareModes.h"

wxIMPLEMENT_DYNAMIC_CLASS(FolderModeSessionFrame, PanelSessionFrame);

FolderModeSessionFrame::FolderModeSessionFrame()
{
    ZeroVariables();
    Init();
}

FolderModeSessionFrame::FolderModeSessionFrame(wxAuiMDIParentFrame* parent, const wxString& title)
    : FolderModeSessionFrame(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                             wxDEFAULT_FRAME_STYLE)
{
}

FolderModeSessionFrame::FolderModeSessionFrame(wxAuiMDIParentFrame* parent, wxWindowID id,
                                               const wxString& title, const wxPoint& pos,
                                               const wxSize& size, long style)
{
    ZeroVariables();
    Init();
    Create(parent, id, title, pos, size, style);
}

void FolderModeSessionFrame::Init()
{
    m_hasNextDifference = m_hasPreviousDifference = m_navigationReady = false;
}

void FolderModeSessionFrame::ZeroVariables()
{
    m_sessionSettings.SetCompareMode(ZDX_MODE_FOLDER_3WAY);
}

foldermodemainpanel* FolderModeSessionFrame::GetMainPanel() const
{
    return static_cast<foldermodemainpanel*>(MainPanel());
}

addressbarsupportpanel* FolderModeSessionFrame::NewMainPanel()
{
    return new foldermodemainpanel(this, this, 10002, wxDefaultPosition, wxDefaultSize,
                                   wxTAB_TRAVERSAL);
}

int FolderModeSessionFrame::PaneCount() const
{
    return m_sessionSettings.GetCompareMode() == ZDX_MODE_FOLDER_3WAY ? 3 : 2;
}

wxString FolderModeSessionFrame::GetSessionSettingsString(bool)
{
    return GetFolderSessionString(m_sessionSettings);
}

void FolderModeSessionFrame::SetSessionSettingsFromString(const wxString& text)
{
    CSessionSettings parsed;
    ReadFolderSessionString(text, parsed);
}

void FolderModeSessionFrame::SwitchCompareMode(int mode)
{
    if (mode != ZDX_MODE_FOLDER && mode != ZDX_MODE_FOLDER_3WAY)
        return;
    if (m_sessionSettings.GetCompareMode() == mode)
        return;
    // The panel reads the new mode while it switches.
    m_sessionSettings.SetCompareMode(mode);
    foldermodemainpanel* panel = GetMainPanel();
    if (!panel)
        return;
    if (mode == ZDX_MODE_FOLDER_3WAY)
        panel->SwitchToThreeWayCompareMode();
    else
        panel->SwitchToTwoWayCompareMode();
}

void FolderModeSessionFrame::WindowMaximazeFirstPane()
{
    if (foldermodemainpanel* panel = GetMainPanel())
        panel->MaximizeFrame1();
}

void FolderModeSessionFrame::WindowMaximazeSecondPane()
{
    if (foldermodemainpanel* panel = GetMainPanel())
        panel->MaximizeFrame2();
}

void FolderModeSessionFrame::WindowMaximazeThirdPane()
{
    if (foldermodemainpanel* panel = GetMainPanel())
        panel->MaximizeFrame3();
}
