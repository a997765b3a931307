// One session of the notebook: a compare window that also takes the command line's
// set-up (its session record and the window actions the options lead to) and
// answers the frame's close through the window's own close.
#pragma once

#include "comparewindow/zdMDIChildFrame.h"
#include "mainframe/zdxClosableSession.h"
#include "mainframe/zdxCmdLineTarget.h"
#include "sessions/zdSessionDetails.h"

#include <functional>
#include <vector>

class zdxSessionPage : public zdMDIChildFrame, public zdxCmdLineTarget, public zdxClosableSession
{
public:
    // Hands a view command to the main frame.
    using CommandSink = std::function<void(int id)>;
    // Reports a side's missing file.
    using MissingFileSink = std::function<void(const wxString& path)>;

    // A new session of the record's mode and paths.
    zdxSessionPage(wxWindow* parent, zdxCompareWindowOwner* owner, int sessionId,
                   const zdSessionDetails& session, CommandSink commands, MissingFileSink missing);
    // The session a saved session string describes.
    zdxSessionPage(wxWindow* parent, zdxCompareWindowOwner* owner, int sessionId,
                   const wxString& sessionString, CommandSink commands, MissingFileSink missing);
    // The window's own destruction waits for its comparison and handles the events
    // still queued, when this part of it is gone: the wait happens here first.
    ~zdxSessionPage() override;

    // The number its workers' requests carry; unique for the run.
    int SessionId() const { return m_sessionId; }
    const zdSessionDetails& Details() const { return m_session; }
    // The session goes on under id, in its record and its session string alike.
    void SetSessionGuid(const wxString& id);
    // Takes the ignore and folder options the command line set into the record and
    // starts the comparison when every pane of the mode holds a file.
    void StartComparison();

    zdSessionDetails& SessionDetails() override { return m_session; }
    void SwitchCompareMode(int mode) override;
    void SetPaneText(int side, const wxString& text) override;
    void ReportMissingFile(const wxString& path) override;
    void ChangeViewLayout(bool vertical) override;
    void SetDisplayFilter(int showMode) override { SetShowMode(showMode); }
    void QueueViewCommand(int id) override;
    void SetReadOnlyPane(int pane) override { zdMDIChildFrame::SetReadOnlyPane(pane); }
    void UpdateTabCaption() override;

    // Set when the user cleared this session's output; a new result clears it.
    bool OutputCleared() const { return m_outputCleared; }
    void SetOutputCleared(bool cleared) { m_outputCleared = cleared; }

    bool QueryClose() override { return zdMDIChildFrame::QueryClose(); }
    void KeepOpen() override { SetClosing(false); }
    wxString SessionString() override { return GetSettings(); }

private:
    void TakeSessionIdentity();
    void TakeFolderOptions();
    void ShowPaneTitle(int side, const wxString& title);
    // View commands wait for the comparison: while it runs they are disabled.
    void OnCompareCompleted(orvCommandEvent& event);
    void SendViewCommands();

    int m_sessionId;
    zdSessionDetails m_session;
    CommandSink m_commands;
    MissingFileSink m_missing;
    std::vector<int> m_viewCommands;
    bool m_outputCleared = false;
};
