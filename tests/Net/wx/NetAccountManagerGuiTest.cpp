// The account manager driven through its controls: what it shows for the accounts it
// is given, and what reaches its notify handler when the user applies, cancels or
// closes it.
#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/FTPCachedSecrets.h"
#include "Net/events/AccountEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/manager/NetManager.h"
#include "Net/wx/NetAccountManager.h"
#include "Net/wx/NetManagerWindows.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/choicebk.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using namespace orv;

// The lists the dialog sends, in order.
class Receiver : public wxEvtHandler
{
public:
    Receiver()
    {
        Bind(orvEVT_NET_ACCOUNT_EVENT, [this](orvCommandEvent& event) {
            auto* data = dynamic_cast<AccountEventData*>(event.GetClientObject());
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(event.GetId(), orvID_NET_ACCOUNTS_CHANGED);
            lists.push_back(data->GetAccountList());
        });
    }
    std::vector<AccountList> lists;
};

AccountSettings Stored(const char* id, const char* name, const char* protocol)
{
    return {{keyAccountId, id},      {keyAccountName, name},
            {keyProtocol, protocol}, {keyServerAddress, "127.0.0.1"},
            {keyUserName, "me"},     {keyPassword, "secret"}};
}

// Every window below root, in creation order.
void Collect(wxWindow* root, std::vector<wxWindow*>& out)
{
    for (wxWindow* child : root->GetChildren()) {
        out.push_back(child);
        Collect(child, out);
    }
}

class AccountManagerDialog : public ::testing::Test
{
protected:
    void Open(const AccountList& accounts, const wxString& select = wxString())
    {
        dialog = new NetAccountManager(&receiver, accounts, nullptr);
        if (!select.empty())
            dialog->SetSelectedAccount(select);
        dialog->SetAccountList(accounts);
        dialog->InitDialog();
    }
    void TearDown() override
    {
        if (dialog)
            dialog->Destroy();
    }

    template <class T> T* Find(int id)
    {
        T* found = dynamic_cast<T*>(dialog->FindWindow(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    // The control created right after the label, or the control with that label.
    template <class T> T* Labelled(const wxString& label)
    {
        std::vector<wxWindow*> all;
        Collect(dialog, all);
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i]->GetLabel() != label)
                continue;
            if (T* self = dynamic_cast<T*>(all[i]))
                return self;
            if (i + 1 < all.size())
                if (T* next = dynamic_cast<T*>(all[i + 1]))
                    return next;
        }
        ADD_FAILURE() << "no control for " << label;
        return nullptr;
    }
    void Click(int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(dialog->FindWindow(id));
        dialog->FindWindow(id)->GetEventHandler()->ProcessEvent(click);
    }
    void Choose(wxChoice* choice, const wxString& entry)
    {
        choice->SetStringSelection(entry);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(choice->GetSelection());
        choice->GetEventHandler()->ProcessEvent(event);
    }
    void Type(const wxString& label, const wxString& text)
    {
        Labelled<wxTextCtrl>(label)->SetValue(text);
    }
    void Check(const wxString& label, bool on)
    {
        wxCheckBox* box = Labelled<wxCheckBox>(label);
        box->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(on);
        box->GetEventHandler()->ProcessEvent(event);
    }
    wxListBox* List() { return Find<wxListBox>(NetAccountManager::ID_ACCOUNTS_LISTBOX); }
    bool ApplyEnabled() { return dialog->FindWindow(wxID_APPLY)->IsEnabled(); }
    std::vector<wxString> BookPages()
    {
        wxChoicebook* book = nullptr;
        std::vector<wxWindow*> all;
        Collect(dialog, all);
        for (wxWindow* window : all)
            if (!book)
                book = dynamic_cast<wxChoicebook*>(window);
        std::vector<wxString> titles;
        for (size_t i = 0; book && i < book->GetPageCount(); ++i)
            titles.push_back(book->GetPageText(i));
        EXPECT_EQ(book ? book->GetSelection() : -1, 0);
        return titles;
    }

    Receiver receiver;
    NetAccountManager* dialog = nullptr;
};

