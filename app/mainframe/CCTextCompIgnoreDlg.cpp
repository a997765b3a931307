#include "mainframe/CCTextCompIgnoreDlg.h"

#include "comparewindow/model/ColumnRule.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Columns are typed as numbers of at most six digits.
constexpr int kFieldLength = 6;

wxString BoundText(int value)
{
    return value > 0 ? wxString::Format("%d", value) : wxString();
}

} // namespace

CCTextCompIgnoreDlg::CCTextCompIgnoreDlg(wxWindow* parent, int id, const wxString& title,
                                         const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_heading = new wxStaticText(this, wxID_STATIC, wxString());
    top->Add(m_heading, 0, wxALL, 8);
    auto* grid = new wxFlexGridSizer(0, 4, 4, 4);
    for (int row = 0; row < kColumnRanges; ++row) {
        grid->Add(new wxStaticText(this, wxID_STATIC, _("From column:")), 0,
                  wxALIGN_CENTER_VERTICAL);
        for (int bound = 0; bound < 2; ++bound) {
            if (bound == 1)
                grid->Add(new wxStaticText(this, wxID_STATIC, _("to:")), 0,
                          wxALIGN_CENTER_VERTICAL);
            auto* field = new wxTextCtrl(this, kFirstFieldId + 2 * row + bound, wxString(),
                                         wxDefaultPosition, wxSize(80, -1));
            field->SetMaxLength(kFieldLength);
            m_fields[row][bound] = field;
            grid->Add(field, 0);
        }
    }
    top->Add(grid, 0, wxLEFT | wxRIGHT, 8);
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, _("&OK")));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    buttons->Realize();
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(top);
}

void CCTextCompIgnoreDlg::SetKind(int kind, const stSessionSettings& session)
{
    m_heading->SetLabel(kind == 1 ? _("Compare only these columns:") : _("Ignore these columns:"));
    const stColumnRange* ranges = kind == 1 ? session.compareRanges : session.ignoreRanges;
    for (int row = 0; row < kColumnRanges; ++row) {
        m_fields[row][0]->ChangeValue(BoundText(ranges[row].from));
        m_fields[row][1]->ChangeValue(BoundText(ranges[row].to));
    }
    Layout();
}

void CCTextCompIgnoreDlg::GetRanges(stColumnRange (&ranges)[kColumnRanges]) const
{
    for (int row = 0; row < kColumnRanges; ++row)
        ranges[row] = ReadColumnRange(m_fields[row][0]->GetValue(), m_fields[row][1]->GetValue());
}
