// What the text and binary session windows share: one main panel under a one-cell
// sizer, the paths checked and closed through the panel's address bars, the layout
// and maximise commands with their command-state rule. Comparing and switching modes
// only show a message so far.
#pragma once

#include "newsessions/SessionFrame.h"
#include "newsessions/model/SessionPathCheck.h"

class ArrangedPanel;
class addressbarsupportpanel;
class wxFlexGridSizer;

class PanelSessionFrame : public SessionFrame
{
public:
    // SessionFrame::Create, then the main panel; false when no window was made.
    bool Create(wxAuiMDIParentFrame* parent, wxWindowID id, const wxString& title,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_FRAME_STYLE);
    void CreateControls();

    void UpdateDefaultCommand(wxUpdateUIEvent& event) override;
    void WindowMaximazeFirstPane() override { ToggleMaximized(1); }
    void WindowMaximazeSecondPane() override { ToggleMaximized(2); }
    void WindowMaximazeThirdPane() override { ToggleMaximized(3); }
    void ViewVertical() override { Arrange(true); }
    void ViewHorizontal() override { Arrange(false); }

    void SwitchCompareMode(int mode) override;
    // With the record's path-update flag, checks each pane's path again.
    void UpdateSessionSettingsFromGUI() override;
    void ValidatePath(int pane, const PathObject& path, bool accept) override;
    void ClosePath(int pane, const PathObject& path) override;
    void ClearAddressBarHistory(int pane) override;
    void StartComparePorcess() override;

    addressbarsupportpanel* MainPanel() const { return m_panel; }

protected:
    virtual addressbarsupportpanel* NewMainPanel() = 0;
    // The panes the session compares now, and the most the window can have.
    virtual int PaneCount() const = 0;
    virtual int MostPanes() const = 0;
    virtual SessionPathKinds PathKinds() const = 0;

private:
    int MaximizedPane() const;
    void ToggleMaximized(int pane);
    void Arrange(bool vertical);

    wxFlexGridSizer* m_mainSizer = nullptr;
    addressbarsupportpanel* m_panel = nullptr;
    ArrangedPanel* m_arranged = nullptr; // the same panel

    wxDECLARE_ABSTRACT_CLASS(PanelSessionFrame);
};
