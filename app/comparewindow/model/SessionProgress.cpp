/*
 * Connects the engines' progress reports to one session and lets a stop request reach them.
 * Reporters share the session's progress context and read its stop counter at each step, while
 * Stop raises that counter from outside. The session object also acts as the context's main frame,
 * naming its window as the active one and as the receiver of events.
 */
#include "comparewindow/model/SessionProgress.h"

#include "services/zdxCompareWindowLink.h"
#include "services/zdxProgress.h"

namespace {

// The engines' reporter over zdxProgress: each step is tested against the session's
// current stop toggle, so a stop requested after the start is seen.
class Reporter : public zdxProgressReporter
{
public:
    // The counter's value at creation is the starting point that later steps are measured against.
    Reporter(zdxProgressContext& context, int sessionId, const std::atomic<int>& toggle)
        : m_progress(context, sessionId, toggle.load()), m_toggle(toggle)
    {
    }

    void SetInitData(std::uint64_t total, const wxString& message, int show, bool silent) override
    {
        m_progress.SetInitData(total, message, show, silent);
    }
    void SetInitDataReqursive(const wxString& message, int show, int mode, int stopToggle,
                              bool silent) override
    {
        // The caller's stopToggle is passed on here; the session's counter is not read in this
        // call.
        m_progress.SetInitDataReqursive(message, show, mode, stopToggle, silent);
    }
    bool setIncrement(std::uint64_t current) override
    {
        return m_progress.setIncrement(current, m_toggle.load());
    }
    void SetComplete(unsigned code) override { m_progress.SetComplete(code); }
    void SetAborted(unsigned code) override { m_progress.SetAborted(code); }

private:
    zdxProgress m_progress;
    // Refers to the session's own counter, which is why a reporter must not outlive the session.
    const std::atomic<int>& m_toggle;
};

} // namespace

SessionProgress::SessionProgress(zdxCompareWindowLink& window, int sessionId)
    : m_window(window), m_sessionId(sessionId)
{
    m_context.SetFrame(this);
}

std::unique_ptr<zdxProgressReporter> SessionProgress::CreateReporter()
{
    return std::make_unique<Reporter>(m_context, m_sessionId, m_toggle);
}

void SessionProgress::Stop()
{
    // The mark is set before the counter rises, so a thread that sees the new count comes after
    // the marking.
    m_table.SetProgressStopData(m_sessionId, 1);
    // Counted, not flipped: a second request must not look like none.
    m_toggle.fetch_add(1);
}

void SessionProgress::ClearStop()
{
    // The counter stays as it is. Were it put back, a reporter started at 3 and stopped by 4 would
    // read 3 again and miss the stop.
    m_table.SetProgressStopData(m_sessionId, 0);
}

zdxActiveWindowState SessionProgress::GetActiveWindowState() const
{
    zdxActiveWindowState state;
    state.window = &m_window;
    state.hasSession = true;
    state.sessionId = m_sessionId;
    state.compareMode = m_window.GetCompareMode();
    // A snapshot: a later Stop does not change a state already handed out.
    state.stopToggle = m_toggle.load();
    return state;
}

wxEvtHandler* SessionProgress::GetFrameEventHandler()
{
    return m_window.GetWindowEventHandler();
}
