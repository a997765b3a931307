// The run's two process-wide secret caches: login passwords and the passphrases of
// SSH keys and client certificates, both by account id. Any thread. The prompt that
// fills them is the windows'.
#pragma once

#include <wx/string.h>

namespace orv {

// An empty id is a key like any other here.
void SetFTPCachedPassword(const wxString& id, const wxString& password);
wxString GetFTPCachedPassword(const wxString& id);
void ClearFTPCachedPassword();
// Nothing for an empty id.
void ClearFTPCachedPassword(const wxString& id);

// An empty id is never kept nor looked up.
void SetFTPCachedKeyPhrase(const wxString& id, const wxString& phrase);
wxString GetFTPCachedKeyPhrase(const wxString& id);
void ClearFTPCachedKeyPhrase();
void ClearFTPCachedKeyPhrase(const wxString& id);

} // namespace orv
