// The question which of several accounts serves a remote side: their names in a list,
// OK once one is selected. Shown modally for one lookup and destroyed after it.
#pragma once

#include "Net/manager/AccountLookup.h"
#include "common/orvDialog.h"

#include <wx/intl.h>

class wxButton;
class wxListCtrl;
class wxListEvent;
class wxStaticText;

class SelectFTPaccountDlg : public orvDialog
{
public:
    enum
    {
        ID_SELECT_FTP_ACCOUNT = 10321,
        ID_OK_BTN = 10323,
        ID_CANCEL_BTN = 10324,
        ID_ACCOUNTS_LST = 10330
    };
    static constexpr long kStyle =
        wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

    SelectFTPaccountDlg() { Init(); }
    SelectFTPaccountDlg(wxWindow* parent, const wxString& serverText,
                        wxWindowID id = ID_SELECT_FTP_ACCOUNT,
                        const wxString& caption = _("Select FTP account"),
                        const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxSize(400, 300), long style = kStyle);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    // Rows for the matches with both an id and a name.
    void SetFTPAccounts(const orv::AccountMatches& matches);
    // The account chosen with OK; empty when none.
    const wxString& GetSelectedAccount() const { return m_selectedAccount; }
    static bool ShowToolTips() { return true; }

private:
    void Init();
    void CreateControls();
    void OnAccountsLstSelected(wxListEvent& event);
    void OnOkBtnClick(wxCommandEvent& event);
    void OnCancelBtnClick(wxCommandEvent& event);

    wxStaticText* m_message;
    wxListCtrl* m_accountsList;
    wxButton* m_okButton;
    wxButton* m_cancelButton;
    wxString m_selectedAccount;
    wxString m_serverText;
    orv::AccountMatches m_matches;

    wxDECLARE_DYNAMIC_CLASS(SelectFTPaccountDlg);
    wxDECLARE_EVENT_TABLE();
};

// Asks through the dialog above, its parent the given window.
class SelectFTPaccountChooser : public orv::AccountChooser
{
public:
    explicit SelectFTPaccountChooser(wxWindow* parent) : m_parent(parent) {}
    bool Choose(const wxString& serverKey, const orv::AccountMatches& matches,
                wxString& accountId) override;

private:
    wxWindow* m_parent;
};
