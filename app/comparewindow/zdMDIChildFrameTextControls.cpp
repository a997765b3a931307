// The controls the text layout hosts beside its panes: the merge buttons inside the
// link panes, a horizontal scroll bar under each pane, and the active-line window
// under them (two one-row panes over a bar of their own); the session's marks
// options for the panes' rows.
#include "comparewindow/zdMDIChildFrame.h"

#include "Config/zdConfig.h"
#include "comparewindow/model/SettingFlag.h"
#include "textcompare/CTextModes.h"
#include "textview/CActiveLinePane.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CMapStrip.h"
#include "textview/CRelPane.h"
#include "textview/CScaleDiffMap.h"
#include "textview/CTextPaneGroup.h"
#include "textview/CZDButtonEx.h"
#include "textview/ZDScrollBar.h"
#include "textview/model/MergeButtonRules.h"

#include <wx/sizer.h>

#include <algorithm>

namespace {

// Creates the controls around the text panes, ties them to m_group and later brings them in line
// with the settings. The creating functions fill empty slots only, so a repeated call adds no
// second control, but they dereference m_group and so need it to exist. ActiveLineSizer and
// ShowDifferenceMaps in turn expect their controls to have been made. ApplyDisplayOptions passes a
// settings change on: visibility first, then button icons, row marks and the kind of map, and the
// panel's layout last.
constexpr int kFirstPaneBarId = 1410;
// The pane bars take 1410 to 1412, so this is the next free id.
constexpr int kActiveLineBarId = 1413;

} // namespace

void zdMDIChildFrame::CreateMergeButtons()
{
    for (int id = textview::kMergeButtonFirstId; id <= textview::kMergeButtonLastId; ++id) {
        const int index = id - textview::kMergeButtonFirstId;
        if (m_mergeButtons[index])
            continue;
        // The pair number counts from 1, so a button of pair 2 gets m_links[1].
        CRelPane* link = m_links[textview::MergeButtonPair(id) - 1];
        m_mergeButtons[index] =
            new CZDButtonEx(link, *m_group, id, GetCompareMode(), 13 + index, 1);
    }
}

void zdMDIChildFrame::CreatePaneScrollBars()
{
    for (int pane = 1; pane <= 3; ++pane) {
        if (m_paneBars[pane - 1])
            continue;
        auto* bar = new ZDScrollBar(m_textPanel, kFirstPaneBarId + pane - 1);
        // The link goes both ways: the bar learns its group and pane, and the group learns which
        // bar serves that pane.
        bar->SetSessionAndFrame(m_group.get(), pane);
        m_group->SetScrollBar(pane, bar);
        m_paneBars[pane - 1] = bar;
    }
}

CZDButtonEx* zdMDIChildFrame::MergeButton(int id) const
{
    // Checked before the subtraction, so a foreign id gives null and not an index outside the
    // array. A known id also gives null until its button is created.
    const bool known = id >= textview::kMergeButtonFirstId && id <= textview::kMergeButtonLastId;
    return known ? m_mergeButtons[id - textview::kMergeButtonFirstId] : nullptr;
}

void zdMDIChildFrame::CreateActiveLineWindow()
{
    // The three controls are made together, so the first one stands for all of them.
    if (m_activeLines[0])
        return;
    m_activeLines[0] = new CActiveLinePane(m_textPanel, *m_group, true);
    m_activeLines[1] = new CActiveLinePane(m_textPanel, *m_group, false);
    m_activeLineBar = new ZDScrollBar(m_textPanel, kActiveLineBarId);
    // Number 4 follows panes 1 to 3 in the group; PaneScrollBar answers to the same number.
    m_activeLineBar->SetSessionAndFrame(m_group.get(), 4);
    m_group->SetScrollBar(4, m_activeLineBar);
}

wxSizer* zdMDIChildFrame::ActiveLineSizer()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (wxWindow* window :
         {static_cast<wxWindow*>(m_activeLines[0]), static_cast<wxWindow*>(m_activeLines[1]),
          static_cast<wxWindow*>(m_activeLineBar)}) {
        // Proportion 0 keeps each control at its own height while wxEXPAND gives it the full
        // width.
        sizer->Add(window, 0, wxEXPAND);
        window->Show(zdConfig::Instance()->m_showActiveLineWindow);
    }
    return sizer;
}

