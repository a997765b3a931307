// The layouts of the compare window: text panes with headers, Go tool and link
// strips, side by side or stacked; the binary panes; the folder layout with its bars.
// Each layout is built the first time its kind of mode is shown and kept.
#include "comparewindow/zdMDIChildFrame.h"

#include "ORVThemes/wx/orvButton.h"
#include "ORVThemes/wx/orvCheckBox.h"
#include "ORVThemes/wx/orvPanel.h"
#include "appgui/EntryDropTarget.h"
#include "binaryview/zdxBinaryCompareFrm.h"
#include "comparewindow/detail/PinSize.h"
#include "comparewindow/model/PaneSizing.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxCompareLayoutView.h"
#include "comparewindow/zdxCompareMergeHost.h"
#include "comparewindow/zdxCompareNavigation.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "comparewindow/zdxDropTarget.h"
#include "comparewindow/zdxEditSelection.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "comparewindow/zdxFolderPanes.h"
#include "comparewindow/zdxPaneWebView.h"
#include "comparewindow/zdxSyncBar.h"
#include "comparewindow/zdxTextCompareFrm.h"
#include "folderpane/DirTreeFrame.h"
#include "folderpane/zdxDirAddressBar.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "menus/wx/zdxAuiToolBar.h"
#include "textcompare/CTextModes.h"
#include "textview/CActiveLinePane.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CMapStrip.h"
#include "textview/CRelPane.h"
#include "textview/CScaleDiffMap.h"
#include "textview/CTextPaneGroup.h"
#include "textview/ZDScrollBar.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The strip between two text panes, and the difference maps beside them.
constexpr int kLinkWidth = CRelPane::kWidth;
constexpr int kMapWidth = 28;
constexpr int kRelationalLinkWidth = 30;
constexpr int kBinaryLinkWidth = 12;
// A pane header narrows its path box rather than push the next pane out of the window.
constexpr int kHeaderMinWidth = 60;
// Folder columns, their address bars and the synchronisation bar.
constexpr int kFirstSashId = 16022;
// The Go toolbars and their tool's picture.
constexpr int kGoToolBarId = 10005;
constexpr int kGoPicture = 30046;

} // namespace

zdxDropTarget* zdMDIChildFrame::NewDropTarget(int pane, int type)
{
    return new zdxDropTarget(
        pane, static_cast<TARGET_TYPE>(type),
        [this](int p, TARGET_TYPE kind, const wxString& path) { OnDrop(p, kind, path); });
}

zdxAuiToolBar* zdMDIChildFrame::CreateGoBtn(wxWindow* parent, int padding, int size,
                                            std::function<void()> go)
{
    auto* bar = new zdxAuiToolBar(parent, kGoToolBarId, wxDefaultPosition, wxDefaultSize, 0);
    bar->SetToolBitmapSize(wxSize(16, 16));
    bar->AddPictureTool(kGoId, kGoPicture, _("Start"));
    bar->SetToolProportion(kGoId, 0);
    bar->SetToolBorderPadding(padding);
    bar->Realize();
    if (size >= 1)
        PinSize(bar, wxSize(size, size));
    else
        bar->SetMaxSize(wxSize(-1, 24));
    bar->Bind(
        wxEVT_TOOL, [go = std::move(go)](wxCommandEvent&) { go(); }, kGoId);
    return bar;
}

void zdMDIChildFrame::FocusGoTool(zdxAuiToolBar* bar)
{
    if (!bar)
        return;
    bar->SetFocus();
    if (wxAuiToolBarItem* go = bar->FindTool(kGoId))
        bar->SetHoverItemFocus(go);
}

void zdMDIChildFrame::EnableTextGoTools(bool enable)
{
    for (zdxAuiToolBar* bar : m_goBars)
        if (bar)
            bar->SetToolEnabled(kGoId, enable);
    for (zdxTextCompareFrm* header : m_headers)
        if (header)
            header->EnableGoTool(enable);
}

