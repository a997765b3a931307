#include "menus/ToolbarEditor.h"

#include "Generated/Commands.h"
#include "common/UuidText.h"
#include "menus/CommandGroups.h"
#include "services/PromptService.h"

#include <wx/translation.h>

#include <algorithm>
#include <iterator>

const int kToolbarExcludedCommandIds[10] = {30050, 30225, 30261, 30262, 30263,
                                            30265, 30266, 30267, 30801, 30802};

namespace {

wxString Text(const wchar_t* text)
{
    return text ? wxString(text) : wxString();
}

bool Excluded(const Commands& record)
{
    const int id = static_cast<int>(CommandNumber(record.ID));
    return std::find(std::begin(kToolbarExcludedCommandIds), std::end(kToolbarExcludedCommandIds),
                     id) != std::end(kToolbarExcludedCommandIds) ||
           Text(record.Group) == kInternalUseOnlyGroup ||
           // Rows without a label only mark the ends of an id range.
           record.PlainLabel.Strip(wxString::both).empty();
}

zdxToolbarCommandRow RowOf(const Commands& record)
{
    zdxToolbarCommandRow row;
    row.command.Label = record.PlainLabel;
    row.command.Name = Text(record.Name);
    row.command.ID = Text(record.ID);
    row.command.Style = Text(record.Style);
    row.command.Group = Text(record.Group);
    row.command.bitmap = Text(record.bitmap);
    return row;
}

void Warn(const wxString& text, const wxString& title)
{
    ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOk | zdxBoxStyle::kIconWarning, title);
}

// The blanks around the words belong to the caption.
wxString DeleteToolbarTitle()
{
    return _(" Delete Toolbar ");
}

// The built-in toolbars by identifier, with the refusal each gets.
struct BuiltIn
{
    const wchar_t* id;
    const char* refusal;
};
const BuiltIn kBuiltIns[] = {
    {kMainToolbarId, wxTRANSLATE("Deleting the \"Main\" toolbar is not permitted!")},
    {kMergeToolbarId, wxTRANSLATE("Deleting the \"Merge\" toolbar is not permitted!")},
    {kDisplayToolbarId, wxTRANSLATE("Deleting the \"Display\" toolbar is not permitted!")},
};

} // namespace

std::vector<zdxToolbarCommandRow> BuildToolbarCommandList(const wxString& group,
                                                          const wxString& findText)
{
    std::vector<zdxToolbarCommandRow> rows;
    const Commands* table = GetCommandIdLookupTable();
    if (!table)
        return rows;
    zdxToolbarCommandRow separator;
    separator.command.Label = wxS("Separator");
    separator.separator = true;
    rows.push_back(separator);
    const wxString find = findText.Lower();
    for (const Commands* record = table; record->Name && record->Label; ++record) {
        if (!find.empty() && !record->PlainLabel.Lower().Contains(find))
            continue;
        if (Excluded(*record))
            continue;
        if (!group.empty() && wxGetTranslation(Text(record->Group)) != group)
            continue;
        rows.push_back(RowOf(*record));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.command.Label.ToStdWstring() < b.command.Label.ToStdWstring();
    });
    return rows;
}

zdxToolbarEditor::zdxToolbarEditor(const zdxToolbarMap& toolbars, const zdxToolbarStore& defaults)
    : m_toolbars(toolbars), m_defaults(defaults)
{
    FillChoice();
}

void zdxToolbarEditor::FillChoice()
{
    m_choice.clear();
    for (const auto& [key, toolbar] : m_toolbars)
        m_choice.push_back(toolbar.m_name);
    m_selection = m_choice.empty() ? -1 : 0;
}

void zdxToolbarEditor::Select(int index)
{
    if (index >= 0 && index < static_cast<int>(m_choice.size()))
        m_selection = index;
}

const CToolbar* zdxToolbarEditor::Current() const
{
    return const_cast<zdxToolbarEditor*>(this)->CurrentToolbar();
}

CToolbar* zdxToolbarEditor::CurrentToolbar()
{
    if (m_selection < 0)
        return nullptr;
    const auto found = CToolbar::FindTBDataItem(m_toolbars, m_choice[m_selection]);
    return found == m_toolbars.end() ? nullptr : &found->second;
}

