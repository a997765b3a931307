/*
 * Adds auto-hiding to the toolkit's pane manager: a pane flagged for it leaves the docks, is
 * listed as a tab on its side's bar and slides out in a floating panel. Update is the centre of
 * it: it rebuilds the bars, lets the toolkit lay out with the auto-hidden panes parked, then shows
 * or hides the panels according to the state kept per pane name in autoHide_. Other methods change
 * flags or that state and then call Update. Wherever the toolkit may lay out by itself, the event
 * handlers park the panes around its code.
 */
#include "aui/zdAuiManager.h"

#include "aui/zdAuiPaneState.h"
#include "aui/zdAuiPerspective.h"

#include <wx/modalhook.h>
#include <wx/textentry.h>

#include <algorithm>
#include <vector>

// This table is searched before the toolkit's, so a handler listed here has to call the toolkit's
// own method where that work is still wanted.
wxBEGIN_EVENT_TABLE(zdAuiManager, wxAuiManager) EVT_AUI_PANE_BUTTON(zdAuiManager::OnPaneButton)
    EVT_AUI_RENDER(zdAuiManager::OnRender) EVT_SIZE(zdAuiManager::OnSize)
        EVT_LEFT_UP(zdAuiManager::OnLeftUp) EVT_MOTION(zdAuiManager::OnMotion)
            EVT_MOUSE_CAPTURE_LOST(zdAuiManager::OnCaptureLost) wxEND_EVENT_TABLE()

                namespace
{

    const int sides[] = {wxAUI_DOCK_LEFT, wxAUI_DOCK_TOP, wxAUI_DOCK_RIGHT, wxAUI_DOCK_BOTTOM};

    wxString BarPaneName(int direction)
    {
        switch (direction) {
        case wxAUI_DOCK_LEFT:
            return "AUI Left Auto Hide Panel";
        case wxAUI_DOCK_TOP:
            return "AUI Top Auto Hide Panel";
        case wxAUI_DOCK_RIGHT:
            return "AUI Right Auto Hide Panel";
        default:
            return "AUI Bottom Auto Hide Panel";
        }
    }

    bool IsSide(int direction)
    {
        // The toolkit numbers top 1, right 2, bottom 3 and left 4, so this is false for no
        // direction (0) and for the centre (5).
        return direction >= wxAUI_DOCK_TOP && direction <= wxAUI_DOCK_LEFT;
    }

} // namespace

// Auto-hidden panes that are open are hidden from the toolkit's layout while it
// runs; their own hidden bit keeps saying whether the pane is closed. Held by
// name, as the toolkit may remove a pane meanwhile.
class zdAuiManager::ParkedPanes
{
public:
    explicit ParkedPanes(zdAuiManager& manager) : manager_(manager)
    {
        wxAuiPaneInfoArray& panes = manager.GetAllPanes();
        for (size_t i = 0; i < panes.GetCount(); ++i) {
            wxAuiPaneInfo& pane = panes.Item(i);
            // Closed panes carry the hidden bit already and are not recorded, so they stay closed
            // afterwards. For the same reason a scope nested in another records nothing and leaves
            // the unparking to the outer one.
            if (zdAui::IsAutoHide(pane) && pane.IsShown()) {
                pane.state |= wxAuiPaneInfo::optionHidden;
                names_.push_back(pane.name);
            }
        }
    }
    ~ParkedPanes()
    {
        for (const wxString& name : names_) {
            wxAuiPaneInfo& pane = manager_.GetPane(name);
            if (pane.IsOk())
                pane.state &= ~wxAuiPaneInfo::optionHidden;
        }
        // The toolkit hides the window of every pane it sees hidden.
        manager_.ShowSlidOutWindows();
        // A layout inside the scope builds the caption parts anew without the custom buttons, so
        // they are put back here.
        manager_.LayOutCustomButtons();
    }
    ParkedPanes(const ParkedPanes&) = delete;
    ParkedPanes& operator=(const ParkedPanes&) = delete;

private:
    zdAuiManager& manager_;
    std::vector<wxString> names_;
};

// Whether a modal dialog is shown: no pane slides out over it meanwhile.
class zdAuiManager::ModalDialogs : public wxModalDialogHook
{
public:
    ModalDialogs() { Register(); }
    ~ModalDialogs() override { Unregister(); }
    ModalDialogs(const ModalDialogs&) = delete;
    ModalDialogs& operator=(const ModalDialogs&) = delete;

