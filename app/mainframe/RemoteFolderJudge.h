// Whether a remote address names a folder, as its server says: a person writes a
// folder's address with or without its closing "/".
#pragma once

#include "Net/manager/RemoteFiles.h"

#include <wx/string.h>

class zdxCmdLineProcessor;

enum class RemoteEntryKind
{
    kFile,   // a file, an entry the server does not list, or an address no account serves
    kFolder, // a folder, or a link that can be listed as one
    kUnknown // the server could not list the folder the address is in
};

// What the server of address lists it as; with kUnknown, error says why.
RemoteEntryKind ServerListsAs(orv::RemoteFiles& files, const wxString& address, wxString& error);

// The command line's remote addresses that may name folders, asked of their servers
// through the program's remote files (nothing when those are not up, or when the
// answers change nothing). Asking stops at the first address whose server could not be
// asked, as its questions (a host key, a password) were then answered: what is
// returned says which and why, for the start to say instead of comparing; empty when
// each was answered.
wxString SettleRemoteCommandLineFolders(zdxCmdLineProcessor& processor);
