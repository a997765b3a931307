/*
 * Asks the user which of several accounts matching a server to use. The chooser at the end
 * constructs the dialog, fills it through SetFTPAccounts, runs it modally and reads the chosen id.
 * The list holds names only, so OK looks the id up again in m_matches. The list control must exist
 * before it is filled, which the constructor ensures by calling Create.
 */
#include "Net/wx/SelectFTPaccountDlg.h"

#include "appgui/NativeRelayout.h"
#include "services/PromptService.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(SelectFTPaccountDlg, orvDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(SelectFTPaccountDlg, orvDialog)
    EVT_LIST_ITEM_SELECTED(ID_ACCOUNTS_LST, SelectFTPaccountDlg::OnAccountsLstSelected)
    EVT_LIST_ITEM_DESELECTED(ID_ACCOUNTS_LST, SelectFTPaccountDlg::OnAccountsLstSelected)
    EVT_BUTTON(ID_OK_BTN, SelectFTPaccountDlg::OnOkBtnClick)
    EVT_BUTTON(ID_CANCEL_BTN, SelectFTPaccountDlg::OnCancelBtnClick)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    constexpr int kBorder = 5;

    // Returns -1 when no row is selected. The list allows a single selection, so the first hit is
    // the only one.
    int SelectedRow(const wxListCtrl* list)
    {
        return static_cast<int>(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
    }

} // namespace

SelectFTPaccountDlg::SelectFTPaccountDlg(wxWindow* parent, const wxString& serverText,
                                         wxWindowID id, const wxString& caption, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    Init();
    // Init clears this text and CreateControls builds the message from it, so it must be set
    // between the two.
    m_serverText = serverText;
    Create(parent, id, caption, pos, size, style);
}

void SelectFTPaccountDlg::Init()
{
    m_message = nullptr;
    m_accountsList = nullptr;
    m_okButton = m_cancelButton = nullptr;
    m_selectedAccount.clear();
    m_serverText.clear();
}

bool SelectFTPaccountDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                 const wxPoint& pos, const wxSize& size, long style)
{
    // Command events from the controls stop at the dialog and do not travel on to the parent
    // window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    // The hints come from the sizer's minimum size, so the controls must be in place first;
    // centring then uses the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void SelectFTPaccountDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, kBorder);

    wxString text = _("There are several FTP accounts which match the specified "
                      "server:\n%URL%\nPlease select desired account:");
    if (!m_serverText.empty())
        text.Replace("%URL%", m_serverText);
    m_message = new wxStaticText(this, wxID_STATIC, text);
    inner->Add(m_message, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);
    m_accountsList = new wxListCtrl(this, ID_ACCOUNTS_LST, wxDefaultPosition, wxSize(100, 100),
                                    wxLC_REPORT | wxLC_SINGLE_SEL);
    inner->Add(m_accountsList, 1, wxEXPAND | wxALL, kBorder);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_okButton = new wxButton(this, ID_OK_BTN, _("&OK"));
    buttons->Add(m_okButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    m_cancelButton = new wxButton(this, ID_CANCEL_BTN, _("&Cancel"));
    buttons->Add(m_cancelButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    inner->Add(buttons, 0, wxALIGN_RIGHT);

    m_accountsList->AppendColumn(_("Account Name"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    // Nothing is selected at first; OnAccountsLstSelected enables the button.
    m_okButton->Disable();
}

void SelectFTPaccountDlg::SetFTPAccounts(const orv::AccountMatches& matches)
{
    m_accountsList->DeleteAllItems();
    m_matches.clear();
    int widest = m_accountsList->GetTextExtent(_("Account Name")).x;
    for (const auto& [id, name] : matches) {
        // A match without id or name gets no row but is still kept in m_matches, so row numbers
        // and positions there can differ: if the first of two matches has no id, row 0 is the
        // second match. That is why OK searches by name.
        if (!id.empty() && !name.empty()) {
            m_accountsList->InsertItem(m_accountsList->GetItemCount(), name);
            widest = std::max(widest, m_accountsList->GetTextExtent(name).x);
        }
        m_matches.emplace_back(id, name);
    }
    // The column fills the list or fits the longest text, whichever is wider. With a client width
    // of 100, a widest text of 150 gives 170 and one of 60 gives 100.
    m_accountsList->SetColumnWidth(0, std::max(m_accountsList->GetClientSize().x, widest + 20));
}

// Bound to selecting and deselecting alike, so it reads the list's state instead of trusting the
// event's kind.
void SelectFTPaccountDlg::OnAccountsLstSelected(wxListEvent& event)
{
    m_okButton->Enable(SelectedRow(m_accountsList) != -1);
    event.Skip();
}

void SelectFTPaccountDlg::OnOkBtnClick(wxCommandEvent&)
{
    m_selectedAccount.clear();
    const int row = SelectedRow(m_accountsList);
    // Guards against OK arriving with no row selected: the dialog stays open and the button is
    // disabled until a row is picked.
    if (row == -1) {
        ZDxMessageBox(_("Please select FTP account.").wc_str(), zdxBoxStyle::kOkInformation,
                      _("ZandolinX"));
        m_okButton->Disable();
        return;
    }
    const wxString name = m_accountsList->GetItemText(row);
    for (const auto& [id, matchName] : m_matches) {
        if (!name.empty() && !id.empty() && matchName == name) {
            m_selectedAccount = id;
            break;
        }
    }
    EndModal(wxID_OK);
}

void SelectFTPaccountDlg::OnCancelBtnClick(wxCommandEvent&)
{
    EndModal(wxID_CANCEL);
}

// accountId is written only after OK; on cancel the caller's value is left as it was.
bool SelectFTPaccountChooser::Choose(const wxString& serverKey, const orv::AccountMatches& matches,
                                     wxString& accountId)
{
    SelectFTPaccountDlg chooser(m_parent, serverKey);
    chooser.SetFTPAccounts(matches);
    const int answer = chooser.ShowModal();
    // Asked as the program starts, the question can come before the window behind it
    // was first laid out: it is placed again, or it stays blank until resized.
    if (wxWindow* top = m_parent ? wxGetTopLevelParent(m_parent) : nullptr)
        RedoNativeLayout(*top);
    if (answer != wxID_OK)
        return false;
    accountId = chooser.GetSelectedAccount();
    return true;
}
