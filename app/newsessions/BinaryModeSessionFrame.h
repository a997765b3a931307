// The session window of the binary compare modes: a fast binary session from the start,
// its content one binarymodemainpanel.
#pragma once

#include "newsessions/PanelSessionFrame.h"

class binarymodemainpanel;

class BinaryModeSessionFrame : public PanelSessionFrame
{
public:
    BinaryModeSessionFrame();
    BinaryModeSessionFrame(wxAuiMDIParentFrame* parent, const wxString& title);
    BinaryModeSessionFrame(wxAuiMDIParentFrame* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style);

    void ZeroVariables();
    binarymodemainpanel* GetMainPanel() const;

protected:
    addressbarsupportpanel* NewMainPanel() override;
    int PaneCount() const override { return 2; }
    int MostPanes() const override { return 2; }
    SessionPathKinds PathKinds() const override { return SessionPathKinds::FilesOnly; }

private:
    wxDECLARE_DYNAMIC_CLASS(BinaryModeSessionFrame);
};
