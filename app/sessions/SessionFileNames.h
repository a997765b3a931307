// Which name stands for a side of a session, and what a side forgets when it gets
// another path. The side's state is the pane's (stTextPaneSession); the record's
// names for its fields:
//
//   m_szFileName     path (kept whole: a cut path could name another file)
//   m_bNamed         hasFile
//   m_bRemote        remote          m_strRemotePath     remotePath
//   m_strRemoteAccount remoteAccount
//   m_nNonTextType   nonText         m_strNonTextName    nonTextName
//   m_bWebView       urlDownload     m_strWebViewPath    pageName
//   m_bHasTitle      hasTitle        m_strTitle          title
//   m_strInitialDir  lastOpened
//
// Remote folder paths and archive sides belong to the folder window's sides.
#pragma once

#include "files/NonTextDocument.h"
#include "textmodel/stTextPaneSession.h"

#include <wx/string.h>

// The side's path, whole.
void CopyStringToFileName(stTextPaneSession& side, const wxString& path);
// The name that stands for the side: its remote path, non-text name, web page,
// title or path, the first that applies.
wxString SelectFileName(const stTextPaneSession& side);
// Whether path is the side's current file (compared exactly: names differing in case
// are two files here). name gets the side's remote path, or for its own file its
// non-text name or path; isRemote is set, never cleared.
bool SelectFileName(const stTextPaneSession& side, const wxString& path, wxString& name,
                    int& isRemote);

// The kind of document path names by its extension (any case): 1 Word or RTF, 4 PDF.
unsigned short GetNonTXTType(const wxString& path);
// Clears the kind bits of mask (1, 2 and 4), the name when clearName.
void ResetNonTXTData(stTextPaneSession& side, unsigned short mask, bool clearName);
// Forgets what belonged to the side's previous path; flags and kinds stay, the
// open-file dialog starts in currentFolder.
void ResetNamesData(stTextPaneSession& side, const wxString& currentFolder);
