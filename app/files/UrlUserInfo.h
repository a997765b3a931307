// Removing the user name and password from a web or remote address before it is
// stored (histories, account lists, local cache folders), logged or shown, or the
// password alone where the user name picks the account.
#pragma once

#include "common/UrlPasswords.h"

#include <wx/string.h>

// The text with every user name and password removed. The authority is the text
// from just after the scheme's "://" (or a "//" at the start) to the next "/" (for
// schemes other than ftp, ftps and sftp, in any case, also to "?" or "#"); its
// user information runs through its last "@", since a password written without
// escapes may hold one: ftp://user:secret@host/dir gives ftp://host/dir. A later
// "//" part written like an authority with user information ("//u:p@h2", or
// "//u@h2/" followed by more path) loses it too; a last name such as
// //me@home.txt stays whole.
// The empty text, refusing the address, when its authority cannot be told apart
// from its path: what is left of it is no host with an optional numeric port
// (ftp://usr:Sec/r3t@host/a, whose password holds a "/", leaves "usr:Sec").
// A text that is no address (no "://", no "//" at its start) is unchanged.
// With remotePath the text is taken as a remote path whatever its scheme: only "/"
// ends its host part.
wxString StripUrlUserInfo(const wxString& url, bool remotePath = false);

// The position of the "//" in front of an address's authority: the one of the
// scheme's "://", or one at the start; npos for a text that is no address.
size_t AuthoritySlashes(const wxString& url);

// StripUrlUserInfo that keeps the user name of the address's authority, so that the
// address still names its account: ftp://user:secret@host/dir gives ftp://user@host/dir.
// Refuses what StripUrlUserInfo refuses.
wxString StripUrlPassword(const wxString& url, bool remotePath = false);

// Whether StripUrlUserInfo refuses the address.
bool IsAmbiguousUrl(const wxString& url, bool remotePath = false);

// Tells the user, from any thread, that an address was refused; the address itself
// is not shown (it may hold a password).
void ReportAmbiguousUrl();