void zdMDIChildFrame::ShowLayoutOfMode()
{
    const int mode = GetCompareMode();
    if (IsTextMode(mode))
        CreateTextLayout();
    else if (IsBinaryMode(mode))
        CreateBinaryLayout();
    else
        CreateFolderLayout();
    wxPanel* shown = IsTextMode(mode)     ? m_textPanel
                     : IsBinaryMode(mode) ? m_binaryPanel
                                          : m_folderPanel;
    for (wxPanel* panel : {m_textPanel, m_binaryPanel, m_folderPanel}) {
        if (panel)
            panel->Show(panel == shown);
    }
    if (IsTextMode(mode))
        UpdateTMSCompareMode();
    if (IsFolderMode(mode)) {
        MakeFolderSession();
        const bool threeWay = mode == 2;
        FolderBar(3)->Show(threeWay);
        m_folderPanes[2]->Show(threeWay);
        m_folderSashes[1]->Show(threeWay);
        m_syncBar->Show(!threeWay);
        m_syncCheck->SetValue(mode == 7);
        m_syncControls->ShowFor(mode);
    }
    // A mode's layout starts with its panes split.
    m_maximisedPane = 0;
    Layout();
    ApplyPaneLimits();
}

void zdMDIChildFrame::CreateTextController()
{
    m_layoutView = std::make_unique<zdxCompareLayoutView>(*this);
    m_navigation = std::make_unique<zdxCompareNavigation>(*this);
    m_mergeHost = std::make_unique<zdxCompareMergeHost>(*this, *m_layoutView);
    m_modes = std::make_unique<CTextModes>(this, GetCompareMode() == 4 ? 1 : 0);
    m_modes->InitUndoRedo();
    SetTextController(m_modes.get());
    m_group = std::make_unique<CTextPaneGroup>(*m_modes);
    m_group->SetWrappedRows(m_layoutView.get());
    if (m_owner)
        m_group->SetMenuOwner(m_owner->PaneMenuOwner());
    if (!m_editSelection)
        m_editSelection = std::make_unique<zdxEditSelection>(*this);
    m_group->SetSelection(m_editSelection.get());
    m_group->SetRowKeyOwner(this);
    m_group->SetMapKindSwitch([this] { ShowScaledMap(!Session().scaledScroll); });
    ApplyRowMarks();
}

void zdMDIChildFrame::DropTextLayoutViews()
{
    auto drop = [](auto*& window) {
        if (window)
            window->Destroy();
        window = nullptr;
    };
    for (CListCtrlText3Ex*& view : m_views)
        drop(view);
    for (CRelPane*& link : m_links)
        drop(link);
    for (CScaleDiffMap*& map : m_maps)
        drop(map);
    for (CMapStrip*& strip : m_strips)
        drop(strip);
    for (ZDScrollBar*& bar : m_paneBars)
        drop(bar);
    for (CActiveLinePane*& line : m_activeLines)
        drop(line);
    drop(m_activeLineBar);
    for (CZDButtonEx*& button : m_mergeButtons)
        button = nullptr; // gone with their link panes
    for (zdxPaneWebView*& web : m_webViews)
        drop(web);
    m_browserFlags = 0;
    SetTextController(nullptr);
    m_group.reset();
    m_modes.reset();
    m_mergeHost.reset();
    m_navigation.reset();
    m_layoutView.reset();
    for (int pane = 1; pane <= 3; ++pane)
        PaneSession(pane) = stTextPaneSession();
}

