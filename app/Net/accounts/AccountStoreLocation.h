// Where the accounts are kept, and moving them to another store at the user's
// request. The manager saves its list before a move and loads the new store after it.
#pragma once

#include <wx/string.h>

namespace orv {

// "shared+file://" with the common folder's "FTP Accounts/netaccounts" for accounts
// every user shares; else "file://" with the chosen file or, without one, the
// settings folder's "netaccounts".
wxString AccountStoreDescriptor(bool shared, const wxString& commonFolder,
                                const wxString& chosenFile, const wxString& settingsFolder);

// True when the descriptor names a store that loads and holds an account.
bool CheckAccountStoreForAccounts(const wxString& descriptor);

// Copies into the target store every account of the source whose id it lacks; an id in
// both keeps the target's settings. Nothing is written when the source holds none or
// lacks nothing. False when accounts of the source could not be copied (the target
// cannot be read or written).
bool MergeAccountStores(const wxString& source, const wxString& target);

// The question before a move from current to next: asked only when current holds
// accounts. Yes merges them into next first; No moves without them. False for Cancel,
// and for a merge that could not be written (the user is told): the manager stays
// where it is.
bool ConfirmAccountStoreMove(const wxString& current, const wxString& next);

} // namespace orv
