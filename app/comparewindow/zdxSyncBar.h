// The synchronisation bar's controls beside the " Sync Folders" box: the rule-set
// chooser (29997), "Customize Rules" (29996), the progress text (29995) and gauge
// (29994), "Start Sync" (29993) and "Cancel Sync" (29992). They show in mode 7 and act
// on the window's folder session; their enabled states follow it.
#pragma once

class wxButton;
class wxChoice;
class PaintedGauge;
class wxSizer;
class wxStaticText;
class wxWindow;
class zdMDIChildFrame;
class zdxFolderCompareWindow;

class zdxSyncBar
{
public:
    enum
    {
        kCancelId = 29992,
        kStartId = 29993,
        kGaugeId = 29994,
        kProgressId = 29995,
        kCustomizeId = 29996,
        kRulesId = 29997
    };

    // The controls are made as children of bar and appended to sizer.
    zdxSyncBar(zdMDIChildFrame& frame, wxWindow* bar, wxSizer* sizer);

    // Shown, and the chooser filled from the session's sets, in mode 7 only.
    void ShowFor(int mode);
    void FillRules();
    void SetProgress(int percent);

    wxChoice* Rules() const { return m_rules; }
    wxButton* Start() const { return m_start; }
    wxButton* Cancel() const { return m_cancel; }
    PaintedGauge* Gauge() const { return m_gauge; }

private:
    zdxFolderCompareWindow* Session() const;
    bool CanStart() const;
    bool CanCancel() const;
    void OnStart();
    void OnCancel();
    void OnCustomize();
    void OnRuleChosen();

    zdMDIChildFrame& m_frame;
    wxChoice* m_rules = nullptr;
    wxButton* m_customize = nullptr;
    wxStaticText* m_progress = nullptr;
    PaintedGauge* m_gauge = nullptr;
    wxButton* m_start = nullptr;
    wxButton* m_cancel = nullptr;
};
