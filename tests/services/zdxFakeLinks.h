// Small fakes of the compare window and the main window for the services' tests.
// Their handlers run on the test's own thread when pending events are processed.
#pragma once

#include "common/orvCommandEvent.h"
#include "services/zdxCompareWindowLink.h"
#include "services/zdxMainFrameLink.h"

#include <atomic>
#include <mutex>
#include <vector>
#include <wx/event.h>

class FakeCompareWindow : public zdxCompareWindowLink
{
public:
    explicit FakeCompareWindow(int mode = 3) : m_mode(mode) {}
    int GetCompareMode() const override { return m_mode.load(); }
    wxEvtHandler* GetWindowEventHandler() override { return &handler; }
    void SetCompareMode(int mode) { m_mode.store(mode); }

    wxEvtHandler handler;

private:
    std::atomic<int> m_mode;
};

class FakeMainFrame : public zdxMainFrameLink
{
public:
    zdxActiveWindowState GetActiveWindowState() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_active;
    }
    void SetProgressRunningMark(zdxCompareWindowLink* window, int mark) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        marks.push_back(mark);
    }
    wxEvtHandler* GetFrameEventHandler() override { return &handler; }
    wxEvent* NewMenuCommand(int id) const override
    {
        return new orvCommandEvent(MenuCommandType(), id);
    }
    void OnStop(zdxCompareWindowLink* window) override { stopped.push_back(window); }

    // Shows window as the active compare window of session id, with its session record.
    void Activate(zdxCompareWindowLink* window, int sessionId, int mode = 3, int stopToggle = 0,
                  bool synchronising = false)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_active.window = window;
        m_active.hasSession = window != nullptr;
        m_active.sessionId = sessionId;
        m_active.compareMode = mode;
        m_active.stopToggle = stopToggle;
        m_active.synchronising = synchronising;
    }
    void SetActiveState(const zdxActiveWindowState& state)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_active = state;
    }
    std::vector<int> Marks() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return marks;
    }

    // Stands for the toolkit's menu-command type, which base code cannot name.
    static wxEventType MenuCommandType()
    {
        static const wxEventType type = wxNewEventType();
        return type;
    }

    wxEvtHandler handler;
    std::vector<zdxCompareWindowLink*> stopped;

private:
    mutable std::mutex m_mutex;
    zdxActiveWindowState m_active;
    std::vector<int> marks;
};
