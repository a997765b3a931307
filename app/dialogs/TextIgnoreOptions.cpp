/*
 * Shows a set of text ignore options in a dialog and keeps the working copy, m_options, in step
 * with the controls. Each check box or text event goes through OnCheck or OnText, which writes the
 * one value concerned into m_options and enables OK, so nothing has to be read back from the
 * controls at the end. Construction runs in a fixed order: null pointers, controls, copy of the
 * caller's options, display. EditTextIgnoreOptions wraps the whole sequence for callers that want
 * a single call.
 */
#include "dialogs/TextIgnoreOptions.h"

#include "dialogs/DialogCreation.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <climits>
#include <cwchar>

namespace {

// The ids run on from 10177 to 10185 in this order, directly after the dialog's own kWindowId,
// 10176. The event table and the switches in OnCheck and OnText both depend on them.
enum
{
    kBlankLinesId = 10177,
    kWhiteSpaceId,
    kCaseId,
    kLineEndsId,
    kBeginWithId,
    kContainId,
    kEndWithId,
    kFirstLinesId,
    kLastLinesId,
};

// Leading blanks, a sign and the digits that follow; whatever comes after is ignored.
int LeadingNumber(const wxString& text)
{
    const std::wstring wide = text.ToStdWstring();
    // Text without a leading number, the empty string included, gives 0; "12abc" gives 12.
    const long value = std::wcstol(wide.c_str(), nullptr, 10);
    // Matters where long is wider than int: 3000000000 becomes INT_MAX instead of wrapping. Where
    // both have the same width, wcstol has already stopped at the limit.
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// The label and field are children of the static box, not of the dialog. Text events still reach
// the dialog's event table because command events travel up through the parents.
wxTextCtrl* AddRow(wxWindow* box, wxFlexGridSizer* grid, const char* label, int id, int width)
{
    grid->Add(new wxStaticText(box, wxID_STATIC, wxGetTranslation(label)), 0,
              wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* field = new wxTextCtrl(box, id, wxEmptyString, wxDefaultPosition, wxSize(width, -1));
    grid->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return field;
}

wxCheckBox* AddCheck(wxWindow* parent, wxSizer* column, int id, const char* label)
{
    auto* box = new wxCheckBox(parent, id, wxGetTranslation(label));
    box->SetValue(false);
    column->Add(box, 0, wxALL, 5);
    return box;
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(TextIgnoreOptions, zdDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(TextIgnoreOptions, zdDialog)
    EVT_CHECKBOX(kBlankLinesId, TextIgnoreOptions::OnCheck)
    EVT_CHECKBOX(kWhiteSpaceId, TextIgnoreOptions::OnCheck)
    EVT_CHECKBOX(kCaseId, TextIgnoreOptions::OnCheck)
    EVT_CHECKBOX(kLineEndsId, TextIgnoreOptions::OnCheck)
    EVT_TEXT(kBeginWithId, TextIgnoreOptions::OnText)
    EVT_TEXT(kContainId, TextIgnoreOptions::OnText)
    EVT_TEXT(kEndWithId, TextIgnoreOptions::OnText)
    EVT_TEXT(kFirstLinesId, TextIgnoreOptions::OnText)
    EVT_TEXT(kLastLinesId, TextIgnoreOptions::OnText)
wxEND_EVENT_TABLE()
    // clang-format on

    TextIgnoreOptions::TextIgnoreOptions(wxWindow* parent, const stTMSIgnoreOptions& options,
                                         int id, const wxString& caption, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    // The pointers must be null before any control exists, since Changed() tests m_ok to see
    // whether the button is there yet.
    Init();
    Create(parent, id, caption, pos, size, style);
    // The copy has to precede SetSettingForTextCompareOpt, which fills the controls from
    // m_options.
    CopyIgnoreOptions(m_options, options);
    m_ok->Enable(false);
    SetSettingForTextCompareOpt();
}

void TextIgnoreOptions::Init()
{
    m_blankLines = m_whiteSpace = m_case = m_lineEnds = nullptr;
    m_beginWith = m_contain = m_endWith = m_firstLines = m_lastLines = nullptr;
    m_ok = nullptr;
}

bool TextIgnoreOptions::Create(wxWindow* parent, int id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    if (!CreateDialogWithControls(*this, parent, id, caption, pos, size, style,
                                  [this] { CreateControls(); }))
        return false;
    // Set only now because the fields don't exist until CreateControls has run. SetValidator
    // clones its argument, so one local object serves both fields.
    wxTextValidator numeric(wxFILTER_NUMERIC);
    m_firstLines->SetValidator(numeric);
    m_lastLines->SetValidator(numeric);
    return true;
}

void TextIgnoreOptions::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* switches = new wxBoxSizer(wxHORIZONTAL);
    top->Add(switches, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* right = new wxBoxSizer(wxVERTICAL);
    switches->Add(left, 0, wxALL, 0);
    switches->Add(right, 0, wxALL, 0);
    m_blankLines = AddCheck(this, left, kBlankLinesId, "Ignore blank lines");
    m_whiteSpace = AddCheck(this, left, kWhiteSpaceId, "Ignore white spaces");
    m_case = AddCheck(this, right, kCaseId, "Ignore case");
    m_lineEnds = AddCheck(this, right, kLineEndsId, "Ignore line terminators");

    auto* linesBox = new wxStaticBox(this, wxID_ANY, _("Ignore lines which"));
    auto* lines = new wxStaticBoxSizer(linesBox, wxVERTICAL);
    top->Add(lines, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // Two columns and as many rows as needed: each AddRow call supplies a label and a field, which
    // make up one row.
    auto* linesGrid = new wxFlexGridSizer(0, 2, 0, 0);
    lines->Add(linesGrid, 0, wxALL, 0);
    m_beginWith = AddRow(linesBox, linesGrid, " ...begin with: ", kBeginWithId, 200);
    m_contain = AddRow(linesBox, linesGrid, "      ...contain: ", kContainId, 200);
    m_endWith = AddRow(linesBox, linesGrid, "    ...end with: ", kEndWithId, 200);

    auto* countBox = new wxStaticBox(this, wxID_ANY, _("Ignore a defined number of lines"));
    auto* counts = new wxStaticBoxSizer(countBox, wxVERTICAL);
    top->Add(counts, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* countGrid = new wxFlexGridSizer(0, 2, 0, 0);
    counts->Add(countGrid, 0, wxALL, 0);
    m_firstLines =
        AddRow(countBox, countGrid, "    At the beginning of the file:", kFirstLinesId, 100);
    m_lastLines = AddRow(countBox, countGrid, "    At the end of the file:", kLastLinesId, 100);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALL, 5);
    // Created after all the fields, so m_ok is still null while they are being built. Neither
    // button has an entry in this class's event table; the base classes handle both.
    m_ok = new wxButton(this, wxID_OK, _("OK"));
    buttons->Add(m_ok, 0, wxALL, 5);
}

void TextIgnoreOptions::SetSettingForTextCompareOpt()
{
    // Setting a check box from code sends no event, so OnCheck doesn't run here. A stored value
    // other than 1 shows as unticked and stays in m_options until the user clicks the box.
    m_blankLines->SetValue(m_options.m_ignoreBlankLines == 1);
    m_whiteSpace->SetValue(m_options.m_ignoreWhiteSpace == 1);
    m_case->SetValue(m_options.m_ignoreCase == 1);
    m_lineEnds->SetValue(m_options.m_ignoreLineTerminators == 1);
    // The texts as the record holds them, which their handlers copy back unchanged.
    const stTMSIgnoreOptions shown = m_options;
    // SetValue on a text control sends a text event at once, so OnText runs for each of the five
    // fields, writing to m_options and enabling OK. Reading from the separate copy keeps the
    // source fixed meanwhile.
    m_beginWith->SetValue(shown.m_linesStartingWith);
    m_contain->SetValue(shown.m_linesContaining);
    m_endWith->SetValue(shown.m_linesEndingWith);
    m_firstLines->SetValue(wxString::Format("%d", shown.m_ignoreFirstLines));
    m_lastLines->SetValue(wxString::Format("%d", shown.m_ignoreLastLines));
    // Filling is no edit.
    m_options = shown;
    // Must follow the filling, because the text events have just enabled the button through
    // Changed().
    m_ok->Enable(false);
}

void TextIgnoreOptions::GetTextIgnoreOptions(stTMSIgnoreOptions& options) const
{
    CopyIgnoreOptions(options, m_options);
}

void TextIgnoreOptions::Changed()
{
    // Null until CreateControls reaches the OK button; an event handled before that must not touch
    // it.
    if (m_ok)
        m_ok->Enable(true);
}

void TextIgnoreOptions::OnCheck(wxCommandEvent& event)
{
    const int value = event.IsChecked() ? 1 : 0;
    switch (event.GetId()) {
    case kBlankLinesId:
        m_options.m_ignoreBlankLines = value;
        break;
    case kWhiteSpaceId:
        m_options.m_ignoreWhiteSpace = value;
        break;
    case kCaseId:
        m_options.m_ignoreCase = value;
        break;
    case kLineEndsId:
        m_options.m_ignoreLineTerminators = value;
        break;
    default:
        break;
    }
    // Every click counts as a change: ticking a box and clearing it again leaves OK enabled,
    // though m_options is back where it was.
    Changed();
}

void TextIgnoreOptions::OnText(wxCommandEvent& event)
{
    const wxString text = event.GetString();
    switch (event.GetId()) {
    case kBeginWithId:
        m_options.m_linesStartingWith = text;
        break;
    case kContainId:
        m_options.m_linesContaining = text;
        break;
    case kEndWithId:
        m_options.m_linesEndingWith = text;
        break;
    case kFirstLinesId:
        // Runs at each edit, so a field that is emptied for retyping counts as 0 for the moment,
        // and "2.5" is taken as 2.
        m_options.m_ignoreFirstLines = LeadingNumber(text);
        break;
    case kLastLinesId:
        m_options.m_ignoreLastLines = LeadingNumber(text);
        break;
    default:
        break;
    }
    Changed();
}

bool EditTextIgnoreOptions(wxWindow* parent, stTMSIgnoreOptions& options)
{
    TextIgnoreOptions dialog(parent, options, TextIgnoreOptions::kWindowId,
                             _("Text Ignore Options"));
    // Any result but OK, closing the window included, leaves the caller's options as they were.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    dialog.GetTextIgnoreOptions(options);
    return true;
}