    bool Shown() const { return open_ > 0; }

protected:
    int Enter(wxDialog*) override
    {
        // A count and not a flag, because dialogs open on top of one another: after two are
        // entered and one is left, one is still shown. Returning wxID_NONE lets the dialog run as
        // usual.
        ++open_;
        return wxID_NONE;
    }
    void Exit(wxDialog*) override
    {
        if (open_ > 0)
            --open_;
    }

private:
    int open_ = 0;
};

zdAuiManager::zdAuiManager(wxWindow* managedWindow, unsigned int flags)
    : wxAuiManager(managedWindow, flags), modalDialogs_(std::make_unique<ModalDialogs>())
{
}

zdAuiManager::~zdAuiManager()
{
    // After UnInit this finds the panel pointers null and the bar references empty, and so does
    // nothing.
    DestroyAutoHideWindows();
}

void zdAuiManager::UnInit()
{
    DestroyAutoHideWindows();
    wxAuiManager::UnInit();
}

// Panels go first and give their windows back to the frame, so that no pane window is destroyed
// along with its panel. ReleaseAutoHidePanel only looks entries up and never adds or removes one,
// which keeps the loop over autoHide_ valid.
void zdAuiManager::DestroyAutoHideWindows()
{
    for (auto& [name, state] : autoHide_) {
        wxAuiPaneInfo& pane = GetPane(name);
        if (state.panel && pane.IsOk())
            ReleaseAutoHidePanel(pane);
    }
    for (wxWeakRef<wxAutoHideBar>& bar : bars_)
        if (bar) {
            DetachPane(bar);
            bar->Destroy();
        }
}

void zdAuiManager::Update()
{
    // The bars have to be panes before the layout runs, or they would get no place in it.
    UpdateAutoHideBars();
    {
        // The inner block ends the parking before the panels are brought up to date; until then an
        // auto-hidden pane still has its hidden bit set.
        ParkedPanes parked(*this);
        wxAuiManager::Update();
        // A bar is a fixed pane, as long as it asks to be: it learns its dock's
        // length from the first layout.
        if (FitAutoHideBarLengths())
            wxAuiManager::Update();
    }
    // Comes last, as the panels are placed against the bars' final positions.
    UpdateAutoHidePanels();
}

namespace {

wxAuiPaneInfo WithFreeName(wxAuiManager& manager, const wxAuiPaneInfo& pane)
{
    wxAuiPaneInfo free = pane;
    // An empty name makes the toolkit generate one. Names have to be unique here, because the
    // slide-out state and the panels are found by them.
    if (!free.name.empty() && manager.GetPane(free.name).IsOk())
        free.name.clear();
    return free;
}

} // namespace

bool zdAuiManager::AddPane(wxWindow* window, const wxAuiPaneInfo& pane)
{
    return wxAuiManager::AddPane(window, WithFreeName(*this, pane));
}

bool zdAuiManager::AddPane(wxWindow* window, const wxAuiPaneInfo& pane, const wxPoint& dropPos)
{
    return wxAuiManager::AddPane(window, WithFreeName(*this, pane), dropPos);
}

wxString zdAuiManager::SavePaneInfo(const wxAuiPaneInfo& pane) const
{
    return zdAui::SavePaneEntry(pane, GetAutoHideSize(pane.name));
}

void zdAuiManager::LoadPaneInfo(const wxString& entry, wxAuiPaneInfo& pane)
{
    wxSize size = GetAutoHideSize(pane.name);
    zdAui::LoadPaneEntry(entry, pane, size);
    KeepShowableAutoHideSize(pane.name, size);
}

// A stored slid-out size that no panel can show keeps the one the pane was given.
void zdAuiManager::KeepShowableAutoHideSize(const wxString& name, wxSize stored)
{
    const wxSize given = GetAutoHideSize(name);
    // Width and height are judged separately: with 250 by 180 given and 0 by 300 stored, the
    // result is 250 by 300.
    if (stored.x <= 0)
        stored.x = given.x;
    if (stored.y <= 0)
        stored.y = given.y;
    SetAutoHideSize(name, stored);
}