void zdMDIChildFrame::CreateTextLayout()
{
    if (!m_modes)
        CreateTextController();
    if (!m_textPanel) {
        // The panel shows where the panes leave room (the stacked layout's strip
        // between them): in the theme's colours, as the Go tools on it.
        m_textPanel = new orvThemes::orvPanel(this, wxID_ANY);
        for (int pane = 1; pane <= 3; ++pane) {
            // Enter acts as Go once the pane took what was entered: a load the user
            // called off (Cancel to an unsaved merge) compares nothing and asks no more.
            auto taken = std::make_shared<bool>(false);
            auto* header = new zdxTextCompareFrm(
                m_textPanel, pane,
                [this, pane, taken](const wxString& path) { *taken = LoadTypedPath(pane, path); },
                HeaderTools(pane));
            header->SetDropTarget(NewDropTarget(pane, TARGET_TEXT_HEADER));
            SetEntryDropTarget(*header->Combo(), NewDropTarget(pane, TARGET_TEXT_COMBO));
            ClearsStoredHistory(*header->Combo(), pane, 0);
            header->Combo()->SetAfterEnterKey([this, pane, taken] {
                if (std::exchange(*taken, false) && PaneHasFile(pane))
                    OnGo();
            });
            header->Combo()->SetTabHandler([this, pane] { SetTextFocus(pane); });
            m_headers[pane - 1] = header;
        }
        // Side by side, Go stands between the headers, as square as a header is high.
        const int size = m_headers[0]->ToolBar()->GetBestSize().y;
        for (zdxAuiToolBar*& bar : m_goBars)
            bar = CreateGoBtn(m_textPanel, 3, size, [this] { OnGo(); });
        m_main->Add(m_textPanel, 1, wxEXPAND);
    }
    for (int pane = 1; pane <= 3; ++pane) {
        if (m_views[pane - 1])
            continue;
        auto* view = new CListCtrlText3Ex(m_textPanel, *m_group, pane);
        view->SetDropTarget(NewDropTarget(pane, TARGET_TEXT_LIST));
        BindPaneEditing(view);
        BindPaneWrapping(view);
        // Bound last, so it runs before the pane makes itself the active pane.
        const auto noteClick = [this, view](wxMouseEvent& event) {
            if (m_modes) {
                if (m_modes->m_nActivePane != view->Pane())
                    m_previousTextPane = m_modes->m_nActivePane;
                NoteChosenTextPane(view->Pane());
            }
            event.Skip();
        };
        view->Bind(wxEVT_LEFT_DOWN, noteClick);
        view->Bind(wxEVT_RIGHT_DOWN, noteClick);
        m_views[pane - 1] = view;
    }
    for (int pair = 1; pair <= 2; ++pair) {
        if (!m_links[pair - 1]) {
            m_links[pair - 1] = new CRelPane(m_textPanel, *m_group, pair);
            BindLinkDrag(m_links[pair - 1]);
        }
        if (!m_maps[pair - 1])
            m_maps[pair - 1] = new CScaleDiffMap(m_textPanel, *m_group, pair);
        if (!m_strips[pair - 1])
            m_strips[pair - 1] = new CMapStrip(m_textPanel, *m_group, pair);
    }
    CreateMergeButtons();
    CreatePaneScrollBars();
    CreateActiveLineWindow();
    ArrangeTextPanes();
    ReadHistory();
    EnableGoButton(EnableGoState());
}

// Side by side: headers (and Go) in one row above the panes and the link strips;
// stacked: each header above its pane, the link strips between them.
void zdMDIChildFrame::NoteChosenTextPane(int pane)
{
    if (pane == m_chosenTextPane)
        return;
    m_chosenTextPane = pane;
    // After the pane's own handling of the click, which switches the controller's pair.
    CallAfter([this] {
        if (m_owner && !IsClosing())
            m_owner->OnTextPaneChosen(this);
    });
}

void zdMDIChildFrame::ArrangeTextPanes()
{
    const bool vertical = GetVerticalMode();
    wxSizer* old = m_textPanel->GetSizer();
    if (old) {
        old->Clear(false);
        m_textPanel->SetSizer(nullptr, true);
    }
    const int linkWidth = Session().relationLines ? kRelationalLinkWidth : kLinkWidth;
    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    auto* panes = new wxBoxSizer(vertical ? wxHORIZONTAL : wxVERTICAL);
    PinSize(m_maps[0], wxSize(kMapWidth, -1));
    PinSize(m_maps[1], wxSize(kMapWidth, -1));
    PinSize(m_strips[0], wxSize(CMapStrip::kWidth, -1));
    PinSize(m_strips[1], wxSize(CMapStrip::kWidth, -1));
    outer->Add(m_maps[0], 0, wxEXPAND);
    outer->Add(m_strips[0], 0, wxEXPAND);
    // Side by side: the headers and the Go tools in one row above the panes and the
    // link strips; stacked: each header before its pane, the link strips between them.
    wxBoxSizer* headers = nullptr;
    if (vertical) {
        headers = new wxBoxSizer(wxHORIZONTAL);
        auto* rows = new wxBoxSizer(wxVERTICAL);
        rows->Add(headers, 0, wxEXPAND);
        rows->Add(panes, 1, wxEXPAND);
        outer->Add(rows, 1, wxEXPAND);
    } else {
        outer->Add(panes, 1, wxEXPAND);
    }
    outer->Add(m_strips[1], 0, wxEXPAND);
    outer->Add(m_maps[1], 0, wxEXPAND);
    for (int pane = 1; pane <= 3; ++pane) {
        zdxTextCompareFrm* header = m_headers[pane - 1];
        header->SetMinSize(wxSize(kHeaderMinWidth, -1));
        header->SetMaxSize(wxDefaultSize);
        header->ShowGoTool(!vertical);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(m_views[pane - 1], 1, wxEXPAND);
        if (m_webViews[pane - 1])
            column->Add(m_webViews[pane - 1], 1, wxEXPAND);
        column->Add(m_paneBars[pane - 1], 0, wxEXPAND);
        if (vertical) {
            headers->Add(header, 1, wxEXPAND);
        } else {
            panes->Add(header, 0, wxEXPAND);
        }
        panes->Add(column, 1, wxEXPAND);
        if (pane == 3)
            break;
        wxWindow* link = m_links[pane - 1];
        PinSize(link, vertical ? wxSize(linkWidth, -1) : wxSize(-1, kLinkWidth));
        panes->Add(link, 0, wxEXPAND);
        if (vertical)
            headers->Add(m_goBars[pane - 1], 0, wxEXPAND);
    }
    if (!vertical) {
        for (zdxAuiToolBar* bar : m_goBars)
            bar->Hide();
    }
    auto* whole = new wxBoxSizer(wxVERTICAL);
    whole->Add(outer, 1, wxEXPAND);
    whole->Add(ActiveLineSizer(), 0, wxEXPAND);
    m_textPanel->SetSizer(whole);
    m_arrangedVertical = vertical;
    EnableTextGoTools(m_goEnabled);
    UpdateTMSCompareMode();
}

