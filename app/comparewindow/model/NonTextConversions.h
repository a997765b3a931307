// The Word, RTF and PDF documents of a text session's panes, converted to their text
// before the panes are compared: the window hands the jobs to the general task thread
// (type 11) and loads each pane's text when they are back; a document that cannot be
// converted is named with the reason, and nothing is compared.
#pragma once

#include "files/NonTextDocument.h"
#include "textmodel/stTextPaneSession.h"

#include <wx/clntdata.h>

#include <functional>
#include <vector>

struct stNonTextJob
{
    int pane = 0;
    wxString document;
    unsigned short kind = 0;
    stNonTextConversion result;
};

// The task's parameter block; it travels back to the window as the event's client
// object, so a queue dropped unprocessed frees it.
class stNonTextRequest : public wxClientData
{
public:
    std::vector<stNonTextJob> jobs;
    wxString folder; // the session's private folder
};

// The kind a pane's path is converted as: its document kind less the kinds that the
// session's parsing state (1 Word off, 4 PDF off) leaves alone; 0 for a plain file.
unsigned short ConvertedKind(const wxString& path, int parsingOff);

// The jobs of the panes whose file is a document to convert (a pane showing a web page
// or pasted text has none).
std::vector<stNonTextJob> NonTextJobs(const stTextPaneSession* panes, int count, int parsingOff);

// Converts the jobs in turn, until one fails or stop answers true.
void RunNonTextJobs(stNonTextRequest& request, const std::function<bool()>& stop);

// "The document PATH cannot be shown as text: REASON"
wxString NonTextFailureText(const stNonTextJob& job);
