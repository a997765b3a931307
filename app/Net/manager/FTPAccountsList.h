// The remote folders recently opened, each with the account it belongs to, most
// recent first: the application object's m_ftpAccountsList with its mutex.
// Start-up fills it from the setting Settings/"FTPAccountsList" and exit saves
// Records() back.
//
// Locking: mutex_ guards list_ for the whole of every call; any thread.
#pragma once

#include "services/zdxList.h"

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/thread.h>

#include <vector>

struct stFTPAccountsList
{
    wxString m_remotePath;  // a remote folder, always with a trailing "/"
    wxString m_accountName; // the account it belongs to
};

class FTPAccountsList
{
public:
    // Nothing for an empty path or account, nor for an address refused for its
    // user information (StripUrlUserInfo). The path is stored without user name or
    // password. A path recorded under another account is moved to the head with
    // the new account; one recorded under the same account stays where it is.
    void AddFTPAccontToList(const wxString& path, const wxString& account);

    // The account of the last record (in list order) for path with a trailing "/"
    // added; false, account untouched, when none matches. A bool rather than the
    // list node: a node would be unguarded once the lock is released.
    bool FindAccountByPath(const wxString& path, wxString& account) const;

    // The account of the last record (in list order) whose path begins path, the
    // trailing "/" added as above: the account of a file below a recorded folder.
    bool FindAccountByPrefix(const wxString& path, wxString& account) const;

    // The account of the record that names url or the folder nearest above it (the
    // longest recorded path that begins url with a trailing "/"; the newest of equals).
    bool RecordedAccount(const wxString& url, wxString& account) const;

    void RemoveAll();
    // A copy of the records from the head on, for the saver.
    std::vector<stFTPAccountsList> Records() const;

private:
    static wxString StoredForm(const wxString& path);
    __zdxNode Find(const wxString& storedPath) const;

    mutable wxMutex mutex_;
    zdxList<stFTPAccountsList> list_;
};

// Fills list from the stored "path<TAB>account" items (the first 50), keeping their
// order; items without a path or an account are skipped.
void LoadFTPAccountsList(FTPAccountsList& list, const wxArrayString& stored);
// The items of list, head first; false (stored left as it was) for an empty list.
bool SaveFTPAccountsList(const FTPAccountsList& list, wxArrayString& stored);

// The program's own list: the remote addresses the user picked or opened, with the
// accounts they were reached through. The application fills it at start and saves it
// at exit; the program's remote files read it when they look an address up.
FTPAccountsList& ProgramRecentRemotes();