// The third pane's windows are shown in 3-way text only.
void zdMDIChildFrame::UpdateTMSCompareMode()
{
    if (!m_textPanel)
        return;
    const bool threeWay = GetCompareMode() == 4;
    m_headers[2]->Show(threeWay);
    // A third pane shown as a web page keeps the page in place of its rows.
    if (m_views[2])
        m_views[2]->Show(threeWay && !IsBrowserView(3));
    if (m_webViews[2])
        m_webViews[2]->Show(threeWay && IsBrowserView(3));
    if (m_paneBars[2])
        m_paneBars[2]->Show(threeWay);
    m_links[1]->Show(threeWay);
    m_goBars[0]->Show(m_arrangedVertical);
    m_goBars[1]->Show(threeWay && m_arrangedVertical);
    ShowDifferenceMaps(threeWay);
    SetSplitButtonIcons();
    m_textPanel->Layout();
}

void zdMDIChildFrame::CreateBinaryLayout()
{
    if (m_binaryPanel)
        return;
    m_binary = std::make_unique<zdxBinaryCompareWindow>(*this, m_owner);
    // Its top row (side by side) and the strip between the panes in the theme's colours.
    m_binaryPanel = new orvThemes::orvPanel(this, wxID_ANY);
    for (int pane = 1; pane <= 2; ++pane)
        m_binaryPanes[pane - 1] = new zdxBinaryCompareFrm(m_binaryPanel, *m_binary, pane);
    TakeBinaryToolBars();
    m_binaryLink = new orvThemes::orvPanel(m_binaryPanel, kLinkPaneIds[0]);
    BindLinkDrag(m_binaryLink);
    m_binaryGoBar =
        CreateGoBtn(m_binaryPanel, 3, m_binaryPanes[0]->GetToolBar()->GetBestSize().y, [this] {
            if (TakeTypedPaths())
                m_binary->Go();
        });
    m_binary->SetPanes(m_binaryPanes[0], m_binaryPanes[1], m_binaryGoBar);
    if (PathHistories* histories = m_owner ? m_owner->Histories() : nullptr)
        m_binary->ReadHistory(*histories);
    ArrangeBinaryPanes();
    m_main->Add(m_binaryPanel, 1, wxEXPAND);
}

void zdMDIChildFrame::TakeBinaryToolBars()
{
    for (zdxBinaryCompareFrm* pane : m_binaryPanes) {
        zdxAuiToolBar* bar = pane->GetToolBar();
        pane->GetSizer()->Detach(bar);
        bar->Reparent(m_binaryPanel);
    }
}

