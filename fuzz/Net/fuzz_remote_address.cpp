// Remote addresses are typed, dropped and read back from saved sessions, whose library
// form names an account and a URL in hexadecimal. Input: the address. The account that
// serves it is found or not, its path starting at "/"; the written form of a library
// form is the URL it names without a password, and any other text stays as it was.
#include "Net/accounts/AccountKeys.h"
#include "Net/manager/RemoteAddressResolution.h"
#include "driver/FuzzInput.h"

namespace {

orv::AccountList Accounts()
{
    orv::AccountList accounts;
    accounts.Insert({{orv::keyAccountId, "A"},
                     {orv::keyAccountName, "Ann"},
                     {orv::keyAccountType, "AccountTypeSFTP"},
                     {orv::keyServerAddress, "127.0.0.1"},
                     {orv::keyPort, "2222"},
                     {orv::keyUserName, "ann"}});
    accounts.Insert({{orv::keyAccountId, "B"},
                     {orv::keyAccountName, "Bob"},
                     {orv::keyAccountType, "AccountTypeFTP"},
                     {orv::keyServerAddress, "127.0.0.1"},
                     {orv::keyPort, "2121"},
                     {orv::keyUserName, "bob"}});
    return accounts;
}

// No user information with a password before the written form's host.
bool WithoutPassword(const wxString& written)
{
    const size_t scheme = written.find("://");
    if (scheme == wxString::npos)
        return true;
    const wxString authority = written.Mid(scheme + 3).BeforeFirst('/');
    return !authority.Contains("@") || !authority.BeforeLast('@').Contains(":");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const orv::AccountList accounts = Accounts();
    const wxString address = TextOf(std::string(reinterpret_cast<const char*>(data), size));
    orv::RemoteAddress resolved;
    if (orv::ResolveRemoteAddress(accounts, address, resolved))
        FUZZ_CHECK(resolved.path.StartsWith("/"));
    const wxString written = orv::WrittenRemoteAddress(accounts, address);
    if (!address.Strip(wxString::both).StartsWith("ORVNET::"))
        FUZZ_CHECK(written == address);
    else
        FUZZ_CHECK(WithoutPassword(written));
    return 0;
}
