// The session window of the folder compare modes: a 3-way folder session from the
// start, its content one foldermodemainpanel. It takes folders and archives as its
// panes' paths, switches between the 2-way and 3-way forms, and writes its settings as
// one line. Most commands only report that they are still to come.
#pragma once

#include "newsessions/PanelSessionFrame.h"

class foldermodemainpanel;

class FolderModeSessionFrame : public PanelSessionFrame
{
public:
    FolderModeSessionFrame();
    FolderModeSessionFrame(wxAuiMDIParentFrame* parent, const wxString& title);
    FolderModeSessionFrame(wxAuiMDIParentFrame* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style);

    void Init();
    void ZeroVariables();
    foldermodemainpanel* GetMainPanel() const;

    wxString GetSessionSettingsString(bool forSave) override;
    // Reads text into a fresh record, which is then dropped: the window keeps its own.
    void SetSessionSettingsFromString(const wxString& text) override;

    void SwitchCompareMode(int mode) override;
    void UpdateDefaultCommand(wxUpdateUIEvent& event) override;

    // The layout commands stay those of the base: a folder session has no arrangement.
    void ViewVertical() override { SessionFrame::ViewVertical(); }
    void ViewHorizontal() override { SessionFrame::ViewHorizontal(); }
    void WindowMaximazeFirstPane() override;
    void WindowMaximazeSecondPane() override;
    void WindowMaximazeThirdPane() override;
    void ViewAll() override;
    void ViewDifferences() override;
    void ViewMatching() override;
    void MergePromptOnReplaceNewerFile() override;
    void MergeRefreshAfterMerge() override;
    void FTPSave() override;
    void FileOpen(int pane) override;
    void HideFileFolders(int mask) override;
    void NoGrpBasicSizeAndDate() override;
    void NoGrpFullFolderCompare() override;
    void NoGrpSmartFolderCompare() override;
    void NoGrpRecursiveFolderCompare() override;
    wxString EditInPellmark() override;

#define ZD_FOLDER_REPORTED_COMMAND(name, parameters) void name parameters override;
#include "newsessions/foldermode/FolderReportedCommands.def"
#undef ZD_FOLDER_REPORTED_COMMAND

protected:
    addressbarsupportpanel* NewMainPanel() override;
    int PaneCount() const override;
    int MostPanes() const override
    {
        return 3;
    }
    SessionPathKinds PathKinds() const override
    {
        return SessionPathKinds::FoldersOrArchives;
    }

private:
    // "Implement FolderModeSessionFrame::<name>".
    static void ReportMissing(const char* name);

    bool m_hasNextDifference = false; // nothing sets these three yet
    bool m_hasPreviousDifference = false;
    bool m_navigationReady = false;

    wxDECLARE_DYNAMIC_CLASS(FolderModeSessionFrame);
};
