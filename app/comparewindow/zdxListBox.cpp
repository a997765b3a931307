/*
 * Appends written text to a one-column list as rows, or replaces the rows with it. Write measures
 * each row and widens the column through FitColumn before inserting it; a resize goes through
 * FitColumn too, so both share the widest width seen since the rows were last deleted.
 */
#include "comparewindow/zdxListBox.h"

#include "Config/zdConfig.h"
#include "common/UrlPasswords.h"
#include "comparewindow/model/OutputRecords.h"

#include <algorithm>

namespace {

// Room beside a row's text for the list's own inset.
constexpr int kRowMargin = 12;

// Without a settings object the setting counts as on; otherwise its text must be "true" in any
// case.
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
        DeleteRows();
    const bool showNew = Setting("Settings", "ActiveOut");
    // A password typed into an address never shows in a row.
    for (const wxString& row : OutputRows(TextWithoutPasswords(text), append, noSeparator)) {
        m_widestRow = std::max(m_widestRow, GetTextExtent(row).GetWidth() + kRowMargin);
        FitColumn(GetSize().GetWidth());
        const long at = InsertItem(GetItemCount(), row);
        if (showNew)
            EnsureVisible(at);
        // The rows of one text share the same record pointer, so the record must outlive them.
        if (record && (record->m_kind & kOutputKeepRecord))
            SetItemPtrData(at, reinterpret_cast<wxUIntPtr>(record));
    }
    return GetItemCount() > 0 ? GetItemCount() - 1 : 0;
}

// Forgetting the widest row lets the column shrink back to the list.
void zdxListBox::DeleteRows()
{
    DeleteAllItems();
    m_widestRow = 0;
    FitColumn(GetSize().GetWidth());
}

void zdxListBox::OnSize(wxSizeEvent& event)
{
    FitColumn(event.GetSize().GetWidth());
    event.Skip();
}

void zdxListBox::FitColumn(int listWidth)
{
    // With a list 400 wide, a widest row of 300 gives 375 and one of 612 gives 612.
    const int width = std::max(listWidth - 25, m_widestRow);
    if (GetColumnCount() > 0 && GetColumnWidth(0) != width)
        SetColumnWidth(0, width);
}