bool zdxToolbarEditor::CreateToolbar(const wxString& text)
{
    const wxString name = text.BeforeFirst(wxS('\n'));
    if (name.empty())
        return false;
    const bool exists =
        std::any_of(m_choice.begin(), m_choice.end(),
                    [&name](const wxString& entry) { return entry.IsSameAs(name, false); });
    if (exists) {
        Warn(wxGetTranslation("Toolbar \"") + name + wxGetTranslation("\" already exists."),
             _("Toolbar Exists!"));
        return false;
    }
    if (name.find_first_of(wxS(" \t")) != wxString::npos) {
        Warn(_("Invalid toolbar name: \nToolbar names cannot contain spaces or tabs."),
             _("Warning"));
        return false;
    }
    CToolbar toolbar;
    toolbar.m_id = orv::GenerateUUID();
    toolbar.m_name = name;
    const int key = m_toolbars.empty() ? 0 : m_toolbars.rbegin()->first + 1;
    m_toolbars[key] = std::move(toolbar);
    m_choice.push_back(name);
    m_selection = static_cast<int>(m_choice.size()) - 1;
    m_changed = true;
    return true;
}

bool zdxToolbarEditor::DeleteToolbar()
{
    if (m_selection < 0)
        return false;
    const auto found = CToolbar::FindTBDataItem(m_toolbars, m_choice[m_selection]);
    if (found == m_toolbars.end())
        return false;
    for (const BuiltIn& builtIn : kBuiltIns)
        if (found->second.m_id == builtIn.id) {
            Warn(wxGetTranslation(builtIn.refusal), DeleteToolbarTitle());
            return false;
        }
    const wxString question = wxGetTranslation("Are you sure you want to delete the \"") +
                              found->second.m_name + wxGetTranslation("\" toolbar?");
    if (ZDxMessageBox(question.wc_str(), zdxBoxStyle::kYesNo, DeleteToolbarTitle()) !=
        zdxANSWER_YES)
        return false;
    m_toolbars.erase(found);
    // The entry the user chose, not the first one equal to it in another letter case.
    m_choice.erase(m_choice.begin() + m_selection);
    m_selection = m_choice.empty() ? -1 : 0;
    m_changed = true;
    return true;
}

void zdxToolbarEditor::AddCommands(const std::vector<zdxToolbarCommandRow>& rows,
                                   const std::vector<unsigned>& selectedItems)
{
    CToolbar* toolbar = CurrentToolbar();
    if (!toolbar)
        return;
    const unsigned position = selectedItems.empty() ? 0 : selectedItems.front();
    unsigned offset = 0;
    for (const zdxToolbarCommandRow& row : rows)
        toolbar->AddItem(CToolbarItem(row.command), position + offset++);
    m_changed = true;
}

void zdxToolbarEditor::RemoveItems(const std::vector<unsigned>& selectedItems)
{
    CToolbar* toolbar = CurrentToolbar();
    if (!toolbar || selectedItems.empty())
        return;
    std::vector<unsigned> rows = selectedItems;
    std::sort(rows.rbegin(), rows.rend());
    for (const unsigned row : rows)
        toolbar->RemoveItem(row);
    m_changed = true;
}

std::vector<unsigned> zdxToolbarEditor::MoveUp(const std::vector<unsigned>& selectedItems)
{
    CToolbar* toolbar = CurrentToolbar();
    if (!toolbar || selectedItems.empty() || selectedItems.front() == 0)
        return selectedItems;
    std::vector<unsigned> moved;
    for (const unsigned row : selectedItems) {
        toolbar->MoveItemUp(row);
        moved.push_back(row - 1);
    }
    m_changed = true;
    return moved;
}

std::vector<unsigned> zdxToolbarEditor::MoveDown(const std::vector<unsigned>& selectedItems)
{
    CToolbar* toolbar = CurrentToolbar();
    if (!toolbar || selectedItems.empty() || selectedItems.back() + 1 >= toolbar->m_items.size())
        return selectedItems;
    std::vector<unsigned> moved(selectedItems.size());
    for (std::size_t i = selectedItems.size(); i-- > 0;) {
        toolbar->MoveItemDown(selectedItems[i]);
        moved[i] = selectedItems[i] + 1;
    }
    m_changed = true;
    return moved;
}

void zdxToolbarEditor::RestoreDefaults()
{
    m_defaults.GenerateDefaultToolbars(m_toolbars);
    m_changed = true;
    FillChoice();
}
