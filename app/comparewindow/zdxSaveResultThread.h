// A worker thread whose only work is writing a compare window's report
// (SaveResultThread). Nothing in the program starts one: "Save Result..." writes on the
// user-interface thread. A creator marks the window busy (BeginReportThread), builds the
// record, constructs the thread and runs it; the thread is detached and deletes itself.
// The thread touches no window itself: the window's ready state comes back on the
// user-interface thread, and a window that closes waits for the thread.
#pragma once

#include "reports/ReportSettings.h"

#include <wx/thread.h>

class zdMDIChildFrame;

// The record handed to the thread; the thread's body frees it.
struct stSaveResultParams
{
    wxString path;
    zdMDIChildFrame* window = nullptr;
    unsigned reportType = 0;
    // Taken on the user-interface thread, which owns the settings store.
    stReportSettings settings;
};

// With no record: 0. With a path and a window that is busy and not closing: writes the
// window's report there (never appending) and hands the window's ready state to the
// user-interface thread. Frees the record in every case and returns 1.
int SaveResultThread(stSaveResultParams* params);

class zdxSaveResultThread : public wxThread
{
public:
    // The condition and mutex are the creator's, kept for its own signalling and not
    // owned; the record is the body's.
    zdxSaveResultThread(stSaveResultParams* params, wxCondition* condition, wxMutex* mutex)
        : wxThread(wxTHREAD_DETACHED), m_condition(condition), m_mutex(mutex), m_params(params)
    {
    }

protected:
    ExitCode Entry() override;
    void OnExit() override {}

private:
    wxCondition* m_condition;
    wxMutex* m_mutex;
    stSaveResultParams* m_params;
};
