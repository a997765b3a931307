/*
 * Searches the command line's entries, in their order, for a server address that two or more
 * accounts match, and words a refusal naming those accounts. The unattended run calls it after
 * rewriting the remote addresses and before comparing; a text that is not empty ends that run with
 * status 2.
 */
#include "mainframe/UnattendedAccounts.h"

#include "Net/manager/AccountLookup.h"
#include "files/RemotePathForms.h"
#include "files/UrlUserInfo.h"
#include "mainframe/zdxCmdLineProcessor.h"

#include <wx/intl.h>
#include <wx/uri.h>

wxString UnattendedAccountRefusal(const zdxCmdLineProcessor& processor,
                                  const orv::AccountList& accounts)
{
    for (const auto& entry : processor.Options().ordered) {
        const wxString& address = entry.second;
        // The account and library forms name their account.
        if (!IsRemoteAddress(address) || address.StartsWith("FTP::") ||
            address.StartsWith("ORVNET::"))
            continue;
        const orv::AccountMatches matches = orv::AccountsServingUrl(accounts, address);
        // No match passes here as one match does: only a choice between accounts is refused.
        if (matches.size() < 2)
            continue;
        wxString names;
        // Each name is quoted, so matches A and B read "A", "B".
        for (const auto& match : matches)
            names += (names.empty() ? "\"" : ", \"") + match.second + "\"";
        // Accounts of the user the address names are told apart by their names alone.
        const wxString advice =
            wxURI(address).HasUserInfo()
                ? _("The accounts %s all serve %s for the same user, and an unattended run asks "
                    "nobody which to use. Name the account itself as FTP::name\\path, or open "
                    "the address in the program's window, which asks which of them to use; "
                    "File > FTP > Account Manager shows and changes their names.")
                : _("The accounts %s all serve %s, and an unattended run asks nobody which to "
                    "use. Name the account's user in the address, or the account itself as "
                    "FTP::name\\path.");
        // Both texts take the names first and the address second, an order to keep when rewording
        // either. The address is an argument, not part of the format, so a %20 in it is printed as
        // it stands.
        return wxString::Format(advice, names, StripUrlUserInfo(address, true));
    }
    return wxString();
}