TEST_F(AccountManagerDialog, AnEmptyListShowsThePlaceholderAndOkSendsNothing)
{
    Open(AccountList());
    EXPECT_TRUE(Labelled<wxStaticText>(_("Click Add Account to create a new account."))->IsShown());
    EXPECT_FALSE(Labelled<wxNotebook>("")->IsShown());
    EXPECT_FALSE(Find<wxButton>(NetAccountManager::ID_COPY_ACCOUNT)->IsShown());
    EXPECT_FALSE(ApplyEnabled());
    Click(wxID_OK);
    EXPECT_TRUE(receiver.lists.empty());
}

TEST_F(AccountManagerDialog, AnAddedAccountIsSentWhenAppliedWithoutAPasswordNotToBeSaved)
{
    Open(AccountList());
    Click(NetAccountManager::ID_ADD_ACCOUNT);
    EXPECT_TRUE(ApplyEnabled());
    ASSERT_EQ(List()->GetCount(), 1u);
    EXPECT_EQ(List()->GetString(0), "New Account 1");
    EXPECT_TRUE(Labelled<wxNotebook>("")->IsShown());

    Type(_("Account Name:"), "Build server");
    Choose(Find<wxChoice>(NetAccountManager::ID_PROTOCOL_CHOICE), "SFTP");
    EXPECT_EQ(Labelled<wxTextCtrl>(_("Port:"))->GetValue(), "22");
    EXPECT_EQ(BookPages(),
              (std::vector<wxString>{"Connection", "Parsing and Filtering", "SSH", "Advanced"}));
    Type(_("Server Hostname:"), "127.0.0.1");
    Type(_("Username:"), "me");
    Type(_("Password:"), "pw 1");
    Check(_("Save Password"), false);
    Click(wxID_APPLY);

    ASSERT_EQ(receiver.lists.size(), 1u);
    const AccountList& sent = receiver.lists[0];
    ASSERT_EQ(std::distance(sent.Begin(), sent.End()), 1);
    const AccountSettings& account = sent.Begin()->second;
    EXPECT_EQ(account.at(keyAccountName), "Build server");
    EXPECT_EQ(account.at(keyAccountType), "AccountTypeSFTP");
    EXPECT_EQ(account.at(keyPort), "22");
    EXPECT_EQ(account.at(keyFilterType), "FilterTypeLocal");
    // Not to be saved: kept for the run, and not in the list that gets stored.
    EXPECT_EQ(account.count(keyPassword), 0u);
    EXPECT_EQ(GetFTPCachedPassword(account.at(keyAccountId)), "pw 1");
    EXPECT_EQ(account.at(keySavePassword), "false");
    EXPECT_EQ(account.at(keyAccountNew), "true");
    EXPECT_EQ(List()->GetString(0), "Build server");
    EXPECT_EQ(List()->GetSelection(), wxNOT_FOUND);
    EXPECT_FALSE(ApplyEnabled());
}

TEST_F(AccountManagerDialog, TheProtocolChoosesThePagesAndThePort)
{
    AccountList accounts;
    accounts.Insert(Stored("A", "Alpha", "FTP"));
    Open(accounts);
    const struct
    {
        const char* protocol;
        const char* port;
        std::vector<wxString> pages;
    } cases[] = {
        {"FTPS - Implicit", "990", {"Connection", "Parsing and Filtering", "SSL", "Advanced"}},
        {"FTPS - Control Only", "21", {"Connection", "Parsing and Filtering", "SSL", "Advanced"}},
        {"SFTP", "22", {"Connection", "Parsing and Filtering", "SSH", "Advanced"}},
        {"FTP", "21", {"Connection", "Parsing and Filtering", "Advanced"}},
    };
    for (const auto& c : cases) {
        Type(_("Port:"), "4242");
        Choose(Find<wxChoice>(NetAccountManager::ID_PROTOCOL_CHOICE), c.protocol);
        EXPECT_EQ(Labelled<wxTextCtrl>(_("Port:"))->GetValue(), c.port) << c.protocol;
        EXPECT_EQ(BookPages(), c.pages) << c.protocol;
    }
}

