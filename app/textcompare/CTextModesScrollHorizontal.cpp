// Horizontal scrolling: a pane's bar or the shared bar moves, and the other bars
// follow it in proportion to their ranges.
#include "textcompare/CTextModes.h"

#include "textcompare/PaneLayout.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"

using View = zdxTextLayoutView;

namespace {

// Whether a scroll may be passed on to the other bars; shared by every compare
// window. A mirrored scroll finds it cleared and does not mirror further.
// User-interface thread only.
bool g_mirrorAllowed = true;

int RangeOf(const PaneLayout::ScrollBarState& bar)
{
    return bar.maximum - bar.minimum;
}

} // namespace

// Kinds 0 to 3 are slots, so 1 and 2 share pane 2's bar. A result of 0 means that there is no bar
// for the kind.
int CTextModes::get_scroll3Mode(int kind)
{
    switch (kind) {
    case 0:
        return View::kBar1;
    case 1:
    case 2:
        return View::kBar2;
    case 3:
        return View::kBar3;
    case 5:
        return View::kSharedBar;
    default:
        return 0;
    }
}

void CTextModes::GetScrollOffset(int kind, int& columns, int& pixels, int useThumb, int* tabs,
                                 int* extra)
{
    zdxTextLayoutView* view = LayoutView();
    // The shared bar, kind 5, is excluded here. When no bar is found, the output values stay as
    // the caller set them.
    const int bar = kind >= 0 && kind <= 3 ? get_scroll3Mode(kind) : 0;
    if (view && bar && view->HasPart(bar))
        view->GetScrollOffset(bar, columns, pixels, useThumb, tabs, extra);
}

// Moves one bar, passes the movement on and repaints what depends on it. Returns 0 when the bar or
// the scroll code leads to no move, otherwise 1. With direct set, position is used as it stands
// instead of being worked out from the code.
int CTextModes::OnHScroll(int code, int position, int bar, bool direct)
{
    zdxTextLayoutView* view = LayoutView();
    if (!view || bar < View::kBar1 || bar > View::kSharedBar || !view->HasPart(bar))
        return 0;
    const PaneLayout::ScrollBarState state = view->GetScrollInfo(bar);
    if (direct) {
        view->SetScrollPosNew(bar, position, true);
    } else {
        const std::optional<int> target = PaneLayout::HScrollTarget(code, state, position);
        if (!target)
            return 0;
        view->SetScrollPosNew(bar, *target, false);
        view->SetScrollPosNew(bar, *target, true);
    }
    // The bar keeps its position inside its range.
    const int moved = view->GetScrollInfo(bar).position;
    // The last position is shared by all bars, so both tests are needed: a bar resting at 40 is
    // skipped only if 40 was also the last position recorded.
    if (moved == state.position && state.position == m_nLastHScrollPos)
        return 1;
    m_nLastHScrollPos = moved;

    const stTextViewSettings settings = view->GetViewSettings();
    // While the panes scroll together, a mirrored move must not make the follower's pane the
    // active one.
    if (g_mirrorAllowed || !settings.hSync) {
        if (bar == View::kBar1)
            m_nActivePane = 1;
        else if (bar == View::kBar3 && m_b3Way)
            m_nActivePane = 3;
    }
    if (bar == View::kBar1)
        if (zdxTextPaneList* list = ViewList(View::kPane1))
            list->Repaint(false);
    if (g_mirrorAllowed)
        MirrorHScroll(bar, moved);
    else
        g_mirrorAllowed = true;

    // The other bars have already followed by now; an end-of-scroll code only skips the repainting
    // below.
    if (code == PaneLayout::kHScrollEnd)
        return 1;
    if (bar != View::kSharedBar) {
        if (zdxTextPaneList* list = ViewList(bar - View::kBar1 + 1))
            list->Repaint(false);
        return 1;
    }
    if (settings.bottomLines) {
        view->RefreshPart(View::kOuterBottom, false);
        view->RefreshPart(View::kMiddleBottom, false);
    }
    const bool pair2 = m_b3Way && m_nActivePair == 2;
    if ((pair2 ? m_bMap23 : m_bMap12) && !m_pFrame->Session().scaledScroll)
        view->RefreshPart(pair2 ? View::kMap23 : View::kMap12, false);
    return 1;
}

// Uses the view unchecked, relying on OnHScroll having tested it.
void CTextModes::MirrorHScroll(int bar, int position)
{
    zdxTextLayoutView* view = LayoutView();
    const stTextViewSettings settings = view->GetViewSettings();
    const int movedRange = RangeOf(view->GetScrollInfo(bar));
    auto follow = [&](int other) {
        if (other == bar || !view->HasPart(other))
            return;
        const int target =
            PaneLayout::MirroredPosition(position, RangeOf(view->GetScrollInfo(other)), movedRange);
        // Cleared so that the nested call does not mirror back and recurse without end. It is set
        // again afterwards because the nested call can return early, before it restores the flag
        // itself.
        g_mirrorAllowed = false;
        OnHScroll(PaneLayout::kHScrollEventThumbTrack, target, other, true);
        g_mirrorAllowed = true;
    };
    const int lastPaneBar = m_b3Way ? View::kBar3 : View::kBar2;
    if (bar != View::kSharedBar) {
        if (settings.hSync)
            for (int other = View::kBar1; other <= lastPaneBar; ++other)
                follow(other);
        // The shared bar follows a pane even when the panes do not scroll together.
        if (settings.sharedBar)
            follow(View::kSharedBar);
        return;
    }
    // With wrapped lines the shared bar moves no pane.
    if (!settings.sharedBar || LongLinesWrapped())
        return;
    // Without common scrolling, the shared bar drives just the active pane.
    for (int pane = 1; pane <= (m_b3Way ? 3 : 2); ++pane)
        if (settings.hSync || m_nActivePane == pane)
            follow(View::kBar1 + pane - 1);
}
