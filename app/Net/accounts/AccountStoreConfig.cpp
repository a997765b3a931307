#include "Net/accounts/AccountStoreConfig.h"

#include "Net/accounts/AccountFileText.h"
#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountSaveMerge.h"
#include "Net/accounts/AccountSecrets.h"
#include "Net/accounts/FTPCachedSecrets.h"
#include "common/HexString.h"
#include "platform/AtomicFile.h"
#include "platform/ExclusiveFileLock.h"
#include "platform/WholeFile.h"
#include "services/PromptService.h"

#include <wx/filename.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <set>
#include <string>
#include <vector>

namespace orv {

namespace {

void Tell(const wxString& message)
{
    zdxPromptService* prompts = GetPromptService();
    if (prompts)
        prompts->PostToUiThread([message] { ErrorMsg(message); });
}

// The first free name of path.damaged, path.damaged-2, ...; never replaces a file.
bool MoveAside(const std::string& path, std::string& keptAs)
{
    for (int n = 1; n < 1000; ++n) {
        keptAs = path + ".damaged" + (n > 1 ? "-" + std::to_string(n) : std::string());
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, keptAs.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// "Save Password" off: the password is the run's only, never the keyring's.
bool SavesPassword(const AccountSettings& settings)
{
    const auto save = settings.find(keySavePassword);
    return save == settings.end() || save->second != "false";
}

bool KeptInStore(const AccountSettings& settings, const char* key)
{
    return key != std::string(keyPassword) || SavesPassword(settings);
}

// What an older file's entry holds of a secret, decoded; empty when none.
wxString InFileSecret(const AccountSettings& entry, const char* key)
{
    const auto secret = entry.find(key);
    if (secret == entry.end())
        return wxString();
    return key == std::string(keyPassword) ? FromHexString(secret->second) : secret->second;
}

// The file's entry of an older file's secret, as it was written; null when the file has
// none or the user has changed it since.
const wxString* InFileEntry(const AccountList::Accounts& stored, const wxString& id,
                            const char* key, const wxString& secret)
{
    const auto entry = stored.find(id);
    if (entry == stored.end() || secret.empty() || InFileSecret(entry->second, key) != secret)
        return nullptr;
    return &entry->second.at(key);
}

} // namespace

AccountStoreConfig::AccountStoreConfig(const wxString& path, bool shared,
                                       zdPlatform::SecureCredentialStore* secrets)
    : m_path(path), m_shared(shared), m_secrets(secrets ? *secrets : AccountSecrets::DefaultStore())
{
}

void AccountStoreConfig::KeepDamagedFile()
{
    std::string keptAs;
    if (MoveAside(m_path.utf8_string(), keptAs))
        Tell(wxString::Format(_("The remote accounts file \"%s\" is damaged. It was kept as "
                                "\"%s\"; the accounts start empty."),
                              m_path, wxString::FromUTF8(keptAs)));
    else
        Tell(wxString::Format(_("The remote accounts file \"%s\" is damaged and could not be "
                                "moved aside; it is left as it is."),
                              m_path));
}

void AccountStoreConfig::TakeAccounts(AccountList::Accounts& accounts, AccountList& list)
{
    std::vector<wxString> legacy;
    for (auto& account : accounts) {
        const auto password = account.second.find(keyPassword);
        if (password != account.second.end())
            password->second = FromHexString(password->second);
        if (password != account.second.end() || account.second.count(keyProxyPassword))
            legacy.push_back(account.first);
    }
    list = AccountList(accounts);
    std::set<wxString> stored;
    for (const auto& account : accounts)
        stored.insert(account.first);
    list.SetStoredIds(std::move(stored));
    for (const wxString& id : legacy)
        list.Update(list.GetAccountData(id));
}

bool AccountStoreConfig::Load(AccountList& list)
{
    std::string bytes;
    switch (zdPlatform::ReadWholeFile(m_path.utf8_string(), bytes)) {
    case zdPlatform::WholeFileRead::Missing:
        return true;
    case zdPlatform::WholeFileRead::Unreadable:
        return false;
    case zdPlatform::WholeFileRead::Read:
        break;
    }
    AccountList::Accounts accounts;
    if (!ReadAccountFileBytes(bytes, accounts)) {
        KeepDamagedFile();
        return false;
    }
    TakeAccounts(accounts, list);
    return true;
}

AccountList::Accounts AccountStoreConfig::StoredAccounts() const
{
    std::string bytes;
    AccountList::Accounts stored;
    if (zdPlatform::ReadWholeFile(m_path.utf8_string(), bytes) != zdPlatform::WholeFileRead::Read ||
        !ReadAccountFileBytes(bytes, stored))
        stored.clear();
    return stored;
}

bool AccountStoreConfig::Save(const AccountList& list)
{
    const wxString folder = wxFileName(m_path).GetPath();
    if (!folder.empty() && !wxFileName::DirExists(folder) &&
        !wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL))
        return false;
    // Another run may have saved since this list was loaded: its accounts stay.
    zdPlatform::ExclusiveFileLock lock(m_path.utf8_string() + ".lock");
    const AccountList::Accounts stored = StoredAccounts();
    const AccountSaveMerge merge = MergeForSave(list, stored);

    AccountSecrets secrets(m_secrets);
    AccountList::Accounts written;
    for (const auto& account : merge.accounts) {
        AccountSettings& settings = written[account.first];
        // Not the list's: written as the file holds it, an older file's secrets with it.
        if (!merge.fromList.count(account.first)) {
            settings = account.second;
            continue;
        }
        for (const auto& entry : account.second)
            if (!AccountSecrets::IsSecretKey(entry.first))
                settings.insert(entry);
        for (const char* key : {keyPassword, keyProxyPassword}) {
            const auto secret = account.second.find(key);
            if (!KeptInStore(account.second, key)) {
                secrets.Put(account.first, key, wxString());
                if (secret != account.second.end() && !secret->second.empty())
                    SetFTPCachedPassword(account.first, secret->second);
            } else if (secret != account.second.end()) {
                // A record without the secret never loaded it: the kept one stays. An
                // older file's secret the keyring does not take stays in the file, so the
                // next run still has it.
                const wxString* inFile = InFileEntry(stored, account.first, key, secret->second);
                if (!inFile)
                    secrets.Put(account.first, key, secret->second);
                else if (!secrets.Offer(account.first, key, secret->second))
                    settings[key] = *inFile;
            }
        }
    }
    if (!zdPlatform::ReplaceFileContents(m_path.utf8_string(), AccountFileBytes(written)))
        return false;
    // Only once the file no longer holds them: a failed save keeps the accounts whole.
    for (const wxString& id : list.RemovedIds())
        if (!list.Find(id))
            for (const char* key : {keyPassword, keyProxyPassword})
                secrets.Put(id, key, wxString());
    return true;
}

} // namespace orv
