// The plain-text forms of remote paths (application-wide helpers): URL-like texts
// such as ftp://host/dir/file.txt, the "FTP::" drag texts of the remote tree,
// and the local copies of remote files laid below a cache folder. They keep no
// state and may be called from any thread.
#pragma once

#include <wx/string.h>

// True when path contains "ftp://" (which covers "sftp://"); case matters. The
// second argument is ignored (callers pass null).
bool IsFTPFile(const wchar_t* path, bool* ignored = nullptr);

// True when text is a remote address as the accounts resolve it: it begins with
// "ftp://", "ftps://" or "sftp://" (scheme in any case), "FTP::" or "ORVNET::".
bool IsRemoteAddress(const wxString& text);

// True when text begins with "FTP::". path receives the text; a "?" and the
// decimal compare mode after it are cut off into mode (one byte, 0 without "?").
bool IsFTPStringDaD(const wchar_t* text, wxString& path, unsigned char& mode);

// Turns a dropped "Site::ftp://..." text (prefix of at least three characters,
// any scheme in any case after the "::") into the address after "::", without any
// user name and password. An address whose user information cannot be told apart
// from its host (StripUrlUserInfo) is refused: the text becomes empty and the user
// is told.
void RemoveFTPTrashFromPath(wxString& text);

// The first name dropped on a window, as its loader takes it: blanks at both ends gone
// (unless the name as given is a file or folder: its blanks are its own), then cleaned
// as RemoveFTPTrashFromPath cleans it, and a remote tree item's "?" mode cut off.
wxString DroppedFileName(const wxString& name);

// Splits at the first "/" (not the first character): ftp://host/dir gives ftp:
// and //host/dir, each cut to capacity - 1 characters into a buffer cleared over
// its whole capacity. Null buffers are skipped. Always 0.
int ZD_FTPSplitPath(const wchar_t* path, wchar_t* first, int firstCapacity, wchar_t* second,
                    int secondCapacity);

// The remote library's folder-and-name form: the last "/" becomes "|" (/dir/sub
// gives /dir|sub, found 1). A path ending in "/", whose only "/" is its first
// character, or of at most two characters comes back as it is; a "\" before the
// last "/" marks the root (found and atRoot 1, path unchanged).
wxString GetFTPParent(const wchar_t* path, int& found, int& atRoot);

// True when the path ends with "//", a scheme with nothing after it.
bool IsFTPServerOnlyPath(const wxString& path);

// Splits a path back into folder and name. Remote with asRemote: folder is the
// scheme before the last "//" and name the rest from its second "/". Otherwise
// path must lie below root (root loses a trailing "/", the argument itself is
// changed): folder is the part between root and the last "/" (with its leading
// "/"), name the last component. The root must end at a folder boundary:
// /tmp/c is no root of /tmp/cx/f.
bool GetPathAndNameFromFTPLocal(const wxString& path, wxString& root, wxString& folder,
                                wxString& name, bool asRemote);

// The last component of a path ("/\" pairs read as "/", a trailing "/" ignored);
// a path whose only "/" is its first character is given whole. Nothing is
// written for an empty path.
void GetLatestLocalFTPDir(const wxString& path, wxString& out);
