/*
 * Answers the difference navigation's questions and carries out its requests by passing them to
 * the text controller and its compare window. Window and Layout fetch their objects from the frame
 * at each call, so nothing is cached here and a missing one is noticed at once. The line-table
 * calls use the controller's text wrapper without a test of their own, so CanNavigate has to hold
 * before them.
 */
#include "textcompare/CTextModesNavigationHost.h"

#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxNavigationWindow.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"

zdxNavigationWindow* CTextModesNavigationHost::Window() const
{
    zdxTextModesHost* frame = m_modes.GetTextModesHost();
    return frame ? frame->GetNavigationWindow() : nullptr;
}

zdxTextLayoutView* CTextModesNavigationHost::Layout() const
{
    zdxTextModesHost* frame = m_modes.GetTextModesHost();
    return frame ? frame->GetLayoutView() : nullptr;
}

bool CTextModesNavigationHost::CanNavigate() const
{
    // The order matters: the wrapper has to exist before it is asked whether it is initialised.
    return m_modes.HasSession() && m_modes.m_pTextWrapper && m_modes.m_pTextWrapper->GetInited();
}

int CTextModesNavigationHost::GetVirtualLineNum(unsigned char slot, int line)
{
    return m_modes.m_pTextWrapper->GetVirtualLineNum(slot, line);
}

int CTextModesNavigationHost::GetAllCount(unsigned char slot)
{
    return m_modes.m_pTextWrapper->GetAllCount(slot);
}

int CTextModesNavigationHost::GetDiff(unsigned char slot, int row)
{
    return m_modes.m_pTextWrapper->GetDiff(slot, row, 0);
}

bool CTextModesNavigationHost::RelationLinesMode() const
{
    // The session is tested first because the host is dereferenced right after.
    return m_modes.HasSession() && m_modes.GetTextModesHost()->Session().relationLines;
}

// Without a window the settings' defaults hold.
bool CTextModesNavigationHost::ShowActiveLineWindow() const
{
    zdxNavigationWindow* window = Window();
    return window && window->ShowActiveLineWindow();
}

bool CTextModesNavigationHost::ScrollableMap() const
{
    zdxNavigationWindow* window = Window();
    // True without a window, unlike ShowActiveLineWindow, which is then false.
    return !window || window->ScrollableMap();
}

bool CTextModesNavigationHost::VerticalScrollSynch() const
{
    zdxNavigationWindow* window = Window();
    return !window || window->VerticalScrollSynch();
}

bool CTextModesNavigationHost::GetAcceptAllDone() const
{
    zdxNavigationWindow* window = Window();
    return window && window->GetAcceptAllDone();
}

void CTextModesNavigationHost::ClearAcceptAllDone()
{
    if (zdxNavigationWindow* window = Window())
        window->ClearAcceptAllDone();
}

void CTextModesNavigationHost::EnableGotoNext(bool enable)
{
    if (zdxNavigationWindow* window = Window())
        window->EnableGotoNext(enable);
}

void CTextModesNavigationHost::EnableGotoPrev(bool enable)
{
    if (zdxNavigationWindow* window = Window())
        window->EnableGotoPrev(enable);
}

int CTextModesNavigationHost::GetBottomLine(int pane)
{
    // Starts at 0, so that is the answer if the controller leaves the line unset.
    int line = 0;
    m_modes.GetBottomLine(pane, line);
    return line;
}

// The active side's bottom line also decides the next / previous availability. The
// navigator's rows are line-table rows already: they are not list rows to map.
void CTextModesNavigationHost::SetBottomLine(int pane, int row, bool active)
{
    m_modes.SetBottomLine(pane, row, 0, 0, active ? 1 : 0, 0);
}

int CTextModesNavigationHost::ListRow(int pane, int row) const
{
    zdxTextLayoutView* layout = Layout();
    // The row comes back unchanged when it is negative or long lines are not wrapped. With
    // wrapping one line can fill several list rows, so the layout has to translate it.
    if (!layout || row < 0 || !m_modes.HasSession() ||
        !m_modes.GetTextModesHost()->Session().wrapLongLines)
        return row;
    return layout->GetWrappedItemByLine(row, pane);
}

void CTextModesNavigationHost::RepaintBottomLines()
{
    if (zdxTextLayoutView* layout = Layout()) {
        // Each bottom part is refreshed and then updated before the next one is handled.
        for (int part : {zdxTextLayoutView::kOuterBottom, zdxTextLayoutView::kMiddleBottom}) {
            layout->RefreshPart(part, false);
            layout->UpdatePart(part);
        }
    }
}

void CTextModesNavigationHost::RepaintPage(int pair)
{
    m_modes.Redraw_list3_page_bounds3Mode(pair, 1);
}

zdxTextPaneList* CTextModesNavigationHost::GetMapList(int pair)
{
    zdxTextLayoutView* layout = Layout();
    if (!layout)
        return nullptr;
    // Pair 2 selects the second map; any other number falls back to the first.
    return layout->GetList(pair == 2 ? zdxTextLayoutView::kMap23 : zdxTextLayoutView::kMap12);
}
