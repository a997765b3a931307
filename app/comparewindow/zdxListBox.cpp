#include "comparewindow/zdxListBox.h"

#include "Config/zdConfig.h"
#include "comparewindow/model/OutputRecords.h"

namespace {

bool Setting(const char* group, const char* key)
{
    const zdConfig* settings = zdConfig::Instance();
    return !settings || settings->GetString(group, key, "true", false).IsSameAs("true", false);
}

} // namespace

zdxListBox::zdxListBox(wxWindow* parent, int id)
    : orvListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                  wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL)
{
    InsertColumn(0, wxString());
    Bind(wxEVT_SIZE, &zdxListBox::OnSize, this);
}

long zdxListBox::Write(const wxString& text, OUTWINSTRUCT* record, bool noSeparator)
{
    const bool append = Setting("Layout", "Append Summary To Output Window");
    if (!append)
        DeleteAllItems();
    const bool showNew = Setting("Settings", "ActiveOut");
    for (const wxString& row : OutputRows(text, append, noSeparator)) {
        const long at = InsertItem(GetItemCount(), row);
        if (showNew)
            EnsureVisible(at);
        if (record && (record->m_kind & kOutputKeepRecord))
            SetItemPtrData(at, reinterpret_cast<wxUIntPtr>(record));
    }
    return GetItemCount() > 0 ? GetItemCount() - 1 : 0;
}

void zdxListBox::OnSize(wxSizeEvent& event)
{
    if (GetColumnCount() > 0)
        SetColumnWidth(0, event.GetSize().GetWidth() - 25);
    event.Skip();
}
