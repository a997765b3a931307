// The content of the binary session window: two address bars with one Go button
// between them above two binary panes with a divider. It arranges them side by side
// (the record's vertical view mode) or stacked, and maximises one pane or restores the
// equal split. The session window records the arrangement after each change.
#pragma once

#include "newsessions/ArrangedPanel.h"
#include "newsessions/addressbarsupportpanel.h"

class BinaryCompareFrame;
class DividePane;
class wxGridBagSizer;

class binarymodemainpanel : public addressbarsupportpanel, public ArrangedPanel
{
public:
    binarymodemainpanel();
    binarymodemainpanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    binarymodemainpanel(Session* session, wxWindow* parent, wxWindowID id,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void Init();
    void ZeroVariables();
    void CreateControls();
    void InitializeControls() { InitializeAddressBars(); }
    // vertical: side by side; force rebuilds an unchanged arrangement.
    void ChangeBMSLayout(bool initial, bool vertical, bool force);
    void MaximizeFrame(int pane, bool restore) override;
    void ViewVertical() override { ChangeBMSLayout(false, true, false); }
    void ViewHorizontal() override { ChangeBMSLayout(false, false, false); }
    int GetMaximizedPane() const override { return m_maximizedPane; }

    BinaryCompareFrame* GetPane(int number) const;
    DividePane* GetDivider() const { return m_divider1; }
    gobutton* GetGoButton() const { return m_goBtn1; }

private:
    bool HasAllControls() const;
    void Arrange(bool sideBySide);

    wxGridBagSizer* m_mainGrid = nullptr;
    wxGridBagSizer* m_barsGrid = nullptr;
    addressbar* m_pathBar1 = nullptr;
    gobutton* m_goBtn1 = nullptr;
    addressbar* m_pathBar2 = nullptr;
    wxGridBagSizer* m_panesGrid = nullptr;
    BinaryCompareFrame* m_pane1 = nullptr;
    DividePane* m_divider1 = nullptr;
    BinaryCompareFrame* m_pane2 = nullptr;
    Session* m_sessionOwner = nullptr;
    int m_maximizedPane = 0;

    wxDECLARE_DYNAMIC_CLASS(binarymodemainpanel);
};