// Writes the header, then an entry for each pane and each dock, all ended by a bar character.
// LoadPerspective tells the two kinds of entry apart by their content and not by their position.
wxString zdAuiManager::SavePerspective() const
{
    wxString result;
    result.reserve(500);
    result = wxString(zdAui::perspectiveHeader) + "|";
    for (size_t i = 0; i < m_panes.GetCount(); ++i)
        result += SavePaneInfo(m_panes.Item(i)) + "|";
    for (size_t i = 0; i < m_docks.GetCount(); ++i)
        result += zdAui::SaveDockEntry(m_docks.Item(i)) + "|";
    return result;
}

bool zdAuiManager::LoadPerspective(const wxString& perspective, bool update)
{
    wxString rest = perspective;
    wxString header = zdAui::TakeEscapedToken(rest, '|');
    // Tested before anything is changed, so text with another header leaves the present layout as
    // it was.
    if (header.Trim(true).Trim(false) != zdAui::perspectiveHeader)
        return false;

    for (size_t i = 0; i < m_panes.GetCount(); ++i) {
        wxAuiPaneInfo& pane = m_panes.Item(i);
        if (pane.IsDockable())
            pane.SetFlag(wxAuiPaneInfo::optionFloating, false);
        // Every pane starts out hidden, and one that the text does not mention stays so.
        pane.SetFlag(wxAuiPaneInfo::optionHidden, true);
        // A panel the pane leaves would keep its window on screen.
        ReleaseAutoHidePanel(pane);
    }
    m_docks.Clear();
    m_hasMaximized = false;

    for (;;) {
        wxString entry = zdAui::TakeEscapedToken(rest, '|');
        entry.Trim(true);
        // The text ends in a separator, so the token after the last entry is empty and ends the
        // loop; an empty entry further up would end it as well.
        if (entry.empty())
            break;
        if (zdAui::IsDockEntry(entry)) {
            m_docks.Add(zdAui::LoadDockEntry(entry));
            continue;
        }
        wxAuiPaneInfo loaded;
        wxSize autoHideSize = wxDefaultSize;
        zdAui::LoadPaneEntry(entry, loaded, autoHideSize);
        if (loaded.IsMaximized())
            m_hasMaximized = true;
        wxAuiPaneInfo& pane = GetPane(loaded.name);
        // An entry for a pane that is not managed now is passed over.
        if (!pane.IsOk())
            continue;
        // The assignment below replaces the whole pane, so what belongs to the running program is
        // first copied over from the live one.
        loaded.caption = pane.caption;
        loaded.icon = pane.icon;
        loaded.window = pane.window;
        loaded.frame = pane.frame;
        // A toolbar whose orientation rejects the stored sides keeps its own.
        if (!loaded.IsValid())
            continue;
        pane = loaded;
        KeepShowableAutoHideSize(pane.name, autoHideSize);
    }
    // Without update the new state is stored but not laid out until the caller runs Update.
    if (update)
        Update();
    return true;
}

void zdAuiManager::SetAutoHideSize(const wxString& name, const wxSize& size)
{
    autoHide_[name].size = size;
}

wxSize zdAuiManager::GetAutoHideSize(const wxString& name) const
{
    const auto found = autoHide_.find(name);
    return found == autoHide_.end() ? wxDefaultSize : found->second.size;
}

void zdAuiManager::ShowAutoHidePane(wxWindow* window)
{
    const wxAuiPaneInfo& pane = GetPane(window);
    if (pane.IsOk())
        ShowAutoHidePane(pane.name);
}

void zdAuiManager::ShowAutoHidePane(const wxString& name)
{
    const wxAuiPaneInfo& pane = GetPane(name);
    if (!pane.IsOk() || !zdAui::IsAutoHide(pane))
        return;
    SetAutoHideShown(name, true);
    AutoHideState& state = autoHide_[name];
    // A pane opened by the program, and not by the pointer, stays out until the pointer has been
    // over it once; otherwise the next timer tick would slide it back in. When a modal dialog kept
    // it from showing, there is nothing to wait for.
    state.awaitsPointer = state.shown;
    // A bar's timer may be stopped, and without a running one the pane would not be looked at
    // again.
    for (int side : sides)
        if (wxAutoHideBar* bar = BarOf(side))
            bar->ResetTimer();
    Update();
}

bool zdAuiManager::IsAutoHideShown(const wxString& name) const
{
    const auto found = autoHide_.find(name);
    return found != autoHide_.end() && found->second.shown;
}

