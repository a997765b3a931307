#include "newsessions/foldermode/CTreeCtrlEx.h"

#include "Config/NativePath.h"
#include "folders/directory_result_file_data.h"
#include "platform/DetachedProcess.h"

#include <sys/stat.h>

namespace {

// The result record a row stands for; the result owns it.
class RowRecord : public wxTreeItemData
{
public:
    explicit RowRecord(const directory_result_file_data* row) : row_(row) {}
    const directory_result_file_data* Row() const { return row_; }

private:
    const directory_result_file_data* row_;
};

wxString Text(const wchar_t* text)
{
    return text ? wxString(text) : wxString();
}

bool PresentOn(const directory_result_file_data* row, int side)
{
    return row->status & ZdSideBit(ZD_ST_PRESENT, side - 1);
}

std::string Bytes(const wxString& path)
{
    return NativeBytes(path.ToStdWstring());
}

bool IsFile(const wxString& path)
{
    struct stat info
    {
    };
    return ::stat(Bytes(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

int SideIndex(int side)
{
    return side >= 1 && side <= 3 ? side - 1 : 0;
}

} // namespace

CTreeCtrlEx::CTreeCtrlEx(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style, const wxValidator& validator, const wxString& name)
    : zdTreeListControl(parent, id, pos, size, style, validator, name)
{
    SetHeaderData(wxString());
    CreateColumns();
    if (parent)
        SetSize(parent->GetSize());
}

void CTreeCtrlEx::SetHeaderData(const wxString& text)
{
    m_columns.SetHeaderData(text, DirTreeColumnsContext{});
}

void CTreeCtrlEx::CreateColumns()
{
    for (const stDirTreeColumnData& record : m_columns.Records()) {
        if ((record.flags & stDirTreeColumnData::kUnavailable) || record.position < 0)
            continue;
        wxString title;
        DirTreeColumns::GetColName_AL_FromID(record.id, m_side, &title);
        AddColumn(title, 0, record.alignment, -1, true, false);
        SetColumnEditable(record.position, false);
        SetColumnAlignment(record.position, record.alignment);
    }
}

void CTreeCtrlEx::ReadColumnsData()
{
    if (m_pendingColumnState.empty())
        return;
    m_columns.ReadColumnsData(m_pendingColumnState);
    m_pendingColumnState.clear();
}

int CTreeCtrlEx::SetColumnWidthInList(int position, int width, bool* locked)
{
    const stDirTreeColumnData* record = m_columns.AtPosition(position);
    if (!record)
        return 0;
    bool refused = false;
    const int id = m_columns.SetWidthAt(position, width, locked ? &refused : nullptr);
    if (refused) {
        *locked = true;
        SetColumnWidth(position, record->width);
        return 0;
    }
    SetColumnWidth(position, width);
    return id;
}

bool CTreeCtrlEx::IsColOn(unsigned id) const
{
    const stDirTreeColumnData* record = m_columns.Find(static_cast<int>(id));
    return record && record->IsOn();
}

void CTreeCtrlEx::ShowFolderResult(const directory_result_file_data* top, int side)
{
    m_side = side;
    DeleteRoot();
    SetWindowStyle(GetWindowStyle() | wxTR_HIDE_ROOT);
    m_rootRow = AddRoot("Directory Root");
    if (top)
        AppendRows(m_rootRow, top);
}

void CTreeCtrlEx::AppendRows(const wxTreeItemId& parent, const directory_result_file_data* folder)
{
    for (const directory_result_file_data* sub = folder->folders; sub; sub = sub->next)
        AppendRow(parent, sub);
    for (const directory_result_file_data* file = folder->files; file; file = file->next)
        AppendRow(parent, file);
}

void CTreeCtrlEx::AppendRow(const wxTreeItemId& parent, const directory_result_file_data* row)
{
    const bool present = PresentOn(row, m_side);
    const bool folder = row->status & ZdStatusBit(ZD_ST_FOLDER);
    const wxTreeItemId item = AppendItem(parent, present ? Text(row->name) : wxString(),
                                         folder ? 0 : 1, -1, -1, new RowRecord(row));
    const int at = SideIndex(m_side);
    const auto put = [this, &item](int id, const wxString& text) {
        const int position = m_columns.PositionOf(id);
        if (position >= 0 && (id <= DirTreeColumns::kDate || IsColOn(id)))
            SetItemText(item, position, text);
    };
    if (present) {
        put(DirTreeColumns::kSize, Text(row->size_text[at]));
        put(DirTreeColumns::kDate, Text(row->time_text[at]));
        put(DirTreeColumns::kType, Text(row->type_text));
    }
    if (m_side != 3)
        put(DirTreeColumns::kStatus, Text(row->status_text[at]));
    if (folder) {
        SetItemHasChildren(item, row->files || row->folders);
        AppendRows(item, row);
    }
}

const directory_result_file_data* CTreeCtrlEx::GetRowRecord(const wxTreeItemId& item) const
{
    const auto* record = item.IsOk() ? dynamic_cast<RowRecord*>(GetItemData(item)) : nullptr;
    return record ? record->Row() : nullptr;
}

wxString CTreeCtrlEx::FindItemPath(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return wxString();
    wxString path = GetItemText(item, GetMainColumn());
    wxTreeItemId row = item;
    for (;;) {
        const wxTreeItemId parent = GetItemParent(row);
        if (!parent.IsOk() || parent == GetRootItem())
            break;
        row = parent;
        path = GetItemText(row, GetMainColumn()) + "/" + path;
    }
    return path + "/";
}

std::vector<wxString> CTreeCtrlEx::SelectedFilePaths(int sides) const
{
    std::vector<wxString> paths;
    wxArrayTreeItemIds selected;
    GetSelections(selected);
    for (const wxTreeItemId& item : selected) {
        const directory_result_file_data* row = GetRowRecord(item);
        if (!row || (row->status & ZdStatusBit(ZD_ST_FOLDER)))
            continue;
        for (int side = 1; side <= sides && side <= 3; ++side) {
            const wxString path = Text(row->path[side - 1]) + Text(row->name);
            if (PresentOn(row, side) && IsFile(path))
                paths.push_back(path);
        }
    }
    return paths;
}

bool CTreeCtrlEx::OpenSelectedFileInXE(const wxString& editor, int sides) const
{
    const std::vector<wxString> paths = SelectedFilePaths(sides);
    if (editor.empty() || paths.empty())
        return false;
    // Each path reaches the editor as one argument, whatever characters it holds.
    std::vector<std::string> argv{Bytes(editor)};
    for (const wxString& path : paths)
        argv.push_back(Bytes(path));
    return zdPlatform::StartDetached(argv);
}