TEST_F(AccountManagerDialog, SwitchingAccountsKeepsTheEditsAndRemovingSelectsTheOneBefore)
{
    AccountList accounts;
    accounts.Insert(Stored("B", "Bravo", "FTP"));
    accounts.Insert(Stored("A", "Alpha", "SFTP"));
    accounts.Insert(Stored("C", "Charlie", "FTPS - Implicit"));
    Open(accounts, "C");
    EXPECT_EQ(List()->GetSelection(), 2);
    EXPECT_EQ(Labelled<wxTextCtrl>(_("Account Name:"))->GetValue(), "Charlie");
    EXPECT_EQ(Labelled<wxTextCtrl>(_("Port:"))->GetValue(), "990");
    EXPECT_FALSE(ApplyEnabled());

    Type(_("Username:"), "changed");
    List()->SetSelection(0);
    dialog->HandleSelection(0, true);
    EXPECT_EQ(Labelled<wxTextCtrl>(_("Account Name:"))->GetValue(), "Alpha");
    EXPECT_EQ(Labelled<wxTextCtrl>(_("Username:"))->GetValue(), "me");
    EXPECT_TRUE(ApplyEnabled());

    List()->SetSelection(1);
    dialog->HandleSelection(1, true);
    Click(NetAccountManager::ID_REMOVE_ACCOUNT);
    EXPECT_EQ(List()->GetSelection(), 0);
    EXPECT_EQ(Labelled<wxTextCtrl>(_("Account Name:"))->GetValue(), "Alpha");
    Click(wxID_OK);

    ASSERT_EQ(receiver.lists.size(), 1u);
    const AccountList& sent = receiver.lists[0];
    EXPECT_FALSE(sent.Find("B"));
    EXPECT_EQ(sent.GetAccountData("C").at(keyUserName), "changed");
    EXPECT_EQ(sent.RemovedIds(), std::vector<wxString>{"B"});
}

TEST_F(AccountManagerDialog, CancelAfterApplyDropsOnlyTheLaterEdits)
{
    AccountList accounts;
    accounts.Insert(Stored("A", "Alpha", "FTP"));
    Open(accounts);
    Type(_("Username:"), "first");
    Click(wxID_APPLY);
    Type(_("Username:"), "second");
    EXPECT_TRUE(ApplyEnabled());
    Click(wxID_CANCEL);
    ASSERT_EQ(receiver.lists.size(), 1u);
    EXPECT_EQ(receiver.lists[0].GetAccountData("A").at(keyUserName), "first");
    AccountList left;
    dialog->GetAccountList(left);
    EXPECT_TRUE(left.Empty());
    EXPECT_FALSE(ApplyEnabled());
}

std::vector<NetAccountManager*> ShownAccountManagers()
{
    std::vector<NetAccountManager*> shown;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<NetAccountManager*>(window))
            if (dialog->IsShown())
                shown.push_back(dialog);
    return shown;
}

TEST(AccountManagerOfTheManager, OneDialogIsKeptOpensOnTheAskedAccountAndAppliesToTheManager)
{
    NetManager manager(
        [](const AccountSettings&, std::shared_ptr<wxEvtHandler>) { return nullptr; });
    manager.SetWindows(std::make_unique<NetManagerWindows>(manager));
    EXPECT_FALSE(manager.ShowNetAccountManager(nullptr, "", false));
    EXPECT_TRUE(ShownAccountManagers().empty());

    AccountList accounts;
    accounts.Insert(Stored("A", "Alpha", "FTP"));
    accounts.Insert(Stored("B", "Bravo", "SFTP"));
    manager.SetAccountList(accounts);
    EXPECT_TRUE(manager.ShowNetAccountManager(nullptr, "B", false));
    EXPECT_TRUE(manager.ShowNetAccountManager(nullptr, "B", false));
    const std::vector<NetAccountManager*> shown = ShownAccountManagers();
    ASSERT_EQ(shown.size(), 1u);
    auto* list =
        dynamic_cast<wxListBox*>(shown[0]->FindWindow(NetAccountManager::ID_ACCOUNTS_LISTBOX));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetStringSelection(), "Bravo");

    for (int button : {int(NetAccountManager::ID_ADD_ACCOUNT), int(wxID_APPLY)}) {
        wxCommandEvent click(wxEVT_BUTTON, button);
        shown[0]->FindWindow(button)->GetEventHandler()->ProcessEvent(click);
    }
    std::map<wxString, wxString> names;
    manager.GetAccountList().GetAccountNameMap(names);
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const auto& entry) { return entry.second == "New Account 1"; }),
              1);
    shown[0]->Destroy();
    manager.ShutDown();
}

} // namespace
