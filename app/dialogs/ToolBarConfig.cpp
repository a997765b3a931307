/*
 * Lets the user edit toolbars: the left list shows the items of the chosen toolbar, the right one
 * the commands of a group that match the find text, and the buttons between them move entries. The
 * toolbars themselves live in m_editor; handlers pass row numbers or commands to it and then
 * refill the lists from its state. Since the lists are only views, rows, choice entries and
 * m_commandRows have to keep the same order as the data behind them. Both lists draw from one
 * image list that the dialog owns.
 */
#include "dialogs/ToolBarConfig.h"

#include "Generated/Commands.h"
#include "appgui/ListSelection.h"
#include "dialogs/DialogCreation.h"
#include "menus/CommandImageTable.h"
#include "menus/wx/CommandImages.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(ToolBarConfig, zdDialog);

namespace {

// Fallback picture for toolbar items marked m_noImage and for commands whose bitmap number reads
// as 0.
constexpr int kGenericCommandImage = 30775;

// A function instead of a constant, so the text is translated at each call; a constant set at
// program start would be fixed before a language is loaded.
wxString AllCommands()
{
    return _("All Commands");
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ToolBarConfig, zdDialog)
    EVT_CLOSE(ToolBarConfig::OnClose)
    EVT_CHOICE(ID_TOOLBAR_CHOICE, ToolBarConfig::OnToolbarChoiceSelected)
    EVT_BUTTON(ID_DELETE_TOOLBAR, ToolBarConfig::OnDeleteToolbarClicked)
    EVT_BUTTON(ID_ADD_TOOLBAR, ToolBarConfig::OnAddToolbarClicked)
    EVT_BUTTON(ID_MOVE_UP, ToolBarConfig::OnMoveUpClicked)
    EVT_BUTTON(ID_MOVE_LEFT, ToolBarConfig::OnMoveLeftClicked)
    EVT_BUTTON(ID_MOVE_RIGHT, ToolBarConfig::OnMoveRightClicked)
    EVT_BUTTON(ID_MOVE_DOWN, ToolBarConfig::OnMoveDownClicked)
    EVT_CHOICE(ID_GROUP_CHOICE, ToolBarConfig::OnCatChoiceSelected)
    EVT_TEXT(ID_FIND_TEXT, ToolBarConfig::OnFindTextUpdated)
    EVT_BUTTON(wxID_OK, ToolBarConfig::OnOKClicked)
    EVT_BUTTON(wxID_CANCEL, ToolBarConfig::OnCancelClicked)
    EVT_BUTTON(ID_DEFAULTS, ToolBarConfig::OnDefaultClicked)
wxEND_EVENT_TABLE()
    // clang-format on

    ToolBarConfig::ToolBarConfig(wxWindow* parent, const zdxToolbarMap& toolbars,
                                 const zdxToolbarStore& defaults,
                                 const std::vector<wxString>& groups, int id,
                                 const wxString& caption, const wxPoint& pos, const wxSize& size,
                                 long style)
    : m_editor(std::make_unique<zdxToolbarEditor>(toolbars, defaults)), m_groups(groups)
{
    // Stops command events of the dialog's controls from travelling on to the parent window, which
    // could otherwise react to the same ids.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    CreateDialogWithControls(*this, parent, id, caption, pos, size, style,
                             [this] { CreateControls(); });
    // Needs the controls in place, since it fills them through their pointers.
    InitializeUI();
    CentreOnScreen();
}

// SetImageList leaves ownership with the dialog. The m_imageList member is destroyed right after
// this body, but the child lists only later, in the base class destructor, so they must let go of
// it here.
ToolBarConfig::~ToolBarConfig()
{
    // The lists point at the image list; they go first.
    if (m_toolbarItemList)
        m_toolbarItemList->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    if (m_commandList)
        m_commandList->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
}

