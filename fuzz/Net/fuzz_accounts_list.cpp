// The recent remote folders with their accounts come from the setting
// "FTPAccountsList" and from addresses typed or dropped. Input: the setting's stored
// text on the first line, then pairs of lines, a remote path and an account. No
// stored path may keep user information, each is stored once, and a path added
// finds its account.
#include "Config/SettingsValueText.h"
#include "Net/manager/FTPAccountsList.h"
#include "driver/FuzzInput.h"
#include "files/UrlUserInfo.h"

#include <set>

namespace {

void CheckRecords(const FTPAccountsList& accounts)
{
    std::set<wxString> paths;
    for (const stFTPAccountsList& record : accounts.Records()) {
        FUZZ_CHECK(record.m_remotePath.EndsWith("/") && !record.m_accountName.empty());
        // Stripped before the folder's "/" was added ("//me@home.txt" is a name
        // there, which the added "/" would make look like a user name).
        const wxString& path = record.m_remotePath;
        const wxString body = path.Left(path.length() - 1);
        FUZZ_CHECK(StripUrlUserInfo(path, true) == path || StripUrlUserInfo(body, true) == body);
        FUZZ_CHECK(paths.insert(record.m_remotePath).second);
    }
}

// A path that is stored finds the account it was added with; one that is not
// (no account, or an address refused for its user information) changes nothing.
void Add(FTPAccountsList& accounts, const wxString& path, const wxString& account)
{
    wxString before;
    const bool known = accounts.FindAccountByPath(path, before);
    accounts.AddFTPAccontToList(path, account);
    const bool stored = !account.empty() && !StripUrlUserInfo(path, true).empty();
    wxString found;
    FUZZ_CHECK(accounts.FindAccountByPath(path, found) == (stored || known));
    FUZZ_CHECK(found == (stored ? account : before));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    wxArrayString setting;
    FromString(setting, TextOf(input.Field()), "65535", wxString());
    FTPAccountsList accounts;
    // The stored list holds a path and its account in turn.
    for (size_t i = 0; i + 1 < setting.GetCount(); i += 2)
        Add(accounts, setting[i], setting[i + 1]);
    while (!input.Empty()) {
        const wxString path = TextOf(input.Field());
        Add(accounts, path, TextOf(input.Field()));
    }
    CheckRecords(accounts);
    accounts.RemoveAll();
    FUZZ_CHECK(accounts.Records().empty());
    return 0;
}
