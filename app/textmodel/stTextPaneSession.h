#pragma once

#include "textmodel/stRemoteStamp.h"

#include <wx/string.h>

// One pane's state in the session record.
struct stTextPaneSession
{
    bool hasFile = false;
    wxString path;       // at most 782 characters
    bool remote = false; // the file is the local copy of a remote file
    wxString remotePath;
    wxString remoteAccount;    // the id of the account that serves it, empty: any that does
    stRemoteStamp remoteStamp; // as the server listed it when it was fetched or last sent
    bool unsent = false;       // the copy holds saved changes its server has not taken
    bool urlDownload = false;  // the file was downloaded from a web address
    wxString pageName;
    bool alias = false; // the path box shows another name
    wxString aliasName;
    unsigned short nonText = 0; // a converted non-text document
    wxString nonTextName;
    bool pasted = false;
    wxString pastedName;
    int fixedEncoding = -1; // -1: detect
    int encoding = 0;
    int iconCode = 0;
    // --- loading, closing and swapping panes
    int nextEncoding = -1; // applied once by the next load, -1 none
    wxString lastOpened;   // where the open-file dialog starts
    wxString tempFile;     // a temporary file made for the pane, deleted on close
    bool hasTitle = false; // a pane title given on the command line
    wxString title;

    // The pane's file is a copy the session made (a web page, pasted text), which goes
    // with the session: saving into it keeps nothing.
    bool HoldsSessionCopy() const { return (urlDownload || pasted) && !path.empty(); }
};
