// The preferences dialog: twelve pages in a page book with a page tree beside it. It
// is kept by the main window and shown again at every opening; every opening loads
// all pages from the store, and OK and Apply write them back (PreferencesApply.h)
// and commit through the host. The controls only mirror PreferenceValues.
#pragma once

#include "dialogs/zdDialog.h"
#include "menus/Toolbar.h"
#include "preferences/model/PreferenceValues.h"
#include "preferences/model/PreferencesApply.h"

#include <optional>

#include <wx/timer.h>
#include <wx/treectrl.h>

class KeyMappingPage;
class wxBookCtrlBase;
class wxButton;
class wxListbook;
class wxTextCtrl;
class zdxPreferencesHost;

class Configuration : public zdDialog, private zdxPreferencesApplyTarget
{
    wxDECLARE_EVENT_TABLE();

public:
    // The tree item's page or tab index, and the notebook its children switch.
    struct zdTreeNode : wxTreeItemData
    {
        zdTreeNode(int index, wxBookCtrlBase* book) : index(index), book(book) {}
        int index;
        wxBookCtrlBase* book;
    };

    Configuration(wxWindow* parent, zdxPreferencesHost& host, int initialPage = -1, int id = 11000,
                  const wxString& title = _("Preferences"), const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize,
                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                               wxTAB_TRAVERSAL);
    ~Configuration() override;

    // Prepares the kept dialog for a new opening.
    void LoadConfig();
    // Loads every page from the store and disables Apply.
    void LoadOnInit();
    // Shows the dialog centred over its main window, at the size it had when it was last
    // closed, with the page list holding the keys, so Escape cancels from the first key.
    void Open();
    void SetInitialPage(int page) { m_initialPage = page; }

    bool WriteSettings();
    void ShowTreeCtrl(bool show);

    wxTreeCtrl* Tree() const { return m_tree; }
    wxListbook* Book() const { return m_book; }

private:
    void CreateControls();
    void FitPageList();
    wxRect Screen() const;
    wxWindow* CreatePage(wxWindow* parent, int panelId, long border);
    void AddRows(wxWindow* panel, wxSizer* sizer, int panelId);
    void AddExtras(wxWindow* panel, wxSizer* sizer, int panelId);
    void PropagateTreeView();
    void ToControls();
    void FromControls();
    void UpdateEnabling();
    void StoreRememberedPages();
    void KeepPlace();
    bool CheckNumbers();
    void ShowDateTime();
    void InsertDateToken(const wxString& token);

    // zdxPreferencesApplyTarget
    void RepaintActiveWindow() override;
    void RefreshApplicationCopies(const zdConfig& settings) override;
    void ChangeAccountStore() override;
    void SetSessionTabsAtTop(bool top) override;
    void OfferSessionDefaults() override;
    void ApplyToolbarChanges() override;
    void RefreshSidePanes() override;

    void OnInitDialog(wxInitDialogEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnTreeSelChanged(wxTreeEvent& event);
    void OnBookPageChanged(wxBookCtrlEvent& event);
    void OnHideShowTree(wxCommandEvent& event);
    void OnChange(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnSessionProperties(wxCommandEvent& event);
    void OnFormatElements(wxCommandEvent& event);
    void OnRestoreSysFormat(wxCommandEvent& event);
    void OnDateToken(wxCommandEvent& event);
    void OnBackupPathBtn(wxCommandEvent& event);
    void OnAuthorityFileBtn(wxCommandEvent& event);
    void OnCustomizeToolbar(wxCommandEvent& event);
    void OnCustomizeMenubar(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);

    zdxPreferencesHost& m_host;
    PreferenceValues m_values;
    int m_initialPage;
    bool m_treeVisible = false;
    // The tree's state the dialog was last sized for; none before the first showing.
    std::optional<bool> m_treeSizedFor;
    // The size with the window manager's frame at the last closing.
    wxSize m_outerSize;
    bool m_loaded = false;
    bool m_settingsWritten = false;
    bool m_keysWritten = false;
    bool m_toolbarChanged = false;
    bool m_treeBusy = false;
    zdxToolbarMap m_pendingToolbars;
    wxTimer m_timer;
    wxTreeCtrl* m_tree = nullptr;
    wxListbook* m_book = nullptr;
    wxSizer* m_treeColumn = nullptr;
    wxSizer* m_spacerRow = nullptr;
    wxButton* m_treeButton = nullptr;
    wxButton* m_apply = nullptr;
    wxTextCtrl* m_preview = nullptr;
    KeyMappingPage* m_keys = nullptr;
    wxSize m_treeShownSize;
    wxSize m_treeHiddenSize;
};