// Side by side: header 1, Go and header 2 in one row above pane 1, the strip and
// pane 2; stacked: header 1, pane 1, the strip, header 2, pane 2, Go on each header.
void zdMDIChildFrame::ArrangeBinaryPanes()
{
    const bool vertical = GetVerticalMode();
    if (wxSizer* old = m_binaryPanel->GetSizer()) {
        old->Clear(false);
        m_binaryPanel->SetSizer(nullptr, true);
    }
    // Sizes pinned by a drag or a maximise belong to the other arrangement.
    for (zdxBinaryCompareFrm* pane : m_binaryPanes) {
        for (wxWindow* window :
             {static_cast<wxWindow*>(pane), static_cast<wxWindow*>(pane->GetToolBar())}) {
            window->SetMinSize(wxDefaultSize);
            window->SetMaxSize(wxDefaultSize);
        }
    }
    zdxAuiToolBar* first = m_binaryPanes[0]->GetToolBar();
    zdxAuiToolBar* second = m_binaryPanes[1]->GetToolBar();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* panes = new wxBoxSizer(vertical ? wxHORIZONTAL : wxVERTICAL);
    PinSize(m_binaryLink, vertical ? wxSize(kBinaryLinkWidth, -1) : wxSize(-1, kBinaryLinkWidth));
    if (vertical) {
        auto* headers = new wxBoxSizer(wxHORIZONTAL);
        headers->Add(first, 1, wxEXPAND);
        headers->Add(m_binaryGoBar, 0, wxEXPAND);
        headers->Add(second, 1, wxEXPAND);
        sizer->Add(headers, 0, wxEXPAND);
        panes->Add(m_binaryPanes[0], 1, wxEXPAND);
        panes->Add(m_binaryLink, 0, wxEXPAND);
        panes->Add(m_binaryPanes[1], 1, wxEXPAND);
    } else {
        panes->Add(first, 0, wxEXPAND);
        panes->Add(m_binaryPanes[0], 1, wxEXPAND);
        panes->Add(m_binaryLink, 0, wxEXPAND);
        panes->Add(second, 0, wxEXPAND);
        panes->Add(m_binaryPanes[1], 1, wxEXPAND);
    }
    sizer->Add(panes, 1, wxEXPAND);
    m_binaryGoBar->Show(vertical);
    for (zdxBinaryCompareFrm* pane : m_binaryPanes)
        pane->ShowGoTool(!vertical, [this] {
            if (TakeTypedPaths())
                m_binary->Go();
        });
    m_binaryPanel->SetSizer(sizer);
    m_binaryArrangedVertical = vertical;
    m_binary->EnableGoButton(true);
    m_binaryPanel->Layout();
}

// The panes go before the session they show.
void zdMDIChildFrame::DropBinaryPanes()
{
    for (zdxBinaryCompareFrm*& pane : m_binaryPanes) {
        delete pane;
        pane = nullptr;
    }
    m_binary.reset();
}

void zdMDIChildFrame::CreateFolderLayout()
{
    if (m_folderPanel)
        return;
    m_folderPanel = new wxPanel(this, wxID_ANY);
    m_folderSides = std::make_unique<zdxFolderPanes>(*this);
    auto* bars = new wxBoxSizer(wxHORIZONTAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    for (int pane = 1; pane <= 3; ++pane) {
        m_folderPanes[pane - 1] =
            new wxPanel(m_folderPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                        wxBORDER_SUNKEN | wxTAB_TRAVERSAL, "SashWindow");
        m_folderPanes[pane - 1]->SetSizer(new wxBoxSizer(wxVERTICAL));
        m_folderPanes[pane - 1]->SetId(kFirstSashId + 2 * (pane - 1));
        m_folderSides->MakeSide(pane, m_folderPanel, m_folderPanes[pane - 1]);
        zdxDirAddressBar* bar = m_folderSides->Bar(pane);
        m_addressBars[pane - 1] = m_folderSides->Box(pane);
        bars->Add(bar, 1, wxEXPAND);
        columns->Add(m_folderPanes[pane - 1], 1, wxEXPAND);
        if (pane < 3)
            columns->Add(NewFolderSash(pane), 0, wxEXPAND);
        if (pane == 1) {
            // Themed like the other Go tools, and as wide as its label needs.
            m_folderGo = new orvThemes::orvButton(m_folderPanel, kGoId, _("Go"), wxDefaultPosition,
                                                  wxDefaultSize, wxBU_EXACTFIT);
            m_folderGo->SetMinSize(wxSize(m_folderGo->GetTextExtent(_("Go")).x + 24, -1));
            m_folderGo->SetToolTip(_("Start"));
            m_folderGo->Disable();
            m_folderGo->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnGo(); });
            bars->Add(m_folderGo, 0);
        }
    }
    // Themed, so the labels take the theme's text colour on its background.
    m_syncBar = new orvThemes::orvPanel(m_folderPanel, wxID_ANY);
    m_syncCheck = new orvThemes::orvCheckBox(m_syncBar, wxID_ANY, _(" Sync Folders"));
    m_syncCheck->Bind(wxEVT_CHECKBOX,
                      [this](wxCommandEvent& event) { SwitchSynchronisation(event.IsChecked()); });
    auto* syncSizer = new wxBoxSizer(wxHORIZONTAL);
    syncSizer->Add(m_syncCheck, 0, wxALL, 2);
    m_syncControls = std::make_unique<zdxSyncBar>(*this, m_syncBar, syncSizer);
    m_syncBar->SetSizer(syncSizer);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(bars, 0, wxEXPAND);
    sizer->Add(columns, 1, wxEXPAND);
    sizer->Add(m_syncBar, 0, wxEXPAND);
    m_folderPanel->SetSizer(sizer);
    m_main->Add(m_folderPanel, 1, wxEXPAND);
    ReadFolderHistory();
}

