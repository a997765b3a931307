// The modal dialog "Menu Configuration": the window over the menu configuration
// model. The menu tree, the selected menu's entries ("Menu Commands") and the
// command list by category and find text; OK writes the menu file and the custom
// labels once each, and stays open with its edits when a write fails. Cancel writes
// nothing. User-interface thread.
#pragma once

#include "menus/CommandGroups.h"
#include "menus/MenuConfigModel.h"

#include <wx/dialog.h>
#include <wx/translation.h>
#include <wx/treebase.h>

#include <map>
#include <memory>
#include <vector>

class wxChoice;
class wxImageList;
class wxListCtrl;
class wxListEvent;
class wxTextCtrl;
class wxTreeCtrl;
class wxTreeEvent;

// The payload of a tree item: the position of its menu in the model's tree.
class zdxTreeItemData : public wxTreeItemData
{
public:
    explicit zdxTreeItemData(zdxMenuPath path) : m_path(std::move(path)) {}
    const zdxMenuPath& Path() const { return m_path; }

private:
    zdxMenuPath m_path;
};

class MenuBarCfg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(MenuBarCfg);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_MENU_BAR_CFG = 10000,
        ID_MENU_TREE = 10001,
        ID_MENU_UP = 10002,
        ID_ADD_MENU = 10003,
        ID_RENAME_MENU = 10004,
        ID_DELETE_MENU = 10005,
        ID_MENU_DOWN = 10006,
        ID_MOVE_UP = 10008,
        ID_MOVE_LEFT = 10009,
        ID_RENAME_COMMAND = 10010,
        ID_MOVE_RIGHT = 10011,
        ID_MOVE_DOWN = 10012,
        ID_CATEGORY = 10013,
        ID_MENU_LIST = 10061,
        ID_COMMAND_LIST = 10062,
        ID_FIND_TEXT = 13144,
        ID_CANCEL = 13145,
        ID_OK = 13146,
        ID_DEFAULTS = 13147,
        ID_POPUP_ADD = 1000,
        ID_POPUP_RENAME = 1001,
        ID_POPUP_DELETE = 1002,
    };

    MenuBarCfg() = default;
    // commands: the main window's menu command table; menuPath and commandsPath: the
    // menu and commands files. A menu file that cannot be used is told, and the dialog
    // opens on the built-in menus.
    MenuBarCfg(wxWindow* parent, const zdxCommandMap& commands, const wxString& menuPath,
               const wxString& commandsPath, int id = ID_MENU_BAR_CFG,
               const wxString& caption = _("Menu Configuration"),
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    ~MenuBarCfg() override;

    const zdxMenuConfigModel& Model() const { return *m_model; }

private:
    void CreateControls();
    void CreateImageList();
    void CreateMenuTree(const zdxMenuPath& select);
    void AddTreeItems(const wxTreeItemId& item, const zdxMenuTreeNode& node,
                      const zdxMenuPath& path);
    void FillDataInCommandsSection();
    void FillCommandsList(const wxString& category);
    void InsertCommandRows(const wxString& category, const wxString* find);
    void RefreshListControls();
    bool SelectedPath(zdxMenuPath& path) const;
    wxTreeItemId ItemOf(const zdxMenuPath& path) const;
    void SelectMenuRows(const std::vector<unsigned>& rows);
    int ImageOf(const wxString& entry) const;

    void MoveEntries(bool up);
    void AddNewMenu();
    void RenameMenu();
    void DeleteMenu();

    void OnClose(wxCloseEvent& event);
    void OnBeginEditMenuItemLabel(wxListEvent& event);
    void OnEditMenuItemLabel(wxListEvent& event);
    void OnFindTextUpdated(wxCommandEvent& event);
    void OnCatChoiceSelected(wxCommandEvent& event);
    void OnOkButtonClick(wxCommandEvent& event);
    void OnCancelButtonClick(wxCommandEvent& event);
    void OnDefaultClicked(wxCommandEvent& event);
    void OnRenameMenuButtonClick(wxCommandEvent& event);
    void OnAddMenuButtonClick(wxCommandEvent& event);
    void OnDeleteMenuButtonClick(wxCommandEvent& event);
    void OnUpMenuButtonClick(wxCommandEvent& event);
    void OnDownMenuButtonClick(wxCommandEvent& event);
    void OnMoveLeftClick(wxCommandEvent& event);
    void OnMoveRightClick(wxCommandEvent& event);
    void OnMoveUpClick(wxCommandEvent& event);
    void OnMoveDownClick(wxCommandEvent& event);
    void OnRenameCommandButtonClick(wxCommandEvent& event);
    void OnTreeLabelBeginEdit(wxTreeEvent& event);
    void OnTreeLabelEndEdit(wxTreeEvent& event);
    void OnTreeCtrlRightClick(wxTreeEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnSelChanged(wxTreeEvent& event);

    std::unique_ptr<zdxMenuConfigModel> m_model;
    zdxCommandGroupTable m_groups;
    wxString m_menuPath;
    wxString m_commandsPath;
    std::vector<wxString> m_categories;
    std::vector<wxString> m_menuListNames;
    std::map<wxString, int> m_imageIndex;
    std::unique_ptr<wxImageList> m_imageList;
    zdxMenuConfigModel::LabelEdit m_labelEdit = zdxMenuConfigModel::LabelEdit::kPlain;
    zdxMenuPath m_editPath; // the menu whose entry a list label edit changes
    bool m_editing = false;
    bool m_rebuilding = false; // the tree is being refilled: selection events are ours
    wxTreeCtrl* m_menuTree = nullptr;
    wxListCtrl* m_menuList = nullptr;
    wxListCtrl* m_commandList = nullptr;
    wxChoice* m_categoryChoice = nullptr;
    wxTextCtrl* m_findText = nullptr;
};

// Opens the dialog over the frame's files and tables; true when OK wrote the files
// (the opener then rebuilds its menu bar from them).
bool RunMenuConfiguration(wxWindow* parent, const zdxCommandMap& commands, const wxString& menuPath,
                          const wxString& commandsPath);
