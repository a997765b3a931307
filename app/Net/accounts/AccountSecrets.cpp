#include "Net/accounts/AccountSecrets.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/Cached.h"
#include "Net/accounts/FTPCachedSecrets.h"
#include "services/PromptService.h"

#include <atomic>

namespace orv {

namespace {

using Outcome = zdPlatform::SecureCredentialStore::Outcome;

Cached& RunProxyPasswords()
{
    static Cached cache;
    return cache;
}

// The run's copy: a password goes where the connection set-up looks for one typed
// during the run.
void KeepForRun(const wxString& id, const wxString& key, const wxString& secret)
{
    if (key == keyPassword)
        SetFTPCachedPassword(id, secret);
    else
        RunProxyPasswords().Set(id, secret);
}

wxString RunCopy(const wxString& id, const wxString& key)
{
    return key == keyPassword ? GetFTPCachedPassword(id) : RunProxyPasswords().Get(id);
}

void TellNotStored()
{
    zdxPromptService* prompts = GetPromptService();
    if (!prompts)
        return;
    prompts->PostToUiThread([] {
        ZDxMessageBox(_("No keyring answers, so remote account passwords cannot be stored. "
                        "They are kept until the program ends and asked for again next "
                        "time.")
                          .wc_str(),
                      zdxBoxStyle::kOkInformation);
    });
}

} // namespace

bool AccountSecrets::IsSecretKey(const wxString& key)
{
    return key == keyPassword || key == keyProxyPassword;
}

namespace {

std::atomic<zdPlatform::SecureCredentialStore*> installedStore{nullptr};

} // namespace

zdPlatform::SecureCredentialStore& AccountSecrets::DefaultStore()
{
    if (zdPlatform::SecureCredentialStore* installed = installedStore)
        return *installed;
    static const auto desktop = zdPlatform::NewDesktopCredentialStore();
    return *desktop;
}

zdPlatform::SecureCredentialStore*
AccountSecrets::InstallDefaultStore(zdPlatform::SecureCredentialStore* store)
{
    return installedStore.exchange(store);
}

wxString AccountSecrets::Get(const wxString& id, const wxString& key)
{
    std::string secret;
    const Outcome outcome = m_store.Lookup(id.utf8_string(), key.utf8_string(), secret);
    if (outcome == Outcome::Unavailable)
        return RunCopy(id, key);
    return wxString::FromUTF8(secret);
}

bool AccountSecrets::Put(const wxString& id, const wxString& key, const wxString& secret)
{
    return Keep(id, key, secret, true);
}

bool AccountSecrets::Offer(const wxString& id, const wxString& key, const wxString& secret)
{
    return Keep(id, key, secret, false);
}

bool AccountSecrets::Keep(const wxString& id, const wxString& key, const wxString& secret,
                          bool tell)
{
    const Outcome outcome =
        secret.empty() ? m_store.Remove(id.utf8_string(), key.utf8_string())
                       : m_store.Store(id.utf8_string(), key.utf8_string(), secret.utf8_string());
    if (outcome != Outcome::Unavailable)
        return true;
    KeepForRun(id, key, secret);
    if (tell && !secret.empty() && m_store.FirstRefusal())
        TellNotStored();
    return false;
}

} // namespace orv