void zdMDIChildFrame::RepaintBottomLines()
{
    if (m_group)
        m_group->RefreshCompanions();
}

ZDScrollBar* zdMDIChildFrame::PaneScrollBar(int pane) const
{
    // Tested first because 4 lies outside m_paneBars, which holds the bars of panes 1 to 3.
    if (pane == 4)
        return m_activeLineBar;
    return pane >= 1 && pane <= 3 ? m_paneBars[pane - 1] : nullptr;
}

void zdMDIChildFrame::SetSplitButtonIcons()
{
    textview::MergeButtonSession session;
    session.compareMode = GetCompareMode();
    session.buttonsOnSplitter = zdConfig::Instance()->m_mergeButtonsOnSplitter;
    session.lineModeMerge = Session().lineModeMerge;
    session.threeWay = session.compareMode == 4;
    const bool stacked = !GetVerticalMode();
    for (CZDButtonEx* button : m_mergeButtons) {
        if (!button)
            continue;
        const int id = button->GetId();
        button->SetIconNew(textview::MergeButtonIcon(id, session.lineModeMerge, stacked));
        button->Show(textview::MergeButtonShown(id, session));
    }
    // The link panes place their buttons after the loop above has settled which of them are shown.
    for (CRelPane* link : m_links)
        if (link)
            link->PlaceMergeButtons();
}

void zdMDIChildFrame::ShowDifferenceMaps(bool threeWay)
{
    const bool scaled = Session().scaledScroll;
    for (int pair = 1; pair <= 2; ++pair) {
        // Each pair in use shows either its map or its strip, never both. With two panes and
        // scaledScroll on, only m_maps[0] is visible; pair 2 hides both.
        const bool shown = pair == 1 || threeWay;
        m_maps[pair - 1]->Show(shown && scaled);
        m_strips[pair - 1]->Show(shown && !scaled);
    }
}

void zdMDIChildFrame::ApplyRowMarks()
{
    if (!m_group)
        return;
    textview::RowOptions& options = m_group->Options();
    options.showTabsAndSpaces = m_settings.showTabsAndSpaces != 0;
    options.showLineTerminators = m_settings.showLineTerminators != 0;
    const zdConfig& settings = *zdConfig::Instance();
    options.showMarkers = settings.m_indicateDifferencesInDiffView;
    options.activeFramesOnly = settings.m_highlightActiveFrames;
    // The line tables measure the widest line with the tab width the panes draw.
    options.tabWidth = std::max(1, m_settings.tabStop);
    // The clamped value goes to the drawing and the measuring alike, so a tabStop of 0 counts as 1
    // in both.
    SetTabWidth(options.tabWidth);
    for (CListCtrlText3Ex* view : m_views)
        if (view)
            view->Refresh(false);
}

void zdMDIChildFrame::ApplyDisplayOptions()
{
    if (!m_textPanel)
        return;
    const bool activeLines = zdConfig::Instance()->m_showActiveLineWindow;
    for (wxWindow* window :
         {static_cast<wxWindow*>(m_activeLines[0]), static_cast<wxWindow*>(m_activeLines[1]),
          static_cast<wxWindow*>(m_activeLineBar)})
        if (window)
            window->Show(activeLines);
    SetSplitButtonIcons();
    ApplyRowMarks();
    ApplyMapSetting();
    // Showing or hiding a window does not move its neighbours, so the layout is run once all
    // changes are made.
    m_textPanel->Layout();
}

void zdMDIChildFrame::ApplyMapSetting()
{
    // The session's own choice stands until the setting itself changes.
    const bool scrollable = SettingFlag("ScrollableMap", true);
    if (scrollable == m_scrollableMapSetting)
        return;
    m_scrollableMapSetting = scrollable;
    // The two flags are opposites: a scrollable map is one that is not scaled. ShowScaledMap keeps
    // the same relation.
    Session().scaledScroll = !scrollable;
    if (m_modes)
        m_modes->UpdateControls(m_modes->m_bMap12 != 0, m_modes->m_bMap23 != 0, false, false,
                                false);
}