void zdAuiManager::SetAutoHideShown(const wxString& name, bool shown)
{
    AutoHideState& state = autoHide_[name];
    // While a modal dialog is open a pane that is out may stay out, but one that is in stays in.
    // Hiding is possible at any time.
    state.shown = shown && (state.shown || !modalDialogs_->Shown());
    if (!state.shown)
        state.awaitsPointer = false;
}

bool zdAuiManager::KeepsAutoHideOut(const wxString& name, bool pointerOver)
{
    AutoHideState& state = autoHide_[name];
    // The first visit of the pointer ends the wait, so from then on leaving the pane lets it slide
    // back.
    if (pointerOver)
        state.awaitsPointer = false;
    return pointerOver || state.awaitsPointer || AutoHidePanelTypedInto(name);
}

// A name being edited in the pane, after a menu chosen beside it, or a filter being typed:
// the pane is in use wherever the pointer is.
bool zdAuiManager::AutoHidePanelTypedInto(const wxString& name) const
{
    wxWindow* focus = wxWindow::FindFocus();
    // Without a panel this is false, since the focused window has a top-level parent that cannot
    // equal null.
    return focus && dynamic_cast<wxTextEntry*>(focus) &&
           wxGetTopLevelParent(focus) == GetAutoHidePanel(name);
}

bool zdAuiManager::AutoHidePanelContains(const wxString& name, const wxPoint& screenPoint) const
{
    const wxAutoHidePanel* panel = GetAutoHidePanel(name);
    return panel && wxRect(panel->GetScreenPosition(), panel->GetSize()).Contains(screenPoint);
}

void zdAuiManager::DockAutoHidePane(const wxString& name, bool close)
{
    wxAuiPaneInfo& pane = GetPane(name);
    if (!pane.IsOk())
        return;
    // The size has to be read while the pane still counts as shown; ReleaseAutoHidePanel below
    // clears that state and moves the window out of the panel.
    if (pane.window)
        KeepSlidOutSize(pane);
    // Cleared before Update, which would otherwise list the pane on its bar again.
    pane.state &= ~zdAui::optionAutoHide;
    ReleaseAutoHidePanel(pane);
    if (close)
        ClosePane(pane);
    Update();
}

// A pane docked from its bar docks at least as deep as it was out, or as it slides out
// when it is not out now, rather than at the size the toolkit guessed for its window
// before it was ever shown.
void zdAuiManager::KeepSlidOutSize(wxAuiPaneInfo& pane)
{
    const wxSize shown =
        IsAutoHideShown(pane.name) ? pane.window->GetSize() : GetAutoHideSize(pane.name);
    const bool across =
        pane.dock_direction == wxAUI_DOCK_TOP || pane.dock_direction == wxAUI_DOCK_BOTTOM;
    // Depth is measured away from the side and length along it, so the two swap between top or
    // bottom and left or right. A left pane with a best size of 200 by -1 that is out at 320 by
    // 600 docks at 320 by 600; one with a best width of 400 keeps the 400.
    int& depth = across ? pane.best_size.y : pane.best_size.x;
    int& length = across ? pane.best_size.x : pane.best_size.y;
    depth = std::max(depth, across ? shown.y : shown.x);
    if (length <= 0)
        length = across ? shown.x : shown.y;
}

wxAutoHideBar* zdAuiManager::GetAutoHideBar(int direction) const
{
    // BarOf indexes an array without a check, so a direction from outside is tested here first.
    return IsSide(direction) ? BarOf(direction).get() : nullptr;
}

wxAutoHidePanel* zdAuiManager::GetAutoHidePanel(const wxString& name) const
{
    const auto found = autoHide_.find(name);
    return found == autoHide_.end() ? nullptr : found->second.panel.get();
}

// A button with a handler here goes to that handler and not to the toolkit; a null handler gives
// it back. The handler is not owned and has to outlive its registration.
void zdAuiManager::SetPaneButtonHandler(int buttonId, wxEvtHandler* handler)
{
    if (handler)
        m_buttonHandlers[buttonId] = handler;
    else
        m_buttonHandlers.erase(buttonId);
}