void ToolBarConfig::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    // One row of three columns: the outer two, with the lists, share extra width, while the middle
    // one with the move buttons keeps its size.
    auto* grid = new wxFlexGridSizer(1, 3, 0, 0);
    grid->AddGrowableRow(0);
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(2);
    top->Add(grid, 1, wxGROW | wxALL, 5);

    auto* left = new wxBoxSizer(wxVERTICAL);
    grid->Add(left, 1, wxGROW | wxALL, 5);
    left->Add(new wxStaticText(this, wxID_STATIC, _(" Toolbar:")), 0, wxALL, 3);
    auto* choiceRow = new wxBoxSizer(wxHORIZONTAL);
    left->Add(choiceRow, 0, wxGROW);
    m_toolbarChoice = new wxChoice(this, ID_TOOLBAR_CHOICE);
    choiceRow->Add(m_toolbarChoice, 1, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_deleteToolbarButton =
        new wxBitmapButton(this, ID_DELETE_TOOLBAR, zdBmpProvider::GetBmp16(30200, kIconNormal));
    choiceRow->Add(m_deleteToolbarButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_toolbarItemList = new wxListCtrl(this, ID_TOOLBAR_ITEMS, wxDefaultPosition, wxSize(180, 220),
                                       wxLC_REPORT | wxLC_NO_HEADER | wxBORDER_NONE);
    m_toolbarItemList->AppendColumn(_("Toolbar Items"), wxLIST_FORMAT_LEFT, 150);
    left->Add(m_toolbarItemList, 1, wxGROW | wxALL, 3);
    left->Add(new wxStaticText(this, wxID_STATIC, _("   New Toolbar:")), 0, wxALL, 3);
    auto* newRow = new wxBoxSizer(wxHORIZONTAL);
    left->Add(newRow, 0, wxGROW);
    m_newToolbarText = new wxTextCtrl(this, ID_NEW_TOOLBAR_TEXT);
    newRow->Add(m_newToolbarText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_addToolbarButton = new wxButton(this, ID_ADD_TOOLBAR, _("Add"));
    newRow->Add(m_addToolbarButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    auto* middle = new wxBoxSizer(wxVERTICAL);
    grid->Add(middle, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    const std::pair<int, wxBitmap> moves[] = {
        {ID_MOVE_UP, zdBmpProvider::GetBmp16(30018, kIconNormal)},
        {ID_MOVE_LEFT, zdBmpProvider::GetBmp16(ZDBMP_MOVE_LEFT, kIconNormal)},
        {ID_MOVE_RIGHT, zdBmpProvider::GetBmp16(ZDBMP_MOVE_RIGHT, kIconNormal)},
        {ID_MOVE_DOWN, zdBmpProvider::GetBmp16(30017, kIconNormal)},
    };
    for (const auto& [moveId, picture] : moves)
        middle->Add(new wxBitmapButton(this, moveId, picture), 0, wxALIGN_CENTER_HORIZONTAL | wxALL,
                    5);

    auto* right = new wxBoxSizer(wxVERTICAL);
    grid->Add(right, 1, wxGROW | wxALL, 5);
    right->Add(new wxStaticText(this, wxID_STATIC, _("Command Group:")), 0, wxALL, 3);
    m_groupChoice = new wxChoice(this, ID_GROUP_CHOICE);
    right->Add(m_groupChoice, 0, wxGROW | wxALL, 3);
    m_commandList = new wxListCtrl(this, ID_COMMAND_LIST, wxDefaultPosition, wxSize(260, 220),
                                   wxLC_REPORT | wxLC_NO_SORT_HEADER | wxBORDER_NONE);
    m_commandList->AppendColumn(_("Command"), wxLIST_FORMAT_LEFT, 150);
    m_commandList->AppendColumn(_("Group"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE_USEHEADER);
    right->Add(m_commandList, 1, wxGROW | wxALL, 3);
    right->Add(new wxStaticText(this, wxID_STATIC, wxEmptyString), 0, wxALL, 0);
    auto* findRow = new wxBoxSizer(wxHORIZONTAL);
    right->Add(findRow, 0, wxGROW);
    findRow->Add(new wxStaticText(this, wxID_STATIC, _("Find Command: ")), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_findText = new wxTextCtrl(this, ID_FIND_TEXT);
    findRow->Add(m_findText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_OK, _("&OK")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("&Cancel")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, ID_DEFAULTS, _("Defaults")), 0, wxALL, 5);

    // Every command picture at the place wxCmd2ImgList gives it, then the separator.
    m_imageList = std::make_unique<wxImageList>(16, 16, true);
    // Copied in order from index 0, because numbers from wxCmd2ImgList are used directly as image
    // numbers in both lists. If there is no command image list, only the separator picture is
    // added.
    if (wxImageList* commands = wxGetImgList(kIconNormal, kImageSize16))
        for (int i = 0; i < commands->GetImageCount(); ++i)
            m_imageList->Add(commands->GetBitmap(i));
    // Add returns the index of the new picture: after 200 command pictures the separator gets 200.
    // Adding it earlier would shift all the command pictures.
    m_separatorImage = m_imageList->Add(zdBmpProvider::GetBmp16(ZDBMP_SEPARATOR, kIconNormal));
    m_toolbarItemList->SetImageList(m_imageList.get(), wxIMAGE_LIST_SMALL);
    m_commandList->SetImageList(m_imageList.get(), wxIMAGE_LIST_SMALL);
    // Bound on the list itself, because size events don't travel up to the parent and an entry in
    // the dialog's event table would not see them.
    m_toolbarItemList->Bind(wxEVT_SIZE, &ToolBarConfig::OnSize, this);
}

void ToolBarConfig::InitializeUI()
{
    // Cleared first because this also runs after the defaults are restored, when the choices are
    // already filled.
    m_toolbarChoice->Clear();
    for (const wxString& name : m_editor->ChoiceNames())
        m_toolbarChoice->Append(name);
    // Selecting from code sends no choice event, so the item list has to be filled explicitly
    // afterwards.
    m_toolbarChoice->SetSelection(m_editor->Selection());
    FillToolbarItems();
    m_groupChoice->Clear();
    // Entry 0 stands for no group filter; PrepareCommandList relies on that position, not on the
    // text.
    m_groupChoice->Append(AllCommands());
    for (const wxString& group : m_groups)
        m_groupChoice->Append(wxGetTranslation(group));
    m_groupChoice->SetSelection(0);
    PrepareCommandList();
}

long ToolBarConfig::ItemImage(const CToolbarItem& item) const
{
    // The separator test comes first, so a separator gets its own picture whatever its other image
    // fields hold.
    if (item.m_separator)
        return m_separatorImage;
    if (item.m_noImage)
        return wxCmd2ImgList(kGenericCommandImage);
    return static_cast<long>(item.m_imageIndex);
}

void ToolBarConfig::FillToolbarItems()
{
    // Without a current toolbar the old rows stay in the list; OnDeleteToolbarClicked empties it
    // itself for that case.
    const CToolbar* toolbar = m_editor->Current();
    if (!toolbar)
        return;
    // Deleting the rows also drops the selection, which is why the move handlers select the moved
    // rows again afterwards.
    m_toolbarItemList->DeleteAllItems();
    long row = 0;
    for (const CToolbarItem& item : toolbar->m_items)
        m_toolbarItemList->InsertItem(row++, wxGetTranslation(item.m_label), ItemImage(item));
    // A list 180 pixels wide gives a column of 160; the lower limit keeps the width from reaching
    // zero or a negative value, which has a special meaning for list columns.
    m_toolbarItemList->SetColumnWidth(0, std::max(20, m_toolbarItemList->GetSize().x - 20));
}

void ToolBarConfig::PrepareCommandList()
{
    m_commandList->DeleteAllItems();
    const int group = m_groupChoice->GetSelection();
    // Entry 0, or no selection (-1), passes an empty group; otherwise the group goes as displayed,
    // already translated. The result is kept because OnMoveLeftClicked looks up selected rows in
    // it by number, so rows and m_commandRows must match one to one.
    m_commandRows = BuildToolbarCommandList(
        group > 0 ? m_groupChoice->GetString(group) : wxString(), m_findText->GetValue());
    long row = 0;
    for (const zdxToolbarCommandRow& entry : m_commandRows) {
        long image = m_separatorImage;
        if (!entry.separator) {
            // The bitmap is held as text and converted here; a result of 0 means no picture of its
            // own.
            const int bitmap = static_cast<int>(CommandNumber(entry.command.bitmap.wc_str()));
            image = wxCmd2ImgList(bitmap != 0 ? bitmap : kGenericCommandImage);
        }
        // Only the separator's label is translated here; a command's label is shown as
        // BuildToolbarCommandList delivers it.
        const wxString label =
            entry.separator ? wxGetTranslation(entry.command.Label) : entry.command.Label;
        m_commandList->InsertItem(row, label, image);
        // The row number advances only in this last use, so the label and the group land in the
        // same row.
        m_commandList->SetItem(row++, 1, entry.command.Group);
    }
}

void ToolBarConfig::Refreshall()
{
    FillToolbarItems();
    PrepareCommandList();
}

void ToolBarConfig::SelectRows(const std::vector<unsigned>& rows)
{
    // This only adds to the selection, so callers refill the list first to start with nothing
    // selected.
    for (const unsigned row : rows)
        m_toolbarItemList->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    MakeLastRowCurrent(*m_toolbarItemList, rows);
}

void ToolBarConfig::OnClose(wxCloseEvent&)
{
    EndModal(wxID_CANCEL);
}

void ToolBarConfig::OnToolbarChoiceSelected(wxCommandEvent&)
{
    // The choice lists the toolbars in the order of ChoiceNames, so its index can be passed to the
    // editor unchanged.
    m_editor->Select(m_toolbarChoice->GetSelection());
    Refreshall();
}

void ToolBarConfig::OnDeleteToolbarClicked(wxCommandEvent&)
{
    if (!m_editor->DeleteToolbar())
        return;
    // Removes the entry that is still selected in the choice. This must come before the new
    // selection is set, because the editor's index already counts without the deleted toolbar.
    m_toolbarChoice->Delete(m_toolbarChoice->GetSelection());
    m_toolbarChoice->SetSelection(m_editor->Selection());
    m_toolbarItemList->DeleteAllItems();
    Refreshall();
}

void ToolBarConfig::OnAddToolbarClicked(wxCommandEvent&)
{
    if (!m_editor->CreateToolbar(m_newToolbarText->GetLineText(0)))
        return;
    // The new name is taken from the end of ChoiceNames and appended at the end here, which keeps
    // both sides' indices equal without a refill.
    m_toolbarChoice->Append(m_editor->ChoiceNames().back());
    m_toolbarChoice->SetSelection(m_editor->Selection());
    Refreshall();
}

void ToolBarConfig::OnMoveUpClicked(wxCommandEvent&)
{
    const std::vector<unsigned> selected = SelectedRows(*m_toolbarItemList);
    // With row 0 in the selection nothing moves at all: for rows 0 and 3, row 3 stays too. The
    // empty test has to come first, as front() needs an element.
    if (selected.empty() || selected.front() == 0)
        return;
    // The editor returns the rows' new positions; the old numbers would mark the wrong items once
    // the list is refilled.
    const std::vector<unsigned> moved = m_editor->MoveUp(selected);
    FillToolbarItems();
    SelectRows(moved);
    m_toolbarItemList->EnsureVisible(moved.front());
}

void ToolBarConfig::OnMoveLeftClicked(wxCommandEvent&)
{
    if (!m_editor->Current())
        return;
    std::vector<zdxToolbarCommandRow> rows;
    // The entries are copied out before Refreshall, which rebuilds m_commandRows and clears the
    // selection.
    for (const unsigned row : SelectedRows(*m_commandList))
        rows.push_back(m_commandRows[row]);
    m_editor->AddCommands(rows, SelectedRows(*m_toolbarItemList));
    Refreshall();
}

void ToolBarConfig::OnMoveRightClicked(wxCommandEvent&)
{
    const std::vector<unsigned> selected = SelectedRows(*m_toolbarItemList);
    if (selected.empty() || !m_editor->Current())
        return;
    m_editor->RemoveItems(selected);
    Refreshall();
}

void ToolBarConfig::OnMoveDownClicked(wxCommandEvent&)
{
    const std::vector<unsigned> selected = SelectedRows(*m_toolbarItemList);
    if (selected.empty() || !m_editor->Current())
        return;
    const std::vector<unsigned> moved = m_editor->MoveDown(selected);
    // Equal positions mean that nothing moved, so the list and its selection can stay as they are.
    if (moved == selected) {
        m_toolbarItemList->EnsureVisible(selected.back());
        return;
    }
    FillToolbarItems();
    SelectRows(moved);
    // Scrolls one row past the moved block, so the user sees what comes next. With 8 rows and rows
    // 2 and 4 as the new positions, row 5 is shown; if the last moved row is now 7, there is no
    // row 8 and nothing scrolls.
    if (moved.back() + 1 < static_cast<unsigned>(m_toolbarItemList->GetItemCount()))
        m_toolbarItemList->EnsureVisible(moved.back() + 1);
}

void ToolBarConfig::OnCatChoiceSelected(wxCommandEvent&)
{
    PrepareCommandList();
}

void ToolBarConfig::OnFindTextUpdated(wxCommandEvent&)
{
    // Runs at every change of the find text, so the command list is rebuilt while the user types.
    PrepareCommandList();
}

void ToolBarConfig::OnOKClicked(wxCommandEvent&)
{
    EndModal(wxID_OK);
}

void ToolBarConfig::OnCancelClicked(wxCommandEvent&)
{
    // Cleared before the modal loop ends, so the mark is already off when ShowModal returns.
    m_editor->ClearChanged();
    EndModal(wxID_CANCEL);
}

void ToolBarConfig::OnDefaultClicked(wxCommandEvent&)
{
    m_editor->RestoreDefaults();
    // A full refill instead of Refreshall, since the names in the toolbar choice may have changed
    // too. It also sets the group back to all commands, while the find text stays and still
    // applies.
    InitializeUI();
}

void ToolBarConfig::OnSize(wxSizeEvent& event)
{
    // Takes the width from the event: 180 gives 150, and 40 gives the minimum of 20.
    m_toolbarItemList->SetColumnWidth(0, std::max(20, event.GetSize().x - 30));
    // Lets the list's own size handling run as well; without it this handler would end the event
    // here.
    event.Skip();
}
