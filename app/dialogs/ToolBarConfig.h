// The modal dialog "Toolbar Customization": the window over the toolbar-editing model.
// It edits its own copy of the toolbar set; its opener takes Toolbars() only after OK
// with Changed() set. User-interface thread.
#pragma once

#include "dialogs/zdDialog.h"
#include "menus/ToolbarEditor.h"

#include <wx/string.h>
#include <wx/translation.h>

#include <memory>
#include <vector>

class wxBitmapButton;
class wxButton;
class wxChoice;
class wxImageList;
class wxListCtrl;
class wxListEvent;
class wxTextCtrl;

class ToolBarConfig : public zdDialog
{
    wxDECLARE_DYNAMIC_CLASS(ToolBarConfig);
    wxDECLARE_EVENT_TABLE();

public:
    // The ids tie the controls to the handlers in the event table, so each value has to stay
    // distinct within the dialog.
    enum
    {
        ID_TOOLBAR_CONFIG = 13162,
        ID_TOOLBAR_CHOICE = 13163,
        ID_TOOLBAR_ITEMS = 13164,
        ID_NEW_TOOLBAR_TEXT = 13165,
        ID_ADD_TOOLBAR = 13166,
        ID_GROUP_CHOICE = 13167,
        ID_COMMAND_LIST = 13168,
        ID_FIND_TEXT = 13169,
        ID_DEFAULTS = 13170,
        ID_DELETE_TOOLBAR = 13171,
        // The move ids start at 10172, not 13172, so the enum is not one contiguous run and a
        // range test from the first id to the last would fail.
        ID_MOVE_UP = 10172,
        ID_MOVE_LEFT = 10173,
        ID_MOVE_RIGHT = 10174,
        ID_MOVE_DOWN = 10175,
    };

    // The wxWidgets class macro above creates objects through a default constructor. Such an
    // object has no editor and all its control pointers are null.
    ToolBarConfig() = default;
    // groups: the command groups, untranslated (CommandGroupNames); defaults: the store
    // whose default toolbars Defaults restores.
    ToolBarConfig(wxWindow* parent, const zdxToolbarMap& toolbars, const zdxToolbarStore& defaults,
                  const std::vector<wxString>& groups, int id = ID_TOOLBAR_CONFIG,
                  const wxString& caption = _("Toolbar Customization"),
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                  long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                               wxTAB_TRAVERSAL);
    // Defined out of line because wxImageList is just forward-declared here, and destroying the
    // unique_ptr to it needs the complete type.
    ~ToolBarConfig() override;

    // False as well when there is no editor, as after default construction.
    bool Changed() const { return m_editor && m_editor->Changed(); }
    // Dereferences the editor, so it needs an object that has one; a true result from Changed()
    // proves that.
    const zdxToolbarMap& Toolbars() const { return m_editor->Toolbars(); }

private:
    void CreateControls();
    void InitializeUI();
    void FillToolbarItems();
    void PrepareCommandList();
    void Refreshall();
    void SelectRows(const std::vector<unsigned>& rows);
    long ItemImage(const CToolbarItem& item) const;

    void OnClose(wxCloseEvent& event);
    void OnToolbarChoiceSelected(wxCommandEvent& event);
    void OnDeleteToolbarClicked(wxCommandEvent& event);
    void OnAddToolbarClicked(wxCommandEvent& event);
    void OnMoveUpClicked(wxCommandEvent& event);
    void OnMoveLeftClicked(wxCommandEvent& event);
    void OnMoveRightClicked(wxCommandEvent& event);
    void OnMoveDownClicked(wxCommandEvent& event);
    void OnCatChoiceSelected(wxCommandEvent& event);
    void OnFindTextUpdated(wxCommandEvent& event);
    void OnOKClicked(wxCommandEvent& event);
    void OnCancelClicked(wxCommandEvent& event);
    void OnDefaultClicked(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    std::unique_ptr<zdxToolbarEditor> m_editor;
    std::vector<wxString> m_groups;
    // Element n describes row n of m_commandList, so refill or reorder the two together.
    std::vector<zdxToolbarCommandRow> m_commandRows; // the command list's rows, in row order
    // The raw control pointers own nothing: wxWidgets deletes child windows along with their
    // parent.
    wxChoice* m_toolbarChoice = nullptr;
    wxBitmapButton* m_deleteToolbarButton = nullptr;
    wxListCtrl* m_toolbarItemList = nullptr;
    wxTextCtrl* m_newToolbarText = nullptr;
    wxButton* m_addToolbarButton = nullptr;
    wxChoice* m_groupChoice = nullptr;
    wxListCtrl* m_commandList = nullptr;
    wxTextCtrl* m_findText = nullptr;
    // Owned by the dialog, unlike the controls, which belong to the window tree.
    std::unique_ptr<wxImageList> m_imageList;
    long m_separatorImage = 0;
};
