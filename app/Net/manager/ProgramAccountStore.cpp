/*
 * Turns the settings in memory into an account store descriptor, merges in the accounts kept at
 * the other place, and sets how long the keyring is waited for. The merge uses the same descriptor
 * forms to find that other place, and a settings entry keeps it from being repeated.
 */
#include "Net/manager/ProgramAccountStore.h"

#include "Config/zdConfig.h"
#include "Net/accounts/AccountSecrets.h"
#include "Net/accounts/AccountStoreFactory.h"
#include "Net/accounts/AccountStoreLocation.h"

#include <wx/filename.h>

namespace orv {

namespace {

const char* const kAccountGroup = "Remote";
const char* const kTakenOver = "Accounts Taken Over";
const char* const kKeyringTimeout = "Keyring Timeout";

wxString Descriptor(const zdConfig& settings, bool shared)
{
    // The file name counts only while external accounts are switched on; otherwise an empty one is
    // passed, whatever name is still stored.
    return AccountStoreDescriptor(shared, zdConfig::CommonConfigPath(false),
                                  settings.m_ftpExternalAccounts ? settings.m_ftpAccountsFile
                                                                 : wxString(),
                                  zdConfig::ConfigPath(false));
}

} // namespace

wxString ProgramAccountStoreDescriptor()
{
    const zdConfig& settings = *zdConfig::Instance();
    return Descriptor(settings, settings.m_shareFTPAccounts);
}

void TakeOverAccountsLeftElsewhere(const wxString& descriptor)
{
    zdConfig& settings = *zdConfig::Instance();
    const bool shared = descriptor.StartsWith("shared+");
    const wxString other =
        shared ? AccountStoreDescriptor(false, wxString(), wxString(), zdConfig::ConfigPath(false))
               : Descriptor(settings, true);
    if (other == descriptor || settings.GetString(kAccountGroup, kTakenOver, "", ZD_MAIN) == other)
        return;
    // With no file there, nothing is recorded, so a later run looks again.
    const auto store = AccountStoreFactory(other);
    if (!store || !wxFileName::FileExists(store->Path()))
        return;
    // Recorded only after the merge succeeds; a failed one is tried again next time.
    if (MergeAccountStores(other, descriptor))
        settings.WriteString(kAccountGroup, kTakenOver, other, ZD_MAIN);
}

void ApplyKeyringTimeLimit()
{
    long seconds = 0;
    const wxString text =
        zdConfig::Instance()->GetString(kAccountGroup, kKeyringTimeout, "", ZD_MAIN);
    // Missing text, "abc", "0" and "-3" all give 5; "12" gives 12.
    if (!text.ToLong(&seconds) || seconds <= 0)
        seconds = 5;
    AccountSecrets::DefaultStore().SetWaitLimit(std::chrono::seconds(seconds));
}

} // namespace orv
