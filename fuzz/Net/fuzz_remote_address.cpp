// Remote addresses are typed, dropped and read back from saved sessions, whose library
// form names an account and a URL in hexadecimal. Input: the address. The account that
// serves it is found or not, its path starting at "/"; the written form of a library
// form is the URL it names, any other text stays as it was but for passwords: no URL
// in either keeps one.
#include "Net/accounts/AccountKeys.h"
#include "Net/manager/RemoteAddressResolution.h"
#include "common/UrlPasswords.h"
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

// No URL anywhere in the written form keeps a password: after every "//" that may start
// an authority, nothing before the last "@" of the text up to the next "/" or blank holds
// a ":".
bool WithoutPassword(const wxString& written)
{
    for (size_t slashes = written.find("//"); slashes != wxString::npos;
         slashes = written.find("//", slashes + 2)) {
        if (slashes > 0 && written[slashes - 1] != ':')
            continue;
        const wxString rest = written.Mid(slashes + 2);
        const wxString authority = rest.Left(rest.find_first_of("/ \t\n\r\"'<>"));
        if (authority.Contains("@") && authority.BeforeLast('@').Contains(":"))
            return false;
    }
    return true;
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
        FUZZ_CHECK(written == TextWithoutPasswords(address));
    FUZZ_CHECK(WithoutPassword(written));
    return 0;
}
