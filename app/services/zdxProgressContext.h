// The application-wide state that progress objects consult: the stop table, the main
// window, the close generation, the closing flag and the show-progress value. The
// application object owns one and hands it to every zdxProgress; it must outlive
// every worker that holds a progress object.
//
// Every member below is atomic, so any thread may read it while the user-interface
// thread changes it; the stop table has its own lock.
#pragma once

#include <atomic>
#include <wx/string.h>

class _STATUSINFO_;
class zdxMainFrameLink;
class zdxStopTable;

class zdxProgressContext
{
public:
    explicit zdxProgressContext(zdxStopTable& table) : m_table(table) {}
    zdxProgressContext(const zdxProgressContext&) = delete;
    zdxProgressContext& operator=(const zdxProgressContext&) = delete;

    zdxStopTable& StopTable() const { return m_table; }

    // The main window, null before it exists and after it is gone.
    zdxMainFrameLink* Frame() const { return m_frame.load(); }
    void SetFrame(zdxMainFrameLink* frame) { m_frame.store(frame); }

    // Flipped between 0 and 1 each time the application tries to close its sessions;
    // sends every live progress object to the table on its next stop test.
    int GetCloseGeneration() const { return m_closeGeneration.load(); }
    void FlipCloseGeneration() { m_closeGeneration.fetch_xor(1); }

    // Set when the main window starts closing.
    bool IsClosing() const { return m_closing.load(); }
    void SetClosing() { m_closing.store(true); }

    // Layout/"Show Progress while comparing files"; 0 hides the gauge.
    int GetShowProgress() const { return m_showProgress.load(); }
    void SetShowProgress(int show) { m_showProgress.store(show); }

    // A new status record holding text, or null once the main window is closing.
    _STATUSINFO_* GetStatusInfo(const wxString& text) const;

private:
    zdxStopTable& m_table;
    std::atomic<zdxMainFrameLink*> m_frame{nullptr};
    std::atomic<int> m_closeGeneration{0};
    std::atomic<bool> m_closing{false};
    std::atomic<int> m_showProgress{1};
};
