// Progress of one compare session's long operations: its own stop table and
// progress context, a main-window link that shows the session as the active one and
// hands the progress texts to the session's window (as zdxEVT_WM_STATUS_BAR_WRITE
// events carrying a _STATUSINFO_), and the reporters the engines drive. A stop
// request flips the session's stop toggle and marks the session stopped, so a
// running reporter answers false at its next step.
//
// Reporters run on the worker; Stop, ClearStop and the toggle are safe from any
// thread (atomics and the stop table's own lock).
#pragma once

#include "services/zdxMainFrameLink.h"
#include "services/zdxProgressContext.h"
#include "services/zdxProgressReporter.h"
#include "services/zdxStopTable.h"

#include <atomic>
#include <memory>

class zdxCompareWindowLink;

class SessionProgress : private zdxMainFrameLink
{
public:
    SessionProgress(zdxCompareWindowLink& window, int sessionId);
    SessionProgress(const SessionProgress&) = delete;
    SessionProgress& operator=(const SessionProgress&) = delete;

    // A reporter for one operation; it must not outlive this object.
    std::unique_ptr<zdxProgressReporter> CreateReporter();
    int StopToggle() const { return m_toggle.load(); }
    void Stop();
    void ClearStop();
    // Progress texts are dropped (the window is going).
    void SetClosing() { m_context.SetClosing(); }

private:
    zdxActiveWindowState GetActiveWindowState() const override;
    void SetProgressRunningMark(zdxCompareWindowLink*, int) override {}
    wxEvtHandler* GetFrameEventHandler() override;
    wxEvent* NewMenuCommand(int) const override { return nullptr; }
    void OnStop(zdxCompareWindowLink*) override { Stop(); }

    zdxCompareWindowLink& m_window;
    int m_sessionId;
    std::atomic<int> m_toggle{0};
    zdxStopTable m_table;
    zdxProgressContext m_context{m_table};
};