void zdMDIChildFrame::MakeFolderSession()
{
    const int mode = GetCompareMode();
    if (m_folder && m_folder->Mode() == mode)
        return;
    const bool replaced = m_folder != nullptr;
    DropFolderSession();
    m_folder = std::make_unique<zdxFolderCompareWindow>(*this, mode);
    m_folder->SetOnCompleted([this] {
        if (m_owner)
            m_owner->WriteToOutput(GetDiffInfoString(true, 0));
    });
    for (int side = 1; side <= (mode == 2 ? 3 : 2); ++side) {
        DirTreeFrame* pane = m_folderSides->GetDirFrm(side);
        pane->AttachView(m_folder->MakeView(side, pane), mode);
        m_folderPanes[side - 1]->Layout();
        // The titles show before the first comparison lays the columns out for its rows.
        if (CZDTreeCtrlEx* view = m_folder->View(side))
            view->ShowColumnTitles();
    }
    for (int side = 1; side <= (mode == 2 ? 3 : 2); ++side) {
        const wxString& path = m_settings.panes[side - 1].path;
        // A mode switch keeps only the paths that name folders.
        if (m_settings.panes[side - 1].hasObject && !path.empty())
            m_folder->LoadSide(side, path, true);
        FolderBar(side)->SetButtonsStatus(!m_folder->GetSidePath(side).empty());
    }
    // The other mode's result went with its session.
    if (replaced)
        ShowStatusNote();
}

void zdMDIChildFrame::DropFolderSession()
{
    // Its workers end before the views they answer to go.
    EndFolderWork();
    for (int side = 1; side <= 3 && m_folder; ++side) {
        if (CZDTreeCtrlEx* view = m_folder->View(side))
            view->Destroy();
    }
    m_folder.reset();
}

bool zdMDIChildFrame::GetVerticalMode() const
{
    const int mode = GetCompareMode();
    if (mode == 4)
        return m_settings.verticalText3 != 0;
    if (mode == 3)
        return m_settings.verticalText != 0;
    if (IsBinaryMode(mode))
        return m_settings.verticalBinary != 0;
    return true;
}

void zdMDIChildFrame::ViewVertical(bool vertical)
{
    const int mode = GetCompareMode();
    if (mode == 4)
        m_settings.verticalText3 = vertical ? 1 : 0;
    else if (mode == 3)
        m_settings.verticalText = vertical ? 1 : 0;
    else if (IsBinaryMode(mode))
        m_settings.verticalBinary = vertical ? 1 : 0;
    if (IsTextMode(mode) && m_textPanel && m_arrangedVertical != vertical) {
        ArrangeTextPanes();
        ApplyPaneLimits();
        m_maximisedPane = 0;
    }
    if (IsBinaryMode(mode) && m_binaryPanel && m_binaryArrangedVertical != vertical) {
        ArrangeBinaryPanes();
        m_maximisedPane = 0;
    }
}

// The limits and a maximised pane's share are parts of the window's size of the moment.
void zdMDIChildFrame::FitPanesToSize()
{
    if (m_maximisedPane != 0)
        MaximizeFrame(m_maximisedPane, false);
    else
        ApplyPaneLimits();
}

