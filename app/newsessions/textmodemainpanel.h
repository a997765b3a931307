// The content of the text session window: three address bars with Go buttons between
// them above up to three text panes with dividers, framed by thin strips. It arranges
// them side by side (the record's vertical view mode) or stacked, in 2-way or 3-way
// form, and maximises one pane or restores the equal split.
#pragma once

#include "newsessions/ArrangedPanel.h"
#include "newsessions/addressbarsupportpanel.h"

class DividePane;
class TextCompareFrame;
class wxBoxSizer;
class wxGridBagSizer;

class textmodemainpanel : public addressbarsupportpanel, public ArrangedPanel
{
public:
    textmodemainpanel();
    textmodemainpanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    textmodemainpanel(Session* session, wxWindow* parent, wxWindowID id,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void Init();
    void ZeroVariables();
    void CreateControls();
    void InitializeControls() { InitializeAddressBars(); }
    // vertical: side by side. orientation overrides the arrangement in place (-1: the
    // record's; 0 stacked; above 0 side by side); force re-arranges an unchanged one.
    void ChangeTMSLayout(bool initial, bool vertical, bool threeWay, bool force, int orientation);
    void SetTextRelPanesSizes(bool vertical);
    void UpdateTMS3WayGui(bool threeWay, bool vertical);
    void MaximizeFrame(int pane, bool restore) override;
    void ViewVertical() override;
    void ViewHorizontal() override;
    int GetMaximizedPane() const override { return m_maximizedPane; }

    TextCompareFrame* GetPane(int number) const;
    DividePane* GetDivider(int number) const
    {
        return number == 1 ? m_divider1 : number == 2 ? m_divider2 : nullptr;
    }
    gobutton* GetGoButton(int number) const
    {
        return number == 1 ? m_goBtn1 : number == 2 ? m_goBtn2 : nullptr;
    }
    TextCompareFrame* GetRightStrip() const { return m_rightStrip; }

private:
    bool IsThreeWay() const;
    bool HasAllControls() const;
    void Arrange(bool sideBySide);

    wxBoxSizer* m_topSizer = nullptr;
    TextCompareFrame* m_leftStrip = nullptr;
    wxGridBagSizer* m_mainGrid = nullptr;
    wxGridBagSizer* m_barsGrid = nullptr;
    addressbar* m_pathBar1 = nullptr;
    gobutton* m_goBtn1 = nullptr;
    addressbar* m_pathBar2 = nullptr;
    gobutton* m_goBtn2 = nullptr;
    addressbar* m_pathBar3 = nullptr;
    wxGridBagSizer* m_panesGrid = nullptr;
    TextCompareFrame* m_pane1 = nullptr;
    DividePane* m_divider1 = nullptr;
    TextCompareFrame* m_pane2 = nullptr;
    DividePane* m_divider2 = nullptr;
    TextCompareFrame* m_pane3 = nullptr;
    TextCompareFrame* m_bottomStrip1 = nullptr;
    TextCompareFrame* m_bottomStrip2 = nullptr;
    TextCompareFrame* m_rightStrip = nullptr;
    Session* m_sessionOwner = nullptr;
    int m_maximizedPane = 0;

    wxDECLARE_DYNAMIC_CLASS(textmodemainpanel);
};
