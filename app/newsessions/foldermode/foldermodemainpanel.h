// The content of the folder session window: up to three address bars with Go buttons
// between them, the folder panes side by side below them (each in a sash window whose
// right edge pane 1 and 2 can drag), and a synchronisation area under the 2-way form.
// The 3-way form has three bars and panes and no synchronisation area; the session
// window switches between the forms when its compare mode changes. The synchronisation
// controls do nothing yet.
#pragma once

#include "newsessions/addressbarsupportpanel.h"

class foldercompareframe;
class wxBoxSizer;
class wxButton;
class wxComboBox;
class wxFlexGridSizer;
class wxGauge;
class wxGridBagSizer;
class wxSashEvent;
class wxStaticText;
namespace orvThemes {
class orvCheckBox;
class orvSashLayoutWindow;
} // namespace orvThemes

class foldermodemainpanel : public addressbarsupportpanel
{
public:
    foldermodemainpanel();
    foldermodemainpanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    foldermodemainpanel(Session* session, wxWindow* parent, wxWindowID id,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void Init();
    void ZeroVariables();
    void CreateControls();
    void InitializeControls();

    void HideSyncControlsPanel();
    void ShowSyncControlsPanel();
    void HideShowSyncControlsPanel();
    // Each does nothing when the panel already has that form.
    void SwitchToTwoWayCompareMode();
    void SwitchToThreeWayCompareMode();

    // A first call maximises the pane, the next restores the even split.
    void MaximizeFrame1();
    void MaximizeFrame2();
    void MaximizeFrame3();
    void MaximizeFrame(int pane, bool restore);
    bool IsPaneMaximized(int pane) const;

    void SetPathToChild(const stORVSendMessageParams& params) override;
    void ChangeFocusToChild(const stORVSendMessageParams& params) override;

    foldercompareframe* GetPane(int number) const;
    orvThemes::orvSashLayoutWindow* GetSash(int number) const;
    gobutton* GetGoButton(int number) const { return number == 1 ? m_goBtn1 : m_goBtn2; }
    wxPanel* GetSyncPanel() const { return m_syncPanel; }
    bool IsSyncControlsShown() const { return m_syncControlsShown; }

    void OnSashlayoutwindowFrame1SashDragged(wxSashEvent& event);
    void OnSashlayoutwindowFrame2SashDragged(wxSashEvent& event);
    void OnSizeSashFrame1(wxSizeEvent& event);
    void OnSizeSashFrame2(wxSizeEvent& event);
    void OnSizeSashFrame3(wxSizeEvent& event);

private:
    void RemoveAddressBar3();
    void AddAddressBar3();
    void RemoveCompareFrame3();
    void AddCompareFrame3();
    void CreateSyncControls();
    orvThemes::orvSashLayoutWindow* NewSash(wxWindowID id, bool rightSash);
    int CompareMode() const;
    bool IsThreeWay() const;
    void Repaint();

    wxFlexGridSizer* m_mainSizer = nullptr;
    wxGridBagSizer* m_barsGrid = nullptr;
    addressbar* m_pathBar1 = nullptr;
    gobutton* m_goBtn1 = nullptr;
    addressbar* m_pathBar2 = nullptr;
    gobutton* m_goBtn2 = nullptr;
    addressbar* m_pathBar3 = nullptr;
    wxGridBagSizer* m_panesGrid = nullptr;
    orvThemes::orvSashLayoutWindow* m_sash1 = nullptr;
    foldercompareframe* m_pane1 = nullptr;
    orvThemes::orvSashLayoutWindow* m_sash2 = nullptr;
    foldercompareframe* m_pane2 = nullptr;
    orvThemes::orvSashLayoutWindow* m_sash3 = nullptr; // null in the 2-way form
    foldercompareframe* m_pane3 = nullptr;
    wxFlexGridSizer* m_syncSizer = nullptr;
    wxPanel* m_syncPanel = nullptr;
    orvThemes::orvCheckBox* m_syncCheck = nullptr;
    wxComboBox* m_syncRuleList = nullptr;
    wxButton* m_customizeRulesBtn = nullptr;
    wxStaticText* m_progressLabel = nullptr;
    wxGauge* m_progressGauge = nullptr;
    wxButton* m_startSyncBtn = nullptr;
    wxButton* m_cancelSyncBtn = nullptr;
    Session* m_sessionOwner = nullptr;
    bool m_pane1Maximized = false;
    bool m_pane2Maximized = false;
    bool m_pane3Maximized = false;
    bool m_syncControlsShown = false;

    wxDECLARE_DYNAMIC_CLASS(foldermodemainpanel);
    wxDECLARE_EVENT_TABLE();
};
