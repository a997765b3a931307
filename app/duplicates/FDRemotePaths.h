// The display-free path forms remote search folders name their files by.
#pragma once

#include "Net/manager/FTPAccountsList.h"

#include <wx/string.h>

#include <map>

// What is left of a remote URL after its scheme, host and port: "pub/a.txt" for
// ftp://host:21/pub/a.txt.
wxString GetRemotePath(const wxString& path);
// The account's display name for path (records of list, prefix or exact, then
// accounts: id to display name); localName becomes that name followed by the
// remote path part. Empty, localName untouched, when no account is known.
wxString GetFTPAccountName(const FTPAccountsList& list,
                           const std::map<wxString, wxString>& accounts, const wxString& path,
                           wxString& localName, bool prefixMatch);
// The name of a remote folder's download folder: localName with every "/" as "_".
wxString DownloadFolderName(const wxString& localName);
// A path below a remote folder as its address names it: "%", "#" and "?" escaped, as
// addresses are read with their escapes decoded.
wxString EscapedRemotePath(const wxString& relative);