// Every pane may shrink to 1 % (5 % in 3-way text) and grow to 90 % of the client area
// along the split; across it the panes fill the window.
void zdMDIChildFrame::ApplyPaneLimits()
{
    if (!IsTextMode(GetCompareMode()) || !m_textPanel)
        return;
    const wxSize client = GetClientSize();
    const stPaneLimits limits =
        PaneLimits(client.x, client.y, MinimumPanePercent(GetCompareMode()));
    const bool sideBySide = GetVerticalMode();
    for (CListCtrlText3Ex* view : m_views) {
        if (!view)
            continue;
        view->SetMinSize(wxSize(limits.minWidth, limits.minHeight));
        view->SetMaxSize(sideBySide ? wxSize(limits.maxWidth, wxDefaultCoord)
                                    : wxSize(wxDefaultCoord, limits.maxHeight));
    }
    // A header keeps its height; side by side it narrows and widens with its pane.
    for (zdxTextCompareFrm* header : m_headers) {
        header->SetMinSize(wxSize(std::max(kHeaderMinWidth, limits.minWidth), -1));
        header->SetMaxSize(sideBySide ? wxSize(limits.maxWidth, -1) : wxDefaultSize);
    }
    m_textPanel->Layout();
}

void zdMDIChildFrame::MaximizeFrame(int pane, bool restore)
{
    const int mode = GetCompareMode();
    m_maximisedPane = restore ? 0 : pane;
    Freeze();
    if (IsTextMode(mode))
        MaximizeTextFrame(pane, restore);
    else if (IsBinaryMode(mode))
        MaximizeBinaryFrame(pane, restore);
    else
        MaximizeFolderFrame(pane, restore);
    Layout();
    Thaw();
}

void zdMDIChildFrame::MaximizeTextFrame(int pane, bool restore)
{
    // Evened out, the panes share the whole width again: three shares of 30 % would leave
    // a tenth of the window empty beside them.
    if (restore) {
        ApplyPaneLimits();
        return;
    }
    // The panes share what the shown difference maps leave.
    wxSize client = GetClientSize();
    for (wxWindow* map : {static_cast<wxWindow*>(m_maps[0]), static_cast<wxWindow*>(m_maps[1]),
                          static_cast<wxWindow*>(m_strips[0]), static_cast<wxWindow*>(m_strips[1])})
        client.x -= map->IsShown() ? map->GetSize().x : 0;
    const bool vertical = GetVerticalMode();
    const int headerHeight = m_headers[0]->GetSize().y;
    const stMaximizeSizes sizes =
        TextMaximizeSizes(pane, restore, GetCompareMode() == 4, vertical, Session().relationLines,
                          client.x, client.y, headerHeight);
    for (size_t i = 0; i < sizes.panes.size(); ++i) {
        const wxSize size = vertical ? wxSize(sizes.panes[i], -1) : wxSize(-1, sizes.panes[i]);
        PinSize(m_views[i], size);
        // The Go tools between the headers are as wide as a header is high.
        if (vertical)
            PinSize(m_headers[i], wxSize(sizes.headers[i], -1));
    }
    m_textPanel->Layout();
}

void zdMDIChildFrame::MaximizeBinaryFrame(int pane, bool restore)
{
    const wxSize client = GetClientSize();
    const bool vertical = GetVerticalMode();
    const int headerHeight = m_binaryPanes[pane == 2 ? 1 : 0]->GetToolBar()->GetSize().y;
    const stMaximizeSizes sizes =
        BinaryMaximizeSizes(pane, restore, vertical, client.x, client.y, headerHeight);
    for (size_t i = 0; i < sizes.panes.size(); ++i) {
        PinSize(m_binaryPanes[i],
                vertical ? wxSize(sizes.panes[i], -1) : wxSize(-1, sizes.panes[i]));
        if (vertical)
            PinSize(m_binaryPanes[i]->GetToolBar(), wxSize(sizes.headers[i], -1));
    }
    m_binaryPanel->Layout();
}

void zdMDIChildFrame::MaximizeFolderFrame(int pane, bool restore)
{
    const stMaximizeSizes sizes = FolderMaximizeSizes(pane, restore, GetCompareMode() == 2,
                                                      GetClientSize().x, FolderBar(1)->GetSize().y);
    for (size_t i = 0; i < sizes.panes.size(); ++i) {
        PinSize(m_folderPanes[i], wxSize(sizes.panes[i], -1));
        PinSize(FolderBar(i + 1), wxSize(sizes.headers[i], -1));
    }
    m_folderPanel->Layout();
}
