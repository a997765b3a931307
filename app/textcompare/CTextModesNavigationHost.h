// The difference navigation's view of a text controller and its compare window: the
// controller's line store and bottom lines, the window's layout view (maps, bottom
// lines) and navigation window (settings, accept-all flag, command enabling). Owned
// by the controller; every answer is neutral while a part is missing.
#pragma once

#include "textcompare/zdxNavigationHost.h"

class CTextModes;
class zdxNavigationWindow;
class zdxTextLayoutView;

class CTextModesNavigationHost : public zdxNavigationHost
{
public:
    explicit CTextModesNavigationHost(CTextModes& modes) : m_modes(modes) {}

    bool CanNavigate() const override;
    int GetVirtualLineNum(unsigned char slot, int line) override;
    int GetAllCount(unsigned char slot) override;
    int GetDiff(unsigned char slot, int row) override;
    bool RelationLinesMode() const override;
    bool ShowActiveLineWindow() const override;
    bool ScrollableMap() const override;
    bool VerticalScrollSynch() const override;
    bool GetAcceptAllDone() const override;
    void ClearAcceptAllDone() override;
    void EnableGotoNext(bool enable) override;
    void EnableGotoPrev(bool enable) override;
    int GetBottomLine(int pane) override;
    void SetBottomLine(int pane, int row, bool active) override;
    void RepaintBottomLines() override;
    int ListRow(int pane, int row) const override;
    void RepaintPage(int pair) override;
    zdxTextPaneList* GetMapList(int pair) override;

private:
    zdxNavigationWindow* Window() const;
    zdxTextLayoutView* Layout() const;

    CTextModes& m_modes;
};
