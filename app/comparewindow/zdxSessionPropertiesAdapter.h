// The compare window as the session properties dialog changes it: the window's own
// operations for each option (the ones its View and Options commands use).
#pragma once

#include "sessions/zdxSessionPropertiesTarget.h"

class zdMDIChildFrame;

class zdxSessionPropertiesAdapter : public zdxSessionPropertiesTarget
{
public:
    explicit zdxSessionPropertiesAdapter(zdMDIChildFrame& window) : m_window(window) {}

    const stSessionSettings& CurrentSettings() const override;
    void SetSessionTitle(const wxString& title) override;
    wxString ShownName() const override;
    void SetPanePath(int pane, const wxString& path) override;
    void EnableGo() override;
    void Relayout() override;
    void SetRelationalLines(bool on) override;
    void SetWordWrap(bool on) override;
    void SetScaledMap(bool on) override;
    void SetRowMarks(bool tabsAndSpaces, bool lineEnds, int tabStop) override;
    void SetLineModeMerge(bool on) override;
    void SetCharacterHighlighting(bool disabled) override;
    void SetDecimalOffsets(bool decimal) override;
    void TakeSessionString(const wxString& text) override;
    void RunComparison() override;

private:
    zdMDIChildFrame& m_window;
};
