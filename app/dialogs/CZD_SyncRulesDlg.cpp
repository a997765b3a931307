/*
 * Connects the rule controls to a SyncRulesEditor, which holds the state. Create builds the
 * controls and then calls Mirror to fill them; after that, handlers pass the user's input to the
 * editor, and most call Mirror again to show the outcome. m_codes, filled in CreateControls,
 * translates between a position in an action box and the action code the editor uses. m_mirroring
 * is set while Mirror writes, so that the text handlers ignore changes the user did not make.
 */
#include "dialogs/CZD_SyncRulesDlg.h"

#include "FolderSynchronization/SyncStates.h"
#include "appgui/BuiltInBitmaps.h"
#include "dialogs/DialogCreation.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CZD_SyncRulesDlg, zdDialog);

namespace {

// One row of the action grid. The last two members are window names for the row's boxes, not
// visible text; an empty one gives the box the toolkit's default name.
struct RowText
{
    const char* label;
    const char* picture; // the state's two files
    const char* leftName;
    const char* rightName;
};

// The position in this table is the row number passed to the editor's Action and ChooseAction, so
// the order must match the editor's. The labels are plain literals, translated when the grid is
// built.
const RowText kRowTexts[SyncRulesEditor::kRows] = {
    {"Newer | Older", "file_newer_older", "IDC_LEFT_NEWER", "IDC_RIGHT_NEWER"},
    {"Older | Newer", "file_older_newer", "IDC_LEFT_OLDER", "IDC_RIGHT_OLDER"},
    {"Orphan Left", "file_present_absent", "IDC_LEFT_ORPHAN", ""},
    {"Orphan Right", "file_absent_present", "", "IDC_RIGHT_ORPHAN"},
    {"STCD | STCD", "same_time_different_contains_same_time_different_contains", "IDC_LEFT_STCD",
     "IDC_RIGHT_STCD"},
    {"Identical", "file_equal_equal", "ID_CMB_IDENTICAL_LEFT", "ID_CMB_IDENTICAL_RIGHT"},
};

// The actions a box offers, in display order. The last row has no copy action; elsewhere a side
// can only copy towards the other one. Row 0, side 1 gives copy left, delete, none, so delete is
// at position 1, while in the last row it is at position 0.
std::vector<uint8_t> CodesOf(int row, int side)
{
    if (row == SyncRulesEditor::kRows - 1)
        return {ZD_SYNC_DELETE, ZD_SYNC_NONE};
    return {side == 0 ? uint8_t{ZD_SYNC_COPY_RIGHT} : uint8_t{ZD_SYNC_COPY_LEFT}, ZD_SYNC_DELETE,
            ZD_SYNC_NONE};
}

} // namespace

CZD_SyncRulesDlg::CZD_SyncRulesDlg(wxWindow* parent, RulesList* rules, const wchar_t* currentName,
                                   int askRestore, int id, const wxString& caption,
                                   const wxPoint& pos, const wxSize& size, long style)
    : m_editor(std::make_unique<SyncRulesEditor>(rules, currentName, askRestore != 0))
{
    // The editor is already made in the initialiser list, because Create ends in Mirror, which
    // reads it.
    Create(parent, id, caption, pos, size, style);
}

CZD_SyncRulesDlg::~CZD_SyncRulesDlg() = default;

bool CZD_SyncRulesDlg::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                              const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!CreateDialogWithControls(*this, parent, id, caption, pos, size, style,
                                  [this] { CreateControls(); }))
        return false;
    Mirror();
    return true;
}

