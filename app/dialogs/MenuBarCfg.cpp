/*
 * Edits a tree of menus and the command entries in each, through a model that the controls only
 * display. Each tree item carries its path of child indexes; handlers pass the selected path to
 * the model, then refill the tree or the lists from it and select what the model returned. Edits
 * stay in the model until OK saves them, whereas Defaults hands the menu file's path to the model
 * at once. Filling the menu list comes before filling the command list, because it collects the
 * names the latter leaves out.
 */
#include "dialogs/MenuBarCfg.h"

#include "appgui/BuiltInBitmaps.h"
#include "appgui/ListSelection.h"
#include "dialogs/RestoreDefaultsPrompt.h"
#include "menus/wx/CommandImages.h"
#include "services/PromptService.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <algorithm>

// The macro creates objects through a default constructor, so the class has to keep one.
wxIMPLEMENT_DYNAMIC_CLASS(MenuBarCfg, wxDialog);

namespace {

// Stands in for an entry's text in the separator row of the command list; OnMoveLeftClick passes
// it to the model like any command.
const wxString kSeparatorMarker = wxS("Separator-");

// A function and not a constant, so the text is translated when it is needed and not during static
// initialisation. It is also compared with the chosen category, so both must come from the same
// translation.
wxString AllMenuCommands()
{
    return _("All Commands");
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MenuBarCfg, wxDialog)
    EVT_CLOSE(MenuBarCfg::OnClose)
    EVT_LIST_BEGIN_LABEL_EDIT(ID_MENU_LIST, MenuBarCfg::OnBeginEditMenuItemLabel)
    EVT_LIST_END_LABEL_EDIT(ID_MENU_LIST, MenuBarCfg::OnEditMenuItemLabel)
    EVT_TEXT(ID_FIND_TEXT, MenuBarCfg::OnFindTextUpdated)
    EVT_BUTTON(ID_CANCEL, MenuBarCfg::OnCancelButtonClick)
    EVT_BUTTON(ID_OK, MenuBarCfg::OnOkButtonClick)
    EVT_BUTTON(ID_DEFAULTS, MenuBarCfg::OnDefaultClicked)
    EVT_CHOICE(ID_CATEGORY, MenuBarCfg::OnCatChoiceSelected)
    EVT_BUTTON(ID_RENAME_MENU, MenuBarCfg::OnRenameMenuButtonClick)
    EVT_TREE_BEGIN_LABEL_EDIT(ID_MENU_TREE, MenuBarCfg::OnTreeLabelBeginEdit)
    EVT_TREE_END_LABEL_EDIT(ID_MENU_TREE, MenuBarCfg::OnTreeLabelEndEdit)
    EVT_BUTTON(ID_ADD_MENU, MenuBarCfg::OnAddMenuButtonClick)
    EVT_BUTTON(ID_DELETE_MENU, MenuBarCfg::OnDeleteMenuButtonClick)
    EVT_BUTTON(ID_MENU_UP, MenuBarCfg::OnUpMenuButtonClick)
    EVT_BUTTON(ID_MENU_DOWN, MenuBarCfg::OnDownMenuButtonClick)
    EVT_BUTTON(ID_MOVE_LEFT, MenuBarCfg::OnMoveLeftClick)
    EVT_BUTTON(ID_MOVE_RIGHT, MenuBarCfg::OnMoveRightClick)
    EVT_BUTTON(ID_MOVE_UP, MenuBarCfg::OnMoveUpClick)
    EVT_BUTTON(ID_MOVE_DOWN, MenuBarCfg::OnMoveDownClick)
    EVT_BUTTON(ID_RENAME_COMMAND, MenuBarCfg::OnRenameCommandButtonClick)
    EVT_TREE_ITEM_RIGHT_CLICK(ID_MENU_TREE, MenuBarCfg::OnTreeCtrlRightClick)
    EVT_MENU(wxID_ANY, MenuBarCfg::OnMenuCommand)
    EVT_TREE_SEL_CHANGED(ID_MENU_TREE, MenuBarCfg::OnSelChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    MenuBarCfg::MenuBarCfg(wxWindow* parent, const zdxCommandMap& commands,
                           const wxString& menuPath, const wxString& commandsPath, int id,
                           const wxString& caption, const wxPoint& pos, const wxSize& size,
                           long style)
    : m_model(std::make_unique<zdxMenuConfigModel>(commands)),
      m_groups(CommandGroupTable(commands)), m_menuPath(menuPath), m_commandsPath(commandsPath)
{
    // The model is loaded first because CreateControls already fills the tree from it. A failed
    // load is only remembered here and reported once the dialog is built.
    const bool loaded = m_model->LoadFile(menuPath);
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    FillDataInCommandsSection();
    SetTitle(_("Menu Configuration"));
    // The buttons have ids of their own, so the dialog must be told which one confirms and which
    // one Escape stands for.
    SetAffirmativeId(ID_OK);
    SetEscapeId(ID_CANCEL);
    if (!loaded)
        ErrorMsg(wxString::Format(_("The menu file \"%s\" is missing or cannot be read; the "
                                    "built-in menus are shown instead."),
                                  menuPath));
}

// The image list belongs to this dialog's unique_ptr, which is destroyed before the base class
// destroys the child windows. Detaching it first keeps the list controls from holding a pointer to
// a freed list.
MenuBarCfg::~MenuBarCfg()
{
    if (m_menuList)
        m_menuList->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    if (m_commandList)
        m_commandList->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
}

// The grid is filled cell by cell, so the order of the Add calls places the tree, a button column,
// the menu's entries, a second button column and the commands from left to right.
void MenuBarCfg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* grid = new wxFlexGridSizer(3, 5, 0, 0);
    grid->AddGrowableRow(0);
    grid->AddGrowableCol(2);
    grid->AddGrowableCol(4);
    top->Add(grid, 1, wxGROW | wxALL, 5);

    m_menuTree = new wxTreeCtrl(this, ID_MENU_TREE, wxDefaultPosition, wxSize(200, 400),
                                wxTR_HAS_BUTTONS | wxTR_EDIT_LABELS | wxTR_FULL_ROW_HIGHLIGHT |
                                    wxTR_SINGLE | wxBORDER_SIMPLE);
    grid->Add(m_menuTree, 1, wxGROW | wxALL, 5);
    auto buttonColumn = [this, grid](std::initializer_list<std::pair<int, wxBitmap>> buttons) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        for (const auto& [buttonId, picture] : buttons)
            column->Add(new wxBitmapButton(this, buttonId, picture), 0,
                        wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM, 5);
        grid->Add(column, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    const wxBitmap up = zdBmpProvider::GetBmp16(30018, kIconNormal);
    const wxBitmap down = zdBmpProvider::GetBmp16(30017, kIconNormal);
    const wxBitmap rename = GetBitmapFromName(wxS("menu_rename"));
    buttonColumn({{ID_MENU_UP, up},
                  {ID_ADD_MENU, GetBitmapFromName(wxS("menu_add"))},
                  {ID_RENAME_MENU, rename},
                  {ID_DELETE_MENU, zdBmpProvider::GetBmp16(30200, kIconNormal)},
                  {ID_MENU_DOWN, down}});
    m_menuList =
        new wxListCtrl(this, ID_MENU_LIST, wxDefaultPosition, wxSize(200, 400), wxLC_REPORT);
    m_menuList->AppendColumn(_("Menu Commands"), wxLIST_FORMAT_LEFT, 180);
    grid->Add(m_menuList, 1, wxGROW | wxALL, 5);
    buttonColumn({{ID_MOVE_UP, up},
                  {ID_MOVE_LEFT, zdBmpProvider::GetBmp16(ZDBMP_MOVE_LEFT, kIconNormal)},
                  {ID_RENAME_COMMAND, rename},
                  {ID_MOVE_RIGHT, zdBmpProvider::GetBmp16(ZDBMP_MOVE_RIGHT, kIconNormal)},
                  {ID_MOVE_DOWN, down}});
    auto* commands = new wxBoxSizer(wxVERTICAL);
    grid->Add(commands, 1, wxGROW | wxALL, 5);
    auto* categoryRow = new wxBoxSizer(wxHORIZONTAL);
    commands->Add(categoryRow, 0, wxGROW);
    categoryRow->Add(new wxStaticText(this, wxID_STATIC, _("Category:")), 0,
                     wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_categoryChoice = new wxChoice(this, ID_CATEGORY);
    categoryRow->Add(m_categoryChoice, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_commandList =
        new wxListCtrl(this, ID_COMMAND_LIST, wxDefaultPosition, wxSize(200, 290), wxLC_REPORT);
    m_commandList->AppendColumn(_("Command"), wxLIST_FORMAT_LEFT, 150);
    m_commandList->AppendColumn(_("Group"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE_USEHEADER);
    // This column has no width: it carries the raw entry text of each row, which OnMoveLeftClick
    // reads back to add the command.
    m_commandList->AppendColumn(wxString(), wxLIST_FORMAT_LEFT, 0);
    commands->Add(m_commandList, 1, wxGROW | wxALL, 5);
    // Four empty cells push the find row into the fifth column, under the command list.
    for (int cell = 0; cell < 4; ++cell)
        grid->Add(new wxBoxSizer(wxHORIZONTAL));
    auto* findRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(findRow, 0, wxGROW | wxALL, 5);
    findRow->Add(new wxStaticText(this, wxID_STATIC, _("Find Command:")), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_findText = new wxTextCtrl(this, ID_FIND_TEXT, wxString(), wxDefaultPosition, wxSize(140, -1));
    findRow->Add(m_findText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    buttons->Add(new wxButton(this, ID_CANCEL, _("&Cancel")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, ID_OK, _("&OK")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, ID_DEFAULTS, _("Defaults")), 0, wxALL, 5);

    // The images must be there before the tree is filled, because that also refills the lists, and
    // InsertCommandRows looks up the separator image with at(), which throws when the key is
    // absent.
    CreateImageList();
    CreateMenuTree({});
}

// Maps each command's bitmap number, kept as text, to its position in the image list. Bitmaps that
// cannot be loaded get no entry.
void MenuBarCfg::CreateImageList()
{
    m_imageList = std::make_unique<wxImageList>(16, 16, true);
    for (const auto& [name, text] : m_groups) {
        const CommandObject command = StringToCommandObject(text);
        long bitmap = 0;
        // Text that is not a number, or is 0, means the command has no picture of its own.
        if (!command.bitmap.ToLong(&bitmap) || bitmap == 0)
            continue;
        const wxBitmap picture = zdBmpProvider::GetBmp16(static_cast<int>(bitmap), kIconNormal);
        if (picture.IsOk())
            m_imageIndex[command.bitmap] = m_imageList->Add(picture);
    }
    // These two keys cannot clash with the ones above, since the loop stores only keys that read
    // as numbers.
    m_imageIndex[wxS("none")] = m_imageList->Add(GetBitmapFromName(wxS("menu_empty")));
    m_imageIndex[wxS("separator")] =
        m_imageList->Add(zdBmpProvider::GetBmp16(ZDBMP_SEPARATOR, kIconNormal));
    m_menuList->SetImageList(m_imageList.get(), wxIMAGE_LIST_SMALL);
    m_commandList->SetImageList(m_imageList.get(), wxIMAGE_LIST_SMALL);
}

// Rebuilds the whole tree from the model and selects the given path, or the root when the path
// leads to no item. Items hold their paths as data, so a change of structure needs this rebuild to
// keep the paths right.
void MenuBarCfg::CreateMenuTree(const zdxMenuPath& select)
{
    // Deleting and selecting items can send selection events; the flag makes OnSelChanged ignore
    // them, so the lists are refilled once, at the end.
    m_rebuilding = true;
    m_menuTree->DeleteAllItems();
    if (m_model->HasRoot()) {
        // The tree owns the item data and deletes it with the item. The root's path is empty.
        const wxTreeItemId root =
            m_menuTree->AddRoot(m_model->Root().shown, -1, -1, new zdxTreeItemData(zdxMenuPath()));
        m_menuTree->SetItemBold(root);
        AddTreeItems(root, m_model->Root(), {});
        m_menuTree->Expand(root);
        const wxTreeItemId selected = ItemOf(select);
        m_menuTree->SelectItem(selected.IsOk() ? selected : root);
        m_menuTree->EnsureVisible(selected.IsOk() ? selected : root);
    }
    m_rebuilding = false;
    RefreshListControls();
}

void MenuBarCfg::AddTreeItems(const wxTreeItemId& item, const zdxMenuTreeNode& node,
                              const zdxMenuPath& path)
{
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        // Each level adds its child index to the parent's path: {1, 0} is the first submenu of the
        // second top-level menu.
        zdxMenuPath childPath = path;
        childPath.push_back(i);
        const wxTreeItemId child = m_menuTree->AppendItem(item, node.children[i].shown, -1, -1,
                                                          new zdxTreeItemData(childPath));
        // An empty parent path means the child hangs directly under the root; those menus are
        // bold.
        if (path.empty())
            m_menuTree->SetItemBold(child);
        AddTreeItems(child, node.children[i], childPath);
    }
}

// Follows the indexes down from the root: for {2} it takes the first child and steps on twice. An
// index beyond the last child gives an invalid item, which callers test with IsOk().
wxTreeItemId MenuBarCfg::ItemOf(const zdxMenuPath& path) const
{
    wxTreeItemId item = m_menuTree->GetRootItem();
    for (const std::size_t index : path) {
        if (!item.IsOk())
            return item;
        wxTreeItemIdValue cookie;
        wxTreeItemId child = m_menuTree->GetFirstChild(item, cookie);
        for (std::size_t i = 0; i < index && child.IsOk(); ++i)
            child = m_menuTree->GetNextChild(item, cookie);
        item = child;
    }
    return item;
}

// Leaves path untouched when it returns false. The root counts as a selection and gives an empty
// path, so code that needs a real menu must also check for that.
bool MenuBarCfg::SelectedPath(zdxMenuPath& path) const
{
    const wxTreeItemId item = m_menuTree->GetSelection();
    auto* data =
        item.IsOk() ? dynamic_cast<zdxTreeItemData*>(m_menuTree->GetItemData(item)) : nullptr;
    if (!data)
        return false;
    path = data->Path();
    return true;
}

void MenuBarCfg::FillDataInCommandsSection()
{
    m_categories = {AllMenuCommands()};
    // upper_bound jumps past the remaining rows of the same group, so a group with many commands
    // appears once.
    for (auto row = m_groups.begin(); row != m_groups.end(); row = m_groups.upper_bound(row->first))
        m_categories.push_back(row->first);
    m_categoryChoice->Clear();
    for (const wxString& category : m_categories)
        m_categoryChoice->Append(category);
    // Setting the selection from code sends no choice event, so the list has to be filled
    // explicitly.
    m_categoryChoice->SetSelection(0);
    FillCommandsList(AllMenuCommands());
}

// An entry without a bitmap number takes the separator picture if its label says so, otherwise the
// empty one. A number whose picture was not loaded falls back to image 0, the first in the list.
int MenuBarCfg::ImageOf(const wxString& entry) const
{
    const CommandObject command = StringToCommandObject(entry);
    wxString key = command.bitmap;
    if (key.empty() || key == wxS("0"))
        key =
            WithoutFirstAmpersand(command.Label) == _("Separator") ? wxS("separator") : wxS("none");
    const auto found = m_imageIndex.find(key);
    return found == m_imageIndex.end() ? 0 : found->second;
}

// Fills the list in one of two ways. Without a search text it leaves out commands that the shown
// menu already has, judged by m_menuListNames; with one it shows each command of the category
// whose label contains the text, ignoring case, whether or not the menu has it.
void MenuBarCfg::InsertCommandRows(const wxString& category, const wxString* find)
{
    m_commandList->DeleteAllItems();
    // The separator row is always offered, whatever the category or search, so the commands start
    // at row 1.
    m_commandList->InsertItem(0, _("Separator "), m_imageIndex.at(wxS("separator")));
    m_commandList->SetItem(0, 2, kSeparatorMarker);
    const bool all = category == AllMenuCommands();
    // The range is half-open: lower_bound finds the category's first row and upper_bound the one
    // after its last.
    const auto first = all ? m_groups.begin() : m_groups.lower_bound(category);
    const auto last = all ? m_groups.end() : m_groups.upper_bound(category);
    const wxString search = find ? find->Lower() : wxString();
    long row = 1;
    for (auto entry = first; entry != last; ++entry) {
        const CommandObject command = StringToCommandObject(entry->second);
        const wxString label = WithoutFirstAmpersand(command.Label);
        // The condition says when to skip a row: no match while searching, already in the menu
        // otherwise.
        if (find ? !label.Lower().Contains(search)
                 : std::find(m_menuListNames.begin(), m_menuListNames.end(), command.Name) !=
                       m_menuListNames.end())
            continue;
        const auto image =
            m_imageIndex.find(command.bitmap == wxS("0") ? wxS("none") : command.bitmap);
        m_commandList->InsertItem(row, label, image == m_imageIndex.end() ? 0 : image->second);
        m_commandList->SetItem(row, 1, entry->first);
        m_commandList->SetItem(row++, 2, entry->second);
    }
}

void MenuBarCfg::FillCommandsList(const wxString& category)
{
    InsertCommandRows(category, nullptr);
}

// Shows the entries of the selected menu and then the commands still available for it. It must run
// after each change to the model's entries, and it drops the rows' selection, so callers select
// again afterwards.
void MenuBarCfg::RefreshListControls()
{
    m_menuListNames.clear();
    m_menuList->DeleteAllItems();
    zdxMenuPath path;
    const zdxMenuTreeNode* node = SelectedPath(path) ? m_model->Node(path) : nullptr;
    // Testing node in the condition leaves the list empty when no menu is selected.
    for (std::size_t i = 0; node && i < node->entries.size(); ++i) {
        const wxString& entry = node->entries[i];
        const long row =
            m_menuList->InsertItem(static_cast<long>(i), MenuEntryText(entry), ImageOf(entry));
        wxFont font = m_menuList->GetFont();
        font.SetPointSize(10);
        font.SetWeight(MenuEntryKind(entry) == zdxMenuEntryKind::Submenu ? wxFONTWEIGHT_BOLD
                                                                         : wxFONTWEIGHT_NORMAL);
        m_menuList->SetItemFont(row, font);
        // Collected for FillCommandsList below, which leaves out the commands with these names.
        m_menuListNames.push_back(StringToCommandObject(entry).Name);
    }
    // The choice has no selection while the controls are still being built, so all commands are
    // listed then.
    const int category = m_categoryChoice->GetSelection();
    FillCommandsList(category == wxNOT_FOUND ? AllMenuCommands()
                                             : m_categoryChoice->GetString(category));
}

// Rows past the end are passed over, so results computed by the model can be given as they are.
// Call it after the refill, which would otherwise discard the selection.
void MenuBarCfg::SelectMenuRows(const std::vector<unsigned>& rows)
{
    const auto count = static_cast<unsigned>(m_menuList->GetItemCount());
    for (const unsigned row : rows)
        if (row < count) {
            m_menuList->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            m_menuList->EnsureVisible(row);
        }
    MakeLastRowCurrent(*m_menuList, rows);
}

void MenuBarCfg::AddNewMenu()
{
    zdxMenuPath path;
    if (!SelectedPath(path))
        return;
    // The rebuilt tree selects the path the model returned, so the label edit below opens on that
    // item.
    CreateMenuTree(m_model->AddNewMenu(path));
    // Set before the edit starts, because OnTreeLabelEndEdit reads it to tell the model what kind
    // of edit ended.
    m_labelEdit = zdxMenuConfigModel::LabelEdit::kNaming;
    m_menuTree->EditLabel(m_menuTree->GetSelection());
}

void MenuBarCfg::RenameMenu()
{
    zdxMenuPath path;
    // An empty path is the root, whose label cannot be edited.
    if (!SelectedPath(path) || path.empty())
        return;
    m_labelEdit = zdxMenuConfigModel::LabelEdit::kRenaming;
    m_menuTree->EditLabel(m_menuTree->GetSelection());
}

void MenuBarCfg::DeleteMenu()
{
    // The question and its title are the program's own words, not translated.
    if (ZDxMessageBox(L"Are you sure you want to delete the menu item?", zdxBoxStyle::kYesNo,
                      L"Confirm") != zdxANSWER_YES)
        return;
    zdxMenuPath path;
    if (!SelectedPath(path) || !m_model->DeleteMenu(path))
        return;
    // Selects the previous sibling, or the parent when the first child was deleted: {1, 2} leads
    // to {1, 1} and {1, 0} to {1}. Taking back() needs a path with at least one index, so this
    // relies on the model refusing to delete the root.
    zdxMenuPath neighbour = path;
    if (neighbour.back() > 0)
        --neighbour.back();
    else
        neighbour.pop_back();
    // If the model has no node at that place, the parent of the deleted menu is selected.
    CreateMenuTree(m_model->Node(neighbour) ? neighbour
                                            : zdxMenuPath(path.begin(), path.end() - 1));
}

// The window's close box counts as Cancel; unsaved edits go with the model.
void MenuBarCfg::OnClose(wxCloseEvent&)
{
    EndModal(wxID_CANCEL);
}

void MenuBarCfg::OnBeginEditMenuItemLabel(wxListEvent& event)
{
    zdxMenuPath path;
    const zdxMenuTreeNode* node = SelectedPath(path) ? m_model->Node(path) : nullptr;
    const long row = event.GetIndex();
    // Separators and submenus have no custom label.
    if (!node || row < 0 || static_cast<std::size_t>(row) >= node->entries.size() ||
        !zdxMenuConfigModel::CanTakeCustomLabel(node->entries[row])) {
        // A refused edit leaves m_editing unset, so the end handler changes nothing in the model.
        event.Veto();
        return;
    }
    // The menu is remembered now, so the label goes to the right one even if the tree's selection
    // changes before the edit ends.
    m_editPath = path;
    m_editing = true;
}

void MenuBarCfg::OnEditMenuItemLabel(wxListEvent& event)
{
    if (m_editing && event.GetIndex() >= 0)
        m_model->SetCustomLabel(m_editPath, static_cast<unsigned>(event.GetIndex()),
                                event.GetLabel(), event.IsEditCancelled());
    m_editing = false;
    // The list shows the stored label once it is refilled; it sets no text itself.
    event.Veto();
    // The refill deletes all rows, including the one being edited, so it waits until the list has
    // finished handling this event.
    CallAfter(&MenuBarCfg::RefreshListControls);
}

void MenuBarCfg::OnFindTextUpdated(wxCommandEvent&)
{
    const int category = m_categoryChoice->GetSelection();
    const wxString find = m_findText->GetValue();
    // Passing the text's address selects the search mode; the search stays within the chosen
    // category.
    InsertCommandRows(
        category == wxNOT_FOUND ? AllMenuCommands() : m_categoryChoice->GetString(category), &find);
}

void MenuBarCfg::OnCatChoiceSelected(wxCommandEvent&)
{
    FillCommandsList(m_categoryChoice->GetStringSelection());
}

void MenuBarCfg::OnOkButtonClick(wxCommandEvent&)
{
    // With nothing modified no file is written and the dialog simply closes.
    if (m_model->Modified()) {
        wxString error;
        if (!m_model->Save(m_menuPath, m_commandsPath, error)) {
            // The edits stay in the dialog; the old files are whole.
            ErrorMsg(error);
            return;
        }
    }
    EndModal(wxID_OK);
}

void MenuBarCfg::OnCancelButtonClick(wxCommandEvent&)
{
    EndModal(wxID_CANCEL);
}

void MenuBarCfg::OnDefaultClicked(wxCommandEvent&)
{
    ResDefMenubars prompt(nullptr, this);
    // Leaving the prompt by anything but OK changes nothing.
    if (prompt.ShowModal() != wxID_OK)
        return;
    wxString error;
    if (!m_model->RestoreDefaults(prompt.RestoreDefaults(), prompt.RemoveUser(), m_menuPath,
                                  error)) {
        ErrorMsg(error);
        return;
    }
    // The restored menus may lack the path selected before, so the selection returns to the root.
    CreateMenuTree({});
}

void MenuBarCfg::OnRenameMenuButtonClick(wxCommandEvent&)
{
    RenameMenu();
}

void MenuBarCfg::OnAddMenuButtonClick(wxCommandEvent&)
{
    AddNewMenu();
}

void MenuBarCfg::OnDeleteMenuButtonClick(wxCommandEvent&)
{
    DeleteMenu();
}

// The model moves the menu and returns a path, which the rebuilt tree selects; moving down works
// the same way.
void MenuBarCfg::OnUpMenuButtonClick(wxCommandEvent&)
{
    zdxMenuPath path;
    if (SelectedPath(path))
        CreateMenuTree(m_model->MoveMenuUp(path));
}

void MenuBarCfg::OnDownMenuButtonClick(wxCommandEvent&)
{
    zdxMenuPath path;
    if (SelectedPath(path))
        CreateMenuTree(m_model->MoveMenuDown(path));
}

// Adds the selected commands to the selected menu. The model also receives the menu's selected
// rows and returns the rows to select afterwards.
void MenuBarCfg::OnMoveLeftClick(wxCommandEvent&)
{
    zdxMenuPath path;
    if (!SelectedPath(path))
        return;
    // The raw texts are read before the refresh, which empties the command list. They come from
    // the hidden column 2, not from the visible label.
    std::vector<wxString> texts;
    for (const unsigned row : SelectedRows(*m_commandList))
        texts.push_back(m_commandList->GetItemText(row, 2));
    const std::vector<unsigned> rows = m_model->AddEntries(path, texts, SelectedRows(*m_menuList));
    RefreshListControls();
    SelectMenuRows(rows);
}

void MenuBarCfg::OnMoveRightClick(wxCommandEvent&)
{
    zdxMenuPath path;
    if (!SelectedPath(path))
        return;
    // A negative result means there is no row to select afterwards. The refresh offers the removed
    // commands again.
    const int select = m_model->RemoveEntries(path, SelectedRows(*m_menuList));
    RefreshListControls();
    if (select >= 0)
        SelectMenuRows({static_cast<unsigned>(select)});
}

void MenuBarCfg::MoveEntries(bool up)
{
    zdxMenuPath path;
    if (!SelectedPath(path))
        return;
    const std::vector<unsigned> selected = SelectedRows(*m_menuList);
    const std::vector<unsigned> rows =
        up ? m_model->MoveEntriesUp(path, selected) : m_model->MoveEntriesDown(path, selected);
    // Equal rows mean nothing moved, so the list keeps its contents and selection.
    if (rows == selected)
        return;
    RefreshListControls();
    SelectMenuRows(rows);
}

void MenuBarCfg::OnMoveUpClick(wxCommandEvent&)
{
    MoveEntries(true);
}

void MenuBarCfg::OnMoveDownClick(wxCommandEvent&)
{
    MoveEntries(false);
}

void MenuBarCfg::OnRenameCommandButtonClick(wxCommandEvent&)
{
    const std::vector<unsigned> rows = SelectedRows(*m_menuList);
    // Only one label can be edited at a time; SelectedRows is ascending, so this is the topmost
    // selected row. OnBeginEditMenuItemLabel may still refuse the edit.
    if (!rows.empty())
        m_menuList->EditLabel(rows.front());
}

// The user can start an edit in the tree itself, without RenameMenu and its check, so the root is
// refused here as well.
void MenuBarCfg::OnTreeLabelBeginEdit(wxTreeEvent& event)
{
    if (event.GetItem() == m_menuTree->GetRootItem())
        event.Veto();
}

void MenuBarCfg::OnTreeLabelEndEdit(wxTreeEvent& event)
{
    auto* data = dynamic_cast<zdxTreeItemData*>(m_menuTree->GetItemData(event.GetItem()));
    // A cancelled edit reaches the model as an empty label, together with the kind of edit, so the
    // model decides what becomes of the menu.
    const wxString label = event.IsEditCancelled() ? wxString() : event.GetLabel();
    if (data)
        m_model->EndLabelEdit(data->Path(), label, m_labelEdit);
    // Reset so that a later edit begun directly in the tree is not taken for one from Add or
    // Rename.
    m_labelEdit = zdxMenuConfigModel::LabelEdit::kPlain;
    CallAfter(&MenuBarCfg::RefreshListControls);
}

void MenuBarCfg::OnTreeCtrlRightClick(wxTreeEvent& event)
{
    // The popup's commands act on the selection, so the clicked item must be selected before the
    // menu opens.
    m_menuTree->SelectItem(event.GetItem());
    wxMenu menu;
    menu.Append(ID_POPUP_ADD, _("Add New"));
    // The root can only gain menus; renaming and deleting are offered for the others.
    if (event.GetItem() != m_menuTree->GetRootItem()) {
        menu.Append(ID_POPUP_RENAME, _("Rename"));
        menu.Append(ID_POPUP_DELETE, _("Delete"));
    }
    // PopupMenu returns only once the menu is closed, so the menu can live on the stack.
    PopupMenu(&menu, event.GetPoint());
}

void MenuBarCfg::OnMenuCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_POPUP_ADD:
        AddNewMenu();
        break;
    case ID_POPUP_RENAME:
        RenameMenu();
        break;
    case ID_POPUP_DELETE:
        DeleteMenu();
        break;
    default:
        // The table binds this handler to every menu id, so foreign commands are passed on to
        // other handlers.
        event.Skip();
    }
}

void MenuBarCfg::OnSelChanged(wxTreeEvent&)
{
    if (!m_rebuilding)
        RefreshListControls();
}

// Runs the dialog modally and tells whether it was confirmed with changes. Modified() is read
// after OK has saved, so a true result depends on Save leaving that state set.
bool RunMenuConfiguration(wxWindow* parent, const zdxCommandMap& commands, const wxString& menuPath,
                          const wxString& commandsPath)
{
    MenuBarCfg dialog(parent, commands, menuPath, commandsPath);
    return dialog.ShowModal() == wxID_OK && dialog.Model().Modified();
}