wxWeakRef<wxAutoHideBar>& zdAuiManager::BarOf(int direction)
{
    // Maps top (1) to slot 0 and left (4) to slot 3; the direction has to be one of the four
    // sides.
    return bars_[direction - wxAUI_DOCK_TOP];
}

const wxWeakRef<wxAutoHideBar>& zdAuiManager::BarOf(int direction) const
{
    return bars_[direction - wxAUI_DOCK_TOP];
}

void zdAuiManager::UpdateAutoHideBars()
{
    std::map<int, wxArrayString> names;
    for (size_t i = 0; i < m_panes.GetCount(); ++i) {
        const wxAuiPaneInfo& pane = m_panes.Item(i);
        // Closed panes are listed too, because their hidden bit is not looked at.
        if (zdAui::IsAutoHide(pane) && IsSide(pane.dock_direction))
            names[pane.dock_direction].Add(pane.name);
    }
    // Indexing the map yields an empty list for a side without auto-hidden panes, and that makes
    // UpdateAutoHideBar remove the side's bar.
    for (int side : sides)
        UpdateAutoHideBar(side, names[side]);
}

void zdAuiManager::UpdateAutoHideBar(int direction, const wxArrayString& names)
{
    wxWeakRef<wxAutoHideBar>& bar = BarOf(direction);
    if (names.empty()) {
        if (bar) {
            // Detached first, so that the manager keeps no pane whose window is gone.
            DetachPane(bar);
            bar->Destroy();
        }
        return;
    }
    if (!bar) {
        bar = new wxAutoHideBar(m_frame, this, direction);
        wxAuiPaneInfo pane;
        pane.Name(BarPaneName(direction))
            .Direction(direction)
            .Layer(9)
            .Row(0)
            .Position(0)
            .Fixed()
            .CaptionVisible(false)
            .CloseButton(false)
            .Movable(false)
            .Floatable(false)
            .PaneBorder(false);
        zdAui::NoDrop(pane);
        AddPane(bar, pane);
    }
    bar->SetPaneNames(names);
    bar->Refresh();
    wxAuiPaneInfo& pane = GetPane(bar);
    // A perspective that did not know the bar hid it.
    pane.Show();
    const bool vertical = direction == wxAUI_DOCK_LEFT || direction == wxAUI_DOCK_RIGHT;
    // Read after SetPaneNames, which has just fitted the thickness to the captions.
    const wxSize size = bar->GetSize();
    // The length along the side is the dock's, learnt at layout.
    if (vertical)
        pane.best_size.x = size.x;
    else
        pane.best_size.y = size.y;
}

void zdAuiManager::UpdateAutoHidePanels()
{
    for (size_t i = 0; i < m_panes.GetCount(); ++i) {
        wxAuiPaneInfo& pane = m_panes.Item(i);
        if (!zdAui::IsAutoHide(pane) || !pane.window)
            continue;
        // Creates the state at first sight, with the pane not shown, so a pane that has just been
        // pinned starts out slid in.
        AutoHideState& state = autoHide_[pane.name];
        if (state.shown) {
            ShowAutoHidePanel(pane, state);
            continue;
        }
        // The panel is only hidden and keeps the pane's window, ready for the next time it slides
        // out.
        if (state.panel)
            state.panel->Hide();
        pane.window->Hide();
    }
}

void zdAuiManager::ShowAutoHidePanel(wxAuiPaneInfo& pane, AutoHideState& state)
{
    if (!state.panel)
        state.panel = new wxAutoHidePanel(m_frame, this, pane);
    wxAutoHidePanel* panel = state.panel;
    const wxRect rect = AutoHidePanelRect(pane);
    // The rectangle is in the frame's client coordinates, while the panel is a top-level window
    // and is placed on the screen.
    panel->SetSize(wxRect(m_frame->ClientToScreen(rect.GetPosition()), rect.GetSize()),
                   wxSIZE_AUTO);
    // A modal dialog stays above a panel that was out before it opened.
    const bool raise = !modalDialogs_->Shown();
    if (raise)
        panel->Raise();
    pane.window->Show();
    panel->Show();
    panel->Layout();
    panel->Refresh();
    if (raise)
        panel->Raise();
}

