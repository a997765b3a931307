// The folder panel's pane sizing: maximising one pane or restoring an even split,
// sash drags, and the address-bar row kept over the panes below it.
#include "newsessions/foldermode/foldermodemainpanel.h"

#include "ORVThemes/wx/orvSashLayoutWindow.h"
#include "newsessions/PanelSizing.h"
#include "newsessions/addressbar.h"
#include "newsessions/gobutton.h"
#include "services/CompareModes.h"

#include <wx/wupdlock.h>

#include <algorithm>
#include <vector>

using PanelSizing::PinSize;

namespace {

// A width set with the height left free.
void PinWidth(wxWindow& window, int width)
{
    PinSize(window, wxSize(width, -1));
}

// The sash's own default size is set along with its pinned size, so the two agree.
void PinSash(wxSashLayoutWindow& sash, int width)
{
    PinWidth(sash, width);
    sash.SetDefaultSize(wxSize(width, -1));
}

} // namespace

// The old flag value becomes the restore argument: starting from false, the first call sets the
// flag and gives the pane its 0.7 share, and the next passes true and evens the split.
void foldermodemainpanel::MaximizeFrame1()
{
    const bool restore = m_pane1Maximized;
    m_pane1Maximized = !m_pane1Maximized;
    MaximizeFrame(1, restore);
}

void foldermodemainpanel::MaximizeFrame2()
{
    const bool restore = m_pane2Maximized;
    m_pane2Maximized = !m_pane2Maximized;
    MaximizeFrame(2, restore);
}

void foldermodemainpanel::MaximizeFrame3()
{
    const bool restore = m_pane3Maximized;
    m_pane3Maximized = !m_pane3Maximized;
    MaximizeFrame(3, restore);
}

bool foldermodemainpanel::IsPaneMaximized(int pane) const
{
    return pane == 1   ? m_pane1Maximized
           : pane == 2 ? m_pane2Maximized
                       : pane == 3 && m_pane3Maximized;
}

// Shares out the client width by fixed factors. In 2-way with a width of 1004, 1000 remain for the
// sashes: maximising pane 1 gives 700 and 300, restoring gives 500 each. In 3-way with 1008 it is
// 700, 150 and 150, or 300 each. A pane number outside the current form is ignored, so 3 does
// nothing in 2-way.
void foldermodemainpanel::MaximizeFrame(int pane, bool restore)
{
    wxWindowUpdateLocker frozen(this);
    const int mode = CompareMode();
    if (mode != ZDX_MODE_FOLDER && mode != ZDX_MODE_FOLDER_3WAY)
        return;
    const bool three = mode == ZDX_MODE_FOLDER_3WAY;
    const int panes = three ? 3 : 2;
    if (pane < 1 || pane > panes)
        return;
    wxWindow* const sashes[] = {m_sash1, m_sash2, m_sash3};
    addressbar* const bars[] = {m_pathBar1, m_pathBar2, m_pathBar3};
    const double big = restore ? (three ? 0.3 : 0.5) : 0.7;
    const double other = restore ? (three ? 0.3 : 0.5) : (three ? 0.15 : 0.3);
    const int width = GetClientSize().x;
    const int barHeight = bars[pane - 1] ? bars[pane - 1]->GetSize().y : 0;
    const int sashTotal = width - (three ? 8 : 4);
    // Takes off one bar height for each Go button in the row, counting a button as square: at
    // width 1004 and height 24 the two bars share 980.
    const int barTotal = width - (three ? 2 : 1) * barHeight;
    for (int at = 0; at < panes; ++at) {
        const double factor = at == pane - 1 ? big : other;
        if (sashes[at])
            PinWidth(*sashes[at], static_cast<int>(sashTotal * factor));
        if (bars[at])
            PinSize(*bars[at], wxSize(static_cast<int>(barTotal * factor), barHeight));
    }
    Layout();
    for (int at = 0; at < panes; ++at) {
        if (sashes[at]) {
            sashes[at]->Refresh();
            sashes[at]->Update();
        }
        if (bars[at]) {
            bars[at]->Layout();
            bars[at]->Refresh();
            bars[at]->Update();
        }
    }
}

