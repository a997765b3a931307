// The session window of the text compare modes: a 3-way text session from the start,
// its content one textmodemainpanel.
#pragma once

#include "newsessions/PanelSessionFrame.h"

class textmodemainpanel;

class TextModeSessionFrame : public PanelSessionFrame
{
public:
    TextModeSessionFrame();
    TextModeSessionFrame(wxAuiMDIParentFrame* parent, const wxString& title);
    TextModeSessionFrame(wxAuiMDIParentFrame* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos, const wxSize& size, long style);

    void ZeroVariables();
    textmodemainpanel* GetMainPanel() const;

protected:
    addressbarsupportpanel* NewMainPanel() override;
    int PaneCount() const override;
    int MostPanes() const override { return 3; }
    SessionPathKinds PathKinds() const override { return SessionPathKinds::FilesOrFolders; }

private:
    wxDECLARE_DYNAMIC_CLASS(TextModeSessionFrame);
};