wxRect zdAuiManager::AutoHidePanelRect(const wxAuiPaneInfo& pane) const
{
    auto rectOf = [this](int side) {
        const wxAutoHideBar* bar = BarOf(side);
        // A missing bar counts as an empty rectangle, so its width takes nothing off the room for
        // the others.
        return bar ? wxRect(bar->GetPosition(), bar->GetSize()) : wxRect();
    };
    const wxRect left = rectOf(wxAUI_DOCK_LEFT);
    const wxRect right = rectOf(wxAUI_DOCK_RIGHT);
    const wxRect top = rectOf(wxAUI_DOCK_TOP);
    const wxRect bottom = rectOf(wxAUI_DOCK_BOTTOM);
    // A size kept from a run whose pane needed less room gives way to the pane's minimum.
    const int border = GetArtProvider()->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
    wxSize size = GetAutoHideSize(pane.name);
    // The minimum is the window's, and the panel adds a border on both sides: with a minimum of
    // 200 and a border of 1, a kept width of 150 becomes 202.
    if (pane.min_size.x > 0)
        size.x = std::max(size.x, pane.min_size.x + 2 * border);
    if (pane.min_size.y > 0)
        size.y = std::max(size.y, pane.min_size.y + 2 * border);
    // A left or right panel starts at the inner edge of its bar and is as long as the bar; top and
    // bottom panels fill the width between the side bars. In a frame 1000 wide with bars of 23 on
    // the left and 22 on the right, a top panel starts at 23 and is 955 wide.
    const int width = m_frame->GetClientSize().x;
    switch (pane.dock_direction) {
    case wxAUI_DOCK_LEFT:
        return wxRect(left.width, left.y, size.x, left.height);
    case wxAUI_DOCK_TOP:
        return wxRect(left.width, top.y + top.height, width - left.width - right.width, size.y);
    case wxAUI_DOCK_RIGHT:
        return wxRect(right.x - size.x, right.y, size.x, right.height);
    case wxAUI_DOCK_BOTTOM:
        return wxRect(left.width, bottom.y - size.y, width - left.width - right.width, size.y);
    default:
        return wxRect();
    }
}

void zdAuiManager::ReleaseAutoHidePanel(wxAuiPaneInfo& pane)
{
    const auto found = autoHide_.find(pane.name);
    if (found == autoHide_.end())
        return;
    AutoHideState& state = found->second;
    // The state is reset even when no panel exists, so a pane that is docked or reloaded does not
    // count as slid out.
    state.shown = false;
    state.awaitsPointer = false;
    wxAutoHidePanel* panel = state.panel;
    if (!panel)
        return;
    panel->Hide();
    panel->SetSize(wxSize(1, 1));
    // Has to come before Destroy, which takes the panel's children with it. The pointer is cleared
    // in between, so nothing reaches a panel that is about to go.
    panel->ReleasePaneWindow(m_frame);
    state.panel = nullptr;
    panel->Destroy();
}

bool zdAuiManager::FitAutoHideBarLengths()
{
    bool changed = false;
    for (int side : sides) {
        wxAutoHideBar* bar = BarOf(side);
        if (!bar)
            continue;
        wxAuiPaneInfo& pane = GetPane(bar);
        for (size_t i = 0; i < m_docks.GetCount(); ++i) {
            const wxAuiDockInfo& dock = m_docks.Item(i);
            // The bar sits in one of its side's docks, and that dock is recognised by holding this
            // very pane object.
            if (dock.dock_direction != side || dock.panes.Index(&pane) == wxNOT_FOUND)
                continue;
            int& length = dock.IsHorizontal() ? pane.best_size.x : pane.best_size.y;
            const int docked = dock.IsHorizontal() ? dock.rect.width : dock.rect.height;
            // A dock without a length has not been laid out yet and is ignored. On a side 700 long
            // a bar of unknown length gets 700 and the result is true, which asks the caller for
            // another layout; the next call finds 700 and returns false, which ends the cycle.
            if (docked > 0 && length != docked) {
                length = docked;
                changed = true;
            }
        }
    }
    return changed;
}