// Pane 3 keeps its width and pane 2 takes up the change. With a panel of 1000 and pane 3 at 200, a
// drag to 500 leaves pane 2 with 300, and a drag to 900 is held at 800. The inner max keeps the
// upper bound from falling below 0, which std::clamp requires.
void foldermodemainpanel::OnSashlayoutwindowFrame1SashDragged(wxSashEvent& event)
{
    if (event.GetDragStatus() == wxSASH_STATUS_OUT_OF_RANGE)
        return;
    const int panel = GetSize().x;
    const int third = IsThreeWay() && m_sash3 ? m_sash3->GetSize().x : 0;
    // The panes share the panel exactly: any gap or overlap the sizer would spread
    // over all panes, moving the edge away from where it was dropped.
    const int width = std::clamp(event.GetDragRect().width, 0, std::max(panel - third, 0));
    PinSash(*m_sash1, width);
    PinSash(*m_sash2, panel - width - third);
    if (IsThreeWay() && m_sash3)
        PinSash(*m_sash3, third);
    Repaint();
}

void foldermodemainpanel::OnSashlayoutwindowFrame2SashDragged(wxSashEvent& event)
{
    if (event.GetDragStatus() == wxSASH_STATUS_OUT_OF_RANGE)
        return;
    const int panel = GetSize().x;
    const int first = m_sash1->GetSize().x;
    const int rest = std::max(panel - first, 0);
    // In 2-way pane 2's edge is the panel's: pane 2 keeps filling the panel, as a gap
    // would be shared out and widen pane 1 too.
    const int width =
        IsThreeWay() && m_sash3 ? std::clamp(event.GetDragRect().width, 0, rest) : rest;
    PinSash(*m_sash2, width);
    // Pane 1 is pinned at the width it already has, so the layout gives the whole change to pane
    // 3.
    PinSash(*m_sash1, first);
    if (IsThreeWay() && m_sash3)
        PinSash(*m_sash3, panel - width - first);
    Repaint();
}

// Centres Go button 1 on pane 1's right edge and ends bar 1 at the button's left side: a sash 400
// wide and a button of 24 put both at 388.
void foldermodemainpanel::OnSizeSashFrame1(wxSizeEvent& event)
{
    if (m_sash1 && m_goBtn1 && m_pathBar1) {
        const int right = m_sash1->GetSize().x;
        const int half = m_goBtn1->GetSize().x / 2;
        m_goBtn1->Move(right - half, m_goBtn1->GetPosition().y);
        PinSize(*m_pathBar1, wxSize(right - half, m_pathBar1->GetSize().y));
        m_pathBar1->Layout();
    }
    // Lets the sash window's own size handling run after this one.
    event.Skip();
}

// Bar 2 starts half a button inside pane 2. With the sash at 400, 300 wide, and a button of 24, it
// starts at 412 and is 282 wide in 3-way or 278 in 2-way.
void foldermodemainpanel::OnSizeSashFrame2(wxSizeEvent& event)
{
    if (m_sash2 && m_goBtn2 && m_pathBar2) {
        const int width = m_sash2->GetSize().x;
        const int left = m_sash2->GetPosition().x;
        const int half = m_goBtn2->GetSize().x / 2;
        const int quarter = m_goBtn2->GetSize().x / 4;
        m_pathBar2->Move(left + half, m_pathBar2->GetPosition().y);
        PinWidth(*m_pathBar2, IsThreeWay() ? width - half - quarter : width - 10 - half);
        m_pathBar2->Layout();
    }
    event.Skip();
}

void foldermodemainpanel::OnSizeSashFrame3(wxSizeEvent& event)
{
    if (IsThreeWay() && m_sash3 && m_goBtn2 && m_pathBar2 && m_pathBar3) {
        const int width = m_sash3->GetSize().x;
        const int left = m_sash3->GetPosition().x;
        const int half = m_goBtn2->GetSize().x / 2;
        m_goBtn2->Move(left - half, m_goBtn2->GetPosition().y);
        // Replaces the width OnSizeSashFrame2 gave bar 2, so whichever handler ran last decides
        // it. m_sash2 needs no test, as it is made before sash 3.
        PinWidth(*m_pathBar2, m_sash2->GetSize().x - 10 - half);
        m_pathBar3->Move(left + half, m_pathBar3->GetPosition().y);
        PinWidth(*m_pathBar3, width - half);
        m_pathBar2->Layout();
        m_pathBar3->Layout();
    }
    event.Skip();
}