void CZD_SyncRulesDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* definition = new wxStaticBoxSizer(wxVERTICAL, this, _("Rule Definition"));
    top->Add(definition, 1, wxGROW | wxALL, 5);
    definition->Add(new wxStaticText(this, wxID_ANY, _("Rule Name:")), 0, wxALL, 3);
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    definition->Add(nameRow, 0, wxGROW);
    // wxTE_PROCESS_ENTER is what makes the box send the event OnNameEnter handles; without it
    // Return would go to the dialog's default handling.
    m_name = new wxComboBox(this, kNameId, wxEmptyString, wxDefaultPosition, wxSize(280, -1), 0,
                            nullptr, wxCB_DROPDOWN | wxTE_PROCESS_ENTER, wxDefaultValidator,
                            "IDC_RULE_NAME_CMBX");
    nameRow->Add(m_name, 1, wxALL, 3);
    nameRow->Add(new wxButton(this, kNewId, _("&New Rule"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "IDC_NEW_RULE_BTN"),
                 0, wxALL, 3);
    nameRow->Add(new wxButton(this, kDeleteId, _("&Delete"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "IDC_DELETE_BTN"),
                 0, wxALL, 3);
    definition->Add(new wxStaticText(this, wxID_ANY, _("Description")), 0, wxALL, 3);
    m_description =
        new wxTextCtrl(this, kDescriptionId, wxEmptyString, wxDefaultPosition, wxSize(-1, 80),
                       wxTE_MULTILINE, wxDefaultValidator, "IDC_DESCRIPTION_TXT");
    definition->Add(m_description, 1, wxGROW | wxALL, 3);

    auto* actions = new wxStaticBoxSizer(wxVERTICAL, this, _("Actions"));
    top->Add(actions, 0, wxGROW | wxALL, 5);
    // One heading row plus one per state, in four columns: label, picture, left box, right box.
    // The two spacers fill the first heading cells so that the folder headings stand above their
    // boxes.
    auto* grid = new wxFlexGridSizer(SyncRulesEditor::kRows + 1, 4, 0, 20);
    actions->Add(grid, 0, wxGROW | wxALL, 3);
    grid->AddSpacer(1);
    grid->AddSpacer(1);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Left Folder")));
    grid->Add(new wxStaticText(this, wxID_ANY, _("Right Folder")));
    for (int row = 0; row < SyncRulesEditor::kRows; ++row) {
        grid->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation(kRowTexts[row].label)), 0,
                  wxALIGN_CENTER_VERTICAL);
        grid->Add(new wxStaticBitmap(this, wxID_ANY, GetBitmapFromName(kRowTexts[row].picture)), 0,
                  wxALIGN_CENTER_VERTICAL);
        for (int side = 0; side < 2; ++side) {
            m_codes[row][side] = CodesOf(row, side);
            const char* name = side == 0 ? kRowTexts[row].leftName : kRowTexts[row].rightName;
            // The id encodes row and side for OnAction: row 2, side 1 gets 10200 + 5 = 10205.
            wxChoice* box = new wxChoice(this, kFirstActionId + 2 * row + side, wxDefaultPosition,
                                         wxSize(130, -1), 0, nullptr, 0, wxDefaultValidator,
                                         *name ? wxString(name) : wxString(wxChoiceNameStr));
            // Entries are appended in the order of m_codes, so a box's selection index is also the
            // index of its code.
            for (const uint8_t code : m_codes[row][side]) {
                wxString text;
                GetSFAction(text, code);
                box->Append(text);
            }
            m_actions[row][side] = box;
            grid->Add(box);
            box->Bind(wxEVT_CHOICE, &CZD_SyncRulesDlg::OnAction, this);
        }
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_HELP, _("Help")), 0, wxALL, 3);
    buttons->Add(new wxButton(this, kCancelId, _("Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "IDC_RLSDLG_CANCEL_BTN"),
                 0, wxALL, 3);
    m_apply = new wxButton(this, kApplyId, _("Apply"), wxDefaultPosition, wxDefaultSize, 0,
                           wxDefaultValidator, "IDC_RLSDLG_APPLY_BTN");
    buttons->Add(m_apply, 0, wxALL, 3);
    buttons->Add(new wxButton(this, kOkId, _("OK"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "IDC_RLSDLG_OK_BTN"),
                 0, wxALL, 3);

    m_name->Bind(wxEVT_COMBOBOX, &CZD_SyncRulesDlg::OnNameSelect, this);
    m_name->Bind(wxEVT_TEXT, &CZD_SyncRulesDlg::OnNameText, this);
    m_name->Bind(wxEVT_TEXT_ENTER, &CZD_SyncRulesDlg::OnNameEnter, this);
    m_description->Bind(wxEVT_TEXT, &CZD_SyncRulesDlg::OnDescription, this);
    // The buttons share one handler, bound on the dialog by id, which their command events reach
    // by rising from the button.
    for (const int id : {kNewId, kDeleteId, kApplyId, kOkId, kCancelId})
        Bind(wxEVT_BUTTON, &CZD_SyncRulesDlg::OnButton, this, id);
}

// Rewrites the controls from the editor's state. It does nothing for a default-constructed dialog,
// which has no editor, or before the controls exist.
void CZD_SyncRulesDlg::Mirror()
{
    if (!m_editor || !m_name)
        return;
    // Refilling the controls can raise text events; while this is set, OnNameText and
    // OnDescription drop them instead of feeding them back as edits.
    m_mirroring = true;
    m_name->Clear();
    for (const wxString& name : m_editor->Names())
        m_name->Append(name);
    if (m_editor->Selection() >= 0)
        m_name->SetSelection(m_editor->Selection());
    // Must follow SetSelection, which puts the chosen entry's text in the field; the editor's name
    // text may differ from it while a name is being typed.
    m_name->ChangeValue(m_editor->NameText());
    m_description->ChangeValue(m_editor->Description());
    for (int row = 0; row < SyncRulesEditor::kRows; ++row)
        for (int side = 0; side < 2; ++side) {
            const std::vector<uint8_t>& codes = m_codes[row][side];
            // Looks up the position of the editor's code, since positions differ between rows.
            for (size_t at = 0; at < codes.size(); ++at)
                if (codes[at] == m_editor->Action(row, side))
                    m_actions[row][side]->SetSelection(static_cast<int>(at));
        }
    m_apply->Enable(m_editor->Modified());
    m_mirroring = false;
}

void CZD_SyncRulesDlg::OnNameSelect(wxCommandEvent& event)
{
    m_editor->ChooseSet(event.GetSelection());
    Mirror();
}

// Does not call Mirror, which would clear and refill the box while the user is typing in it.
void CZD_SyncRulesDlg::OnNameText(wxCommandEvent& event)
{
    if (!m_mirroring)
        m_editor->TypeName(event.GetString());
}

void CZD_SyncRulesDlg::OnNameEnter(wxCommandEvent& event)
{
    // Passes the field's present text first, so that the editor acts on Return with the name as
    // shown.
    m_editor->TypeName(m_name->GetValue());
    m_editor->PressEnterInName();
    Mirror();
}

void CZD_SyncRulesDlg::OnDescription(wxCommandEvent& event)
{
    if (m_mirroring)
        return;
    m_editor->EditDescription(m_description->GetValue());
    // Updates just the Apply button; a full Mirror would rewrite the text under the user's cursor.
    m_apply->Enable(m_editor->Modified());
}

void CZD_SyncRulesDlg::OnAction(wxCommandEvent& event)
{
    // Undoes the id formula: 10205 gives index 5, hence row 2, side 1.
    const int index = event.GetId() - kFirstActionId;
    const int row = index / 2;
    const int side = index % 2;
    const int chosen = event.GetSelection();
    // A box without a selection reports -1; the test keeps such values from indexing m_codes.
    if (row < 0 || row >= SyncRulesEditor::kRows || chosen < 0 ||
        static_cast<size_t>(chosen) >= m_codes[row][side].size())
        return;
    m_editor->ChooseAction(row, side, m_codes[row][side][chosen]);
    Mirror();
}

void CZD_SyncRulesDlg::OnButton(wxCommandEvent& event)
{
    // New, Delete and Apply leave the switch and reach Mirror, as the dialog stays open. OK and
    // Cancel return without it.
    switch (event.GetId()) {
    case kNewId:
        m_editor->NewSet();
        break;
    case kDeleteId:
        m_editor->DeleteSet();
        break;
    case kApplyId:
        m_editor->Apply();
        break;
    case kOkId:
        // The dialog stays open when the editor's Ok returns false. EndModal is valid only during
        // a modal run, hence the IsModal test; the result is 1 for OK and 0 for Cancel.
        if (m_editor->Ok() && IsModal())
            EndModal(1);
        return;
    case kCancelId:
        m_editor->Cancel();
        if (IsModal())
            EndModal(0);
        return;
    }
    Mirror();
}