// Gives each caption that asks for a custom button one such part. Parts that survived since the
// last call are moved to their present place, and captions without one get a new part.
void zdAuiManager::LayOutCustomButtons()
{
    std::vector<const wxAuiPaneInfo*> placed;
    for (size_t i = 0; i < m_uiParts.GetCount(); ++i) {
        wxAuiDockUIPart& part = m_uiParts.Item(i);
        if (part.type != wxAuiDockUIPart::typePaneButton || part.button != zdAui::buttonCustomId)
            continue;
        part.rect = CustomButtonRect(*part.pane);
        part.sizer_item->SetDimension(part.rect.GetPosition(), part.rect.GetSize());
        placed.push_back(part.pane);
    }
    // With no custom part left, the toolkit has rebuilt its list and nothing points at the old
    // sizer items any more, so they can be freed. While one remains, the items have to stay.
    if (placed.empty())
        customButtonItems_.clear();
    // The count is taken beforehand because the loop appends to the list it walks.
    const size_t count = m_uiParts.GetCount();
    for (size_t i = 0; i < count; ++i) {
        const wxAuiDockUIPart& caption = m_uiParts.Item(i);
        if (caption.type != wxAuiDockUIPart::typeCaption || !caption.pane ||
            !caption.pane->HasFlag(wxAuiPaneInfo::buttonCustom1) ||
            std::find(placed.begin(), placed.end(), caption.pane) != placed.end())
            continue;
        wxAuiDockUIPart button;
        button.type = wxAuiDockUIPart::typePaneButton;
        button.orientation = caption.orientation;
        button.dock = caption.dock;
        button.pane = caption.pane;
        button.button = zdAui::buttonCustomId;
        button.cont_sizer = nullptr;
        button.rect = CustomButtonRect(*caption.pane);
        // The toolkit's frame layout reads every part's rectangle from its sizer item.
        customButtonItems_.push_back(
            std::make_unique<wxSizerItem>(button.rect.width, button.rect.height, 0, 0, 0));
        customButtonItems_.back()->SetDimension(button.rect.GetPosition(), button.rect.GetSize());
        button.sizer_item = customButtonItems_.back().get();
        m_uiParts.Add(button);
        // The part was added after the layout, so its area has to be painted again for the button
        // to appear.
        m_frame->RefreshRect(button.rect);
    }
}

wxRect zdAuiManager::CustomButtonRect(const wxAuiPaneInfo& pane) const
{
    const int size = m_art->GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE);
    wxRect caption;
    int left = -1;
    for (size_t i = 0; i < m_uiParts.GetCount(); ++i) {
        const wxAuiDockUIPart& part = m_uiParts.Item(i);
        if (part.pane != &pane)
            continue;
        if (part.type == wxAuiDockUIPart::typeCaption)
            caption = part.rect;
        else if (part.type == wxAuiDockUIPart::typePaneButton &&
                 part.button != zdAui::buttonCustomId && (left < 0 || part.rect.x < left))
            left = part.rect.x;
    }
    if (caption.IsEmpty())
        return wxRect();
    // Left of the toolkit's buttons, which sit at the caption's right end.
    const int right = left >= 0 ? left : caption.GetRight() + 1;
    return wxRect(right - size, caption.y, size, caption.height);
}

void zdAuiManager::ShowSlidOutWindows()
{
    for (auto& [name, state] : autoHide_) {
        const wxAuiPaneInfo& pane = GetPane(name);
        // All of these have to hold: before UpdateAutoHidePanels has shown the panel, the window
        // may still belong to the frame and would appear there.
        if (state.shown && state.panel && state.panel->IsShown() && pane.IsOk() && pane.window)
            pane.window->Show();
    }
}

void zdAuiManager::TuckAutoHidePaneIfAway(const wxString& name)
{
    // Runs a turn of the loop after the panel lost the focus, so the state is looked at afresh. A
    // pane that still awaits the pointer is tucked in as well, since that flag is not asked here.
    if (!IsAutoHideShown(name) || AutoHidePanelContains(name, wxGetMousePosition()))
        return;
    if (AutoHidePanelTypedInto(name))
        return;
    SetAutoHideShown(name, false);
    Update();
}

bool zdAuiManager::AutoHidePaneInDocks() const
{
    for (size_t i = 0; i < m_uiParts.GetCount(); ++i) {
        const wxAuiDockUIPart& part = m_uiParts.Item(i);
        // Looks at the parts of the last layout: parked panes have none there, so a hit means that
        // a layout ran without parking.
        if (part.type == wxAuiDockUIPart::typePane && part.pane && zdAui::IsAutoHide(*part.pane))
            return true;
    }
    return false;
}

