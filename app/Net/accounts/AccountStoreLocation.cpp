#include "Net/accounts/AccountStoreLocation.h"

#include "Net/accounts/AccountStoreFactory.h"
#include "services/PromptService.h"

#include <wx/filename.h>

namespace orv {

wxString AccountStoreDescriptor(bool shared, const wxString& commonFolder,
                                const wxString& chosenFile, const wxString& settingsFolder)
{
    if (shared)
        return "shared+file://" +
               wxFileName(commonFolder + "/FTP Accounts", "netaccounts").GetFullPath(wxPATH_UNIX);
    if (!chosenFile.empty())
        return "file://" + chosenFile;
    return "file://" + wxFileName(settingsFolder, "netaccounts").GetFullPath(wxPATH_UNIX);
}

bool CheckAccountStoreForAccounts(const wxString& descriptor)
{
    const auto store = AccountStoreFactory(descriptor);
    AccountList list;
    return store && store->Load(list) && !list.Empty();
}

bool MergeAccountStores(const wxString& source, const wxString& target)
{
    AccountList from;
    AccountList into;
    if (const auto store = AccountStoreFactory(source))
        store->Load(from);
    if (from.Empty())
        return true;
    const auto targetStore = AccountStoreFactory(target);
    // A target that is there but cannot be read is not replaced by the source's accounts
    // alone (a damaged one has been moved aside by then).
    if (!targetStore || (!targetStore->Load(into) && wxFileName::Exists(targetStore->Path())))
        return false;
    bool lacking = false;
    for (auto account = from.Begin(); account != from.End(); ++account) {
        if (into.Find(account->first))
            continue;
        into.Insert(account->second);
        lacking = true;
    }
    return !lacking || targetStore->Save(into);
}

bool ConfirmAccountStoreMove(const wxString& current, const wxString& next)
{
    if (!CheckAccountStoreForAccounts(current))
        return true;
    const wxString question =
        CheckAccountStoreForAccounts(next)
            ? _("You are changing the accounts file to an existing file.\n\nDo you want to "
                "merge accounts?")
            : _("You are changing the accounts file to an empty file.\n\nDo you want to copy "
                "accounts to the empty file?");
    const int answer =
        ZDxMessageBox(question.wc_str(), zdxBoxStyle::kYesNoCancel | zdxBoxStyle::kIconQuestion,
                      _("Changing accounts location"));
    if (answer == zdxANSWER_CANCEL)
        return false;
    if (answer == zdxANSWER_YES && !MergeAccountStores(current, next)) {
        ErrorMsg(_("The remote accounts could not be copied to the new accounts file, so "
                   "the accounts file is not changed."));
        return false;
    }
    return true;
}

} // namespace orv
