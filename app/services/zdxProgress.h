// Progress reporting and cancellation for one long operation on a worker thread.
// It turns the running count into percentage texts for the main window's status bar,
// about one per percent, and answers cheaply whether the work may go on: stop
// requests are kept per session in the stop table, which it consults only when the
// window's stop toggle or the application's close generation has changed.
//
// Calling order: construct on the worker (session id, the window's stop toggle);
// SetInitData; setIncrement with the growing count (TestAborted between steps);
// SetComplete or SetAborted; destroy. An operation without a total starts with
// SetInitDataReqursive and polls TestAborted.
//
// A progress object belongs to the thread that runs the operation. The context it is
// built with must outlive it.
#pragma once

#include <cstdint>
#include <wx/string.h>

class zdxProgressContext;
struct zdxActiveWindowState;
class zdxMainFrameLink;

class zdxProgress
{
public:
    // Clears a stale stop request of the session when none of its operations is
    // running, and counts this one as running until the destructor.
    zdxProgress(zdxProgressContext& context, int sessionId, int stopToggle);
    virtual ~zdxProgress();
    zdxProgress(const zdxProgress&) = delete;
    zdxProgress& operator=(const zdxProgress&) = delete;

    // Starts a counted operation; the second form uses the number in decimal as the
    // message. A silent operation shows nothing.
    void SetInitData(std::uint64_t total, const wxString& message, int show, bool silent);
    void SetInitData(std::uint64_t total, unsigned number, int show, bool silent);
    // Starts an operation whose total is not known: one open-ended text, no gauge.
    void SetInitDataReqursive(const wxString& message, int show, int mode, int stopToggle,
                              bool silent);
    void SetInitDataReqursive(unsigned number, int show, int mode, int stopToggle, bool silent);
    // Restarts the percentage steps for the current total and shows 0%.
    void InitPercentage(int stopToggle);

    // current is the new count, not an addition. False, showing nothing, once the
    // session has been stopped. Shows a text at 0, at each new percent step and when
    // the count passes the total (then shown as the total); an open-ended operation
    // only tests the stop.
    bool setIncrement(std::uint64_t current, int stopToggle = -1, bool showCounts = false);
    // True while the work may continue (the name notwithstanding). A negative toggle
    // means the one taken at initialisation.
    bool TestAborted(int stopToggle = -1);

    // Both end the operation with the word of the code: 2 "Complete", 3 "Failure",
    // 4 "Incomplete", 5 "Aborted", any other an empty text.
    void SetComplete(unsigned code);
    void SetAborted(unsigned code);

private:
    void Init(std::uint64_t total, const wxString& message, int show, bool silent, bool markAlways);
    void displayProgress(bool showCounts);
    void displayProgressComplete(unsigned code);
    bool IsActiveSession(const zdxActiveWindowState& active) const;
    // The frame when its active window shows this session (active then describes it).
    zdxMainFrameLink* FrameShowingThisSession(zdxActiveWindowState& active) const;

    zdxProgressContext& m_context;
    bool m_bProgressHidden = false;
    bool m_bOpenEnded = false;
    std::uint64_t m_nTotal = 0;
    std::uint64_t m_nCurrent = 0;
    wxString m_sMessage;
    int m_nSessionId;
    wxString m_sCompleted;
    std::uint64_t m_nStepIndex = 1;
    std::uint64_t m_nStepSize = 0;
    int m_nDisplay = 0;
    int m_nCloseGeneration;
    int m_nStopToggle;
};
