// Where the program keeps its remote accounts. The settings in force decide it, the
// same in every run ("Share FTP Accounts" is off in each, as start-up sets it), so a
// run finds what the run before it saved.
#pragma once

#include <wx/string.h>

namespace orv {

// From "Share FTP Accounts", "FTP External Accounts" and "FTP Accounts File" as they
// are in memory now, in the forms of AccountStoreDescriptor (AccountStoreLocation.h).
wxString ProgramAccountStoreDescriptor();

// Runs once before the store is first read: the accounts an earlier run kept at the
// other place (the shared store when the settings name the user's own, the user's own
// when they name the shared one) and the store of descriptor lacks are copied into
// it; the other file stays as it is. Once they are all in, that place is recorded in
// the settings ("Remote"/"Accounts Taken Over"), so that accounts removed later do
// not come back. Reads and writes the settings store.
void TakeOverAccountsLeftElsewhere(const wxString& descriptor);

// How long a call waits for the keyring before the password is asked and stays for the
// run only: "Remote"/"Keyring Timeout" in seconds, five without it.
void ApplyKeyringTimeLimit();

} // namespace orv
