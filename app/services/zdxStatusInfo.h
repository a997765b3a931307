// The status record of progress texts, and its road to the main window: workers build
// it through zdxProgressContext::GetStatusInfo and post it with zdxPostPrgrsMessage;
// it travels as the client object of a queued event and the handler that receives it
// deletes it.
#pragma once

#include <wx/clntdata.h>
#include <wx/string.h>

class zdxCompareWindowLink;
class zdxMainFrameLink;

class _STATUSINFO_ : public wxClientData
{
public:
    wxString m_text;       // the status text; empty when there is none
    int m_nSyncValue = -1; // for the synchronisation handler; folder producers set it
    int m_nReserved = 0;
    int m_nPercentage = 0; // gauge position, 0..100
    int m_nHideGauge = 0;  // bit 0 set: hide the status-bar gauge
    int m_nSessionId = 0;
    int m_nCompareMode = -1;
    int m_nTextOnly = 0;                       // folder producers set it
    bool m_bOpenEnded = false;                 // no known total: text without a gauge
    bool m_bFinal = false;                     // carries the end-of-operation word
    zdxCompareWindowLink* m_pWindow = nullptr; // identifies the window; may be null

private:
    friend class zdxProgressContext; // the only builder: it refuses while closing
    explicit _STATUSINFO_(const wxString& text) : m_text(text) {}
};

// Deletes the record and nulls the pointer.
void ClearStatusInfo(_STATUSINFO_*& record);

// Queues the record to the main window: as a synchronisation update when sync is set
// or the active folder session synchronises and the record's mode is 7, otherwise as
// a status-bar text. Needs a main window whose active child is a compare window with
// its session record; otherwise the record is deleted. Any thread.
void zdxPostPrgrsMessage(zdxMainFrameLink* frame, _STATUSINFO_* record, bool sync);