bool zdAuiManager::ProcessDockResult(wxAuiPaneInfo& target, const wxAuiPaneInfo& newPos)
{
    // No drop while the pointer is over a pane that refuses drops (the auto-hide bars).
    if (m_frame) {
        const wxPoint pointer = m_frame->ScreenToClient(wxGetMousePosition());
        for (size_t i = 0; i < m_panes.GetCount(); ++i) {
            const wxAuiPaneInfo& pane = m_panes.Item(i);
            // False rejects the position, so the dragged pane gets no dock there.
            if (zdAui::IsNoDrop(pane) && pane.IsShown() && pane.rect.Contains(pointer))
                return false;
        }
    }
    return wxAuiManager::ProcessDockResult(target, newPos);
}

void zdAuiManager::OnPaneButton(wxAuiManagerEvent& event)
{
    wxAuiPaneInfo* pane = event.GetPane();
    if (pane && event.GetButton() == wxAUI_BUTTON_PIN) {
        // The pin turns a docked pane into a tab: it is flagged, marked as slid in, and Update
        // takes it out of the docks and lists it on the bar.
        zdAui::AutoHide(*pane);
        SetAutoHideShown(pane->name, false);
        Update();
        return;
    }
    const auto handler = m_buttonHandlers.find(event.GetButton());
    if (handler != m_buttonHandlers.end()) {
        handler->second->ProcessEvent(event);
        return;
    }
    // The toolkit's handler may lay out on its own, for instance when it closes a pane, and must
    // not find auto-hidden panes among the docked ones.
    ParkedPanes parked(*this);
    wxAuiManager::OnPaneButton(event);
}

void zdAuiManager::OnRender(wxAuiManagerEvent& event)
{
    wxAuiManager::OnRender(event);
    // Toolkit paths (a floating pane docked by dragging) lay out without this
    // class; the next turn of the loop parks auto-hidden panes again.
    if (AutoHidePaneInDocks())
        CallAfter([this] { Update(); });
}

void zdAuiManager::OnSize(wxSizeEvent& event)
{
    wxAuiManager::OnSize(event);
    // A frame of another size changes the length of its sides, and the bars have to follow with a
    // full update. When the lengths still fit, the custom buttons alone need placing after the
    // toolkit's layout.
    if (FitAutoHideBarLengths())
        Update();
    else
        LayOutCustomButtons();
}

void zdAuiManager::OnLeftUp(wxMouseEvent& event)
{
    // Read before the toolkit's handler runs, because that one resets the action.
    const bool floatedByDrag = m_action == actionDragFloatingPane;
    {
        ParkedPanes parked(*this);
        wxAuiManager::OnLeftUp(event);
    }
    if (floatedByDrag)
        ShowFloatingPanesSolid();
    // A sash or caption drag that ended outside the window, or a resize step that
    // found nothing to resize, can leave the capture with the window.
    ReleaseLeftCapture();
}

void zdAuiManager::OnMotion(wxMouseEvent& event)
{
    // A live resize lays out at every step.
    ParkedPanes parked(*this);
    wxAuiManager::OnMotion(event);
}

void zdAuiManager::OnCaptureLost(wxMouseCaptureLostEvent& event)
{
    wxAuiManager::OnCaptureLost(event);
    // Without the capture the release of the button may never arrive, so the drag is given up;
    // otherwise later motion would go on with it.
    m_action = actionNone;
}

// The toolkit makes a pane that a drag floats see-through, and solid again only once
// its frame reports the end of a move in small steps, which a quick drag never gives
// it: the pane would stay dimmed.
void zdAuiManager::ShowFloatingPanesSolid()
{
    // Without this flag the toolkit does not dim a dragged pane, and there is nothing to undo.
    if (!(GetFlags() & wxAUI_MGR_TRANSPARENT_DRAG))
        return;
    for (size_t i = 0; i < m_panes.GetCount(); ++i) {
        wxAuiPaneInfo& pane = m_panes.Item(i);
        if (pane.IsFloating() && pane.frame)
            pane.frame->SetTransparent(wxIMAGE_ALPHA_OPAQUE);
    }
}

void zdAuiManager::ReleaseLeftCapture()
{
    // Releasing a capture that the window does not hold is an error in the toolkit, hence the
    // test. The action is reset in either case, so no drag outlives the button.
    if (m_frame && m_frame->HasCapture())
        m_frame->ReleaseMouse();
    m_action = actionNone;
}
