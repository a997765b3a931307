// The docking manager of a frame or window, over the toolkit's. Callers change
// pane records (found by their fixed names, captions apart) and call Update, which
// applies them: the toolkit lays out the docks, and panes carrying
// zdAui::optionAutoHide take no room there but are listed as tabs on the
// auto-hide bar of their side, from which they slide out into a panel.
//
// The toolkit's Update, SavePerspective and LoadPerspective are not virtual: call
// them through this class. The perspective keeps each auto-hidden pane's panel
// size ("autow", "autoh") and escapes backslashes in names and captions.
#pragma once

#include "aui/wxAutoHideBar.h"
#include "aui/wxAutoHidePanel.h"

#include <wx/aui/framemanager.h>
#include <wx/weakref.h>

#include <map>
#include <memory>
#include <vector>

class zdAuiManager : public wxAuiManager
{
public:
    explicit zdAuiManager(wxWindow* managedWindow = nullptr,
                          unsigned int flags = wxAUI_MGR_DEFAULT);
    ~zdAuiManager() override;

    void Update();
    // The auto-hide bars and panels call back into this manager while they exist: they
    // go first, then the toolkit lets the managed window go.
    void UnInit();

    using wxAuiManager::AddPane;
    // A name another pane has already is not an error: the new pane gets a made-up one.
    bool AddPane(wxWindow* window, const wxAuiPaneInfo& pane);
    bool AddPane(wxWindow* window, const wxAuiPaneInfo& pane, const wxPoint& dropPos);

    wxString SavePaneInfo(const wxAuiPaneInfo& pane) const;
    // Applies an entry as SavePaneInfo writes it to pane and to the auto-hide size
    // kept under the name the entry leaves pane with.
    void LoadPaneInfo(const wxString& entry, wxAuiPaneInfo& pane);
    wxString SavePerspective() const;
    // False, changing nothing, unless the header is "layout2". Panes the text does
    // not name end hidden. A pane keeps its current caption: the text's is the
    // language of the run that saved it. Slid-out panes are tucked back.
    bool LoadPerspective(const wxString& perspective, bool update = true);

    // The width (left and right bars) or height (top and bottom) of a pane's
    // slide-out panel; -1, -1 until set.
    void SetAutoHideSize(const wxString& name, const wxSize& size);
    wxSize GetAutoHideSize(const wxString& name) const;

    // Slides an auto-hidden pane out; its bar's timer slides it back once the
    // pointer has come to it and gone elsewhere. Nothing for a pane that is not
    // auto-hidden.
    void ShowAutoHidePane(wxWindow* window);
    void ShowAutoHidePane(const wxString& name);
    // Whether an auto-hidden pane is slid out; setting it takes effect at Update. While
    // a modal dialog is shown no pane slides out, and one out before stays below it.
    bool IsAutoHideShown(const wxString& name) const;
    void SetAutoHideShown(const wxString& name, bool shown);
    bool AutoHidePanelContains(const wxString& name, const wxPoint& screenPoint) const;
    // Whether a text box of the pane's slid-out panel has the keyboard focus.
    bool AutoHidePanelTypedInto(const wxString& name) const;
    // Whether a tick of the bar leaves a slid-out pane out, given whether the pointer is
    // over its panel or tab: it is, or the program slid the pane out and the pointer has
    // not come to it since.
    bool KeepsAutoHideOut(const wxString& name, bool pointerOver);
    // What the slid-out panel's pin (close false) and close buttons do: the pane
    // docks again, at least as deep as it was out (or slides out), closed as well for the
    // close button.
    void DockAutoHidePane(const wxString& name, bool close);
    // What the panel's loss of the focus does: the pane slides back unless the
    // pointer is over its panel.
    void TuckAutoHidePaneIfAway(const wxString& name);
    // The bar of a side (wxAUI_DOCK_LEFT ...), null while the side has no
    // auto-hidden pane; the panel of a pane, null before it first slid out.
    wxAutoHideBar* GetAutoHideBar(int direction) const;
    wxAutoHidePanel* GetAutoHidePanel(const wxString& name) const;

    // The handler that answers a click on caption button id (zdAui::buttonCustomId);
    // it receives the wxEVT_AUI_PANE_BUTTON event. Not owned; null removes it.
    void SetPaneButtonHandler(int buttonId, wxEvtHandler* handler);

protected:
    bool ProcessDockResult(wxAuiPaneInfo& target, const wxAuiPaneInfo& newPos) override;

    void OnPaneButton(wxAuiManagerEvent& event);
    void OnRender(wxAuiManagerEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

private:
    struct AutoHideState
    {
        wxSize size = wxDefaultSize;
        bool shown = false;
        // Slid out by the program, the pointer not yet over it: a preview shown for a
        // row clicked in a list stays out to be read while the pointer stays there.
        bool awaitsPointer = false;
        wxWeakRef<wxAutoHidePanel> panel;
    };
    class ParkedPanes;
    class ModalDialogs;

    void ReleaseLeftCapture();
    void ShowFloatingPanesSolid();
    void KeepShowableAutoHideSize(const wxString& name, wxSize stored);
    void KeepSlidOutSize(wxAuiPaneInfo& pane);
    void UpdateAutoHideBars();
    void UpdateAutoHideBar(int direction, const wxArrayString& names);
    void UpdateAutoHidePanels();
    void ShowAutoHidePanel(wxAuiPaneInfo& pane, AutoHideState& state);
    wxRect AutoHidePanelRect(const wxAuiPaneInfo& pane) const;
    void ReleaseAutoHidePanel(wxAuiPaneInfo& pane);
    void DestroyAutoHideWindows();
    bool FitAutoHideBarLengths();
    // The toolkit lays out no custom caption button: its parts are added after
    // each layout, at the right end of their pane's caption.
    void LayOutCustomButtons();
    wxRect CustomButtonRect(const wxAuiPaneInfo& pane) const;
    void ShowSlidOutWindows();
    bool AutoHidePaneInDocks() const;
    wxWeakRef<wxAutoHideBar>& BarOf(int direction);
    const wxWeakRef<wxAutoHideBar>& BarOf(int direction) const;

    std::map<wxString, AutoHideState> autoHide_;
    wxWeakRef<wxAutoHideBar> bars_[4];
    std::map<int, wxEvtHandler*> m_buttonHandlers;
    std::vector<std::unique_ptr<wxSizerItem>> customButtonItems_;
    std::unique_ptr<ModalDialogs> modalDialogs_;

    wxDECLARE_EVENT_TABLE();
};
