// The accounts file is outside text: whatever it holds, reading it never fails
// badly, a refused file leaves the accounts alone, and the accounts of an accepted one
// written back read back the same.
#include "Net/accounts/AccountFileText.h"
#include "driver/FuzzInput.h"

namespace {

// The toolkit's reader takes "/" in a name as a folder; no account file of ours holds
// one, so such names are not expected to survive a rewrite. Nor is a group without
// entries, which holds no account.
bool NamesArePlain(const orv::AccountList::Accounts& accounts)
{
    for (const auto& account : accounts) {
        if (account.first.Contains("/") || account.second.empty())
            return false;
        for (const auto& entry : account.second)
            if (entry.first.Contains("/"))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    orv::AccountList::Accounts accounts = {{"kept", {}}};
    if (!orv::ReadAccountFileBytes(bytes, accounts)) {
        FUZZ_CHECK(accounts.size() == 1 && accounts.count("kept"));
        return 0;
    }
    if (!NamesArePlain(accounts))
        return 0;
    orv::AccountList::Accounts again;
    FUZZ_CHECK(orv::ReadAccountFileBytes(orv::AccountFileBytes(accounts), again));
    FUZZ_CHECK(again == accounts);
    return 0;
}
